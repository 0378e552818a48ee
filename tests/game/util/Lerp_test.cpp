#include "util/Lerp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Time.h"

namespace {

using engine::Vec2;

class LerpTest : public ::testing::Test {
protected:
    void SetUp() override { saved = engine::GetTime().deltaTime; SetFrame(1.0f / 60); }
    void TearDown() override { engine::GetTime().deltaTime = saved; }
    static void SetFrame(float dt) { engine::GetTime().deltaTime = dt; }

private:
    float saved = 0;
};

TEST_F(LerpTest, LinearMovesByFrameShareThenLandsExactlyOnB) {
    float timer = 0;
    EXPECT_FLOAT_EQ(Lerp::LerpLinear(0.f, 120.f, timer, 2.f), 1.f);  // 120 x (1/60) / 2
    EXPECT_FLOAT_EQ(timer, 1.0f / 60);

    float value = 0;
    while (timer < 2.f) value = Lerp::LerpLinear(0.f, 120.f, timer, 2.f);
    EXPECT_EQ(value, 120.f);
    EXPECT_EQ(Lerp::LerpLinear(0.f, 120.f, timer, 2.f), 120.f);  // stays clamped after the end
}

TEST_F(LerpTest, LinearEdgeTimes) {
    struct Case {
        const char* name;
        float dt, timer, time, expected;
    };
    const Case cases[] = {
        {"zero time once started", 1.0f / 60, 0, 0, 10},
        {"zero time while paused (0/0)", 0, 0, 0, 0},
        {"negative timer delays the start", 1.0f / 60, -1, 1, 0},
        {"negative time clamps to a", 1.0f / 60, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SetFrame(c.dt);
        float timer = c.timer;
        EXPECT_EQ(Lerp::LerpLinear(0.f, 10.f, timer, c.time), c.expected) << c.name;
        EXPECT_EQ(timer, c.timer + c.dt) << c.name;
    }
}

TEST_F(LerpTest, LinearVec2IsPerComponent) {
    SetFrame(0.25f);
    float timer = 0;
    const Vec2 v = Lerp::LerpLinear(Vec2(0, 10), Vec2(4, -10), timer, 1.f);
    EXPECT_EQ(v, Vec2(1, 5));
}

TEST_F(LerpTest, SinEasesOut) {
    SetFrame(0.5f);
    float timer = 0;
    EXPECT_FLOAT_EQ(Lerp::LerpSin(0.f, 1.f, timer, 1.f), 0.70710677f);
    EXPECT_EQ(Lerp::LerpSin(2.f, 4.f, timer, 1.f), 4.f);  // t = 1 lands on b

    timer = 0;
    const Vec2 v = Lerp::LerpSin(Vec2(0, 0), Vec2(2, -2), timer, 1.f);
    EXPECT_FLOAT_EQ(v.x, 1.4142135f);
    EXPECT_FLOAT_EQ(v.y, -1.4142135f);
}

TEST_F(LerpTest, SmootherstepCurve) {
    struct Case {
        float t, expected;
    };
    // s(0.25) = 0.25^3 x (10 - 0.25 x 13.5) = 0.015625 x 6.625, exact in binary.
    const Case cases[] = {{0, 0}, {0.25f, 0.103515625f}, {0.5f, 0.5f}, {1, 1}, {3, 1}};
    for (const Case& c : cases) {
        SetFrame(c.t);
        float timer = 0;
        EXPECT_EQ(Lerp::LerpSmootherstep(Vec2(0, 0), Vec2(1, -2), timer, 1.f), Vec2(c.expected, -2 * c.expected))
            << "t=" << c.t;
    }
}

TEST_F(LerpTest, DisMovesShareOfRemainingDistanceAndCanOvershoot) {
    EXPECT_FLOAT_EQ(Lerp::LerpDis(0.f, 10.f, 6.f), 1.f);
    EXPECT_FLOAT_EQ(Lerp::LerpDis(10.f, 0.f, 6.f), 9.f);
    EXPECT_FLOAT_EQ(Lerp::LerpDis(0.f, 10.f, 120.f), 20.f);  // speed x dt = 2

    const Vec2 v = Lerp::LerpDis(Vec2(0, 10), Vec2(10, 0), 6.f);
    EXPECT_FLOAT_EQ(v.x, 1.f);
    EXPECT_FLOAT_EQ(v.y, 9.f);
}

TEST_F(LerpTest, DisInt64TruncatesSteps) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    struct Case {
        const char* name;
        float dt, speed;
        int64_t a, b, expected;
    };
    const Case cases[] = {
        {"a tenth of the way", 1.0f / 60, 6, 0, 1000, 100},
        {"downwards truncates toward zero", 1.0f / 60, 6, 1000, 1, 901},
        {"step below one stalls short of b", 1.0f / 60, 6, 995, 1000, 995},
        {"already there", 1.0f / 60, 6, 42, 42, 42},
        {"full range without overflow", 1, 1, MIN, MAX, -1},
        {"overshoot saturates", 1, 1e30f, MAX - 10, MAX, MAX},
        {"overshoot downwards saturates", 1, 1e30f, MIN + 10, MIN, MIN},
    };
    for (const Case& c : cases) {
        SetFrame(c.dt);
        EXPECT_EQ(Lerp::LerpDis(c.a, c.b, c.speed), c.expected) << c.name;
    }
}

TEST_F(LerpTest, DisAngleTurnsTheShortWay) {
    SetFrame(1);
    struct Case {
        float a, b, expected;
    };
    const Case cases[] = {
        {350, 10, 370},   // +20 through 360, not wrapped back
        {10, 350, -10},   // -20
        {0, 180, 180},    // exactly half a turn goes positive
        {0, -180, 180},
        {0, 181, -179},
        {0, 720, 0},
        {0, 540, 180},
        {0, -1e-6f, 0},  // a remainder too small to add to 360 is no turn
        {-90, 90, 90},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Lerp::LerpDisAngle(c.a, c.b, 1.f), c.expected) << c.a << " -> " << c.b;

    SetFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(Lerp::LerpDisAngle(350, 10, 3.f), 351.f);
}

}  // namespace
