#pragma once
// The question types: one prompt with its accepted answers, the data asset
// that can hold a whole bank, and the records of the bank's JSON file.
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

// A data asset holding a bank; read only by GameManager::GetAsset.
class TitleAndAnswer : public engine::Asset {
public:
    // One prompt: its text as stored (shown in upper case) and its accepted
    // answers (compared in upper case).
    struct TestClass {
        std::string title;
        std::vector<std::string> answerArr;
    };

    std::vector<TestClass> titleAndAnswerList;
};

// One record of the bank file.
struct TAA {
    std::string title;
    std::vector<std::string> answerArr;
};

// The root of the bank file: {"titleAndAnswerList": [{"title": ..., "answerArr": [...]}, ...]}.
struct TitleAndAnswerInfo {
    std::vector<TAA> titleAndAnswerList;
};
