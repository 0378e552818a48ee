#pragma once
// On the failed page: why the player is out, from the bump that knocked it
// down ("KAI HAD 9 PLANKS, YOU HAD 7"). On a track the totals decide, at a
// platform the planks carried; an equal total went to the longer last answer.
// Empty when the player was not knocked out.
#include <string>

#include "engine/core/Component.h"

struct Contender;

class UIKnockOutLabel : public engine::Component {
public:
    void OnEnable() override;
    // What the label says of a bump that `knocker` won over the player.
    static std::string ReasonFor(const std::string& knocker, const Contender& winner, const Contender& player);
};
