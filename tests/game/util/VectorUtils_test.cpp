#include "util/VectorUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Rng.h"

namespace {

using engine::Vec2;

void ExpectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

TEST(VectorUtils, Angles) {
    struct Case {
        Vec2 v;
        float deg;
    };
    const Case cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, 180}, {{2, 2}, 45}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VectorUtils::GetDeg(c.v), c.deg) << c.v.x << "," << c.v.y;
        EXPECT_FLOAT_EQ(VectorUtils::GetRad(c.v), c.deg * engine::DEG_TO_RAD) << c.v.x << "," << c.v.y;
    }
}

TEST(VectorUtils, MagnitudeSetters) {
    struct Case {
        const char* name;
        Vec2 v;
        float mag;
        bool clamp;
        Vec2 expected;
    };
    const Case cases[] = {
        {"set keeps direction", {3, 4}, 10, false, {6, 8}},
        {"set on zero points along +X", {0, 0}, 2, false, {2, 0}},
        {"negative flips", {3, 4}, -5, false, {-3, -4}},
        {"clamp shortens", {3, 4}, 2, true, {1.2f, 1.6f}},
        {"clamp never lengthens", {3, 4}, 10, true, {3, 4}},
        {"clamp of zero stays zero", {0, 0}, 1, true, {0, 0}},
    };
    for (const Case& c : cases) {
        Vec2 v = c.v;
        if (c.clamp)
            VectorUtils::ClampMag(v, c.mag);
        else
            VectorUtils::SetMag(v, c.mag);
        ExpectNear(v, c.expected, c.name);
    }
}

TEST(VectorUtils, DirectionSetters) {
    Vec2 v(3, 4);
    VectorUtils::SetDeg(v, 90);
    ExpectNear(v, {0, 5}, "SetDeg keeps the length");

    v = Vec2(0, -2);
    VectorUtils::SetRad(v, 3.1415927f);
    ExpectNear(v, {-2, 0}, "SetRad keeps the length");

    VectorUtils::SetRadMag(v, 3.1415927f / 2, 3);
    ExpectNear(v, {0, 3}, "SetRadMag ignores the old vector");
}

TEST(VectorUtils, RandomStaysInRange) {
    engine::Random().Seed(7);
    for (const Vec2 range : {Vec2(2, 5), Vec2(5, 2), Vec2(-1, 1)}) {
        const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
        for (int i = 0; i < 1000; ++i) {
            const float r = VectorUtils::Random(range);
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
        }
    }
    EXPECT_EQ(VectorUtils::Random(Vec2(3, 3)), 3.f);
}

TEST(VectorUtils, PercentOfAndByAreInverse) {
    struct Case {
        Vec2 range;
        float value, percent;
    };
    const Case cases[] = {
        {{10, 20}, 15, 0.5f}, {{20, 10}, 15, 0.5f}, {{10, 20}, 25, 1.5f}, {{0, 100}, -50, -0.5f}, {{-4, 4}, -4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VectorUtils::PercentOf(c.range, c.value), c.percent) << c.value;
        EXPECT_FLOAT_EQ(VectorUtils::PercentBy(c.range, c.percent), c.value) << c.percent;
    }
}

}  // namespace
