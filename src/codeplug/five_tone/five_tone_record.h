#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// Tone digits are the characters 0-9 and A-F, one per tone; E doubles as the repeat tone and codes
// are kept in their repeat-marked form.

// One info (decode) code.
struct InfoCodeRecord {
    std::uint8_t DecodeFunction = 0;  // 0..6; 3 remote kill, 4 remote stun, 5 wake
    std::uint8_t DecodeResponse = 0;  // 0..2
    std::uint8_t DigitCount = 0;      // 0..12
    FixedText<12> Digits;
    FixedText<7> Name;

    bool operator==(const InfoCodeRecord&) const = default;
};

// A call-list entry or one of the two PTT-ID codes. Digits hold a plain code, a message code
// ("E1", five digits, "E", two digits per message character), an ANI code (five digits, the
// separator, the own ID) or an own-ID code ("E2" or "E6" and the own ID).
struct CallCodeRecord {
    std::int16_t Empty = 0;       // 0 = in use, 1 = empty; meaningful in the call list only
    std::uint8_t Spare2 = 0;      // carried along, never interpreted
    std::uint8_t Standard = 0;    // 0..13, index into the 5-Tone standards
    std::uint8_t DigitCount = 0;  // 0..40
    std::uint8_t TonePeriod = 0;  // ms, 30..120
    FixedText<40> Digits;
    FixedText<7> Name;            // not used by the PTT-ID codes

    bool operator==(const CallCodeRecord&) const = default;
};

inline constexpr std::size_t kInfoCodeCount = 8;
inline constexpr std::size_t kCallListCount = 100;
inline constexpr std::size_t kInfoCodeDigitWidth = 12;
inline constexpr std::size_t kCallCodeDigitWidth = 40;

// 5-Tone settings, info codes, PTT-ID codes and the call list. Call-list entries are shown and
// referred to by their 0-based number.
struct FiveToneRecord {
    std::uint8_t Spare0 = 0;          // carried along, never edited
    std::uint8_t DecodeResponse = 0;  // 0..2
    std::uint8_t Standard = 0;        // 0..13
    std::uint8_t SelfIdLength = 0;    // characters of SelfId in use (5 once an ID was entered)
    std::uint8_t TonePeriod = 0;      // ms, 30..120
    FixedText<6> SelfId;              // the radio's own ID, decimal digits
    std::uint8_t TimeC = 0;           // tenths, 0..250
    std::uint8_t TimeA = 0;           // 10 ms, 1..255
    std::uint8_t TimeB = 0;           // 10 ms, 1..255
    std::uint8_t ValueD = 0;          // 0 off, or 5..75
    std::int16_t FirstDigitDelay = 0; // 10 ms, 1..255
    std::int16_t PauseTime = 0;       // 10 ms, 0..255
    std::int16_t PauseCodeRange = 0;  // 0 off, or tone digit 11, 12, 13 or 15
    std::int16_t SideTone = 0;        // 0/1
    std::int16_t AniSeparator = 0;    // tone digit 0..15 between an ANI code and the own ID
    std::array<InfoCodeRecord, kInfoCodeCount> InfoCodes{};
    CallCodeRecord PttIdBegin;
    CallCodeRecord PttIdEnd;
    std::array<CallCodeRecord, kCallListCount> CallList{};

    bool operator==(const FiveToneRecord&) const = default;
};

// Built-in defaults. Info-code and call-list names and the two PTT-ID codes keep their values.
void ResetFiveTone(FiveToneRecord& record);

// The call-list entry number itself when that entry is in use, else the lowest entry in use, else 0.
std::int16_t ValidFiveToneCode(const FiveToneRecord& record, std::int16_t entry);

inline constexpr std::size_t kInfoCodeRecordPackedSize = 22;
inline constexpr std::size_t kCallCodeRecordPackedSize = 53;
inline constexpr std::size_t kFiveToneRecordPackedSize = 5607;
void WritePacked(PackedWriter& writer, const InfoCodeRecord& record);
void ReadPacked(PackedReader& reader, InfoCodeRecord& record);
void WritePacked(PackedWriter& writer, const CallCodeRecord& record);
void ReadPacked(PackedReader& reader, CallCodeRecord& record);
void WritePacked(PackedWriter& writer, const FiveToneRecord& record);
void ReadPacked(PackedReader& reader, FiveToneRecord& record);

}  // namespace mv38::codeplug
