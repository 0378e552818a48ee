/*
 * Registers the prompt record and the asset's list of such records with reflection, each field
 * under its member's name.
 */
#include "level/TitleAndAnswer.h"

#include "engine/scene/Reflect.h"

using TitleAndAnswerTestClass = TitleAndAnswer::TestClass;

ENGINE_REGISTER_RECORD(TitleAndAnswerTestClass) {
    type.Field("title", &TitleAndAnswer::TestClass::title).Field("answerArr", &TitleAndAnswer::TestClass::answerArr);
}

ENGINE_REGISTER_ASSET(TitleAndAnswer) { type.Field("titleAndAnswerList", &TitleAndAnswer::titleAndAnswerList); }
