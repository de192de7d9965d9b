/*
 * Packs and unpacks channel records for the data file and builds the records a channel number
 * starts from. The writer and the reader walk the same field order in ForEachPackedField, so a
 * field added there changes both directions at once and the two stay matched. DefaultChannel gives
 * the state of a number with nothing entered, and NewChannel starts from it for a channel entered
 * on a frequency.
 */
#include "codeplug/channels/channel_record.h"

#include "codeplug/conversions/frequency_conversions.h"
#include "codeplug/packed_fields.h"

namespace mv38::codeplug {

namespace {

// The fields in data-file order; writer and reader both walk this one list.
template <typename Record, typename Visitor>
void ForEachPackedField(Record& record, Visitor&& visit) {
    visit(record.ChannelNumber);
    visit(record.InUse);
    visit(record.ScanAdd);
    visit(record.RxFrequency);
    visit(record.TxValue);
    visit(record.Shift);
    visit(record.Step);
    visit(record.Power);
    visit(record.Reverse);
    visit(record.TxForbid);
    visit(record.Talkaround);
    visit(record.Bandwidth);
    visit(record.TxToneType);
    visit(record.RxToneType);
    visit(record.DtmfCode);
    visit(record.TxCtcss);
    visit(record.RxCtcss);
    visit(record.TxDcs);
    visit(record.RxDcs);
    visit(record.BusyLock);
    visit(record.DtmfPttId);
    visit(record.FiveTonePttId);
    visit(record.SquelchMode);
    visit(record.OptSignal);
    visit(record.TwoToneCode);
    visit(record.FiveToneCode);
    visit(record.Name);
    visit(record.UserCtcss);
    visit(record.Scramble);
    // ReservedTail is written and read like every other field, so its bytes come back unchanged
    // after a save and load.
    visit(record.ReservedTail);
}

}  // namespace

void WritePacked(PackedWriter& writer, const ChannelRecord& record) {
    // The generic lambda lets each field pick the PackField overload for its own type; ReadPacked
    // does the same with UnpackField.
    ForEachPackedField(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, ChannelRecord& record) {
    ForEachPackedField(record, [&reader](auto& field) { UnpackField(reader, field); });
}

ChannelRecord DefaultChannel(int number) {
    ChannelRecord record;
    record.ChannelNumber = static_cast<std::int16_t>(number);
    record.InUse = 0;
    record.ScanAdd = 1;
    // Nine Fs mark no receive frequency, one of the two forms the RxFrequency field accepts for
    // none.
    record.RxFrequency = "FFFFFFFFF";
    record.TxValue = "000000000";
    record.Shift = 0;
    record.Step = 1;
    record.TxDcs = 17;
    record.RxDcs = 17;
    // 2511 tenths of a hertz, shown as 251.1 by the channel list when the user tone is selected.
    record.UserCtcss = 2511;
    return record;
}

ChannelRecord NewChannel(int number, std::string_view frequency) {
    ChannelRecord record = DefaultChannel(number);
    record.RxFrequency = FrequencyToRecord(frequency);
    // A channel entered on a frequency transmits on it: zero offset and shift off, whatever a
    // caller did to the default.
    record.TxValue = "000000000";
    record.Shift = 0;
    record.InUse = 1;
    return record;
}

// The TRF number is the highest channel number, so this range covers memory channels, both VFOs
// and TRF.
bool IsChannelNumber(int number) { return number >= 1 && number <= address::kTrfNumber; }

bool IsMemoryChannelNumber(int number) {
    // Only 1..kMemoryChannelCount; the VFO and TRF numbers above it are excluded.
    return number >= 1 && number <= static_cast<int>(address::kMemoryChannelCount);
}

}  // namespace mv38::codeplug
