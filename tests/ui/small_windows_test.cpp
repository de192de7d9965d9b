/*
 * Tests the smaller dialogs and the helpers around them: GBK text conversion, captioning controls
 * from a language file through their tag property, context-menu policy, standard button captions,
 * and the model, port, about and device-information windows. Dialogs are built directly from
 * fixture.state.App and the fixture's fake ports or prompts, and their controls are then found by
 * object name. Calls through ui::QtPrompts that open a real modal box or window block until it
 * closes. For these, WhenModalOpens first queues the action that answers the modal, and the
 * blocking call is made after it.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "base/ini_file.h"
#include "ui/form_language.h"
#include "ui/frm_about.h"
#include "ui/frm_com_set.h"
#include "ui/frm_emg.h"
#include "ui/frm_model.h"
#include "ui/frm_password.h"
#include "ui/frm_progress.h"
#include "ui/gbk_text.h"
#include "ui/qt_prompts.h"
#include "ui_fixture.h"

using namespace mv38;

namespace {

// Runs action on the modal window that the next step opens.
void WhenModalOpens(std::function<void(QWidget&)> action) {
    // A zero-delay timer fires only once the blocking call has entered its own event loop, so by
    // then the modal exists and is the active modal widget. A failing QVERIFY inside the lambda
    // returns only from the lambda; the failure is still recorded.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        action(*modal);
    });
}

// Builds a port with the given number, a /dev/ttyUSB device path ending in the same number, and
// the text "cable".
link::NumberedPort Port(int number) { return {number, "/dev/ttyUSB" + std::to_string(number), "cable"}; }

}  // namespace

// Each private slot is a separate Qt Test case with its own fixture and language folder.
class SmallWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Conversion works both ways for text GBK can hold. A character GBK lacks becomes "?" on the
    // way out, and a byte that is not valid GBK becomes "?" on the way in.
    void gbkTextsConvertBothWaysAndMarkWhatTheCodePageLacks() {
        // Four GBK bytes followed by "ID", with the length of 6 given explicitly.
        const std::string gbk("\xcf\xd4\xca\xbe" "ID", 6);
        QCOMPARE(ui::FromGbk(gbk), QString::fromUtf8("显示ID"));
        QCOMPARE(ui::ToGbk(QString::fromUtf8("显示ID")), gbk);
        QCOMPARE(ui::ToGbk(QString::fromUtf8("A😀B")), std::string("A?B"));
        QCOMPARE(ui::FromGbk(std::string("A\xff", 2)), QString("A?"));
    }

    // A numeric tag becomes the language text for that key, here prefixed "E". A tag that is not a
    // number, such as "Name", leaves the designed text alone. "101 OK button" is read by its
    // leading number only. Tooltips, group titles, tab data and tab tooltips are translated as
    // keys too, and the font comes from the language file.
    void loadFormLanguageCaptionsEveryKindOfControl() {
        testing::MainWindowFixture fixture;
        QWidget window;
        window.setProperty(ui::kTagProperty, "2300");
        auto* label = new QLabel("designed", &window);
        label->setProperty(ui::kTagProperty, "2301");
        auto* keep = new QLabel("designed", &window);
        keep->setProperty(ui::kTagProperty, "Name");
        auto* button = new QPushButton("designed", &window);
        button->setProperty(ui::kTagProperty, "101 OK button");
        button->setToolTip("102");
        auto* frame = new QGroupBox("designed", &window);
        frame->setProperty(ui::kTagProperty, "5021");
        auto* tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, "designed");
        tabs->tabBar()->setTabData(0, "5023");
        tabs->setTabToolTip(0, "5025");

        // The fixture is needed only so that App points at its language file.
        ui::LoadFormLanguage(window, fixture.state.App);
        QCOMPARE(window.windowTitle(), QString("E2300"));
        QCOMPARE(label->text(), QString("E2301"));
        QCOMPARE(keep->text(), QString("designed"));
        QCOMPARE(button->text(), QString("E101"));
        QCOMPARE(button->toolTip(), QString("E102"));
        QCOMPARE(frame->title(), QString("E5021"));
        QCOMPARE(tabs->tabText(0), QString("E5023"));
        QCOMPARE(tabs->tabToolTip(0), QString("E5025"));
        QCOMPARE(label->font().family(), QString("DejaVu Sans"));
        QCOMPARE(label->font().pointSize(), 11);
    }

    // The written language file gives a font family but no size. The family changes while the 13
    // point size set on the window survives.
    void missingFontSizeKeepsTheDesignedSize() {
        testing::MainWindowFixture fixture;
        fixture.folder.WriteLanguage("english.ini", "[OTHER]\n20=Noto Sans CJK SC\n");
        QWidget window;
        QFont designed = window.font();
        designed.setPointSize(13);
        window.setFont(designed);
        auto* label = new QLabel(&window);
        ui::LoadFormLanguage(window, fixture.state.App);
        QCOMPARE(label->font().family(), QString("Noto Sans CJK SC"));
        QCOMPARE(label->font().pointSize(), 13);
    }

    // Suppression changes only the context-menu policy. Restoring sets it back to the default, and
    // typing into the box is unaffected either way.
    void contextMenuOfTextBoxesCanBeSuppressedAndRestored() {
        QLineEdit box;
        ui::SuppressContextMenu(box);
        QCOMPARE(box.contextMenuPolicy(), Qt::PreventContextMenu);
        ui::RestoreContextMenu(box);
        QCOMPARE(box.contextMenuPolicy(), Qt::DefaultContextMenu);
        QTest::keyClicks(&box, "still typing");
        QCOMPARE(box.text(), QString("still typing"));
    }

    // OK and Cancel take language texts for keys 101 and 102, while Close and Help keep their own
    // mnemonic texts. After UseLanguage(2) the Close caption changes, which shows those texts
    // depend on the language number.
    void standardButtonsTakeTheirCaptions() {
        testing::MainWindowFixture fixture;
        QWidget window;
        for (const char* name : {"CommandOK", "CommandCancel", "CommandClose", "CommandHelp"})
            (new QPushButton(&window))->setObjectName(name);
        ui::SetOkCancelCaptions(window, fixture.state.App);
        ui::SetCloseHelpCaptions(window, fixture.state.App);
        QCOMPARE(window.findChild<QPushButton*>("CommandOK")->text(), QString("E101"));
        QCOMPARE(window.findChild<QPushButton*>("CommandCancel")->text(), QString("E102"));
        QCOMPARE(window.findChild<QPushButton*>("CommandClose")->text(), QString("&Close"));
        QCOMPARE(window.findChild<QPushButton*>("CommandHelp")->text(), QString("&Help"));
        fixture.UseLanguage(2);
        ui::SetCloseHelpCaptions(window, fixture.state.App);
        QCOMPARE(window.findChild<QPushButton*>("CommandClose")->text(), QString("关闭(&C)"));
    }

    // With the default ModelType of 1 the window shows "Band 2", and the model combo is disabled.
    // Choosing index 2 sets ModelType to 2 and fills band entry 1 with 144 to 146 MHz on both
    // receive and transmit. It also raises one OK/Cancel warning that frequency data will be
    // cleared; the fixture's default answer lets the change go ahead.
    void modelWindowShowsTheCurrentBandAndSwitchesToBandThree() {
        testing::MainWindowFixture fixture;
        ui::FrmModel window(fixture.state.App, fixture.prompts);
        auto* bands = window.findChild<QComboBox*>("Combo1_1");
        auto* models = window.findChild<QComboBox*>("Combo1_0");
        QCOMPARE(models->currentText(), QString("MV_38"));
        QVERIFY(!models->isEnabled());
        QCOMPARE(bands->currentText(), QString("Band 2"));
        QCOMPARE(window.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
                 QString("UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)}\nVHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}"));
        QCOMPARE(window.windowTitle(), QString("E2300"));

        bands->setCurrentIndex(2);
        QTest::mouseClick(window.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        QVERIFY(window.Changed());
        const base::AppState& app = fixture.state.App;
        QCOMPARE(app.ModelType, 2);
        QCOMPARE(app.Bands.RxLow[1], 144.0);
        QCOMPARE(app.Bands.RxHigh[1], 146.0);
        QCOMPARE(app.Bands.TxLow[1], 144.0);
        QCOMPARE(app.Bands.TxHigh[1], 146.0);
        QCOMPARE(fixture.prompts.messages.size(), 1u);
        QCOMPARE(fixture.prompts.messages[0].text, std::string("Frequency data will be cleared."));
        QCOMPARE(fixture.prompts.messages[0].title, std::string("Warning"));
        QCOMPARE(fixture.prompts.messages[0].icon, base::MessageIcon::Warning);
        QCOMPARE(fixture.prompts.messages[0].buttons, base::MessageButtons::OkCancel);
    }

    // Answering Cancel to the warning still closes the dialog as accepted. Changed() stays false,
    // ModelType stays 1 and the band table keeps its default.
    void modelWindowCancelledQuestionKeepsEverything() {
        testing::MainWindowFixture fixture;
        fixture.prompts.answers = {base::MessageAnswer::Cancel};
        ui::FrmModel window(fixture.state.App, fixture.prompts);
        window.findChild<QComboBox*>("Combo1_1")->setCurrentIndex(0);
        QTest::mouseClick(window.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        QVERIFY(!window.Changed());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(fixture.state.App.ModelType, 1);
        QCOMPARE(fixture.state.App.Bands, base::BandTable{});
    }

    // The chosen port is selected when it is present. Otherwise the first listed port is selected,
    // and with no ports nothing is selected and 0 is remembered. A three-digit number must not be
    // cut short.
    void portWindowSelection_data() {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<int>("comPort");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("remembered");
        QTest::newRow("chosen port present") << QList<int>{3, 7} << 7 << "COM7" << 7;
        QTest::newRow("chosen port absent") << QList<int>{3, 7} << 5 << "COM3" << 3;
        QTest::newRow("no port at all") << QList<int>{} << 3 << "" << 0;
        QTest::newRow("three digit number") << QList<int>{123} << 123 << "COM123" << 123;
    }

    void portWindowSelection() {
        QFETCH(QList<int>, present);
        QFETCH(int, comPort);
        QFETCH(QString, selected);
        QFETCH(int, remembered);
        testing::MainWindowFixture fixture;
        for (int number : present) fixture.ports.ports.push_back(Port(number));
        fixture.state.App.ComPort = static_cast<std::int16_t>(comPort);
        fixture.state.App.SettingsFile = fixture.folder.Path() / "mysetup.ini";
        ui::FrmComSet window(fixture.state.App, fixture.ports);
        auto* list = window.findChild<QComboBox*>("Combo1");
        QCOMPARE(list->count(), present.size());
        // section(' ', 0, 0) keeps only the first word, because each entry carries more text after
        // the COM name.
        QCOMPARE(list->currentText().section(' ', 0, 0), selected);
        QCOMPARE(window.RememberedPort(), remembered);
        QCOMPARE(window.windowTitle(), QString("E1401"));
        QTest::mouseClick(window.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        QCOMPARE(fixture.state.App.ComPort, remembered);
        const std::string written = base::ReadIniValue(fixture.state.App.SettingsFile, "language", "comPort");
        // OK stores the remembered port in App.ComPort and writes it under [language] comPort in
        // the settings file; 0 leaves the key empty.
        QCOMPARE(written, remembered == 0 ? std::string() : std::to_string(remembered));
    }

    // Timer1_Timer is called directly instead of waiting three seconds. Each call relists the
    // ports and keeps the remembered port when it is still present, falls back to the first port
    // when it is gone, and gives 0 when the list is empty. Choosing an entry updates
    // RememberedPort at once.
    void portWindowFollowsThePortsEveryThreeSeconds() {
        testing::MainWindowFixture fixture;
        fixture.ports.ports = {Port(3), Port(7)};
        fixture.state.App.ComPort = 7;
        ui::FrmComSet window(fixture.state.App, fixture.ports);
        QCOMPARE(window.RefreshTimer().interval(), 3000);
        QVERIFY(window.RefreshTimer().isActive());

        fixture.ports.ports = {Port(3), Port(7), Port(9)};
        window.Timer1_Timer();
        auto* list = window.findChild<QComboBox*>("Combo1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(window.RememberedPort(), 7);

        fixture.ports.ports = {Port(3), Port(9)};  // the chosen adapter was unplugged
        window.Timer1_Timer();
        QCOMPARE(window.RememberedPort(), 3);
        QVERIFY(list->currentText().startsWith("COM3"));

        list->setCurrentIndex(1);
        QCOMPARE(window.RememberedPort(), 9);
        fixture.ports.ports = {};
        window.Timer1_Timer();
        QCOMPARE(list->count(), 0);
        QCOMPARE(window.RememberedPort(), 0);

        // Rejecting stops the refresh timer and leaves App.ComPort at its starting 7, so only OK
        // writes it back.
        window.reject();
        QVERIFY(!window.RefreshTimer().isActive());
        QCOMPARE(fixture.state.App.ComPort, 7);
    }

    void aboutWindowShowsVersionAndHasNoSystemInformation() {
        testing::MainWindowFixture fixture;
        ui::frmAbout window(fixture.state.App, fixture.prompts);
        // The version label joins the language text for key 2200 with the version number.
        QCOMPARE(window.findChild<QLabel*>("lblVersion")->text(), QString("E2200 2.0.1"));
        QCOMPARE(window.findChild<QLabel*>("lblTitle")->text(), QString("MV_38"));
        QCOMPARE(window.findChild<QLabel*>("lblDisclaimer")->text(), QString("E2100"));
        QCOMPARE(window.findChild<QLabel*>("lblDescription")->text(), QString("E2101"));
        // cmdSysInfo only shows a single OK message saying system information is not available.
        QTest::mouseClick(window.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(fixture.prompts.Texts(), std::vector<std::string>{"此时系统信息不可用"});
        QCOMPARE(fixture.prompts.messages[0].buttons, base::MessageButtons::Ok);
        QTest::mouseClick(window.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void deviceInformationWindowShowsTheFields() {
        testing::MainWindowFixture fixture;
        codeplug::DeviceInfoBlock block;
        auto put = [&block](std::size_t offset, std::string_view bytes) {
            std::copy(bytes.begin(), bytes.end(), block.Bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        };
        put(0, "XX99-ZZ");                       // the radio's model identifier is never shown
        put(11, std::string("\x01\x00\x0a\x0b\xff", 5));  // RF 1.00, LCD A.0B, band byte FF
        put(20, "12\xff\xff");                 // user code ends at FF
        put(28, "086");
        put(32, "ABCDEFGHIJKLMNOP");             // all sixteen bytes
        put(96, std::string("ABC\0DEF", 7));   // a long text ends at its NUL
        put(160, "\xb8\xfc\xbb\xbb\xcc\xec\xcf\xdf");  // GBK
        // DecodeDeviceInfo reads the fixed offsets filled above; FrmEMG only shows the decoded
        // fields.
        const codeplug::DeviceInfo info = codeplug::DecodeDeviceInfo(block);

        ui::FrmEMG window(fixture.state.App, info);
        // The model text comes from App, not from the block. Band byte FF shows "Band 1", and 02
        // below shows "Band 3".
        QCOMPARE(window.ModelText(), QString("MV_38"));
        QCOMPARE(window.BandText(), QString("Band 1"));
        QCOMPARE(window.BandDisplay(),
                 QString("UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}\nVHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}"));
        // Each BoxText index is one field: 5 is the RF version, 12 the LCD version, 7 the user
        // code, 0 the three bytes at 28, 1 the sixteen at 32, 8 the text at 96 and 4 the GBK text
        // at 160. Both versions get a "V" prefix.
        QCOMPARE(window.BoxText(5), QString("V1.00"));
        QCOMPARE(window.BoxText(12), QString("VA.0B"));
        QCOMPARE(window.BoxText(7), QString("12"));
        QCOMPARE(window.BoxText(0), QString("086"));
        QCOMPARE(window.BoxText(1), QString("ABCDEFGHIJKLMNOP"));
        QCOMPARE(window.BoxText(8), QString("ABC"));
        QCOMPARE(window.BoxText(4), QString("更换天线"));
        // The window title and the labels here are fixed English texts, not language keys; the
        // other language gives its own texts.
        QCOMPARE(window.windowTitle(), QString("Embedded Message"));
        QCOMPARE(window.findChild<QLabel*>("Label1_3")->text(), QString("Serial Number"));
        QCOMPARE(window.findChild<QPushButton*>("CommandClose")->text(), QString("&Close"));

        fixture.UseLanguage(2);
        put(15, "\x02");
        put(20, std::string("\x00" "999", 4));   // ends before its first byte
        ui::FrmEMG chinese(fixture.state.App, codeplug::DecodeDeviceInfo(block));
        QCOMPARE(chinese.windowTitle(), QString("嵌入信息"));
        // In language 2, Label1_7 has no caption.
        QCOMPARE(chinese.findChild<QLabel*>("Label1_7")->text(), QString());
        QCOMPARE(chinese.findChild<QGroupBox*>("Frame1")->title(), QString("经销商信息"));
        QCOMPARE(chinese.BandText(), QString("Band 3"));
        // A user code whose first byte is 00 shows as empty.
        QCOMPARE(chinese.BoxText(7), QString());
    }

    // ShowMessage turns CRLF into a plain newline and maps icon and button sets onto QMessageBox.
    // The clicked button comes back as a MessageAnswer, and rejecting a Retry/Cancel box returns
    // Cancel.
    void messageBoxesHaveTitleIconAndButtons() {
        testing::MainWindowFixture fixture;
        ui::QtPrompts prompts(fixture.state.App, nullptr);
        WhenModalOpens([](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QString("MV_38"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->text(), QString("first line\nsecond line"));
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(prompts.ShowMessage("first line\r\nsecond line", "MV_38", base::MessageIcon::Warning,
                                     base::MessageButtons::YesNoCancel),
                 base::MessageAnswer::No);
        WhenModalOpens([](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QCOMPARE(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
            box->reject();
        });
        QCOMPARE(prompts.ShowMessage("again?", "MV_38", base::MessageIcon::Question, base::MessageButtons::RetryCancel),
                 base::MessageAnswer::Cancel);
    }

    // AskPassword starts the entry with the password passed in. OK returns the entered text
    // exactly, trailing space included, and Cancel returns nullopt.
    void passwordWindowStartsWithTheEnteredPassword() {
        testing::MainWindowFixture fixture;
        ui::QtPrompts prompts(fixture.state.App, nullptr);
        WhenModalOpens([](QWidget& modal) {
            QCOMPARE(modal.windowTitle(), QString("E3100"));
            QCOMPARE(modal.findChild<QLabel*>("Label1")->text(), QString("E3101"));
            auto* entry = modal.findChild<QLineEdit*>("Text1");
            QCOMPARE(entry->text(), QString("12"));
            entry->setText("34 ");
            QTest::mouseClick(modal.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
        });
        QCOMPARE(prompts.AskPassword("12"), std::optional<std::string>("34 "));
        WhenModalOpens([](QWidget& modal) {
            QTest::mouseClick(modal.findChild<QPushButton*>("CommandCancel"), Qt::LeftButton);
        });
        QCOMPARE(prompts.AskPassword("34"), std::nullopt);
    }

    // OpenProgress returns at once and leaves an application-modal window open. SetProgress
    // updates both the bar and the percentage label, Escape does not close the window, and after
    // CloseProgress the Progress() pointer is null.
    void progressWindowIsModalAndShowsThePercentage() {
        testing::MainWindowFixture fixture;
        ui::QtPrompts prompts(fixture.state.App, nullptr);
        prompts.OpenProgress("Read data from radio", "Completion percentage:");
        ui::FrmProgress* window = prompts.Progress();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->windowTitle(), QString("Read data from radio"));
        QCOMPARE(window->findChild<QLabel*>("LabelPercent")->text(), QString("0%"));
        prompts.SetProgress(99);
        QCOMPARE(window->findChild<QProgressBar*>("ProgressBar1")->value(), 99);
        QCOMPARE(window->findChild<QLabel*>("LabelPercent")->text(), QString("99%"));
        QTest::keyClick(window, Qt::Key_Escape);  // only the end of the transfer closes it
        QVERIFY(window->isVisible());
        prompts.CloseProgress();
        QVERIFY(prompts.Progress() == nullptr);
    }
};

// QTEST_MAIN creates the application the widgets need and runs every private slot in turn.
QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
