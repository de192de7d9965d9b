/*
 * Main window that shows the loaded document's channels in a grid beside a navigation tree, with
 * menus, a toolbar and a status-bar clock. The constructor builds the menus, toolbar and status
 * bar, applies the language, restores the saved placement, sets up and fills the grid and tree,
 * and then registers as a document listener. After that, edits reach the window through
 * DocumentChanged. SizeControls places the tree, the splitter strip and the grid by hand in twips
 * on every resize, and the strip is dragged through the event filter with a grey bar as preview.
 * Closing asks whether to save a modified document, closes the other top-level windows and saves
 * the placement.
 */
#include "ui/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "base/prompts.h"
#include "codeplug/channels/tone_texts.h"
#include "codeplug/conversions/conversion_messages.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "files/data_file.h"
#include "program/feature_switches.h"
#include "ui/channel_grid.h"
#include "ui/form_language.h"
#include "ui/gbk_text.h"
#include "ui/lang_texts.h"
#include "ui/radio_commands.h"
#include "ui/twips.h"

namespace mv38::ui {

namespace {

constexpr int kSplitterMinimum = 30;       // twips from either edge
constexpr int kSplitterWidth = 40;
// Twips of the client area left empty below the grid.
constexpr int kListBelowTree = 30;
constexpr int kWindowMinimumWidth = 3000;
constexpr int kHeadingHeight = 500;
constexpr int kLabelColumnWidth = 600;

// Columns 1 to 3 are wide enough for a frequency such as 136.12500 and a six-character name.
constexpr int kColumnWidths[frmMain::kGridColumns - 1] = {kLabelColumnWidth, 1300, 1300, 1000, 0, 1500,
                                                          800,               1200, 1400, 1400, 1400};

// Heading text colour, row-number text colour, and the tint for even data rows 2, 4 and so on.
const QColor kHeadingColor(0, 0, 155);
const QColor kLabelColor(0, 0, 255);
const QColor kEvenRowColor(250, 250, 240);

// QSettings group in which the window's left, top, width and height are kept in twips.
const char* const kPlacementGroup = "Settings";

// A caption as a tooltip shows it: "&Undo" as "Undo", "撤销(&U)" as "撤销".
QString WithoutMnemonic(QString caption) {
    // Removes a bracketed mnemonic such as (&U). This must run before the lone & characters are
    // stripped, or (U) would be left behind.
    static const QRegularExpression bracketed(R"(\(&[^&]\))");
    caption.remove(bracketed);
    // A doubled && stands for a literal ampersand. It is parked as the private-use character
    // U+E000 so that only mnemonic markers are removed, then restored; "&Save && Exit" becomes
    // "Save & Exit".
    caption.replace("&&", QString(QChar(0xE000)));
    caption.remove('&');
    caption.replace(QChar(0xE000), '&');
    return caption.trimmed();
}

// Grid rows are channel numbers, because ShowChannelRow is given record.ChannelNumber as the row.
// The three special channel numbers are therefore labelled by name.
QString RowLabel(int row) {
    switch (row) {
        case 201: return "VFO1";
        case 202: return "VFO2";
        case 203: return "TRF";
        default: return QString::number(row);
    }
}

}  // namespace

frmMain::frmMain(program::ProgramState& state, program::Document& document, MainWindowServices services,
                 QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      document_(document),
      services_(services),
      tbToolBar_(new QToolBar(this)),
      tvTreeView_(new QTreeWidget),
      imgSplitter_(new QFrame),
      picSplitter_(new QFrame),
      MSFlexGrid1_(new ChannelGrid(kGridRows, kGridColumns)),
      statusPanel_(new QLabel),
      datePanel_(new QLabel),
      timePanel_(new QLabel),
      clock_(new QTimer(this)) {
    setObjectName("frmMain");
    setAcceptDrops(true);

    auto* area = new QWidget(this);
    area->setObjectName("ClientArea");
    setCentralWidget(area);
    // Resize events of the client area are turned into SizeControls calls in eventFilter.
    area->installEventFilter(this);
    // These four widgets were built without a parent; the client area adopts them here, so it owns
    // them and SizeControls places them in its coordinates.
    for (QWidget* part : {static_cast<QWidget*>(tvTreeView_), static_cast<QWidget*>(imgSplitter_),
                          static_cast<QWidget*>(MSFlexGrid1_), static_cast<QWidget*>(picSplitter_)})
        part->setParent(area);

    tvTreeView_->setObjectName("tvTreeView");
    tvTreeView_->setHeaderHidden(true);
    // Each tree item carries its key (N0, N1, …) in UserRole. Clicks are routed by that key, not
    // by the shown text, which changes with the language.
    connect(tvTreeView_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString()); });

    imgSplitter_->setObjectName("imgSplitter");
    imgSplitter_->setCursor(Qt::SplitHCursor);
    // Mouse events on the splitter strip are handled in eventFilter to drive the drag.
    imgSplitter_->installEventFilter(this);
    picSplitter_->setObjectName("picSplitter");
    picSplitter_->setAutoFillBackground(true);
    picSplitter_->setPalette(QPalette(QColor(128, 128, 128)));
    // The grey bar is the drag preview and is shown only between press and release on the strip.
    picSplitter_->hide();

    MSFlexGrid1_->setObjectName("MSFlexGrid1");
    connect(MSFlexGrid1_, &ChannelGrid::CellActivated, this, &frmMain::MSFlexGrid1_DblClick);
    connect(MSFlexGrid1_, &ChannelGrid::ClipboardKey, this, &frmMain::MSFlexGrid1_ClipboardKey);

    // These must run before the lines below, which look up actions by object name; Action returns
    // null for a name that has not been built.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    setMinimumWidth(TwipsToPixels(*this, kWindowMinimumWidth));

    // Loading, in this order: command visibility, language, placement, list set-up, tree and list.
    Action("MnuHelpAutoTest")->setVisible(state_.App.FactoryMarker);
    Action("MnuView5Tone")->setVisible(true);
    Action("MnuViewDTMF")->setVisible(true);
    LoadFormLanguage(*this, state_.App);
    Action("MnuViewToolBar")->setChecked(true);
    Action("MnuViewStatusBar")->setChecked(true);
    RestorePlacement();
    SetupGrid();
    LoadShowTree();
    ShowListByData();
    UpdateUndoActions();
    // The listener is registered after the first fill, so change reports only arrive once the grid
    // is set up; the destructor removes it.
    document_.AddListener(*this);

    // The callback captures this, which is why the destructor clears it.
    if (services_.Radio != nullptr) {
        services_.Radio->DeviceInfoReady = [this] { ShowDeviceInformation(); };
    }
}

frmMain::~frmMain() {
    document_.RemoveListener(*this);
    if (services_.Radio != nullptr) {
        services_.Radio->DeviceInfoReady = nullptr;
    }
}

// Finds a child QAction by object name, or returns null. Each menu's own action carries the menu's
// name, so a menu name finds it too.
QAction* frmMain::Action(const QString& name) const { return findChild<QAction*>(name); }

void frmMain::BuildMenus() {
    // A null key makes a separator, and a null handler makes a disabled item.
    struct Item {
        const char* name;
        const char* key;  // designed caption: the language key
        QKeySequence shortcut;
        void (frmMain::*handler)();
    };
    auto addMenu = [this](const char* name, const char* key, std::initializer_list<Item> items) {
        QMenu* menu = menuBar()->addMenu(key);
        menu->setObjectName(name);
        // The menu and its menu-bar action share a name, so Action(name) reaches the whole menu as
        // well as its items.
        menu->menuAction()->setObjectName(name);
        for (const Item& item : items) {
            if (item.key == nullptr) {
                menu->addSeparator()->setObjectName(item.name);
                continue;
            }
            QAction* action = menu->addAction(item.key);
            action->setObjectName(item.name);
            // An empty key sequence leaves the item without a shortcut.
            action->setShortcut(item.shortcut);
            if (item.handler != nullptr) {
                connect(action, &QAction::triggered, this, item.handler);
            } else {
                action->setEnabled(false);  // its window is not part of this program yet
            }
        }
    };
    addMenu("mnuFile", "1000",
            {{"mnuFileNew", "1001", QKeySequence("Ctrl+N"), &frmMain::mnuFileNew_Click},
             {"mnuFileOpen", "1002", QKeySequence("Ctrl+O"), &frmMain::mnuFileOpen_Click},
             {"mnuFileSave", "1003", QKeySequence("Ctrl+S"), &frmMain::mnuFileSave_Click},
             {"mnuFileSaveAs", "1004", {}, &frmMain::mnuFileSaveAs_Click},
             {"mnuFileBar1", nullptr, {}, nullptr},
             {"mnuFileExit", "1006", {}, &frmMain::mnuFileExit_Click}});
    addMenu("MnuModel", "1060", {{"MnuModelInfo", "1061", {}, &frmMain::MnuModelInfo_Click}});
    // Undo and redo are named by the document, not by a designed caption.
    addMenu("mnuEdit", "1010",
            {{"mnuEditUndo", "", QKeySequence("Ctrl+Z"), &frmMain::mnuEditUndo_Click},
             {"mnuEditRedo", "", QKeySequence("Ctrl+Y"), &frmMain::mnuEditRedo_Click},
             {"mnuEditBar1", nullptr, {}, nullptr},
             {"mnuEditCH", "1011", {}, nullptr},
             {"MnuViewSetMode", "1021", {}, nullptr},
             {"MnuViewDTMF", "1023", {}, nullptr},
             {"MnuView5Tone", "1025", {}, nullptr},
             {"MnuViewKey", "5002", {}, nullptr},
             {"MnuCommBook", "1804", {}, nullptr},
             {"MnuEMg", "1028", {}, &frmMain::MnuEMg_Click}});
    addMenu("MnuSet", "1030",
            {{"MnuSetCom", "1031", {}, &frmMain::MnuSetCom_Click},
             {"MnuSetLanguage", "1032", {}, &frmMain::MnuSetLanguage_Click},
             {"MnuSetInit", "1033", {}, &frmMain::MnuSetInit_Click}});
    addMenu("mnuPro", "1040",
            {{"mnuProRead", "1041", {}, &frmMain::mnuProRead_Click},
             {"MnuProWrite", "1042", {}, &frmMain::MnuProWrite_Click}});
    addMenu("MnuView", "1020",
            {{"MnuViewToolBar", "1026", {}, &frmMain::MnuViewToolBar_Click},
             {"MnuViewStatusBar", "1027", {}, &frmMain::MnuViewStatusBar_Click}});
    addMenu("MnuHelp", "1050",
            {{"MnuHelpAbout", "1052", {}, &frmMain::MnuHelpAbout_Click},
             {"MnuHelpAutoTest", "1053", {}, nullptr}});
    // setShortcuts replaces the single Ctrl+Y set above, so Ctrl+Y is listed again next to
    // Ctrl+Shift+Z.
    Action("mnuEditRedo")->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    // Checkable so the constructor can show both bars as ticked.
    Action("MnuViewToolBar")->setCheckable(true);
    Action("MnuViewStatusBar")->setCheckable(true);
}

void frmMain::BuildToolBar() {
    tbToolBar_->setObjectName("tbToolBar");
    tbToolBar_->setMovable(false);
    tbToolBar_->setFloatable(false);
    // Neither moving, floating nor the toolbar's own hide action is allowed.
    tbToolBar_->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar_);
    struct Button {
        const char* key;
        const char* tooltip;  // language key; the port button has none
        QStyle::StandardPixmap icon;
    };
    // Entries with a null key become separators. Each button has empty text; its tooltip is its
    // language key, or empty for TUndo, TRedo and TCommPort, and UpdateUndoActions later fills in
    // the undo and redo tooltips.
    const Button buttons[] = {
        {nullptr, nullptr, {}},
        {"TNewFile", "1001", QStyle::SP_FileIcon},
        {"TOpenFile", "1002", QStyle::SP_DialogOpenButton},
        {"TSaveFile", "1003", QStyle::SP_DialogSaveButton},
        {nullptr, nullptr, {}},
        {"TUndo", nullptr, QStyle::SP_ArrowBack},  // named by the document
        {"TRedo", nullptr, QStyle::SP_ArrowForward},
        {nullptr, nullptr, {}},
        {"TCommRead", "1041", QStyle::SP_ArrowDown},
        {"TCommPort", nullptr, QStyle::SP_ComputerIcon},
        {"TCommWrite", "1042", QStyle::SP_ArrowUp},
        {nullptr, nullptr, {}},
        {"TAbout", "1052", QStyle::SP_MessageBoxInformation},
    };
    for (const Button& button : buttons) {
        if (button.key == nullptr) {
            tbToolBar_->addSeparator();
            continue;
        }
        QAction* action = tbToolBar_->addAction(style()->standardIcon(button.icon), QString());
        action->setObjectName(button.key);
        action->setToolTip(button.tooltip != nullptr ? QString(button.tooltip) : QString());
        const QString key = button.key;
        // The key is copied into each lambda so every button reports its own name.
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
}

void frmMain::BuildStatusBar() {
    statusBar()->setObjectName("sbStatusBar");
    statusPanel_->setObjectName("sbStatusBarStatus");
    datePanel_->setObjectName("sbStatusBarDate");
    timePanel_->setObjectName("sbStatusBarTime");
    statusPanel_->setText("Status");
    statusBar()->addWidget(statusPanel_, 1);
    statusBar()->addPermanentWidget(datePanel_);
    statusBar()->addPermanentWidget(timePanel_);
    // The panels are filled once now so the date and time show before the first one-second tick;
    // closeEvent stops the timer.
    UpdateClock();
    connect(clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    clock_->start(1000);
}

void frmMain::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    datePanel_->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    timePanel_->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void frmMain::RestorePlacement() {
    QSettings& store = services_.Placement;
    store.beginGroup(kPlacementGroup);
    // Without a screen, 1024 by 768 pixels is assumed. With nothing stored, the default size is
    // the whole screen in twips, placed at the top-left corner.
    const QRect screen = this->screen() != nullptr ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    const int left = store.value("MainLeft", 0).toInt();
    const int top = store.value("MainTop", 0).toInt();
    const int width = store.value("MainWidth", PixelsToTwips(*this, screen.width())).toInt();
    const int height = store.value("MainHeight", PixelsToTwips(*this, screen.height())).toInt();
    store.endGroup();
    // Stored values are twips and are converted to this window's pixels.
    move(TwipsToPixels(*this, left), TwipsToPixels(*this, top));
    resize(TwipsToPixels(*this, width), TwipsToPixels(*this, height));
}

void frmMain::SavePlacement() {
    QSettings& store = services_.Placement;
    store.beginGroup(kPlacementGroup);
    store.setValue("MainLeft", PixelsToTwips(*this, x()));
    store.setValue("MainTop", PixelsToTwips(*this, y()));
    store.setValue("MainWidth", PixelsToTwips(*this, width()));
    store.setValue("MainHeight", PixelsToTwips(*this, height()));
    store.endGroup();
    // sync writes the values out at once, since this runs while the window is closing.
    store.sync();
}

void frmMain::SetupGrid() {
    MSFlexGrid1_->SetHeadingHeightTwips(kHeadingHeight);
    // Only columns 0 to kGridColumns−2 get a fixed width; SizeControls sizes the last column as a
    // filler.
    for (int column = 0; column < kGridColumns - 1; ++column)
        MSFlexGrid1_->SetColWidthTwips(column, kColumnWidths[column]);
}

int frmMain::WindowWidthTwips() const { return PixelsToTwips(*this, width()); }

void frmMain::ShowTitle() {
    // The title reads as MV_38[model:band][label:file name], with the file name decoded from the
    // local 8-bit encoding.
    setWindowTitle(QString("MV_38[%1:%2][%3:%4]")
                       .arg(QString::fromStdString(state_.App.ModelName), QString::fromStdString(state_.App.BandText),
                            LangText(state_.App, 2012),
                            QFile::decodeName(QByteArray::fromStdString(state_.File.DataFileName))));
}

// Redraws the whole grid: InitShowListContent writes the headings and row labels, then each listed
// channel is written to the row named by its ChannelNumber, not by its list position. At most
// kGridRows−1 list positions are read.
void frmMain::ShowListByData() {
    ShowTitle();
    GridCells& cells = MSFlexGrid1_->Cells();
    // InitShowListContent opens a second batch inside this one.
    cells.BeginBatch();
    InitShowListContent();
    const codeplug::ChannelList& list = state_.Config.Channels;
    for (int position = 0; position < list.ChannelCount && position < kGridRows - 1; ++position) {
        const codeplug::ChannelRecord& record = list.Records[static_cast<std::size_t>(position)];
        ShowChannelRow(record, record.ChannelNumber);
    }
    cells.EndBatch();
}

// Clears every cell and repaints the fixed styling: heading text colour, row-number text on the
// button colour, and the tint on even data rows.
void frmMain::InitShowListContent() {
    GridCells& cells = MSFlexGrid1_->Cells();
    cells.BeginBatch();
    cells.Clear();
    const QColor fixedBackground = MSFlexGrid1_->palette().color(QPalette::Button);
    for (int column = 0; column < kGridColumns; ++column) cells.SetForeground(0, column, kHeadingColor);
    for (int row = 1; row < kGridRows; ++row) {
        cells.SetForeground(row, 0, kLabelColor);
        cells.SetBackground(row, 0, fixedBackground);
        if (row % 2 == 0) {
            for (int column = 1; column < kGridColumns; ++column) cells.SetBackground(row, column, kEvenRowColor);
        }
    }
    // Headings are written after Clear, so a language change shows the new texts.
    LoadShowList();
    for (int row = 1; row < kGridRows; ++row) cells.SetText(row, 0, RowLabel(row));
    cells.EndBatch();
}

void frmMain::LoadShowList() {
    const base::AppState& app = state_.App;
    GridCells& cells = MSFlexGrid1_->Cells();
    // Columns 0 to 7 take these keys in order; columns 8 and 9 are two-line headings that share
    // their first line.
    const int keys[] = {3006, 1101, 1140, 1103, 1104, 1106, 1143, 1109};
    for (int column = 0; column < 8; ++column) cells.SetText(0, column, LangText(app, keys[column]));
    cells.SetText(0, 8, LangText(app, 1107) + "\r\n" + LangText(app, 1112));
    cells.SetText(0, 9, LangText(app, 1107) + "\r\n" + LangText(app, 1113));
    cells.SetText(0, 10, LangText(app, 1110));
}

void frmMain::ShowChannelRow(const codeplug::ChannelRecord& record, int row) {
    // Rows outside 0 to kGridRows−1, and records whose InUse is not 1, write nothing.
    if (row < 0 || row >= kGridRows || record.InUse != 1) return;
    GridCells& cells = MSFlexGrid1_->Cells();
    base::Prompts& prompts = services_.Prompts;
    const base::AppState& app = state_.App;
    auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    using codeplug::FieldItemKind;
    using codeplug::ToneItemKind;
    // Ten texts for data columns 1 to 10, in order: receive and transmit frequency, name, step,
    // bandwidth, scan, power, then decode, encode and the optional signal. The frequencies pass
    // through ShowAndTake with the prompts service, and the name is decoded from GBK.
    const QString texts[] = {
        text(codeplug::ShowAndTake(codeplug::RecordToFrequency(record.RxFrequency.Raw()), app, prompts)),
        text(codeplug::ShowAndTake(codeplug::TxDisplay(record), app, prompts)),
        FromGbk(record.Name.Clean()),
        text(codeplug::FieldItemText(FieldItemKind::Step, record.Step, app)),
        text(codeplug::FieldItemText(FieldItemKind::WN, record.Bandwidth, app)),
        text(codeplug::FieldItemText(FieldItemKind::Scan, record.ScanAdd, app)),
        text(codeplug::FieldItemText(FieldItemKind::Power, record.Power, app)),
        text(codeplug::ToneItemText(ToneItemKind::Decode, record, app)),
        text(codeplug::ToneItemText(ToneItemKind::Encode, record, app)),
        text(codeplug::ToneItemText(ToneItemKind::OptSig, record, app)),
    };
    for (int column = 1; column <= 10; ++column) cells.SetText(row, column, texts[column - 1]);
}

// Redraws one row after a single-channel change. It shows the record whose ChannelNumber matches,
// or empties columns 1 to 10 when no listed record has that number.
void frmMain::ReShowGrid(int row) {
    const codeplug::ChannelList& list = state_.Config.Channels;
    for (int position = 0; position < list.ChannelCount; ++position) {
        const codeplug::ChannelRecord& record = list.Records[static_cast<std::size_t>(position)];
        if (record.ChannelNumber == row) {
            ShowChannelRow(record, row);
            return;
        }
    }
    for (int column = 1; column <= 10; ++column) MSFlexGrid1_->Cells().SetText(row, column, QString());
}

void frmMain::LoadShowTree() {
    const base::AppState& app = state_.App;
    // The file filter separates the description from the pattern with a pipe.
    fileFilter_ = BuiltinText(app, Builtin::DataFileFilterName) + " (*.dat)|*.dat";
    tvTreeView_->clear();
    auto* root = new QTreeWidgetItem(tvTreeView_, {QString::fromStdString(app.ModelName)});
    // N0 marks the root. Only N1 and N9 are acted on by tvTreeView_NodeClick.
    root->setData(0, Qt::UserRole, "N0");
    // The channel node's text is CH in every language.
    const std::pair<const char*, QString> nodes[] = {
        {"N1", "CH"},
        {"N4", LangText(app, 5021)},
        {"N16", LangText(app, 5000)},
        {"N5", LangText(app, 5023)},
        {"N7", LangText(app, 5025)},
        {"N8", LangText(app, 5804)},
        {"N9", LangText(app, 5028)},
    };
    for (const auto& [key, text] : nodes) {
        auto* node = new QTreeWidgetItem(root, {text});
        node->setData(0, Qt::UserRole, QString(key));
    }
    root->setExpanded(true);
}

// Rebuilds everything that shows language text. UpdateUndoActions runs last, so the undo and redo
// items end with the document's captions.
void frmMain::Form_ReLoad() {
    LoadFormLanguage(*this, state_.App);
    LoadShowTree();
    ShowListByData();
    UpdateUndoActions();
}

// A Channel change redraws only that row, a Settings change redraws nothing, and every other kind
// redraws the whole list. Undo state is refreshed for every kind.
void frmMain::DocumentChanged(const program::DocumentChange& change) {
    // The list and the title show nothing of the settings.
    if (change.Kind == program::ChangeKind::Channel) {
        ReShowGrid(change.ChannelNumber);
    } else if (change.Kind != program::ChangeKind::Settings) {
        ShowListByData();
    }
    UpdateUndoActions();
}

void frmMain::UpdateUndoActions() {
    // Menu items take the document's caption as it is; toolbar buttons get it without mnemonics as
    // a tooltip, so an empty caption gives an empty tooltip.
    const QString undo = QString::fromStdString(document_.UndoText());
    const QString redo = QString::fromStdString(document_.RedoText());
    const struct {
        const char* item;
        const char* button;
        // This reference binds to the locals undo and redo, which outlive the loop.
        const QString& caption;
        bool enabled;
    } targets[] = {{"mnuEditUndo", "TUndo", undo, document_.CanUndo()},
                   {"mnuEditRedo", "TRedo", redo, document_.CanRedo()}};
    for (const auto& target : targets) {
        QAction* item = Action(target.item);
        item->setText(target.caption);
        item->setEnabled(target.enabled);
        QAction* button = Action(target.button);
        button->setToolTip(WithoutMnemonic(target.caption));
        button->setEnabled(target.enabled);
    }
}

// Lays out the tree, the splitter strip and the grid from the left edge. The splitter position is
// clamped to kSplitterMinimum twips from either window edge and stored; in a 12000-twip window, 10
// becomes 30 and 11990 becomes 11970.
void frmMain::SizeControls(int splitterTwips) {
    const int windowWidth = WindowWidthTwips();
    int x = splitterTwips;
    if (x < kSplitterMinimum) x = kSplitterMinimum;
    if (x > windowWidth - kSplitterMinimum) x = windowWidth - kSplitterMinimum;
    splitterTwips_ = x;

    QWidget* area = centralWidget();
    // Widths are worked out in twips; heights stay in pixels.
    const int innerWidth = PixelsToTwips(*this, area->width());
    const int treeHeight = area->height();  // the toolbar and status bar lie outside this area

    // The list keeps its fixed columns whole: it is never narrower than they are, and never
    // narrower than 10700 twips; when wider, the filler column takes the rest.
    int fixedColumns = PixelsToTwips(*this, 2 * MSFlexGrid1_->frameWidth() + MSFlexGrid1_->verticalScrollBar()->sizeHint().width());
    for (int column = 0; column < kGridColumns - 1; ++column) fixedColumns += MSFlexGrid1_->ColWidthTwips(column);
    const int minimumList = std::max(kListMinimumWidth, fixedColumns);
    // The grid fills the space right of the strip but never shrinks below minimumList, so in a
    // narrow window it runs past the edge. With an inner width of 15000, a splitter at 2000 and
    // fixed columns of 11500, the grid gets 15000 − 2040 = 12960 and the filler column 1460.
    const int listWidth = std::max(minimumList, innerWidth - (x + kSplitterWidth));
    // At least 1 twip, so the filler column never drops to zero or below.
    MSFlexGrid1_->SetColWidthTwips(kGridColumns - 1, std::max(1, listWidth - fixedColumns));

    const int treeWidthPixels = TwipsToPixels(*this, x);
    tvTreeView_->setGeometry(0, 0, treeWidthPixels, treeHeight);
    imgSplitter_->setGeometry(treeWidthPixels, 0, TwipsToPixels(*this, kSplitterWidth), treeHeight);
    // The grid stops kListBelowTree twips above the bottom of the area, and its height never goes
    // below zero.
    MSFlexGrid1_->setGeometry(TwipsToPixels(*this, x + kSplitterWidth), 0, TwipsToPixels(*this, listWidth),
                              std::max(0, treeHeight - TwipsToPixels(*this, kListBelowTree)));
}

// Starts a drag. The preview covers half the strip's width and is 20 twips shorter, and the
// position at press time becomes the base for SplitterMove.
void frmMain::SplitterPress() {
    const QRect splitter = imgSplitter_->geometry();
    picSplitter_->setGeometry(splitter.x(), splitter.y(), std::max(1, splitter.width() / 2),
                              std::max(0, splitter.height() - TwipsToPixels(*this, 20)));
    picSplitter_->raise();
    picSplitter_->show();
    dragStartTwips_ = splitterTwips_;
    SplitterDragging_ = true;
}

void frmMain::SplitterMove(int offsetPixels) {
    if (!SplitterDragging_) return;
    // The new left edge is the start plus the mouse offset, clamped between kSplitterMinimum and
    // half the window width, and never below the minimum even in a tiny window. With a start of
    // 2000 in a 6000-twip window, +300 gives 2300 and +1500 gives 3000.
    const int left = std::clamp(dragStartTwips_ + PixelsToTwips(*this, offsetPixels), kSplitterMinimum,
                                std::max(kSplitterMinimum, WindowWidthTwips() / 2));
    // Only the preview moves; the real layout waits for the release.
    picSplitter_->move(TwipsToPixels(*this, left), picSplitter_->y());
}

void frmMain::SplitterRelease() {
    if (!SplitterDragging_) return;
    // The release applies the preview's position through SizeControls, which clamps again with its
    // own bounds.
    SizeControls(PixelsToTwips(*this, picSplitter_->x()));
    picSplitter_->hide();
    SplitterDragging_ = false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        SizeControls(splitterTwips_);
    } else if (watched == imgSplitter_) {
        // The cast is used only in the mouse cases below; other event types fall through to the
        // base filter.
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                // Offsets use global coordinates because the strip itself stays put during the
                // drag.
                splitterPressX_ = mouse->globalPosition().toPoint().x();
                SplitterPress();
                // Returning true keeps these mouse events from reaching the strip.
                return true;
            case QEvent::MouseMove:
                SplitterMove(mouse->globalPosition().toPoint().x() - splitterPressX_);
                return true;
            case QEvent::MouseButtonRelease:
                SplitterRelease();
                return true;
            default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SizeControls(splitterTwips_);
}

// Keys are the UserRole data set in LoadShowTree.
void frmMain::tvTreeView_NodeClick(const QString& key) {
    if (key == "N1") {
        MSFlexGrid1_->show();
    } else if (key == "N9") {
        MnuEMg_Click();
    }
    // N4, N5, N7, N8 and N16 open the feature windows, which this program does not have yet.
}

void frmMain::MSFlexGrid1_DblClick(int row, int column) {
    // The heading row 0 and the row-number column 0 are ignored. Any other cell requests the
    // channel of its row, since rows are channel numbers.
    if (row <= 0 || column <= 0) return;
    emit ChannelEditRequested(row);
}

void frmMain::MSFlexGrid1_ClipboardKey(QChar key) {
    // Model types 1 and 2 ignore every clipboard key.
    if (state_.App.ModelType == 1 || state_.App.ModelType == 2) return;
    // The list follows the document's report of what changed.
    const int row = MSFlexGrid1_->Row();
    // C, X and V copy, cut and paste the current row's channel, and D deletes it; any other key
    // does nothing.
    if (key == 'C') {
        document_.CopyChannel(row, false);
    } else if (key == 'X') {
        document_.CutChannel(row, false);
    } else if (key == 'V') {
        document_.PasteChannel(row, false);
    } else if (key == 'D') {
        document_.DeleteChannel(row);
    }
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when a local .dat file is among the URLs, so anything else shows
    // as refused.
    if (!event->mimeData()->hasUrls()) return;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(".dat", Qt::CaseInsensitive)) {
            event->acceptProposedAction();
            return;
        }
    }
}

// Only the first local .dat file in the drop is opened; any others are ignored.
void frmMain::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(".dat", Qt::CaseInsensitive)) {
            event->acceptProposedAction();
            OpenDataFile(url.toLocalFile());
            return;
        }
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Once the exit steps have run, any further close request is accepted without asking again.
    if (closing_) {
        event->accept();
        return;
    }
    if (document_.IsModified()) {
        // Yes saves first, No closes without saving, and Cancel keeps the window open.
        const auto answer = services_.Prompts.ShowMessage(LangValue(state_.App, "MSG", "9001").toStdString(),
                                                          base::kProgramTitle, base::MessageIcon::Warning,
                                                          base::MessageButtons::YesNoCancel);
        if (answer == base::MessageAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == base::MessageAnswer::Yes) {
            mnuFileSave_Click();
            // A save the user cancelled, or that failed, keeps the program open with the data.
            if (document_.IsModified()) {
                event->ignore();
                return;
            }
        }
    }
    closing_ = true;
    // Exit steps: other windows first (the newest first), then placement and feature switches.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Only visible windows other than this one are closed.
        if (*it != this && (*it)->isVisible()) (*it)->close();
    }
    // A minimised window's geometry is not saved, so the stored placement keeps the last saved
    // values.
    if (!isMinimized()) SavePlacement();
    program::WriteFeatureSwitches(state_.App);
    clock_->stop();
    // Closing is emitted only after the placement and feature switches have been written.
    emit Closing();
    event->accept();
}

}  // namespace mv38::ui
