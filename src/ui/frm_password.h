#pragma once

#include <QDialog>

class QLineEdit;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {

// Asks for the radio's password when the radio holds one.
class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    FrmPassWord(const base::AppState& app, const QString& entered, QWidget* parent = nullptr);

    QString Entry() const;

private:
    QLineEdit* Text1_;
};

}  // namespace mv38::ui
