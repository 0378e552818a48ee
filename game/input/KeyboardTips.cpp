// Keyboard: the tip bar, which offers the prompt's answers that begin with
// what has been typed, from the third letter on.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "ui/TestUIPage.h"
#include "ui/UIManager.h"
#include "util/TextUtils.h"

namespace {

// The tips' frame never grows past this width; wider content scrolls inside it.
constexpr float TIP_FRAME_MAX_WIDTH = 400;

// The bar is optional: callers test for nullptr and carry on without it.
TestUIPage* TipBar() {
    UIManager* ui = UIManager::instance.Get();
    return ui ? ui->tipUI.Get() : nullptr;
}

// Copies a tip template under the bar's content, sized to its text at once.
engine::UIRect* PlaceItem(const engine::TemplateRef& prefab, engine::UIRect& content, const std::string* text) {
    engine::SceneObject* item = engine::Instantiate(prefab, &content.GameObject());
    if (!item) return nullptr;
    // A comma is placed with no text, which leaves the template's own label as it is.
    if (text) {
        if (engine::UIText* label = item->GetComponentInChildren<engine::UIText>(true)) label->SetText(*text);
    }
    engine::UIRect* rect = item->GetComponent<engine::UIRect>();
    // LayOutTips reads the item's width right after this returns, so the layout cannot be left for
    // a later pass.
    if (rect) engine::RebuildLayoutImmediate(*rect);
    return rect;
}

}  // namespace

// Rebuilds the tips only when the number of typed characters differs from the last call, so
// calling it repeatedly with unchanged input costs little more than a count.
void Keyboard::GetAnswersToTip() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const engine::UIText* target = targetText.Get();
    const std::string typed = target ? target->text : std::string();
    game->tempCurrentContentCount = engine::Utf8Length(typed);
    if (game->tempCurrentContentCount != game->tempLastContentCount) {
        // Below three characters the bar is only scaled out; the old tips stay in place until the
        // next rebuild clears them.
        if (game->tempCurrentContentCount < 3) {
            if (TestUIPage* tip = TipBar()) tip->PageScaleOut();
        } else {
            if (TestUIPage* tip = TipBar()) tip->PageScaleIn();
            // LayOutTips adds to this running width, so it has to start from 0 for each rebuild.
            tipContentInterval = 0;
            ClearTips();
            targetTextContentCount = game->tempCurrentContentCount;
            for (const std::string& answer : game->currentTitle.answerArr) {
                // With "CAT" typed, "cattle" is cut to "cat", raised to "CAT" and matches. An
                // answer of two letters is too short to be cut to three and cannot match. Only the
                // answer is raised to upper case; the typed text is compared as it stands.
                tempComparisonStr = engine::Utf8Length(answer) < targetTextContentCount ? std::string()
                                                                                : engine::Utf8Prefix(answer, targetTextContentCount);
                if (typed == TextUtils::ToUpper(tempComparisonStr)) {
                    engine::Log(answer);
                    tipAnswersArr.push_back(answer);
                }
            }
            LayOutTips();
        }
    }
    game->tempLastContentCount = game->tempCurrentContentCount;
}

// Entries and commas are both children of the content, so destroying the children removes the two
// kinds together. The lists are emptied even when there is no content to clear.
void Keyboard::ClearTips() {
    UIManager* ui = UIManager::instance.Get();
    engine::UIRect* content = ui ? ui->tipContentText.Get() : nullptr;
    if (content) {
        for (engine::Transform* child : content->GetTransform().Children()) {
            for (engine::UIText* label : child->Object().GetComponentsInChildren<engine::UIText>(true)) label->autoSize = false;
            engine::Destroy(&child->Object());
        }
    }
    tipAnswersPrefabArr.clear();
    tipAnswersArr.clear();
}

// Places the matching answers in a row with commas between them, using tipContentInterval as the
// running width. Expects GetAnswersToTip to have reset that width and filled tipAnswersArr.
void Keyboard::LayOutTips() {
    UIManager* ui = UIManager::instance.Get();
    engine::UIRect* content = ui ? ui->tipContentText.Get() : nullptr;
    if (!content) return;
    const size_t count = tipAnswersArr.size();
    for (size_t i = 0; i < count; ++i) {
        // The same upper-case text is shown on the tip and handed over when it is pressed.
        const std::string text = TextUtils::ToUpper(tipAnswersArr[i]);
        engine::UIRect* entry = PlaceItem(ui->tipContentTextPrefab, *content, &text);
        if (!entry) continue;
        tipAnswersPrefabArr.push_back(&entry->GameObject());
        // The position is the running width with the item's own width included. For entries of 100
        // and 80 and a comma of 15, the first entry lands at 10 + 100 = 110, the comma at 125 and
        // the second entry at 205, which is then the content's width.
        tipContentInterval += entry->Width() + (i == 0 ? 10 : 0);
        entry->anchoredPosition.x = tipContentInterval;
        if (engine::Button* button = entry->GameObject().GetComponentInChildren<engine::Button>(true)) {
            // The listener holds a Ref rather than the bare pointer, so pressing a tip after the
            // keyboard is gone does nothing. The text is captured by value because the local ends
            // with this pass of the loop.
            engine::Ref<Keyboard> self(this);
            button->onClick.AddListener([self, text] {
                if (Keyboard* keyboard = self.Get()) keyboard->GetAnswerToInputObjButton(text);
            });
        }
        if (count >= 2 && i + 1 < count) {
            if (engine::UIRect* comma = PlaceItem(ui->commaSymbolPrefab, *content, nullptr)) {
                tipContentInterval += comma->Width();
                comma->anchoredPosition.x = tipContentInterval;
            }
        }
    }
    content->SetWidth(tipContentInterval);
    TestUIPage* tip = TipBar();
    engine::Transform* frameChild = tip ? tip->GetTransform().GetChild(0) : nullptr;
    engine::UIRect* frame = frameChild ? frameChild->Object().GetComponent<engine::UIRect>() : nullptr;
    if (count > 0 && frame) {
        engine::RebuildLayoutImmediate(*frame);
        frame->SetWidth(tipContentInterval > TIP_FRAME_MAX_WIDTH ? TIP_FRAME_MAX_WIDTH : tipContentInterval + 20);
    }
    // GetAnswersToTip has scaled the bar in before it knows whether anything matches, so an empty
    // result has to scale it out again.
    if ((count == 0 || targetTextContentCount <= 2) && tip) tip->PageScaleOut();
}
