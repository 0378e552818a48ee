#pragma once
// The registry of the quiz panels: prompt, answer input, rivals' answers, tip
// bar and the templates that fill the tip bar. One per level, through `instance`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class UIRect;
class UIText;
}
class TestUIPage;
class UIAnswerLabel;

class UIManager : public engine::Component {
public:
    static engine::Ref<UIManager> instance;

    float delayInTime = 0;
    float delayOutTime = 0;
    float goMaskImgTime = 0;
    engine::Ref<TestUIPage> titleUI;
    engine::Ref<TestUIPage> inputObjUI;
    engine::Ref<TestUIPage> keybordUI;
    engine::Ref<TestUIPage> judgeAnswerUI;
    engine::Ref<TestUIPage> tipUI;
    engine::TemplateRef tipContentTextPrefab;
    engine::TemplateRef commaSymbolPrefab;
    engine::Ref<engine::UIRect> tipContentText;
    std::vector<engine::Ref<UIAnswerLabel>> judgeAnswerList;
    // Under the answer while a wrong answer is judged: the note comes on and
    // its label says "WRONG" and one accepted answer; none = not shown.
    engine::ObjectRef correctionNote;
    engine::Ref<engine::UIText> correctionText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitUI();
    // Kept for scene bindings; does nothing.
    void GetTheTipContent() {}
};
