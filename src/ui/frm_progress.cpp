/*
 * A modal progress window: a caption, a bar from 0 to 100, and the percentage as text to its
 * right. The transfer code calls SetProgressValue as it goes and can read the value back through
 * Value().
 */
#include "ui/frm_progress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace mv38::ui {

FrmProgress::FrmProgress(const QString& title, const QString& label, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1_(new QLabel(label, this)),
      LabelPercent_(new QLabel(this)),
      ProgressBar1_(new QProgressBar(this)) {
    setObjectName("FrmProgress");
    setWindowTitle(title);
    Label1_->setObjectName("Label1");
    LabelPercent_->setObjectName("LabelPercent");
    ProgressBar1_->setObjectName("ProgressBar1");
    ProgressBar1_->setRange(0, 100);
    // The bar's own text is hidden because LabelPercent shows the number.
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->setMinimumWidth(320);

    auto* line = new QHBoxLayout;
    line->addWidget(Label1_);
    line->addStretch();
    line->addWidget(LabelPercent_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(ProgressBar1_);
    // Starts at 0 so the percentage label is never empty.
    SetProgressValue(0);
}

void FrmProgress::SetProgressValue(int percent) {
    // Keeps the bar and the label in step: 37 puts the bar at 37 and the label at "37%".
    ProgressBar1_->setValue(percent);
    LabelPercent_->setText(QString::number(percent) + "%");
}

int FrmProgress::Value() const { return ProgressBar1_->value(); }

}  // namespace mv38::ui
