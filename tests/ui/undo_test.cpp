/*
 * Checks undo and redo of channel list edits in the main window. It covers cut, delete and paste
 * steps, the captions and tooltips of the menu and toolbar actions, the shortcuts, and step names
 * after a language change. It also covers the history cleared by opening a file, and the modified
 * state returning when edits are undone back to the saved data. UndoFixture builds each window
 * with the real language files and ten saved channels. Every test therefore starts unmodified and
 * with an empty history.
 */
#include <QAction>
#include <QTest>
#include <fstream>
#include <sstream>

#include "codeplug/channels/channel_list_operations.h"
#include "files/data_file.h"
#include "files/modified_check.h"
#include "ui/channel_grid.h"
#include "ui_fixture.h"

using namespace mv38;

namespace {

// Reads the whole file in binary; a file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A main window in the program's own languages over memory channels 1 to 10, saved: unmodified.
struct UndoFixture : testing::MainWindowFixture {
    UndoFixture() {
        // The real language files replace the generated ones, so captions such as "&Undo" are the
        // program's own texts.
        for (const char* name : {"english.ini", "chinese.ini"})
            folder.WriteLanguage(name, FileText(std::string(MV38_SOURCE_DIR) + "/language/" + name));
        UseLanguage(1);
        state.App.ModelType = 0;
        for (int number = 1; number <= 10; ++number) {
            const std::string label = "CH" + std::to_string(number);
            codeplug::AppendChannel(state.Config.Channels, testing::Channel(number, "043550000", label.c_str()));
        }
        // The snapshot marks the ten channels as saved, so the document starts unmodified.
        files::TakeSnapshot(state.DataFile());
        // The window is opened last, after the language, model and channels are set, so it shows
        // them from the start.
        Open();
    }
    ui::ChannelGrid& Grid() { return window->Grid(); }
    QAction& Item(const char* name) { return *window->Action(name); }
    // Column 3 of a grid row holds the channel name.
    QString Name(int row) { return Grid().TextMatrix(row, 3); }
};

// What a user reads: the caption without its mnemonic, as the toolbar's tooltip shows it.
QString Plain(const QAction& action) { return QString(action.text()).remove('&'); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void cutUndoRedoUndoGivesBackTheRecordsAndTheUnmodifiedData() {
        UndoFixture fixture;
        const codeplug::Configuration before = fixture.state.Config;
        QAction& undo = fixture.Item("mnuEditUndo");
        QAction& redo = fixture.Item("mnuEditRedo");
        QVERIFY(!undo.isEnabled());
        QVERIFY(!redo.isEnabled());
        // With an empty history the caption names no step.
        QCOMPARE(undo.text(), QString("&Undo"));

        // Row 5, column 1 is channel 5, the one the following Ctrl+X cuts.
        fixture.Grid().SetCurrentCell(5, 1);
        QTest::keyClick(&fixture.Grid(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(fixture.Name(5).isEmpty());
        QVERIFY(fixture.document.IsModified());
        QVERIFY(undo.isEnabled());
        QVERIFY(!redo.isEnabled());
        QCOMPARE(Plain(undo), QString("Undo cut channel 5"));
        QCOMPARE(fixture.Item("TUndo").toolTip(), QString("Undo cut channel 5"));
        QVERIFY(fixture.Item("TUndo").isEnabled());
        QVERIFY(!fixture.Item("TRedo").isEnabled());

        undo.trigger();
        // Undo restores the data exactly, and since that equals the snapshot the document is
        // unmodified again.
        QCOMPARE(fixture.state.Config, before);
        QVERIFY(!fixture.document.IsModified());
        QCOMPARE(fixture.Name(5), QString("CH5"));
        QVERIFY(!undo.isEnabled());
        QVERIFY(redo.isEnabled());
        QCOMPARE(Plain(redo), QString("Redo cut channel 5"));
        QCOMPARE(fixture.Item("TRedo").toolTip(), QString("Redo cut channel 5"));

        // The toolbar buttons run the same steps as the menu items, so redo and undo are tried
        // through both.
        fixture.window->tbToolBar_ButtonClick("TRedo");
        QVERIFY(fixture.Name(5).isEmpty());
        QVERIFY(!codeplug::ChannelExists(fixture.state.Config.Channels, 5));
        QVERIFY(fixture.document.IsModified());
        QVERIFY(!redo.isEnabled());
        QCOMPARE(Plain(undo), QString("Undo cut channel 5"));

        fixture.window->tbToolBar_ButtonClick("TUndo");
        QCOMPARE(fixture.state.Config, before);
        QVERIFY(!fixture.document.IsModified());
        QCOMPARE(fixture.Name(5), QString("CH5"));
    }

    void listKeysAreUndoSteps_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("nameAfter");
        // The paste row relies on channel 2, copied with Ctrl+C below, being pasted over channel
        // 5.
        QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << "Undo cut channel 5" << QString();
        QTest::newRow("Delete deletes") << int(Qt::Key_Delete) << "Undo delete channel 5" << QString();
        QTest::newRow("Ctrl+V pastes channel 2") << int(Qt::Key_V) << "Undo paste channel 5" << "CH2";
    }

    void listKeysAreUndoSteps() {
        QFETCH(int, key);
        QFETCH(QString, step);
        QFETCH(QString, nameAfter);
        UndoFixture fixture;
        const codeplug::Configuration before = fixture.state.Config;
        ui::ChannelGrid& grid = fixture.Grid();
        grid.SetCurrentCell(2, 1);
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        // Copying row 2 leaves the history empty before the tested key is pressed on row 5.
        QVERIFY(!fixture.document.CanUndo());  // a copy changes nothing

        grid.SetCurrentCell(5, 1);
        // Delete works without a modifier; cut and paste need Ctrl.
        const auto modifiers = key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier;
        QTest::keyClick(&grid, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(fixture.Name(5), nameAfter);
        QCOMPARE(Plain(fixture.Item("mnuEditUndo")), step);

        // Whichever key was used, one undo brings channel 5 back with its old name.
        fixture.Item("mnuEditUndo").trigger();
        QCOMPARE(fixture.state.Config, before);
        QCOMPARE(fixture.Name(5), QString("CH5"));
    }

    void undoAndRedoHaveTheirShortcuts() {
        UndoFixture fixture;
        QCOMPARE(fixture.Item("mnuEditUndo").shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(fixture.Item("mnuEditRedo").shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    }

    void aLanguageChangeRenamesTheSteps() {
        UndoFixture fixture;
        fixture.Grid().SetCurrentCell(5, 1);
        QTest::keyClick(&fixture.Grid(), Qt::Key_X, Qt::ControlModifier);
        fixture.Item("mnuEditUndo").trigger();
        // The language is changed and the window reloaded after the step was undone. Undo then has
        // no step to name, while redo names the cut in Chinese.
        fixture.UseLanguage(2);
        fixture.window->Form_ReLoad();
        QCOMPARE(fixture.Item("mnuEditUndo").text(), QString("撤销(&U)"));
        QCOMPARE(fixture.Item("mnuEditRedo").text(), QString("重做剪切信道 5(&R)"));
        QCOMPARE(fixture.Item("TRedo").toolTip(), QString("重做剪切信道 5"));
    }

    void openStartsAFreshHistory() {
        UndoFixture fixture;
        const QString club = fixture.folder.File("club.dat");
        // The saved file holds the ten channels, so reopening it must bring back CH5 after the
        // cut.
        QVERIFY(files::SaveDataFile(club.toStdString(), fixture.state.DataFile(), fixture.prompts));
        fixture.Grid().SetCurrentCell(5, 1);
        QTest::keyClick(&fixture.Grid(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(fixture.Item("mnuEditUndo").isEnabled());

        // The cut leaves unsaved changes, so opening asks about saving, answered No here, and the
        // dialog then returns club.dat.
        fixture.prompts.answers = {base::MessageAnswer::No};  // do not save the cut
        fixture.dialogs.answers = {club};
        fixture.window->Action("mnuFileOpen")->trigger();
        QCOMPARE(fixture.state.File.DataFileName, club.toStdString());
        QCOMPARE(fixture.Name(5), QString("CH5"));
        // Opening a file empties the history, so undo is disabled on both menu and toolbar and the
        // caption is plain again.
        QVERIFY(!fixture.document.CanUndo());
        QVERIFY(!fixture.Item("mnuEditUndo").isEnabled());
        QVERIFY(!fixture.Item("TUndo").isEnabled());
        QCOMPARE(fixture.Item("mnuEditUndo").text(), QString("&Undo"));
    }

    // Unsaved edits undone to the saved state need no save question on closing.
    void undoToTheSavedStateAsksNothingOnExit() {
        UndoFixture fixture;
        fixture.Grid().SetCurrentCell(5, 1);
        QTest::keyClick(&fixture.Grid(), Qt::Key_Delete);
        fixture.Item("mnuEditUndo").trigger();
        // Messages from earlier steps are dropped, so only those raised by closing are counted.
        fixture.prompts.messages.clear();
        fixture.window->close();
        QVERIFY(fixture.prompts.messages.empty());
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
