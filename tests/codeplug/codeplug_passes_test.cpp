/*
 * Tests EncodeAll, which writes the whole configuration into the image in a fixed series of steps,
 * and ShowEncodeFailure. A failing channel step returns Ok false with a step message and a detail,
 * shows no prompt, and leaves the ranges of the later steps untouched. A successful pass returns
 * empty messages. Encoding works on a corrected copy, so the configuration stays equal while the
 * image holds the corrected codes. A prompt shows only the step message.
 */
#include "codeplug/codeplug_passes.h"

#include <gtest/gtest.h>

#include "codeplug/conversions/frequency_conversions.h"
#include "codeplug/image/address_map.h"
#include "program/program_state.h"
#include "support/codes_to_correct.h"
#include "support/sample_configuration.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

// An in-use memory channel at 145.5 with an all-zero transmit field.
ChannelRecord MemoryChannel(std::int16_t number) {
    ChannelRecord record;
    record.ChannelNumber = number;
    record.InUse = 1;
    record.RxFrequency = FrequencyToRecord("145.5");
    record.TxValue = "000000000";
    return record;
}

TEST(CodeplugPasses, AFailingChannelStepStopsTheLaterSteps) {
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();
    state.Config.Channels.Records[0] = MemoryChannel(1);
    state.Config.Channels.Records[1] = MemoryChannel(1);
    // The first record encodes fine, so the failure comes from the second record's number.
    state.Config.Channels.Records[1].ChannelNumber = 0;  // no slot holds number 0
    state.Config.Channels.ChannelCount = 2;
    // Filling with 0xAA makes any byte a later step would have written easy to spot.
    state.Image.Fill(0xAA);

    const EncodeResult result = EncodeAll(context);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.StepMessage, "SetCommDataByFrequencyError");
    EXPECT_EQ(result.Detail, "channel number 0 has no slot");
    // ScriptedPrompts records any message; EncodeAll must show none itself.
    EXPECT_TRUE(prompts.messages.empty());
    // Function settings, DTMF, 5-Tone and the communication book are never reached.
    for (std::size_t address = address::kOptionsFirst; address < address::kUnusedRange; ++address) {
        ASSERT_EQ(state.Image.Byte(address), 0xAA) << address;
    }
    for (std::size_t address = address::kOptionsSecond; address < address::kSpare; ++address) {
        ASSERT_EQ(state.Image.Byte(address), 0xAA) << address;
    }
}

TEST(CodeplugPasses, AWholePassSucceedsSilently) {
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();
    state.Config.Channels.Records[0] = MemoryChannel(5);
    state.Config.Channels.ChannelCount = 1;
    // The image is cleared first, so the two checked bytes come from the encoder.
    ClearImage(state.Image, &state.Recorder);
    const EncodeResult result = EncodeAll(context);
    EXPECT_TRUE(result.Ok);
    EXPECT_TRUE(result.StepMessage.empty());
    EXPECT_TRUE(result.Detail.empty());
    EXPECT_TRUE(prompts.messages.empty());
    // Channel 5's slot starts at 32 × 4 = 128.
    EXPECT_EQ(state.Image.Byte(4 * 32), 0x14);
    EXPECT_EQ(state.Image.Byte(4 * 32 + 1), 0x55);
}

TEST(CodeplugPasses, EncodeWritesACorrectedCopyAndLeavesTheConfigurationAsItWas) {
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    state.Config = testing::ConfigurationWithCodesToCorrect();
    const Configuration before = state.Config;
    CodecContext context = state.Codecs();
    ClearImage(state.Image, &state.Recorder);
    ASSERT_TRUE(EncodeAll(context).Ok);
    // The configuration must compare equal to its state before the pass, even though the image
    // holds corrected codes.
    EXPECT_EQ(state.Config, before);

    // Slot bytes 12 RxCtcss, 13 TxCtcss, 14-15 RxDcs, 16-17 TxDcs; channel n at 32 x (n - 1).
    struct Case {
        const char* what;
        std::size_t address;
        std::vector<std::uint8_t> bytes;
    };
    // Out-of-range CTCSS 60, DCS 2000 and DCS -1 are written as 0. The codes of a side whose tone
    // is off keep their values, so DCS 3000 (0x0BB8) is written low byte first as B8 0B. A record
    // not in use keeps its CTCSS 99.
    const Case cases[] = {
        {"channel 1 receive CTCSS 60", 12, {0}},
        {"channel 1 transmit DCS 2000", 16, {0, 0}},
        {"channel 2 receive DCS -1", 32 + 14, {0, 0}},
        {"channel 2 transmit CTCSS 70, tone off", 32 + 13, {70}},
        {"channel 2 transmit DCS 3000, tone off", 32 + 16, {0xB8, 0x0B}},
        {"channel 3 not in use, receive CTCSS 99", 64 + 12, {99}},
        {"identity 7", 6870, {0, 0, 7}},
    };
    for (const Case& c : cases) {
        const auto range = state.Image.Range(c.address, c.bytes.size());
        EXPECT_EQ(std::vector<std::uint8_t>(range.begin(), range.end()), c.bytes) << c.what;
    }
    // Every other byte is what the corrected records give.
    EXPECT_TRUE(state.Image == testing::EncodedImage(testing::AllCodesCorrectedByHand()));
}

TEST(CodeplugPasses, AFaultNamesItsChannelFieldAndValue) {
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();
    state.Config.Channels.Records[0] = MemoryChannel(3);
    state.Config.Channels.Records[1] = MemoryChannel(17);
    // The one non-digit character is enough to make the receive frequency fail.
    state.Config.Channels.Records[1].RxFrequency = "04A500000";
    state.Config.Channels.ChannelCount = 2;

    const EncodeResult result = EncodeAll(context);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.StepMessage, "SetCommDataByFrequencyError");
    // The detail names the channel number, the field and the quoted value, whereas the step
    // message does not.
    EXPECT_EQ(result.Detail, "channel 17: receive frequency \"04A500000\" is not decimal");
}

// A window shows the step's message only, exactly as it reads.
TEST(CodeplugPasses, AWindowShowsTheStepMessageWithoutTheDetail) {
    testing::ScriptedPrompts prompts;
    // The result is built as Ok, StepMessage and Detail, in that order.
    ShowEncodeFailure({false, "SetCommDataByFrequencyError", "channel 17: receive frequency \"04A500000\" is not decimal"},
                      prompts);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "SetCommDataByFrequencyError");
    EXPECT_EQ(prompts.messages[0].title, base::kProgramTitle);
    // The window has no icon and a single Ok button under the program title.
    EXPECT_EQ(prompts.messages[0].icon, base::MessageIcon::None);
    EXPECT_EQ(prompts.messages[0].buttons, base::MessageButtons::Ok);
}

}  // namespace
}  // namespace mv38::codeplug
