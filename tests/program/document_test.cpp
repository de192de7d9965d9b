/*
 * Tests Document, the undoable layer over ProgramState. Cuts, pastes, deletes, stores and adopted
 * reads each become one named step that Undo and Redo replay, and each change is reported to
 * listeners as a DocumentChange. The Saved fixture takes a snapshot first. IsModified compares
 * against that snapshot, so it reads false whenever undo brings the configuration back to it.
 * Other tests cover calls that change nothing, the history depth, how Open and New reset the
 * history, and the menu texts in two languages.
 */
#include "program/document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/conversions/band_versions.h"
#include "files/data_file.h"
#include "program/program_state.h"
#include "support/language_fixture.h"
#include "support/sample_configuration.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::program {
namespace {

using codeplug::ChannelExists;
using codeplug::FindChannel;
using testing::ScriptedPrompts;

// Keeps every change the document reports, in order, so a test can compare the whole sequence.
struct HeardChanges : DocumentListener {
    std::vector<DocumentChange> changes;
    void DocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
};

// Memory channels 1 to 10 with the VFOs and TRF, saved: the document starts unmodified.
struct Saved {
    ProgramState state;
    // Declared after state, so state is constructed before the document is built from it.
    Document document{state};
    HeardChanges heard;

    Saved() {
        state.App = testing::AppStateWithLanguage(1);
        state.Config = testing::ConfigurationWithChannels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        files::TakeSnapshot(state.DataFile());
        // The listener is added only after the setup, so the fixture's own preparation is never
        // heard.
        document.AddListener(heard);
    }
    // Removes the listener in the body, before heard, the last member, is destroyed.
    ~Saved() { document.RemoveListener(heard); }
};

TEST(Document, CutUndoRedoUndoGivesBackTheRecordsAndTheUnmodifiedState) {
    Saved saved;
    const codeplug::Configuration before = saved.state.Config;
    ASSERT_FALSE(saved.document.IsModified());

    // Cutting leaves channel 5 out of the list and its record on the clipboard, as one step named
    // after the channel.
    saved.document.CutChannel(5, false);
    EXPECT_FALSE(ChannelExists(saved.state.Config.Channels, 5));
    EXPECT_EQ(saved.state.Clipboard.Record.RxFrequency, FindChannel(before.Channels, 5)->RxFrequency);
    EXPECT_TRUE(saved.document.IsModified());
    EXPECT_EQ(saved.document.UndoStep(), (StepName{document_text::kCutChannel, 5}));

    // The undone state equals the snapshot, so IsModified is false and only redo is left.
    saved.document.Undo();
    EXPECT_EQ(saved.state.Config, before);
    EXPECT_FALSE(saved.document.IsModified());
    EXPECT_FALSE(saved.document.CanUndo());
    ASSERT_TRUE(saved.document.CanRedo());
    EXPECT_EQ(saved.document.RedoStep(), (StepName{document_text::kCutChannel, 5}));

    saved.document.Redo();
    EXPECT_FALSE(ChannelExists(saved.state.Config.Channels, 5));
    EXPECT_EQ(saved.state.Config.Channels.ChannelCount, before.Channels.ChannelCount - 1);
    EXPECT_TRUE(saved.document.IsModified());
    EXPECT_FALSE(saved.document.CanRedo());

    // A second undo after the redo matches the snapshot exactly again.
    saved.document.Undo();
    EXPECT_EQ(saved.state.Config, before);
    EXPECT_FALSE(saved.document.IsModified());
}

// Each case runs on a fresh Saved and must leave exactly one undo step. The same change must be
// heard three times: for the act, on Undo and on Redo. A paste over an existing channel reports
// that channel alone; anything that adds or removes a channel reports ChannelList with 0. Copying
// absent channel 60 and pasting it onto 4 removes channel 4.
TEST(Document, ListOperationsAreOneNamedStepEachAndSayWhatTheyChanged) {
    struct Case {
        const char* what;
        void (*act)(Document&);
        StepName step;
        DocumentChange change;
        int channelCountChange;
    };
    const Case cases[] = {
        {"paste over an existing channel", [](Document& d) { d.CopyChannel(5, false); d.PasteChannel(3, false); },
         {document_text::kPasteChannel, 3}, {ChangeKind::Channel, 3}, 0},
        {"paste onto an absent channel", [](Document& d) { d.CopyChannel(5, false); d.PasteChannel(50, false); },
         {document_text::kPasteChannel, 50}, {ChangeKind::ChannelList, 0}, +1},
        {"paste of an absent channel deletes", [](Document& d) { d.CopyChannel(60, false); d.PasteChannel(4, false); },
         {document_text::kPasteChannel, 4}, {ChangeKind::ChannelList, 0}, -1},
        {"delete", [](Document& d) { d.DeleteChannel(7); }, {document_text::kDeleteChannel, 7},
         {ChangeKind::ChannelList, 0}, -1},
        {"cut", [](Document& d) { d.CutChannel(201, false); }, {document_text::kCutChannel, 201},
         {ChangeKind::ChannelList, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved;
        const codeplug::Configuration before = saved.state.Config;
        c.act(saved.document);

        EXPECT_EQ(saved.document.UndoDepth(), 1U);
        EXPECT_EQ(saved.document.UndoStep(), c.step);
        EXPECT_EQ(saved.state.Config.Channels.ChannelCount, before.Channels.ChannelCount + c.channelCountChange);
        EXPECT_TRUE(saved.document.IsModified());
        saved.document.Undo();
        EXPECT_EQ(saved.state.Config, before);
        saved.document.Redo();
        EXPECT_EQ(saved.heard.changes, (std::vector<DocumentChange>{c.change, c.change, c.change}));
    }
}

// The pasted record takes the target's number, 3, while its receive frequency comes from channel
// 5.
TEST(Document, PastedChannelTakesTheNumberItIsPastedTo) {
    Saved saved;
    saved.document.CopyChannel(5, false);
    saved.document.PasteChannel(3, false);
    const codeplug::ChannelRecord& pasted = *FindChannel(saved.state.Config.Channels, 3);
    EXPECT_EQ(pasted.ChannelNumber, 3);
    EXPECT_EQ(pasted.RxFrequency, FindChannel(saved.state.Config.Channels, 5)->RxFrequency);
}

// Deleting absent channel 77, pasting channel 5 onto itself, and storing unchanged settings or an
// unchanged channel change nothing. None of these calls adds a step or is heard. Channel 6 still
// exists after the two calls with true, and the clipboard stays filled.
TEST(Document, WhatChangesNothingMakesNoStepAndIsNotReported) {
    Saved saved;
    saved.document.CopyChannel(5, false);
    saved.document.CutChannel(6, true);
    saved.document.PasteChannel(6, true);
    saved.document.DeleteChannel(77);
    saved.document.PasteChannel(5, false);  // channel 5 over itself
    saved.document.StoreSettings(saved.state.Config.Settings, document_text::kFunctionSettings);
    saved.document.StoreChannel(*FindChannel(saved.state.Config.Channels, 2));

    EXPECT_FALSE(saved.document.CanUndo());
    EXPECT_TRUE(saved.heard.changes.empty());
    EXPECT_TRUE(saved.state.Clipboard.Filled);
    EXPECT_TRUE(ChannelExists(saved.state.Config.Channels, 6));
}

// Four stores make four steps, each heard with its own kind. Settings report Settings, and editing
// channel 4 reports Channel 4. A record numbered 120 adds a channel and reports ChannelList; a
// whole configuration reports Everything. Undo takes them back newest first.
TEST(Document, AnEditorsOkIsOneStep) {
    Saved saved;
    const codeplug::Configuration before = saved.state.Config;

    codeplug::SettingsGroup settings = saved.state.Config.Settings;
    settings.Options.Tot = 7;
    settings.Options.Vox = 1;
    settings.Scan.PriorityMode = 2;
    saved.document.StoreSettings(settings, document_text::kFunctionSettings);

    codeplug::ChannelRecord channel = *FindChannel(saved.state.Config.Channels, 4);
    channel.Name = "EDIT";
    channel.Power = 2;
    saved.document.StoreChannel(channel);

    codeplug::ChannelRecord added = channel;
    added.ChannelNumber = 120;
    saved.document.StoreChannel(added);

    codeplug::Configuration fiveTone = saved.state.Config;
    fiveTone.Settings.FiveTone.CallList[2].Digits = "12345";
    fiveTone.Channels.Records[0].FiveToneCode = 3;
    saved.document.StoreConfiguration(fiveTone, document_text::kFiveToneSettings);

    EXPECT_EQ(saved.state.Config, fiveTone);
    EXPECT_EQ(saved.document.UndoDepth(), 4U);
    EXPECT_EQ(saved.heard.changes,
              (std::vector<DocumentChange>{{ChangeKind::Settings, 0}, {ChangeKind::Channel, 4},
                                           {ChangeKind::ChannelList, 0}, {ChangeKind::Everything, 0}}));

    saved.document.Undo();
    saved.document.Undo();
    EXPECT_EQ(saved.document.UndoStep(), (StepName{document_text::kEditChannel, 4}));
    EXPECT_FALSE(ChannelExists(saved.state.Config.Channels, 120));
    saved.document.Undo();
    EXPECT_EQ(FindChannel(saved.state.Config.Channels, 4)->Name, FindChannel(before.Channels, 4)->Name);
    EXPECT_EQ(saved.state.Config.Settings, settings);
    saved.document.Undo();
    EXPECT_EQ(saved.state.Config, before);
    EXPECT_FALSE(saved.document.IsModified());
}

// A new step after Undo clears the redo list, so the later Redo does nothing and channel 2 stays.
TEST(Document, ANewChangeAfterUndoDropsTheRedoSteps) {
    Saved saved;
    saved.document.DeleteChannel(1);
    saved.document.DeleteChannel(2);
    saved.document.Undo();
    ASSERT_TRUE(saved.document.CanRedo());

    saved.document.DeleteChannel(3);
    EXPECT_FALSE(saved.document.CanRedo());
    saved.document.Redo();
    EXPECT_TRUE(ChannelExists(saved.state.Config.Channels, 2));
    EXPECT_EQ(saved.document.UndoStep(), (StepName{document_text::kDeleteChannel, 3}));
}

// AdoptRead replaces the configuration with the decoded one as a single step and leaves the
// document untitled and unmodified. Undo brings back the edited configuration with the file name,
// title state, model type and band table from before.
TEST(Document, AReadOverUnsavedEditsCanBeUndone) {
    Saved saved;
    saved.state.File.DataFileName = "/data/edited.dat";
    saved.state.File.Untitled = false;
    const codeplug::Configuration opened = saved.state.Config;
    const base::BandTable openedBands = saved.state.App.Bands;
    saved.document.DeleteChannel(3);
    const codeplug::Configuration edited = saved.state.Config;

    // A read from a radio of another band version: the link makes its identity current and
    // decodes the image into a configuration of its own.
    codeplug::Configuration decoded = testing::ConfigurationWithChannels({20, 21});
    // The band identity is changed before AdoptRead; the ASSERT_NE makes sure the undo below can
    // tell the two tables apart.
    saved.state.App.ModelType = 2;
    saved.state.App.BandText = codeplug::BandTextForType(2);
    codeplug::ParseBandText(saved.state.App);
    const base::BandTable radioBands = saved.state.App.Bands;
    ASSERT_NE(radioBands, openedBands);
    saved.document.AdoptRead(decoded);

    EXPECT_TRUE(ChannelExists(saved.state.Config.Channels, 20));
    EXPECT_FALSE(ChannelExists(saved.state.Config.Channels, 1));
    EXPECT_TRUE(saved.state.File.Untitled);
    EXPECT_EQ(saved.state.File.DataFileName, "new.dat");
    EXPECT_FALSE(saved.document.IsModified());
    EXPECT_EQ(saved.document.UndoStep(), (StepName{document_text::kReadFromRadio, 0}));
    EXPECT_EQ(saved.heard.changes.back(), (DocumentChange{ChangeKind::Everything, 0}));
    const codeplug::Configuration read = saved.state.Config;

    saved.document.Undo();
    EXPECT_EQ(saved.state.Config, edited);
    EXPECT_EQ(saved.state.File.DataFileName, "/data/edited.dat");
    EXPECT_FALSE(saved.state.File.Untitled);
    EXPECT_EQ(saved.state.App.ModelType, 1);
    EXPECT_EQ(saved.state.App.Bands, openedBands);
    // The undo restores the edited state, not the snapshot, so the file counts as modified.
    EXPECT_TRUE(saved.document.IsModified());  // the edits are still unsaved
    EXPECT_EQ(saved.heard.changes.back(), (DocumentChange{ChangeKind::Everything, 0}));

    saved.document.Undo();
    EXPECT_EQ(saved.state.Config, opened);
    EXPECT_FALSE(saved.document.IsModified());

    // Two redos replay the delete and then the read, ending untitled with the radio's type and
    // bands.
    saved.document.Redo();
    saved.document.Redo();
    EXPECT_EQ(saved.state.Config, read);
    EXPECT_TRUE(saved.state.File.Untitled);
    EXPECT_EQ(saved.state.App.ModelType, 2);
    EXPECT_EQ(saved.state.App.Bands, radioBands);
    EXPECT_FALSE(saved.document.IsModified());
}

TEST(Document, OpenAndNewStartAFreshHistoryARefusedFileKeepsIt) {
    testing::TempFolder folder;
    Saved saved;
    ScriptedPrompts prompts;
    const auto file = folder.Path() / "radio.dat";
    ASSERT_TRUE(files::SaveDataFile(file, saved.state.DataFile(), prompts));
    const codeplug::Configuration onDisk = saved.state.Config;

    saved.document.DeleteChannel(1);
    saved.document.DeleteChannel(2);
    saved.document.Undo();
    folder.Write("short.dat", "too short");
    // A file that fails to load leaves both undo and redo in place.
    EXPECT_FALSE(saved.document.Open(folder.Path() / "short.dat", prompts));
    EXPECT_TRUE(saved.document.CanUndo());
    EXPECT_TRUE(saved.document.CanRedo());
    const std::size_t heardBeforeOpen = saved.heard.changes.size();

    // A successful Open loads the file's configuration, clears the history and reports exactly one
    // Everything change.
    ASSERT_TRUE(saved.document.Open(file, prompts));
    EXPECT_FALSE(saved.document.CanUndo());
    EXPECT_FALSE(saved.document.CanRedo());
    EXPECT_EQ(saved.state.Config, onDisk);
    EXPECT_FALSE(saved.document.IsModified());
    ASSERT_EQ(saved.heard.changes.size(), heardBeforeOpen + 1);
    EXPECT_EQ(saved.heard.changes.back(), (DocumentChange{ChangeKind::Everything, 0}));

    saved.document.DeleteChannel(1);
    saved.state.App.ProgramFolder = folder.Path();  // no templates there
    // New also clears the history and starts untitled and unmodified.
    saved.document.New();
    EXPECT_FALSE(saved.document.CanUndo());
    EXPECT_TRUE(saved.state.File.Untitled);
    EXPECT_FALSE(saved.document.IsModified());
    EXPECT_EQ(saved.heard.changes.back(), (DocumentChange{ChangeKind::Everything, 0}));
}

TEST(Document, HistoryKeepsTheLatestStepsOnly) {
    Saved saved;
    // Each of kHistoryDepth + 5 stores changes AlarmMode and RxResumeDelay from the step before,
    // so each makes a step. Only steps 6 to kHistoryDepth + 5 are kept, and undoing them all
    // leaves the state after step 5, which still differs from the snapshot.
    const std::size_t steps = Document::kHistoryDepth + 5;
    codeplug::SettingsGroup settings = saved.state.Config.Settings;
    std::vector<codeplug::Configuration> afterStep;
    for (std::size_t i = 1; i <= steps; ++i) {
        settings.Alert.AlarmMode = static_cast<std::uint8_t>(i % 4);
        settings.Scan.RxResumeDelay = static_cast<std::uint8_t>(i);
        saved.document.StoreSettings(settings, document_text::kFunctionSettings);
        afterStep.push_back(saved.state.Config);
    }
    EXPECT_EQ(saved.document.UndoDepth(), Document::kHistoryDepth);

    while (saved.document.CanUndo()) saved.document.Undo();
    // The oldest five steps are forgotten: undo stops after the fifth.
    EXPECT_EQ(saved.state.Config, afterStep[4]);
    EXPECT_TRUE(saved.document.IsModified());
    while (saved.document.CanRedo()) saved.document.Redo();
    EXPECT_EQ(saved.state.Config, afterStep.back());
}

TEST(Document, MenuTextsNameTheStepInBothLanguages) {
    struct Case {
        std::int16_t language;
        const char* undoNothing;
        const char* undoPaste;
        const char* redoRead;
        const char* settingsStep;
    };
    // Language 1 puts the accelerator before the letter; language 2 appends it as (&U) or (&R),
    // after the step name and channel number.
    for (const Case c : {Case{1, "&Undo", "&Undo paste channel 5", "&Redo read from radio", "function settings"},
                         Case{2, "撤销(&U)", "撤销粘贴信道 5(&U)", "重做从对讲机读取(&R)", "功能设置"}}) {
        SCOPED_TRACE(c.language);
        Saved saved;
        // The language is set after the fixture is built, and the menu texts follow the current
        // App.
        saved.state.App = testing::AppStateWithLanguage(c.language);
        EXPECT_EQ(saved.document.UndoText(), c.undoNothing);
        saved.document.CopyChannel(2, false);
        saved.document.PasteChannel(5, false);
        EXPECT_EQ(saved.document.UndoText(), c.undoPaste);

        // Adopting a read and undoing it leaves that read as the redo step; StepText names a given
        // step directly.
        saved.document.AdoptRead(testing::ConfigurationWithChannels({30}));
        saved.document.Undo();
        EXPECT_EQ(saved.document.RedoText(), c.redoRead);
        EXPECT_EQ(saved.document.StepText({document_text::kFunctionSettings, 0}), c.settingsStep);
    }
}

TEST(Document, EveryStepTextIsInBothLanguageFiles) {
    using namespace document_text;
    // Each listed key must have a non-empty text in both language files.
    for (const std::int16_t language : {1, 2}) {
        const base::AppState app = testing::AppStateWithLanguage(language);
        for (const std::int32_t key : {kUndo, kRedo, kUndoStep, kRedoStep, kCutChannel, kPasteChannel, kDeleteChannel,
                                       kEditChannel, kReadFromRadio, kFunctionSettings, kDtmfSettings,
                                       kFiveToneSettings, kKeyAssignment, kCommBook}) {
            EXPECT_FALSE(base::GetLangText(app, key).empty()) << "language " << language << ", text " << key;
        }
    }
}

}  // namespace
}  // namespace mv38::program
