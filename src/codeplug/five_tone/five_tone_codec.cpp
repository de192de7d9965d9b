/*
 * Translates the 5-Tone record between the configuration and the radio image. EncodeFiveTone
 * writes the settings block and own ID, then the two PTT-ID codes, the info codes and each
 * call-list entry in use, every code passing through EncodeInfoCode or EncodeCallCode inside
 * EncodePart with a lambda naming it. An observer following the 5-Tone group is given the region,
 * the presence bitmap and each written call slot. DecodeFiveTone fills a copy of the configured
 * record and stores it back in one assignment at the end.
 */
#include "codeplug/five_tone/five_tone_codec.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "codeplug/configuration.h"
#include "codeplug/conversions/digit_text.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "codeplug/encode_observer.h"
#include "codeplug/five_tone/five_tone_record.h"
#include "codeplug/image/address_map.h"
#include "codeplug/image/byte_value.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::codeplug {

namespace {

// Byte offsets inside a 32-byte slot: the info code's digits and name, and the call code's
// standard, count, tone period, packed digits and name.
constexpr std::size_t kInfoDigits = 3;
constexpr std::size_t kInfoName = 16;
constexpr std::size_t kNameWidth = 7;
constexpr std::size_t kCallStandard = 1;
constexpr std::size_t kCallDigitCount = 2;
constexpr std::size_t kCallTonePeriod = 3;
constexpr std::size_t kCallDigits = 4;
constexpr std::size_t kCallName = 24;

// Tone periods outside 30..120 are replaced by 70 on both write and read, so a 0x00 or 0xFF byte
// shows as the standard period.
constexpr std::uint8_t kShortestTonePeriod = 30;
constexpr std::uint8_t kLongestTonePeriod = 120;
constexpr std::uint8_t kStandardTonePeriod = 70;

// The own ID spans offsets 5..9 of the settings block; offset 10 is not written here.
constexpr std::size_t kSettings = address::kFiveToneSettings;
constexpr std::size_t kSpare0At = kSettings;
constexpr std::size_t kDecodeResponseAt = kSettings + 1;
constexpr std::size_t kStandardAt = kSettings + 2;
constexpr std::size_t kSelfIdLengthAt = kSettings + 3;
constexpr std::size_t kTonePeriodAt = kSettings + 4;
constexpr std::size_t kOwnIdAt = kSettings + 5;
constexpr std::size_t kOwnIdWidth = 5;
constexpr std::size_t kTimeAAt = kSettings + 11;
constexpr std::size_t kTimeBAt = kSettings + 12;
constexpr std::size_t kValueDAt = kSettings + 13;
constexpr std::size_t kTimeCAt = kSettings + 14;
constexpr std::size_t kFirstDigitDelayAt = kSettings + 15;
constexpr std::size_t kSideToneAt = kSettings + 16;
constexpr std::size_t kAniSeparatorAt = kSettings + 17;
constexpr std::size_t kPauseCodeRangeAt = kSettings + 18;
constexpr std::size_t kPauseTimeAt = kSettings + 19;

// Fills codes shorter than their count and pads an odd digit count to a whole byte.
constexpr char kRepeatTone = 'E';

// Turns one hex character into its tone value 0..15; a character HexDigitValue rejects throws with
// that character in the message.
std::uint8_t ToneDigitValue(char digit) {
    const auto value = HexDigitValue(digit);
    if (!value) throw EncodeFault(std::string("tone digit '") + digit + "' is not hexadecimal");
    return *value;
}

// The first `count` tone digits of a code text, filled up with the repeat tone when it is shorter.
std::string ToneDigits(const std::string& digits, std::size_t count) {
    std::string result = digits.substr(0, count);
    // For example "123" with count 5 gives "123EE", "1234567" with count 4 gives "1234", and count
    // 0 gives an empty text.
    result.resize(count, kRepeatTone);
    return result;
}

// Called before any byte of the code is written, so an oversized count leaves the slot as it was.
void RequireDigitCount(std::size_t count, std::size_t width) {
    if (count > width)
        throw EncodeFault("DigitCount " + std::to_string(count) + " exceeds " + std::to_string(width));
}

// For example 20 and 130 both become 70, while 90 stays 90.
std::uint8_t TonePeriodOrStandard(std::uint8_t period) {
    return period < kShortestTonePeriod || period > kLongestTonePeriod ? kStandardTonePeriod : period;
}

// An erased 0xFF header byte reads as 0; only info-code headers go through this.
std::uint8_t HeaderByte(std::uint8_t value) { return value == 0xFF ? 0 : value; }

// A name in the image ends at the first 0x00 or 0xFF byte.
std::string NameFromImage(const CodeplugImage& image, std::size_t address) {
    std::string name;
    // At most seven bytes are read, so a name filling all seven needs no terminator.
    for (std::uint8_t byte : image.Range(address, kNameWidth)) {
        if (byte == 0x00 || byte == 0xFF) break;
        name.push_back(static_cast<char>(byte));
    }
    return name;
}

// One digit for a value below 16, two above: an out-of-range byte shows as what it holds.
std::string ShortHex(std::uint8_t value) {
    // Decoding joins one ShortHex per byte and then cuts to the count, so bytes 1, 0x20, 5 with
    // count 3 give "1205", cut to "120".
    return value < 16 ? std::string(1, HexDigitChar(value)) : ByteToHex(value);
}

// With 32-byte entries from 7264, entry 2 starts at 7328.
std::size_t CallSlot(std::size_t entry) {
    return address::kFiveToneCallList + address::kFiveToneCallEntrySize * entry;
}

std::size_t InfoSlot(std::size_t code) { return address::kFiveToneInfoCodes + address::kFiveToneInfoCodeSize * code; }

// At most five characters count; with SelfIdLength nonzero the first min(SelfIdLength, 5) must be
// decimal digits. SelfIdLength 3 with "12345" writes 1, 2, 3, 0, 0; SelfIdLength 0 skips the check
// and writes five zeros.
void EncodeOwnId(const FiveToneRecord& record, CodeplugImage& image) {
    const std::string ownId = record.SelfId.Clean();
    const std::size_t used = std::min<std::size_t>(record.SelfIdLength, kOwnIdWidth);
    if (used > 0 && (ownId.size() < used || !IsDecimalDigits(std::string_view(ownId).substr(0, used))))
        throw EncodeFault("SelfId \"" + ownId + "\" is not " + std::to_string(used) + " decimal digits");
    for (std::size_t i = 0; i < kOwnIdWidth; ++i)
        image.SetByte(kOwnIdAt + i, i < used ? static_cast<std::uint8_t>(ownId[i] - '0') : 0);
}

// Writes each of the first SelfIdLength bytes in decimal and ends with a NUL, so SelfIdLength must
// already be decoded; a byte 12 yields the two characters "12".
std::string DecodeOwnId(const FiveToneRecord& record, const CodeplugImage& image) {
    // Every byte gives at least one character, so bytes past the field's width cannot show.
    const std::size_t length = std::min<std::size_t>(record.SelfIdLength, record.SelfId.Size());
    std::string ownId;
    for (std::size_t i = 0; i < length; ++i) ownId += std::to_string(image.Byte(kOwnIdAt + i));
    ownId.push_back('\0');
    return ownId;
}

}  // namespace

// Checks the count, writes the three header bytes, then exactly DigitCount digit bytes and the
// seven name bytes; a non-hex digit throws after the header is already written.
void EncodeInfoCode(const InfoCodeRecord& record, CodeplugImage& image, std::size_t slot) {
    RequireDigitCount(record.DigitCount, kInfoCodeDigitWidth);
    image.SetByte(slot, record.DecodeFunction);
    image.SetByte(slot + 1, record.DecodeResponse);
    image.SetByte(slot + 2, record.DigitCount);
    const std::string digits = ToneDigits(record.Digits.Clean(), record.DigitCount);
    for (std::size_t i = 0; i < digits.size(); ++i) image.SetByte(slot + kInfoDigits + i, ToneDigitValue(digits[i]));

    const std::string name = record.Name.Clean();
    for (std::size_t i = 0; i < kNameWidth; ++i) {
        std::uint8_t byte = 0x00;
        // "AB" writes 'A', 'B' and five blanks 0x20; only the first seven characters of a longer
        // name go out.
        if (!name.empty()) byte = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0x20;
        image.SetByte(slot + kInfoName + i, byte);
    }
}

void DecodeInfoCode(InfoCodeRecord& record, const CodeplugImage& image, std::size_t slot) {
    record.DecodeFunction = HeaderByte(image.Byte(slot));
    record.DecodeResponse = HeaderByte(image.Byte(slot + 1));
    // No write takes more digits than the code holds, so a count beyond them reads as the whole code.
    const std::size_t count = std::min<std::size_t>(HeaderByte(image.Byte(slot + 2)), kInfoCodeDigitWidth);
    record.DigitCount = static_cast<std::uint8_t>(count);
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += ShortHex(image.Byte(slot + kInfoDigits + i));
    record.Digits = digits.substr(0, count);
    record.Name = NameFromImage(image, slot + kInfoName);
}

// The DigitCount byte is written from the record even for an entry marked empty, while the digits
// written drop to none.
void EncodeCallCode(const CallCodeRecord& record, CodeplugImage& image, std::size_t slot, bool withName) {
    RequireDigitCount(record.DigitCount, kCallCodeDigitWidth);
    image.SetByte(slot + kCallStandard, record.Standard);
    image.SetByte(slot + kCallDigitCount, record.DigitCount);
    image.SetByte(slot + kCallTonePeriod, TonePeriodOrStandard(record.TonePeriod));

    const std::size_t count = record.Empty > 0 ? 0 : record.DigitCount;
    std::string digits = ToneDigits(record.Digits.Clean(), count);
    // DigitCount 5 with "12345" becomes "12345E", stored as 0x12, 0x34, 0x5E.
    if (digits.size() % 2 != 0) digits.push_back(kRepeatTone);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto pair = static_cast<std::uint8_t>(ToneDigitValue(digits[i]) << 4 | ToneDigitValue(digits[i + 1]));
        image.SetByte(slot + kCallDigits + i / 2, pair);
    }

    // The name goes out as its seven stored bytes, unlike an info-code name, which is blank
    // padded.
    if (withName)
        for (std::size_t i = 0; i < kNameWidth; ++i)
            image.SetByte(slot + kCallName + i, static_cast<std::uint8_t>(record.Name.bytes[i]));
}

// Reads (count + 1) / 2 bytes as two hex characters each and cuts to count: 0x12, 0x34, 0x5E with
// count 5 give "12345E", then "12345". Standard and the count byte are read without HeaderByte;
// with withName false the name keeps its value.
void DecodeCallCode(CallCodeRecord& record, const CodeplugImage& image, std::size_t slot, bool withName) {
    record.Standard = image.Byte(slot + kCallStandard);
    // As for an info code, the count never claims more digits than the code holds.
    const std::size_t count = std::min<std::size_t>(image.Byte(slot + kCallDigitCount), kCallCodeDigitWidth);
    record.DigitCount = static_cast<std::uint8_t>(count);
    record.TonePeriod = TonePeriodOrStandard(image.Byte(slot + kCallTonePeriod));
    std::string digits;
    for (std::size_t i = 0; i < (count + 1) / 2; ++i) digits += ByteToHex(image.Byte(slot + kCallDigits + i));
    record.Digits = digits.substr(0, count);
    if (withName) record.Name = NameFromImage(image, slot + kCallName);
}

void EncodeFiveTone(CodecContext& context) {
    const FiveToneRecord& record = context.Config.Settings.FiveTone;
    CodeplugImage& image = context.Image;

    // The 8-bit settings go out unchecked; the 16-bit ones pass through ByteValue, which gets the
    // field's name for its fault.
    image.SetByte(kSpare0At, record.Spare0);
    image.SetByte(kDecodeResponseAt, record.DecodeResponse);
    image.SetByte(kStandardAt, record.Standard);
    image.SetByte(kSelfIdLengthAt, record.SelfIdLength);
    image.SetByte(kTonePeriodAt, record.TonePeriod);
    EncodeOwnId(record, image);
    image.SetByte(kTimeAAt, record.TimeA);
    image.SetByte(kTimeBAt, record.TimeB);
    image.SetByte(kValueDAt, record.ValueD);
    image.SetByte(kTimeCAt, record.TimeC);
    image.SetByte(kFirstDigitDelayAt, ByteValue(record.FirstDigitDelay, "FirstDigitDelay"));
    image.SetByte(kSideToneAt, ByteValue(record.SideTone, "SideTone"));
    image.SetByte(kAniSeparatorAt, ByteValue(record.AniSeparator, "AniSeparator"));
    image.SetByte(kPauseCodeRangeAt, ByteValue(record.PauseCodeRange, "PauseCodeRange"));
    image.SetByte(kPauseTimeAt, ByteValue(record.PauseTime, "PauseTime"));

    // PTT-ID codes have no name in the image, hence withName false.
    EncodePart([] { return "PttIdBegin"; },
               [&] { EncodeCallCode(record.PttIdBegin, image, address::kFiveTonePttIdBegin, false); });
    EncodePart([] { return "PttIdEnd"; },
               [&] { EncodeCallCode(record.PttIdEnd, image, address::kFiveTonePttIdEnd, false); });
    for (std::size_t i = 0; i < record.InfoCodes.size(); ++i) {
        EncodePart([i] { return "InfoCodes[" + std::to_string(i) + "]"; },
                   [&] { EncodeInfoCode(record.InfoCodes[i], image, InfoSlot(i)); });
    }

    // Null when no observer follows the 5-Tone group.
    EncodeObserver* observer = context.ObserverFor(EncodeGroup::FiveTone);
    if (observer != nullptr) {
        observer->MarkRange(static_cast<std::int32_t>(address::kFiveTone),
                            static_cast<std::int32_t>(address::kFiveToneSize));
        observer->MarkRange(static_cast<std::int32_t>(address::kFiveTonePresentBitmap),
                            static_cast<std::int32_t>(address::kFiveTonePresentSize));
    }
    for (std::size_t j = 0; j < record.CallList.size(); ++j) {
        // An empty entry sets no bit, writes no slot and reports no range.
        if (record.CallList[j].Empty != 0) continue;
        // Entry 13 sets bit 5 of bitmap byte 1. The bit is set before the entry is encoded, so a
        // fault in that entry still leaves its bit set.
        image.SetBit(address::kFiveTonePresentBitmap + j / 8, j % 8);
        EncodePart([j] { return "CallList[" + std::to_string(j) + "]"; },
                   [&] { EncodeCallCode(record.CallList[j], image, CallSlot(j), true); });
        if (observer != nullptr)
            observer->MarkRange(static_cast<std::int32_t>(CallSlot(j)),
                                static_cast<std::int32_t>(address::kFiveToneCallEntrySize));
    }
}

void DecodeFiveTone(CodecContext& context) {
    const CodeplugImage& image = context.Image;
    // Fields the image does not hold, such as Spare2 and the PTT-ID names, keep their configured
    // values in this copy.
    FiveToneRecord record = context.Config.Settings.FiveTone;

    record.Spare0 = image.Byte(kSpare0At);
    record.DecodeResponse = image.Byte(kDecodeResponseAt);
    record.Standard = image.Byte(kStandardAt);
    record.SelfIdLength = image.Byte(kSelfIdLengthAt);
    record.TonePeriod = image.Byte(kTonePeriodAt);
    record.SelfId = DecodeOwnId(record, image);
    record.TimeA = image.Byte(kTimeAAt);
    record.TimeB = image.Byte(kTimeBAt);
    record.ValueD = image.Byte(kValueDAt);
    record.TimeC = image.Byte(kTimeCAt);
    record.FirstDigitDelay = image.Byte(kFirstDigitDelayAt);
    record.SideTone = image.Byte(kSideToneAt);
    record.AniSeparator = image.Byte(kAniSeparatorAt);
    record.PauseCodeRange = image.Byte(kPauseCodeRangeAt);
    record.PauseTime = image.Byte(kPauseTimeAt);

    DecodeCallCode(record.PttIdBegin, image, address::kFiveTonePttIdBegin, false);
    DecodeCallCode(record.PttIdEnd, image, address::kFiveTonePttIdEnd, false);
    for (std::size_t i = 0; i < record.InfoCodes.size(); ++i) DecodeInfoCode(record.InfoCodes[i], image, InfoSlot(i));

    for (std::size_t j = 0; j < record.CallList.size(); ++j) {
        const bool present = image.Bit(address::kFiveTonePresentBitmap + j / 8, j % 8);
        // Absent entries get only their Empty mark; their other fields keep their configured
        // values.
        record.CallList[j].Empty = present ? 0 : 1;
        if (present) DecodeCallCode(record.CallList[j], image, CallSlot(j), true);
    }

    context.Config.Settings.FiveTone = record;
}

}  // namespace mv38::codeplug
