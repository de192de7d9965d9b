/*
 * Checks loading and saving the data file through ProgramState. LoadDataFile refuses a file with
 * the wrong length, model, version, band version, channel count or channel numbering, showing one
 * prompt and leaving the state unchanged. On success it adopts the configuration, the file name
 * and the band version, and takes a snapshot so the state reads unmodified. SaveDataFile takes a
 * new name only after a complete write, and a failed write leaves the earlier file as it was.
 * SavedFile writes a three-channel file that most tests then edit byte by byte.
 */
#include "files/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "files/config_record.h"
#include "files/modified_check.h"
#include "program/program_state.h"
#include "support/codes_to_correct.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::files {
namespace {

using codeplug::ChannelRecord;
using testing::ReadBytes;
using testing::ScriptedPrompts;
using testing::TempFolder;
using testing::WriteBytes;

// A minimal in-use channel with a zero transmit value; the number, receive text and name vary per
// test.
ChannelRecord Channel(int number, const char* rx, const char* name) {
    ChannelRecord record;
    record.ChannelNumber = static_cast<std::int16_t>(number);
    record.InUse = 1;
    record.ScanAdd = 1;
    record.RxFrequency = rx;
    record.TxValue = "000000000";
    record.Step = 1;
    record.Name = name;
    return record;
}

// Fills positions from 0 and sets ChannelCount to match; positions past the list keep whatever
// they held.
void SetChannels(program::ProgramState& state, const std::vector<ChannelRecord>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) state.Config.Channels.Records[i] = records[i];
    state.Config.Channels.ChannelCount = static_cast<std::int16_t>(records.size());
}

// A configuration with three channels, saved as the current file.
struct SavedFile {
    TempFolder folder;
    program::ProgramState state;
    ScriptedPrompts prompts;

    SavedFile() {
        SetChannels(state, {Channel(1, "044550000", "ABC"), Channel(201, "044550000", ""),
                            Channel(2, "015550000", "B-2")});
        // The string_view keeps the trailing NUL, so four bytes are stored while Count says three
        // digits.
        state.Config.Settings.Dtmf.DtmfCodes[3].Digits = std::string_view("12E\0", 4);
        state.Config.Settings.Dtmf.DtmfCodes[3].Count = 3;
        state.Config.CommBook.Entries[5].CallId = "42";
        state.File.DataFileName = (folder.Path() / "radio.dat").string();
        // Channel 201 sits inside the list between two memory channels. The file is saved as the
        // fixture is built, so every test starts with it on disk.
        EXPECT_TRUE(SaveDataFile(state.File.DataFileName, state.DataFile(), prompts));
    }
};

TEST(DataFile, SavedFileLoadsBackUnmodified) {
    SavedFile saved;
    EXPECT_EQ(ReadBytes(saved.state.File.DataFileName).size(), 45964U);
    // A successful save clears Untitled on the state it was given.
    EXPECT_FALSE(saved.state.File.Untitled);

    program::ProgramState fresh;
    fresh.File.DataFileName = saved.state.File.DataFileName;
    ScriptedPrompts prompts;
    // The fresh state starts with a default configuration, so the equality below shows every field
    // came from the file.
    ASSERT_TRUE(LoadDataFile(fresh.File.DataFileName, fresh.DataFile(), prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(fresh.File.Untitled);
    EXPECT_EQ(fresh.Config, saved.state.Config);
    EXPECT_FALSE(IsModified(fresh.Config, fresh.File.Snapshot));
}

TEST(DataFile, LoadCorrectsToneCodesBeforeTheSnapshot) {
    TempFolder folder;
    ScriptedPrompts prompts;
    auto save = [&](const codeplug::Configuration& config, const char* name) {
        program::ProgramState state;
        state.Config = config;
        const std::string path = (folder.Path() / name).string();
        EXPECT_TRUE(SaveDataFile(path, state.DataFile(), prompts));
        return path;
    };
    const std::string entered = save(testing::ConfigurationWithCodesToCorrect(), "entered.dat");

    program::ProgramState state;
    ASSERT_TRUE(LoadDataFile(entered, state.DataFile(), prompts));
    // The load corrects the tone codes first and snapshots afterwards, so the corrected state
    // compares unmodified against its snapshot.
    EXPECT_EQ(state.Config.Channels, testing::ToneCodesCorrectedByHand().Channels);
    EXPECT_EQ(state.Config.Settings.Dtmf.IdCode.Clean(), "7");
    EXPECT_FALSE(IsModified(state.Config, state.File.Snapshot));

    // Saved again, the file holds the corrected codes and nothing else changes.
    const std::string again = (folder.Path() / "again.dat").string();
    ASSERT_TRUE(SaveDataFile(again, state.DataFile(), prompts));
    // Byte equality with a file saved from the hand-corrected configuration shows the correction
    // touched nothing else.
    EXPECT_EQ(ReadBytes(again), ReadBytes(save(testing::ToneCodesCorrectedByHand(), "corrected.dat")));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(DataFile, EmptyChannelListStillWritesEveryPosition) {
    TempFolder folder;
    program::ProgramState state;
    ScriptedPrompts prompts;
    state.File.DataFileName = (folder.Path() / "empty.dat").string();
    ASSERT_TRUE(SaveDataFile(state.File.DataFileName, state.DataFile(), prompts));
    // Every channel position is written even with ChannelCount 0, so the size stays 45964.
    EXPECT_EQ(ReadBytes(state.File.DataFileName).size(), 45964U);

    program::ProgramState loaded;
    loaded.File.DataFileName = state.File.DataFileName;
    ASSERT_TRUE(LoadDataFile(loaded.File.DataFileName, loaded.DataFile(), prompts));
    EXPECT_EQ(loaded.Config.Channels.ChannelCount, 0);
}

TEST(DataFile, LoadAdoptsTheFilesBandVersion) {
    SavedFile saved;
    std::vector<std::uint8_t> bytes = ReadBytes(saved.state.File.DataFileName);
    // Byte 8 is the low byte of the two-byte model type, so the file now gives band version 2.
    bytes[8] = 2;  // model type
    WriteBytes(saved.state.File.DataFileName, bytes);

    program::ProgramState state;
    state.File.DataFileName = saved.state.File.DataFileName;
    ASSERT_TRUE(LoadDataFile(state.File.DataFileName, state.DataFile(), saved.prompts));
    // The band limits and their text follow the file's band version, not the state's earlier one.
    EXPECT_EQ(state.App.ModelType, 2);
    EXPECT_EQ(state.App.Bands.TxHigh[1], 146.0);
    EXPECT_EQ(state.App.BandText, "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}");
}

void PutText(std::vector<std::uint8_t>& bytes, std::size_t offset, std::string_view text) {
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Writes the value low byte first, as the file stores it; -1 becomes FF FF.
void PutI16(std::vector<std::uint8_t>& bytes, std::size_t offset, int value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

constexpr std::size_t kModelTypeOffset = 8;
constexpr std::size_t kChannelCountOffset = 6966;
// The channel number is the first two bytes of each 174-byte position.
std::size_t ChannelNumberOffset(std::size_t position) { return 10642 + 174 * position; }

TEST(DataFile, LoadChecksLengthModelVersionAndChannelList) {
    using Edit = std::function<void(std::vector<std::uint8_t>&)>;
    struct Case {
        const char* what;
        Edit edit;
        const char* message;  // nullptr: accepted
    };
    // The length must be exactly 45964 bytes. The model text may be padded with NULs instead of
    // blanks. When model and version both differ, the model message is shown. Band version 2 is
    // accepted, while 3 and -1 are refused as a model error.
    const std::vector<Case> cases = {
        {"one byte short", [](auto& b) { b.pop_back(); }, "File Data Error!"},
        {"one byte long", [](auto& b) { b.push_back(0); }, "File Data Error!"},
        {"model text ending in NULs", [](auto& b) { PutText(b, 0, std::string_view("MV38-P\0\0", 8)); }, nullptr},
        {"other version", [](auto& b) { PutText(b, 10, "V101"); }, "Version Error!"},
        {"other model and version",
         [](auto& b) {
             PutText(b, 0, "MV99-X  ");
             PutText(b, 10, "V200");
         },
         "Model Error!"},
        {"band version 2", [](auto& b) { PutI16(b, kModelTypeOffset, 2); }, nullptr},
        {"band version 3", [](auto& b) { PutI16(b, kModelTypeOffset, 3); }, "Model Error!"},
        {"band version -1", [](auto& b) { PutI16(b, kModelTypeOffset, -1); }, "Model Error!"},
        {"ChannelCount above 203", [](auto& b) { PutI16(b, kChannelCountOffset, 204); }, "File Data Error!"},
        {"negative ChannelCount", [](auto& b) { PutI16(b, kChannelCountOffset, -1); }, "File Data Error!"},
        {"ChannelCount of every position", [](auto& b) {
             // Channel numbers inside ChannelCount must lie from 1 to 203 and be unique, and 203
             // positions numbered 1 to 203 are accepted. Positions beyond the count are not
             // checked, so with count 3, position 3 may repeat number 1.
             PutI16(b, kChannelCountOffset, 203);
             for (std::size_t p = 0; p < 203; ++p) PutI16(b, ChannelNumberOffset(p), static_cast<int>(p) + 1);
         }, nullptr},
        {"channel number 0", [](auto& b) { PutI16(b, ChannelNumberOffset(1), 0); }, "File Data Error!"},
        {"channel number 204", [](auto& b) { PutI16(b, ChannelNumberOffset(2), 204); }, "File Data Error!"},
        {"one number twice", [](auto& b) { PutI16(b, ChannelNumberOffset(2), 1); }, "File Data Error!"},
        {"odd number beyond ChannelCount", [](auto& b) { PutI16(b, ChannelNumberOffset(3), 1); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFile saved;
        std::vector<std::uint8_t> bytes = ReadBytes(saved.state.File.DataFileName);
        c.edit(bytes);
        WriteBytes(saved.state.File.DataFileName, bytes);

        // The state that opens the file holds other data, so that any adoption shows.
        program::ProgramState state;
        // Renaming the channel after the snapshot leaves the state modified, so a refused load
        // must keep it modified.
        SetChannels(state, {Channel(9, "043000000", "OTHER")});
        TakeSnapshot(state.DataFile());
        state.Config.Channels.Records[0].Name = "EDITED";
        state.File.DataFileName = (saved.folder.Path() / "current.dat").string();
        // A copy of the whole state to compare against after a refused load.
        const program::ProgramState before = state;

        ScriptedPrompts prompts;
        const bool loaded = LoadDataFile(saved.state.File.DataFileName, state.DataFile(), prompts);
        if (c.message == nullptr) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(prompts.messages.empty());
            // An accepted load leaves the state unmodified, with the file's name and Untitled
            // cleared, whatever edits it held before.
            EXPECT_FALSE(IsModified(state.Config, state.File.Snapshot));
            EXPECT_EQ(state.File.DataFileName, saved.state.File.DataFileName);
            EXPECT_FALSE(state.File.Untitled);
            continue;
        }
        EXPECT_FALSE(loaded);
        // Exactly one prompt per refused file.
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(state.Config, before.Config);
        EXPECT_EQ(state.File.Snapshot, before.File.Snapshot);
        EXPECT_EQ(state.App.ModelType, before.App.ModelType);
        EXPECT_EQ(state.App.BandText, before.App.BandText);
        // The refused file does not become the current one, so a later Save cannot replace it.
        EXPECT_EQ(state.File.DataFileName, before.File.DataFileName);
        EXPECT_EQ(state.File.Untitled, before.File.Untitled);
        EXPECT_TRUE(IsModified(state.Config, state.File.Snapshot));
    }
}

TEST(DataFile, UnreadableFileIsAFileErrorInTheCurrentLanguage) {
    TempFolder folder;
    struct Case {
        std::int16_t language;
        const char* message;
    };
    // Language 1 gives the English message and language 2 the Chinese one.
    for (const Case c : {Case{1, "file error."}, Case{2, "文件错误。"}}) {
        program::ProgramState state;
        state.App.AppLanguage = c.language;
        const program::ProgramState before = state;
        ScriptedPrompts prompts;
        EXPECT_FALSE(LoadDataFile(folder.Path() / "missing.dat", state.DataFile(), prompts));
        // Opening a folder fails like a missing file. Both leave the state untitled, with its
        // configuration and name unchanged.
        EXPECT_FALSE(LoadDataFile(folder.Path(), state.DataFile(), prompts));  // a folder, not a file
        EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{c.message, c.message}));
        EXPECT_EQ(state.Config, before.Config);
        EXPECT_EQ(state.File.DataFileName, before.File.DataFileName);
        EXPECT_TRUE(state.File.Untitled);
    }
}

// Lets writes to files fail with "file too large" once a file grows past limit bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // Ignoring SIGXFSZ makes a write past the soft limit fail with an error instead of ending
        // the process. The previous handler and limits are kept so the destructor can put them
        // back.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit is lowered, so it can later be raised back to its previous value.
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is restored before the handler, so the signal stays ignored until writes are
        // no longer limited.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(DataFile, InterruptedSaveLeavesThePreviousFileAsItWas) {
    SavedFile saved;
    const std::vector<std::uint8_t> previous = ReadBytes(saved.state.File.DataFileName);
    saved.state.Config.Channels.Records[0].Name = "NEW";
    saved.state.File.Untitled = true;

    bool written = true;
    {
        // 4096 bytes is far below the 45964-byte file, so the save fails partway. The enclosing
        // braces lift the limit before the second save.
        const FileSizeLimit limit(4096);
        written = SaveDataFile(saved.state.File.DataFileName, saved.state.DataFile(), saved.prompts);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(saved.prompts.Texts(), std::vector<std::string>{"file error."});
    // The earlier file is intact byte for byte, and the folder still holds only one entry, so
    // nothing half-written remains beside it.
    EXPECT_EQ(ReadBytes(saved.state.File.DataFileName), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved.folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
    // A failed save leaves Untitled and the snapshot as they were, so the state still reads
    // modified.
    EXPECT_TRUE(saved.state.File.Untitled);
    EXPECT_TRUE(IsModified(saved.state.Config, saved.state.File.Snapshot));

    // With the limit lifted, the same save succeeds and takes a new snapshot.
    ASSERT_TRUE(SaveDataFile(saved.state.File.DataFileName, saved.state.DataFile(), saved.prompts));
    EXPECT_NE(ReadBytes(saved.state.File.DataFileName), previous);
    EXPECT_FALSE(IsModified(saved.state.Config, saved.state.File.Snapshot));
}

TEST(DataFile, SaveAsTakesTheNameOnlyOnceTheFileIsWritten) {
    TempFolder folder;
    program::ProgramState state;
    ScriptedPrompts prompts;
    state.File.DataFileName = "new.dat";
    // The folder does not exist, so the write fails and the name and Untitled stay as they were.
    EXPECT_FALSE(SaveDataFile(folder.Path() / "no-such-folder" / "radio.dat", state.DataFile(), prompts));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"file error."});
    EXPECT_TRUE(state.File.Untitled);
    EXPECT_EQ(state.File.DataFileName, "new.dat");

    const std::filesystem::path path = folder.Path() / "radio.dat";
    // Only after this write succeeds does the state take the path as its name.
    EXPECT_TRUE(SaveDataFile(path, state.DataFile(), prompts));
    EXPECT_FALSE(state.File.Untitled);
    EXPECT_EQ(state.File.DataFileName, path.string());
}

TEST(DataFile, SnapshotKeepsPositionsBeyondTheListAndStampsTheHeader) {
    program::ProgramState state;
    SetChannels(state, {Channel(1, "044550000", ""), Channel(2, "015550000", "")});
    state.App.ModelType = 2;
    state.Config.ModelText = "OTHER";
    // TakeSnapshot stamps the model text into the configuration as well as the snapshot, and takes
    // the model type from the app state.
    TakeSnapshot(state.DataFile());
    EXPECT_EQ(state.File.Snapshot.ModelText.Clean(), "MV38-P");
    EXPECT_EQ(state.File.Snapshot.ModelType, 2);
    EXPECT_EQ(state.Config.ModelText.Clean(), "MV38-P");

    // Shortening the list to one puts position 1 beyond it. Its later rename does not reach the
    // snapshot, which still shows number 2 with an empty name.
    state.Config.Channels.ChannelCount = 1;
    state.Config.Channels.Records[1].Name = "GONE";
    TakeSnapshot(state.DataFile());
    EXPECT_EQ(state.File.Snapshot.Channels.ChannelCount, 1);
    EXPECT_EQ(state.File.Snapshot.Channels.Records[1].Name.Clean(), "");
    EXPECT_EQ(state.File.Snapshot.Channels.Records[1].ChannelNumber, 2);
}

}  // namespace
}  // namespace mv38::files
