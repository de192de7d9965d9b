/*
 * Decodes the radio's 256-byte device information block into display texts. A fixed table gives
 * each field's offset and width. Firmware bytes become version texts and the band byte is copied
 * as it is. Each text field is cut out by FieldBytes, decoded leniently from GBK and cleaned, and
 * the long fields are then fitted to their width in characters.
 */
#include "codeplug/device_info.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/conversions/gbk_text.h"

namespace mv38::codeplug {
namespace {

struct Field {
    std::size_t Offset;
    std::size_t Length;
};

constexpr Field kRfFirmware{11, 2};
constexpr Field kLcdFirmware{13, 2};
constexpr std::size_t kBandOffset = 15;
constexpr Field kUserCode{20, 4};
constexpr Field kAreaCode{28, 4};
constexpr Field kSerialNumber{32, 16};
constexpr Field kProductionDate{48, 16};
constexpr Field kManufactureCode{64, 8};
constexpr Field kMaintenanceDate{80, 16};
constexpr Field kDealerCode{96, 16};
constexpr Field kStockDate{112, 16};
constexpr Field kSellDate{128, 16};
constexpr Field kSeller{144, 16};
constexpr Field kMaintenanceReason{160, 96};

std::string_view FieldBytes(const DeviceInfoBlock& block, Field field, bool stopAtFF) {
    // The view points into the block, so it is used at once and never kept.
    const auto* first = reinterpret_cast<const char*>(block.Bytes.data() + field.Offset);
    std::size_t length = 0;
    while (length < field.Length) {
        const auto byte = static_cast<std::uint8_t>(first[length]);
        // The length stops at the first 00, or also at FF for short texts, and never runs past the
        // field width.
        if (byte == 0x00 || (stopAtFF && byte == 0xFF)) break;
        ++length;
    }
    return {first, length};
}

// Cuts or pads a UTF-8 text to exactly width characters.
std::string FitToWidth(std::string text, std::size_t width) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a cut always falls at the start
        // of a character and never splits a multibyte sequence.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == width) {
            text.resize(i);
            return text;
        }
        ++characters;
    }
    // "AB" at width 4 gives "AB" and two blanks; a text of exactly width characters gets nothing
    // appended.
    text.append(width - characters, ' ');
    return text;
}

std::string ShortText(const DeviceInfoBlock& block, Field field) {
    return CleanFixedText(GbkToUtf8Lenient(FieldBytes(block, field, true)));
}

std::string LongText(const DeviceInfoBlock& block, Field field) {
    // The NUL is appended before fitting and counts as one character: "ABC" in a 16-wide field
    // becomes "ABC", a NUL and 12 blanks, while a text that already fills the width loses the NUL
    // to the cut.
    return FitToWidth(CleanFixedText(GbkToUtf8Lenient(FieldBytes(block, field, false))) + '\0', field.Length);
}

}  // namespace

std::string FirmwareVersionText(std::uint8_t major, std::uint8_t minor) {
    char text[8];
    // Bytes 1 and 5 give "V1.05"; 0x1A and 0xFF give "V1A.FF", seven bytes with its terminator,
    // which fits the buffer of eight.
    std::snprintf(text, sizeof text, "V%X.%02X", major, minor);
    return text;
}

DeviceInfo DecodeDeviceInfo(const DeviceInfoBlock& block) {
    const auto& bytes = block.Bytes;
    DeviceInfo info;
    info.RfFirmware = FirmwareVersionText(bytes[kRfFirmware.Offset], bytes[kRfFirmware.Offset + 1]);
    info.LcdFirmware = FirmwareVersionText(bytes[kLcdFirmware.Offset], bytes[kLcdFirmware.Offset + 1]);
    info.DeviceBand = bytes[kBandOffset];
    // UserCode is padded or cut to its width; AreaCode keeps whatever length it has after
    // cleaning.
    info.UserCode = FitToWidth(ShortText(block, kUserCode), kUserCode.Length);
    info.AreaCode = ShortText(block, kAreaCode);
    info.SerialNumber = LongText(block, kSerialNumber);
    info.ProductionDate = LongText(block, kProductionDate);
    info.ManufactureCode = LongText(block, kManufactureCode);
    info.MaintenanceDate = LongText(block, kMaintenanceDate);
    info.DealerCode = LongText(block, kDealerCode);
    info.StockDate = LongText(block, kStockDate);
    info.SellDate = LongText(block, kSellDate);
    info.Seller = LongText(block, kSeller);
    info.MaintenanceReason = LongText(block, kMaintenanceReason);
    return info;
}

}  // namespace mv38::codeplug
