#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/image/address_map.h"
#include "program/new_configuration.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

constexpr int kRandomImages = 300;

// Whatever a radio holds, what the program reads from it can be written back.
class ImageRoundTrip : public ::testing::Test {
protected:
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();

    // What a read leaves: the image's record sets decoded over a new configuration.
    void SetUp() override { program::ResetToBuiltInDefaults(state); }

    // Every read ends with the tone codes corrected, as the program does before it takes a read
    // as its configuration.
    Configuration Read() {
        DecodeAll(context);
        NormalizeToneCodes(state.Config.Channels);
        return state.Config;
    }

    // The encode pass of a write.
    EncodeResult Write() {
        ClearImage(state.Image, &state.Recorder);
        return EncodeAll(context);
    }

    void ExpectWrittenBack(const CodeplugImage& image, const std::string& what);
};

// The radio keeps no shift for the TRF channel: one read without a transmit frequency is written
// with its receive frequency and reads back with that as its transmit frequency.
ChannelRecord AsTransmitFrequency(ChannelRecord record) {
    if (record.ChannelNumber == address::kTrfNumber && record.Shift == 0) {
        record.Shift = 3;
        record.TxValue = record.RxFrequency;
    }
    return record;
}

void ImageRoundTrip::ExpectWrittenBack(const CodeplugImage& image, const std::string& what) {
    state.Image = image;
    const Configuration read = Read();
    const EncodeResult written = Write();
    ASSERT_TRUE(written.Ok) << what << ": " << written.StepMessage << ": " << written.Detail;
    const Configuration readBack = Read();

    // An own-ID byte above 9 reads as its decimal form and goes out as those digits, so of the
    // settings only the own ID may read back otherwise.
    SettingsGroup settings = readBack.Settings;
    settings.FiveTone.SelfId = read.Settings.FiveTone.SelfId;
    EXPECT_TRUE(settings.FiveTone == read.Settings.FiveTone) << what;
    EXPECT_TRUE(settings == read.Settings) << what;

    // Every channel read comes back. A VFO or TRF slot is always written, so one that held no
    // channel reads back as a channel on 0 MHz.
    for (int p = 0; p < read.Channels.ChannelCount; ++p) {
        const ChannelRecord& channel = read.Channels.Records[static_cast<std::size_t>(p)];
        const ChannelRecord* back = FindChannel(readBack.Channels, channel.ChannelNumber);
        ASSERT_NE(back, nullptr) << what << ": channel " << channel.ChannelNumber;
        ChannelRecord expected = AsTransmitFrequency(channel);
        // Neither has bytes in the slot: they stay with the list position.
        expected.Step = back->Step;
        expected.ReservedTail = back->ReservedTail;
        EXPECT_TRUE(*back == expected) << what << ": channel " << channel.ChannelNumber;
    }

    // From the first write on, writing and reading again changes nothing.
    const EncodeResult writtenAgain = Write();
    ASSERT_TRUE(writtenAgain.Ok) << what << ": " << writtenAgain.StepMessage << ": " << writtenAgain.Detail;
    EXPECT_TRUE(Read() == readBack) << what;
    EXPECT_TRUE(prompts.messages.empty()) << what;
}

TEST_F(ImageRoundTrip, AnErasedOrZeroedRadioIsWrittenBack) {
    CodeplugImage image;
    image.Fill(0xFF);
    ExpectWrittenBack(image, "all FF");
    // The PTT-ID codes of an erased radio hold as many digits as a code can.
    EXPECT_EQ(state.Config.Settings.FiveTone.PttIdBegin.DigitCount, 40);
    EXPECT_EQ(state.Config.Settings.FiveTone.InfoCodes[0].DigitCount, 0);

    image.Fill(0x00);
    ExpectWrittenBack(image, "all 00");
}

TEST_F(ImageRoundTrip, ARandomImageIsWrittenBack) {
    std::mt19937 random(20260612);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int round = 0; round < kRandomImages; ++round) {
        // Besides any byte, the values records are made of: small numbers (tone digits, counts,
        // switches), decimal digit pairs (frequencies) and the FF of erased memory.
        CodeplugImage image;
        for (std::uint8_t& byte : image.All()) {
            switch (kind(random)) {
                case 0: byte = static_cast<std::uint8_t>(anyByte(random)); break;
                case 1: byte = static_cast<std::uint8_t>(anyByte(random) % 16); break;
                case 2: byte = static_cast<std::uint8_t>(digit(random) << 4 | digit(random)); break;
                default: byte = 0xFF; break;
            }
        }
        ExpectWrittenBack(image, "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace mv38::codeplug
