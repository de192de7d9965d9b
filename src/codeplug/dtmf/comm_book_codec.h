#pragma once

#include <cstdint>
#include <string_view>

#include "codeplug/codec_context.h"

namespace mv38::codeplug {

// The communication book in the image, two tables of 128 slots of 8 bytes:
//
//   10464 + 8 x e  CallId of entry e: 5 character codes, NUL padded; slot bytes 5..7 are 0
//   11488 + 8 x e  CallName of entry e: 7 character codes, NUL padded; slot byte 7 is 0
//
// An entry without a numeric identity is written with five 0 bytes as its identity.

// The sort key of an entry: the value of a numeric identity, 100000 for anything else, so that
// entries without a number sort after every numbered one.
std::int32_t CallIdValue(std::string_view callId);

// Sorts the communication book it is given by CallIdValue (the order the radio lists its contacts
// in) and writes it. Within EncodeAll that is the pass's own copy: the user's order stays.
void EncodeCommBook(CodecContext& context);

// Replaces all 128 entries from the image; identities are taken byte for byte.
void DecodeCommBook(CodecContext& context);

}  // namespace mv38::codeplug
