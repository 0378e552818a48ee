#pragma once
// What the player's and the rivals' collision handlers share: the counts of
// the last contest, knocking a rival down and bringing it back 3 s later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflect.h"
#include "engine/sched/Routine.h"

class CharacterCollider : public engine::Component {
public:
    // Reads the contest's counts of this character and `character`.
    void GetComparisonValue(engine::ObjectRef character);
    // Knocks the rival `character` down and, unless it was down already, restores it 3 s later.
    void CharacterReset(engine::ObjectRef character);
    engine::Routine CharacterResetPart2(engine::ObjectRef character);

    // The operations both handlers offer events by name.
    template <class Self>
    static void DescribeCommon(engine::TypeBuilder<Self>& type) {
        type.Method("GetComparisonValue", &Self::GetComparisonValue)
            .Method("CharacterReset", &Self::CharacterReset)
            .Method("CharacterResetPart2", &Self::CharacterResetPart2);
    }

protected:
    int selfCarryBridgeCount = 0;
    int targetCarryBridgeCount = 0;
    int selfTotalBridgeCount = 0;
    int targetTotalBridgeCount = 0;
    // The planks being knocked off, gathered before any falls.
    std::vector<engine::ObjectRef> tempBridgeArr;
};
