#pragma once

#include <filesystem>

namespace mv38::app {
struct ProgramState;
class Prompts;
}  // namespace mv38::app

namespace mv38::files {

// Marks the live header with the current model, band version and file version and copies the
// live records into the snapshot: the header and settings whole, the channel positions
// 0..ChannelCount-1 (later positions of the snapshot keep what they held).
void TakeSnapshot(app::ProgramState& state);

// Makes the snapshot the live configuration: header and settings whole, the channel positions
// 0..ChannelCount-1; the model text and band version become the current model identity and
// band limits.
void RestoreFromSnapshot(app::ProgramState& state);

// Writes the live configuration to DataFileName. The previous file is replaced only once the new
// one is complete; on a fault it stays as it was, the snapshot and Untitled keep their values and
// "file error." is shown. Returns true when the file was written.
bool SaveDataFile(app::ProgramState& state, app::Prompts& prompts);

// Opens DataFileName with every check, in order: its length ("File Data Error!"), the model
// ("Model Error!"), the version ("Version Error!") and its channel list ("File Data Error!"). A
// refused or unreadable file ("file error.") changes nothing. On success the file becomes the
// live configuration and the snapshot, and the caller refreshes the main window.
bool LoadDataFile(app::ProgramState& state, app::Prompts& prompts);

// Loads a template from the Init folder without the length, model and version checks. As stored
// takes the file as it is; otherwise the file is made the current model's (header, start
// channels) and the snapshot taken. An unreadable template leaves the live records as they are
// and takes the snapshot, silently. Returns true when the template was loaded.
enum class TemplateUse { AsStored, ForCurrentModel };
bool LoadDefaultsFile(app::ProgramState& state, const std::filesystem::path& path, TemplateUse use);

// A new configuration in place of the current one (the caller refreshes the main window).
void NewDataFile(app::ProgramState& state, app::Prompts& prompts);

}  // namespace mv38::files
