/*
 * Runs radio transfers from the main window against a simulator process on a pseudo-terminal. It
 * covers reading an image into the list, undoing and redoing that read, and writing the list and
 * comparing the simulator's saved image. It also covers a write refused before anything is sent,
 * device information in its modal window, and a port that cannot be opened. RecordingPrompts
 * answers every message itself and records the texts and progress values. RadioFixture builds
 * RadioLinkCommands for the port and a main window that uses them. Each test waits for the
 * commands to stop before checking what they did.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "codeplug/channels/channel_list_operations.h"
#include "files/modified_check.h"
#include "integration/simulator_process.h"
#include "support/sample_configuration.h"
#include "ui/channel_grid.h"
#include "ui/frm_emg.h"
#include "ui/frm_progress.h"
#include "ui/qt_prompts.h"
#include "ui/radio_link_commands.h"
#include "ui_fixture.h"

using namespace mv38;

namespace {

// The real progress window, with every message answered by its first button and recorded.
class RecordingPrompts : public ui::QtPrompts {
public:
    using ui::QtPrompts::QtPrompts;
    // Every message text passed to ShowMessage, in the order shown.
    std::vector<std::string> texts;
    std::vector<int> shown;  // what the progress window showed, in order
    // Becomes true the first time a progress update finds the progress window visible and modal,
    // and stays true.
    bool sawModalProgress = false;

    // No dialog is shown: a Yes/No/Cancel question gets No, and any other button set gets Ok.
    base::MessageAnswer ShowMessage(const std::string& text, const std::string&, base::MessageIcon,
                                   base::MessageButtons buttons) override {
        texts.push_back(text);
        return buttons == base::MessageButtons::YesNoCancel ? base::MessageAnswer::No : base::MessageAnswer::Ok;
    }
    // The base class updates the real progress window first; its value is then read back, and
    // nothing is recorded when no window exists.
    void SetProgress(int percent) override {
        QtPrompts::SetProgress(percent);
        if (Progress() == nullptr) return;
        sawModalProgress = sawModalProgress || (Progress()->isVisible() && Progress()->isModal());
        shown.push_back(Progress()->Value());
    }
};

// A main window whose radio commands talk to the simulator on its pseudo-terminal.
struct RadioFixture : testing::MainWindowFixture {
    // Built over the fixture's app state with no parent; Connect sets the main window as parent
    // once that window exists.
    RecordingPrompts qtPrompts{state.App, nullptr};
    std::unique_ptr<ui::RadioLinkCommands> radio;

    // The radio commands are built first because the window takes a pointer to them; this window
    // replaces any made by Open.
    void Connect(const std::string& port) {
        radio = std::make_unique<ui::RadioLinkCommands>(state, document, qtPrompts, ports, QString::fromStdString(port));
        window = std::make_unique<ui::frmMain>(state, document,
                                               ui::MainWindowServices{qtPrompts, dialogs, placement, ports, radio.get()});
        qtPrompts.SetParent(window.get());
        window->show();
    }
    // True once the radio commands report they are no longer running, within the time
    // testing::WaitUntil allows.
    bool Finished() { return testing::WaitUntil([this] { return !radio->Running(); }); }
};

}  // namespace

class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void readFromTheMenuFillsTheList() {
        testing::TemporaryFiles files;
        // The simulated radio holds channels 1, 5 and 77.
        const codeplug::Configuration radioConfig = testing::ConfigurationWithChannels({1, 5, 77});
        const auto image = testing::EncodedImage(radioConfig);
        const QString imageFile = files.Write("ui_read.img", image.All());
        testing::SimulatorProcess simulator({"--image", imageFile});
        QVERIFY(simulator.Started());

        RadioFixture fixture;
        // The local list holds only channel 9, so the document is modified before the read starts.
        fixture.state.Config.Channels.Records[0] = testing::Channel(9, "043550000", "LOCAL");
        fixture.state.Config.Channels.ChannelCount = 1;
        fixture.Connect(simulator.Path());
        QVERIFY(files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));
        fixture.window->Action("mnuProRead")->trigger();
        QVERIFY(fixture.Finished());

        // The exact texts and their order: one coded message, then the read's question, then
        // another coded message.
        const std::vector<std::string> expected = {"E9001", "Read data from radio.\r\nDo you wish continue?", "E2004"};
        QCOMPARE(fixture.qtPrompts.texts, expected);
        QVERIFY(fixture.qtPrompts.sawModalProgress);
        QCOMPARE(fixture.qtPrompts.shown.back(), 99);  // a read never shows 100
        // Progress values never went down during the read.
        QVERIFY(std::is_sorted(fixture.qtPrompts.shown.begin(), fixture.qtPrompts.shown.end()));
        // The progress window is gone once the read has finished.
        QVERIFY(fixture.qtPrompts.Progress() == nullptr);

        ui::ChannelGrid& grid = fixture.window->Grid();
        // Rows 201 to 203 are filled too, although the image was built from channels 1, 5 and 77
        // only.
        for (int row : {1, 5, 77, 201, 202, 203}) QVERIFY2(!grid.TextMatrix(row, 1).isEmpty(), qPrintable(QString::number(row)));
        // Channel 9 is gone from both the grid and the data: a read replaces the list instead of
        // merging into it.
        QVERIFY(grid.TextMatrix(9, 3).isEmpty());
        QVERIFY(!codeplug::ChannelExists(fixture.state.Config.Channels, 9));
        // The read data belongs to no file, so the document becomes untitled and the title shows
        // new.dat.
        QVERIFY(fixture.state.File.Untitled);
        QVERIFY(fixture.window->windowTitle().endsWith(":new.dat]"));
        simulator.Stop();
    }

    // A read over unsaved edits loses nothing: undoing it brings back the list, the file and the
    // modified state of before.
    void readFromTheRadioCanBeUndone() {
        testing::TemporaryFiles files;
        const auto image = testing::EncodedImage(testing::ConfigurationWithChannels({1, 5, 77}));
        const QString imageFile = files.Write("ui_read_undo.img", image.All());
        testing::SimulatorProcess simulator({"--image", imageFile});
        QVERIFY(simulator.Started());

        RadioFixture fixture;
        // A named, saved-looking file with one unsaved channel, so undoing can show the name, the
        // file and the modified state all come back.
        fixture.state.File.DataFileName = "club.dat";
        fixture.state.File.Untitled = false;
        fixture.state.Config.Channels.Records[0] = testing::Channel(9, "043550000", "LOCAL");
        fixture.state.Config.Channels.ChannelCount = 1;
        // A copy of the data before the read, compared after the undo.
        const codeplug::Configuration before = fixture.state.Config;
        fixture.Connect(simulator.Path());
        fixture.window->Action("mnuProRead")->trigger();
        QVERIFY(fixture.Finished());
        ui::ChannelGrid& grid = fixture.window->Grid();
        QVERIFY(!grid.TextMatrix(77, 1).isEmpty());
        // Right after a read the document counts as unmodified, while the read itself stays on the
        // history as its own step.
        QVERIFY(!fixture.document.IsModified());
        QVERIFY(fixture.window->Action("mnuEditUndo")->isEnabled());
        QVERIFY(fixture.document.UndoStep() == (program::StepName{program::document_text::kReadFromRadio, 0}));

        // Undo restores the list, the file name, the titled state and the modified flag all at
        // once.
        fixture.window->Action("mnuEditUndo")->trigger();
        QVERIFY(fixture.state.Config == before);
        QCOMPARE(grid.TextMatrix(9, 3), QString("LOCAL"));
        QVERIFY(grid.TextMatrix(77, 1).isEmpty());
        QCOMPARE(fixture.state.File.DataFileName, std::string("club.dat"));
        QVERIFY(!fixture.state.File.Untitled);
        QVERIFY(fixture.document.IsModified());
        QVERIFY(fixture.window->windowTitle().endsWith(":club.dat]"));

        // Redo applies the read again: the list from the radio, untitled and unmodified.
        fixture.window->Action("mnuEditRedo")->trigger();
        QVERIFY(!grid.TextMatrix(77, 1).isEmpty());
        QVERIFY(fixture.state.File.Untitled);
        QVERIFY(!fixture.document.IsModified());
        simulator.Stop();
    }

    void writeFromTheMenuReachesAHundredPercent() {
        testing::TemporaryFiles files;
        // A radio of zeros, like the cleared image: the blocks a write leaves out compare equal too.
        const codeplug::CodeplugImage zeros;
        const QString blank = files.Write("ui_blank.img", zeros.All());
        // An empty file the simulator saves its image into when it stops.
        const QString saved = files.Write("ui_written.img", {});
        testing::SimulatorProcess simulator({"--image", blank, "--save", saved});
        QVERIFY(simulator.Started());

        RadioFixture fixture;
        fixture.state.Config = testing::ConfigurationWithChannels({2, 3, 150});
        fixture.Connect(simulator.Path());
        // Starts the write from the toolbar button instead of the menu.
        fixture.window->tbToolBar_ButtonClick("TCommWrite");
        QVERIFY(fixture.Finished());

        const std::vector<std::string> expected = {"Write data to radio.\r\nDo you wish continue?", "E2005"};
        QCOMPARE(fixture.qtPrompts.texts, expected);
        // A write ends at 100 and also passes through 99 on the way.
        QCOMPARE(fixture.qtPrompts.shown.back(), 100);
        QVERIFY(std::find(fixture.qtPrompts.shown.begin(), fixture.qtPrompts.shown.end(), 99) !=
                fixture.qtPrompts.shown.end());
        // Stop must succeed before the saved file is read, and the saved image must equal the
        // encoding of the same configuration.
        QVERIFY(simulator.Stop());
        QVERIFY(testing::ReadImageFile(saved).All() == testing::EncodedImage(fixture.state.Config).All());
    }

    // The window names only the failed step; the channel and field are for the command-line tool.
    void writeOfAChannelTheRadioCannotHoldShowsOnlyTheStepMessage() {
        testing::TemporaryFiles files;
        const codeplug::CodeplugImage zeros;
        const QString blank = files.Write("ui_blank_bad.img", zeros.All());
        const QString saved = files.Write("ui_not_written.img", {});
        testing::SimulatorProcess simulator({"--image", blank, "--save", saved});
        QVERIFY(simulator.Started());

        RadioFixture fixture;
        fixture.state.Config = testing::ConfigurationWithChannels({2, 17});
        auto& channels = fixture.state.Config.Channels;
        // Finds channel 17 by its number, not by its position, and gives it a receive frequency
        // the radio cannot hold.
        for (int position = 0; position < channels.ChannelCount; ++position) {
            if (channels.Records[position].ChannelNumber == 17) channels.Records[position].RxFrequency = "04A500000";
        }
        fixture.Connect(simulator.Path());
        fixture.qtPrompts.texts.clear();  // the list has told of the frequency it cannot show
        fixture.window->tbToolBar_ButtonClick("TCommWrite");

        // Checked at once, without waiting, so the write is refused before any transfer starts.
        QVERIFY(!fixture.radio->Running());
        const std::vector<std::string> expected = {"Write data to radio.\r\nDo you wish continue?",
                                                   "SetCommDataByFrequencyError"};
        QCOMPARE(fixture.qtPrompts.texts, expected);
        // No progress was ever shown, and the saved image below still equals the zeros the radio
        // started with.
        QVERIFY(fixture.qtPrompts.shown.empty());
        QVERIFY(simulator.Stop());
        QVERIFY(testing::ReadImageFile(saved).All() == zeros.All());
    }

    void deviceInformationOpensItsWindow() {
        testing::TemporaryFiles files;
        codeplug::DeviceInfoBlock block;
        // Every byte starts as 0xFF, the serial is copied in at offset 32, and a zero byte ends
        // it.
        block.Bytes.fill(0xFF);
        const std::string serial = "SN0042";
        std::copy(serial.begin(), serial.end(), block.Bytes.begin() + 32);
        block.Bytes[32 + serial.size()] = 0;
        // A few single bytes are set so the version and band boxes checked below have known
        // values.
        block.Bytes[11] = 0x01;
        block.Bytes[12] = 0x05;
        block.Bytes[15] = 2;
        const QString infoFile = files.Write("ui_info.bin", block.Bytes);
        testing::SimulatorProcess simulator({"--info", infoFile});
        QVERIFY(simulator.Started());

        RadioFixture fixture;
        fixture.Connect(simulator.Path());
        // The window is modal: look at it from a timer while it runs, then close it.
        QStringList seen;
        // The window runs its own modal loop, so a 20 ms timer is the way to read it. The lambda
        // records the boxes only once, guarded by seen, and then accepts the window.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<ui::FrmEMG*>(QApplication::activeModalWidget());
            if (shown == nullptr || !seen.isEmpty()) return;
            seen << shown->BoxText(1) << shown->BoxText(5) << shown->BandText();
            shown->accept();
        });
        watcher.start(20);
        // Clicking tree node N9 asks the radio for its device information and opens the window
        // with it.
        fixture.window->tvTreeView_NodeClick("N9");
        QVERIFY(testing::WaitUntil([&] { return !seen.isEmpty(); }));
        QCOMPARE(seen, (QStringList{"SN0042", "V1.05", "Band 3"}));
        // No message came up, and the commands still finish once the window is closed.
        QVERIFY(fixture.qtPrompts.texts.empty());
        QVERIFY(fixture.Finished());
        simulator.Stop();
    }

    void unreachablePortSaysSoAndStartsNothing() {
        RadioFixture fixture;
        fixture.Connect("/dev/mv38-no-such-port");
        // The write is started from the menu item named MnuProWrite, with the capital M as it
        // stands.
        fixture.window->Action("MnuProWrite")->trigger();
        QVERIFY(!fixture.radio->Running());
        // Exactly one message is shown, and rfind at position 0 checks that it starts with E2002.
        QCOMPARE(fixture.qtPrompts.texts.size(), 1u);
        QVERIFY(fixture.qtPrompts.texts[0].rfind("E2002", 0) == 0);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order.
QTEST_MAIN(TransferTest)
#include "transfer_test.moc"
