/*
 * Rechecks a 5-Tone alarm code against the call list, and writes and reads the alert block as 12
 * single bytes of the data file. Both directions take their field order from one helper, so the
 * file layout is defined in a single place. A DTMF or absent code is never changed.
 */
#include "codeplug/options/alert_block.h"

#include <array>

#include "codeplug/five_tone/five_tone_record.h"

namespace mv38::codeplug {

namespace {

// The AlarmIdType value that marks a 5-Tone code. Any other type makes the recheck return at once.
constexpr std::uint8_t kFiveToneAlarmId = 2;

// The data file order of the fields, shared by the writer and the reader.
template <typename Block>
auto FieldsInFileOrder(Block& block) {
    // The template lets the same list yield const pointers for the writer and mutable pointers for
    // the reader.
    return std::array{&block.AlarmMode,          &block.AlarmIdType,   &block.AlarmIdCode,
                      &block.AlarmTime,          &block.AlarmTxTime,   &block.AlarmRxTime,
                      &block.AlarmChannelSelect, &block.AlarmChannel,  &block.AlarmCycle,
                      &block.LoneWorkAutoDetect, &block.LoneWorkPreAlert, &block.LoneWorkTime};
}

}  // namespace

void RecheckAlertCode(AlertBlock& block, const FiveToneRecord& fiveTone) {
    if (block.AlarmIdType != kFiveToneAlarmId) return;
    // The int16 entry number from the call-list check is cast back to the byte the block stores.
    block.AlarmIdCode = static_cast<std::uint8_t>(ValidFiveToneCode(fiveTone, block.AlarmIdCode));
}

void WritePacked(PackedWriter& writer, const AlertBlock& block) {
    for (const std::uint8_t* field : FieldsInFileOrder(block)) writer.U8(*field);
}

void ReadPacked(PackedReader& reader, AlertBlock& block) {
    for (std::uint8_t* field : FieldsInFileOrder(block)) *field = reader.U8();
}

}  // namespace mv38::codeplug
