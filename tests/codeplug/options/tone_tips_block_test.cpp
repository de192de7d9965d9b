/*
 * Checks that DefaultToneTips writes its built-in tone runs into the first five tone sets and
 * gives those sets one recycle and no inter time. Tones past each run, and every later set, keep
 * what they held before.
 */
#include "codeplug/options/tone_tips_block.h"

#include <gtest/gtest.h>

namespace mv38::codeplug {
namespace {

TEST(DefaultToneTips, FillsTheBuiltInRunsAndLeavesEverythingElse) {
    ToneTipsBlock block;
    // Every tone is first set to a marker that no built-in value uses, so an untouched tone shows
    // up as the marker.
    const Tone marker{99, 99};
    for (ToneSet& set : block.Sets) {
        set.Tones.fill(marker);
        set.RecycleTimes = 40;
    }
    DefaultToneTips(block);

    struct Case {
        std::size_t set;
        std::size_t tone;
        Tone expected;
    };
    // Set 1's run fills tones 1 to 7 with 210 and 0 at duration 10, so tone 8 is still the marker.
    // Set 6 onward is untouched.
    const Case cases[] = {
        {0, 0, {210, 10}}, {0, 1, {0, 10}},   {0, 6, {210, 10}}, {0, 7, marker},
        {1, 12, {80, 4}},  {1, 13, {0, 4}},   {2, 5, {90, 3}},   {2, 7, marker},
        {3, 0, {64, 6}},   {3, 4, {192, 6}},  {3, 5, marker},    {4, 5, {70, 20}},
        {4, 6, marker},    {5, 0, marker},    {7, 13, marker},
    };
    for (const Case& c : cases) {
        const Tone& tone = block.Sets[c.set].Tones[c.tone];
        EXPECT_EQ(tone, c.expected) << "set " << c.set + 1 << " tone " << c.tone + 1;
    }
    for (std::size_t set = 0; set < 5; ++set) {
        EXPECT_EQ(block.Sets[set].RecycleTimes, 1);
        EXPECT_EQ(block.Sets[set].InterTime, 0);
    }
    // Set 6 keeps the 40 put there before the call.
    EXPECT_EQ(block.Sets[5].RecycleTimes, 40);
}

}  // namespace
}  // namespace mv38::codeplug
