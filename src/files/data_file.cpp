#include "files/data_file.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>

#include "app/band_versions.h"
#include "app/language_texts.h"
#include "app/program_state.h"
#include "app/prompts.h"
#include "codeplug/new_configuration.h"
#include "files/config_record.h"
#include "files/file_io.h"

namespace mv38::files {
namespace {

using codeplug::ChannelList;
using codeplug::Configuration;

int UsedPositions(const ChannelList& list) {
    return std::clamp<int>(list.ChannelCount, 0, codeplug::address::kChannelPositions);
}

// Copies the header and settings and the used channel positions; later positions of the target
// keep what they held.
void CopyRecords(const Configuration& from, Configuration& to) {
    ChannelList channels = to.Channels;
    const int used = UsedPositions(from.Channels);
    std::copy_n(from.Channels.Records.begin(), used, channels.Records.begin());
    channels.ChannelCount = from.Channels.ChannelCount;
    to = from;
    to.Channels = std::move(channels);
}

void StampHeader(Configuration& config, const app::AppState& app) {
    config.ModelText = app::kDefaultModelId;
    config.VersionText = app::kDefaultVersion;
    config.ModelType = app.ModelType;
}

// The rest of the program relies on a channel list of at most 203 positions whose records carry
// distinct numbers 1..203.
bool ChannelListIsSound(const ChannelList& list) {
    if (list.ChannelCount < 0 || list.ChannelCount > codeplug::address::kChannelPositions) return false;
    std::bitset<codeplug::address::kChannelPositions + 1> seen;
    for (int position = 0; position < list.ChannelCount; ++position) {
        const int number = list.Records[static_cast<std::size_t>(position)].ChannelNumber;
        if (number < 1 || number > codeplug::address::kChannelPositions) return false;
        if (seen.test(static_cast<std::size_t>(number))) return false;
        seen.set(static_cast<std::size_t>(number));
    }
    return true;
}

// The data file's bytes as a configuration, starting from the current snapshot so that
// nothing else of it changes. Nothing when the bytes end early.
std::optional<Configuration> Unpack(std::span<const std::uint8_t> bytes, const Configuration& start) {
    Configuration config = start;
    try {
        UnpackDataFile(bytes, config);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return config;
}

void ShowMessage(app::Prompts& prompts, std::string_view text) {
    prompts.ShowMessage(std::string(text), app::kProgramTitle, app::MessageIcon::None, app::MessageButtons::Ok);
}

}  // namespace

void TakeSnapshot(app::ProgramState& state) {
    StampHeader(state.Config, state.App);
    CopyRecords(state.Config, state.File.Snapshot);
}

void RestoreFromSnapshot(app::ProgramState& state) {
    FileSnapshot& snapshot = state.File.Snapshot;
    const std::string model = snapshot.ModelText.Clean();
    snapshot.ModelText = model;
    CopyRecords(snapshot, state.Config);
    state.App.ModelId = model;
    state.App.ModelName = app::GetModelName(model);
    state.App.ModelType = snapshot.ModelType;
    state.App.BandText = app::BandTextForType(snapshot.ModelType);
    app::ParseBandText(state.App);
}

bool SaveDataFile(app::ProgramState& state, app::Prompts& prompts) {
    StampHeader(state.Config, state.App);
    // The snapshot moves only once the file is on disk, so a failed save still counts as modified.
    FileSnapshot saved = state.File.Snapshot;
    CopyRecords(state.Config, saved);
    if (!WriteFileReplacing(state.File.DataFileName, PackDataFile(saved))) {
        ShowMessage(prompts, app::BuiltIn(app::BuiltInText::FileFault, state.App));
        return false;
    }
    state.File.Snapshot = std::move(saved);
    state.File.Untitled = false;
    return true;
}

bool LoadDataFile(app::ProgramState& state, app::Prompts& prompts) {
    const auto bytes = ReadFileBytes(state.File.DataFileName, kDataFileSize);
    if (!bytes) {
        ShowMessage(prompts, app::BuiltIn(app::BuiltInText::FileFault, state.App));
        return false;
    }
    if (bytes->size() != kDataFileSize) {
        ShowMessage(prompts, "File Data Error!");
        return false;
    }
    std::optional<Configuration> loaded = Unpack(*bytes, state.File.Snapshot);
    if (!loaded) {
        ShowMessage(prompts, app::BuiltIn(app::BuiltInText::FileFault, state.App));
        return false;
    }
    if (loaded->ModelText.Clean() != app::kDefaultModelId) {
        ShowMessage(prompts, "Model Error!");
        return false;
    }
    if (loaded->VersionText.Clean() != app::kDefaultVersion) {
        ShowMessage(prompts, "Version Error!");
        return false;
    }
    if (!ChannelListIsSound(loaded->Channels)) {
        ShowMessage(prompts, "File Data Error!");
        return false;
    }
    state.File.Snapshot = std::move(*loaded);
    RestoreFromSnapshot(state);
    state.File.Untitled = false;
    return true;
}

bool LoadDefaultsFile(app::ProgramState& state, const std::filesystem::path& path, TemplateUse use) {
    const auto bytes = ReadFileBytes(path, kDataFileSize);
    std::optional<Configuration> loaded;
    if (bytes) loaded = Unpack(*bytes, state.File.Snapshot);
    if (!loaded || !ChannelListIsSound(loaded->Channels)) {
        TakeSnapshot(state);
        return false;
    }
    if (use == TemplateUse::ForCurrentModel) StampHeader(*loaded, state.App);
    state.File.Snapshot = std::move(*loaded);
    RestoreFromSnapshot(state);
    if (use == TemplateUse::ForCurrentModel) {
        codeplug::DefaultStartChannels(state);
        TakeSnapshot(state);
    }
    return true;
}

void NewDataFile(app::ProgramState& state, app::Prompts& prompts) {
    codeplug::NewConfiguration(state, prompts);
}

}  // namespace mv38::files
