#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace mv38::ui {

// The progress window of a read or write: a bar from 0 to 100 and the percentage beside it.
class FrmProgress : public QDialog {
    Q_OBJECT
public:
    FrmProgress(const QString& title, const QString& label, QWidget* parent = nullptr);

    void SetProgressValue(int percent);
    int Value() const;

protected:
    // The window closes only when the transfer ends, never by Escape or its close button.
    void reject() override {}

private:
    QLabel* Label1_;
    QLabel* LabelPercent_;
    QProgressBar* ProgressBar1_;
};

}  // namespace mv38::ui
