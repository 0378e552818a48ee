#pragma once
// The level controller: boot, the stored level and its scene, the question
// bank and the order of prompts, the system keyboard, the run barrier, the
// course layout and the level flow (start, restart, next level). One per
// level scene, reachable through `instance`.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/scene/TemplateRef.h"
#include "engine/sched/Routine.h"
#include "engine/services/Analytics.h"
#include "fx/RaceView.h"
#include "level/StoredLevel.h"
#include "level/Difficulty.h"
#include "level/TitleAndAnswer.h"

namespace engine {
class UIText;
}
class Keyboard;

// The stored level counted from 1 within its round of twelve levels.
int LevelInRound(int storedLevel);
// The round of the stored level, counted from 1.
int RoundOfLevel(int storedLevel);
// "LEVEL 3" in the first round, "ROUND 2 - LEVEL 3" in later ones.
std::string LevelCaption(int storedLevel);

class GameManager : public engine::Component, public RaceView {
public:
    // One part of the course: its tracks and how the next part's track is chosen.
    struct CurrentLevelWithPart {
        struct AssignTrackClass {
            std::vector<engine::ObjectRef> currentAssignTracksArr;
        };
        std::vector<engine::ObjectRef> partWithTarcks;
        bool separateRoad = false;
        bool circleRoad = false;
        std::vector<AssignTrackClass> assignTrancksCount;
    };

    static engine::Ref<GameManager> instance;

    // --- Scene references ---
    // The race's virtual camera and the ceremony's, switched on at the finish.
    engine::ObjectRef vCam;
    engine::ObjectRef vCam2;
    // The point the race camera follows while the player walks.
    engine::ObjectRef cameraFollowCubeObj;
    engine::ObjectRef player;
    std::vector<engine::ObjectRef> enemyList;
    // The prize places of the podium, first to third.
    std::vector<engine::ObjectRef> acceptPrizeList;
    // The finish's confetti bursts (their parent).
    engine::ObjectRef confettiArr;
    // Where knocked-off planks are put while they fall.
    engine::ObjectRef tempBridgeParentEnv;
    // The prompt panel; its child 1 carries the prompt's label.
    engine::ObjectRef titleText;
    // The confirm key: it confirms the system keyboard's answer, gives the
    // tips and keeps the overstep of the player's last build.
    engine::Ref<Keyboard> invokeConfirmMethod;
    // Diagnostic labels: the system keyboard's state, isSystemRuning, and a
    // mark once the system keyboard's answer is confirmed.
    engine::Ref<engine::UIText> getKeyboardState;
    engine::Ref<engine::UIText> checkSystemRun;
    engine::Ref<engine::UIText> isInIn;
    // The object TestChangeColor recolours; changeTimes is kept for scene data, read by nothing.
    engine::ObjectRef changeTarget;
    int changeTimes = 0;

    // --- Course layout ---
    // The plank template, copied onto every place of every track.
    engine::TemplateRef bridgePrefab;
    // Places on a track of each part, part 0 first.
    std::vector<int> partBridgeCountToDestination;
    std::vector<CurrentLevelWithPart> partWithLevelList;
    // Scene units from one place to the next on a straight track; default (0, 0, 0).
    engine::Vec3 bridgeInterval{0, 0, 0};
    // A circular track: scene units of radius (default 3) ...
    float radius = 3;
    // ... scaled per axis in x and z, and in y the rise in scene units from
    // one place to the next; default (0, 0, 0).
    engine::Vec3 bridgeCircleInterval{0, 0, 0};
    // Degrees: the layout's current angle (default 0), the sweep (default
    // 360) and the step between places (default 18), the last two taken from
    // the track's TrackInVironment as it is laid.
    float angle = 0;
    float totalAngle = 360;
    float angleInterval = 18;
    // The centre of the circular track being laid.
    engine::ObjectRef bridgeCenterPos;

    // --- Planks in play ---
    // Scene units from one carried plank to the next on the carry point; default (0, 0, 0).
    engine::Vec3 carryBridgeInterval{0, 0, 0};
    // The scale a carried plank shrinks to as it flies onto its place (a factor); default (0, 0, 0).
    engine::Vec3 carryBridgeScaleBack{0, 0, 0};
    // Seconds on a new track before the carried planks are laid; default 0.
    float bridgeDownSpeed = 0;
    // Newtons pushing a knocked character's spine, along (0, 1, -1); default 0.
    float tForce = 0;
    // Kept for scene data, read by nothing: a scale factor, two offsets in
    // scene units and a time in seconds; all default 0.
    engine::Vec3 carryBridgeScale{0, 0, 0};
    engine::Vec3 bridgeDownHeight{0, 0, 0};
    engine::Vec3 everyoneMoveDistance{0, 0, 0};
    float bridgeShowInterVal = 0;

    // --- Prompts ---
    std::vector<TitleAndAnswer::TestClass> titleAndAnswerList;
    std::map<int, bool> titleIsUsed;
    // The order the prompts come in: a permutation of the bank's indices.
    std::vector<int> titleOrder;
    TitleAndAnswer::TestClass currentTitle;
    // How many prompts have come, the current one included.
    int currentTitleNumber = 0;
    // Letters of the player's answer as typed, then of the judged answer: the planks of its build.
    int bridgeCount = 0;

    // --- Rivals ---
    // The rivals answer each prompt (off: they only report to the run barrier).
    bool isAi = false;
    // Draw i of the rivals' answers is right when entry i is true.
    std::map<int, bool> randomAnswerSuccessRate;
    // The rivals' success table is filled for this difficulty (the options
    // set it as the level starts; Normal until then).
    Difficulty difficulty = Difficulty::Normal;
    // "Idle10" stands twice on purpose: it is drawn twice as often.
    std::vector<std::string> randomIdleArr{"Idle1", "Idle2", "Idle3", "Idle4", "Idle5",  "Idle6",
                                           "Idle7", "Idle8", "Idle9", "Idle10", "Idle10", "Idle11"};
    std::vector<std::string> randomDanceArr;

    // --- The run barrier and the race ---
    // Characters that have reported the end of their run for the prompt.
    int completeCount = 0;
    // Characters the barrier waits for: 5 once the level starts.
    int characterCount = 0;
    // Kept for scene data, read by nothing.
    bool isCharacterRuning = false;
    int currentLevel = 0;
    // From a confirmation until the run barrier releases (any path).
    bool isSystemRuning = false;
    // The player has finished.
    bool isArrivedDestination = false;
    // The run clocks count while this holds.
    bool isReckonTime = false;
    // From a confirmation until the run barrier releases: a further
    // confirmation on any path is ignored, so one answer never counts twice.
    bool isAnswerRuning = false;
    // Ours: the first finish, or the player's knock-out, ends the race. From
    // then on nobody answers, builds, walks to a new track, contests or
    // finishes; the scene stays as it is until the level is left.
    bool isRaceOver = false;
    // The tracks the player reached the end of a part on.
    std::vector<engine::ObjectRef> rankList;
    // Who stands on each prize place (first, second, third) once the race is
    // over; for the runner's summary, read by nothing in the game.
    std::vector<std::string> prizeNames;
    // Ours: the characters on the prize places, first to third; they stay there until the level is left.
    std::vector<engine::ObjectRef> placedCharacters;
    // Set by ReStartGame for the level it reloads, which takes it at creation.
    static bool startOnLoad;

    // --- The system keyboard and its mirror ---
    std::shared_ptr<engine::TouchKeyboard> systemKeyboard;
    // The answer typed on it so far, kept while it is closed.
    std::string tempKeepContent;
    // Letters typed now and at the last frame; the tips follow a change.
    int tempCurrentContentCount = 0;
    int tempLastContentCount = 0;

    GameManager();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The race as the effects read it: `vCam`, and the player then `enemyList`.
    engine::ObjectRef RaceCamera() const override { return vCam; }
    std::vector<engine::ObjectRef> Racers() const override;

    // --- Boot and prompts ---
    void ResetStoredLevel();
    // Keeps the difficulty and, once the level has started, refills the rivals' success table.
    void SetDifficulty(Difficulty chosen);
    void GetDataByJson();
    void InitGame();
    void SetRandomIdleForCharacter();
    void ChangeTitle();
    void GetAsset();

    // --- Course ---
    void InitCreateEnvBridge();
    void InitCreateCircleEnvBridge(engine::SceneObject& track);

    // --- System keyboard ---
    void InitSystemKeyBoard();
    void CallSystemKeyBoard();
    // A tap on the answer: the system keyboard, dismissed or out of focus,
    // comes back with the answer typed so far.
    void ReopenSystemKeyBoard();

    // --- The run barrier ---
    // Counts each character once per prompt; a second report of the same
    // character before the barrier releases is ignored.
    void JudgeCharecterIsCompleteRun(engine::ObjectRef character);
    // The character has reported the end of its run for the current prompt.
    bool HasReportedRun(const engine::SceneObject& character) const;

    // --- The player's part changes and finish ---
    void ArrivedDestination();
    engine::Routine CarryBridgesNew();
    void ChangePartAndChoiceTrack();
    engine::Routine BackBridgesNew();
    engine::Routine BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex);
    void ArrivedAcceptPrize();
    engine::Routine DestoryBridgeAndShowConfetti(engine::ObjectRef charater);

    // --- Level flow ---
    void StartGame();
    // One pop tip a run when the stored level could not be written.
    void WarnIfProgressIsNotKept();
    engine::Routine HideTipUI();
    // Reloads the level, which starts again at once without its menu.
    void ReStartGame();
    void NextGame();
    // Reloads the level onto its menu.
    void GoHome();
    // The result page's main button: only a player on a prize place goes on,
    // to the next level, or after the twelfth of a round to the final page.
    void AdvanceLevel();
    // The player stands on one of the three prize places.
    bool PlayerPlaced() const;
    void InitCallback();
    // Only the game's time scale changes, so the social SDK may call it after this level is gone.
    static void OnHideGame(bool isGameShown);
    void TestChangeColor();

    // This level was restarted: it skips its menu and starts at once.
    bool StartsAtOnce() const { return startsAtOnce; }

    // The label on child 1 of `titleText`.
    engine::UIText* TitleLabel() const;

    // Fills `titleOrder` with a random permutation of the bank's indices.
    void BuildTitleOrder();

private:
    void MirrorSystemKeyboard();
    // No input reaches the answer while a page covers the game.
    void HoldInputUnderPages() const;
    // Loads this level again, straight into play or onto its menu; once per level.
    void ReloadLevel(bool startAtOnce);
    // Once the bank is used up: the level says so and offers restart and home.
    void ShowNoMoreQuestions();
    engine::Routine StartWithoutMenu();
    void ArrivedOnTrack(int part);

    bool isFirstRun = false;
    engine::AnalyticsParameters eventParameters;
    int randomTitleNumber = 0;
    int tempRandomNumCount = 0;
    bool isChoiceRandomNum = false;
    int bridgeCountInCarry = 0;
    engine::ObjectRef playerBridgeStartPos;
    int overstepBrigeCount = 0;
    std::vector<std::pair<engine::ObjectRef, int>> rankCharacter;
    int currentLevelLoad = 0;
    int tempRandomIdle = 0;
    // Each level-flow control acts once per level: a second START, NEXT or
    // RESTART (a double tap) is ignored.
    bool isStarted = false;
    bool isLeaving = false;
    bool startsAtOnce = false;
    // Who has reported to the run barrier since completeCount was last 0.
    std::vector<engine::ObjectRef> reportedRuns;
};
