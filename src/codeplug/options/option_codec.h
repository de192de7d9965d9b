#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

// The function settings in the image. First block, 6528..6543:
//
//   6528..6534  PowerOnText, seven characters, blank padded (the radio shows 0-9, A-Z, "-", blank)
//
// Second block, 12800..12911 (bytes not listed stay 0x00; 12910..12911 belong to the DTMF codes):
//
//   12800 KeyBeep            12810 AutoPowerOn        12820..12823 KeyPA (PA, PB, PC, PD)
//   12801 OptionStep         12811 MainSubDirection   12824 TailToneMode
//   12802 DisplayModeA       12812 ChannelSetting     12825 TailToneFrequency
//   12804 SquelchLevelA      12813 Backlight          12826 DtmfList2 of the DTMF record
//   12805 SquelchLevelB      12814 Tot                12827 bit 0 KnobMode, 1 TrfEnable,
//   12806 SpeakerVolume      12815 AutoPowerOff             2 PowerOnReset, 3 NormalChannelStore,
//   12807 PasswordEnable     12816 PilotTone                4 ChannelLock, 5 SqlKeyFunction
//   12808 ScanMode           12817 DisplayDirection   12828 Vox     12829 VoxLevel
//   12809 ScanResumeTime     12818 MicKeyBrightness   12830 VoxDelay  12831 MicLevel
//                            12819 SpeakerSwitch
//   12864..12869 PowerOnPassword, one ASCII digit a byte, 0x00 after the last
//   12880..12891 KeyP        12896 MemoryChannelA  12897 VfoMemoryA
//                            12903 MemoryChannelB  12904 VfoMemoryB

// Writes both blocks from the function settings (and byte 12826 from the DTMF record). A value that
// does not fit its byte, or a switch other than 0 or 1, fails the step.
void EncodeOptions(CodecContext& context);

// Fills the function settings (and DtmfList2 of the DTMF record) from the image. The reserved word
// and the reserved tail keep their values.
void DecodeOptions(CodecContext& context);

}  // namespace mv38::codeplug
