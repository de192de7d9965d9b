#pragma once

#include "files/file_state.h"

namespace mv38::files {

// True when the live records differ from the snapshot in anything the user could have changed:
// channels are matched by number wherever they sit in the list, the tuning step and the reserved
// tail of a channel do not count, texts are compared as CleanFixedText reads them and a counted
// code only over the characters its count covers.
bool IsModified(const codeplug::Configuration& live, const FileSnapshot& saved);

}  // namespace mv38::files
