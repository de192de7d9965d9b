#pragma once

#include <QDialog>

class QComboBox;
class QTimer;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::link {
class PortCatalog;
}

namespace mv38::ui {

// Chooses the serial port of the radio link. The list follows the ports the machine has while
// the window is open.
class FrmComSet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRefreshMilliseconds = 3000;

    FrmComSet(base::AppState& app, link::PortCatalog& ports, QWidget* parent = nullptr);

    int RememberedPort() const { return rememberedPort_; }
    QTimer& RefreshTimer() { return *Timer1_; }

    void Timer1_Timer();
    void Combo1_Click(int index);
    void CommandOK_Click();

private:
    // Refills the list and selects the port, or the first one when it is gone.
    void FillList(int port);

    base::AppState& app_;
    link::PortCatalog& ports_;
    QComboBox* Combo1_;
    QTimer* Timer1_;
    int rememberedPort_ = 0;
    bool filling_ = false;
};

}  // namespace mv38::ui
