/*
 * Moves the function settings between the configuration and the codeplug image, one byte per
 * setting. Most settings go through the kByteFields table of image addresses and pointers to
 * OptionRecord members. EncodeOptions and DecodeOptions both walk that table, so a row added there
 * serves both directions. The six switches share one byte through kSwitches, the power-on text and
 * password are copied character by character, and the key arrays run from their start addresses.
 * Only encoding reports the two option blocks to an observer registered for the options group.
 */
#include "codeplug/options/option_codec.h"

#include <array>
#include <cstddef>
#include <string>

#include "codeplug/configuration.h"
#include "codeplug/encode_observer.h"
#include "codeplug/image/byte_value.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::codeplug {

namespace {

// One row of the image map: the byte address and the OptionRecord member stored there, with the
// name passed along to ByteValue when encoding.
struct ByteField {
    std::size_t Address;
    std::int16_t OptionRecord::*Field;
    const char* Name;
};

constexpr ByteField kByteFields[] = {
    {12800, &OptionRecord::KeyBeep, "KeyBeep"},
    {12801, &OptionRecord::OptionStep, "OptionStep"},
    {12802, &OptionRecord::DisplayModeA, "DisplayModeA"},
    {12804, &OptionRecord::SquelchLevelA, "SquelchLevelA"},
    {12805, &OptionRecord::SquelchLevelB, "SquelchLevelB"},
    {12806, &OptionRecord::SpeakerVolume, "SpeakerVolume"},
    {12807, &OptionRecord::PasswordEnable, "PasswordEnable"},
    {12808, &OptionRecord::ScanMode, "ScanMode"},
    {12809, &OptionRecord::ScanResumeTime, "ScanResumeTime"},
    {12810, &OptionRecord::AutoPowerOn, "AutoPowerOn"},
    {12811, &OptionRecord::MainSubDirection, "MainSubDirection"},
    {12812, &OptionRecord::ChannelSetting, "ChannelSetting"},
    {12813, &OptionRecord::Backlight, "Backlight"},
    {12814, &OptionRecord::Tot, "Tot"},
    {12815, &OptionRecord::AutoPowerOff, "AutoPowerOff"},
    {12816, &OptionRecord::PilotTone, "PilotTone"},
    {12817, &OptionRecord::DisplayDirection, "DisplayDirection"},
    {12818, &OptionRecord::MicKeyBrightness, "MicKeyBrightness"},
    {12819, &OptionRecord::SpeakerSwitch, "SpeakerSwitch"},
    {12824, &OptionRecord::TailToneMode, "TailToneMode"},
    {12825, &OptionRecord::TailToneFrequency, "TailToneFrequency"},
    {12828, &OptionRecord::Vox, "Vox"},
    {12829, &OptionRecord::VoxLevel, "VoxLevel"},
    {12830, &OptionRecord::VoxDelay, "VoxDelay"},
    {12831, &OptionRecord::MicLevel, "MicLevel"},
    {12896, &OptionRecord::MemoryChannelA, "MemoryChannelA"},
    {12897, &OptionRecord::VfoMemoryA, "VfoMemoryA"},
    {12903, &OptionRecord::MemoryChannelB, "MemoryChannelB"},
    {12904, &OptionRecord::VfoMemoryB, "VfoMemoryB"},
};

// Byte 12827, bit i holds kSwitches[i].
constexpr std::size_t kSwitchByte = 12827;
struct SwitchField {
    std::int16_t OptionRecord::*Field;
    const char* Name;
};
// The array position is the bit number in kSwitchByte, so reordering rows moves switches to other
// bits and the image layout no longer matches.
constexpr std::array<SwitchField, 6> kSwitches{{
    {&OptionRecord::KnobMode, "KnobMode"},
    {&OptionRecord::TrfEnable, "TrfEnable"},
    {&OptionRecord::PowerOnReset, "PowerOnReset"},
    {&OptionRecord::NormalChannelStore, "NormalChannelStore"},
    {&OptionRecord::ChannelLock, "ChannelLock"},
    {&OptionRecord::SqlKeyFunction, "SqlKeyFunction"},
}};

constexpr std::size_t kDtmfList2Byte = 12826;
constexpr std::size_t kPowerOnText = address::kOptionsFirst;
constexpr std::size_t kPowerOnTextLength = 7;
constexpr std::size_t kPassword = 12864;
constexpr std::size_t kPasswordLength = 6;
constexpr std::size_t kKeyPA = 12820;
constexpr std::size_t kKeyP = 12880;

// A key of a key array, named as its field and index: "KeyPA[3]".
std::string KeyName(const char* keys, std::size_t index) {
    // KeyName("KeyP", 11) gives "KeyP[11]".
    return std::string(keys) + "[" + std::to_string(index) + "]";
}

bool IsPowerOnTextCharacter(std::uint8_t byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || byte == '-';
}

}  // namespace

void EncodeOptions(CodecContext& context) {
    const OptionRecord& options = context.Config.Settings.Options;
    CodeplugImage& image = context.Image;

    // Only the first seven characters are written, and shorter text is padded with blanks (0x20):
    // "CQ" fills 6528..6534 with C, Q and five blanks.
    const std::string text = options.PowerOnText.Clean();
    for (std::size_t i = 0; i < kPowerOnTextLength; ++i) {
        image.SetByte(kPowerOnText + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x20);
    }

    for (const ByteField& field : kByteFields)
        image.SetByte(field.Address, ByteValue(options.*field.Field, field.Name));
    image.SetByte(kDtmfList2Byte, ByteValue(context.Config.Settings.Dtmf.DtmfList2, "DtmfList2"));

    std::uint8_t switches = 0;
    for (std::size_t bit = 0; bit < kSwitches.size(); ++bit) {
        const std::int16_t value = options.*kSwitches[bit].Field;
        // A switch of 2 would land in its neighbour's bit.
        if (value != 0 && value != 1)
            throw EncodeFault(std::string(kSwitches[bit].Name) + " " + std::to_string(value) + " is neither 0 nor 1");
        // Each switch is 0 or 1 here, so the shift sets only its own bit: KnobMode 1 and
        // ChannelLock 1 give 0x11.
        switches = static_cast<std::uint8_t>(switches | (value << bit));
    }
    image.SetByte(kSwitchByte, switches);

    const std::string password = options.PowerOnPassword.Clean();
    for (std::size_t j = 0; j < kPasswordLength; ++j) {
        // The password is padded with 0x00 rather than blanks, which DecodeOptions reads as the
        // end of the digits.
        image.SetByte(kPassword + j, j < password.size() ? static_cast<std::uint8_t>(password[j]) : 0x00);
    }

    for (std::size_t i = 0; i < options.KeyPA.size(); ++i)
        image.SetByte(kKeyPA + i, ByteValue(options.KeyPA[i], KeyName("KeyPA", i)));
    for (std::size_t i = 0; i < options.KeyP.size(); ++i)
        image.SetByte(kKeyP + i, ByteValue(options.KeyP[i], KeyName("KeyP", i)));

    // Marking runs only when ObserverFor yields an observer for the options group; the whole of
    // both blocks is marked, including bytes no field writes.
    if (EncodeObserver* observer = context.ObserverFor(EncodeGroup::Options)) {
        observer->MarkRange(address::kOptionsFirst, address::kOptionsFirstSize);
        observer->MarkRange(address::kOptionsSecond, address::kOptionsSecondSize);
    }
}

void DecodeOptions(CodecContext& context) {
    OptionRecord& options = context.Config.Settings.Options;
    const CodeplugImage& image = context.Image;

    std::string text;
    for (std::size_t i = 0; i < kPowerOnTextLength; ++i) {
        const std::uint8_t byte = image.Byte(kPowerOnText + i);
        // Any byte the radio cannot show becomes a blank, so a zero-filled block decodes as seven
        // blanks before CleanFixedText.
        text.push_back(IsPowerOnTextCharacter(byte) ? static_cast<char>(byte) : ' ');
    }
    options.PowerOnText = CleanFixedText(text);

    // Each byte is widened to its 16-bit member, giving 0..255.
    for (const ByteField& field : kByteFields) options.*field.Field = image.Byte(field.Address);
    context.Config.Settings.Dtmf.DtmfList2 = image.Byte(kDtmfList2Byte);
    const std::uint8_t switches = image.Byte(kSwitchByte);
    // Bits 6 and 7 of the switch byte are not read.
    for (std::size_t bit = 0; bit < kSwitches.size(); ++bit) options.*kSwitches[bit].Field = (switches >> bit) & 1;

    std::string password;
    for (std::size_t j = 0; j < kPasswordLength; ++j) {
        const std::uint8_t byte = image.Byte(kPassword + j);
        // Reading stops at the first non-digit: bytes '1', '2', 0x00, '4' give "12", so a digit
        // after a gap is dropped.
        if (byte < '0' || byte > '9') break;
        password.push_back(static_cast<char>(byte));
    }
    options.PowerOnPassword = password;

    // The key arrays decode from the same start addresses and lengths that encoding uses: four
    // bytes from 12820 and twelve from 12880.
    for (std::size_t i = 0; i < options.KeyPA.size(); ++i) options.KeyPA[i] = image.Byte(kKeyPA + i);
    for (std::size_t i = 0; i < options.KeyP.size(); ++i) options.KeyP[i] = image.Byte(kKeyP + i);
}

}  // namespace mv38::codeplug
