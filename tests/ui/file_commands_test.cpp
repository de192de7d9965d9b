/*
 * Drives the main window's file commands through their menu actions, toolbar button, drag and
 * drop, command line and model window. Each test checks which prompts and file dialogs appear, in
 * which order, and what becomes of the configuration, the current file name and the window title.
 * FileFixture starts every test from a fresh configuration. A test queues answers in
 * prompts.answers and dialogs.answers before triggering an action, then reads back what was
 * recorded. Question texts are compared literally, so they must match the program's wording byte
 * for byte.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "files/data_file.h"
#include "files/modified_check.h"
#include "program/new_configuration.h"
#include "ui/channel_grid.h"
#include "ui/desktop_program.h"
#include "ui/frm_model.h"
#include "ui/frm_splash.h"
#include "ui_fixture.h"

using namespace mv38;
using base::MessageAnswer;

namespace {

// A main window over a fresh configuration.
struct FileFixture : testing::MainWindowFixture {
    FileFixture() {
        // Any messages raised while building the configuration are cleared, so each test sees only
        // those of its own actions.
        program::NewConfiguration(state);
        prompts.messages.clear();
        Open();
    }
    // Renames the first channel so the configuration differs from its snapshot; that difference is
    // what makes the commands ask the save question.
    void Modify() {
        state.Config.Channels.Records[0].Name = "EDITED";
        QVERIFY(files::IsModified(state.Config, state.File.Snapshot));
    }
    // Saves the current data under name in the temp folder and makes it the current, titled file,
    // so later commands treat the data as already named. qFatal ends the whole run, since no test
    // can go on without the file.
    QString SavedFile(const QString& name) {
        const QString path = folder.File(name);
        state.File.DataFileName = path.toStdString();
        state.File.Untitled = false;
        if (!files::SaveDataFile(state.File.DataFileName, state.DataFile(), prompts)) qFatal("cannot save the fixture file");
        prompts.messages.clear();
        return path;
    }
};

const std::string kSaveQuestion = "File has been modify,save it now?";
const std::string kResetWarning = "All data will be reset.";

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newOnUnchangedDataAsksOnlyTheResetQuestion() {
        FileFixture fixture;
        // Zeroing the count on both sides keeps configuration and snapshot equal. So only the
        // reset warning comes, and a count above zero afterwards shows New built fresh data.
        fixture.state.Config.Channels.ChannelCount = 0;
        fixture.state.File.Snapshot.Channels.ChannelCount = 0;
        // No answer is queued, so the warning gets OK and the reset goes ahead.
        fixture.window->Action("mnuFileNew")->trigger();
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{kResetWarning});
        QCOMPARE(fixture.prompts.messages[0].icon, base::MessageIcon::Warning);
        QCOMPARE(fixture.prompts.messages[0].buttons, base::MessageButtons::OkCancel);
        QVERIFY(fixture.state.Config.Channels.ChannelCount > 0);
        // A filled first cell shows the grid was refreshed from the new data.
        QVERIFY(!fixture.window->Grid().TextMatrix(1, 1).isEmpty());
    }

    void newOnModifiedDataAsksToSaveFirst_data() {
        QTest::addColumn<MessageAnswer>("saveAnswer");
        QTest::addColumn<bool>("saveDialogShown");
        QTest::newRow("Cancel still goes on") << MessageAnswer::Cancel << false;
        QTest::newRow("No") << MessageAnswer::No << false;
        QTest::newRow("Yes saves first") << MessageAnswer::Yes << true;
    }

    void newOnModifiedDataAsksToSaveFirst() {
        QFETCH(MessageAnswer, saveAnswer);
        QFETCH(bool, saveDialogShown);
        FileFixture fixture;
        fixture.Modify();
        // The second answer cancels the reset warning in every row, so the edit survives. Only the
        // first answer decides whether the save dialog opens.
        fixture.prompts.answers = {saveAnswer, MessageAnswer::Cancel};
        // The toolbar button takes the same path as the New menu item.
        fixture.window->tbToolBar_ButtonClick("TNewFile");
        QCOMPARE(fixture.prompts.Texts(), (std::vector<std::string>{"E9001", kResetWarning}));
        QCOMPARE(fixture.prompts.messages[0].buttons, base::MessageButtons::YesNoCancel);
        QCOMPARE(fixture.dialogs.shown, saveDialogShown ? QStringList{"save:new.dat"} : QStringList{});
        QCOMPARE(fixture.state.Config.Channels.Records[0].Name.Clean(), std::string("EDITED"));  // reset refused
    }

    void reinitialiseSkipsTheResetWarning() {
        FileFixture fixture;
        fixture.window->Action("MnuSetInit")->trigger();
        // Reinitialising unchanged data asks nothing at all, and the flag is false again
        // afterwards.
        QVERIFY(fixture.prompts.messages.empty());
        QVERIFY(!fixture.state.App.SkipResetWarning);

        fixture.Modify();
        // No to the save question lets reinitialise go on without the reset warning; the data then
        // matches its snapshot again.
        fixture.prompts.answers = {MessageAnswer::No};
        fixture.window->Action("MnuSetInit")->trigger();
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{"E9001"});
        QVERIFY(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));
    }

    void openOnModifiedData_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Cancel leaves everything") << MessageAnswer::Cancel << QStringList{} << false;
        QTest::newRow("No opens without saving") << MessageAnswer::No << QStringList{"open"} << true;
        QTest::newRow("Yes saves, then opens") << MessageAnswer::Yes << QStringList{"save:new.dat", "open"} << true;
    }

    void openOnModifiedData() {
        QFETCH(MessageAnswer, answer);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, opened);
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        // An untitled current file makes Yes go through the Save As dialog, offered as
        // "save:new.dat", rather than the overwrite question. club.dat stays on disk for the open
        // dialog to pick.
        fixture.state.File.DataFileName = "new.dat";
        fixture.state.File.Untitled = true;
        fixture.Modify();
        const QString saved = fixture.folder.File("saved.dat");
        fixture.prompts.answers = {answer};
        // Dialog answers are taken in the order the dialogs show: the save dialog gets saved, the
        // open dialog gets club. For No the save answer is dropped; for Cancel no dialog opens at
        // all.
        fixture.dialogs.answers = {answer == MessageAnswer::Yes ? std::optional<QString>(saved) : std::nullopt, club};
        if (answer != MessageAnswer::Yes) fixture.dialogs.answers.pop_front();

        fixture.window->Action("mnuFileOpen")->trigger();
        QCOMPARE(fixture.prompts.messages.front().text, kSaveQuestion);
        QCOMPARE(fixture.prompts.messages.front().buttons, base::MessageButtons::YesNoCancel);
        QCOMPARE(fixture.dialogs.shown, dialogs);
        // Any dialog shown must have set a filter; with none shown it stays empty.
        QCOMPARE(fixture.dialogs.lastFilter.isEmpty(), dialogs.isEmpty());
        QCOMPARE(QFileInfo::exists(saved), answer == MessageAnswer::Yes);
        QCOMPARE(fixture.state.File.DataFileName == club.toStdString(), opened);
        QCOMPARE(fixture.state.Config.Channels.Records[0].Name.Clean() == "EDITED", !opened);
        QCOMPARE(fixture.window->windowTitle().endsWith("club.dat]"), opened);
    }

    void refusedFileDoesNotBecomeTheCurrentOne() {
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        // A hundred bytes of 'x' are not a valid data file, so opening it is refused.
        const QString broken = fixture.folder.File("broken.dat");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
        file.close();

        fixture.dialogs.answers = {broken};
        fixture.window->Action("mnuFileOpen")->trigger();
        // The same file is refused twice: once chosen in the open dialog, once passed straight to
        // OpenDataFile.
        fixture.window->OpenDataFile(broken);
        QCOMPARE(fixture.prompts.Texts(), (std::vector<std::string>{"File Data Error!", "File Data Error!"}));
        QCOMPARE(fixture.state.File.DataFileName, club.toStdString());
        QVERIFY(!fixture.window->windowTitle().contains("broken.dat"));

        fixture.prompts.messages.clear();
        fixture.prompts.answers = {MessageAnswer::Cancel};
        fixture.window->Action("mnuFileSave")->trigger();
        // Save still targets club.dat; cancelling the overwrite leaves broken.dat at its 100
        // bytes.
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{"\"club.dat\"file will be Overwrite,Continue?"});
        QCOMPARE(QFileInfo(broken).size(), 100);
    }

    void saveOfUntitledDataAsksForAName() {
        FileFixture fixture;
        const QString chosen = fixture.folder.File("mine.dat");
        fixture.dialogs.answers = {chosen};
        fixture.window->Action("mnuFileSave")->trigger();
        QCOMPARE(fixture.dialogs.shown, QStringList{"save:new.dat"});
        QVERIFY(fixture.prompts.messages.empty());
        // The file's size, not just its existence, shows the whole data was written.
        QCOMPARE(QFileInfo(chosen).size(), 45964);
        QVERIFY(!fixture.state.File.Untitled);
        QVERIFY(fixture.window->windowTitle().endsWith("mine.dat]"));
    }

    void saveOfANamedFileAsksToOverwriteNamingOnlyTheFile() {
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        fixture.Modify();
        fixture.prompts.answers = {MessageAnswer::Cancel};
        fixture.window->Action("mnuFileSave")->trigger();
        // The question names the file alone, without its folder.
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{"\"club.dat\"file will be Overwrite,Continue?"});
        QCOMPARE(fixture.prompts.messages[0].icon, base::MessageIcon::Question);
        QCOMPARE(fixture.prompts.messages[0].buttons, base::MessageButtons::OkCancel);
        QVERIFY(files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));

        // No answer is queued, so the overwrite question gets OK and the data is saved.
        fixture.window->Action("mnuFileSave")->trigger();  // OK this time
        QVERIFY(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void saveAsAsksNoOverwriteQuestion() {
        FileFixture fixture;
        fixture.SavedFile("club.dat");
        // The first Save As gets copy.dat, the second a cancel.
        fixture.dialogs.answers = {fixture.folder.File("copy.dat"), std::nullopt};
        fixture.window->Action("mnuFileSaveAs")->trigger();
        // Save As is offered the full path of the current file.
        QCOMPARE(fixture.dialogs.shown, QStringList{"save:" + fixture.folder.File("club.dat")});
        QVERIFY(fixture.prompts.messages.empty());
        QVERIFY(QFileInfo::exists(fixture.folder.File("copy.dat")));
        QCOMPARE(fixture.state.File.DataFileName, fixture.folder.File("copy.dat").toStdString());

        fixture.window->Action("mnuFileSaveAs")->trigger();  // cancelled: nothing changes
        QCOMPARE(fixture.state.File.DataFileName, fixture.folder.File("copy.dat").toStdString());
    }

    void exitWithModifiedData_data() {
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel keeps the program open") << QList<MessageAnswer>{MessageAnswer::Cancel} << false << false;
        QTest::newRow("No exits") << QList<MessageAnswer>{MessageAnswer::No} << true << false;
        // With a named file, Yes leads to the overwrite question, so the second answer is for that
        // question. Cancelling it leaves the data unsaved and the window open.
        QTest::newRow("Yes saves, then exits") << QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Ok} << true << true;
        QTest::newRow("Yes but the save is cancelled")
            << QList<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Cancel} << false << false;
    }

    void exitWithModifiedData() {
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        fixture.Modify();
        for (MessageAnswer answer : answers) fixture.prompts.answers.push_back(answer);
        // Shown so that isVisible below tells whether Exit closed the window.
        fixture.window->show();
        fixture.window->Action("mnuFileExit")->trigger();
        QCOMPARE(fixture.prompts.messages.front().text, std::string("E9001"));
        QCOMPARE(fixture.prompts.messages.front().icon, base::MessageIcon::Warning);
        QCOMPARE(fixture.window->isVisible(), !closed);
        QCOMPARE(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot), saved);
    }

    void droppedDataFileOpensAfterTheSaveQuestion() {
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        fixture.state.File.DataFileName = "new.dat";
        fixture.Modify();
        // No to the save question; the dropped file then opens unsaved over the edit.
        fixture.prompts.answers = {MessageAnswer::No};
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(club)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.window.get(), &enter);
        // Entering with a .dat file is accepted.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.window.get(), &drop);
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{kSaveQuestion});
        QCOMPARE(fixture.state.File.DataFileName, club.toStdString());
        // The newly loaded data matches its snapshot.
        QVERIFY(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));

        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(fixture.folder.File("notes.txt"))});
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Starting ignored, the check below can only pass if the window leaves a .txt file
        // unaccepted.
        refused.ignore();
        QApplication::sendEvent(fixture.window.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void commandLineFileOpensAtStart() {
        FileFixture fixture;
        const QString club = fixture.SavedFile("club.dat");
        // club.dat as the first command-line argument, so the program opens it at start.
        ui::DesktopProgram program({club, {}}, MV38_BINARY_DIR);
        QSignalSpy shown(&program, &ui::DesktopProgram::MainWindowShown);
        program.Start();
        // Clicking the splash dismisses it; the main window then has up to two seconds to appear.
        QTest::mouseClick(program.Splash(), Qt::LeftButton);
        QVERIFY(shown.wait(2000));
        QCOMPARE(program.State().File.DataFileName, club.toStdString());
        QVERIFY(!program.State().File.Untitled);
        QVERIFY(program.MainWindow()->windowTitle().endsWith("club.dat]"));
        program.MainWindow()->close();
    }

    void modelWindowRebuildsTheConfigurationWithoutTheSaveQuestion() {
        FileFixture fixture;
        fixture.Modify();
        fixture.window->Grid().SetCurrentCell(1, 1);
        // Storing a channel leaves a step that can be undone.
        fixture.document.StoreChannel(testing::Channel(3));
        QVERIFY(fixture.document.CanUndo());
        ui::FrmModel* opened = nullptr;
        // The model window is modal and blocks the trigger below, so this zero-delay timer runs
        // inside its event loop. There it picks index 2 and presses OK.
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<ui::FrmModel*>(QApplication::activeModalWidget());
            QVERIFY(opened != nullptr);
            opened->findChild<QComboBox*>("Combo1_1")->setCurrentIndex(2);
            opened->CommandOK_Click();
        });
        fixture.window->Action("MnuModelInfo")->trigger();
        // Only the frequency warning comes, though the data was modified.
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{"Frequency data will be cleared."});
        QCOMPARE(fixture.state.App.ModelType, 2);
        QVERIFY(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));
        // The title shows the band of the newly chosen model.
        QVERIFY(fixture.window->windowTitle().contains("144 - 146 MHz"));
        // A new configuration for the new model starts a fresh history.
        QVERIFY(!fixture.document.CanUndo());
        QVERIFY(!fixture.window->Action("mnuEditUndo")->isEnabled());
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
