/*
 * Checks that an encode pass stops at a failing options step without writing the regions that
 * later steps own. It also checks that decoding and encoding the options, DTMF and communication
 * book regions twice gives the same bytes as doing it once, for a default image, an erased image
 * and random images.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "codeplug/codeplug_passes.h"
#include "codeplug/dtmf/comm_book_codec.h"
#include "codeplug/dtmf/dtmf_codec.h"
#include "codeplug/options/option_codec.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace mv38::codeplug {
namespace {

struct Range {
    std::size_t address, length;
};

// The 0xAA fill shows any byte a later step would write. The DTMF code and communication book
// entry are set so that those steps would write bytes of their own if they ran.
TEST(SettingsRegions, AFailingFunctionSettingsStepLeavesTheLaterRegionsUntouched) {
    program::ProgramState state;
    testing::ScriptedPrompts prompts;
    CodecContext context = state.Codecs();
    // 300 does not fit a byte, so the options step fails.
    state.Config.Settings.Options.KeyBeep = 300;
    state.Config.Settings.Dtmf.DtmfCodes[0] = {FixedText<24>("123"), 3};
    state.Config.CommBook.Entries[0].CallId = "15";
    state.Image.Fill(0xAA);

    const EncodeResult result = EncodeAll(context);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.StepMessage, "SetCommDataByOptionError");
    // 5-Tone settings and call list, DTMF, communication book, 5-Tone presence bits, DTMF presence bits.
    for (const Range& range : {Range{6544, 336}, Range{6880, 384}, Range{7264, 3200}, Range{10464, 2048},
                               Range{12512, 16}, Range{12910, 2}}) {
        const auto bytes = state.Image.Range(range.address, range.length);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), std::vector<std::uint8_t>(range.length, 0xAA))
            << range.address;
    }
}

// Decoding any image and encoding the result reaches a fixed point: a second decode and encode
// gives the same bytes.
TEST(SettingsRegions, DecodeThenEncodeIsAFixedPoint) {
    // Clearing the image between decode and encode leaves only the bytes these three encoders
    // write.
    auto decodeEncode = [](const CodeplugImage& source) {
        program::ProgramState state;
        testing::ScriptedPrompts prompts;
        CodecContext context = state.Codecs();
        state.Image = source;
        DecodeOptions(context);
        DecodeDtmf(context);
        DecodeCommBook(context);
        ClearImage(state.Image, &state.Recorder);
        EncodeOptions(context);
        EncodeDtmf(context);
        EncodeCommBook(context);
        return state.Image;
    };

    std::vector<CodeplugImage> sources(2);
    // Source 0 is a default-constructed image and source 1 is erased memory.
    sources[1].Fill(0xFF);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> digitOrMark(0, 17);
    for (int n = 0; n < 6; ++n) {
        CodeplugImage image;
        for (std::uint8_t& byte : image.All()) byte = static_cast<std::uint8_t>(anyByte(random));
        // Odd rounds overwrite the 5-Tone region with values 0 to 17, the password with ASCII
        // digits, and the first half of the communication book region with '0' to ':', so long
        // digit runs reach the decoders.
        if (n % 2 == 1) {
            // Mostly digit values, so codes, identities and passwords are long.
            auto next = [&](int base, int modulo) {
                return static_cast<std::uint8_t>(base + digitOrMark(random) % modulo);
            };
            for (std::size_t a = 6544; a < 6880; ++a) image.SetByte(a, next(0, 18));
            for (std::size_t a = 12864; a < 12870; ++a) image.SetByte(a, next('0', 10));
            for (std::size_t a = 10464; a < 11488; ++a) image.SetByte(a, next('0', 11));
        }
        sources.push_back(image);
    }

    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The first pass may change the bytes of the source image. Only the second pass must leave
        // its input unchanged.
        const CodeplugImage first = decodeEncode(sources[i]);
        const CodeplugImage second = decodeEncode(first);
        EXPECT_EQ(first.All(), second.All()) << "source " << i;
    }
}

}  // namespace
}  // namespace mv38::codeplug
