#pragma once
// A page that comes in over the game clears the way first: the moment its
// object comes on, what it would cover (the keyboard, the level label, the
// pause button) goes off and the pop-tip lists are emptied; the page's own
// content then fades in once they are gone, so nothing shows through it.
// The covered elements' own pages still go out as authored; the level that
// follows a result page is a fresh scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

class UIPopTip;

class UIPageEntrance : public engine::Component {
public:
    // Switched off as the page comes on.
    std::vector<engine::ObjectRef> covered;
    // Emptied (messages on show and waiting) as the page comes on.
    std::vector<engine::Ref<UIPopTip>> popTips;
    // Real seconds the page stays clear before its content shows.
    float waitTime = 0.15f;
    // Real seconds of the fade of the page's content from 0 to full.
    float fadeTime = 0.25f;

    void OnEnable() override;
    engine::Routine FadeIn();

private:
    void ClearTheWay();
};
