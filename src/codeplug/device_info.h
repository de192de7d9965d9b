#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mv38::codeplug {

// The radio's 256 bytes of factory and service information, radio addresses 15104 to 15359; byte k
// is address 15104 + k. Read on request only, never written back and never kept in a data file.
//
//   offset  bytes  content
//   0       7      model identifier          (not shown)
//   7       4      version text              (not shown)
//   11      2      RF firmware major, minor
//   13      2      LCD firmware major, minor
//   15      1      band version 0..2
//   16      4      unused
//   20      4      user code                 short text
//   24      4      unused
//   28      4      sales area code           short text
//   32      16     serial number             long text
//   48      16     production date           long text
//   64      8      manufacture (batch) code  long text
//   72      8      unused
//   80      16     date of the last repair   long text
//   96      16     dealer code               long text
//   112     16     date the dealer stocked it  long text
//   128     16     date of sale              long text
//   144     16     who sold it               long text
//   160     96     reason of the last repair long text
//
// A short text ends at its first 00 or FF; a long text ends at its first 00 only and is GBK.
struct DeviceInfoBlock {
    static constexpr std::size_t kSize = 256;
    std::array<std::uint8_t, kSize> Bytes{};
};

// The block as texts (UTF-8). The fixed-width fields hold exactly their width in characters, cut
// or padded with blanks; a long text is followed by a NUL when it leaves room for one, so show
// them through CleanFixedText.
struct DeviceInfo {
    std::string RfFirmware;   // "V1.05"
    std::string LcdFirmware;
    std::int16_t DeviceBand = 0;
    std::string UserCode;     // 4 characters
    std::string AreaCode;
    std::string SerialNumber;       // 16 characters
    std::string ProductionDate;     // 16
    std::string ManufactureCode;    // 8
    std::string MaintenanceDate;    // 16
    std::string DealerCode;         // 16
    std::string StockDate;          // 16
    std::string SellDate;           // 16
    std::string Seller;             // 16
    std::string MaintenanceReason;  // 96

    bool operator==(const DeviceInfo&) const = default;
};

DeviceInfo DecodeDeviceInfo(const DeviceInfoBlock& block);

// "V", the major byte in upper-case hexadecimal, ".", the minor byte as two hexadecimal digits.
std::string FirmwareVersionText(std::uint8_t major, std::uint8_t minor);

}  // namespace mv38::codeplug
