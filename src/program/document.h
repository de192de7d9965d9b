#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codeplug/configuration.h"

namespace mv38::base {
class Prompts;
}

namespace mv38::link {
struct TransferData;
}

namespace mv38::program {

struct ProgramState;

// Language texts (section OTHER) of the Edit menu's undo and redo items and of the steps they
// name. A step text may hold %1, the label of the channel it changed.
namespace document_text {
inline constexpr std::int32_t kUndo = 8100;           // "&Undo": nothing to undo
inline constexpr std::int32_t kRedo = 8101;           // "&Redo": nothing to redo
inline constexpr std::int32_t kUndoStep = 8102;       // "&Undo %1", %1 the step
inline constexpr std::int32_t kRedoStep = 8103;       // "&Redo %1"
inline constexpr std::int32_t kCutChannel = 8110;     // "cut channel %1"
inline constexpr std::int32_t kPasteChannel = 8111;   // "paste channel %1"
inline constexpr std::int32_t kDeleteChannel = 8112;  // "delete channel %1"
inline constexpr std::int32_t kEditChannel = 8113;    // "edit channel %1"
inline constexpr std::int32_t kReadFromRadio = 8114;
inline constexpr std::int32_t kFunctionSettings = 8115;
inline constexpr std::int32_t kDtmfSettings = 8116;
inline constexpr std::int32_t kFiveToneSettings = 8117;
inline constexpr std::int32_t kKeyAssignment = 8118;
inline constexpr std::int32_t kCommBook = 8119;
}  // namespace document_text

// What a change touched, so that a view refreshes no more than it must. Channel: one record,
// ChannelNumber, still at its list position. ChannelList: records came or went and positions
// moved. Settings: everything but the channels. Everything: the whole configuration, and
// possibly the data file and the model identity with it.
enum class ChangeKind { Channel, ChannelList, Settings, Everything };

struct DocumentChange {
    ChangeKind Kind = ChangeKind::Everything;
    int ChannelNumber = 0;  // only for Channel

    bool operator==(const DocumentChange&) const = default;
};

class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    virtual void DocumentChanged(const DocumentChange& change) = 0;
};

// The name of an undo step: a language text and the channel that fills its %1.
struct StepName {
    std::int32_t TextKey = 0;
    int ChannelNumber = 0;

    bool operator==(const StepName&) const = default;
};

// The one way to change the configuration of the program state. Each change is one undo step
// that keeps the whole configuration as it was before (a plain value of about 46 KB); the history
// holds at most kHistoryDepth steps and forgets the oldest. A change that leaves the
// configuration as it was makes no step and is not reported.
//
// The document works on the state's configuration in place rather than owning one: the data
// file, the transfers, the snapshot and the windows all read ProgramState, so there is one
// configuration and the document only adds the history. Nothing else may write into it.
class Document {
public:
    static constexpr std::size_t kHistoryDepth = 100;

    explicit Document(ProgramState& state);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool IsModified() const;

    // Listeners hear every change, undo and redo; they must outlive their registration.
    void AddListener(DocumentListener& listener);
    void RemoveListener(DocumentListener& listener);

    // The channel list's operations. Copy fills the clipboard and changes nothing else; busy
    // (the list is editing a cell) makes copy, cut and paste do nothing.
    void CopyChannel(int number, bool busy);
    void CutChannel(int number, bool busy);
    void PasteChannel(int number, bool busy);
    void DeleteChannel(int number);

    // An editor's OK. The channel editor's record replaces the record with its number, or is
    // appended when there is none; the step is "edit channel N".
    void StoreChannel(const codeplug::ChannelRecord& record);
    // Editors of the settings name their step with one of the document_text keys.
    void StoreSettings(const codeplug::SettingsGroup& settings, std::int32_t stepText);
    // For an editor that changes more than one record set (the 5-Tone editor re-checks the
    // channels' codes, the communication book is kept apart from the settings group).
    void StoreConfiguration(const codeplug::Configuration& config, std::int32_t stepText);

    // A completed read: the configuration decoded from the radio replaces the current one and is
    // adopted as AdoptRead says (untitled, the snapshot). Undo brings back the configuration, the
    // data file name, Untitled and the snapshot of before the read, and the model identity of that
    // configuration, so a read over unsaved edits loses nothing.
    void AdoptRead(const codeplug::Configuration& decoded);
    // What the transfers work on, with a completed read adopted through AdoptRead as one step.
    link::TransferData ForTransfers();

    // A new configuration for the current model: New, re-initialise and a change of model. Starts
    // a fresh history.
    void New();
    // Opens a data file with every check. Loaded, it starts a fresh history; refused, nothing
    // changes, the history included.
    bool Open(const std::filesystem::path& path, base::Prompts& prompts);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();
    std::optional<StepName> UndoStep() const;
    std::optional<StepName> RedoStep() const;
    std::size_t UndoDepth() const { return undo_.size(); }

    // The Edit menu's captions in the current language: "&Undo paste channel 5", or "&Undo" when
    // there is nothing to undo.
    std::string UndoText() const;
    std::string RedoText() const;
    // A step's name alone: "paste channel 5".
    std::string StepText(const StepName& step) const;

private:
    struct FileSide;
    struct Step {
        StepName Name;
        DocumentChange Change;
        codeplug::Configuration Config;   // the other configuration: before on the undo side,
                                          // after on the redo side
        std::unique_ptr<FileSide> File;   // a read's data-file state, likewise
    };

    void Record(Step step);
    void Exchange(Step& step);
    void ClearHistory();
    void Notify(const DocumentChange& change);
    template <typename Change>
    void ChangeChannels(StepName name, int number, Change&& change);

    ProgramState& state_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::vector<DocumentListener*> listeners_;
};

}  // namespace mv38::program
