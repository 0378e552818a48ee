#pragma once
// A rival's side of a bump with the player or another rival: it knocks the
// other down when it wins the contest. The player knocked down loses the level.
#include "engine/sched/Routine.h"
#include "planks/CharacterCollider.h"

class EnemyCollider : public CharacterCollider {
public:
    void OnTriggerEnter(engine::SceneObject& other) override;

    void GetComparisonValueWithPlayer(engine::ObjectRef character);
    void PlayerReset(engine::ObjectRef player);
    void SelfReset();
    engine::Routine PlayerResetPart2(engine::ObjectRef character);
};
