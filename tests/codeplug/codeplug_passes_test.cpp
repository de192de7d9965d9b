#include "codeplug/codeplug_passes.h"

#include <gtest/gtest.h>

#include "codeplug/address_map.h"
#include "codeplug/frequency_conversions.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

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
    CodecContext context = state.CodecContextWith(prompts);
    state.Config.Channels.Records[0] = MemoryChannel(1);
    state.Config.Channels.Records[1] = MemoryChannel(1);
    state.Config.Channels.Records[1].ChannelNumber = 0;  // no slot holds number 0
    state.Config.Channels.ChannelCount = 2;
    state.Image.Fill(0xAA);

    EXPECT_FALSE(EncodeAll(context));
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "SetCommDataByFrequencyError");
    EXPECT_EQ(prompts.messages[0].buttons, base::MessageButtons::Ok);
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
    CodecContext context = state.CodecContextWith(prompts);
    state.Config.Channels.Records[0] = MemoryChannel(5);
    state.Config.Channels.ChannelCount = 1;
    ClearImage(state.Image, &state.Recorder);
    EXPECT_TRUE(EncodeAll(context));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(state.Image.Byte(4 * 32), 0x14);
    EXPECT_EQ(state.Image.Byte(4 * 32 + 1), 0x55);
}

}  // namespace
}  // namespace mv38::codeplug
