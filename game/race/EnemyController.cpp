/*
 * Takes a rival through each prompt: it draws an answer and whether that answer counts as right,
 * lights planks for it, walks over them, and then either reports to GameManager or goes on to the
 * next part. ChoiceAnswerContent has to run before EnemyAnswerQuestion, which acts on the draw
 * left in the fields. A walk that fills its part leads through EndOfWalk, CarryBridgesNew and
 * ChangePartAndChoiceTrack to a new track, where planks left over are laid and walked in turn, or
 * to the finish after the last part. isDead and isRaceOver are checked again after the timed
 * waits, since either can change meanwhile.
 */
#include "race/EnemyController.h"

#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "level/EnemyTrack.h"
#include "level/GameManager.h"
#include "race/Building.h"
#include "race/Characters.h"
#include "race/Finish.h"
#include "util/TextUtils.h"

EnemyController::EnemyController() {
    // Index 0 holds "A" and index 25 holds "Z", which matches the draw from 0 to 26 (end excluded)
    // in ChoiceAnswerContent.
    for (char c = 'A'; c <= 'Z'; ++c) bigLetterArr.push_back(std::string(1, c));
}

// The colour its planks are lit in; a rival without an EnemyTrack gets the default colour.
engine::Color EnemyController::Colour() const {
    const EnemyTrack* track = GameObject().GetComponent<EnemyTrack>();
    return track ? track->enemyBridgeColor : engine::Color{};
}

// --- Answering ---

void EnemyController::ChoiceAnswerContent() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // Knocked down when the prompt comes: no answer, and done for it at once.
    sitsOutPrompt = isDead;
    if (sitsOutPrompt) {
        isAnswer = false;
        contentStr.clear();
        isCompleteRun = true;
        game->JudgeCharecterIsCompleteRun(&GameObject());
        return;
    }
    engine::Rng& rng = engine::Random();
    // The draw is a key into a table of verdicts, so the share of true entries is the chance of a
    // right answer: with keys 0 to 9 and seven of them true, the rival is right 70% of the time. A
    // key that is not in the table counts as wrong.
    tempRandomAnswerIsRight = rng.Range(0, static_cast<int>(game->randomAnswerSuccessRate.size()));
    const auto verdict = game->randomAnswerSuccessRate.find(tempRandomAnswerIsRight);
    isAnswer = verdict != game->randomAnswerSuccessRate.end() && verdict->second;
    const std::vector<std::string>& answers = game->currentTitle.answerArr;
    randomAnswerNum = rng.Range(0, static_cast<int>(answers.size()));
    // An empty answer list gives no valid index, so the answer becomes an empty string and the
    // letter swap below is skipped.
    std::string answer = randomAnswerNum < static_cast<int>(answers.size()) ? answers[randomAnswerNum] : std::string();
    if (!isAnswer && !answer.empty()) {
        tempWrongAnswer = answer;
        randomLitterInWrongAnswer = rng.Range(0, static_cast<int>(answer.size()));
        tempOldChar = answer[randomLitterInWrongAnswer];
        randomLitter = rng.Range(0, 26);
        tempNewChar = bigLetterArr[randomLitter][0];
        // Every occurrence of the drawn letter is swapped, not just the one at the drawn position:
        // "BANANA" with position 1 and the new letter O becomes "BONONO".
        for (char& c : answer) {
            if (c == tempOldChar) c = tempNewChar;
        }
    }
    contentStr = answer;
}

void EnemyController::EnemyAnswerQuestion() {
    GameManager* game = GameManager::instance.Get();
    if (game && game->isRaceOver) return;
    // sitsOutPrompt is rewritten only at the next draw, so a rival that is back on its feet before
    // answering still sits this prompt out.
    if (isDead || sitsOutPrompt) {
        // Its answer was dropped at the knock; the barrier counts it once.
        if (game) game->JudgeCharecterIsCompleteRun(&GameObject());
        return;
    }
    if (isAnswer) {
        CreateAndMoveNew();
    } else {
        // A wrong answer builds nothing, so the rival is done without a walk: it marks itself
        // complete, clears the count of its last roll and reports straight away.
        isCompleteRun = true;
        lastRollBridgeCount = 0;
        if (game) game->JudgeCharecterIsCompleteRun(&GameObject());
    }
}

// --- Building and walking ---

void EnemyController::CreateAndMoveNew() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const std::vector<std::string>& answers = game->currentTitle.answerArr;
    const std::string picked = randomAnswerNum < static_cast<int>(answers.size()) ? answers[randomAnswerNum] : std::string();
    // Counted in UTF-8 characters rather than bytes, so an accented letter takes one plank, not
    // two.
    currentAnswerContentCount = engine::Utf8Length(picked);
    const BuildPlan plan = PlanAnswerBuild(*this, currentAnswerContentCount, TextUtils::ToUpper(contentStr), Colour());
    overstepBrigeCount = plan.overstep;
    // Each plank gets its own routine, so they light side by side while the walk below is already
    // starting; s tells each one its position in the build. They share one name, by which
    // DropPendingRun stops them.
    for (int s = 0; s < plan.Laid(); ++s) StartRoutine(BurnBridge(plan.places[s], plan.carried[s], s), "BurnBridge");
    EnemyMoveByDopath();
}

engine::Routine EnemyController::BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex) {
    // Built before the co_await: g++ 12 mishandles temporaries inside a co_await expression.
    LightDef light = MakeLight(bInBridge, bInCarryBrige, delayIndex, moveSpeed, Colour(), GameObject().name);
    co_await LightPlank(std::move(light));
}

void EnemyController::EnemyMoveByDopath() {
    const GameManager* game = GameManager::instance.Get();
    if (isDead || (game && game->isRaceOver)) return;
    // Cleared before the walk starts and set again only when the rival's turn is over, which may
    // be after a part change.
    isCompleteRun = false;
    SetCarryAni();
    // The walk can outlive the rival, so the callback holds a reference and does nothing once that
    // no longer resolves.
    engine::Ref<EnemyController> self(this);
    twee = StartPathWalk().OnComplete([self] {
        if (EnemyController* enemy = self.Get()) enemy->EndOfWalk();
    });
}

// Decides whether the turn ends here or the part is finished. With 10 slots, a target of 7 reports
// completion and idles; a target of 10 fills the part exactly and switches to walking; a target of
// 12 has planks to spare and keeps the carry pose. The last two go on to the next part.
void EnemyController::EndOfWalk() {
    GameManager* game = GameManager::instance.Get();
    const int slots = SlotCount(currentPart);
    if (targetBridgeIndex < slots) {
        isCompleteRun = true;
        if (game) game->JudgeCharecterIsCompleteRun(&GameObject());
        SetRandomIdleAni();
        return;
    }
    lastRollBridgeCount = currentAnswerContentCount;
    if (targetBridgeIndex == slots) {
        SetWalkAni();
    } else {
        SetCarryAni();
    }
    StartRoutine(CarryBridgesNew(), "CarryBridgesNew");
    // Stays set while the rival is between tracks; ReachTrack clears it on arrival.
    isInPlatForm = true;
}

// The idle cycle is stopped first, otherwise it could play another idle state over the new mode.
// The zero-length rotation undoes the half turn made by SetRandomIdleAni, and the other mode's
// flag is cleared before the new one is set so that the two are not on together.
void EnemyController::SetMovingMode(const char* onFlag, const char* offFlag) {
    StopIdleCycle();
    engine::TweenLocalRotate(GetTransform(), {0, 0, 0}, 0);
    SetAnimatorBool(GameObject(), "IsRandomIdle", false);
    SetAnimatorBool(GameObject(), offFlag, false);
    SetAnimatorBool(GameObject(), onFlag, true);
}

void EnemyController::SetCarryAni() { SetMovingMode("IsCarry", "IsWalking"); }

void EnemyController::SetWalkAni() { SetMovingMode("IsWalking", "IsCarry"); }

// The routines are stopped as well as the tweens, because a pending CarryBridgesNew or
// BackBridgesNew would otherwise start a fresh walk after the current one was killed.
void EnemyController::DropPendingRun() {
    StopRoutine("BurnBridge");
    StopRoutine("CarryBridgesNew");
    StopRoutine("BackBridgesNew");
    twee.Kill();
    tweeRotate.Kill();
}

// Faces the rival backwards over half a second, clears both moving flags and plays a first idle
// state; the cycle started here takes over from there until SetMovingMode stops it.
void EnemyController::SetRandomIdleAni() {
    aniThread = StartRoutine(PlayRandomIdleAniWithInterval(), "PlayRandomIdleAniWithInterval");
    engine::TweenLocalRotate(GetTransform(), {0, 180, 0}, 0.5f);
    SetAnimatorBool(GameObject(), "IsCarry", false);
    SetAnimatorBool(GameObject(), "IsWalking", false);
    SetAnimatorBool(GameObject(), "IsRandomIdle", true);
    PlayRandomIdle(GameObject(), tempRandomIdle);
}

// --- Part changes ---

engine::Routine EnemyController::CarryBridgesNew() {
    co_await engine::WaitSeconds(0.5f);
    ChangePartAndChoiceTrack();
    co_await engine::NextFrame();
}

void EnemyController::ChangePartAndChoiceTrack() {
    GameManager* game = GameManager::instance.Get();
    if (!game || isDead || game->isRaceOver) return;
    // Advanced before the range check, so going past the end means the course is done: with 3
    // parts the indices are 0 to 2, and reaching 3 calls ArrivedAcceptPrize.
    currentPart += 1;
    const int q = currentPart;
    if (q > static_cast<int>(game->partWithLevelList.size()) - 1) {
        ArrivedAcceptPrize();
        return;
    }
    const TrackChoice choice = ChooseTrack(*game, q, lastPartTrackIndex);
    if (!choice.track) return;
    engine::SceneObject* entry = TakeTrack(choice);
    engine::SceneObject* carry = enemyCarryBridgePos.Get();
    // Planks still on the carry point mean the last build was longer than the part, so the rival
    // keeps the carry pose on its way over.
    if (carry && carry->transform.ChildCount() > 0) {
        SetCarryAni();
    } else {
        SetWalkAni();
    }
    if (!entry) return;
    tweeRotate = engine::TweenLookAt(GetTransform(), entry->transform.Position(), 0.5f);
    // Once the player has arrived, the rival still takes its track and turns to it but does not
    // walk there.
    if (game->isArrivedDestination) return;
    engine::Ref<EnemyController> self(this);
    // q is captured by value, so the arrival is judged against the part this walk was started for.
    twee = WalkToEntry(*entry).OnComplete([self, q] {
        if (EnemyController* enemy = self.Get()) enemy->ArrivedOnTrack(q);
    });
}

// ReachTrack returns true when there are planks to lay on the new part. Otherwise the prompt is
// finished for this rival, and it reports and idles.
void EnemyController::ArrivedOnTrack(int part) {
    if (ReachTrack(part)) {
        StartRoutine(BackBridgesNew(), "BackBridgesNew");
        return;
    }
    if (GameManager* game = GameManager::instance.Get()) game->JudgeCharecterIsCompleteRun(&GameObject());
    SetRandomIdleAni();
}

// Lays the planks carried over from the previous part, then walks them like a normal build, so
// EndOfWalk runs again and may lead to yet another part.
engine::Routine EnemyController::BackBridgesNew() {
    const GameManager* game = GameManager::instance.Get();
    co_await engine::WaitSeconds(game ? game->bridgeDownSpeed : 0);
    overstepBrigeCountInPlatform = 0;
    // The rival may have been knocked down, or the race ended, during the wait; laying planks now
    // would set it moving again.
    if (isDead || (game && game->isRaceOver)) co_return;
    const BuildPlan plan = PlanCarriedLaying(*this);
    bridgeCountInCarry = plan.count;
    overstepBrigeCountInPlatform = plan.overstep;
    for (int s = 0; s < plan.Laid(); ++s) StartRoutine(BurnBridge(plan.places[s], plan.carried[s], s), "BurnBridge");
    EnemyMoveByDopath();
    co_await engine::NextFrame();
}

// --- Finish ---

void EnemyController::ArrivedAcceptPrize() {
    FinishDef def;
    def.finisher = &GameObject();
    def.byPlayer = false;
    engine::Ref<EnemyController> self(this);
    def.removePlanks = [self](engine::ObjectRef character) {
        if (EnemyController* enemy = self.Get()) enemy->StartRoutine(enemy->DestoryBridgeAndShowConfetti(character), "DestoryBridgeAndShowConfetti");
    };
    RunFinish(def, rankCharacter);
}

engine::Routine EnemyController::DestoryBridgeAndShowConfetti(engine::ObjectRef charater) {
    DestroyCarriedPlanks(charater);
    co_await engine::NextFrame();
}

ENGINE_REGISTER_COMPONENT(EnemyController) {
    RaceCharacter::DescribeCommon(type);
    type.Field("isAnswer", &EnemyController::isAnswer)
        .Field("nameCol", &EnemyController::nameCol)
        .Field("enemyBridgeStartPos", &EnemyController::enemyBridgeStartPos)
        .Field("enemyCarryBridgePos", &EnemyController::enemyCarryBridgePos)
        .Field("enemyOriginStartPos", &EnemyController::enemyOriginStartPos)
        .Field("enemyOriginBridgeStartPos", &EnemyController::enemyOriginBridgeStartPos)
        .Field("enemySpine", &EnemyController::enemySpine)
        .Field("enemyName", &EnemyController::enemyName)
        .Field("enemyNationalFlag", &EnemyController::enemyNationalFlag)
        .Method("ChoiceAnswerContent", &EnemyController::ChoiceAnswerContent)
        .Method("EnemyAnswerQuestion", &EnemyController::EnemyAnswerQuestion)
        .Method("CreateAndMoveNew", &EnemyController::CreateAndMoveNew)
        .Method("EnemyMoveByDopath", &EnemyController::EnemyMoveByDopath)
        .Method("BeginReckonByTime", &EnemyController::BeginReckonByTime)
        .Method("SetCarryAni", &EnemyController::SetCarryAni)
        .Method("SetWalkAni", &EnemyController::SetWalkAni)
        .Method("SetRandomIdleAni", &EnemyController::SetRandomIdleAni)
        .Method("PlayRandomIdleAniWithInterval", &EnemyController::PlayRandomIdleAniWithInterval)
        .Method("CarryBridgesNew", &EnemyController::CarryBridgesNew)
        .Method("ChangePartAndChoiceTrack", &EnemyController::ChangePartAndChoiceTrack)
        .Method("BackBridgesNew", &EnemyController::BackBridgesNew)
        .Method("ArrivedAcceptPrize", &EnemyController::ArrivedAcceptPrize);
}
