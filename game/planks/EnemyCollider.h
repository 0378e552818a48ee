#pragma once
// A rival's side of a bump with the player or another rival: it knocks the
// other down when it wins the contest. The player knocked down loses the level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

class EnemyCollider : public engine::Component {
public:
    void OnTriggerEnter(engine::SceneObject& other) override;

    void GetComparisonValueWithPlayer(engine::ObjectRef character);
    void GetComparisonValue(engine::ObjectRef character);
    void PlayerReset(engine::ObjectRef player);
    void CharacterReset(engine::ObjectRef character);
    engine::Routine CharacterResetPart2(engine::ObjectRef character);
    void SelfReset();
    engine::Routine PlayerResetPart2(engine::ObjectRef character);

private:
    int selfCarryBridgeCount = 0;
    int targetCarryBridgeCount = 0;
    int selfTotalBridgeCount = 0;
    int targetTotalBridgeCount = 0;
    std::vector<engine::ObjectRef> tempBridgeArr;
};
