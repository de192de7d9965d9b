/*
 * Checks ComputeOffset, which turns an offset entry into the stored offset and may change the
 * shift. It also checks CheckTxFrequency and SameBand, which judge a transmit frequency against
 * the receive frequency's band, and TxDisplay, which derives the shown transmit frequency from a
 * record. Each out-of-band correction counts as one message box through ScriptedPrompts.
 */
#include <gtest/gtest.h>

#include "base/language_texts.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/band_checks.h"
#include "codeplug/conversions/conversion_messages.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "support/language_fixture.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

using testing::AppStateWithLanguage;
using testing::ScriptedPrompts;

TEST(ComputeOffset, ShiftFollowsTheTransmitSideAndTheOffsetIsCapped) {
    base::AppState app = AppStateWithLanguage();
    struct Case {
        const char* entry;
        const char* rx;
        std::int16_t shift;
        const char* result;
        std::int16_t shiftAfter;
        bool message;
    };
    // Shift 1 adds the offset to the receive frequency and shift 2 subtracts it. The transmit
    // frequency is moved into its band, and the difference that remains becomes the offset. Shift
    // 0, or any other value, checks no transmit frequency. An offset whose whole-number rounding
    // exceeds 80 is capped to 80. An unreadable entry or an empty receive frequency gives 0.
    const Case cases[] = {
        {"100", "145.00000", 0, "80.00000", 0, false},
        {"0.6", "145.00000", 0, "0.60000", 0, false},
        {"100", "400.00000", 1, "80.00000", 1, true},       // 500 corrected to 490, 90 is capped
        {"0.6", "145.00000", 1, "0.60000", 1, false},
        {"0.6", "145.00000", 2, "0.60000", 2, false},
        {"5", "400.00000", 2, "0.00000", 2, true},          // 395 corrected to 400: no difference
        {"10", "174.00000", 1, "0.00000", 1, true},
        {"30", "145.00000", 1, "29.00000", 1, true},        // 175 corrected to 174
        {"80.4", "400.00000", 0, "80.40000", 0, false},     // rounds to 80: kept
        {"80.5", "400.00000", 0, "80.50000", 0, false},     // half to even: 80, kept
        {"81.5", "400.00000", 0, "80.00000", 0, false},
        {"x", "145.00000", 1, "0.00000", 1, false},
        {"0.6", "", 1, "0.00000", 1, false},
        {"0.6", "145.00000", -1, "0.60000", -1, false},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        // The shift is passed by reference, so each case copies it for ComputeOffset to rewrite.
        std::int16_t shift = c.shift;
        EXPECT_EQ(ShowAndTake(ComputeOffset(c.entry, c.rx, shift, app), app, prompts), c.result)
            << c.entry << " " << c.rx;
        EXPECT_EQ(shift, c.shiftAfter) << c.entry << " " << c.rx;
        EXPECT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.entry << " " << c.rx;
    }
}

TEST(ComputeOffset, TransmitBelowReceiveSwitchesToMinus) {
    base::AppState app = AppStateWithLanguage();
    // Narrowing the VHF transmit band to 140-150 lets the correction land below the receive
    // frequency.
    app.Bands.TxLow[1] = 140.0;
    app.Bands.TxHigh[1] = 150.0;
    ScriptedPrompts prompts;
    std::int16_t shift = 1;
    // 160 is above the transmit band of VHF and becomes 150, below the receive frequency.
    EXPECT_EQ(ShowAndTake(ComputeOffset("5", "155.00000", shift, app), app, prompts), "5.00000");
    EXPECT_EQ(shift, 2);
    EXPECT_EQ(prompts.messages.size(), 1U);
}

TEST(BandChecks, TransmitAndSameBand) {
    base::AppState app = AppStateWithLanguage();
    app.Bands.TxLow[1] = 144.0;
    app.Bands.TxHigh[1] = 146.0;
    struct Case {
        double tx;
        double rx;
        double result;
        bool message;
    };
    // The transmit frequency is moved into the transmit limits of the band that holds the receive
    // frequency, so with VHF at 144-146, 150 becomes 146 and 100 becomes 144. A receive frequency
    // in no band, 300, replaces the transmit entry without a message. A UHF receive frequency
    // pulls 145 up to 400.
    const Case cases[] = {
        {145.0, 147.0, 145.0, false}, {150.0, 147.0, 146.0, true}, {100.0, 147.0, 144.0, true},
        {145.0, 145.0, 145.0, false}, {999.0, 300.0, 300.0, false}, {145.0, 450.0, 400.0, true},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        EXPECT_EQ(ShowAndTake(CheckTxFrequency(c.tx, c.rx, app), app, prompts), c.result) << c.tx << " " << c.rx;
        EXPECT_EQ(prompts.messages.size(), c.message ? 1U : 0U) << c.tx << " " << c.rx;
    }
    // The second frequency must lie within the transmit limits of the band whose receive limits
    // hold the first. 145 is within 144-146 but 147 is not, and 300 lies in no band.
    EXPECT_TRUE(SameBand(147.0, 145.0, app.Bands));
    EXPECT_FALSE(SameBand(147.0, 147.0, app.Bands));
    EXPECT_FALSE(SameBand(147.0, 450.0, app.Bands));
    EXPECT_FALSE(SameBand(300.0, 145.0, app.Bands));
}

TEST(TxDisplay, FollowsTheShift) {
    const base::AppState app = AppStateWithLanguage();
    struct Case {
        const char* rx;
        const char* tx;
        std::int16_t shift;
        const char* display;
        std::size_t messages;
    };
    // Shift 0 shows the receive frequency, 1 adds the transmit value as an offset (145.6), 2
    // subtracts it (144.4), and 3 shows the transmit value itself. An erased receive value gives
    // empty text, and an erased offset counts as none. An unreadable receive value gives empty
    // text and one message.
    const Case cases[] = {
        {"014500000", "000060000", 0, "145.00000", 0},
        {"014500000", "000060000", 1, "145.60000", 0},
        {"014500000", "000060000", 2, "144.40000", 0},
        {"044012500", "043512500", 3, "435.12500", 0},
        {"FFFFFFFFF", "000060000", 1, "", 0},
        {"014500000", "FFFFFFFFF", 1, "145.00000", 0},
        {"01450000X", "000060000", 2, "", 1},
    };
    for (const Case& c : cases) {
        ChannelRecord record;
        record.RxFrequency = c.rx;
        record.TxValue = c.tx;
        record.Shift = c.shift;
        ScriptedPrompts prompts;
        EXPECT_EQ(ShowAndTake(TxDisplay(record), app, prompts), c.display) << c.rx << " " << c.shift;
        EXPECT_EQ(prompts.messages.size(), c.messages) << c.rx << " " << c.shift;
    }
}

}  // namespace
}  // namespace mv38::codeplug
