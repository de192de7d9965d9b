/*
 * Keeps an undo and redo history over the program state's configuration, which it changes in
 * place. Each editing method builds the changed value, and only when it differs records a Step
 * holding the whole configuration as it was before, then tells every listener what kind of change
 * it was. Undo and Redo move a Step between the two deques and swap its configuration (and, for a
 * read, the data-file state) with the state's, so one Step serves both directions. New and Open
 * start a fresh history.
 */
#include "program/document.h"

#include <algorithm>
#include <utility>

#include "base/language_texts.h"
#include "codeplug/channels/channel_list_operations.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/band_versions.h"
#include "files/data_file.h"
#include "files/modified_check.h"
#include "link/transfers.h"
#include "program/new_configuration.h"
#include "program/program_state.h"

namespace mv38::program {

namespace {

// Only the first "%1" is replaced, and text without one comes back unchanged: "paste channel %1"
// with "5" gives "paste channel 5".
std::string FillIn(std::string text, const std::string& value) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

// What a read changes of the data file besides the configuration.
struct Document::FileSide {
    std::string DataFileName;
    bool Untitled = true;
    files::FileSnapshot Snapshot;
};

Document::Document(ProgramState& state) : state_(state) {}

Document::~Document() = default;


bool Document::IsModified() const { return files::IsModified(state_.Config, state_.File.Snapshot); }

void Document::AddListener(DocumentListener& listener) { listeners_.push_back(&listener); }

void Document::RemoveListener(DocumentListener& listener) { std::erase(listeners_, &listener); }

// Bypasses ChangeChannels, so a copy makes no step and notifies no one.
void Document::CopyChannel(int number, bool busy) {
    codeplug::CopyChannel(state_.Config.Channels, state_.Clipboard, number, busy);
}

void Document::CutChannel(int number, bool busy) {
    // The clipboard is written directly and is not part of a Step, so undoing a cut brings back
    // the list but not the clipboard; a busy cut leaves the list equal and records nothing.
    ChangeChannels({document_text::kCutChannel, number}, number, [&](codeplug::ChannelList& list) {
        codeplug::CutChannel(list, state_.Clipboard, number, busy);
    });
}

void Document::PasteChannel(int number, bool busy) {
    ChangeChannels({document_text::kPasteChannel, number}, number, [&](codeplug::ChannelList& list) {
        codeplug::PasteChannel(list, state_.Clipboard, number, busy);
    });
}

void Document::DeleteChannel(int number) {
    ChangeChannels({document_text::kDeleteChannel, number}, number,
                   [&](codeplug::ChannelList& list) { codeplug::DeleteChannel(list, number); });
}

// Replacing an existing record keeps the count, so the step reports one channel; an append raises
// the count and reports the whole list.
void Document::StoreChannel(const codeplug::ChannelRecord& record) {
    const int number = record.ChannelNumber;
    ChangeChannels({document_text::kEditChannel, number}, number, [&](codeplug::ChannelList& list) {
        if (codeplug::ChannelRecord* existing = codeplug::FindChannel(list, number)) {
            *existing = record;
        } else {
            codeplug::AppendChannel(list, record);
        }
    });
}

void Document::StoreSettings(const codeplug::SettingsGroup& settings, std::int32_t stepText) {
    if (settings == state_.Config.Settings) return;
    // The step copies the configuration before the assignment below; taking it afterwards would
    // make undo restore the new settings.
    Step step{{stepText, 0}, {ChangeKind::Settings, 0}, state_.Config, nullptr};
    state_.Config.Settings = settings;
    Record(std::move(step));
}

void Document::StoreConfiguration(const codeplug::Configuration& config, std::int32_t stepText) {
    if (config == state_.Config) return;
    // Only the channel list is compared, so a change that leaves the channels equal is reported as
    // a settings change.
    const ChangeKind kind = config.Channels == state_.Config.Channels ? ChangeKind::Settings : ChangeKind::Everything;
    Step step{{stepText, 0}, {kind, 0}, state_.Config, nullptr};
    state_.Config = config;
    Record(std::move(step));
}

void Document::AdoptRead(const codeplug::Configuration& decoded) {
    // The file side is captured before program::AdoptRead changes the name, Untitled and snapshot,
    // so undo can bring all three back.
    Step step{{document_text::kReadFromRadio, 0},
              {ChangeKind::Everything, 0},
              state_.Config,
              std::make_unique<FileSide>(FileSide{state_.File.DataFileName, state_.File.Untitled, state_.File.Snapshot})};
    state_.Config = decoded;
    program::AdoptRead(state_);
    Record(std::move(step));
}

link::TransferData Document::ForTransfers() {
    link::TransferData data = state_.ForTransfers();
    // The callback holds this document, which has to outlive the transfers that call it.
    data.ReadAdopted = [this](const codeplug::Configuration& decoded) { AdoptRead(decoded); };
    return data;
}

void Document::New() {
    NewConfiguration(state_);
    ClearHistory();
    Notify({ChangeKind::Everything, 0});
}

bool Document::Open(const std::filesystem::path& path, base::Prompts& prompts) {
    // A refused file returns before ClearHistory, leaving the history usable.
    if (!files::LoadDataFile(path, state_.DataFile(), prompts)) return false;
    ClearHistory();
    Notify({ChangeKind::Everything, 0});
    return true;
}

void Document::Undo() {
    if (undo_.empty()) return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    Exchange(step);
    // The change is copied out before the step is moved onto the other deque.
    const DocumentChange change = step.Change;
    redo_.push_back(std::move(step));
    Notify(change);
}

void Document::Redo() {
    if (redo_.empty()) return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    Exchange(step);
    const DocumentChange change = step.Change;
    undo_.push_back(std::move(step));
    Notify(change);
}

std::optional<StepName> Document::UndoStep() const {
    if (undo_.empty()) return std::nullopt;
    return undo_.back().Name;
}

std::optional<StepName> Document::RedoStep() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.back().Name;
}

std::string Document::StepText(const StepName& step) const {
    return FillIn(base::GetLangText(state_.App, step.TextKey), codeplug::ChannelLabel(step.ChannelNumber));
}

std::string Document::UndoText() const {
    if (undo_.empty()) return base::GetLangText(state_.App, document_text::kUndo);
    // Two fills: "&Undo %1" takes the step text, e.g. "&Undo paste channel 5".
    return FillIn(base::GetLangText(state_.App, document_text::kUndoStep), StepText(undo_.back().Name));
}

std::string Document::RedoText() const {
    if (redo_.empty()) return base::GetLangText(state_.App, document_text::kRedo);
    return FillIn(base::GetLangText(state_.App, document_text::kRedoStep), StepText(redo_.back().Name));
}

template <typename Change>
void Document::ChangeChannels(StepName name, int number, Change&& change) {
    // Working on a copy lets an operation that changes nothing, such as a busy cut, leave no step
    // and no notification.
    codeplug::ChannelList changed = state_.Config.Channels;
    change(changed);
    if (changed == state_.Config.Channels) return;
    // Records that came or went move the positions after them: the whole list has to be shown again.
    const ChangeKind kind =
        changed.ChannelCount == state_.Config.Channels.ChannelCount ? ChangeKind::Channel : ChangeKind::ChannelList;
    // Only a Channel change carries the number; a delete of channel 3 lowers the count and reports
    // ChannelList with 0.
    Step step{name, {kind, kind == ChangeKind::Channel ? number : 0}, state_.Config, nullptr};
    state_.Config.Channels = changed;
    Record(std::move(step));
}

void Document::Record(Step step) {
    redo_.clear();
    const DocumentChange change = step.Change;
    undo_.push_back(std::move(step));
    // A new step clears redo; the 101st step pushes out the oldest, keeping at most kHistoryDepth.
    if (undo_.size() > kHistoryDepth) undo_.pop_front();
    Notify(change);
}

void Document::Exchange(Step& step) {
    // After the swap the step holds the configuration just left, ready for the opposite direction.
    std::swap(step.Config, state_.Config);
    if (!step.File) return;
    std::swap(step.File->DataFileName, state_.File.DataFileName);
    std::swap(step.File->Untitled, state_.File.Untitled);
    std::swap(step.File->Snapshot, state_.File.Snapshot);
    // The header carries the band version the configuration was made for (every snapshot stamps
    // it), so the model identity follows it back and forth as it does when a file is opened.
    if (state_.Config.ModelType != state_.App.ModelType) codeplug::SetModelType(state_.App, state_.Config.ModelType);
}

void Document::ClearHistory() {
    undo_.clear();
    redo_.clear();
}

void Document::Notify(const DocumentChange& change) {
    // A listener may remove itself while it is told.
    const std::vector<DocumentListener*> listeners = listeners_;
    for (DocumentListener* listener : listeners) listener->DocumentChanged(change);
}

}  // namespace mv38::program
