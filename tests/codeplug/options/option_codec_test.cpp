/*
 * Tests the option codec's mapping between OptionRecord fields and image bytes. Most fields take
 * one byte each from 12800 to 12831, and six on/off switches share byte 12827 as bits. The
 * password sits at 12864, the P keys at 12880, the working channels at 12896, and the power-on
 * text at 6528. Encoding must refuse values that do not fit their byte. The recorder marks blocks
 * only when options are selected.
 */
#include "codeplug/options/option_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"

namespace mv38::codeplug {
namespace {

// Copies a range into a vector so gtest can compare and print it.
std::vector<std::uint8_t> ImageBytes(const CodeplugImage& image, std::size_t address, std::size_t length) {
    const auto range = image.Range(address, length);
    return {range.begin(), range.end()};
}

class OptionCodec : public ::testing::Test {
protected:
    program::ProgramState state;
    CodecContext context = state.Codecs();
    // Refers into state, so setting a field here changes what the codecs see through context.
    OptionRecord& options = state.Config.Settings.Options;
};

TEST_F(OptionCodec, SwitchesShareByte12827BothWays) {
    struct Case {
        std::int16_t knob, trf, reset, store, lock, sql;
        std::uint8_t byte;
    };
    // The bits in order from bit 0 are knob, TRF, reset, store, lock and SQL. For example, store
    // (0x08) plus SQL (0x20) gives 0x28.
    const Case cases[] = {
        {1, 1, 0, 0, 0, 0, 0x03}, {0, 0, 0, 0, 0, 0, 0x00}, {1, 1, 1, 1, 1, 1, 0x3F},
        {0, 0, 1, 0, 0, 0, 0x04}, {0, 0, 0, 1, 0, 1, 0x28}, {0, 0, 0, 0, 1, 0, 0x10},
    };
    for (const Case& c : cases) {
        options.KnobMode = c.knob;
        options.TrfEnable = c.trf;
        options.PowerOnReset = c.reset;
        options.NormalChannelStore = c.store;
        options.ChannelLock = c.lock;
        options.SqlKeyFunction = c.sql;
        state.Image.Fill(0);
        EncodeOptions(context);
        EXPECT_EQ(state.Image.Byte(12827), c.byte);

        // Every switch is first set to 7, so any switch that decode left unwritten would show 7
        // instead of its bit.
        options.KnobMode = options.TrfEnable = options.PowerOnReset = 7;
        options.NormalChannelStore = options.ChannelLock = options.SqlKeyFunction = 7;
        DecodeOptions(context);
        EXPECT_EQ((std::vector<std::int16_t>{options.KnobMode, options.TrfEnable, options.PowerOnReset,
                                             options.NormalChannelStore, options.ChannelLock,
                                             options.SqlKeyFunction}),
                  (std::vector<std::int16_t>{c.knob, c.trf, c.reset, c.store, c.lock, c.sql}))
            << int(c.byte);
    }
}

TEST_F(OptionCodec, PowerOnTextTakesSevenBlankPaddedCharacters) {
    struct Case {
        std::string text;
        std::vector<std::uint8_t> bytes;
    };
    // Short text is padded with blanks (0x20) to seven bytes and longer text is cut to seven. A
    // lone NUL goes out as seven blanks, and byte 6535 after the text is never written.
    const Case cases[] = {
        {"AB", {0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}},
        {"A-1 Z", {0x41, 0x2D, 0x31, 0x20, 0x5A, 0x20, 0x20}},
        {"ABCDEFGH", {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}},
        {std::string("\0", 1), {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}},
    };
    for (const Case& c : cases) {
        options.PowerOnText = c.text;
        state.Image.Fill(0);
        EncodeOptions(context);
        EXPECT_EQ(ImageBytes(state.Image, 6528, 7), c.bytes) << c.text;
        EXPECT_EQ(state.Image.Byte(6535), 0) << c.text;
    }
}

TEST_F(OptionCodec, PowerOnTextReadsForeignCharactersAsBlanks) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    // Lowercase letters, 0x00 and 0xFF each read as a blank. Clean then drops only the trailing
    // blanks, so trailing FF bytes vanish while inner ones stay as blanks.
    const Case cases[] = {
        {{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}, "AB"},
        {{'A', 'b', '-', 0x00, '9', 0xFF, 'Z'}, "A - 9 Z"},
        {{'H', 'I', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "HI"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, ""},
    };
    for (const Case& c : cases) {
        // Each case writes all seven bytes, so nothing carries over from the case before.
        for (std::size_t i = 0; i < c.bytes.size(); ++i) state.Image.SetByte(6528 + i, c.bytes[i]);
        DecodeOptions(context);
        EXPECT_EQ(options.PowerOnText.Clean(), c.text);
    }
}

TEST_F(OptionCodec, PasswordIsUpToSixAsciiDigits) {
    options.PowerOnPassword = "1234";
    EncodeOptions(context);
    // Four digits go out as ASCII, and the unused password bytes are 0x00.
    EXPECT_EQ(ImageBytes(state.Image, 12864, 6), (std::vector<std::uint8_t>{0x31, 0x32, 0x33, 0x34, 0x00, 0x00}));

    struct Case {
        std::vector<std::uint8_t> bytes;  // from 12864 on
        std::string password;
    };
    // Reading stops at the first byte that is not an ASCII digit and takes at most six. So "42"
    // stops at 0xFF, the seventh '3' is dropped, and a leading 'A' gives an empty password.
    const Case cases[] = {
        {{'4', '2', 0xFF, '7', 0x00, 0x00, 0x00}, "42"},
        {{'1', '2', '3', '4', 0x00, 0x00, 0x00}, "1234"},
        {{'9', '8', '7', '6', '5', '4', '3'}, "987654"},
        {{'A', '1', '2', 0x00, 0x00, 0x00, 0x00}, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.bytes.size(); ++i) state.Image.SetByte(12864 + i, c.bytes[i]);
        DecodeOptions(context);
        EXPECT_EQ(options.PowerOnPassword.Clean(), c.password);
    }
}

// Every field at its own byte, with the bytes no field uses left at 0x00.
TEST_F(OptionCodec, FieldsLandOnTheirBytesAndReadBack) {
    options.KeyBeep = 5;
    options.OptionStep = 8;
    options.DisplayModeA = 2;
    options.SquelchLevelA = 9;
    options.SquelchLevelB = 7;
    options.SpeakerVolume = 36;
    options.PasswordEnable = 1;
    options.PowerOnPassword = "246801";
    options.ScanMode = 1;
    options.ScanResumeTime = 2;
    options.AutoPowerOn = 1;
    options.MainSubDirection = 1;
    options.ChannelSetting = 1;
    options.Backlight = 3;
    options.Tot = 30;
    options.AutoPowerOff = 3;
    options.PilotTone = 2;
    options.DisplayDirection = 1;
    options.MicKeyBrightness = 31;
    options.SpeakerSwitch = 2;
    options.KeyPA = {11, 12, 13, 14};
    options.TailToneMode = 4;
    options.TailToneFrequency = 1;
    options.KnobMode = 0;
    options.TrfEnable = 1;
    options.KeyP = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    options.MemoryChannelA = 199;
    options.VfoMemoryA = 1;
    options.MemoryChannelB = 42;
    options.VfoMemoryB = 1;
    options.PowerOnText = "RADIO-1";
    options.Vox = 1;
    options.VoxLevel = 8;
    options.VoxDelay = 6;
    options.MicLevel = 2;
    // DtmfList2 belongs to the DTMF record, but the options step writes and reads its byte.
    state.Config.Settings.Dtmf.DtmfList2 = 4;
    state.Image.Fill(0);
    EncodeOptions(context);

    // Byte 12803 is 0. 12826 holds DtmfList2 (4), and 12827 is the switch byte, 0x02, with only
    // TrfEnable set.
    const std::vector<std::uint8_t> expected = {
        5, 8, 2, 0, 9, 7, 36, 1, 1, 2, 1, 1, 1, 3, 30, 3,    // 12800..12815
        2, 1, 31, 2, 11, 12, 13, 14, 4, 1, 4, 0x02, 1, 8, 6, 2,  // 12816..12831
    };
    EXPECT_EQ(ImageBytes(state.Image, 12800, 32), expected);
    EXPECT_EQ(ImageBytes(state.Image, 12864, 6), (std::vector<std::uint8_t>{'2', '4', '6', '8', '0', '1'}));
    EXPECT_EQ(ImageBytes(state.Image, 12880, 12),
              (std::vector<std::uint8_t>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}));
    // MemoryChannelA and VfoMemoryA take 12896 and 12897, and MemoryChannelB and VfoMemoryB take
    // 12903 and 12904. The five bytes between them stay 0.
    EXPECT_EQ(ImageBytes(state.Image, 12896, 9), (std::vector<std::uint8_t>{199, 1, 0, 0, 0, 0, 0, 42, 1}));
    EXPECT_EQ(ImageBytes(state.Image, 6528, 7), (std::vector<std::uint8_t>{'R', 'A', 'D', 'I', 'O', '-', '1'}));
    struct Unused {
        std::size_t address, length;
    };
    // The image was filled with 0 first, so any byte written in these gaps would show up.
    for (const Unused& range : {Unused{6535, 9}, Unused{12832, 32}, Unused{12870, 10}, Unused{12892, 4},
                                Unused{12905, 7}}) {
        EXPECT_EQ(ImageBytes(state.Image, range.address, range.length), std::vector<std::uint8_t>(range.length, 0))
            << range.address;
    }

    // Decoding into a blank record must restore every field, including DtmfList2 in the DTMF
    // settings.
    const program::ProgramState before = state;
    options = OptionRecord{};
    state.Config.Settings.Dtmf.DtmfList2 = 0;
    DecodeOptions(context);
    EXPECT_EQ(state.Config.Settings.Dtmf.DtmfList2, 4);
    EXPECT_EQ(options, before.Config.Settings.Options);
}

TEST_F(OptionCodec, DecodingLeavesTheReservedFieldsAlone) {
    options.Reserved = 77;
    options.ReservedTail.fill(0x5A);
    state.Image.Fill(0xEE);
    DecodeOptions(context);
    EXPECT_EQ(options.Reserved, 77);
    EXPECT_EQ(options.ReservedTail[97], 0x5A);
    // Byte fields take the raw 0xEE. In switch byte 0xEE (1110 1110), bit 0 is clear, so KnobMode
    // is 0, and bit 1 is set, so TrfEnable is 1.
    EXPECT_EQ(options.KeyBeep, 0xEE);
    EXPECT_EQ(options.KnobMode, 0);
    EXPECT_EQ(options.TrfEnable, 1);
}

TEST_F(OptionCodec, AValueThatDoesNotFitItsByteFailsTheStep) {
    struct Case {
        void (*spoil)(program::ProgramState&);
        const char* detail;
    };
    // Byte fields must lie in 0..255 and switches must be 0 or 1. The detail names the field, any
    // array index, and the value.
    const Case cases[] = {
        {[](program::ProgramState& s) { s.Config.Settings.Options.KeyBeep = 256; }, "KeyBeep 256 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.SpeakerVolume = -1; },
         "SpeakerVolume -1 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.KeyPA[3] = 300; }, "KeyPA[3] 300 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.KeyP[11] = 1000; },
         "KeyP[11] 1000 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.VfoMemoryB = 256; },
         "VfoMemoryB 256 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Dtmf.DtmfList2 = 256; }, "DtmfList2 256 does not fit a byte"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.KnobMode = 2; }, "KnobMode 2 is neither 0 nor 1"},
        {[](program::ProgramState& s) { s.Config.Settings.Options.ChannelLock = -1; },
         "ChannelLock -1 is neither 0 nor 1"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own state, so a failure in one cannot hide behind another.
        program::ProgramState fresh;
        c.spoil(fresh);
        CodecContext freshContext = fresh.Codecs();
        const EncodeResult result = EncodeAll(freshContext);
        EXPECT_FALSE(result.Ok) << c.detail;
        EXPECT_EQ(result.StepMessage, "SetCommDataByOptionError") << c.detail;
        EXPECT_EQ(result.Detail, c.detail);
    }
}

TEST_F(OptionCodec, TheRecorderMarksBothBlocksOnlyWhenOptionsAreSelected) {
    state.Recorder.AutoTestActive = true;
    EncodeOptions(context);
    // AutoTestActive alone marks nothing.
    EXPECT_EQ(std::count(state.Recorder.BlockMarks.begin(), state.Recorder.BlockMarks.end(), 1), 0);

    state.Recorder.SelectOptions = 1;
    EncodeOptions(context);
    std::vector<std::size_t> marked;
    for (std::size_t b = 0; b < state.Recorder.BlockMarks.size(); ++b) {
        if (state.Recorder.BlockMarks[b]) marked.push_back(b);
    }
    // 408 × 16 = 6528 and 800 × 16 = 12800, the start addresses of the power-on text and the
    // option bytes.
    EXPECT_EQ(marked, (std::vector<std::size_t>{408, 800, 801, 802, 803, 804, 805, 806}));
}

}  // namespace
}  // namespace mv38::codeplug
