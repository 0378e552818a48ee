/*
 * Checks rotation as three separate euler angles, first over a timed out tween and then through
 * relative writes with one axis off.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "tween/TweenRotation.h"

namespace {

using engine::Vec3;

void ExpectAngles(const engine::Transform& t, const Vec3& want) {
    const Vec3 got = t.LocalEulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "axis " << i;
}

TEST(TweenRotation_Model, AnglesTweenOneByOneWithoutTheShortestPath) {
    TweenTestScene<TweenRotation> s;
    s.Linear();
    s.tween->valueIn = Vec3(0, 270, 0);
    s.tween->timeOut = 1;
    s.Frame();
    ExpectAngles(s.object->transform, Vec3(0, 270, 0));
    s.tween->Out();
    s.Seconds(0.5f);
    // Halfway from 270 to 0 is 135; the shortest turn would have gone up through 315.
    ExpectAngles(s.object->transform, Vec3(0, 135, 0));
    s.Seconds(0.5f);
    ExpectAngles(s.object->transform, Vec3(0, 0, 0));
    EXPECT_EQ(s.outs, 1);
}

TEST(TweenRotation_Target, RelativeToTheFirstAnglesAndAxisFlags) {
    TweenTestScene<TweenRotation> s;
    s.object->transform.SetLocalEulerAngles(Vec3(10, 20, 30));
    s.tween->relative = true;
    s.tween->x = false;
    s.tween->valueIn = Vec3(5, 5, 5);
    s.Frame();
    ExpectAngles(s.object->transform, Vec3(10, 25, 35));
    s.object->transform.SetLocalEulerAngles(Vec3(40, 50, 60));
    // The out offset is 0, so y and z return to the first angles, 20 and 30, while x, switched
    // off, keeps the 40 just set.
    s.tween->ForceSetState(false);
    ExpectAngles(s.object->transform, Vec3(40, 20, 30));
}

}  // namespace
