/*
 * Resets the 5-Tone record to its defaults, picks a valid call-list entry number, and moves the
 * info code, call code and whole 5-Tone records to and from the data file. Each record has one
 * visitor listing its fields in stored order, walked by WritePacked with PackField and by
 * ReadPacked with UnpackField, so both directions share that order.
 */
#include "codeplug/five_tone/five_tone_record.h"

#include <string_view>

#include "codeplug/channels/entry_number.h"
#include "codeplug/packed_fields.h"

namespace mv38::codeplug {

namespace {
// Built with an explicit length so the view holds one NUL character; a view built from "\0" alone
// would have length 0.
constexpr std::string_view kSingleNul{"\0", 1};
}

void ResetFiveTone(FiveToneRecord& record) {
    record.Spare0 = 0;
    record.DecodeResponse = 0;
    record.Standard = 0;
    record.SelfIdLength = 0;
    record.TonePeriod = 70;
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
    // Every call-list entry is marked empty, so after a reset none is in use.
    for (CallCodeRecord& entry : record.CallList) {
        entry.Empty = 1;
        entry.Spare2 = 0;
        entry.Standard = 0;
        entry.DigitCount = 0;
        entry.TonePeriod = 70;
        entry.Digits = "";
    }
}

std::int16_t ValidFiveToneCode(const FiveToneRecord& record, std::int16_t entry) {
    return ValidEntryNumber(record.CallList, entry);
}

namespace {

// The data-file order of the fields of each record.
template <typename Info, typename Visit>
void VisitInfoCode(Info& record, Visit visit) {
    visit(record.DecodeFunction);
    visit(record.DecodeResponse);
    visit(record.DigitCount);
    visit(record.Digits);
    visit(record.Name);
}

template <typename Call, typename Visit>
void VisitCallCode(Call& record, Visit visit) {
    // Empty is stored for the PTT-ID codes too, although only the call list reads it.
    visit(record.Empty);
    visit(record.Spare2);
    visit(record.Standard);
    visit(record.DigitCount);
    visit(record.TonePeriod);
    visit(record.Digits);
    visit(record.Name);
}

template <typename FiveTone, typename Visit>
void VisitFiveTone(FiveTone& record, Visit visit) {
    // TimeC comes before TimeA here, while the image holds TimeA, TimeB, ValueD and then TimeC.
    visit(record.Spare0);
    visit(record.DecodeResponse);
    visit(record.Standard);
    visit(record.SelfIdLength);
    visit(record.TonePeriod);
    visit(record.SelfId);
    visit(record.TimeC);
    visit(record.TimeA);
    visit(record.TimeB);
    visit(record.ValueD);
    visit(record.FirstDigitDelay);
    visit(record.PauseTime);
    visit(record.PauseCodeRange);
    visit(record.SideTone);
    visit(record.AniSeparator);
    // Whole arrays and nested records are handed on as single fields.
    visit(record.InfoCodes);
    visit(record.PttIdBegin);
    visit(record.PttIdEnd);
    visit(record.CallList);
}

}  // namespace

void WritePacked(PackedWriter& writer, const InfoCodeRecord& record) {
    VisitInfoCode(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, InfoCodeRecord& record) {
    VisitInfoCode(record, [&reader](auto& field) { UnpackField(reader, field); });
}

void WritePacked(PackedWriter& writer, const CallCodeRecord& record) {
    VisitCallCode(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, CallCodeRecord& record) {
    VisitCallCode(record, [&reader](auto& field) { UnpackField(reader, field); });
}

void WritePacked(PackedWriter& writer, const FiveToneRecord& record) {
    VisitFiveTone(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, FiveToneRecord& record) {
    VisitFiveTone(record, [&reader](auto& field) { UnpackField(reader, field); });
}

}  // namespace mv38::codeplug
