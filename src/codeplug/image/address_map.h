#pragma once

#include <cstddef>

// Where each record set lives in the radio's 12960-byte configuration memory.
namespace mv38::codeplug::address {

inline constexpr std::size_t kImageSize = 12960;
inline constexpr std::size_t kBlockSize = 16;
inline constexpr std::size_t kBlockCount = kImageSize / kBlockSize;  // 810

inline constexpr std::size_t kChannelSlots = 0;        // 200 slots of 32 bytes, channel n at (n-1) x 32
inline constexpr std::size_t kChannelSlotSize = 32;
inline constexpr std::size_t kMemoryChannelCount = 200;
inline constexpr std::size_t kVfo1Slot = 6400;         // record number 201
inline constexpr std::size_t kVfo2Slot = 6432;         // record number 202
inline constexpr std::size_t kPresentBitmap = 6464;    // 25 bytes used, 7 spare
inline constexpr std::size_t kScanAddBitmap = 6496;    // 25 bytes used, 7 spare
inline constexpr std::size_t kBitmapBlockSize = 32;
inline constexpr std::size_t kOptionsFirst = 6528;     // 16 bytes, power-on text at 6528..6534
inline constexpr std::size_t kOptionsFirstSize = 16;
inline constexpr std::size_t kDtmf = 6544;             // 336 bytes, 6544..6879
inline constexpr std::size_t kDtmfSize = 336;
inline constexpr std::size_t kFiveTone = 6880;         // 384 bytes, 6880..7263
inline constexpr std::size_t kFiveToneSize = 384;
inline constexpr std::size_t kFiveToneInfoCodes = 6880;    // 8 info codes of 32 bytes
inline constexpr std::size_t kFiveToneInfoCodeSize = 32;
inline constexpr std::size_t kFiveTonePttIdBegin = 7136;   // 32-byte call code
inline constexpr std::size_t kFiveTonePttIdEnd = 7168;     // 32-byte call code
inline constexpr std::size_t kFiveToneSettings = 7232;     // 20 bytes, 7232..7251
inline constexpr std::size_t kFiveToneCallList = 7264; // 100 entries of 32 bytes
inline constexpr std::size_t kFiveToneCallEntrySize = 32;
inline constexpr std::size_t kFiveToneCallCount = 100;
inline constexpr std::size_t kCommBook = 10464;        // two tables of 128 x 8 bytes
inline constexpr std::size_t kCommBookSize = 2048;
inline constexpr std::size_t kFiveTonePresentBitmap = 12512;  // 100 bits in 16 bytes
inline constexpr std::size_t kFiveTonePresentSize = 16;
inline constexpr std::size_t kUnusedRange = 12528;     // never travels
inline constexpr std::size_t kUnusedRangeSize = 272;
inline constexpr std::size_t kOptionsSecond = 12800;   // 112 bytes; 12910..12911 belong to DTMF
inline constexpr std::size_t kOptionsSecondSize = 112;
inline constexpr std::size_t kDtmfInOptions = 12910;
inline constexpr std::size_t kDtmfInOptionsSize = 2;
inline constexpr std::size_t kSpare = 12912;           // 16 bytes no record uses
inline constexpr std::size_t kTrfSlot = 12928;         // record number 203

inline constexpr int kVfo1Number = 201;
inline constexpr int kVfo2Number = 202;
inline constexpr int kTrfNumber = 203;
inline constexpr int kChannelPositions = 203;

}  // namespace mv38::codeplug::address
