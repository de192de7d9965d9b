/*
 * Sets the two-tone record to its new-configuration values and serializes it. The packed form is
 * the 24-byte settings part followed by each list entry, and byte order differs by field. The pair
 * tones, the pair dividers and the entries' dividers and tones are high byte first, while ToneA to
 * ToneD and the Empty flag are low byte first. WritePacked and ReadPacked must list the fields in
 * the same order and widths.
 */
#include "codeplug/two_tone_record.h"

#include "codeplug/entry_number.h"

namespace mv38::codeplug {

void ResetTwoTone(TwoToneRecord& record) {
    for (TwoToneEntry& entry : record.TwoToneList) {
        // All entries are cleared first and only entry 0 is then filled, so after a reset the list
        // holds a single entry; names keep their text.
        entry.Empty = 1;
        entry.FirstDivider = 0;
        entry.SecondDivider = 0;
        entry.FirstTone = 0;
        entry.SecondTone = 0;
    }
    TwoToneEntry& first = record.TwoToneList[0];
    first.Empty = 0;
    // Entry 0 carries the same divider and tone values as the pair settings below, and its tones
    // equal ToneA and ToneB.
    first.FirstDivider = 14920;
    first.SecondDivider = 5172;
    first.FirstTone = 3217;
    first.SecondTone = 9281;

    TwoToneSettings& settings = record.Settings;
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

std::int16_t ValidTwoToneCode(const TwoToneRecord& record, std::int16_t entry) {
    // The entry number is checked against TwoToneList by the shared ValidEntryNumber rule.
    return ValidEntryNumber(record.TwoToneList, entry);
}

void WritePacked(PackedWriter& writer, const TwoToneRecord& record) {
    const TwoToneSettings& settings = record.Settings;
    writer.U16BigEndian(settings.PairFirstTone);
    writer.U16BigEndian(settings.PairSecondTone);
    writer.U8(settings.DecodePair);
    writer.U16BigEndian(settings.PairFirstDivider);
    writer.U16BigEndian(settings.PairSecondDivider);
    writer.U8(settings.TimeC);
    writer.U8(settings.DecodeResponse);
    writer.U8(settings.SideTone);
    writer.U16(settings.ToneA);
    writer.U16(settings.ToneB);
    writer.U16(settings.ToneC);
    writer.U16(settings.ToneD);
    writer.U8(settings.Time1);
    writer.U8(settings.Time2);
    writer.U8(settings.Time3);
    writer.U8(settings.Time4);
    for (const TwoToneEntry& entry : record.TwoToneList) {
        // Empty goes as a signed 16-bit value, low byte first, unlike the big-endian values after
        // it.
        writer.I16(entry.Empty);
        writer.U16BigEndian(entry.FirstDivider);
        writer.U16BigEndian(entry.SecondDivider);
        writer.U16BigEndian(entry.FirstTone);
        writer.U16BigEndian(entry.SecondTone);
        writer.Text(entry.Name);
    }
}

void ReadPacked(PackedReader& reader, TwoToneRecord& record) {
    TwoToneSettings& settings = record.Settings;
    settings.PairFirstTone = reader.U16BigEndian();
    settings.PairSecondTone = reader.U16BigEndian();
    settings.DecodePair = reader.U8();
    settings.PairFirstDivider = reader.U16BigEndian();
    settings.PairSecondDivider = reader.U16BigEndian();
    settings.TimeC = reader.U8();
    settings.DecodeResponse = reader.U8();
    settings.SideTone = reader.U8();
    settings.ToneA = reader.U16();
    settings.ToneB = reader.U16();
    settings.ToneC = reader.U16();
    settings.ToneD = reader.U16();
    settings.Time1 = reader.U8();
    settings.Time2 = reader.U8();
    settings.Time3 = reader.U8();
    settings.Time4 = reader.U8();
    for (TwoToneEntry& entry : record.TwoToneList) {
        entry.Empty = reader.I16();
        entry.FirstDivider = reader.U16BigEndian();
        entry.SecondDivider = reader.U16BigEndian();
        entry.FirstTone = reader.U16BigEndian();
        entry.SecondTone = reader.U16BigEndian();
        reader.Text(entry.Name);
    }
}

}  // namespace mv38::codeplug
