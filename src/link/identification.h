#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/language_texts.h"

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::link {

// What the radio says about itself in its identification reply.
struct Identification {
    std::string Model;            // ends at the first FF or 00 of its field
    std::int16_t ModelType = 0;   // the band version
    std::string Version;          // the bytes of its field with every FF and 00 left out
};

// The reply from 'I' to its final ACK.
bool IsIdentificationReply(std::span<const std::uint8_t> reply);
Identification ParseIdentification(std::span<const std::uint8_t> reply);

// The messages of the checks the radio fails, in the order they are shown: a wrong model, else a
// wrong version; then, before a write only, a band version that differs from the configuration's.
std::vector<base::BuiltInText> IdentificationFaults(const Identification& radio, const base::AppState& app,
                                                   bool writing);

}  // namespace mv38::link
