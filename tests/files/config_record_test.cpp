/*
 * Checks the fixed byte layout of the 45964-byte data file that PackDataFile builds from a
 * configuration, and that UnpackDataFile reads it back to an equal configuration. Parts follow
 * each other without gaps, from the model header at 0 to 203 channel positions of 174 bytes each
 * starting at 10642. That gives 10642 + 174 × 203 = 45964.
 */
#include "files/config_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mv38::files {
namespace {

using codeplug::Configuration;

// Marks the first and the last field of every part with its own value, so that a part that moved
// or changed size shows at its edges.
Configuration MarkedConfiguration() {
    Configuration config;
    config.ModelType = 0x0102;
    config.Settings.Dtmf.DtmfCodes[0].Digits = "1";
    config.Settings.Dtmf.DtmfParam9 = 0x0B0A;
    config.Settings.TwoTone.Settings.PairFirstTone = 0x1234;
    config.Settings.TwoTone.TwoToneList[31].Name = "ABCDEFG";
    config.Settings.FiveTone.Spare0 = 0x5A;
    config.Settings.FiveTone.CallList[99].Name = "HIJKLMN";
    config.Settings.Options.KeyBeep = 0x0304;
    config.Settings.Options.ReservedTail[97] = 0xEE;
    config.Settings.Scan.ScanBlockMode = 0x61;
    config.Settings.Scan.Priority2Group3 = 0x62;
    config.Settings.Alert.AlarmMode = 0x71;
    config.Settings.Alert.LoneWorkTime = 0x72;
    config.Channels.ChannelCount = 3;
    config.Spare = 0x0605;
    config.FmChannels.Entries[0].EntryNumber = 0x0807;
    config.FmChannels.Entries[99].LastValue = 0x0A09;
    config.CommBook.Entries[0].Spare = 0x0C0B;
    config.CommBook.Entries[127].CallName = "OPQRSTU";
    config.ToneTips.Sets[0].Tones[0].Frequency = 0x0E0D;
    config.ToneTips.Sets[7].InterTime = 0x1110;

    // Inside a channel record, the number sits at +0 and the receive text at +6. The transmit text
    // is at +15 and 21 two-byte values run from +24 to +65. A six-byte blank-padded name is at
    // +66, user tone and scramble at +72, and the reserved tail runs from +76 to +173, 98 bytes.
    config.Channels.Records[0].ChannelNumber = 0x0113;
    codeplug::ChannelRecord& second = config.Channels.Records[1];
    second.ChannelNumber = 7;
    second.RxFrequency = "013612500";
    second.TxValue = "000060000";
    second.Shift = 2;
    second.FiveToneCode = 0x1516;
    second.Name = "AB-1";
    second.UserCtcss = 0x09CF;
    second.Scramble = 1;
    second.ReservedTail[0] = 0x77;
    config.Channels.Records[202].ReservedTail[97] = 0x99;
    return config;
}

// Byte copy of a text, for comparing text fields.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(DataFileLayout, EveryPartStartsAndEndsAtItsOffset) {
    const std::vector<std::uint8_t> file = PackDataFile(MarkedConfiguration());
    ASSERT_EQ(file.size(), 45964U);

    // Position 1 starts one channel record, 174 bytes, after position 0.
    constexpr std::size_t kSecondChannel = 10642 + 174;
    struct Case {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        const char* what;
    };
    // Two-byte values are stored low byte first, so 0x0102 reads 02 01; the 2-Tone pair tone is
    // written high byte first.
    const std::vector<Case> cases = {
        {0, Bytes("MV38-P  "), "model text"},
        {8, {0x02, 0x01}, "model type"},
        {10, Bytes("V100"), "version text"},
        {14, Bytes("1"), "first DTMF code"},
        {543, {0x0A, 0x0B}, "last DTMF parameter"},
        {545, {0x12, 0x34}, "2-Tone pair tone, high byte first"},
        {1112, Bytes("G"), "last 2-Tone name"},
        {1113, {0x5A}, "5-Tone spare byte"},
        {6719, Bytes("N"), "last call-list name"},
        {6720, {0x04, 0x03}, "function settings"},
        {6935, {0xEE}, "function settings tail"},
        {6936, {0x61}, "scan block"},
        {6953, {0x62}, "last scan byte"},
        {6954, {0x71}, "alert block"},
        {6965, {0x72}, "last alert byte"},
        {6966, {0x03, 0x00}, "ChannelCount"},
        {6968, {0x05, 0x06}, "spare"},
        {6970, {0x07, 0x08}, "first FM entry"},
        {8368, {0x09, 0x0A}, "last FM value"},
        {8370, {0x0B, 0x0C}, "first communication book entry"},
        {10161, Bytes("U"), "last communication book name"},
        {10162, {0x0D, 0x0E}, "first tone tip"},
        {10640, {0x10, 0x11}, "last tone-tip gap"},
        {10642, {0x13, 0x01}, "channel position 0"},
        {kSecondChannel, {0x07, 0x00}, "channel position 1"},
        {kSecondChannel + 6, Bytes("013612500"), "receive frequency"},
        {kSecondChannel + 15, Bytes("000060000"), "transmit value"},
        {kSecondChannel + 24, {0x02, 0x00}, "shift, first of the 21 values"},
        {kSecondChannel + 64, {0x16, 0x15}, "5-Tone code, last of the 21 values"},
        {kSecondChannel + 66, Bytes("AB-1  "), "name"},
        {kSecondChannel + 72, {0xCF, 0x09, 0x01, 0x00}, "user tone and scramble"},
        {kSecondChannel + 76, {0x77}, "reserved tail"},
        {45963, {0x99}, "end of channel position 202"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> actual(file.begin() + static_cast<std::ptrdiff_t>(c.offset),
                                               file.begin() + static_cast<std::ptrdiff_t>(c.offset + c.bytes.size()));
        EXPECT_EQ(actual, c.bytes) << c.what << " at " << c.offset;
    }
}

TEST(DataFileLayout, ReadsBackWhatItWrote) {
    const Configuration written = MarkedConfiguration();
    Configuration read;
    // Round trip through the packed bytes: every marked field must survive, spare values and
    // reserved tails included.
    UnpackDataFile(PackDataFile(written), read);
    EXPECT_EQ(read, written);
}

}  // namespace
}  // namespace mv38::files
