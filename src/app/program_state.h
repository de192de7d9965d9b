#pragma once

#include "app/app_state.h"
#include "codeplug/channel_list_operations.h"
#include "codeplug/codec_context.h"
#include "codeplug/codeplug_image.h"
#include "codeplug/configuration.h"
#include "codeplug/device_info.h"
#include "factory/test_recorder.h"
#include "files/file_state.h"

namespace mv38::app {

class Prompts;

// The one state object: created by main and handed by reference to the windows, the
// command-line tool and the tests.
struct ProgramState {
    AppState App;
    codeplug::Configuration Config;
    files::FileState File;
    codeplug::CodeplugImage Image;
    factory::TestRecorder Recorder;
    codeplug::ChannelClipboard Clipboard;  // copy, cut and paste of the channel list
    bool EncodeOk = true;
    codeplug::DeviceInfoBlock DeviceBlock;  // filled by the device-information read
    codeplug::DeviceInfo Device;            // decoded from it after each successful read

    codeplug::CodecContext CodecContextWith(Prompts& prompts) {
        return {Image, Config, Recorder, App, prompts};
    }
};

}  // namespace mv38::app
