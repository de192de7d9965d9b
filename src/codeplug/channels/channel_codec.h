#pragma once

#include <cstddef>

#include "codeplug/channels/channel_record.h"
#include "codeplug/codec_context.h"

namespace mv38::codeplug {

class CodeplugImage;

// One channel slot: 32 bytes at (n-1) x 32 for memory channel n, 6400 (VFO1), 6432 (VFO2) or
// 12928 (TRF).
//
//   byte   content, bit fields from bit 7 down to bit 0 (width in brackets)
//   0-3    RxFrequency, packed BCD, most significant pair first; FF FF FF FF = none
//   4-7    TxValue, packed BCD, same rule
//   8      unused, 00
//   9      Reverse (1) | 0 | 0 | Scramble (1) | Power (2) | Shift (2)
//   10     0 | 0 | 0 | 0 | Bandwidth (2) | Talkaround (1) | TxForbid (1)
//   11     DtmfCode (4) | RxToneType (2) | TxToneType (2)
//   12     RxCtcss
//   13     TxCtcss
//   14-15  RxDcs, low byte first
//   16-17  TxDcs, low byte first
//   18     BusyLock
//   19     FiveTonePttId (4) | DtmfPttId (4)
//   20     SquelchMode
//   21     OptSignal
//   22     TwoToneCode
//   23     FiveToneCode
//   24-29  Name, one byte per character, blank padded
//   30-31  UserCtcss (0.1 Hz), low byte first
//
// InUse and ScanAdd of memory channels live in the two bitmaps at 6464 and 6496 (bit (n-1) mod 8
// of byte (n-1) div 8); VFOs and TRF are always present and never scanned. Step and the reserved
// tail have no bytes: they stay in the list position that held them.

// Writes the 32 bytes of the slot (byte 8 keeps what it held). Throws EncodeFault for a value
// the slot cannot hold: a field outside its bit width or byte, a frequency digit that is not
// decimal, a name character that takes two bytes. The TRF slot's bytes 4-7 always hold a transmit
// frequency: for shifts 0, 1 and 2 the receive frequency, or it plus or minus the offset, which
// fails when it falls outside eight digits.
void EncodeChannelSlot(const ChannelRecord& record, CodeplugImage& image, std::size_t slot);

// Fills the record from the slot. A blank or non-BCD receive frequency sets InUse to 0 and
// leaves the rest of the record as it was. The radio keeps no shift for the TRF channel (record
// ChannelNumber 203): it reads back as 3 when the transmit bytes hold a frequency, else 0.
void DecodeChannelSlot(ChannelRecord& record, const CodeplugImage& image, std::size_t slot);

// The slot of record number 1..203; any other number throws EncodeFault.
std::size_t ChannelSlotAddress(int number);

// The channel step of the passes: memory channels, VFO1, VFO2, TRF and the two bitmaps.
void EncodeChannelRegion(CodecContext& context);
void DecodeChannelRegion(CodecContext& context);

}  // namespace mv38::codeplug
