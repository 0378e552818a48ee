#include "AutoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/QuestionBank.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"
#include "util/TextUtils.h"

namespace {

// Seconds of thought before an answer.
constexpr float THINK_MIN = 1.0f;
constexpr float THINK_MAX = 2.5f;

bool PageIn(const engine::Ref<UIPage>& page) {
    const UIPage* p = page.Get();
    return p && p->State();
}

bool Typeable(const std::string& word) {
    if (word.empty() || word.size() > MAX_ANSWER_LENGTH) return false;
    for (char c : word) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

void Tap(engine::World& world, const std::string& name) {
    engine::SceneObject* object = world.Find(name);
    engine::Vec2 screen;
    if (object && object->ActiveInHierarchy() && engine::RectCenterOnScreen(*object, screen)) engine::UIInputOf(world).Tap(screen);
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& w, float chance, unsigned long long seed, float lingerSeconds)
    : world(w), rightChance(chance), linger(lingerSeconds) {
    rng.Seed(seed ^ 0x5eedb07ULL);
}

void AutoPlayer::Tick(engine::FramePhase phase, float dt) {
    if (phase != engine::FramePhase::Input || finished) return;
    const UIGame* pages = UIGame::instance.Get();
    if (!pages) return;
    if (!ended && (PageIn(pages->pageSucceeded) || PageIn(pages->pageFailed))) {
        ended = true;
        succeeded = PageIn(pages->pageSucceeded);
        engine::Log(std::string("autoplay: the level ended on the ") + (succeeded ? "succeeded" : "failed") + " page");
    }
    if (ended) {
        afterEnd += dt;
        finished = afterEnd >= linger;
        return;
    }
    if (!started) {
        if (PageIn(pages->pageMenu)) {
            Tap(world, "StartButton");
            started = true;
        }
        return;
    }
    Play(dt);
}

bool AutoPlayer::PromptOpen() const {
    const GameManager* game = GameManager::instance.Get();
    if (!game || game->isAnswerRuning || game->currentTitle.answerArr.empty()) return false;
    const engine::UIText* prompt = game->TitleLabel();
    return prompt && prompt->text != "Empty" && prompt->GameObject().ActiveInHierarchy();
}

void AutoPlayer::Play(float dt) {
    if (!PromptOpen()) {
        pause = -1;
        return;
    }
    if (pause < 0) pause = rng.Range(THINK_MIN, THINK_MAX);
    pause -= dt;
    if (pause > 0) return;
    pause = -1;
    Answer();
}

void AutoPlayer::Answer() {
    const GameManager* game = GameManager::instance.Get();
    std::vector<std::string> right;
    for (const std::string& a : game->currentTitle.answerArr) {
        if (Typeable(TextUtils::ToUpper(a))) right.push_back(TextUtils::ToUpper(a));
    }
    std::string word;
    if (!right.empty() && rng.Range(0.0f, 1.0f) < rightChance) {
        word = right[rng.Range(0, static_cast<int>(right.size()))];
    } else {
        word = "QZX";
        for (bool clash = true; clash;) {
            clash = false;
            for (const std::string& a : right) clash = clash || a == word;
            if (clash) word += "Q";
        }
    }
    for (char c : word) Tap(world, std::string("Key ") + c);
    Tap(world, "ConfirmKey");
}
