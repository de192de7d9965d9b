#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/conversions/diagnostic.h"

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::codeplug {

struct ChannelRecord;

// A radio frequency has three forms: the display text in MHz with five decimals ("136.12500"),
// the record text of nine digits in 10 Hz units ("013612500"; empty or "FFFFFFFFF" for none) and
// four packed BCD bytes in the image (13 61 25 00; FF FF FF FF for none).

// Two upper-case hexadecimal digits ("0A", "FF").
std::string ByteToHex(std::uint8_t value);

// Entry text to record text. With a point: the value in 10 Hz units as nine digits. Without a
// point, fewer than four characters are whole MHz (136 -> 013600000) and four or more give "0"
// and the first three characters (43512 -> 0435), which the slot encoder pads on the right.
// An empty or non-numeric entry gives the empty text.
std::string FrequencyToRecord(std::string_view entry);

// Record text to display text ("013612500" -> "136.12500"). Empty or "FFFFFFFFF" gives the empty
// text; a text that is not a number gives the empty text, reported NotNumeric.
Checked<std::string> RecordToFrequency(std::string_view record);

// A typed receive frequency checked against the bands, as "000.00000". The old record value is
// the fallback; a non-numeric entry is reported OutOfBand and gives the fallback, or the UHF
// receive low limit when there is none.
Checked<std::string> EntryToRxDisplay(std::string_view entry, std::string_view oldRecord, const base::AppState& app);

// The offset field of a channel: rx and the offset entry give the transmit frequency for shift
// 1 (plus) or 2 (minus); the transmit frequency is band checked and the shift follows the side
// it ended up on. Returns the offset display text, at most "80.00000".
Checked<std::string> ComputeOffset(std::string_view offsetEntry, std::string_view rxDisplay, std::int16_t& shift,
                                   const base::AppState& app);

// The transmit frequency shown for a channel.
Checked<std::string> TxDisplay(const ChannelRecord& record);

// Digits to the four image bytes: padded with "0" on the right to nine characters, the last eight
// go in as digit pairs. Nothing when one of those is not a decimal digit.
std::optional<std::array<std::uint8_t, 4>> DigitsToImageBytes(std::string_view digits);

// A cleaned record text to the four image bytes: empty or "FFFFFFFFF" gives FF FF FF FF,
// anything else goes through DigitsToImageBytes.
std::optional<std::array<std::uint8_t, 4>> FrequencyToImageBytes(std::string_view recordText);

// The four image bytes as record text ("0" and eight digits), or nothing when they are not all
// decimal digits (FF FF FF FF among them).
std::optional<std::string> ImageBytesToFrequency(std::span<const std::uint8_t, 4> bytes);

}  // namespace mv38::codeplug
