/*
 * Moves the DTMF record to and from the data file. VisitFields names each member once in stored
 * order, and WritePacked and ReadPacked walk that one list with PackField or UnpackField, so both
 * directions keep the same order. A DtmfCode is stored as its digit text and then its 16-bit
 * count.
 */
#include "codeplug/dtmf/dtmf_record.h"

#include "codeplug/packed_fields.h"

namespace mv38::codeplug {

// Found by the array packing of packed_fields.h, so not in an unnamed namespace.
template <std::size_t N>
void PackField(PackedWriter& writer, const DtmfCode<N>& code) {
    writer.Text(code.Digits);
    writer.I16(code.Count);
}
template <std::size_t N>
void UnpackField(PackedReader& reader, DtmfCode<N>& code) {
    reader.Text(code.Digits);
    code.Count = reader.I16();
}

namespace {

// The data-file order of the fields.
template <typename Record, typename Visit>
void VisitFields(Record& record, Visit visit) {
    // ExtraCode3 comes before ExtraCode4 here, the reverse of their image addresses.
    visit(record.DtmfCodes);
    visit(record.ExtraCode1);
    visit(record.ExtraCode2);
    visit(record.ExtraCode3);
    visit(record.ExtraCode4);
    visit(record.DtmfList1);
    visit(record.DtmfList2);
    visit(record.DtmfList3);
    visit(record.IdLength);
    visit(record.IdCode);
    visit(record.DtmfParam1);
    visit(record.DtmfParam2);
    visit(record.DtmfParam3);
    visit(record.DtmfParam4);
    visit(record.DtmfParam5);
    visit(record.DtmfParam6);
    visit(record.DtmfParam7);
    visit(record.DtmfParam8);
    visit(record.DtmfParam9);
}

}  // namespace

void WritePacked(PackedWriter& writer, const DtmfRecord& record) {
    VisitFields(record, [&writer](const auto& field) { PackField(writer, field); });
}

void ReadPacked(PackedReader& reader, DtmfRecord& record) {
    VisitFields(record, [&reader](auto& field) { UnpackField(reader, field); });
}

}  // namespace mv38::codeplug
