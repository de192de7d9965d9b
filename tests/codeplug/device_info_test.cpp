/*
 * Checks DecodeDeviceInfo, which reads a fixed byte block into two firmware versions, the device
 * band and a set of fixed-width texts, and FirmwareVersionText, which forms a version string.
 * Four-byte texts end at a NUL or FF byte. Longer texts end only at a NUL, are read as GBK and are
 * padded with spaces to keep their width. CleanFixedText trims a text for display.
 */
#include "codeplug/device_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codeplug/conversions/fixed_text.h"

namespace mv38::codeplug {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills the block with FF and writes the given bytes at the offset, so each case sees only the
// field it sets.
DeviceInfoBlock BlockWith(std::size_t offset, const Bytes& bytes) {
    DeviceInfoBlock block;
    block.Bytes.fill(0xFF);
    std::copy(bytes.begin(), bytes.end(), block.Bytes.begin() + offset);
    return block;
}

TEST(DeviceInfo, FirmwareVersionForm) {
    struct Case {
        std::uint8_t major, minor;
        const char* text;
    };
    // Each byte is printed in hexadecimal after a V, the major without padding and the minor with
    // two digits.
    for (const Case& c : {Case{0x01, 0x00, "V1.00"}, Case{0x01, 0x05, "V1.05"}, Case{0x02, 0x1A, "V2.1A"},
                          Case{0x0A, 0x0B, "VA.0B"}, Case{0xFF, 0xFF, "VFF.FF"}, Case{0x00, 0x00, "V0.00"}})
        EXPECT_EQ(FirmwareVersionText(c.major, c.minor), c.text);
    // Bytes 11 and 12 give the RF firmware, 13 and 14 the LCD firmware, and byte 15 the device
    // band, here 255.
    const DeviceInfo info = DecodeDeviceInfo(BlockWith(11, {0x01, 0x05, 0x02, 0x1A, 0xFF}));
    EXPECT_EQ(info.RfFirmware, "V1.05");
    EXPECT_EQ(info.LcdFirmware, "V2.1A");
    EXPECT_EQ(info.DeviceBand, 255);
}

TEST(DeviceInfo, ShortTextsStopAtNulOrFF) {
    struct Case {
        Bytes userCode;
        const char* shown;
    };
    // A NUL or FF ends the text, so a leading NUL gives empty text, and the space before a NUL
    // does not show. The field itself stays four characters long.
    for (const Case& c : {Case{{'1', '2', 0xFF, 0xFF}, "12"}, Case{{0x00, '9', '9', '9'}, ""},
                          Case{{'A', 'B', 'C', 'D'}, "ABCD"}, Case{{'7', ' ', 0x00, '1'}, "7"}}) {
        const DeviceInfo info = DecodeDeviceInfo(BlockWith(20, c.userCode));
        EXPECT_EQ(info.UserCode.size(), 4u);
        EXPECT_EQ(CleanFixedText(info.UserCode), c.shown);
    }
    // The area code at offset 28 ends at FF the same way.
    EXPECT_EQ(DecodeDeviceInfo(BlockWith(28, {'8', '6', 0xFF, '1'})).AreaCode, "86");
}

TEST(DeviceInfo, LongTextsStopAtNulOnlyAndKeepTheirWidth) {
    const DeviceInfo full = DecodeDeviceInfo(BlockWith(32, Bytes(16, 'S')));
    EXPECT_EQ(full.SerialNumber, std::string(16, 'S'));

    // Bytes after the first NUL are dropped, and spaces fill the text out to 16 characters after
    // the NUL that is kept.
    const DeviceInfo cut = DecodeDeviceInfo(BlockWith(32, {'A', 'B', 'C', 0x00, 'D', 'E', 'F'}));
    EXPECT_EQ(cut.SerialNumber, std::string("ABC\0", 4) + std::string(12, ' '));
    EXPECT_EQ(CleanFixedText(cut.SerialNumber), "ABC");

    // FF is a character here, not an end.
    const DeviceInfo withFF = DecodeDeviceInfo(BlockWith(64, {'B', 0xFF, 'C', 0x00}));
    const std::string batch = CleanFixedText(withFF.ManufactureCode);
    EXPECT_EQ(batch.front(), 'B');
    EXPECT_EQ(batch.back(), 'C');
    EXPECT_GT(batch.size(), 2u);

    // The maintenance reason takes 96 bytes from offset 160, with no end mark needed when all are
    // filled.
    const DeviceInfo reason = DecodeDeviceInfo(BlockWith(160, Bytes(96, 'r')));
    EXPECT_EQ(reason.MaintenanceReason, std::string(96, 'r'));
}

TEST(DeviceInfo, LongTextsAreGbk) {
    // 显示信道ID, then the end.
    const DeviceInfo info =
        DecodeDeviceInfo(BlockWith(160, {0xcf, 0xd4, 0xca, 0xbe, 0xd0, 0xc5, 0xb5, 0xc0, 0x49, 0x44, 0x00}));
    EXPECT_EQ(CleanFixedText(info.MaintenanceReason), "显示信道ID");
    // Eight characters of 16 bytes fill half of a 16-character field.
    const DeviceInfo seller = DecodeDeviceInfo(BlockWith(144, {0xcf, 0xd4, 0xca, 0xbe, 0xd0, 0xc5, 0xb5, 0xc0, 0xcf, 0xd4,
                                                               0xca, 0xbe, 0xd0, 0xc5, 0xb5, 0xc0}));
    EXPECT_EQ(CleanFixedText(seller.Seller), "显示信道显示信道");
}

TEST(DeviceInfo, EveryFieldComesFromItsOwnBytes) {
    DeviceInfoBlock block;
    // Each byte gets a letter by its position mod 26, so a wrong offset or length in any field
    // shows as different letters.
    for (std::size_t i = 0; i < block.Bytes.size(); ++i) block.Bytes[i] = static_cast<std::uint8_t>('A' + i % 26);
    // The device band is read as a number, so its byte is set apart from the letter pattern.
    block.Bytes[15] = 2;
    const DeviceInfo info = DecodeDeviceInfo(block);
    auto text = [&](std::size_t offset, std::size_t length) {
        return std::string(block.Bytes.begin() + offset, block.Bytes.begin() + offset + length);
    };
    EXPECT_EQ(info.DeviceBand, 2);
    EXPECT_EQ(info.UserCode, text(20, 4));
    EXPECT_EQ(info.AreaCode, text(28, 4));
    EXPECT_EQ(info.SerialNumber, text(32, 16));
    EXPECT_EQ(info.ProductionDate, text(48, 16));
    EXPECT_EQ(info.ManufactureCode, text(64, 8));
    EXPECT_EQ(info.MaintenanceDate, text(80, 16));
    EXPECT_EQ(info.DealerCode, text(96, 16));
    EXPECT_EQ(info.StockDate, text(112, 16));
    EXPECT_EQ(info.SellDate, text(128, 16));
    EXPECT_EQ(info.Seller, text(144, 16));
    EXPECT_EQ(info.MaintenanceReason, text(160, 96));

    // The unused bytes change nothing.
    DeviceInfoBlock other = block;
    // These offsets lie between the fields, so zeroing them must leave the decoded result equal.
    for (std::size_t offset : {16, 17, 18, 19, 24, 25, 26, 27, 72, 73, 74, 75, 76, 77, 78, 79}) other.Bytes[offset] = 0;
    EXPECT_EQ(DecodeDeviceInfo(other), info);
}

}  // namespace
}  // namespace mv38::codeplug
