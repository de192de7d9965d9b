/*
 * Serializes the priority scan block as 18 single bytes in data-file order, matching
 * kScanBlockPackedSize. One pointer array lists the fields for both the writer and the reader.
 */
#include "codeplug/options/scan_block.h"

#include <array>

namespace mv38::codeplug {

namespace {

// The data file order of the fields, shared by the writer and the reader.
template <typename Block>
auto FieldsInFileOrder(Block& block) {
    // Block deduces as const ScanBlock when writing, so the same list yields const pointers there
    // and mutable pointers when reading; every entry must be a std::uint8_t member for the array
    // type to deduce.
    return std::array{&block.ScanBlockMode,   &block.PriorityMode,    &block.RevertChannel,
                      &block.LookBackTimeA,   &block.LookBackTimeB,   &block.RxResumeDelay,
                      &block.TxResumeDelay,   &block.Reserved7,       &block.ScanEntryTone,
                      &block.Reserved9,       &block.Reserved10,      &block.Priority1Group1,
                      &block.Reserved12,      &block.Priority2Group1, &block.Priority1Group2,
                      &block.Priority2Group2, &block.Priority1Group3, &block.Priority2Group3};
}

}  // namespace

void WritePacked(PackedWriter& writer, const ScanBlock& block) {
    for (const std::uint8_t* field : FieldsInFileOrder(block)) writer.U8(*field);
}

void ReadPacked(PackedReader& reader, ScanBlock& block) {
    for (std::uint8_t* field : FieldsInFileOrder(block)) *field = reader.U8();
}

}  // namespace mv38::codeplug
