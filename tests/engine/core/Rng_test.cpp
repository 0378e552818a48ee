#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Rng.h"

using namespace engine;

namespace {

// PCG32 as published (pcg32_srandom_r / pcg32_random_r), written out here so
// that the engine's generator is checked against the algorithm, not itself.
struct ReferencePcg32 {
    uint64_t state = 0;
    uint64_t inc = 0;
    ReferencePcg32(uint64_t initState, uint64_t initSeq) {
        inc = (initSeq << 1u) | 1u;
        Next();
        state += initState;
        Next();
    }
    uint32_t Next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const uint32_t xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorShifted >> rot) | (xorShifted << ((-rot) & 31u));
    }
};

std::vector<uint32_t> Draws(Rng& rng, int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(rng.NextU32());
    return out;
}

// Seeds whose first 24-bit draw is all ones / all zeros: the float ends.
constexpr uint64_t SEED_FIRST_DRAW_ONE = 4201671;
constexpr uint64_t SEED_FIRST_DRAW_ZERO = 12242825;

}  // namespace

TEST(Rng_test, ReferenceMatchesThePublishedSequence) {
    ReferencePcg32 reference(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(reference.Next(), value);
}

// Seed s is PCG32 with stream s and initial state 0x853c49e6748fea9b ^ s, so
// every run (and both toolchains) draws the same numbers for the same --seed.
TEST(Rng_test, SeededSequencesAreExactAndRepeatable) {
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{7}, uint64_t{1234}, uint64_t{0xFFFFFFFFFFFFFFFFULL}}) {
        SCOPED_TRACE(seed);
        ReferencePcg32 reference(0x853c49e6748fea9bULL ^ seed, seed);
        Rng rng(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(rng.NextU32(), reference.Next()) << "draw " << i;
    }
    Rng a(7);
    Rng b(7);
    const std::vector<uint32_t> first = Draws(a, 16);
    EXPECT_EQ(Draws(b, 16), first);
    // Seeding again restarts the sequence; another seed gives another one.
    a.Seed(7);
    EXPECT_EQ(Draws(a, 16), first);
    Rng c(8);
    EXPECT_NE(Draws(c, 16), first);
}

TEST(Rng_test, IntRangeExcludesTheUpperBound) {
    struct Case {
        int a, b, lowest, highest;
    };
    const Case cases[] = {
        {0, 1, 0, 0},            // a single value
        {5, 5, 5, 5},            // equal bounds give a
        {5, 2, 5, 5},            // b < a gives a
        {-3, 2, -3, 1},          // across zero
        {0, 10, 0, 9},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
        Rng rng(3);
        int lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int value = rng.Range(c.a, c.b);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Both edges come out, nothing beyond them.
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
    }
}

// The whole int span neither overflows nor sticks to one half.
TEST(Rng_test, IntRangeCoversTheFullSpan) {
    Rng rng(11);
    int negatives = 0;
    for (int i = 0; i < 4000; ++i) {
        const int value = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        if (value < 0) ++negatives;
    }
    EXPECT_NEAR(negatives, 2000, 150);
}

// Every value of a small range, the edges included, gets its share: a draw
// that scaled by span - 1 or rounded would starve or swell the last bucket.
TEST(Rng_test, IntRangeHasNoBiasAtTheEdges) {
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{-2, 3}, {0, 2}, {1, 7}}) {
        SCOPED_TRACE(testing::Message() << "Range(" << a << ", " << b << ")");
        Rng rng(2024);
        std::map<int, int> counts;
        const int draws = 60000;
        for (int i = 0; i < draws; ++i) ++counts[rng.Range(a, b)];
        ASSERT_EQ(counts.size(), static_cast<size_t>(b - a));
        const double share = static_cast<double>(draws) / (b - a);
        for (const auto& [value, count] : counts) EXPECT_NEAR(count, share, share * 0.04) << "value " << value;
    }
}

TEST(Rng_test, FloatDrawsIncludeBothEnds) {
    // The upper end is b itself, not a + (b - a) * 1, which rounds past it here.
    const float a = -2.5f, b = 3.3f;
    Rng top(SEED_FIRST_DRAW_ONE);
    EXPECT_EQ(top.Range(a, b), b);
    top.Seed(SEED_FIRST_DRAW_ONE);
    EXPECT_EQ(top.Value01(), 1.0f);
    Rng bottom(SEED_FIRST_DRAW_ZERO);
    EXPECT_EQ(bottom.Range(a, b), a);
    bottom.Seed(SEED_FIRST_DRAW_ZERO);
    EXPECT_EQ(bottom.Value01(), 0.0f);

    Rng rng(5);
    float lowest = b, highest = a;
    for (int i = 0; i < 20000; ++i) {
        const float value = rng.Range(a, b);
        ASSERT_GE(value, a);
        ASSERT_LE(value, b);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Spread over the whole range.
    EXPECT_LT(lowest, a + 0.01f);
    EXPECT_GT(highest, b - 0.01f);
    EXPECT_EQ(rng.Range(4.0f, 4.0f), 4.0f);
}
