#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// A DTMF code as the record keeps it: one hexadecimal character per digit ("E" for *, "F" for #)
// and the number of digits in use. Only the first Count characters mean anything; the text ends
// with a NUL after the last digit.
template <std::size_t N>
struct DtmfCode {
    FixedText<N> Digits;
    std::int16_t Count = 0;

    bool operator==(const DtmfCode&) const = default;
};

using DtmfCode24 = DtmfCode<24>;
using DtmfCode14 = DtmfCode<14>;

// The DTMF codes and parameters, in the order the data file stores them. Members start at the
// values of a new configuration.
struct DtmfRecord {
    std::array<DtmfCode24, 16> DtmfCodes{};  // shown as M1..M16
    DtmfCode24 ExtraCode1;
    DtmfCode24 ExtraCode2;
    DtmfCode14 ExtraCode3;
    DtmfCode14 ExtraCode4;
    std::int16_t DtmfList1 = 0;   // 0..1, kept in the record and the data file only
    std::int16_t DtmfList2 = 1;   // 0..4, stored with the function settings
    std::int16_t DtmfList3 = 3;   // 0..3, kept in the record and the data file only
    std::int16_t IdLength = 3;    // 3..5; every read from the radio sets it to 3
    FixedText<5> IdCode{"000"};   // decimal digits; the radio keeps three
    std::int16_t DtmfParam1 = 14; // 10..15, a DTMF character A, B, C, D, * or #
    std::int16_t DtmfParam2 = 10; // 10..15, or 255 for none
    std::int16_t DtmfParam3 = 0;  // 0..2
    std::int16_t DtmfParam4 = 20; // 0..250, shown times 10
    std::int16_t DtmfParam5 = 20; // 1..250, shown times 10
    std::int16_t DtmfParam6 = 0;  // 0..250, shown divided by 10
    std::int16_t DtmfParam7 = 20; // 1..250, shown times 10
    std::int16_t DtmfParam8 = 10; // 0 (none) or 5..75
    std::int16_t DtmfParam9 = 0;  // 0..1

    bool operator==(const DtmfRecord&) const = default;
};

inline constexpr std::size_t kDtmfRecordPackedSize = 531;
void WritePacked(PackedWriter& writer, const DtmfRecord& record);
void ReadPacked(PackedReader& reader, DtmfRecord& record);

}  // namespace mv38::codeplug
