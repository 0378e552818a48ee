#pragma once
// The player's side of a bump with a rival: the player knocks the rival down
// when it wins the contest (on the platform by its load, on the track by its
// totals); the rival's own handler decides the other way.
#include "planks/CharacterCollider.h"

class PlayerCollider : public CharacterCollider {
public:
    void OnTriggerEnter(engine::SceneObject& other) override;
};
