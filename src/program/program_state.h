#pragma once

#include "base/app_state.h"
#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/codec_context.h"
#include "codeplug/configuration.h"
#include "codeplug/device_info.h"
#include "codeplug/image/codeplug_image.h"
#include "factory/test_recorder.h"
#include "files/data_file.h"
#include "files/file_state.h"
#include "link/transfers.h"

namespace mv38::program {

// The one state object: created by main and handed by reference to the windows, the
// command-line tool and the tests.
struct ProgramState {
    base::AppState App;
    codeplug::Configuration Config;
    files::FileState File;
    codeplug::CodeplugImage Image;
    factory::TestRecorder Recorder;
    codeplug::ChannelClipboard Clipboard;  // copy, cut and paste of the channel list
    codeplug::DeviceInfoBlock DeviceBlock;  // filled by the device-information read
    codeplug::DeviceInfo Device;            // decoded from it after each successful read

    codeplug::CodecContext Codecs() { return {Image, Config, &Recorder, App}; }

    files::DataFileContext DataFile() { return {Config, File, App}; }

    // What the transfers work on; a completed read is adopted as AdoptRead says, outside any
    // undo history (the command-line tool). The windows use Document::ForTransfers.
    link::TransferData ForTransfers();
};

// A configuration just decoded from a radio's image becomes the program's: its tone codes are
// corrected, and it is an untitled data file that is not modified.
void AdoptRead(ProgramState& state);

}  // namespace mv38::program
