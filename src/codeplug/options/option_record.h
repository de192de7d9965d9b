#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/packed_io.h"

namespace mv38::codeplug {

// The radio-wide function settings, in the order the data file stores them. "List" fields hold the
// index of the entry chosen in the settings window. Members start at the values of a new
// configuration; the voice-operation fields and the tails have no such value and start at 0.
struct OptionRecord {
    std::int16_t KeyBeep = 0;          // 0 off, 1..5
    std::int16_t OptionStep = 1;       // tuning step index 0..8
    std::int16_t DisplayModeA = 0;     // list 0..2
    std::int16_t Reserved = 0;
    std::int16_t SquelchLevelA = 0;    // 0 off, 1..9
    std::int16_t SquelchLevelB = 0;
    std::int16_t SpeakerVolume = 1;    // 1..36
    std::int16_t PasswordEnable = 0;
    FixedText<6> PowerOnPassword;      // up to six decimal digits
    std::int16_t ScanMode = 0;         // list 0..2
    std::int16_t ScanResumeTime = 0;   // list 0..2
    std::int16_t AutoPowerOn = 0;
    std::int16_t MainSubDirection = 0; // list 0..1
    std::int16_t ChannelSetting = 0;   // list 0..1
    std::int16_t Backlight = 0;        // 1..3
    std::int16_t Tot = 0;              // transmit time-out, 0 off, 1..30
    std::int16_t AutoPowerOff = 0;     // list 0..3
    std::int16_t PilotTone = 0;        // list 0..3
    std::int16_t DisplayDirection = 0; // list 0..1
    std::int16_t MicKeyBrightness = 0; // 0 off, 1..31
    std::int16_t SpeakerSwitch = 0;    // list 0..2
    std::array<std::int16_t, 4> KeyPA{2, 3, 4, 5};  // key function codes of PA, PB, PC, PD
    std::int16_t TailToneMode = 0;     // list 0..4
    std::int16_t TailToneFrequency = 0;  // list 0..2
    std::int16_t KnobMode = 1;
    std::int16_t TrfEnable = 1;
    std::int16_t PowerOnReset = 0;
    std::int16_t NormalChannelStore = 0;
    std::int16_t ChannelLock = 0;
    std::int16_t SqlKeyFunction = 0;
    // P1..P6 of the first key group, then P1..P6 of the second.
    std::array<std::int16_t, 12> KeyP{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::int16_t MemoryChannelA = 0;   // channel number - 1 (0..199)
    std::int16_t VfoMemoryA = 0;
    std::int16_t MemoryChannelB = 0;
    std::int16_t VfoMemoryB = 0;
    FixedText<8> PowerOnText{std::string_view("\0", 1)};  // the radio shows the first 7 characters
    std::int16_t Vox = 0;
    std::int16_t VoxLevel = 0;         // list 0..8
    std::int16_t VoxDelay = 0;         // list 0..8
    std::int16_t MicLevel = 0;         // list 0..2
    std::array<std::uint8_t, 98> ReservedTail{};

    bool operator==(const OptionRecord&) const = default;
};

inline constexpr std::size_t kOptionRecordPackedSize = 216;
void WritePacked(PackedWriter& writer, const OptionRecord& record);
void ReadPacked(PackedReader& reader, OptionRecord& record);

}  // namespace mv38::codeplug
