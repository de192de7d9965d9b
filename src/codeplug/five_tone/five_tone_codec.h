#pragma once

#include <cstddef>

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

class CodeplugImage;
struct CallCodeRecord;
struct InfoCodeRecord;

// Info code slot, 32 bytes (8 slots from 6880):
//   0       DecodeFunction                          (0xFF reads as 0)
//   1       DecodeResponse                          (0xFF reads as 0)
//   2       DigitCount n, at most 12                (0xFF reads as 0, anything above 12 as 12)
//   3..     n tone digits, one value 0..15 per byte
//   16..22  Name, one 8-bit character per byte, blank padded; seven 0x00 for no name
//   others  not written
// A fault (a digit that is not hexadecimal, more than 12 digits) throws EncodeFault.
void EncodeInfoCode(const InfoCodeRecord& record, CodeplugImage& image, std::size_t slot);
void DecodeInfoCode(InfoCodeRecord& record, const CodeplugImage& image, std::size_t slot);

// Call code slot, 32 bytes (PTT-ID begin at 7136, end at 7168, call list from 7264):
//   0       not written
//   1       Standard
//   2       DigitCount, at most 40; anything above reads as 40
//   3       TonePeriod; anything outside 30..120 goes out, and reads back, as 70
//   4..23   tone digits, two per byte, first digit in the high half; an odd count ends with E;
//           an entry marked empty writes no digits
//   24..30  Name as stored (blank 0x20, NUL 0x00), call-list entries only; reading stops at the
//           first 0x00 or 0xFF
//   31      not written
// Short digit texts are filled up to DigitCount with the repeat tone E.
void EncodeCallCode(const CallCodeRecord& record, CodeplugImage& image, std::size_t slot, bool withName);
void DecodeCallCode(CallCodeRecord& record, const CodeplugImage& image, std::size_t slot, bool withName);

// Settings block 7232..7251:
//   7232 Spare0   7233 DecodeResponse   7234 Standard   7235 SelfIdLength   7236 TonePeriod
//   7237..7241  own ID, one decimal digit value per byte for the first SelfIdLength, then 0x00
//   7243 TimeA   7244 TimeB   7245 ValueD   7246 TimeC   7247 FirstDigitDelay   7248 SideTone
//   7249 AniSeparator   7250 PauseCodeRange   7251 PauseTime
// Call-list entry j (0..99) in use sets bit j mod 8 of byte 12512 + j div 8; an empty entry leaves
// its slot and bit 0x00.
//
// The 5-Tone step of the encode pass. Throws EncodeFault for an own ID that is shorter than
// SelfIdLength or holds a non-digit, a 16-bit setting outside 0..255 and every info or call code
// fault. Reports its ranges to the test recorder when the 5-Tone group is selected.
void EncodeFiveTone(CodecContext& context);

// The 5-Tone step of the decode pass. Fields the image does not hold keep their values, and so do
// call-list entries whose presence bit is clear (apart from their Empty mark).
void DecodeFiveTone(CodecContext& context);

}  // namespace mv38::codeplug
