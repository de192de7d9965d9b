#pragma once

#include <stdexcept>
#include <string>

namespace mv38::app {
struct AppState;
class Prompts;
}  // namespace mv38::app

namespace mv38::factory {
struct TestRecorder;
}

namespace mv38::codeplug {

class CodeplugImage;
struct Configuration;

// What a region encoder or decoder works on.
struct CodecContext {
    CodeplugImage& Image;
    Configuration& Config;
    factory::TestRecorder& Recorder;
    const app::AppState& App;
    app::Prompts& Prompts;
};

// Thrown by an encoder for a value its region cannot hold; the pass turns it into the step's
// failure message.
class EncodeFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mv38::codeplug
