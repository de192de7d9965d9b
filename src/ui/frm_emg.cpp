/*
 * Builds a dialog that lays out a radio's device information as a grid of labelled boxes, with a
 * dealer group box below it. The constructor creates every widget and keys the labels by object
 * name in a local map, so the layout lambdas can place each label by the name it was built with.
 * It ends by calling ShowByData, which copies the fields of the referenced DeviceInfo into the
 * boxes; calling it again rereads that same object. The accessors read back what the widgets hold
 * at that moment, by Text1 index.
 */
#include "ui/frm_emg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "codeplug/conversions/band_versions.h"
#include "ui/form_language.h"
#include "ui/qt_prompts.h"

namespace mv38::ui {

namespace {

// One label's object name and its two caption texts; Pick chooses between the texts by the
// application language.
struct Caption {
    const char* name;
    const char* english;
    const char* chinese;
};

// Labels with their texts in both languages, keyed by where they sit.
constexpr Caption kAreaCode{"Label2", "Area Code", "销售区号"};
// Fifteen captions, one for each of Label1_0 to Label1_14. The Label1_7 entry has an empty second
// text, so that label is blank in the non-English language.
constexpr Caption kLabels[] = {
    {"Label1_0", "Manufacture Code", "生产批号"}, {"Label1_1", "Radio Type", "机型"},
    {"Label1_2", "Frequency", "频段"},            {"Label1_3", "Serial Number", "序列号"},
    {"Label1_4", "Producted Date", "出厂日期"},   {"Label1_5", "Maintained Date", "维修日期"},
    {"Label1_6", "Maintained", "维修原因"},        {"Label1_7", "Description", ""},
    {"Label1_8", "RF FW", "主板固件"},             {"Label1_9", "User Code", "客户代码"},
    {"Label1_10", "Dealer Code", "经销商代码"},    {"Label1_11", "Stock Date", "入库时间"},
    {"Label1_12", "Sell Date", "销售时间"},        {"Label1_13", "Seller", "经手人"},
    {"Label1_14", "LCD FW", "LCD固件"},
};

// Language 1 selects the English text; every other value, 0 included, selects the second text.
// Both texts are read as UTF-8.
QString Pick(const base::AppState& app, const char* english, const char* chinese) {
    return QString::fromUtf8(app.AppLanguage == 1 ? english : chinese);
}

}  // namespace

// The dialog keeps app_ and info_ as references, so both must outlive it; ShowByData reads info_
// again each time it runs.
FrmEMG::FrmEMG(const base::AppState& app, const DeviceInfo& info, QWidget* parent)
    : QDialog(parent),
      app_(app),
      info_(info),
      reason_(new QPlainTextEdit(this)),
      modelList_(new QComboBox(this)),
      bandList_(new QComboBox(this)),
      Text2_(new QPlainTextEdit(this)) {
    setObjectName("FrmEMG");
    setWindowTitle(Pick(app, "Embedded Message", "嵌入信息"));
    // Band items are added once here, in type order 0, 1, 2, so a combo index equals a band type.
    // ShowByData relies on this when it maps DeviceBand to an index and back to a type.
    for (std::int16_t type = 0; type < 3; ++type) bandList_->addItem(QString::fromStdString(codeplug::BandListText(type)));
    modelList_->setObjectName("Combo1_0");
    bandList_->setObjectName("Combo1_1");
    Text2_->setObjectName("Text2");
    reason_->setObjectName("Text1_4");
    // The fixed heights fit two text lines in the band display and four in the repair reason, plus
    // 12 pixels; with a 16-pixel line spacing that gives 44 and 76.
    const int lineHeight = Text2_->fontMetrics().lineSpacing();
    Text2_->setFixedHeight(lineHeight * 2 + 12);
    reason_->setFixedHeight(lineHeight * 4 + 12);

    // Maps each label's object name to its widget, so the row lambdas below can place a label by
    // its name.
    std::map<QString, QLabel*> labels;
    auto makeLabel = [&](const Caption& caption) {
        auto* label = new QLabel(Pick(app, caption.english, caption.chinese), this);
        label->setObjectName(caption.name);
        labels[caption.name] = label;
        return label;
    };
    makeLabel(kAreaCode);
    for (const Caption& caption : kLabels) makeLabel(caption);
    // Index 4 is skipped because the repair reason lives in the several-line reason_ box. BoxText
    // maps 4 to that box, and any index outside this list returns an empty string.
    for (int index : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text1_%1").arg(index));
        Text1_[index] = box;
    }
    // The RF firmware box wears the window's colour.
    Text1_[5]->setStyleSheet("QLineEdit { background: palette(window); }");

    // Labels stand right-aligned just left of their boxes.
    auto* grid = new QGridLayout;
    // Puts a label right-aligned in the given column and its box in the next one; column 2 makes
    // the right-hand pair of a two-pair line.
    auto row = [&](int line, const char* label, QWidget* box, int column = 0) {
        grid->addWidget(labels[label], line, column, Qt::AlignRight);
        grid->addWidget(box, line, column + 1);
    };
    row(0, "Label1_1", modelList_);
    row(0, "Label2", Text1_[0], 2);
    row(1, "Label1_2", bandList_);
    row(1, "Label1_9", Text1_[7], 2);
    // The band display has no label and spans columns 1 to 3, under the band combo.
    grid->addWidget(Text2_, 2, 1, 1, 3);
    row(3, "Label1_3", Text1_[1]);
    row(3, "Label1_0", Text1_[6], 2);
    row(4, "Label1_4", Text1_[2]);
    row(4, "Label1_5", Text1_[3], 2);
    row(5, "Label1_8", Text1_[5]);
    row(5, "Label1_14", Text1_[12], 2);
    // Top alignment keeps the label level with the first line of the four-line reason box.
    grid->addWidget(labels["Label1_6"], 6, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(reason_, 6, 1, 1, 3);
    // Label1_7 gets a line of its own with no box beside it.
    grid->addWidget(labels["Label1_7"], 7, 0, Qt::AlignRight);

    auto* frame = new QGroupBox(Pick(app, "Dealer Information", "经销商信息"), this);
    frame->setObjectName("Frame1");
    auto* dealer = new QGridLayout(frame);
    auto dealerRow = [&](int line, const char* label, QWidget* box) {
        dealer->addWidget(labels[label], line, 0, Qt::AlignRight);
        dealer->addWidget(box, line, 1);
    };
    dealerRow(0, "Label1_10", Text1_[8]);
    dealerRow(1, "Label1_11", Text1_[9]);
    dealerRow(2, "Label1_12", Text1_[10]);
    dealerRow(3, "Label1_13", Text1_[11]);

    // Close and Help are created with no text, and their captions are applied below. Close is the
    // default button and accepts the dialog; Help has no handler here.
    auto* close = new QPushButton(this);
    close->setObjectName("CommandClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* help = new QPushButton(this);
    help->setObjectName("CommandHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    SetCloseHelpCaptions(*this, app);
    // Runs last, once every box and combo exists, because it writes through Text1_ and both
    // combos.
    ShowByData();
}

void FrmEMG::ShowByData() {
    // The model list always holds the single item MV_38.
    modelList_->clear();
    modelList_->addItem("MV_38");
    modelList_->setCurrentIndex(0);
    const int band = info_.DeviceBand;
    // DeviceBand is used when it lies inside the list, item 0 otherwise, and -1 when the list is
    // empty. With three items, band 2 selects index 2, while band 5 or -1 falls back to 0.
    bandList_->setCurrentIndex(bandList_->count() == 0 ? -1 : (band >= 0 && band < bandList_->count() ? band : 0));
    // The display is derived from the selected index rather than from DeviceBand itself, so an
    // out-of-range band shows the text for type 0.
    Text2_->setPlainText(MessageText(codeplug::BandDisplayForType(static_cast<std::int16_t>(bandList_->currentIndex()))));

    // The decoded texts are UTF-8 already; a long text ends at its NUL and loses trailing blanks.
    auto clean = [](const std::string& text) { return QString::fromStdString(codeplug::CleanFixedText(text)); };
    Text1_[0]->setText(clean(info_.AreaCode));
    Text1_[1]->setText(clean(info_.SerialNumber));
    Text1_[2]->setText(clean(info_.ProductionDate));
    Text1_[3]->setText(clean(info_.MaintenanceDate));
    reason_->setPlainText(clean(info_.MaintenanceReason));
    // The two firmware fields are shown as they are, without CleanFixedText.
    Text1_[5]->setText(QString::fromStdString(info_.RfFirmware));
    Text1_[6]->setText(clean(info_.ManufactureCode));
    Text1_[7]->setText(clean(info_.UserCode));
    Text1_[8]->setText(clean(info_.DealerCode));
    Text1_[9]->setText(clean(info_.StockDate));
    Text1_[10]->setText(clean(info_.SellDate));
    Text1_[11]->setText(clean(info_.Seller));
    Text1_[12]->setText(QString::fromStdString(info_.LcdFirmware));
}

// Returns the reason text for index 4 and a line edit's text for each created index. Any other
// index, such as 13 or -1, gets an empty string.
QString FrmEMG::BoxText(int index) const {
    if (index == 4) return reason_->toPlainText();
    const auto box = Text1_.find(index);
    return box == Text1_.end() ? QString() : box->second->text();
}

// These read the widgets' current selection and text, not info_.
QString FrmEMG::ModelText() const { return modelList_->currentText(); }
QString FrmEMG::BandText() const { return bandList_->currentText(); }
QString FrmEMG::BandDisplay() const { return Text2_->toPlainText(); }

}  // namespace mv38::ui
