/*
 * Checks the scale written on waking, a full in tween with the default end value, and relative
 * writes with one axis off.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "tween/TweenScale.h"

namespace {

using engine::Vec3;

TEST(TweenScale_Model, StartStateAtCreationAndDefaultInIsFlatInZ) {
    TweenTestScene<TweenScale> s;
    EXPECT_EQ(s.object->transform.LocalScale(), Vec3(0, 0, 0)) << "out before any frame";
    s.tween->timeIn = 0.5f;
    s.tween->In();
    s.Seconds(0.5f);
    EXPECT_EQ(s.object->transform.LocalScale(), Vec3(1, 1, 0));
    EXPECT_EQ(s.ins, 1);
}

TEST(TweenScale_Target, RelativeAndAxisFlags) {
    TweenTestScene<TweenScale> s(false);
    s.object->transform.SetLocalScale(Vec3(2, 3, 4));
    s.tween->relative = true;
    s.tween->z = false;
    s.tween->valueIn = Vec3(1, 1, 1);
    s.object->SetActive(true);
    EXPECT_EQ(s.object->transform.LocalScale(), Vec3(2, 3, 4));
    s.object->transform.SetLocalScale(Vec3(9, 9, 9));
    // x and y count from the scale captured on waking, 2+1 and 3+1, while z keeps the 9 written
    // since because its flag is off.
    s.tween->ForceSetState(true);
    EXPECT_EQ(s.object->transform.LocalScale(), Vec3(3, 4, 9));
    EXPECT_EQ(s.tween->OriginScale(), Vec3(2, 3, 4));
}

}  // namespace
