/*
 * Makes the level's panel registry reachable through a static reference and blanks the answer
 * labels. Awake sets the reference, Start runs InitUI, and OnDestroy takes the reference back.
 * InitUI is also registered as a method, so it can be run again to clear the labels.
 */
#include "ui/UIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"

engine::Ref<UIManager> UIManager::instance;

void UIManager::Awake() { instance = this; }

void UIManager::Start() { InitUI(); }

void UIManager::OnDestroy() {
    // If another manager's Awake has already taken over `instance`, destroying this one must leave
    // that newer reference in place.
    if (instance == this) instance.Reset();
}

void UIManager::InitUI() {
    TestUIPage* input = inputObjUI.Get();
    // The label is looked up on the input page's own object; with no page or no label there, the
    // block is skipped.
    if (UIAnswerLabel* label = input ? input->GameObject().GetComponent<UIAnswerLabel>() : nullptr) {
        if (engine::UIText* answer = label->answerContentText.Get()) answer->SetText("");
        if (engine::UIText* judge = label->judgeText.Get()) judge->SetText("0");
    }
    // Empty entries are passed over, and only the answer text is cleared here; `judgeText` of
    // these labels keeps what it shows.
    for (const engine::Ref<UIAnswerLabel>& entry : judgeAnswerList) {
        UIAnswerLabel* label = entry.Get();
        if (engine::UIText* answer = label ? label->answerContentText.Get() : nullptr) answer->SetText("");
    }
}

ENGINE_REGISTER_COMPONENT(UIManager) {
    type.Field("delayInTime", &UIManager::delayInTime)
        .Field("delayOutTime", &UIManager::delayOutTime)
        .Field("goMaskImgTime", &UIManager::goMaskImgTime)
        .Field("titleUI", &UIManager::titleUI)
        .Field("inputObjUI", &UIManager::inputObjUI)
        .Field("keybordUI", &UIManager::keybordUI)
        .Field("judgeAnswerUI", &UIManager::judgeAnswerUI)
        .Field("tipUI", &UIManager::tipUI)
        .Field("tipContentTextPrefab", &UIManager::tipContentTextPrefab)
        .Field("commaSymbolPrefab", &UIManager::commaSymbolPrefab)
        .Field("tipContentText", &UIManager::tipContentText)
        .Field("judgeAnswerList", &UIManager::judgeAnswerList)
        .Field("correctionNote", &UIManager::correctionNote)
        .Field("correctionText", &UIManager::correctionText)
        .Method("InitUI", &UIManager::InitUI)
        .Method("GetTheTipContent", &UIManager::GetTheTipContent);
}
