/*
 * Defines the data file layout. WriteConfigRecord and ReadConfigRecord move the header and
 * settings in one fixed field order. PackDataFile and UnpackDataFile add every channel record
 * after that block. Both functions must list the fields in the same order. Any added or resized
 * field has to change both functions and the static_asserts, or files written and read would no
 * longer line up.
 */
#include "files/config_record.h"

namespace mv38::files {

using codeplug::PackedReader;
using codeplug::PackedWriter;

// The sum of field sizes must equal the offset table in the header: 8 for the model text, 2 for
// the type, 4 for the version, then the records, then two 2-byte I16 values for ChannelCount and
// the spare field. A size change anywhere stops the build here.
static_assert(8 + 2 + 4 + codeplug::kDtmfRecordPackedSize + codeplug::kTwoToneRecordPackedSize +
                  codeplug::kFiveToneRecordPackedSize + codeplug::kOptionRecordPackedSize +
                  codeplug::kScanBlockPackedSize + codeplug::kAlertBlockPackedSize + 2 + 2 +
                  codeplug::kFmChannelListPackedSize + codeplug::kCommBookListPackedSize +
                  codeplug::kToneTipsBlockPackedSize ==
              kConfigRecordPackedSize);
// Pins the total: 10642 + 203×174 = 10642 + 35322 = 45964 bytes.
static_assert(kDataFileSize == 45964);

void WriteConfigRecord(PackedWriter& writer, const codeplug::Configuration& config) {
    writer.Text(config.ModelText);
    writer.I16(config.ModelType);
    writer.Text(config.VersionText);
    WritePacked(writer, config.Settings.Dtmf);
    WritePacked(writer, config.Settings.TwoTone);
    WritePacked(writer, config.Settings.FiveTone);
    WritePacked(writer, config.Settings.Options);
    WritePacked(writer, config.Settings.Scan);
    WritePacked(writer, config.Settings.Alert);
    // Only the count is stored here. The records of all positions follow after the whole config
    // record.
    writer.I16(config.Channels.ChannelCount);
    writer.I16(config.Spare);
    WritePacked(writer, config.FmChannels);
    WritePacked(writer, config.CommBook);
    WritePacked(writer, config.ToneTips);
}

void ReadConfigRecord(PackedReader& reader, codeplug::Configuration& config) {
    reader.Text(config.ModelText);
    config.ModelType = reader.I16();
    reader.Text(config.VersionText);
    ReadPacked(reader, config.Settings.Dtmf);
    ReadPacked(reader, config.Settings.TwoTone);
    ReadPacked(reader, config.Settings.FiveTone);
    ReadPacked(reader, config.Settings.Options);
    ReadPacked(reader, config.Settings.Scan);
    ReadPacked(reader, config.Settings.Alert);
    config.Channels.ChannelCount = reader.I16();
    config.Spare = reader.I16();
    ReadPacked(reader, config.FmChannels);
    ReadPacked(reader, config.CommBook);
    ReadPacked(reader, config.ToneTips);
}

std::vector<std::uint8_t> PackDataFile(const codeplug::Configuration& config) {
    PackedWriter writer;
    WriteConfigRecord(writer, config);
    // Every element of Records is written, used or not, so the file length does not depend on
    // ChannelCount.
    for (const codeplug::ChannelRecord& record : config.Channels.Records) WritePacked(writer, record);
    return writer.Take();
}

void UnpackDataFile(std::span<const std::uint8_t> bytes, codeplug::Configuration& config) {
    PackedReader reader(bytes);
    ReadConfigRecord(reader, config);
    // When the bytes end early the configuration is left partly overwritten. That is why Unpack in
    // data_file.cpp unpacks into a copy of the snapshot.
    for (codeplug::ChannelRecord& record : config.Channels.Records) ReadPacked(reader, record);
}

}  // namespace mv38::files
