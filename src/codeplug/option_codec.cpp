/*
 * Moves the option settings between the configuration and the image. The 7-byte power-on text sits
 * at the start of the first options block; the byte fields, a switch byte, a 6-digit password and
 * the KeyPA and KeyP arrays sit in the second. Encoding and decoding share the kByteFields and
 * kSwitches tables, so an entry added to a table covers both directions. The DTMF value DtmfList2
 * also travels here because its byte lies inside the options area. Encoding rejects values that do
 * not fit their byte or bit and, when an observer is attached for the Options group, marks both
 * options ranges. Decoding accepts any byte and only replaces characters it cannot use.
 */
#include "codeplug/option_codec.h"

#include <array>
#include <cstddef>
#include <string>

#include "codeplug/byte_value.h"
#include "codeplug/codeplug_image.h"
#include "codeplug/configuration.h"
#include "codeplug/encode_observer.h"

namespace mv38::codeplug {

namespace {

// Pairs an image address with a pointer to the OptionRecord member stored there, so one table
// drives both directions.
struct ByteField {
    std::size_t Address;
    std::int16_t OptionRecord::*Field;
};

// Some of the gaps in these addresses are written separately below: 12820 (KeyPA), 12826
// (DtmfList2), 12827 (switches), 12864 (password) and 12880 (KeyP).
constexpr ByteField kByteFields[] = {
    {12800, &OptionRecord::KeyBeep},
    {12801, &OptionRecord::OptionStep},
    {12802, &OptionRecord::DisplayModeA},
    {12804, &OptionRecord::SquelchLevelA},
    {12805, &OptionRecord::SquelchLevelB},
    {12806, &OptionRecord::SpeakerVolume},
    {12807, &OptionRecord::PasswordEnable},
    {12808, &OptionRecord::ScanMode},
    {12809, &OptionRecord::ScanResumeTime},
    {12810, &OptionRecord::AutoPowerOn},
    {12811, &OptionRecord::MainSubDirection},
    {12812, &OptionRecord::ChannelSetting},
    {12813, &OptionRecord::Backlight},
    {12814, &OptionRecord::Tot},
    {12815, &OptionRecord::AutoPowerOff},
    {12816, &OptionRecord::PilotTone},
    {12817, &OptionRecord::DisplayDirection},
    {12818, &OptionRecord::MicKeyBrightness},
    {12819, &OptionRecord::SpeakerSwitch},
    {12824, &OptionRecord::TailToneMode},
    {12825, &OptionRecord::TailToneFrequency},
    {12828, &OptionRecord::Vox},
    {12829, &OptionRecord::VoxLevel},
    {12830, &OptionRecord::VoxDelay},
    {12831, &OptionRecord::MicLevel},
    {12896, &OptionRecord::MemoryChannelA},
    {12897, &OptionRecord::VfoMemoryA},
    {12903, &OptionRecord::MemoryChannelB},
    {12904, &OptionRecord::VfoMemoryB},
};

// Byte 12827, bit i holds kSwitches[i].
constexpr std::size_t kSwitchByte = 12827;
// The bit number is the array position, so KnobMode is bit 0 and SqlKeyFunction bit 5. Bits 6 and
// 7 are written as 0 and ignored on decode.
constexpr std::array<std::int16_t OptionRecord::*, 6> kSwitches{
    &OptionRecord::KnobMode,           &OptionRecord::TrfEnable,   &OptionRecord::PowerOnReset,
    &OptionRecord::NormalChannelStore, &OptionRecord::ChannelLock, &OptionRecord::SqlKeyFunction,
};

constexpr std::size_t kDtmfList2Byte = 12826;
constexpr std::size_t kPowerOnText = address::kOptionsFirst;
constexpr std::size_t kPowerOnTextLength = 7;
constexpr std::size_t kPassword = 12864;
constexpr std::size_t kPasswordLength = 6;
constexpr std::size_t kKeyPA = 12820;
constexpr std::size_t kKeyP = 12880;

// Only digits, capital letters and '-' survive decoding. Any other byte turns into a space.
bool IsPowerOnTextCharacter(std::uint8_t byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || byte == '-';
}

}  // namespace

void EncodeOptions(CodecContext& context) {
    const OptionRecord& options = context.Config.Settings.Options;
    CodeplugImage& image = context.Image;

    // A shorter text is padded with spaces (0x20) up to 7 bytes, and characters past the seventh
    // are dropped.
    const std::string text = options.PowerOnText.Clean();
    for (std::size_t i = 0; i < kPowerOnTextLength; ++i) {
        image.SetByte(kPowerOnText + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x20);
    }

    for (const ByteField& field : kByteFields) image.SetByte(field.Address, ByteValue(options.*field.Field));
    image.SetByte(kDtmfList2Byte, ByteValue(context.Config.Settings.Dtmf.DtmfList2));

    std::uint8_t switches = 0;
    for (std::size_t bit = 0; bit < kSwitches.size(); ++bit) {
        // Example: KnobMode 1 and ChannelLock 1 with the rest 0 give 1 | (1 << 4) = 0x11.
        const std::int16_t value = options.*kSwitches[bit];
        // A switch of 2 would land in its neighbour's bit.
        if (value != 0 && value != 1) throw EncodeFault("switch value " + std::to_string(value));
        switches = static_cast<std::uint8_t>(switches | (value << bit));
    }
    image.SetByte(kSwitchByte, switches);

    const std::string password = options.PowerOnPassword.Clean();
    for (std::size_t j = 0; j < kPasswordLength; ++j) {
        // Bytes past the password are 0x00 rather than spaces. The decoder stops at any non-digit,
        // so this padding ends the password.
        image.SetByte(kPassword + j, j < password.size() ? static_cast<std::uint8_t>(password[j]) : 0x00);
    }

    for (std::size_t i = 0; i < options.KeyPA.size(); ++i) image.SetByte(kKeyPA + i, ByteValue(options.KeyPA[i]));
    for (std::size_t i = 0; i < options.KeyP.size(); ++i) image.SetByte(kKeyP + i, ByteValue(options.KeyP[i]));

    // The ranges are marked only when an observer is attached. The first range is 16 bytes, wider
    // than the 7-byte text.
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
        text.push_back(IsPowerOnTextCharacter(byte) ? static_cast<char>(byte) : ' ');
    }
    options.PowerOnText = CleanFixedText(text);

    // Each byte is copied unchanged into its 16-bit field, so a decoded value is always 0..255.
    for (const ByteField& field : kByteFields) options.*field.Field = image.Byte(field.Address);
    context.Config.Settings.Dtmf.DtmfList2 = image.Byte(kDtmfList2Byte);
    const std::uint8_t switches = image.Byte(kSwitchByte);
    for (std::size_t bit = 0; bit < kSwitches.size(); ++bit) options.*kSwitches[bit] = (switches >> bit) & 1;

    std::string password;
    for (std::size_t j = 0; j < kPasswordLength; ++j) {
        const std::uint8_t byte = image.Byte(kPassword + j);
        // Example: bytes "12" followed by 0x00 decode as "12". A non-digit first byte gives an
        // empty password.
        if (byte < '0' || byte > '9') break;
        password.push_back(static_cast<char>(byte));
    }
    options.PowerOnPassword = password;

    // The loop bounds come from the record's own arrays, the same as in the encoder, so both
    // directions cover the same bytes.
    for (std::size_t i = 0; i < options.KeyPA.size(); ++i) options.KeyPA[i] = image.Byte(kKeyPA + i);
    for (std::size_t i = 0; i < options.KeyP.size(); ++i) options.KeyP[i] = image.Byte(kKeyP + i);
}

}  // namespace mv38::codeplug
