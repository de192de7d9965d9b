#pragma once

#include <string>

namespace mv38::files {

// Placeholder until the data file lands: the current file and its snapshot.
struct FileState {
    std::string DataFileName = "new.dat";
    bool Untitled = true;
};

}  // namespace mv38::files
