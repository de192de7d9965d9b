#pragma once

#include <filesystem>

#include "codeplug/configuration.h"
#include "files/file_state.h"

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::files {

// What the data file functions work on: the live configuration, the current data file and the
// model identity that a file brings with it.
struct DataFileContext {
    codeplug::Configuration& Config;
    FileState& File;
    base::AppState& App;
};

// Marks the live header with the current model, band version and file version and copies the
// live records into the snapshot: the header and settings whole, the channel positions
// 0..ChannelCount-1 (later positions of the snapshot keep what they held).
void TakeSnapshot(const DataFileContext& context);

// Makes the snapshot the live configuration: header and settings whole, the channel positions
// 0..ChannelCount-1; the model text and band version become the current model identity and
// band limits.
void RestoreFromSnapshot(const DataFileContext& context);

// Writes the live configuration to path, which then becomes DataFileName. The previous file is
// replaced only once the new one is complete; on a fault it stays as it was, the file name, the
// snapshot and Untitled keep their values and "file error." is shown. Returns true when the file
// was written.
bool SaveDataFile(const std::filesystem::path& path, const DataFileContext& context, base::Prompts& prompts);

// Opens path with every check, in order: its length ("File Data Error!"), the model ("Model
// Error!"), the version ("Version Error!"), the band version ("Model Error!") and its channel list
// ("File Data Error!"). A refused or unreadable file ("file error.") changes nothing, not even
// DataFileName, so a later Save cannot overwrite the refused file. On success the file, with its
// tone codes corrected (NormalizeToneCodes), becomes the live configuration, the snapshot and
// DataFileName, and the caller refreshes the main window.
bool LoadDataFile(const std::filesystem::path& path, const DataFileContext& context, base::Prompts& prompts);

// Loads a template from the Init folder without the length, model and version checks. As stored
// takes the file as it is but for its tone codes (NormalizeToneCodes); otherwise the file is made
// the current model's (header, start channels) and the snapshot taken. An unreadable template leaves the live records as they are
// and takes the snapshot, silently. Returns true when the template was loaded.
enum class TemplateUse { AsStored, ForCurrentModel };
bool LoadDefaultsFile(const std::filesystem::path& path, TemplateUse use, const DataFileContext& context);

}  // namespace mv38::files
