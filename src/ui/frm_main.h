#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "program/document.h"
#include "program/program_state.h"

class QAction;
class QFrame;
class QLabel;
class QSettings;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace mv38::link {
class PortCatalog;
}

namespace mv38::ui {

class ChannelGrid;
class FileDialogs;
class RadioCommands;

// What the main window works with besides the state: prompts, file dialogs, the per-user store of
// its placement, the serial ports and the radio transfers.
struct MainWindowServices {
    base::Prompts& Prompts;
    FileDialogs& Dialogs;
    QSettings& Placement;
    link::PortCatalog& Ports;
    RadioCommands* Radio = nullptr;
};

// The main window: tree of the configuration's areas, the channel list, menus, toolbar and status bar.
// It changes the configuration only through the document and shows what the document reports.
class frmMain : public QMainWindow, private program::DocumentListener {
    Q_OBJECT
public:
    static constexpr int kGridRows = 204;
    static constexpr int kGridColumns = 12;
    static constexpr int kListMinimumWidth = 10700;  // twips

    frmMain(program::ProgramState& state, program::Document& document, MainWindowServices services,
            QWidget* parent = nullptr);
    ~frmMain() override;

    void ShowListByData();
    // The window title: model, band text and the data file's name.
    void ShowTitle();
    void InitShowListContent();
    void LoadShowList();
    void LoadShowTree();
    void ReShowGrid(int row);
    void ShowChannelRow(const codeplug::ChannelRecord& record, int row);
    void SizeControls(int splitterTwips);
    void Form_ReLoad();

    // Opens a data file as Open does after its dialog (command line, dropped file).
    void OpenDataFile(const QString& path);

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void MnuModelInfo_Click();
    void mnuEditCH_Click();
    void MnuEMg_Click();
    void MnuSetCom_Click();
    void MnuSetLanguage_Click();
    void MnuSetInit_Click();
    void mnuProRead_Click();
    void MnuProWrite_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuHelpAbout_Click();
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void tvTreeView_NodeClick(const QString& key);
    void MSFlexGrid1_DblClick(int row, int column);
    void MSFlexGrid1_ClipboardKey(QChar key);
    // The device-information window over the information just read.
    void ShowDeviceInformation();

    ChannelGrid& Grid() { return *MSFlexGrid1_; }
    QTreeWidget& Tree() { return *tvTreeView_; }
    QToolBar& ToolBar() { return *tbToolBar_; }
    QString FileFilter() const { return fileFilter_; }
    int SplitterTwips() const { return splitterTwips_; }
    QAction* Action(const QString& name) const;

    // The splitter drag in window pixels: press, move, release.
    void SplitterPress();
    void SplitterMove(int offsetPixels);
    void SplitterRelease();

signals:
    // The exit steps have run and the window is closing.
    void Closing();
    // A channel row was double-clicked or Enter pressed on it: the record number to edit.
    void ChannelEditRequested(int recordNumber);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DocumentChanged(const program::DocumentChange& change) override;
    // The undo and redo items and buttons: enabled and named from the document's history.
    void UpdateUndoActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void RestorePlacement();
    void SavePlacement();
    void SetupGrid();
    void UpdateClock();
    void NewCommand();
    // The save question before the file is replaced: false when the user cancels.
    bool AskSaveBeforeOpen();
    void SaveAfterQuestion();
    int WindowWidthTwips() const;

    program::ProgramState& state_;
    program::Document& document_;
    MainWindowServices services_;
    QString fileFilter_;
    int splitterTwips_ = 2500;
    bool SplitterDragging_ = false;
    int dragStartTwips_ = 0;
    int splitterPressX_ = 0;

    QToolBar* tbToolBar_;
    QTreeWidget* tvTreeView_;
    QFrame* imgSplitter_;
    QFrame* picSplitter_;
    ChannelGrid* MSFlexGrid1_;
    QLabel* statusPanel_;
    QLabel* datePanel_;
    QLabel* timePanel_;
    QTimer* clock_;
    bool closing_ = false;
};

}  // namespace mv38::ui
