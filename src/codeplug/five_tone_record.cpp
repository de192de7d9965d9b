/*
 * Resets a 5-Tone record to the values of a new configuration, checks a call code against the call
 * list, and moves info codes, call codes and the whole record to and from the packed data-file
 * stream. Each WritePacked and ReadPacked pair walks the same fields in the same order and with
 * the same widths, so the two sides must change together or a saved file stops reading back. The
 * record writer puts the scalar settings first, then every info code, the two PTT ID call codes
 * and finally every call-list entry.
 */
#include "codeplug/five_tone_record.h"

#include <string_view>

#include "codeplug/entry_number.h"

namespace mv38::codeplug {

namespace {
// The length 1 is given explicitly because a string_view built from a plain "\0" literal stops at
// the NUL and would be empty.
constexpr std::string_view kSingleNul{"\0", 1};
}

// Resets every scalar setting, each info code and each call-list entry, but it never touches
// PttIdBegin, PttIdEnd or any Name field, so those keep whatever they held before.
void ResetFiveTone(FiveToneRecord& record) {
    record.Spare0 = 0;
    record.DecodeResponse = 0;
    record.Standard = 0;
    record.SelfIdLength = 0;
    record.TonePeriod = 70;
    // SelfId and the info-code digits get the one-NUL text, while the call-list digits below get
    // empty text.
    record.SelfId = kSingleNul;
    record.TimeC = 0;
    record.TimeA = 20;
    record.TimeB = 20;
    record.ValueD = 10;
    record.FirstDigitDelay = 20;
    record.PauseTime = 20;
    record.PauseCodeRange = 0;
    record.SideTone = 0;
    record.AniSeparator = 13;
    for (InfoCodeRecord& info : record.InfoCodes) {
        info.DecodeFunction = 0;
        info.DecodeResponse = 0;
        info.DigitCount = 0;
        info.Digits = kSingleNul;
    }
    for (CallCodeRecord& entry : record.CallList) {
        // Each call entry starts with Empty set to 1 and no digits. Its name is left as it was.
        entry.Empty = 1;
        entry.Spare2 = 0;
        entry.Standard = 0;
        entry.DigitCount = 0;
        entry.TonePeriod = 70;
        entry.Digits = "";
    }
}

// Delegates to ValidEntryNumber over the call list, so the result depends on which entries are in
// use. RecheckAlertCode relies on this to keep a 5-Tone alarm code pointing at the list.
std::int16_t ValidFiveToneCode(const FiveToneRecord& record, std::int16_t entry) {
    return ValidEntryNumber(record.CallList, entry);
}

// Three single bytes, then the digit text and the name. The reader below takes the same fields in
// this order.
void WritePacked(PackedWriter& writer, const InfoCodeRecord& record) {
    writer.U8(record.DecodeFunction);
    writer.U8(record.DecodeResponse);
    writer.U8(record.DigitCount);
    writer.Text(record.Digits);
    writer.Text(record.Name);
}

void ReadPacked(PackedReader& reader, InfoCodeRecord& record) {
    record.DecodeFunction = reader.U8();
    record.DecodeResponse = reader.U8();
    record.DigitCount = reader.U8();
    reader.Text(record.Digits);
    reader.Text(record.Name);
}

// Empty goes out as a 16-bit value and the other numbers as single bytes, then the digits and the
// name.
void WritePacked(PackedWriter& writer, const CallCodeRecord& record) {
    writer.I16(record.Empty);
    writer.U8(record.Spare2);
    writer.U8(record.Standard);
    writer.U8(record.DigitCount);
    writer.U8(record.TonePeriod);
    writer.Text(record.Digits);
    writer.Text(record.Name);
}

void ReadPacked(PackedReader& reader, CallCodeRecord& record) {
    record.Empty = reader.I16();
    record.Spare2 = reader.U8();
    record.Standard = reader.U8();
    record.DigitCount = reader.U8();
    record.TonePeriod = reader.U8();
    reader.Text(record.Digits);
    reader.Text(record.Name);
}

// The layout is 5 bytes, the self ID text, 4 bytes and five 16-bit values, then the info codes,
// the two PTT ID codes and the call list.
void WritePacked(PackedWriter& writer, const FiveToneRecord& record) {
    writer.U8(record.Spare0);
    writer.U8(record.DecodeResponse);
    writer.U8(record.Standard);
    writer.U8(record.SelfIdLength);
    writer.U8(record.TonePeriod);
    writer.Text(record.SelfId);
    writer.U8(record.TimeC);
    writer.U8(record.TimeA);
    writer.U8(record.TimeB);
    writer.U8(record.ValueD);
    writer.I16(record.FirstDigitDelay);
    writer.I16(record.PauseTime);
    writer.I16(record.PauseCodeRange);
    writer.I16(record.SideTone);
    writer.I16(record.AniSeparator);
    for (const InfoCodeRecord& info : record.InfoCodes) WritePacked(writer, info);
    WritePacked(writer, record.PttIdBegin);
    WritePacked(writer, record.PttIdEnd);
    for (const CallCodeRecord& entry : record.CallList) WritePacked(writer, entry);
}

// Mirror of the writer. Changing the order or the width of any field on one side misaligns every
// field read after it.
void ReadPacked(PackedReader& reader, FiveToneRecord& record) {
    record.Spare0 = reader.U8();
    record.DecodeResponse = reader.U8();
    record.Standard = reader.U8();
    record.SelfIdLength = reader.U8();
    record.TonePeriod = reader.U8();
    reader.Text(record.SelfId);
    record.TimeC = reader.U8();
    record.TimeA = reader.U8();
    record.TimeB = reader.U8();
    record.ValueD = reader.U8();
    record.FirstDigitDelay = reader.I16();
    record.PauseTime = reader.I16();
    record.PauseCodeRange = reader.I16();
    record.SideTone = reader.I16();
    record.AniSeparator = reader.I16();
    for (InfoCodeRecord& info : record.InfoCodes) ReadPacked(reader, info);
    ReadPacked(reader, record.PttIdBegin);
    ReadPacked(reader, record.PttIdEnd);
    for (CallCodeRecord& entry : record.CallList) ReadPacked(reader, entry);
}

}  // namespace mv38::codeplug
