/*
 * Moves the DTMF settings between the configuration's DtmfRecord and the image. Encoding writes
 * the single-byte parameters at fixed addresses, putting defaults in place of out-of-range values,
 * the three-digit identity as digit values, and each code as 16 digit bytes padded with FF. The
 * numbered codes also set presence bits in the options bytes. Decoding starts from a copy of the
 * current record and assigns it back once every field has been read.
 */
#include "codeplug/dtmf/dtmf_codec.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codeplug/configuration.h"
#include "codeplug/conversions/digit_text.h"
#include "codeplug/encode_observer.h"
#include "codeplug/image/byte_value.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::codeplug {

namespace {

constexpr std::size_t kCodeSlotSize = 16;
constexpr std::size_t kMaxCodeDigits = 16;
// Unused digit positions are written as FF; decoding ends a code at any byte above 15.
constexpr std::uint8_t kNoDigit = 0xFF;

// The address order differs from the numbering: ExtraCode4 lies before ExtraCode3, Param5 before
// Param4, and Param9 before Param7 and Param8.
constexpr std::size_t kExtraCode1 = 6800;
constexpr std::size_t kExtraCode2 = 6816;
constexpr std::size_t kExtraCode4 = 6832;
constexpr std::size_t kExtraCode3 = 6848;
constexpr std::size_t kParam1 = 6864;
constexpr std::size_t kParam2 = 6865;
constexpr std::size_t kParam3 = 6866;
constexpr std::size_t kParam5 = 6867;
constexpr std::size_t kParam4 = 6868;
constexpr std::size_t kParam6 = 6869;
constexpr std::size_t kIdCode = 6870;
constexpr std::size_t kIdDigits = 3;
constexpr std::size_t kParam9 = 6873;
constexpr std::size_t kParam7 = 6874;
constexpr std::size_t kParam8 = 6875;

constexpr std::int16_t kDefaultSeparator = 14;  // "*"
constexpr std::int16_t kNoCharacter = 255;

// 10 to 15 are the digit values of the letters A to F.
bool IsDtmfLetter(long value) { return value >= 10 && value <= 15; }

// Code i starts 16 bytes after code i-1: code 2 is at kDtmf + 32.
std::size_t CodeAddress(std::size_t index) { return address::kDtmf + kCodeSlotSize * index; }

// A count above 16 leaves the code out entirely, as the radio cannot hold it. A fault names the
// code as its field.
template <std::size_t N>
void WriteCode(CodeplugImage& image, const DtmfCode<N>& code, std::string_view field, std::size_t start,
               std::optional<std::size_t> presenceBit = std::nullopt) {
    const std::string digits = code.Digits.Clean();
    // A count of zero or below is treated like one above 16: no digits are written and the slot is
    // all FF.
    std::size_t count = code.Count > 0 && code.Count <= static_cast<int>(kMaxCodeDigits)
                            ? static_cast<std::size_t>(code.Count)
                            : 0;
    // The count is also limited by the text: Count 5 with digits "123" writes three digits and
    // thirteen FF bytes.
    count = std::min(count, digits.size());
    if (presenceBit && count > 0) {
        // Code i sets bit i % 8 of options byte i / 8, so code 10 uses byte 1, bit 2; an empty
        // code sets nothing and nothing here clears the bit.
        image.SetBit(address::kDtmfInOptions + *presenceBit / 8, static_cast<unsigned>(*presenceBit % 8));
    }
    for (std::size_t j = 0; j < kMaxCodeDigits; ++j) {
        std::uint8_t value = kNoDigit;
        if (j < count) {
            const std::optional<std::uint8_t> digit = HexDigitValue(digits[j]);
            // The throw leaves the bytes before j already written and those from j on unwritten.
            if (!digit)
                throw EncodeFault(std::string(field) + " \"" + digits + "\": digit '" + digits[j] +
                                  "' is not hexadecimal");
            value = *digit;
        }
        image.SetByte(start + j, value);
    }
}

// Reads digits up to the first byte that is not a digit value. The count never claims more digits
// than the record's text can hold.
template <std::size_t N>
DtmfCode<N> ReadCode(const CodeplugImage& image, std::size_t start) {
    std::string digits;
    for (std::size_t j = 0; j < kMaxCodeDigits; ++j) {
        const std::uint8_t value = image.Byte(start + j);
        if (value > 15) break;
        digits.push_back(HexDigitChar(value));
    }
    // Only the 14-character codes can lose digits here: 16 stored digits read into ExtraCode4 keep
    // 14 and a count of 14.
    if (digits.size() > N) digits.resize(N);
    DtmfCode<N> code;
    code.Digits = digits + '\0';
    code.Count = static_cast<std::int16_t>(digits.size());
    return code;
}

std::string NormalisedIdentity(const FixedText<5>& idCode) {
    std::string identity = idCode.Clean();
    // "12345" becomes "123", "7" becomes "007" and "1A" becomes "000".
    if (identity.size() > kIdDigits) identity.resize(kIdDigits);
    if (!IsDecimalDigits(identity)) return std::string(kIdDigits, '0');
    identity.insert(0, kIdDigits - identity.size(), '0');
    return identity;
}

}  // namespace

// The record gets the same three digits the encoder writes, followed by a NUL.
void NormalizeIdCode(DtmfRecord& record) { record.IdCode = NormalisedIdentity(record.IdCode) + '\0'; }

void EncodeDtmf(CodecContext& context) {
    const DtmfRecord& live = context.Config.Settings.Dtmf;
    CodeplugImage& image = context.Image;

    // A letter value passes through; anything else becomes the "*" separator value for Param1, and
    // FF, meaning no character, for Param2.
    image.SetByte(kParam1, IsDtmfLetter(live.DtmfParam1) ? static_cast<std::uint8_t>(live.DtmfParam1)
                                                         : static_cast<std::uint8_t>(kDefaultSeparator));
    image.SetByte(kParam2, IsDtmfLetter(live.DtmfParam2) ? static_cast<std::uint8_t>(live.DtmfParam2) : kNoDigit);
    // A Param3 above 2 and a Param4 above 250 are written as 0, matching what decoding does with
    // such bytes.
    image.SetByte(kParam3, live.DtmfParam3 > 2 ? 0 : ByteValue(live.DtmfParam3, "DtmfParam3"));
    image.SetByte(kParam5, ByteValue(live.DtmfParam5, "DtmfParam5"));
    image.SetByte(kParam4, live.DtmfParam4 > 250 ? 0 : ByteValue(live.DtmfParam4, "DtmfParam4"));
    image.SetByte(kParam6, ByteValue(live.DtmfParam6, "DtmfParam6"));

    const std::string identity = NormalisedIdentity(live.IdCode);
    for (std::size_t k = 0; k < kIdDigits; ++k) {
        // Characters become digit values: "042" is written as 00 04 02.
        image.SetByte(kIdCode + k, static_cast<std::uint8_t>(identity[k] - '0'));
    }

    image.SetByte(kParam9, ByteValue(live.DtmfParam9, "DtmfParam9"));
    image.SetByte(kParam7, ByteValue(live.DtmfParam7, "DtmfParam7"));
    image.SetByte(kParam8, ByteValue(live.DtmfParam8, "DtmfParam8"));

    WriteCode(image, live.ExtraCode1, "ExtraCode1", kExtraCode1);
    WriteCode(image, live.ExtraCode2, "ExtraCode2", kExtraCode2);
    WriteCode(image, live.ExtraCode4, "ExtraCode4", kExtraCode4);
    WriteCode(image, live.ExtraCode3, "ExtraCode3", kExtraCode3);
    for (std::size_t i = 0; i < live.DtmfCodes.size(); ++i) {
        // Only the numbered codes get a presence bit, at their own index; the extra codes have
        // none.
        WriteCode(image, live.DtmfCodes[i], "DtmfCodes[" + std::to_string(i) + "]", CodeAddress(i), i);
    }

    if (EncodeObserver* observer = context.ObserverFor(EncodeGroup::Dtmf)) {
        observer->MarkRange(address::kDtmfInOptions, address::kDtmfInOptionsSize);
        // Both the options bytes holding the presence bits and the code area are marked.
        observer->MarkRange(address::kDtmf, address::kDtmfSize);
    }
}

void DecodeDtmf(CodecContext& context) {
    const CodeplugImage& image = context.Image;
    // Working on a copy means fields not read here keep their current values.
    DtmfRecord record = context.Config.Settings.Dtmf;

    const std::uint8_t param1 = image.Byte(kParam1);
    record.DtmfParam1 = IsDtmfLetter(param1) ? param1 : kDefaultSeparator;
    const std::uint8_t param2 = image.Byte(kParam2);
    // FF from the encoder decodes as 255, so Param2 survives a round trip.
    record.DtmfParam2 = IsDtmfLetter(param2) ? param2 : kNoCharacter;
    const std::uint8_t param3 = image.Byte(kParam3);
    record.DtmfParam3 = param3 > 2 ? 0 : param3;
    record.DtmfParam5 = image.Byte(kParam5);
    const std::uint8_t param4 = image.Byte(kParam4);
    record.DtmfParam4 = param4 > 250 ? 0 : param4;
    record.DtmfParam6 = image.Byte(kParam6);

    // The identity is always three digits on decode, whatever IdLength held before.
    record.IdLength = kIdDigits;
    std::string identity;
    for (std::size_t k = 0; k < kIdDigits; ++k) {
        const std::uint8_t digit = image.Byte(kIdCode + k);
        // A single byte above 9 makes the whole identity "000": 01 0A 02 gives "000", not "01" and
        // a fallback.
        if (digit > 9) {
            identity = std::string(kIdDigits, '0');
            break;
        }
        identity.push_back(static_cast<char>('0' + digit));
    }
    record.IdCode = identity + '\0';

    record.DtmfParam9 = image.Byte(kParam9);
    record.DtmfParam7 = image.Byte(kParam7);
    record.DtmfParam8 = image.Byte(kParam8);

    // ExtraCode1 and ExtraCode2 hold up to 24 characters, ExtraCode3 and ExtraCode4 up to 14; only
    // the 14 can cut digits.
    record.ExtraCode1 = ReadCode<24>(image, kExtraCode1);
    record.ExtraCode2 = ReadCode<24>(image, kExtraCode2);
    record.ExtraCode4 = ReadCode<14>(image, kExtraCode4);
    record.ExtraCode3 = ReadCode<14>(image, kExtraCode3);
    for (std::size_t i = 0; i < record.DtmfCodes.size(); ++i) record.DtmfCodes[i] = ReadCode<24>(image, CodeAddress(i));

    // The record is replaced in one step, after every field has been read from the image.
    context.Config.Settings.Dtmf = record;
}

}  // namespace mv38::codeplug
