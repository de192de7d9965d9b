/*
 * Moves the communication book between the configuration and the image. Encoding sorts the given
 * entries in place by their numeric identity. It then writes each identity and name into two
 * parallel tables of 8-byte slots and marks the book's range for the observer. Decoding reads both
 * tables back into all 128 entries.
 */
#include "codeplug/dtmf/comm_book_codec.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <utility>

#include "codeplug/configuration.h"
#include "codeplug/conversions/digit_text.h"
#include "codeplug/encode_observer.h"
#include "codeplug/image/codeplug_image.h"

namespace mv38::codeplug {

namespace {

constexpr std::size_t kSlotSize = 8;
constexpr std::size_t kIdTable = address::kCommBook;
// The name table starts right after the 128 identity slots.
constexpr std::size_t kNameTable = address::kCommBook + kSlotSize * kCommBookEntryCount;  // 11488
constexpr std::size_t kIdLength = 5;
constexpr std::size_t kNameLength = 7;
// Any five-digit identity is at most 99999, so this key sorts every non-numeric identity after all
// numbered ones.
constexpr std::int32_t kNotANumber = 100000;

// Writes the first `length` characters of the text, NUL padded.
void WriteCharacters(CodeplugImage& image, std::size_t start, const std::string& text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        // Only the first length bytes of the slot are written; the remaining slot bytes are left
        // as they are.
        image.SetByte(start + i, i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00);
    }
}

}  // namespace

std::int32_t CallIdValue(std::string_view callId) {
    const std::string clean = CleanFixedText(callId);
    if (!IsDecimalDigits(clean)) return kNotANumber;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // "00042" gives 42; a failed parse gives the same key as a non-numeric text.
    return error == std::errc() ? value : kNotANumber;
}

void EncodeCommBook(CodecContext& context) {
    auto& entries = context.Config.CommBook.Entries;

    // This exchange sort is not stable; entries that share a key end up in the order it leaves them,
    // which is the order the radio has always been given.
    std::array<std::int32_t, kCommBookEntryCount> keys{};
    // Keys are computed once and swapped together with their entries, so keys[i] always belongs to
    // entries[i].
    for (std::size_t e = 0; e < entries.size(); ++e) keys[e] = CallIdValue(entries[e].CallId.Raw());
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            // Each outer pass leaves the smallest remaining key at i: keys 7, 100000, 3 become 3,
            // 100000, 7 and then 3, 7, 100000.
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(entries[i], entries[j]);
            }
        }
    }

    for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string callId = entries[e].CallId.Clean();
        // The empty text is padded with NULs, which gives the five 0 bytes of an entry without a
        // numeric identity.
        WriteCharacters(context.Image, kIdTable + kSlotSize * e, IsDecimalDigits(callId) ? callId : std::string(),
                        kIdLength);
        WriteCharacters(context.Image, kNameTable + kSlotSize * e, entries[e].CallName.Clean(), kNameLength);
    }

    if (EncodeObserver* observer = context.ObserverFor(EncodeGroup::CommBook)) {
        // The whole book range is marked, not only the bytes written above.
        observer->MarkRange(address::kCommBook, address::kCommBookSize);
    }
}

void DecodeCommBook(CodecContext& context) {
    const CodeplugImage& image = context.Image;
    for (std::size_t e = 0; e < kCommBookEntryCount; ++e) {
        CommBookEntry entry;
        std::string callId;
        for (std::size_t i = 0; i < kIdLength; ++i) {
            callId.push_back(static_cast<char>(image.Byte(kIdTable + kSlotSize * e + i)));
        }
        // The identity keeps all five bytes as they are, NUL padding included.
        entry.CallId = callId;

        std::string name;
        // The name scans the whole 8-byte slot, one byte more than the written name, and stops
        // early only at FF.
        for (std::size_t i = 0; i < kSlotSize; ++i) {
            const std::uint8_t byte = image.Byte(kNameTable + kSlotSize * e + i);
            if (byte == 0xFF) break;
            name.push_back(static_cast<char>(byte));
        }
        entry.CallName = CleanFixedText(name) + '\0';
        // A freshly built entry is stored, so decoding resets Spare to 0.
        context.Config.CommBook.Entries[e] = entry;
    }
}

}  // namespace mv38::codeplug
