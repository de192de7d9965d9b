/*
 * Times saving and loading a data file that carries as much as a file can hold, and the check that
 * compares the configuration with the saved snapshot. SavedState fills a state, points it at a
 * file in a temporary folder and saves once on construction, so each benchmark starts from a file
 * already on disk. The save benchmark overwrites that same file each round, and the load benchmark
 * reads it into the same state. The modified check runs after the channel records have been
 * reversed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "files/data_file.h"
#include "files/modified_check.h"
#include "program/program_state.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace {

using namespace mv38;

// Every channel position in use, every call-list entry and contact filled: the most a data file
// can carry.
void FillEverything(program::ProgramState& state) {
    auto& channels = state.Config.Channels;
    // Positions 0 to 202 get channel numbers 1 to 203.
    for (int position = 0; position < 203; ++position) {
        auto& record = channels.Records[static_cast<std::size_t>(position)];
        record.ChannelNumber = static_cast<std::int16_t>(position + 1);
        record.InUse = 1;
        record.RxFrequency = "044550000";
        record.TxValue = "000000000";
        record.Name = "CH-" + std::to_string(position);
    }
    // The count matches the 203 filled positions.
    channels.ChannelCount = 203;
    for (auto& call : state.Config.Settings.FiveTone.CallList) {
        call.Digits = "12345";
        call.DigitCount = 5;
        call.Name = "CALL";
    }
    for (std::size_t i = 0; i < state.Config.CommBook.Entries.size(); ++i) {
        // Contact ids run 1000, 1001 and so on.
        state.Config.CommBook.Entries[i].CallId = std::to_string(1000 + i);
        state.Config.CommBook.Entries[i].CallName = "NAME";
    }
}

struct SavedState {
    // Declared first, so the folder exists before the constructor builds the file path inside it.
    testing::TempFolder folder;
    program::ProgramState state;
    testing::ScriptedPrompts prompts;

    SavedState() {
        FillEverything(state);
        state.File.DataFileName = (folder.Path() / "bench.dat").string();
        // Saving here gives the load and modified benchmarks a file on disk before any timing
        // starts.
        files::SaveDataFile(state.File.DataFileName, state.DataFile(), prompts);
    }
};

void BM_SaveDataFile(benchmark::State& bench) {
    SavedState saved;
    for (auto _ : bench) benchmark::DoNotOptimize(files::SaveDataFile(saved.state.File.DataFileName, saved.state.DataFile(), saved.prompts));
}
BENCHMARK(BM_SaveDataFile);

void BM_LoadDataFile(benchmark::State& bench) {
    SavedState saved;
    for (auto _ : bench) benchmark::DoNotOptimize(files::LoadDataFile(saved.state.File.DataFileName, saved.state.DataFile(), saved.prompts));
}
BENCHMARK(BM_LoadDataFile);

void BM_IsModified(benchmark::State& bench) {
    SavedState saved;
    // The worst case: every channel found by number, since the list was reversed.
    auto& records = saved.state.Config.Channels.Records;
    // The whole Records array is reversed; each record keeps its ChannelNumber, so number and
    // position no longer agree.
    std::reverse(records.begin(), records.end());
    for (auto _ : bench) benchmark::DoNotOptimize(files::IsModified(saved.state.Config, saved.state.File.Snapshot));
}
BENCHMARK(BM_IsModified);

}  // namespace
