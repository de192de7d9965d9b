// Any content of a data file's length goes through every check of the loader; whatever it
// accepts must count as unmodified and save again byte for byte but for the model text and the
// tone codes that loading corrects.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "codeplug/channels/tone_texts.h"
#include "files/config_record.h"
#include "files/data_file.h"
#include "files/modified_check.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"

namespace {

const std::string& WorkFile() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("mv38-fuzz-data-" + std::to_string(getpid()) + ".dat")).string();
    return path;
}

// Removes the work file whichever way an input ends.
struct RemoveWorkFile {
    ~RemoveWorkFile() {
        std::error_code ignored;
        std::filesystem::remove(WorkFile(), ignored);
    }
};

// Half of the inputs get a valid header, so that the search spends its time behind the model
// and version checks as well.
void ForceHeader(std::vector<std::uint8_t>& bytes) {
    const std::string header = std::string("MV38-P  ") + '\x01' + '\0' + "V100";
    std::copy(header.begin(), header.end(), bytes.begin());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RemoveWorkFile removeAtEnd;
    std::vector<std::uint8_t> bytes(data, data + std::min(size, mv38::files::kDataFileSize));
    bytes.resize(mv38::files::kDataFileSize, 0);
    if (size > 0 && (data[0] & 1) != 0) ForceHeader(bytes);
    {
        std::ofstream out(WorkFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    mv38::program::ProgramState state;
    mv38::testing::ScriptedPrompts prompts;
    state.File.DataFileName = WorkFile();
    if (!mv38::files::LoadDataFile(state.File.DataFileName, state.DataFile(), prompts)) {
        if (prompts.messages.size() != 1) __builtin_trap();
        return 0;
    }
    const auto& channels = state.Config.Channels;
    if (channels.ChannelCount < 0 || channels.ChannelCount > 203) __builtin_trap();
    if (mv38::files::IsModified(state.Config, state.File.Snapshot)) __builtin_trap();
    if (!mv38::files::SaveDataFile(state.File.DataFileName, state.DataFile(), prompts)) __builtin_trap();
    // Besides the corrected tone codes only the model text may change: it is saved as the program
    // writes it.
    mv38::codeplug::Configuration corrected;
    mv38::files::UnpackDataFile(bytes, corrected);
    mv38::codeplug::NormalizeToneCodes(corrected.Channels);
    const std::vector<std::uint8_t> expected = mv38::files::PackDataFile(corrected);
    std::ifstream in(WorkFile(), std::ios::binary);
    const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (saved.size() != expected.size() || !std::equal(saved.begin() + 8, saved.end(), expected.begin() + 8)) {
        __builtin_trap();
    }
    return 0;
}
