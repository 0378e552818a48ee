/*
 * Boots a level and feeds it prompts. Awake settles the stored level and its scene, publishes the
 * instance and reads the question bank; Start then lays the course, shuffles the prompts and shows
 * the first one. Later calls to ChangeTitle step through that shuffled order until the bank is
 * used up. The bank must be loaded before the order is built, and the order built before a prompt
 * is shown.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Settings.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/QuestionBank.h"
#include "util/TextUtils.h"

engine::Ref<GameManager> GameManager::instance;
bool GameManager::startOnLoad = false;

// The stored level counts from 0, and so does the scene index it maps to; players see it from 1.
int LevelInRound(int storedLevel) { return SceneOfLevel(storedLevel) + 1; }

// With twelve scenes, stored level 11 is still round 1 (11 / 12 + 1) and 12 opens round 2. A
// negative level counts as round 1.
int RoundOfLevel(int storedLevel) { return storedLevel < 0 ? 1 : storedLevel / LEVEL_SCENE_COUNT + 1; }

std::string LevelCaption(int storedLevel) {
    const std::string level = "LEVEL " + std::to_string(LevelInRound(storedLevel));
    const int round = RoundOfLevel(storedLevel);
    return round > 1 ? "ROUND " + std::to_string(round) + " - " + level : level;
}

GameManager::GameManager() {
    for (int i = 1; i <= 14; ++i) randomDanceArr.push_back("dance" + std::to_string(i));
}

// --- Boot ---

void GameManager::Awake() {
    if (engine::SocialSdk::IsInitialized()) {
        engine::SocialSdk::ActivateApp();
    } else {
        // The SDK may call back after this level is gone, so the callback holds a Ref and checks
        // it.
        engine::Ref<GameManager> self(this);
        engine::SocialSdk::Init(
            [self] {
                if (GameManager* manager = self.Get()) manager->InitCallback();
            },
            &GameManager::OnHideGame);
    }
    // A hand-edited level out of range is clamped for the run before anyone reads it.
    const std::string clamped = ClampStoredLevelForRun();
    if (!clamped.empty()) engine::Log(clamped);
    const int level = StoredLevel();
    engine::Log("current level:" + std::to_string(level));
    engine::World& world = GetWorld();
    // There is no return after the load: the rest of Awake runs in this case too.
    if (world.ActiveSceneIndex() != SceneOfLevel(level)) world.LoadScene(SceneOfLevel(level));
    instance = this;
    RaceView::Open(*this, *this);
    // The static flag outlives the scene reload that it is meant for. It is copied into this level
    // and cleared at once, so the next load shows the menu again unless it is set anew.
    startsAtOnce = startOnLoad;
    startOnLoad = false;
    isReckonTime = true;
    GetDataByJson();
}

void GameManager::Start() {
    InitGame();
    engine::Log("part count:" + std::to_string(partWithLevelList.size()));
    if (startsAtOnce) StartRoutine(StartWithoutMenu(), "StartWithoutMenu");
}

void GameManager::Update() {
    HoldInputUnderPages();
    MirrorSystemKeyboard();
}

void GameManager::OnDestroy() {
    // Another manager may already have taken over the instance by now, and its reference must not
    // be cleared.
    if (instance == this) instance.Reset();
    RaceView::Close(*this);
}

// The player comes first, then the rivals in the order of enemyList.
std::vector<engine::ObjectRef> GameManager::Racers() const {
    std::vector<engine::ObjectRef> racers{player};
    racers.insert(racers.end(), enemyList.begin(), enemyList.end());
    return racers;
}

void GameManager::SetDifficulty(Difficulty chosen) {
    difficulty = chosen;
    // Before the first frame the table is still empty; InitGame fills it then.
    if (!randomAnswerSuccessRate.empty()) randomAnswerSuccessRate = RivalSuccessTable(difficulty);
}

void GameManager::ResetStoredLevel() { engine::Settings::SetInt("Level", 0); }

// A bank that cannot be read, or a record that cannot be used, costs log lines
// and never the level: what can be read is played.
void GameManager::GetDataByJson() {
    std::string text, error;
    if (!engine::LoadText("TitleAndAnswerJS", text, error)) {
        engine::Log(error);
    } else {
        BankReading reading = ReadQuestionBank(text, engine::AssetDir() + "/resources/TitleAndAnswerJS.json");
        for (const std::string& line : reading.skipped) engine::Log(line);
        if (!reading.error.empty()) engine::Log(reading.error);
        titleAndAnswerList.reserve(titleAndAnswerList.size() + reading.info.titleAndAnswerList.size());
        for (TAA& taa : reading.info.titleAndAnswerList) {
            // Title and answers are moved out of the reading, which is not used again afterwards.
            // Records are appended, so a list that already holds prompts keeps them.
            titleAndAnswerList.push_back(TitleAndAnswer::TestClass{std::move(taa.title), std::move(taa.answerArr)});
        }
    }
    engine::Log("tta count : " + std::to_string(titleAndAnswerList.size()));
}

// Takes the bank from the asset instead of the JSON text. Unlike GetDataByJson it replaces the
// list, and when the asset cannot be loaded it leaves the list as it was.
void GameManager::GetAsset() {
    std::string error;
    const std::shared_ptr<TitleAndAnswer> bank = engine::LoadAsset<TitleAndAnswer>("TitleAndAnswer", error);
    if (!bank) {
        engine::Log(error);
        return;
    }
    titleAndAnswerList = bank->titleAndAnswerList;
    engine::Log("tta count : " + std::to_string(titleAndAnswerList.size()));
    for (int i = 0; i < static_cast<int>(titleAndAnswerList.size()); ++i) titleIsUsed[i] = false;
}

// The order matters at the end: ChangeTitle looks its prompt up through titleOrder, so
// BuildTitleOrder has to come first.
void GameManager::InitGame() {
    InitCreateEnvBridge();
    InitSystemKeyBoard();
    characterCount = 5;
    BuildTitleOrder();
    randomAnswerSuccessRate = RivalSuccessTable(difficulty);
    SetRandomIdleForCharacter();
    ChangeTitle();
}

// Draws with rejection until every index stands once: a uniform permutation,
// drawn exactly as a plain rejection loop would, but with an O(1) membership
// test so a bank of 100,000 prompts shuffles in milliseconds.
void GameManager::BuildTitleOrder() {
    const int count = static_cast<int>(titleAndAnswerList.size());
    engine::Rng& rng = engine::Random();
    titleOrder.clear();
    // At least one slot, because the first draw below is marked even when the bank is empty.
    std::vector<bool> used(std::max(count, 1), false);
    randomTitleNumber = rng.Range(0, count);
    titleOrder.push_back(randomTitleNumber);
    used[randomTitleNumber] = true;
    for (int i = 1; i < count; ++i) {
        // Repeats get more likely as the order fills: with 4 prompts and 3 drawn, only one draw in
        // four hits the free index. The loop still ends, since one index is free for each i below
        // count.
        do {
            randomTitleNumber = rng.Range(0, count);
        } while (used[randomTitleNumber]);
        isChoiceRandomNum = true;
        tempRandomNumCount = static_cast<int>(titleOrder.size());
        used[randomTitleNumber] = true;
        titleOrder.push_back(randomTitleNumber);
        isChoiceRandomNum = false;
    }
}

// Returns nullptr when the panel, its second child or the label on it is missing; the prompts then
// advance without being shown.
engine::UIText* GameManager::TitleLabel() const {
    engine::SceneObject* display = titleText.Get();
    engine::Transform* child = display ? display->transform.GetChild(1) : nullptr;
    return child ? child->Object().GetComponent<engine::UIText>() : nullptr;
}

void GameManager::ChangeTitle() {
    engine::UIText* label = TitleLabel();
    // The number of prompts shown so far is also the position of the next one, so reaching the
    // bank's size means none is left. This check also keeps an empty bank from being indexed
    // below. currentTitle keeps the last prompt.
    if (currentTitleNumber == static_cast<int>(titleAndAnswerList.size())) {
        if (label) label->SetText("Empty");
        return;
    }
    const TitleAndAnswer::TestClass& prompt = titleAndAnswerList[titleOrder[currentTitleNumber]];
    if (label) label->SetText(TextUtils::ToUpper(prompt.title));
    // The prompt is copied with its title and answers in their original case; only the label gets
    // upper case.
    currentTitle = prompt;
    currentTitleNumber += 1;
    engine::Log("========:" + (prompt.answerArr.empty() ? std::string() : prompt.answerArr.front()));
}

// Gives the player and each rival an idle of their own, drawn independently, so two characters may
// get the same one.
void GameManager::SetRandomIdleForCharacter() {
    std::vector<engine::ObjectRef> characters{player};
    characters.insert(characters.end(), enemyList.begin(), enemyList.end());
    for (const engine::ObjectRef& character : characters) {
        // Drawn before the animator is checked, so a character without one still uses up a draw
        // and the sequence of random numbers does not depend on it.
        tempRandomIdle = engine::Random().Range(0, static_cast<int>(randomIdleArr.size()));
        engine::SceneObject* object = character.Get();
        engine::Animator* animator = object ? object->GetComponentInChildren<engine::Animator>(true) : nullptr;
        if (!animator) continue;
        animator->SetBool("IsRandomIdle", true);
        animator->Play(randomIdleArr[tempRandomIdle]);
    }
}
