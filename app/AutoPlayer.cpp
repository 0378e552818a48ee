/*
 * Plays a level by tapping its UI, one decision per frame in the input phase. Tick looks for an
 * end page first, then for the menu, and hands the frame to Play once the level has been started.
 * Play counts down a drawn pause while the prompt is open and calls Answer when it runs out. The
 * bot's draws all come from one seeded generator, so adding or moving a draw changes what a given
 * seed plays.
 */
#include "AutoPlayer.h"

#include "CommandLine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/QuestionBank.h"
#include "race/EnemyController.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"
#include "util/TextUtils.h"

namespace {

bool PageIn(const engine::Ref<UIPage>& page) {
    const UIPage* p = page.Get();
    return p && p->State();
}

// Takes capitals A to Z and nothing else, so Answer upper-cases a word before asking; "ICE CREAM"
// fails on its space.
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
    // A missing or inactive object is passed over without a sign to the caller.
    if (object && object->ActiveInHierarchy() && engine::RectCenterOnScreen(*object, screen)) engine::UIInputOf(world).Tap(screen);
}

}  // namespace

bool ParseAnswerChoice(const std::string& text, AnswerChoice& choice) {
    for (AnswerChoice c : {AnswerChoice::Random, AnswerChoice::Longest, AnswerChoice::Shortest}) {
        if (text == AnswerChoiceName(c)) {
            choice = c;
            return true;
        }
    }
    return false;
}

const char* AnswerChoiceName(AnswerChoice choice) {
    switch (choice) {
        case AnswerChoice::Longest: return "longest";
        case AnswerChoice::Shortest: return "shortest";
        case AnswerChoice::Random: break;
    }
    return "random";
}

BotProfile BotOf(const Options& options) {
    BotProfile profile;
    // Without --autoplay the profile keeps its own default chance.
    profile.rightChance = options.autoplay.value_or(profile.rightChance);
    profile.choice = options.answerChoice;
    profile.linger = static_cast<float>(options.linger);
    return profile;
}

AutoPlayer::AutoPlayer(engine::World& w, float chance, unsigned long long seed)
    : AutoPlayer(w, BotProfile{chance}, seed) {}

AutoPlayer::AutoPlayer(engine::World& w, const BotProfile& p, unsigned long long seed) : world(w), profile(p) {
    // Keeps the bot's seed apart from the plain number, which PlayBalanceLevel also hands to
    // StartFreshPlay.
    rng.Seed(seed ^ 0x5eedb07ULL);
}

void AutoPlayer::Tick(engine::FramePhase phase, float dt) {
    if (phase != engine::FramePhase::Input || finished) return;
    const UIGame* pages = UIGame::instance.Get();
    if (!pages) return;
    // The result is fixed the first time an end page is in; if both are in during that frame, it
    // counts as succeeded.
    if (!ended && (PageIn(pages->pageSucceeded) || PageIn(pages->pageFailed))) {
        ended = true;
        succeeded = PageIn(pages->pageSucceeded);
        engine::Log(std::string("autoplay: the level ended on the ") + (succeeded ? "succeeded" : "failed") + " page");
    }
    if (ended) {
        afterEnd += dt;
        // The frame that finds the end page already counts, so a linger of 0 finishes within that
        // same frame.
        finished = afterEnd >= profile.linger;
        return;
    }
    if (!started) {
        if (PageIn(pages->pageMenu)) {
            Tap(world, "StartButton");
            started = true;
        }
        return;
    }
    playSeconds += dt;
    Play(dt);
}

bool AutoPlayer::PromptOpen() const {
    const GameManager* game = GameManager::instance.Get();
    // A title with no accepted answers counts as closed, as does the label text "Empty" below.
    if (!game || game->isAnswerRuning || game->currentTitle.answerArr.empty()) return false;
    const engine::UIText* prompt = game->TitleLabel();
    return prompt && prompt->text != "Empty" && prompt->GameObject().ActiveInHierarchy();
}

bool AutoPlayer::RivalDown() const {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return false;
    for (const engine::ObjectRef& rival : game->enemyList) {
        const engine::SceneObject* object = rival.Get();
        const EnemyController* enemy = object ? object->GetComponent<EnemyController>() : nullptr;
        if (enemy && enemy->isDead) return true;
    }
    return false;
}

void AutoPlayer::Play(float dt) {
    if (!PromptOpen()) {
        // A negative pause means none is drawn; a prompt that closes early discards the rest of
        // its pause.
        pause = -1;
        return;
    }
    if (pause < 0) pause = rng.Range(profile.thinkMin, profile.thinkMax);
    pause -= dt;
    waitSeconds += dt;
    // A pause that drops below zero while a rival is down is drawn again next frame, and these
    // frames count as waiting too.
    if (pause > 0 || (profile.waitForRestores && RivalDown())) return;
    pause = -1;
    Answer();
}

std::string AutoPlayer::RightWord(const std::vector<std::string>& right) {
    if (profile.choice == AnswerChoice::Random) return right[rng.Range(0, static_cast<int>(right.size()))];
    const bool longest = profile.choice == AnswerChoice::Longest;
    // The first of equal lengths, so the pick is the same whatever the seed.
    std::string best = right.front();
    for (const std::string& word : right) {
        // With CAT, DOG and HORSE, longest gives HORSE and shortest keeps CAT, since DOG is not
        // strictly shorter. The list must not be empty.
        if (longest ? word.size() > best.size() : word.size() < best.size()) best = word;
    }
    return best;
}

void AutoPlayer::Answer() {
    // Play calls this right after PromptOpen has found the instance, so it is not tested again.
    const GameManager* game = GameManager::instance.Get();
    std::vector<std::string> right;
    for (const std::string& a : game->currentTitle.answerArr) {
        if (Typeable(TextUtils::ToUpper(a))) right.push_back(TextUtils::ToUpper(a));
    }
    std::string word;
    // Drawn always, so a profile's answer choice leaves its right-or-wrong sequence as it is.
    const float draw = rng.Range(0.0f, 1.0f);
    // At chance 1 the draw has no say; at 0 no draw lies below it, so the word is wrong.
    const bool isRight = profile.rightChance >= 1 || draw < profile.rightChance;
    if (!right.empty() && isRight) {
        word = RightWord(right);
    } else {
        word = "QZX";
        // If QZX is itself accepted the word becomes QZXQ, which is compared with the whole list
        // again. Each round lengthens the word, so a finite list ends the loop.
        for (bool clash = true; clash;) {
            clash = false;
            for (const std::string& a : right) clash = clash || a == word;
            if (clash) word += "Q";
        }
    }
    for (char c : word) Tap(world, std::string("Key ") + c);
    Tap(world, "ConfirmKey");
    answers += 1;
}
