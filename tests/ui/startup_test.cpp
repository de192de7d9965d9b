/*
 * Checks the desktop program's start and exit. It covers the splash picture chosen by language,
 * and the splash handing over once, after its two-second timer or a click. It also covers the main
 * window appearing only after the splash, and the parsing of the command line. The last tests
 * check the exit steps: they store the window placement in twips, clear the switch file and close
 * other windows. Those tests use MainWindowFixture, so each has its own temporary program folder
 * and placement store.
 */
#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "ui/desktop_program.h"
#include "ui/frm_main.h"
#include "ui/frm_splash.h"
#include "ui/twips.h"
#include "ui_fixture.h"

using namespace mv38;

class StartupTest : public QObject {
    Q_OBJECT

    static std::string ReadBytes(const std::filesystem::path& path) {
        // Reads the whole file in binary mode so zero bytes are kept; a file that cannot be opened
        // gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private slots:
    // Test mode points QStandardPaths at test locations, so no test reads or writes the user's
    // real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void splashShowsThePictureOfTheLanguage() {
        base::AppState app;
        app.ProgramFolder = MV38_BINARY_DIR;
        // With no language set the English picture is chosen; setting AppLanguage to 2 below
        // switches to the Chinese one.
        QVERIFY(ui::frmSplash::PictureFile(app).endsWith("/StartE.jpg"));
        // A non-null pixmap proves the chosen file exists under the build folder and loads, not
        // only that the name is right.
        QVERIFY(!QPixmap(ui::frmSplash::PictureFile(app)).isNull());
        app.AppLanguage = 2;
        QVERIFY(ui::frmSplash::PictureFile(app).endsWith("/StartC.jpg"));
        QVERIFY(!QPixmap(ui::frmSplash::PictureFile(app)).isNull());
    }

    void splashHandsOverOnceAfterTwoSecondsOrAClick() {
        base::AppState app;
        app.ProgramFolder = MV38_BINARY_DIR;
        ui::frmSplash splash(app);
        QSignalSpy finished(&splash, &ui::frmSplash::Finished);
        // The timer runs right after construction with a 2000 ms interval, before the splash is
        // even shown.
        QCOMPARE(splash.Timer().interval(), 2000);
        QVERIFY(splash.Timer().isActive());
        splash.show();
        // A click hands over at once: one Finished signal, the timer stopped and the splash
        // hidden.
        QTest::mouseClick(&splash, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!splash.Timer().isActive());
        QVERIFY(!splash.isVisible());
        splash.Timer1_Timer();  // a late tick hands over no second time
        QCOMPARE(finished.count(), 1);

        ui::frmSplash waited(app);
        QSignalSpy waitedFinished(&waited, &ui::frmSplash::Finished);
        // Waits up to 4000 ms, twice the timer interval, for the untouched splash to finish on its
        // own.
        QVERIFY(waitedFinished.wait(4000));
        QCOMPARE(waitedFinished.count(), 1);
    }

    void programShowsTheMainWindowAfterTheSplash() {
        // An empty argument list, with the build folder as program folder so the real splash
        // pictures are found.
        ui::DesktopProgram program({}, MV38_BINARY_DIR);
        QSignalSpy shown(&program, &ui::DesktopProgram::MainWindowShown);
        program.Start();
        // Until the splash hands over, only the splash exists and no main window has been built.
        QVERIFY(program.Splash()->isVisible());
        QVERIFY(program.MainWindow() == nullptr);
        QTest::mouseClick(program.Splash(), Qt::LeftButton);
        // The wait must catch a new signal, so MainWindowShown comes after the click returns to
        // the event loop, not during it.
        QVERIFY(shown.wait(2000));
        QVERIFY(program.MainWindow()->isVisible());
        program.MainWindow()->close();
    }

    // Valid rows take the port as "--port value" or "--port=value", before or after the file; a
    // bare "--port", a second file or an unknown option is rejected.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("port");
        QTest::newRow("nothing") << QStringList{} << true << "" << "";
        QTest::newRow("file") << QStringList{"club.dat"} << true << "club.dat" << "";
        QTest::newRow("file and port") << QStringList{"club.dat", "--port", "COM3"} << true << "club.dat" << "COM3";
        QTest::newRow("port first") << QStringList{"--port=/dev/pts/4", "a.dat"} << true << "a.dat" << "/dev/pts/4";
        QTest::newRow("port without value") << QStringList{"--port"} << false << "" << "";
        QTest::newRow("two files") << QStringList{"a.dat", "b.dat"} << false << "" << "";
        QTest::newRow("unknown option") << QStringList{"--fast"} << false << "" << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(QString, file);
        QFETCH(QString, port);
        QString error;
        const auto options = ui::ParseDesktopArguments(arguments, error);
        // Options are returned exactly when no error text is set, so the two checks agree on every
        // row.
        QCOMPARE(options.has_value(), valid);
        QCOMPARE(error.isEmpty(), valid);
        if (!options) return;
        QCOMPARE(options->DataFile, file);
        QCOMPARE(options->Port, port);
    }

    void exitStepsSavePlacementAndClearTheFeatureSwitches() {
        testing::MainWindowFixture fixture;
        const auto switches = fixture.folder.Path() / "Setting.ini";
        // Writes an eight-byte switch file that is not all zero, so the check at the end can see
        // the exit steps clear it.
        std::ofstream(switches, std::ios::binary) << std::string("\x01\x00\x01\x00\x01\x00\x01\x00", 8);
        auto& window = fixture.Open();
        window.show();
        // Positions and sizes are given in twips and turned into pixels for this window's screen,
        // as the stored placement is in twips.
        window.move(ui::TwipsToPixels(window, 1200), ui::TwipsToPixels(window, 600));
        window.resize(ui::TwipsToPixels(window, 12000), ui::TwipsToPixels(window, 8000));
        // Lets the move and resize take effect before closing, so the exit steps read the new
        // geometry.
        QApplication::processEvents();
        QVERIFY(window.close());

        // Writes pending settings and rereads the ini file, so the values checked are the ones the
        // close stored.
        fixture.placement.sync();
        // A tolerance of 15 twips allows for rounding through whole pixels: at 96 dpi one pixel is
        // 1440 / 96 = 15 twips.
        QVERIFY(std::abs(fixture.placement.value("Settings/MainLeft").toInt() - 1200) <= 15);
        QVERIFY(std::abs(fixture.placement.value("Settings/MainTop").toInt() - 600) <= 15);
        QVERIFY(std::abs(fixture.placement.value("Settings/MainWidth").toInt() - 12000) <= 15);
        QVERIFY(std::abs(fixture.placement.value("Settings/MainHeight").toInt() - 8000) <= 15);
        QCOMPARE(ReadBytes(switches), std::string(8, '\0'));
    }

    // The stored width of 9000 is set before opening; the window is then made 12000 twips wide and
    // minimised, so only a close that skips saving keeps 9000.
    void minimisedWindowKeepsTheStoredPlacement() {
        testing::MainWindowFixture fixture;
        fixture.placement.setValue("Settings/MainWidth", 9000);
        auto& window = fixture.Open();
        window.show();
        window.resize(ui::TwipsToPixels(window, 12000), 500);
        window.showMinimized();
        QApplication::processEvents();
        // Some platforms, such as the offscreen one, never minimise, and the test would then prove
        // nothing.
        if (!window.isMinimized()) QSKIP("this platform does not minimise windows");
        window.close();
        QCOMPARE(fixture.placement.value("Settings/MainWidth").toInt(), 9000);
        // No switch file was written here, yet closing leaves eight zero bytes, so the exit steps
        // clear the switches even when minimised.
        QCOMPARE(ReadBytes(fixture.folder.Path() / "Setting.ini"), std::string(8, '\0'));
    }

    void exitClosesTheOtherWindowsFirst() {
        testing::MainWindowFixture fixture;
        auto& window = fixture.Open();
        window.show();
        // A plain top-level widget, not owned by the main window, is still hidden when the main
        // window closes.
        QWidget other;
        other.show();
        window.close();
        QVERIFY(!other.isVisible());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in order.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
