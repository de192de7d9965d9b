#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::codeplug {

struct ChannelRecord;
struct ChannelList;

inline constexpr int kCtcssToneCount = 51;
// A CTCSS index of this value selects the channel's own tone (UserCtcss, in 0.1 Hz).
inline constexpr int kUserCtcssIndex = 51;
inline constexpr int kDcsCodeCount = 512;
// A DCS value holds the code in its low 9 bits and the inverted polarity in bit 9.
inline constexpr int kDcsInvertedFlag = 512;
inline constexpr int kDcsLargestValue = 1023;

// The 51 CTCSS tones in Hz, one decimal, no unit ("62.5" ... "254.1").
const std::array<std::string_view, kCtcssToneCount>& CtcssTexts();

// The 512 DCS codes: three octal digits and "N" ("000N" ... "777N").
const std::array<std::string, kDcsCodeCount>& DcsTexts();

// 1..200 as the number, 201 "VFO1", 202 "VFO2", 203 "MV"; anything else the empty text.
std::string ChannelLabel(int recordNumber);

// Octal digits of value (read as unsigned), cut to the last width digits or padded with "0".
std::string OctalText(std::int32_t value, int width);

enum class ToneItemKind { Decode, Encode, OptSig };

// The receive tone (Decode), transmit tone (Encode) or optional signalling (OptSig) of a channel
// as the channel list shows it: "67.0", "251.1" (user tone), "D023N", "D754I", "DTMF M3",
// "5tone 7", or text 1206 for none. A CTCSS index or DCS value out of its range shows as 0, the
// value NormalizeToneCodes gives it.
std::string ToneItemText(ToneItemKind kind, const ChannelRecord& record, const base::AppState& app);

// Resets a CTCSS index outside 0..51 or a DCS value outside 0..1023 to 0, on each side only for
// the code its tone type selects; a code the type does not use stays as it is, in the data file
// and in the image alike. The channel list shows such a code as 0 without touching the record:
// the correction is made where a configuration comes in (an opened file, a read, a new
// configuration or template, an editor's OK), and an encode makes it on its own copy.
void NormalizeToneCodes(ChannelRecord& record);

// The same for the records the channel list shows: positions 0..ChannelCount-1 with InUse 1.
void NormalizeToneCodes(ChannelList& list);

enum class FieldItemKind { Step, WN, Scan, Power, OptSig, TxForbid };

// The list text of a coded channel field; an index the list does not have gives the empty text.
std::string FieldItemText(FieldItemKind kind, int index, const base::AppState& app);

}  // namespace mv38::codeplug
