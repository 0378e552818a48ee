/*
 * Redraws the race line each frame from the standings of the current game. The place text is
 * written directly, while each dot eases towards its racer's progress. `shown` keeps the eased
 * fraction between frames and shares its index with `dots` and the standings.
 */
#include "ui/UIRaceProgress.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "level/GameManager.h"
#include "ui/RacerStanding.h"

void UIRaceProgress::Update() {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const std::vector<RacerStanding> standings = StandingsOf(*game);
    if (engine::UIText* place = placeText.Get()) {
        const int player = PlayerPlace(standings);
        // A place of 0 or below means there is none to show, and the text is emptied.
        place->SetText(player > 0 ? PlaceText(player, static_cast<int>(standings.size())) : std::string());
    }
    const engine::UIRect* line = course.Get();
    const float length = line ? line->Width() : 0;
    // Has to be read before the resize. On the first pass the dots jump to their racers instead of
    // gliding up from 0.
    const bool first = shown.empty();
    shown.resize(dots.size(), 0);
    // Three time constants make about 95% of the way.
    const float dt = engine::GetTime().deltaTime;
    // With a `glideTime` of 0.4 and a frame of 0.1, a dot covers about 53% of the gap; two frames
    // of 0.05 cover the same, so the pace does not hang on the frame rate. A time of 0 jumps and
    // avoids the division.
    const float follow = glideTime > 0 ? 1 - std::exp(-3 * dt / glideTime) : 1;
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::UIImage* dot = dots[i].Get();
        if (!dot) continue;
        const bool racing = i < standings.size();
        // Dots beyond the number of racers go off; the comparison keeps SetActive to real changes.
        if (dot->GameObject().ActiveSelf() != racing) dot->GameObject().SetActive(racing);
        if (!racing) continue;
        const RacerStanding& racer = standings[i];
        shown[i] = first ? racer.progress : shown[i] + (racer.progress - shown[i]) * follow;
        dot->color = racer.colour;
        if (engine::UIRect* rect = dot->GameObject().GetComponent<engine::UIRect>()) {
            rect->anchoredPosition.x = shown[i] * length;
        }
    }
}

ENGINE_REGISTER_COMPONENT(UIRaceProgress) {
    type.Field("course", &UIRaceProgress::course)
        .Field("dots", &UIRaceProgress::dots)
        .Field("placeText", &UIRaceProgress::placeText)
        .Field("glideTime", &UIRaceProgress::glideTime);
}
