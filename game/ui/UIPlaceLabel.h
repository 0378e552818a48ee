#pragma once
// The end-of-level title: the place the player reached on the podium
// ("YOU WIN!", "2ND PLACE!", "3RD PLACE!"), or "RACE OVER" off it.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class UIPlaceLabel : public engine::Component {
public:
    void OnEnable() override;
    // The title for `player` given the names on the podium, first place first.
    static std::string TitleFor(const std::string& player, const std::vector<std::string>& podium);
};
