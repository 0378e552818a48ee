// GameManager: laying out the course, one plank copied into every slot of
// every track; and the component's registration.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/TrackInVironment.h"

namespace {

// Child 1 of a track object holds its planks.
engine::SceneObject* PlankHolder(engine::SceneObject& track) {
    // A missing child gives a null holder, and both layout methods then leave that track without
    // planks.
    engine::Transform* holder = track.transform.GetChild(1);
    return holder ? &holder->Object() : nullptr;
}

}  // namespace

// Walks every track of every part. A straight track gets one row of planks with a fixed step
// between them, while the tracks of a circleRoad part are handed to InitCreateCircleEnvBridge.
// Planks are added without looking for ones already in the holder, so calling this twice lays two
// sets in the same places.
void GameManager::InitCreateEnvBridge() {
    for (size_t i = 0; i < partWithLevelList.size(); ++i) {
        const CurrentLevelWithPart& part = partWithLevelList[i];
        for (const engine::ObjectRef& trackRef : part.partWithTarcks) {
            engine::SceneObject* track = trackRef.Get();
            // An empty reference costs just this one track; the rest of the part is still laid.
            if (!track) continue;
            // circleRoad belongs to the part, so it holds for all of its tracks. Their plank count
            // comes from the sweep angle, and the part's entry in partBridgeCountToDestination is
            // not read.
            if (part.circleRoad) {
                InitCreateCircleEnvBridge(*track);
                continue;
            }
            engine::SceneObject* holder = PlankHolder(*track);
            // The two lists are paired by index. A part with no entry gets 0 slots instead of a
            // read past the end: with three parts and two counts, part 2 gets no planks.
            const int slots = i < partBridgeCountToDestination.size() ? partBridgeCountToDestination[i] : 0;
            // The holder is tested in the loop condition, so a track without one runs zero turns,
            // as does a count of 0 or less.
            for (int k = 0; holder && k < slots; ++k) {
                engine::SceneObject* plank = engine::Instantiate(bridgePrefab, holder);
                // A failed copy ends the whole layout, since every later slot would be copied from
                // the same prefab.
                if (!plank) return;
                // The offset is added to the position the copy arrives with, so slot 0 stays where
                // the prefab puts it. With a bridgeInterval of (0, 0, 2), slots 0, 1 and 2 are
                // moved by 0, 2 and 4 along z.
                plank->transform.SetLocalPosition(plank->transform.LocalPosition() + static_cast<float>(k) * bridgeInterval);
            }
        }
    }
}

// Copies the track's circle values into this object's own fields, then steps angle from 0 through
// the sweep, placing one plank per step. The fields are shared by all circle tracks, so each track
// overwrites the values of the one before, and after the layout they describe the last track laid.
void GameManager::InitCreateCircleEnvBridge(engine::SceneObject& track) {
    const TrackInVironment* circle = track.GetComponent<TrackInVironment>();
    engine::SceneObject* holder = PlankHolder(track);
    // Tested before any field is written, so a track that lacks either one leaves the values of
    // the previous circle in place.
    if (!circle || !holder) return;
    bridgeCenterPos = circle->circleCenterPos;
    totalAngle = circle->totalAngle;
    angleInterval = circle->angleInterval;
    angle = 0;
    // The loop places a plank before it tests for the end, so without this check an empty sweep
    // would still get one plank.
    if (totalAngle <= 0) return;
    // A step of 0 or less would never reach the end of the sweep.
    if (angleInterval <= 0) return;
    // k counts planks and drives the height, while angle drives the place on the circle. A sweep
    // of 90 with a step of 30 gives planks at 0, 30 and 60, so three; a sweep of 100 adds one at
    // 90. No plank stands at totalAngle itself, so a full turn of 360 does not double the first
    // one.
    for (int k = 0;; ++k) {
        // Without a centre object the circle is laid around the holder's own origin. The centre's
        // local position is used as it is in the holder's space, with no conversion between the
        // two parents.
        const engine::SceneObject* centre = bridgeCenterPos.Get();
        const engine::Vec3 c = centre ? centre->transform.LocalPosition() : engine::Vec3(0, 0, 0);
        // The factor is 3.14, not pi, as the courses were laid out with it.
        const float theta = angle * 3.14f / 180;
        engine::SceneObject* plank = engine::Instantiate(bridgePrefab, holder);
        // Unlike the straight layout, this return leaves just the current track; the caller goes
        // on to the next one.
        if (!plank) return;
        // The x and z of bridgeCircleInterval scale the radius, so unequal values give an ellipse,
        // while its y is the rise per plank. With radius 10, scales of 1, a rise of 0.5 and a step
        // of 30, plank 3 is at 90 degrees: about 10 along z from the centre, almost 0 along x, and
        // 1.5 higher.
        plank->transform.SetLocalPosition({c.x + radius * std::cos(theta) * bridgeCircleInterval.x,
                                           c.y + bridgeCircleInterval.y * static_cast<float>(k),
                                           c.z + radius * std::sin(theta) * bridgeCircleInterval.z});
        // The sweep runs from +x towards +z, which is a negative turn about y, so the negated
        // angle keeps the same side of each plank towards the centre. The rotation is set, not
        // added, so it replaces the prefab's own.
        plank->transform.SetLocalEulerAngles({0, -angle, 0});
        angle += angleInterval;
        // Tested after the step, so angle ends at the first value that reaches or passes
        // totalAngle.
        if (angle >= totalAngle) break;
    }
}

using CurrentLevelWithPart = GameManager::CurrentLevelWithPart;
using AssignTrackClass = GameManager::CurrentLevelWithPart::AssignTrackClass;

// The text name stands apart from the member pointer, so renaming the C++ member leaves the
// registered name as it was until the text is changed too.
ENGINE_REGISTER_RECORD(AssignTrackClass) { type.Field("currentAssignTracksArr", &AssignTrackClass::currentAssignTracksArr); }

// Of these fields the layout above reads two: partWithTarcks for the tracks and circleRoad for the
// choice between row and circle.
ENGINE_REGISTER_RECORD(CurrentLevelWithPart) {
    type.Field("partWithTarcks", &CurrentLevelWithPart::partWithTarcks)
        .Field("separateRoad", &CurrentLevelWithPart::separateRoad)
        .Field("circleRoad", &CurrentLevelWithPart::circleRoad)
        .Field("assignTrancksCount", &CurrentLevelWithPart::assignTrancksCount);
}

// Registered values are not all fixed settings: bridgeCenterPos, angle, totalAngle and
// angleInterval are overwritten by each circle track, while radius and bridgeCircleInterval are
// read as they stand. Guards such as isStarted, isLeaving and isAnswerRuning are not registered.
ENGINE_REGISTER_COMPONENT(GameManager) {
    type.Field("vCam", &GameManager::vCam)
        .Field("vCam2", &GameManager::vCam2)
        .Field("currentLevel", &GameManager::currentLevel)
        .Field("bridgeCount", &GameManager::bridgeCount)
        .Field("currentTitleNumber", &GameManager::currentTitleNumber)
        .Field("completeCount", &GameManager::completeCount)
        .Field("characterCount", &GameManager::characterCount)
        .Field("bridgeInterval", &GameManager::bridgeInterval)
        .Field("bridgeDownHeight", &GameManager::bridgeDownHeight)
        .Field("everyoneMoveDistance", &GameManager::everyoneMoveDistance)
        .Field("carryBridgeInterval", &GameManager::carryBridgeInterval)
        .Field("carryBridgeScale", &GameManager::carryBridgeScale)
        .Field("carryBridgeScaleBack", &GameManager::carryBridgeScaleBack)
        .Field("bridgeShowInterVal", &GameManager::bridgeShowInterVal)
        .Field("bridgeDownSpeed", &GameManager::bridgeDownSpeed)
        .Field("isReckonTime", &GameManager::isReckonTime)
        .Field("isAi", &GameManager::isAi)
        .Field("isCharacterRuning", &GameManager::isCharacterRuning)
        .Field("isSystemRuning", &GameManager::isSystemRuning)
        .Field("isArrivedDestination", &GameManager::isArrivedDestination)
        .Field("player", &GameManager::player)
        .Field("tempBridgeParentEnv", &GameManager::tempBridgeParentEnv)
        .Field("confettiArr", &GameManager::confettiArr)
        .Field("cameraFollowCubeObj", &GameManager::cameraFollowCubeObj)
        .Field("bridgePrefab", &GameManager::bridgePrefab)
        .Field("enemyList", &GameManager::enemyList)
        .Field("acceptPrizeList", &GameManager::acceptPrizeList)
        .Field("rankList", &GameManager::rankList)
        .Field("partBridgeCountToDestination", &GameManager::partBridgeCountToDestination)
        .Field("partWithLevelList", &GameManager::partWithLevelList)
        .Field("titleText", &GameManager::titleText)
        .Field("bridgeCenterPos", &GameManager::bridgeCenterPos)
        .Field("radius", &GameManager::radius)
        .Field("angle", &GameManager::angle)
        .Field("totalAngle", &GameManager::totalAngle)
        .Field("angleInterval", &GameManager::angleInterval)
        .Field("bridgeCircleInterval", &GameManager::bridgeCircleInterval)
        .Field("titleAndAnswerList", &GameManager::titleAndAnswerList)
        .Field("randomIdleArr", &GameManager::randomIdleArr)
        .Field("randomDanceArr", &GameManager::randomDanceArr)
        .Field("tForce", &GameManager::tForce)
        .Field("invokeConfirmMethod", &GameManager::invokeConfirmMethod)
        .Field("getKeyboardState", &GameManager::getKeyboardState)
        .Field("checkSystemRun", &GameManager::checkSystemRun)
        .Field("isInIn", &GameManager::isInIn)
        .Field("tempCurrentContentCount", &GameManager::tempCurrentContentCount)
        .Field("tempLastContentCount", &GameManager::tempLastContentCount)
        .Field("tempKeepContent", &GameManager::tempKeepContent)
        .Field("titleOrder", &GameManager::titleOrder)
        .Field("changeTarget", &GameManager::changeTarget)
        .Field("changeTimes", &GameManager::changeTimes)
        .Method("ResetStoredLevel", &GameManager::ResetStoredLevel)
        .Method("GetDataByJson", &GameManager::GetDataByJson)
        .Method("InitGame", &GameManager::InitGame)
        .Method("SetRandomIdleForCharacter", &GameManager::SetRandomIdleForCharacter)
        .Method("ChangeTitle", &GameManager::ChangeTitle)
        .Method("GetAsset", &GameManager::GetAsset)
        .Method("InitCreateEnvBridge", &GameManager::InitCreateEnvBridge)
        .Method("InitSystemKeyBoard", &GameManager::InitSystemKeyBoard)
        .Method("CallSystemKeyBoard", &GameManager::CallSystemKeyBoard)
        .Method("ReopenSystemKeyBoard", &GameManager::ReopenSystemKeyBoard)
        .Method("JudgeCharecterIsCompleteRun", &GameManager::JudgeCharecterIsCompleteRun)
        .Method("StartGame", &GameManager::StartGame)
        .Method("HideTipUI", &GameManager::HideTipUI)
        .Method("ReStartGame", &GameManager::ReStartGame)
        .Method("NextGame", &GameManager::NextGame)
        .Method("GoHome", &GameManager::GoHome)
        .Method("AdvanceLevel", &GameManager::AdvanceLevel)
        .Method("InitCallback", &GameManager::InitCallback)
        .Method("TestChangeColor", &GameManager::TestChangeColor)
        .Method("ArrivedDestination", &GameManager::ArrivedDestination)
        .Method("CarryBridgesNew", &GameManager::CarryBridgesNew)
        .Method("ChangePartAndChoiceTrack", &GameManager::ChangePartAndChoiceTrack)
        .Method("BackBridgesNew", &GameManager::BackBridgesNew)
        .Method("ArrivedAcceptPrize", &GameManager::ArrivedAcceptPrize)
        .Method("DestoryBridgeAndShowConfetti", &GameManager::DestoryBridgeAndShowConfetti);
}
