/*
 * Serializes OptionRecord for the data file. VisitFields names every member once in file order and
 * serves both WritePacked and ReadPacked, so the two directions cannot drift apart. The PackField
 * and UnpackField overloads then choose the encoding by member type. Fifty-two 16-bit values (104
 * bytes), the 6- and 8-byte texts and the 98-byte tail add up to kOptionRecordPackedSize, 216
 * bytes.
 */
#include "codeplug/options/option_record.h"

#include "codeplug/packed_fields.h"

namespace mv38::codeplug {

namespace {

// The data-file order of the fields.
template <typename Record, typename Visit>
void VisitFields(Record& record, Visit visit) {
    // Moving or dropping a line here shifts every later field in the file, and the reserved
    // members must stay in place for the sizes to hold.
    visit(record.KeyBeep);
    visit(record.OptionStep);
    visit(record.DisplayModeA);
    visit(record.Reserved);
    visit(record.SquelchLevelA);
    visit(record.SquelchLevelB);
    visit(record.SpeakerVolume);
    visit(record.PasswordEnable);
    visit(record.PowerOnPassword);
    visit(record.ScanMode);
    visit(record.ScanResumeTime);
    visit(record.AutoPowerOn);
    visit(record.MainSubDirection);
    visit(record.ChannelSetting);
    visit(record.Backlight);
    visit(record.Tot);
    visit(record.AutoPowerOff);
    visit(record.PilotTone);
    visit(record.DisplayDirection);
    visit(record.MicKeyBrightness);
    visit(record.SpeakerSwitch);
    visit(record.KeyPA);
    visit(record.TailToneMode);
    visit(record.TailToneFrequency);
    visit(record.KnobMode);
    visit(record.TrfEnable);
    visit(record.PowerOnReset);
    visit(record.NormalChannelStore);
    visit(record.ChannelLock);
    visit(record.SqlKeyFunction);
    visit(record.KeyP);
    visit(record.MemoryChannelA);
    visit(record.VfoMemoryA);
    visit(record.MemoryChannelB);
    visit(record.VfoMemoryB);
    visit(record.PowerOnText);
    visit(record.Vox);
    visit(record.VoxLevel);
    visit(record.VoxDelay);
    visit(record.MicLevel);
    visit(record.ReservedTail);
}

}  // namespace

void WritePacked(PackedWriter& writer, const OptionRecord& record) {
    VisitFields(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, OptionRecord& record) {
    VisitFields(record, [&reader](auto& field) { UnpackField(reader, field); });
}

}  // namespace mv38::codeplug
