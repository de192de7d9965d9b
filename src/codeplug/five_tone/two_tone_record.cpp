/*
 * Resets the two-tone record to its defaults, picks a valid entry number, and moves the record to
 * and from the data file: the settings first, then every list entry in order, each through a
 * visitor shared by writing and reading.
 */
#include "codeplug/five_tone/two_tone_record.h"

#include "codeplug/channels/entry_number.h"
#include "codeplug/packed_fields.h"

namespace mv38::codeplug {

// All entries are first emptied and zeroed, then entry 0 alone is put in use; names are not
// touched.
void ResetTwoTone(TwoToneRecord& record) {
    for (TwoToneEntry& entry : record.TwoToneList) {
        entry.Empty = 1;
        entry.FirstDivider = 0;
        entry.SecondDivider = 0;
        entry.FirstTone = 0;
        entry.SecondTone = 0;
    }
    TwoToneEntry& first = record.TwoToneList[0];
    first.Empty = 0;
    first.FirstDivider = 14920;
    first.SecondDivider = 5172;
    first.FirstTone = 3217;
    first.SecondTone = 9281;

    TwoToneSettings& settings = record.Settings;
    // The pair settings take the same tones and dividers as entry 0.
    settings.PairFirstTone = 3217;
    settings.PairSecondTone = 9281;
    settings.DecodePair = 0;
    settings.PairFirstDivider = 14920;
    settings.PairSecondDivider = 5172;
    settings.TimeC = 0;
    settings.DecodeResponse = 0;
    settings.SideTone = 0;
    settings.ToneA = 3217;
    settings.ToneB = 9281;
    settings.ToneC = 6265;
    settings.ToneD = 20438;
    settings.Time1 = 5;
    settings.Time2 = 5;
    settings.Time3 = 10;
    settings.Time4 = 0;
}

// After a reset entry 0 is the only entry in use.
std::int16_t ValidTwoToneCode(const TwoToneRecord& record, std::int16_t entry) {
    return ValidEntryNumber(record.TwoToneList, entry);
}

namespace {

// The data-file order of the fields: the pair settings and the entries' dividers and tones high
// byte first, tones A to D low byte first.
template <typename Settings, typename Visit>
void VisitSettings(Settings& settings, Visit visit) {
    visit(AsBigEndian(settings.PairFirstTone));
    visit(AsBigEndian(settings.PairSecondTone));
    visit(settings.DecodePair);
    visit(AsBigEndian(settings.PairFirstDivider));
    visit(AsBigEndian(settings.PairSecondDivider));
    visit(settings.TimeC);
    visit(settings.DecodeResponse);
    visit(settings.SideTone);
    visit(settings.ToneA);
    visit(settings.ToneB);
    visit(settings.ToneC);
    visit(settings.ToneD);
    visit(settings.Time1);
    visit(settings.Time2);
    visit(settings.Time3);
    visit(settings.Time4);
}

template <typename Entry, typename Visit>
void VisitEntry(Entry& entry, Visit visit) {
    visit(entry.Empty);
    visit(AsBigEndian(entry.FirstDivider));
    visit(AsBigEndian(entry.SecondDivider));
    visit(AsBigEndian(entry.FirstTone));
    visit(AsBigEndian(entry.SecondTone));
    visit(entry.Name);
}

}  // namespace

void WritePacked(PackedWriter& writer, const TwoToneRecord& record) {
    const auto pack = [&writer](const auto& field) { PackField(writer, field); };
    VisitSettings(record.Settings, pack);
    for (const TwoToneEntry& entry : record.TwoToneList) VisitEntry(entry, pack);
}

void ReadPacked(PackedReader& reader, TwoToneRecord& record) {
    // auto&& lets the lambda take both plain members and whatever AsBigEndian yields, which an
    // auto& parameter may not bind.
    const auto unpack = [&reader](auto&& field) { UnpackField(reader, field); };
    VisitSettings(record.Settings, unpack);
    for (TwoToneEntry& entry : record.TwoToneList) VisitEntry(entry, unpack);
}

}  // namespace mv38::codeplug
