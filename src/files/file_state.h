#pragma once

#include <string>

#include "codeplug/configuration.h"

namespace mv38::files {

// The records as they were at the last save, load, completed radio read or new configuration.
// The data file is written from it and the modified check compares the live records with it.
// Its channel positions from ChannelCount on keep whatever they held before.
using FileSnapshot = codeplug::Configuration;

// The current data file and communication book file.
struct FileState {
    std::string DataFileName = "new.dat";
    // While true, Save asks for a name as Save As does.
    bool Untitled = true;
    std::string BookFileName = "new.cb";
    FileSnapshot Snapshot;
};

}  // namespace mv38::files
