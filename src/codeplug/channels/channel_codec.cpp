#include "codeplug/channels/channel_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/number_format.h"
#include "codeplug/channels/channel_row_texts.h"
#include "codeplug/configuration.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "codeplug/conversions/gbk_text.h"
#include "codeplug/encode_observer.h"
#include "codeplug/image/address_map.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::codeplug {

namespace {

constexpr std::size_t kRxOffset = 0;
constexpr std::size_t kTxOffset = 4;
constexpr std::size_t kNameOffset = 24;
constexpr std::size_t kNameLength = 6;
constexpr std::uint8_t kNamePad = 0x20;

// A field packed into some bits of one slot byte.
struct BitField {
    std::int16_t ChannelRecord::*Member;
    const char* Name;
    std::uint8_t Offset;
    std::uint8_t Shift;
    std::uint8_t Width;
};

constexpr std::array<BitField, 19> kBitFields{{
    {&ChannelRecord::Shift, "Shift", 9, 0, 2},
    {&ChannelRecord::Power, "Power", 9, 2, 2},
    {&ChannelRecord::Scramble, "Scramble", 9, 4, 1},
    {&ChannelRecord::Reverse, "Reverse", 9, 7, 1},
    {&ChannelRecord::TxForbid, "TxForbid", 10, 0, 1},
    {&ChannelRecord::Talkaround, "Talkaround", 10, 1, 1},
    {&ChannelRecord::Bandwidth, "Bandwidth", 10, 2, 2},
    {&ChannelRecord::TxToneType, "TxToneType", 11, 0, 2},
    {&ChannelRecord::RxToneType, "RxToneType", 11, 2, 2},
    {&ChannelRecord::DtmfCode, "DtmfCode", 11, 4, 4},
    {&ChannelRecord::RxCtcss, "RxCtcss", 12, 0, 8},
    {&ChannelRecord::TxCtcss, "TxCtcss", 13, 0, 8},
    {&ChannelRecord::BusyLock, "BusyLock", 18, 0, 8},
    {&ChannelRecord::DtmfPttId, "DtmfPttId", 19, 0, 4},
    {&ChannelRecord::FiveTonePttId, "FiveTonePttId", 19, 4, 4},
    {&ChannelRecord::SquelchMode, "SquelchMode", 20, 0, 8},
    {&ChannelRecord::OptSignal, "OptSignal", 21, 0, 8},
    {&ChannelRecord::TwoToneCode, "TwoToneCode", 22, 0, 8},
    {&ChannelRecord::FiveToneCode, "FiveToneCode", 23, 0, 8},
}};

// 16-bit fields hold the slot's bit pattern: a high byte with bit 7 set reads as a negative
// value and writes back as the same two bytes.
struct WordField {
    std::int16_t ChannelRecord::*Member;
    std::uint8_t Offset;
};

constexpr std::array<WordField, 3> kWordFields{{
    {&ChannelRecord::RxDcs, 14},
    {&ChannelRecord::TxDcs, 16},
    {&ChannelRecord::UserCtcss, 30},
}};

using SlotBytes = std::array<std::uint8_t, address::kChannelSlotSize>;

// The texts of the faults are built out of the way of the slot loop, which runs for every channel
// of every write.
[[noreturn, gnu::cold]] void FaultNotDecimal(std::string_view field, std::string_view digits) {
    throw EncodeFault(std::string(field) + " \"" + std::string(digits) + "\" is not decimal");
}

[[noreturn, gnu::cold]] void FaultNotFlag(std::int16_t value, const char* field) {
    throw EncodeFault(std::string(field) + " " + std::to_string(value) + " is neither 0 nor 1");
}

[[noreturn, gnu::cold]] void FaultDoesNotFit(std::int16_t value, const char* field, int width) {
    throw EncodeFault(std::string(field) + " " + std::to_string(value) + " does not fit its " + std::to_string(width) +
                      " bits");
}

// Stores a frequency field's four bytes; digits that are not all decimal fail, naming the field
// and its text.
void PutFrequency(SlotBytes& slot, std::size_t offset, const std::optional<std::array<std::uint8_t, 4>>& bytes,
                  std::string_view field, std::string_view digits) {
    if (!bytes) FaultNotDecimal(field, digits);
    std::copy(bytes->begin(), bytes->end(), slot.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The transmit field is not cleaned: only trailing blanks and NULs count as missing digits.
std::string_view TransmitDigits(const ChannelRecord& record) {
    std::string_view raw = record.TxValue.Raw();
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
    return raw;
}

// A record's frequency digits as a number of 10 Hz steps, padded on the right as the slot pads them.
std::int64_t TenHertzSteps(std::string_view digits, std::string_view field) {
    std::string padded(digits);
    while (padded.size() < 9) padded.push_back('0');
    if (!base::IsDigits(padded)) FaultNotDecimal(field, digits);
    std::int64_t steps = 0;
    for (const char digit : padded) steps = steps * 10 + (digit - '0');
    return steps;
}

bool IsTrfWithShift(const ChannelRecord& record) {
    return record.ChannelNumber == address::kTrfNumber && record.Shift >= 0 && record.Shift <= 2;
}

// The radio keeps no shift for the TRF channel: its transmit bytes always hold the transmit
// frequency itself, which for shifts 0, 1 and 2 is worked out here from the receive frequency and
// the offset. Without a receive frequency there is no transmit frequency either.
std::array<std::uint8_t, 4> TrfTransmitBytes(const ChannelRecord& record) {
    constexpr std::array<std::uint8_t, 4> kNone{0xFF, 0xFF, 0xFF, 0xFF};
    const std::string receive = record.RxFrequency.Clean();
    if (FrequencyToImageBytes(receive) == kNone) return kNone;
    std::int64_t transmit = TenHertzSteps(receive, "receive frequency");
    if (record.Shift != 0) {
        const std::int64_t offset = TenHertzSteps(TransmitDigits(record), "offset");
        transmit += record.Shift == 1 ? offset : -offset;
    }
    constexpr std::int64_t kEightDigits = 100000000;
    if (transmit < 0 || transmit >= kEightDigits) {
        throw EncodeFault("TRF transmit frequency " + std::to_string(transmit) + " does not fit eight digits");
    }
    std::string digits = std::to_string(transmit);
    digits.insert(0, 9 - digits.size(), '0');
    return *DigitsToImageBytes(digits);
}

// Nothing when the transmit field's digits are not decimal.
std::optional<std::array<std::uint8_t, 4>> TransmitBytes(const ChannelRecord& record) {
    if (IsTrfWithShift(record)) return TrfTransmitBytes(record);
    return DigitsToImageBytes(TransmitDigits(record));
}

// The radio shows one byte per character; a character that takes two bytes in the code page
// would be cut in half.
void PutName(SlotBytes& slot, const ChannelRecord& record) {
    const std::string name = record.Name.Clean();
    for (std::size_t i = 0; i < kNameLength; ++i) {
        if (i >= name.size()) {
            slot[kNameOffset + i] = kNamePad;
            continue;
        }
        const auto code = static_cast<std::uint8_t>(name[i]);
        if (code >= 0x81 && code <= 0xFE)
            throw EncodeFault("Name \"" + GbkToUtf8Lenient(name) + "\" holds a double-byte character");
        slot[kNameOffset + i] = code;
    }
}

std::optional<std::string> TakeFrequency(const SlotBytes& slot, std::size_t offset) {
    return ImageBytesToFrequency(std::span<const std::uint8_t, 4>(slot.data() + offset, 4));
}

bool IsNameCharacter(std::uint8_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == '-';
}

// The slot's name as the radio's character set has it; a shorter name ends with a NUL inside
// the field.
FixedText<kNameLength> TakeName(const SlotBytes& slot) {
    std::string characters;
    for (std::size_t i = 0; i < kNameLength; ++i) {
        const std::uint8_t code = slot[kNameOffset + i];
        characters.push_back(IsNameCharacter(code) ? static_cast<char>(code) : ' ');
    }
    std::string name = CleanFixedText(characters);
    if (name.size() < kNameLength) name.push_back('\0');
    return FixedText<kNameLength>(name);
}

// InUse and ScanAdd become one bit of a bitmap each.
bool FlagBit(std::int16_t value, const char* field) {
    if (value != 0 && value != 1) FaultNotFlag(value, field);
    return value == 1;
}

}  // namespace

void EncodeChannelSlot(const ChannelRecord& record, CodeplugImage& image, std::size_t slot) {
    // Built aside and stored at once, so a fault leaves the slot as it was.
    const auto target = image.Range(slot, address::kChannelSlotSize);
    SlotBytes bytes{};
    bytes[8] = target[8];
    const std::string receive = record.RxFrequency.Clean();
    PutFrequency(bytes, kRxOffset, FrequencyToImageBytes(receive), "receive frequency", receive);
    const bool transmitFrequency = record.Shift == 3 || IsTrfWithShift(record);
    PutFrequency(bytes, kTxOffset, TransmitBytes(record), transmitFrequency ? "transmit frequency" : "offset",
                 TransmitDigits(record));
    for (const BitField& field : kBitFields) {
        const std::int16_t value = record.*field.Member;
        // One test for both ends: a negative value has its high bits set as well.
        if ((static_cast<std::uint16_t>(value) >> field.Width) != 0) FaultDoesNotFit(value, field.Name, field.Width);
        bytes[field.Offset] = static_cast<std::uint8_t>(bytes[field.Offset] | (value << field.Shift));
    }
    for (const WordField& field : kWordFields) {
        const auto value = static_cast<std::uint16_t>(record.*field.Member);
        bytes[field.Offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[field.Offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    PutName(bytes, record);
    std::copy(bytes.begin(), bytes.end(), target.begin());
}

void DecodeChannelSlot(ChannelRecord& record, const CodeplugImage& image, std::size_t slot) {
    const auto source = image.Range(slot, address::kChannelSlotSize);
    SlotBytes bytes{};
    std::copy(source.begin(), source.end(), bytes.begin());

    const std::optional<std::string> receive = TakeFrequency(bytes, kRxOffset);
    if (!receive) {
        record.InUse = 0;
        return;
    }
    record.RxFrequency = *receive;
    const std::optional<std::string> transmit = TakeFrequency(bytes, kTxOffset);
    const bool hasTransmit = transmit.has_value();
    record.TxValue = transmit.value_or("000000000");

    for (const BitField& field : kBitFields) {
        const int mask = (1 << field.Width) - 1;
        record.*field.Member = static_cast<std::int16_t>((bytes[field.Offset] >> field.Shift) & mask);
    }
    if (record.ChannelNumber == address::kTrfNumber) record.Shift = hasTransmit ? 3 : 0;
    for (const WordField& field : kWordFields) {
        record.*field.Member = static_cast<std::int16_t>(bytes[field.Offset] | (bytes[field.Offset + 1] << 8));
    }
    record.Name = TakeName(bytes);
}

std::size_t ChannelSlotAddress(int number) {
    switch (number) {
        case address::kVfo1Number: return address::kVfo1Slot;
        case address::kVfo2Number: return address::kVfo2Slot;
        case address::kTrfNumber: return address::kTrfSlot;
        default: break;
    }
    if (!IsMemoryChannelNumber(number)) {
        throw EncodeFault("channel number " + std::to_string(number) + " has no slot");
    }
    return address::kChannelSlots + static_cast<std::size_t>(number - 1) * address::kChannelSlotSize;
}

void EncodeChannelRegion(CodecContext& context) {
    const ChannelList& list = context.Config.Channels;
    if (list.ChannelCount > address::kChannelPositions) {
        throw EncodeFault("channel count " + std::to_string(list.ChannelCount) + " exceeds the list");
    }
    EncodeObserver* observer = context.ObserverFor(EncodeGroup::Channels);
    if (observer != nullptr) {
        observer->MarkRange(static_cast<std::int32_t>(address::kPresentBitmap),
                            static_cast<std::int32_t>(2 * address::kBitmapBlockSize));
    }
    for (int position = 0; position < list.ChannelCount; ++position) {
        const ChannelRecord& working = list.Records[static_cast<std::size_t>(position)];
        const int number = working.ChannelNumber;
        const std::size_t slot = ChannelSlotAddress(number);
        EncodePart([number] { return "channel " + ChannelRowLabel(number); }, [&] {
            if (IsMemoryChannelNumber(number)) {
                const std::size_t byte = static_cast<std::size_t>(number - 1) / 8;
                const unsigned bit = static_cast<unsigned>(number - 1) % 8;
                if (FlagBit(working.InUse, "InUse")) context.Image.SetBit(address::kPresentBitmap + byte, bit);
                if (FlagBit(working.ScanAdd, "ScanAdd")) context.Image.SetBit(address::kScanAddBitmap + byte, bit);
                if (observer != nullptr) {
                    observer->MarkRange(static_cast<std::int32_t>(slot),
                                        static_cast<std::int32_t>(address::kChannelSlotSize));
                    observer->RecordChannel(working, context.App);
                }
            }
            EncodeChannelSlot(working, context.Image, slot);
        });
    }
}

void DecodeChannelRegion(CodecContext& context) {
    ChannelList& list = context.Config.Channels;
    list.ChannelCount = 0;
    for (int number = 1; number <= address::kTrfNumber; ++number) {
        // Step and the reserved tail have no slot bytes: they stay with the list position.
        ChannelRecord record = list.Records[static_cast<std::size_t>(list.ChannelCount)];
        record.ChannelNumber = static_cast<std::int16_t>(number);
        if (IsMemoryChannelNumber(number)) {
            const std::size_t byte = static_cast<std::size_t>(number - 1) / 8;
            const unsigned bit = static_cast<unsigned>(number - 1) % 8;
            record.InUse = context.Image.Bit(address::kPresentBitmap + byte, bit) ? 1 : 0;
            record.ScanAdd = context.Image.Bit(address::kScanAddBitmap + byte, bit) ? 1 : 0;
        } else {
            record.InUse = 1;
            record.ScanAdd = 0;
        }
        if (record.InUse != 1) continue;
        DecodeChannelSlot(record, context.Image, ChannelSlotAddress(number));
        if (record.InUse != 1) continue;
        list.Records[static_cast<std::size_t>(list.ChannelCount)] = record;
        ++list.ChannelCount;
    }
}

}  // namespace mv38::codeplug
