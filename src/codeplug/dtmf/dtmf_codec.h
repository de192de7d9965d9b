#pragma once

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

// The DTMF codes and parameters in the image, 6544..6879, and the code presence bits:
//
//   6544 + 16 x i  DtmfCodes[i] (i = 0..15), presence bit i mod 8 of 12910 + i div 8
//   6800 ExtraCode1    6816 ExtraCode2    6832 ExtraCode4    6848 ExtraCode3
//   6864 DtmfParam1    6867 DtmfParam5    6870..6872 IdCode, one digit value a byte
//   6865 DtmfParam2    6868 DtmfParam4    6873 DtmfParam9    6875 DtmfParam8
//   6866 DtmfParam3    6869 DtmfParam6    6874 DtmfParam7    6876..6879 unused
//
// A code takes 16 bytes, one digit value 0..15 a byte, 0xFF where no digit is. DtmfList2 travels
// with the function settings; DtmfList1, DtmfList3 and IdLength stay in the record.

struct DtmfRecord;

// Writes the DTMF region and leaves the record as it is; IdCode goes out as the three digits
// NormalizeIdCode makes of it. A value that does not fit its byte or a digit that is not
// hexadecimal fails the step.
void EncodeDtmf(CodecContext& context);

// Makes IdCode the identity the radio keeps: three decimal digits and a NUL. A longer identity
// is cut to its first three characters, a shorter one gets leading zeros, anything that is not
// decimal digits becomes "000". EncodeAll runs it on its copy, so the user's entry stays as it is
// in the configuration and the data file.
void NormalizeIdCode(DtmfRecord& record);

// Replaces the DTMF record from the image; DtmfList1..3 keep their values.
void DecodeDtmf(CodecContext& context);

}  // namespace mv38::codeplug
