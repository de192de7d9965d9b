/*
 * Checks which edits to a configuration count as unsaved changes. Each case builds a fresh state
 * with SnapshotState, whose snapshot is taken after a few fields are filled in. It then applies
 * one edit to the live configuration and asks IsModified to compare it with the stored snapshot.
 * The expected results show that trailing blanks and NULs in names, digits beyond a stored count,
 * the tuning step, reserved bytes, the FM list and the order of channel records are ignored, while
 * each of the remaining listed edits counts.
 */
#include "files/modified_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "files/data_file.h"
#include "program/program_state.h"

namespace mv38::files {
namespace {

using codeplug::Configuration;

// Three records numbered 1 to 3, marked in use, with ChannelCount 3, give the cases channels to
// rename, renumber, add to and remove from.
program::ProgramState SnapshotState() {
    program::ProgramState state;
    auto& channels = state.Config.Channels;
    for (int i = 0; i < 3; ++i) {
        channels.Records[static_cast<std::size_t>(i)].ChannelNumber = static_cast<std::int16_t>(i + 1);
        channels.Records[static_cast<std::size_t>(i)].InUse = 1;
    }
    channels.ChannelCount = 3;
    channels.Records[0].Name = "ABC";
    channels.Records[1].RxFrequency = "044550000";
    auto& dtmf = state.Config.Settings.Dtmf.DtmfCodes[0];
    // The four-character view holds "12E" plus a NUL, while Count 3 marks only "12E" as
    // meaningful. So later setting "12E4567" changes nothing that counts, but "13E" differs in the
    // second digit and does.
    dtmf.Digits = std::string_view("12E\0", 4);
    dtmf.Count = 3;
    auto& call = state.Config.Settings.FiveTone.CallList[4];
    call.Digits = "12345";
    call.DigitCount = 5;
    state.Config.CommBook.Entries[0].CallName = "BOB";
    // The snapshot must be taken after every field above is set, or the baseline would not hold
    // the values the edits are compared against.
    TakeSnapshot(state.DataFile());
    return state;
}

TEST(IsModified, CountsWhatTheUserChangedAndNothingElse) {
    using Edit = std::function<void(Configuration&)>;
    struct Case {
        const char* what;
        Edit edit;
        bool modified;
    };
    // Swapping records 0 and 2 keeps the same channel numbers with the same contents, and that is
    // expected to count as no change.
    const std::vector<Case> cases = {
        {"nothing", [](Configuration&) {}, false},
        {"trailing blank in a name", [](Configuration& c) { c.Channels.Records[0].Name = "ABC "; }, false},
        {"name ending in a NUL", [](Configuration& c) { c.Channels.Records[0].Name = std::string_view("ABC\0XY", 6); },
         false},
        {"tuning step", [](Configuration& c) { c.Channels.Records[1].Step = 5; }, false},
        {"reserved tail", [](Configuration& c) { c.Channels.Records[1].ReservedTail[10] = 1; }, false},
        {"channels reordered",
         [](Configuration& c) { std::swap(c.Channels.Records[0], c.Channels.Records[2]); }, false},
        {"DTMF digits past the count",
         [](Configuration& c) { c.Settings.Dtmf.DtmfCodes[0].Digits = "12E4567"; }, false},
        {"call-list digits past the count",
         [](Configuration& c) { c.Settings.FiveTone.CallList[4].Digits = "123456789"; }, false},
        {"trailing blank in a contact name",
         [](Configuration& c) { c.CommBook.Entries[0].CallName = "BOB   "; }, false},
        {"FM list", [](Configuration& c) { c.FmChannels.Entries[3].EntryFlag = 1; }, false},
        {"channel name", [](Configuration& c) { c.Channels.Records[0].Name = "ABD"; }, true},
        {"receive frequency", [](Configuration& c) { c.Channels.Records[1].RxFrequency = "044551250"; }, true},
        {"channel renumbered", [](Configuration& c) { c.Channels.Records[2].ChannelNumber = 9; }, true},
        {"channel added",
         [](Configuration& c) {
             // The fourth record gets a number and the count rises to 4; together these make the
             // added channel visible.
             c.Channels.Records[3].ChannelNumber = 4;
             c.Channels.ChannelCount = 4;
         },
         true},
        {"channel removed", [](Configuration& c) { c.Channels.ChannelCount = 2; }, true},
        {"DTMF digit within the count", [](Configuration& c) { c.Settings.Dtmf.DtmfCodes[0].Digits = "13E"; }, true},
        {"DTMF count", [](Configuration& c) { c.Settings.Dtmf.DtmfCodes[0].Count = 2; }, true},
        {"call-list count", [](Configuration& c) { c.Settings.FiveTone.CallList[4].DigitCount = 4; }, true},
        {"2-Tone entry", [](Configuration& c) { c.Settings.TwoTone.TwoToneList[3].Empty = 1; }, true},
        {"function setting", [](Configuration& c) { c.Settings.Options.Tot = 3; }, true},
        {"contact", [](Configuration& c) { c.CommBook.Entries[9].CallId = "7"; }, true},
        {"scan block", [](Configuration& c) { c.Settings.Scan.PriorityMode = 1; }, true},
        {"alert block", [](Configuration& c) { c.Settings.Alert.AlarmCycle = 1; }, true},
        {"tone tips", [](Configuration& c) { c.ToneTips.Sets[7].RecycleTimes = 2; }, true},
    };
    for (const Case& c : cases) {
        // A fresh state per case keeps one edit from leaking into the next comparison.
        program::ProgramState state = SnapshotState();
        c.edit(state.Config);
        EXPECT_EQ(IsModified(state.Config, state.File.Snapshot), c.modified) << c.what;
    }
}

}  // namespace
}  // namespace mv38::files
