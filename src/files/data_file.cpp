#include "files/data_file.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <string>

#include "base/app_state.h"
#include "base/file_io.h"
#include "base/language_texts.h"
#include "base/prompts.h"
#include "codeplug/channels/start_channels.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/band_versions.h"
#include "files/config_record.h"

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

void StampHeader(Configuration& config, const base::AppState& app) {
    config.ModelText = base::kDefaultModelId;
    config.VersionText = base::kDefaultVersion;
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

void ShowMessage(base::Prompts& prompts, std::string_view text) {
    prompts.ShowMessage(std::string(text), base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
}

}  // namespace

void TakeSnapshot(const DataFileContext& context) {
    StampHeader(context.Config, context.App);
    CopyRecords(context.Config, context.File.Snapshot);
}

void RestoreFromSnapshot(const DataFileContext& context) {
    FileSnapshot& snapshot = context.File.Snapshot;
    const std::string model = snapshot.ModelText.Clean();
    snapshot.ModelText = model;
    CopyRecords(snapshot, context.Config);
    base::AppState& app = context.App;
    app.ModelId = model;
    app.ModelName = codeplug::GetModelName(model);
    codeplug::SetModelType(app, snapshot.ModelType);
}

bool SaveDataFile(const std::filesystem::path& path, const DataFileContext& context, base::Prompts& prompts) {
    StampHeader(context.Config, context.App);
    // The snapshot moves only once the file is on disk, so a failed save still counts as modified.
    FileSnapshot saved = context.File.Snapshot;
    CopyRecords(context.Config, saved);
    if (!base::WriteFileReplacing(path, PackDataFile(saved))) {
        ShowMessage(prompts, base::BuiltIn(base::BuiltInText::FileFault, context.App));
        return false;
    }
    context.File.Snapshot = std::move(saved);
    context.File.DataFileName = path.string();
    context.File.Untitled = false;
    return true;
}

bool LoadDataFile(const std::filesystem::path& path, const DataFileContext& context, base::Prompts& prompts) {
    const auto bytes = base::ReadFileBytes(path, kDataFileSize);
    if (!bytes) {
        ShowMessage(prompts, base::BuiltIn(base::BuiltInText::FileFault, context.App));
        return false;
    }
    if (bytes->size() != kDataFileSize) {
        ShowMessage(prompts, "File Data Error!");
        return false;
    }
    std::optional<Configuration> loaded = Unpack(*bytes, context.File.Snapshot);
    if (!loaded) {
        ShowMessage(prompts, base::BuiltIn(base::BuiltInText::FileFault, context.App));
        return false;
    }
    if (loaded->ModelText.Clean() != base::kDefaultModelId) {
        ShowMessage(prompts, "Model Error!");
        return false;
    }
    if (loaded->VersionText.Clean() != base::kDefaultVersion) {
        ShowMessage(prompts, "Version Error!");
        return false;
    }
    // A band version the program has no band table for would leave the band checks without limits.
    if (codeplug::BandTextForType(loaded->ModelType).empty()) {
        ShowMessage(prompts, "Model Error!");
        return false;
    }
    if (!ChannelListIsSound(loaded->Channels)) {
        ShowMessage(prompts, "File Data Error!");
        return false;
    }
    // Corrected before it becomes the snapshot, so the correction does not count as a change.
    codeplug::NormalizeToneCodes(loaded->Channels);
    context.File.Snapshot = std::move(*loaded);
    RestoreFromSnapshot(context);
    context.File.DataFileName = path.string();
    context.File.Untitled = false;
    return true;
}

bool LoadDefaultsFile(const std::filesystem::path& path, TemplateUse use, const DataFileContext& context) {
    const auto bytes = base::ReadFileBytes(path, kDataFileSize);
    std::optional<Configuration> loaded;
    if (bytes) loaded = Unpack(*bytes, context.File.Snapshot);
    if (!loaded || !ChannelListIsSound(loaded->Channels)) {
        TakeSnapshot(context);
        return false;
    }
    if (use == TemplateUse::ForCurrentModel) StampHeader(*loaded, context.App);
    codeplug::NormalizeToneCodes(loaded->Channels);
    context.File.Snapshot = std::move(*loaded);
    RestoreFromSnapshot(context);
    if (use == TemplateUse::ForCurrentModel) {
        codeplug::DefaultStartChannels(context.Config.Channels, context.App);
        TakeSnapshot(context);
    }
    return true;
}

}  // namespace mv38::files
