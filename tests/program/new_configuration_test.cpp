/*
 * Tests for starting a new configuration. With no template in the Init folder, it builds five
 * start channels and fixed defaults. A band template (MV38-P_1.dat) is taken unchanged. The
 * fallback template (MV38_0.dat) is loaded, then gets the start channels merged in and its model
 * and version text replaced. The tests check that the file name becomes new.dat and that the
 * snapshot is taken after every change, so IsModified reports nothing. The Fresh fixture ties a
 * temporary program folder, the program state and scripted prompts together; the prompts' recorded
 * messages show whether any prompt was raised.
 */
#include "program/new_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeplug/conversions/band_versions.h"
#include "codeplug/dtmf/comm_book_defaults.h"
#include "files/config_record.h"
#include "files/modified_check.h"
#include "program/program_state.h"
#include "support/codes_to_correct.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::codeplug {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// The constructor makes the temporary folder the program folder, so templates written under Init/
// are the ones NewConfiguration finds.
struct Fresh {
    TempFolder folder;
    program::ProgramState state;
    ScriptedPrompts prompts;

    Fresh() { state.App.ProgramFolder = folder.Path(); }

    // Packs the configuration in the data-file format and writes it under Init/ with the given
    // name, creating a template for the code under test to find.
    void WriteTemplate(const std::string& name, const Configuration& config) {
        testing::WriteBytes(folder.Path() / ("Init/" + name), files::PackDataFile(config));
    }

    // Lists channel numbers in record order for the first ChannelCount records, so a test can
    // check both which channels exist and where they sit.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (int p = 0; p < state.Config.Channels.ChannelCount; ++p) {
            numbers.push_back(state.Config.Channels.Records[static_cast<std::size_t>(p)].ChannelNumber);
        }
        return numbers;
    }
    // Dereferences FindChannel's result unchecked, so call it only with a number the configuration
    // holds.
    const ChannelRecord& Record(int number) const { return *FindChannel(state.Config.Channels, number); }
};

// Builds a template whose header ("OLD", type 0, "V0") and timeout 7 differ from what
// NewConfiguration sets, so a test can tell whether the template was kept or rewritten. Each pair
// gives a channel number and a receive frequency. Every record starts from DefaultChannel and is
// marked in use.
Configuration TemplateWith(const std::vector<std::pair<int, const char*>>& channels) {
    Configuration config;
    config.ModelText = "OLD";
    config.ModelType = 0;
    config.VersionText = "V0";
    config.Settings.Options.Tot = 7;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        ChannelRecord& record = config.Channels.Records[i];
        record = DefaultChannel(channels[i].first);
        record.InUse = 1;
        record.RxFrequency = channels[i].second;
    }
    // The count must match the filled records, because Numbers() reads only this many.
    config.Channels.ChannelCount = static_cast<std::int16_t>(channels.size());
    return config;
}

// Values the start must reset (timeout, file name, untitled flag) are set beside values it must
// keep (VOX and the recycle count of tone set 6). This lets the test tell what is reset from what
// survives.
TEST(NewConfiguration, WithoutTemplatesHoldsTheFiveStartChannels) {
    Fresh fresh;
    fresh.state.Config.Settings.Options.Vox = 1;
    fresh.state.Config.Settings.Options.Tot = 9;
    fresh.state.Config.ToneTips.Sets[6].RecycleTimes = 4;
    fresh.state.File.DataFileName = "old.dat";
    fresh.state.File.Untitled = false;
    program::NewConfiguration(fresh.state);

    EXPECT_EQ(fresh.Numbers(), (std::vector<int>{201, 202, 203, 1, 2}));
    struct Expected {
        int number;
        const char* rx;
        std::int16_t shift;
        const char* txValue;
    };
    // Only channel 203 has shift 1 and a nonzero transmit value. All five records share the other
    // values checked below.
    for (const Expected e : {Expected{201, "044550000", 0, "000000000"}, Expected{202, "015550000", 0, "000000000"},
                             Expected{203, "044550000", 1, "000100000"}, Expected{1, "044550000", 0, "000000000"},
                             Expected{2, "015550000", 0, "000000000"}}) {
        const ChannelRecord& record = fresh.Record(e.number);
        EXPECT_EQ(record.RxFrequency.Clean(), e.rx) << e.number;
        EXPECT_EQ(record.Shift, e.shift) << e.number;
        EXPECT_EQ(record.TxValue.Clean(), e.txValue) << e.number;
        EXPECT_EQ(record.InUse, 1);
        EXPECT_EQ(record.ScanAdd, 1);
        EXPECT_EQ(record.Step, 1);
        EXPECT_EQ(record.TxDcs, 17);
        EXPECT_EQ(record.RxDcs, 17);
        EXPECT_EQ(record.UserCtcss, 2511);
    }

    const Configuration& config = fresh.state.Config;
    EXPECT_EQ(config.Settings.Options.Tot, 0);
    EXPECT_EQ(config.Settings.Options.Vox, 1) << "voice operation is the radio's own";
    EXPECT_EQ(config.ToneTips.Sets[6].RecycleTimes, 4) << "sets 6 to 8 have no defaults";
    EXPECT_EQ(config.ToneTips.Sets[0].Tones[0].Frequency, 210);
    // Comm book entries are reset to EmptyCommBookEntry, and entry 9 carries its own index in
    // Spare. In the FM list, entry 98 keeps number 98 and a zero frequency. Index 99 is numbered
    // 100, with flag 1 and frequency "01000000".
    EXPECT_EQ(config.CommBook.Entries[9], EmptyCommBookEntry(9));
    EXPECT_EQ(config.CommBook.Entries[9].Spare, 9);
    EXPECT_EQ(config.FmChannels.Entries[98].EntryNumber, 98);
    EXPECT_EQ(config.FmChannels.Entries[98].Frequency.Clean(), "00000000");
    EXPECT_EQ(config.FmChannels.Entries[99].EntryNumber, 100);
    EXPECT_EQ(config.FmChannels.Entries[99].EntryFlag, 1);
    EXPECT_EQ(config.FmChannels.Entries[99].Frequency.Clean(), "01000000");
    EXPECT_EQ(config.FmChannels.Entries[99].LastValue, 1);

    EXPECT_EQ(fresh.state.File.DataFileName, "new.dat");
    EXPECT_EQ(fresh.state.File.BookFileName, "new.cb");
    EXPECT_TRUE(fresh.state.File.Untitled);
    // The snapshot must follow every default, or a brand-new configuration would count as
    // modified.
    EXPECT_FALSE(files::IsModified(fresh.state.Config, fresh.state.File.Snapshot));
    EXPECT_TRUE(fresh.prompts.messages.empty());
}

// Parsing the band text for model type 0 changes the band table. The start channels' receive
// frequencies follow that table rather than fixed values.
TEST(NewConfiguration, StartChannelsFollowTheBandVersion) {
    Fresh fresh;
    fresh.state.App.ModelType = 0;
    fresh.state.App.BandText = codeplug::BandTextForType(0);
    codeplug::ParseBandText(fresh.state.App);
    program::NewConfiguration(fresh.state);
    EXPECT_EQ(fresh.Record(1).RxFrequency.Clean(), "043550000");  // (440 + 430 + 1) / 2
    EXPECT_EQ(fresh.Record(2).RxFrequency.Clean(), "014650000");  // (148 + 144 + 1) / 2
}

// When both templates exist, only the band template is used. Its channels 5 and 6, its timeout 7
// and its model text "OLD" all survive, and the fallback's channel 9 does not appear.
TEST(NewConfiguration, BandTemplateIsTakenAsItStands) {
    Fresh fresh;
    fresh.WriteTemplate("MV38-P_1.dat", TemplateWith({{5, "043012500"}, {6, "043025000"}}));
    fresh.WriteTemplate("MV38_0.dat", TemplateWith({{9, "043000000"}}));
    fresh.state.File.DataFileName = "old.dat";
    program::NewConfiguration(fresh.state);

    EXPECT_EQ(fresh.Numbers(), (std::vector<int>{5, 6}));
    EXPECT_EQ(fresh.state.Config.Settings.Options.Tot, 7);
    // The app's model id and type come from the template's own header.
    EXPECT_EQ(fresh.state.App.ModelId, "OLD");
    EXPECT_EQ(fresh.state.App.ModelType, 0);
    EXPECT_EQ(fresh.state.File.DataFileName, "new.dat");
    EXPECT_TRUE(fresh.state.File.Untitled);
    EXPECT_FALSE(files::IsModified(fresh.state.Config, fresh.state.File.Snapshot));
}

// The fallback template keeps its own records and timeout. The start channels are still merged in:
// channel 1 takes the start frequency in place of 043012500, and 203 gets shift 1. The model text,
// version text and the app's model type are set to MV38-P, V100 and 1.
TEST(NewConfiguration, FallbackTemplateGetsTheStartChannelsWithoutDoubleNumbers) {
    Fresh fresh;
    fresh.WriteTemplate("MV38_0.dat", TemplateWith({{7, "043000000"}, {1, "043012500"}, {203, "043025000"}}));
    program::NewConfiguration(fresh.state);

    // 201, 202 and 2 are appended; 1 and 203 replace the template's records in their places.
    EXPECT_EQ(fresh.Numbers(), (std::vector<int>{7, 1, 203, 201, 202, 2}));
    EXPECT_EQ(fresh.Record(7).RxFrequency.Clean(), "043000000");
    EXPECT_EQ(fresh.Record(1).RxFrequency.Clean(), "044550000");
    EXPECT_EQ(fresh.Record(203).Shift, 1);
    EXPECT_EQ(fresh.state.Config.Settings.Options.Tot, 7);
    EXPECT_EQ(fresh.state.Config.ModelText.Clean(), "MV38-P");
    EXPECT_EQ(fresh.state.Config.VersionText.Clean(), "V100");
    EXPECT_EQ(fresh.state.App.ModelType, 1);
    EXPECT_EQ(fresh.state.App.ModelId, "MV38-P");
    EXPECT_EQ(fresh.state.File.DataFileName, "new.dat");
    EXPECT_FALSE(files::IsModified(fresh.state.Config, fresh.state.File.Snapshot));
}

// Both template paths must correct tone codes before the snapshot. The same renumbering and header
// are applied to the hand-corrected configuration, so comparing whole records checks every
// corrected code, and a clean IsModified shows the correction came before the snapshot.
TEST(NewConfiguration, TemplatesGetTheirToneCodesCorrectedBeforeTheSnapshot) {
    // Numbers no start channel takes, so that the fallback template keeps the records as well.
    auto renumbered = [](Configuration config) {
        for (std::size_t position = 0; position < 3; ++position) config.Channels.Records[position].ChannelNumber += 10;
        config.ModelText = "MV38-P";
        config.ModelType = 1;
        return config;
    };
    // A fresh fixture for each name means only one template exists at a time.
    for (const char* name : {"MV38-P_1.dat", "MV38_0.dat"}) {
        Fresh fresh;
        fresh.WriteTemplate(name, renumbered(testing::ConfigurationWithCodesToCorrect()));
        program::NewConfiguration(fresh.state);

        const Configuration corrected = renumbered(testing::ToneCodesCorrectedByHand());
        for (std::size_t position = 0; position < 3; ++position) {
            const ChannelRecord& expected = corrected.Channels.Records[position];
            EXPECT_EQ(fresh.Record(expected.ChannelNumber), expected) << name << " " << expected.ChannelNumber;
        }
        EXPECT_FALSE(files::IsModified(fresh.state.Config, fresh.state.File.Snapshot)) << name;
    }
}

// The template's two records share number 7, and it is cut to zero bytes, to 100 bytes or to
// kDataFileSize bytes. For each length the file is not taken: the result is the plain five start
// channels, no prompt is raised and the snapshot still matches.
TEST(NewConfiguration, UnreadableFallbackTemplateLeavesTheDefaults) {
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, files::kDataFileSize}) {
        Fresh fresh;
        std::vector<std::uint8_t> bytes = files::PackDataFile(TemplateWith({{7, "043000000"}, {7, "043012500"}}));
        bytes.resize(length);
        testing::WriteBytes(fresh.folder.Path() / "Init/MV38_0.dat", bytes);
        program::NewConfiguration(fresh.state);
        EXPECT_EQ(fresh.Numbers(), (std::vector<int>{201, 202, 203, 1, 2})) << length;
        EXPECT_FALSE(files::IsModified(fresh.state.Config, fresh.state.File.Snapshot));
        EXPECT_TRUE(fresh.prompts.messages.empty());
    }
}

}  // namespace
}  // namespace mv38::codeplug
