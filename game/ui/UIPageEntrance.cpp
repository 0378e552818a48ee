/*
 * Empties the screen around a page as it is enabled, then fades the page's alpha group in.
 * OnEnable clears first and starts FadeIn second. The routine hides the content, waits, and raises
 * alpha a little each frame. Both the wait and the fade use unscaled time, so they also run while
 * the time scale is 0.
 */
#include "ui/UIPageEntrance.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/AlphaGroup.h"
#include "ui/UIPopTip.h"

void UIPageEntrance::OnEnable() {
    ClearTheWay();
    // A fade left from an earlier enable would otherwise write the same alpha as the new one.
    StopAllRoutines();
    StartRoutine(FadeIn(), "FadeIn");
}

void UIPageEntrance::ClearTheWay() {
    for (const engine::ObjectRef& element : covered) {
        if (engine::SceneObject* shown = element.Get()) shown->SetActive(false);
    }
    for (const engine::Ref<UIPopTip>& list : popTips) {
        if (UIPopTip* tips = list.Get()) tips->Clear();
    }
}

engine::Routine UIPageEntrance::FadeIn() {
    engine::AlphaGroup* group = GameObject().GetComponent<engine::AlphaGroup>();
    if (!group) co_return;
    group->alpha = 0;
    co_await engine::WaitRealSeconds(waitTime);
    float shown = 0;
    while (shown < fadeTime) {
        shown += engine::GetTime().unscaledDeltaTime;
        // The page may go before its fade ends; the fade then just stops.
        engine::AlphaGroup* alive = GameObject().GetComponent<engine::AlphaGroup>();
        if (!alive) co_return;
        // With a `fadeTime` of 0.25, 0.1 seconds elapsed gives alpha 0.4; the minimum holds the
        // last step at 1 when a frame overshoots.
        alive->alpha = fadeTime > 0 ? std::min(1.0f, shown / fadeTime) : 1.0f;
        co_await engine::NextFrame();
    }
    group->alpha = 1;
}

ENGINE_REGISTER_COMPONENT(UIPageEntrance) {
    type.Field("covered", &UIPageEntrance::covered)
        .Field("popTips", &UIPageEntrance::popTips)
        .Field("waitTime", &UIPageEntrance::waitTime)
        .Field("fadeTime", &UIPageEntrance::fadeTime)
        .Method("FadeIn", &UIPageEntrance::FadeIn);
}
