#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tweening/Ease.h"

using namespace engine;

namespace {

Ease EaseAt(int i) { return static_cast<Ease>(i); }

// The In, Out and InOut curves of one family, with the In curve's value at 0.5
// worked out by hand from its formula.
struct Family {
    Ease in, out, inOut;
    float inAtHalf;
    // InOut is In squeezed into the first half and mirrored into the second.
    bool inOutIsSqueezedIn;
};

const Family FAMILIES[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, 1 - std::cos(0.25f * 3.14159265f), true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0.25f, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0.125f, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 0.0625f, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 0.03125f, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, 0.03125f, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, 1 - std::sqrt(0.75f), true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, 0.25f * (2.70158f * 0.5f - 1.70158f), false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.015625f, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, 0.234375f, true},
};

}  // namespace

TEST(Ease_test, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        Ease read = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(EaseAt(i)), read)) << EaseName(EaseAt(i));
        EXPECT_EQ(read, EaseAt(i));
    }
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
    for (const char* bad : {"", "outquad", "OutQuad ", "Quad", "Bounce"}) {
        Ease kept = Ease::InCirc;
        EXPECT_FALSE(EaseFromName(bad, kept)) << '"' << bad << '"';
        EXPECT_EQ(kept, Ease::InCirc);
    }
}

TEST(Ease_test, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        SCOPED_TRACE(std::string(EaseName(EaseAt(i))));
        EXPECT_EQ(Evaluate(EaseAt(i), 0), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1), 1.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 2), 1.0f);
    }
}

TEST(Ease_test, DefaultIsOutQuad) {
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
}

// One table checks that each name drives its own family's curve, that Out is
// In played backwards, and that InOut joins the two.
TEST(Ease_test, FamiliesMatchTheirFormulas) {
    for (const Family& f : FAMILIES) {
        SCOPED_TRACE(std::string(EaseName(f.in)));
        EXPECT_NEAR(Evaluate(f.in, 0.5f), f.inAtHalf, 1e-5f);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.8f, 0.95f}) {
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t=" << t;
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
        if (f.inOutIsSqueezedIn) {
            EXPECT_NEAR(Evaluate(f.inOut, 0.25f), f.inAtHalf / 2, 1e-5f);
            EXPECT_NEAR(Evaluate(f.inOut, 0.75f), 1 - f.inAtHalf / 2, 1e-5f);
        }
    }
}
