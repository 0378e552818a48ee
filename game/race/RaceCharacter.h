#pragma once
// What the player's and the rivals' controllers share: the place on the
// course, the timing of builds and walks, the run's flags, the walk path and
// the two moves under way, and the character's named parts (plank holder,
// carry point, spine, name and flag), which scene data names per controller.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/sched/Routine.h"
#include "engine/tweening/Tween.h"

namespace engine {
class SceneObject;
}
struct TrackChoice;

class RaceCharacter : public engine::Component {
public:
    // --- Place on the course ---
    // The next free place on the current track's plank holder.
    int currnetBridgeIndex = 0;
    // The place the walk under way ends on.
    int targetBridgeIndex = 0;
    // The part of the course the character is on, from 0.
    int currentPart = 0;
    // Planks won in the level, the contest's and the ranking's total.
    int totalBridge = 0;
    // Planks of the last build that reached a part's end (0 after a wrong answer).
    int lastRollBridgeCount = 0;
    // The track taken on the part before; separate roads choose from it.
    int lastPartTrackIndex = 0;

    // --- Timing ---
    // Seconds per plank, not a speed: the delay between two places lighting
    // and the walk's time over one place. Default 0 (at once); scenes set it.
    float moveSpeed = 0;
    // Seconds, not a speed: the walk from a part's end to the next track's entry. Default 0.
    float walkSpeed = 0;
    // Seconds from the player's build to the start of its walk; the rivals
    // walk at once and leave it at its default 0.
    float delayMoveTime = 0;
    // The run clock: a tenth of the seconds played, counted while the level counts time.
    float reckonTimeValue = 0;
    // The run clock's value when the character last reached a new track.
    float arrivedTime = 0;
    // Scene units; kept for scene data, read by nothing.
    engine::Vec3 amendMoveValue{0, 0, 0};

    // --- The run ---
    // On a part's end, between two tracks: contests go by planks carried.
    bool isInPlatForm = false;
    // Done for the current prompt (the run barrier has been told).
    bool isCompleteRun = false;
    // Knocked down.
    bool isDead = false;
    // The answer being built.
    std::string contentStr;
    // The world points the walk under way passes, one per place laid.
    std::vector<engine::Vec3> doPathPointArr;
    std::vector<engine::ObjectRef> carryBridgeArr;
    // The walk or move under way, and the turn.
    engine::Tween twee;
    engine::Tween tweeRotate;

    // Done for now and starts the run clock.
    void Start() override;
    engine::Routine BeginReckonByTime();
    // The idle cycle (see IdleCycle), on this character's own counters.
    engine::Routine PlayRandomIdleAniWithInterval();
    // By name: a second random idle mode starts a second cycle over the one remembered.
    void StopIdleCycle();

    // --- Track changes ---
    // Onto the chosen track (alive): its child 1 becomes the plank holder and
    // the character its child, keeping its world place; the choice is kept.
    // Returns the track's entry (child 0), nullptr without one.
    engine::SceneObject* TakeTrack(const TrackChoice& choice);
    // The walk to a track's entry: walkSpeed seconds, linear. The caller adds its completion.
    engine::Tween WalkToEntry(const engine::SceneObject& entry);
    // At the entry of part `part`'s track: turned forward over 0.3 s, the
    // clock noted, off the platform. true when the part before was left with
    // planks still carried, to be laid here; otherwise the places count from
    // 0 again and the run for the prompt is done.
    bool ReachTrack(int part);

    // --- Named parts ---
    // The current track's plank holder (its children are the places).
    virtual engine::ObjectRef& PlankHolder() = 0;
    // Where carried planks stack.
    virtual const engine::ObjectRef& CarryPoint() const = 0;
    virtual const engine::ObjectRef& Spine() const = 0;
    // The floating name label and the flag beside it.
    virtual const engine::ObjectRef& NameLabel() const = 0;
    virtual const engine::ObjectRef& Flag() const = 0;

    // The fields both controllers offer scene data under the same names.
    template <class Self>
    static void DescribeCommon(engine::TypeBuilder<Self>& type) {
        type.Field("currnetBridgeIndex", &Self::currnetBridgeIndex)
            .Field("targetBridgeIndex", &Self::targetBridgeIndex)
            .Field("currentPart", &Self::currentPart)
            .Field("totalBridge", &Self::totalBridge)
            .Field("lastRollBridgeCount", &Self::lastRollBridgeCount)
            .Field("lastPartTrackIndex", &Self::lastPartTrackIndex)
            .Field("moveSpeed", &Self::moveSpeed)
            .Field("walkSpeed", &Self::walkSpeed)
            .Field("delayMoveTime", &Self::delayMoveTime)
            .Field("reckonTimeValue", &Self::reckonTimeValue)
            .Field("arrivedTime", &Self::arrivedTime)
            .Field("amendMoveValue", &Self::amendMoveValue)
            .Field("isInPlatForm", &Self::isInPlatForm)
            .Field("isCompleteRun", &Self::isCompleteRun)
            .Field("isDead", &Self::isDead)
            .Field("contentStr", &Self::contentStr);
    }

protected:
    // The walk over doPathPointArr: moveSpeed seconds a point, linear, turned
    // along the path but kept upright. The caller adds its completion.
    engine::Tween StartPathWalk();

    int tempRandomIdle = 0;
    int ttttt = 0;
    engine::RoutineId aniThread = 0;
    float randomPRIWaitTime = 0;
    float randomPRIPlayTime = 0;
};
