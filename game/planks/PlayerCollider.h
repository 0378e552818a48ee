#pragma once
// The player's side of a bump with a rival: the player knocks the rival down
// when it wins the contest (on the platform by its load, on the track by its
// totals); the rival's own handler decides the other way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

class PlayerCollider : public engine::Component {
public:
    void OnTriggerEnter(engine::SceneObject& other) override;

    void GetComparisonValue(engine::ObjectRef character);
    void CharacterReset(engine::ObjectRef character);
    engine::Routine CharacterResetPart2(engine::ObjectRef character);

private:
    int selfCarryBridgeCount = 0;
    int targetCarryBridgeCount = 0;
    int selfTotalBridgeCount = 0;
    int targetTotalBridgeCount = 0;
    std::vector<engine::ObjectRef> tempBridgeArr;
};
