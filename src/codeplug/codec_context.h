#pragma once

#include <stdexcept>
#include <string>

namespace mv38::base {
struct AppState;
}

namespace mv38::codeplug {

class CodeplugImage;
struct Configuration;
class EncodeObserver;
enum class EncodeGroup;

// What a region encoder or decoder works on.
struct CodecContext {
    CodeplugImage& Image;
    Configuration& Config;
    EncodeObserver* Observer;  // none outside the automatic test
    const base::AppState& App;

    // The observer when it wants to hear of the group, else none.
    EncodeObserver* ObserverFor(EncodeGroup group) const;
};

// Thrown by an encoder for a value its region cannot hold. Its text says which field and value
// ("receive frequency \"04A500000\" is not decimal"); the pass keeps it beside the step's
// failure message.
class EncodeFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Encodes one part of a region (a channel, a code); a fault is thrown again with the part's name,
// which partName gives only then, in front: "channel 17: receive frequency ...".
template <typename PartName, typename Encode>
void EncodePart(PartName&& partName, Encode&& encode) {
    try {
        encode();
    } catch (const EncodeFault& fault) {
        throw EncodeFault(std::string(partName()) + ": " + fault.what());
    }
}

}  // namespace mv38::codeplug
