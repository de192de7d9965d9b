/*
 * Exercises the main window through testing::MainWindowFixture. Each case fills fixture.state
 * (channel list, application settings, placement store), calls Open(), then drives the grid, tree,
 * actions and splitter and checks texts, colours, sizes and the messages recorded in
 * fixture.prompts. Grid rows are addressed by channel number: row 0 is the heading row and rows 1
 * and up are data, so records written in any list order must land on the row of their own number.
 * Cases that depend on real geometry show the window and wait until it is exposed before they
 * measure or click.
 */
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "files/data_file.h"
#include "files/modified_check.h"
#include "support/codes_to_correct.h"
#include "ui/channel_grid.h"
#include "ui/frm_language.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using namespace mv38;
using testing::Channel;

// Each private slot is a separate Qt Test case. Each case builds its own fixture, so no channel
// list, language or placement passes from one case to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

    static void Add(testing::MainWindowFixture& fixture, const codeplug::ChannelRecord& record) {
        // Writes at index ChannelCount and then increments it, so records sit in the list in call
        // order whatever their channel numbers are; the cases rely on this to show that display
        // order comes from the number and not from the position.
        auto& list = fixture.state.Config.Channels;
        list.Records[static_cast<std::size_t>(list.ChannelCount++)] = record;
    }

    static void ClickCell(ui::ChannelGrid& grid, int row, int column, bool twice) {
        // row uses the grid's numbering, where row 0 is the heading, so the model index is row -
        // 1. Scrolling first is needed for far rows such as 202; otherwise visualRect lies outside
        // the viewport and the click would miss the cell.
        grid.scrollTo(grid.model()->index(row - 1, column));
        const QPoint centre = grid.visualRect(grid.model()->index(row - 1, column)).center();
        // twice picks a double click, which is what opens a channel for editing; a single click
        // only moves the current cell.
        if (twice) {
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
        }
    }

private slots:
    // Channels go in as 201, 1, 5, yet each shows on its own row. The nine-digit values show with
    // the decimal point after the third significant digit: "043550000" reads "435.50000" and
    // "014550000" reads "145.50000".
    void rowsFollowChannelNumbersNotListPositions() {
        testing::MainWindowFixture fixture;
        Add(fixture, Channel(201, "014550000", "VFO-A"));
        Add(fixture, Channel(1, "043550000", "CALL"));
        Add(fixture, Channel(5, "043862500", "RPT"));
        auto& grid = fixture.Open().Grid();

        QCOMPARE(grid.TextMatrix(1, 1), QString("435.50000"));
        QCOMPARE(grid.TextMatrix(1, 3), QString("CALL"));
        QCOMPARE(grid.TextMatrix(5, 1), QString("438.62500"));
        QCOMPARE(grid.TextMatrix(201, 1), QString("145.50000"));
        QCOMPARE(grid.TextMatrix(201, 3), QString("VFO-A"));
        // Rows 2 to 4 have no record, so only the number column is filled and columns 1 to 11 stay
        // empty.
        for (int row = 2; row <= 4; ++row) {
            QCOMPARE(grid.TextMatrix(row, 0), QString::number(row));
            for (int column = 1; column < 12; ++column) QVERIFY(grid.TextMatrix(row, column).isEmpty());
        }
        // Row 200 still shows its number, while rows 202 and 203 carry the labels VFO2 and TRF
        // instead.
        QCOMPARE(grid.TextMatrix(200, 0), QString("200"));
        QCOMPARE(grid.TextMatrix(202, 0), QString("VFO2"));
        QCOMPARE(grid.TextMatrix(203, 0), QString("TRF"));
    }

    // A record whose InUse is 0 is shown as if it did not exist, even though it has a frequency
    // and a name. Channel(8) with only a number shows 435.50000.
    void recordNotInUseLeavesItsRowBlank() {
        testing::MainWindowFixture fixture;
        codeplug::ChannelRecord unused = Channel(7, "043550000", "GONE");
        unused.InUse = 0;
        Add(fixture, unused);
        Add(fixture, Channel(8));
        auto& grid = fixture.Open().Grid();
        QVERIFY(grid.TextMatrix(7, 1).isEmpty());
        QVERIFY(grid.TextMatrix(7, 3).isEmpty());
        QCOMPARE(grid.TextMatrix(8, 1), QString("435.50000"));
    }

    // The configuration holds values that display in a corrected form (62.5, D000N). Filling the
    // grid, re-showing rows 1 and 2 and reloading the form must change only what is shown and
    // never write back into Config.
    void showingTheListChangesNoRecord() {
        testing::MainWindowFixture fixture;
        fixture.state.Config = testing::ConfigurationWithCodesToCorrect();
        // The snapshot is taken before Open, so IsModified compares against the state from before
        // any display code ran.
        files::TakeSnapshot(fixture.state.DataFile());
        const codeplug::Configuration before = fixture.state.Config;
        auto& window = fixture.Open();
        window.ReShowGrid(1);
        window.ReShowGrid(2);
        window.Form_ReLoad();

        auto& grid = window.Grid();
        QCOMPARE(grid.TextMatrix(1, 8), QString("62.5"));
        QCOMPARE(grid.TextMatrix(1, 9), QString("D000N"));
        QCOMPARE(grid.TextMatrix(2, 8), QString("D000N"));
        // Both checks are needed: equality with the copy proves no field changed, and IsModified
        // proves the file would not be reported as modified.
        QVERIFY(fixture.state.Config == before);
        QVERIFY(!files::IsModified(fixture.state.Config, fixture.state.File.Snapshot));
    }

    // Each frequency cell that cannot be read tells the user once, as the list is filled: the
    // receive cell, the transmit cell (which reads the receive frequency again), and a separate
    // transmit frequency of its own.
    void unreadableRecordFrequenciesShowOneBoxPerCell() {
        testing::MainWindowFixture fixture;
        Add(fixture, Channel(3, "04A500000", "BAD-RX"));
        codeplug::ChannelRecord badTransmit = Channel(4, "043550000", "BAD-TX");
        badTransmit.Shift = 3;
        badTransmit.TxValue = "04350000X";
        Add(fixture, badTransmit);
        auto& grid = fixture.Open().Grid();

        // The three messages match the cells that fail. Channel 3 fails twice, once for its
        // receive cell and once for its transmit cell. Channel 4 fails once, for its own transmit
        // value.
        QCOMPARE(fixture.prompts.messages.size(), std::size_t{3});
        for (const auto& message : fixture.prompts.messages) {
            QCOMPARE(message.text, std::string("Not IsNumeric"));
            QCOMPARE(message.title, std::string("MV_38"));
            QCOMPARE(message.icon, base::MessageIcon::None);
            QCOMPARE(message.buttons, base::MessageButtons::Ok);
        }
        QVERIFY(grid.TextMatrix(3, 1).isEmpty());
        QVERIFY(grid.TextMatrix(3, 2).isEmpty());
        QCOMPARE(grid.TextMatrix(3, 3), QString("BAD-RX"));
        // Channel 4's receive value reads correctly, so only its transmit cell in column 2 stays
        // blank. The failing cells of channel 3 are blank too, but its name still shows.
        QCOMPARE(grid.TextMatrix(4, 1), QString("435.50000"));
        QVERIFY(grid.TextMatrix(4, 2).isEmpty());
    }

    // Headings are language texts: the default language file prefixes each key with "E". The two
    // columns whose headings contain CRLF join two keys on two lines, and the last heading is
    // empty.
    void headingsColoursAndWidths() {
        testing::MainWindowFixture fixture;
        auto& grid = fixture.Open().Grid();
        const QStringList headings = {"E3006", "E1101", "E1140", "E1103", "E1104", "E1106", "E1143",
                                      "E1109", "E1107\r\nE1112", "E1107\r\nE1113", "E1110", ""};
        for (int column = 0; column < 12; ++column) {
            QCOMPARE(grid.TextMatrix(0, column), headings[column]);
            QCOMPARE(grid.Cells().Foreground(0, column), QColor(0, 0, 155));
        }
        // Cell (17, 0) checks the blue used in the number column, which differs from the darker
        // heading blue.
        QCOMPARE(grid.Cells().Foreground(17, 0), QColor(0, 0, 255));
        for (int column = 1; column < 12; ++column) {
            // Rows 2 and 202 carry the shaded background and row 3 has none. The rows between are
            // not checked here.
            QCOMPARE(grid.Cells().Background(2, column), QColor(250, 250, 240));
            QCOMPARE(grid.Cells().Background(202, column), QColor(250, 250, 240));
            QVERIFY(!grid.Cells().Background(3, column).isValid());
        }
        // Widths are given in twips. The tolerance of 15 allows for rounding to whole pixels.
        // Column 4 has width 0 and is also hidden.
        const std::pair<int, int> widths[] = {{0, 600}, {4, 0}, {5, 1500}, {6, 800}, {7, 1200}, {8, 1400}, {9, 1400}, {10, 1400}};
        for (const auto& [column, twips] : widths) QVERIFY(std::abs(grid.ColWidthTwips(column) - twips) <= 15);
        QVERIFY(grid.isColumnHidden(4));
    }

    // The title joins the product name, the band description kept in App, and the file name after
    // the text for key 2012.
    void titleNamesModelBandAndFile() {
        testing::MainWindowFixture fixture;
        fixture.state.File.DataFileName = "/home/user/radios/club.dat";
        auto& window = fixture.Open();
        QCOMPARE(window.windowTitle(), QString("MV_38[MV_38:UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} "
                                               "VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}][E2012:/home/user/radios/club.dat]"));
    }

    // Only ModelType 0 enables the clipboard keys. Values 1 and 2 must leave both the grid and the
    // configuration untouched.
    void clipboardKeysActOnlyForBandVersionZero_data() {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("acts");
        QTest::newRow("band version 0") << 0 << true;
        QTest::newRow("band version 1") << 1 << false;
        QTest::newRow("band version 2") << 2 << false;
    }

    void clipboardKeysActOnlyForBandVersionZero() {
        QFETCH(int, modelType);
        QFETCH(bool, acts);
        testing::MainWindowFixture fixture;
        fixture.state.App.ModelType = static_cast<std::int16_t>(modelType);
        Add(fixture, Channel(3, "043900000", "RPT-S"));
        auto& grid = fixture.Open().Grid();

        grid.SetCurrentCell(3, 1);
        QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
        // When the keys act, cutting row 3 empties its name cell. Otherwise the name stays.
        QCOMPARE(grid.TextMatrix(3, 3).isEmpty(), acts);
        grid.SetCurrentCell(150, 1);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid.TextMatrix(150, 3), acts ? QString("RPT-S") : QString());
        // Pasting must also create channel 150 in Config.Channels, not only fill the grid row.
        const codeplug::ChannelRecord* pasted = codeplug::FindChannel(fixture.state.Config.Channels, 150);
        QCOMPARE(pasted != nullptr, acts);
    }

    // Ctrl must be the only modifier held. Ctrl+V before any copy or cut leaves the target row as
    // it is.
    void clipboardNeedsCtrlAloneAndAFirstCopy() {
        testing::MainWindowFixture fixture;
        fixture.state.App.ModelType = 0;
        Add(fixture, Channel(7, "043550000", "SEVEN"));
        auto& grid = fixture.Open().Grid();

        grid.SetCurrentCell(7, 1);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);  // nothing copied yet
        QCOMPARE(grid.TextMatrix(7, 3), QString("SEVEN"));
        QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(grid.TextMatrix(7, 3), QString("SEVEN"));

        // Copying an empty row and pasting it deletes the channel.
        grid.SetCurrentCell(9, 1);
        // Row 9 has no record, so what is copied is an empty channel. Pasting it over row 7
        // removes channel 7 from the configuration.
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        grid.SetCurrentCell(7, 1);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(grid.TextMatrix(7, 3).isEmpty());
        QVERIFY(!codeplug::ChannelExists(fixture.state.Config.Channels, 7));
    }

    // Double clicks on the number column or on a heading must not emit ChannelEditRequested. A
    // double click on a data cell, or Return on the current cell, emits it once with the channel
    // number as its first argument.
    void doubleClickOnHeadingOrLabelsOpensNothing() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        window.resize(1200, 700);
        window.show();
        // Waiting for exposure gives the grid and the header real positions; before that,
        // visualRect and sectionViewportPosition cannot be relied on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto& grid = window.Grid();
        QSignalSpy requests(&window, &ui::frmMain::ChannelEditRequested);

        ClickCell(grid, 5, 0, true);
        QCOMPARE(requests.count(), 0);
        // The point is 10 pixels into heading section 2 and 5 pixels down, which keeps it inside
        // the header and clear of the section edges.
        const int headingX = grid.horizontalHeader()->sectionViewportPosition(2) + 10;
        QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(headingX, 5));
        QCOMPARE(requests.count(), 0);

        ClickCell(grid, 202, 2, true);
        QCOMPARE(requests.count(), 1);
        // takeFirst removes the recorded emission, so the count after the Return key again reads 1
        // and shows exactly one new request.
        QCOMPARE(requests.takeFirst().at(0).toInt(), 202);
        grid.SetCurrentCell(9, 3);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.takeFirst().at(0).toInt(), 9);
    }

    void languageSwitchTranslatesMenusTreeAndListButNotToolbarTips() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        // Before any switch, menu texts and toolbar tips come from the default language with the
        // "E" prefix. TCommPort has no tip at all.
        QCOMPARE(window.Action("mnuFileNew")->text(), QString("E1001"));
        QCOMPARE(window.Action("mnuFile")->text(), QString("E1000"));
        QCOMPARE(window.Action("TNewFile")->toolTip(), QString("E1001"));
        QCOMPARE(window.Action("TCommPort")->toolTip(), QString());

        // The loop switches to the language at combo position 1 (prefix "C") and then back to
        // position 0 (prefix "E"), so the case leaves the fixture on english.ini, which is checked
        // after the loop.
        for (const auto& [position, prefix] : {std::pair{1, "C"}, std::pair{0, "E"}}) {
            ui::FrmLanguage chooser(fixture.state.App, &window);
            chooser.findChild<QComboBox*>("Combo1")->setCurrentIndex(position);
            QTest::mouseClick(chooser.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            // Accepting the chooser alone does not retitle the window. Form_ReLoad is what
            // reapplies the language to the menus, grid headings, tree and title.
            window.Form_ReLoad();
            QCOMPARE(window.Action("mnuFileNew")->text(), prefix + QString("1001"));
            QCOMPARE(window.Action("MnuHelp")->text(), prefix + QString("1050"));
            QCOMPARE(window.Grid().TextMatrix(0, 1), prefix + QString("1101"));
            QCOMPARE(window.Tree().topLevelItem(0)->child(1)->text(0), prefix + QString("5021"));
            QVERIFY(window.windowTitle().contains(prefix + QString("2012")));
            // Toolbar tips keep the texts set when the window opened, whichever language is
            // current.
            QCOMPARE(window.Action("TNewFile")->toolTip(), QString("E1001"));
        }
        QCOMPARE(fixture.state.App.LanguageFileName, std::string("english.ini"));
    }

    // The eight nodes are the root plus seven children. Each child keeps its node key in
    // Qt::UserRole, and every child text except the first is a language text.
    void treeHoldsTheEightNodesInOrder() {
        testing::MainWindowFixture fixture;
        auto& tree = fixture.Open().Tree();
        QTreeWidgetItem* root = tree.topLevelItem(0);
        QCOMPARE(root->text(0), QString("MV_38"));
        QVERIFY(root->isExpanded());
        const QStringList keys = {"N1", "N4", "N16", "N5", "N7", "N8", "N9"};
        const QStringList texts = {"CH", "E5021", "E5000", "E5023", "E5025", "E5804", "E5028"};
        QCOMPARE(root->childCount(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(root->child(i)->data(0, Qt::UserRole).toString(), keys[i]);
            QCOMPARE(root->child(i)->text(0), texts[i]);
        }
        // The filter uses the description|pattern form with a vertical bar separator.
        QCOMPARE(fixture.window->FileFilter(), QString("Data File (*.dat)|*.dat"));
    }

    void menusCarryShortcutsAndLaterWindowsAreDisabled() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        QCOMPARE(window.Action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(window.Action("mnuFileOpen")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(window.Action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
        // QVERIFY2 reports the action name, so a failure shows which menu entry was enabled.
        for (const char* later : {"mnuEditCH", "MnuViewSetMode", "MnuViewDTMF", "MnuView5Tone", "MnuViewKey",
                                  "MnuCommBook", "MnuHelpAutoTest"})
            QVERIFY2(!window.Action(later)->isEnabled(), later);
        // The auto-test entry is hidden unless App.FactoryMarker is set, as the second fixture
        // shows.
        QVERIFY(!window.Action("MnuHelpAutoTest")->isVisible());
        QVERIFY(window.Action("MnuViewToolBar")->isChecked());
        QVERIFY(window.Action("MnuViewStatusBar")->isChecked());

        testing::MainWindowFixture factory;
        factory.state.App.FactoryMarker = true;
        QVERIFY(factory.Open().Action("MnuHelpAutoTest")->isVisible());
    }

    void toolbarToggleMovesTreeAndListUp() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tree's top is taken in window coordinates so that it can be compared after the
        // toolbar is hidden.
        const int treeTop = window.Tree().mapTo(&window, QPoint()).y();
        window.Action("MnuViewToolBar")->trigger();
        // processEvents lets the layout apply the hidden toolbar before any position is read.
        QApplication::processEvents();
        QVERIFY(!window.ToolBar().isVisible());
        QVERIFY(window.Tree().mapTo(&window, QPoint()).y() < treeTop);
        // Tree and grid share one top edge, so both must move up together.
        QCOMPARE(window.Grid().mapTo(&window, QPoint()).y(), window.Tree().mapTo(&window, QPoint()).y());

        const int treeHeight = window.Tree().height();
        window.Action("MnuViewStatusBar")->trigger();
        QApplication::processEvents();
        QVERIFY(!window.statusBar()->isVisible());
        // Hiding the status bar gives its height to the tree.
        QVERIFY(window.Tree().height() > treeHeight);
    }

    // A drag far past the middle stops at half the window width. The stop is kept in twips, so
    // widening the window afterwards leaves the splitter at the same twips value.
    void splitterStopsAtHalfTheWindowAndKeepsItsPlace() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Press, move and release must come in this order. 5000 is far beyond half of a 1200 pixel
        // window, so the half-width limit is what stops the drag.
        window.SplitterPress();
        window.SplitterMove(5000);
        window.SplitterRelease();
        // half is taken from the width before the resize. Reusing it after widening to 1400 shows
        // the splitter was not moved to the new half.
        const int half = ui::PixelsToTwips(window, window.width()) / 2;
        QVERIFY(std::abs(window.SplitterTwips() - half) <= 15);
        window.resize(1400, 700);
        QApplication::processEvents();
        QVERIFY(std::abs(window.SplitterTwips() - half) <= 15);

        // After SizeControls(0) the splitter reads 30 twips and the grid takes at least 10700
        // twips of width.
        window.SizeControls(0);
        QCOMPARE(window.SplitterTwips(), 30);
        QVERIFY(window.Grid().width() >= ui::TwipsToPixels(window, 10700));
    }

    // Left, top, width and height are stored in twips and converted to pixels for the window's
    // position and size.
    void placementComesFromThePerUserStore() {
        testing::MainWindowFixture fixture;
        fixture.placement.setValue("Settings/MainLeft", 1500);
        fixture.placement.setValue("Settings/MainTop", 750);
        fixture.placement.setValue("Settings/MainWidth", 15000);
        fixture.placement.setValue("Settings/MainHeight", 9000);
        auto& window = fixture.Open();
        QCOMPARE(window.pos(), QPoint(ui::TwipsToPixels(window, 1500), ui::TwipsToPixels(window, 750)));
        QCOMPARE(window.size(), QSize(ui::TwipsToPixels(window, 15000), ui::TwipsToPixels(window, 9000)));
    }

    void statusBarHasStatusDateAndTime() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        QCOMPARE(window.findChild<QLabel*>("sbStatusBarStatus")->text(), QString("Status"));
        // The date label must match the short date format of the current locale. The time label is
        // only checked to be non-empty, because its value changes as the case runs.
        QCOMPARE(window.findChild<QLabel*>("sbStatusBarDate")->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(!window.findChild<QLabel*>("sbStatusBarTime")->text().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
