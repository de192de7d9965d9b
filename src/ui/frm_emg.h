#pragma once

#include <QDialog>
#include <QString>
#include <map>

#include "codeplug/conversions/fixed_text.h"
#include "codeplug/device_info.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {

using DeviceInfo = codeplug::DeviceInfo;

// Shows the radio's device information: firmware, band version, serial number, dates, dealer data.
// Nothing typed here goes anywhere.
class FrmEMG : public QDialog {
    Q_OBJECT
public:
    FrmEMG(const base::AppState& app, const DeviceInfo& info, QWidget* parent = nullptr);

    void ShowByData();

    // Text1 index i (index 4 is the several-line repair reason).
    QString BoxText(int index) const;
    QString ModelText() const;
    QString BandText() const;
    QString BandDisplay() const;

private:
    const base::AppState& app_;
    const DeviceInfo& info_;
    std::map<int, QLineEdit*> Text1_;
    QPlainTextEdit* reason_;
    QComboBox* modelList_;
    QComboBox* bandList_;
    QPlainTextEdit* Text2_;
};

}  // namespace mv38::ui
