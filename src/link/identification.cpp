/*
 * Recognises and decodes the radio's identification reply and compares it with what the
 * application expects of the radio.
 */
#include "link/identification.h"

#include "base/app_state.h"
#include "link/frames.h"

namespace mv38::link {

bool IsIdentificationReply(std::span<const std::uint8_t> reply) {
    // Only the length and the first and last bytes are checked; the fields in between are taken as
    // they come.
    return reply.size() == kIdentificationReplyLength && reply.front() == kIdentifyReplyCommand &&
           reply.back() == kAck;
}

Identification ParseIdentification(std::span<const std::uint8_t> reply) {
    Identification radio;
    for (std::uint8_t byte : reply.subspan(kIdentificationModelOffset, kIdentificationModelLength)) {
        // The model stops at the first padding byte, so any text after one is dropped.
        if (byte == 0xFF || byte == 0x00) break;
        radio.Model.push_back(static_cast<char>(byte));
    }
    radio.ModelType = reply[kIdentificationTypeOffset];
    // Unlike the model, the version skips padding wherever it lies instead of stopping at it.
    for (std::uint8_t byte : reply.subspan(kIdentificationVersionOffset, kIdentificationVersionLength))
        if (byte != 0xFF && byte != 0x00) radio.Version.push_back(static_cast<char>(byte));
    return radio;
}

std::vector<base::BuiltInText> IdentificationFaults(const Identification& radio, const base::AppState& app,
                                                   bool writing) {
    std::vector<base::BuiltInText> faults;
    // The version is compared only when the model matches, so at most one of these two faults is
    // reported.
    if (radio.Model != base::kDefaultModelId)
        faults.push_back(base::BuiltInText::ModelMismatch);
    else if (radio.Version != app.ExpectedVersion)
        faults.push_back(base::BuiltInText::VersionMismatch);
    // The band version is checked only before a write.
    if (writing && radio.ModelType != app.ModelType) faults.push_back(base::BuiltInText::BandMismatch);
    return faults;
}

}  // namespace mv38::link
