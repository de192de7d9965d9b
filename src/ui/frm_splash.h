#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {

// The start picture: shown for two seconds or until clicked, then it hands over to the main window.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 2000;

    explicit frmSplash(const base::AppState& app, QWidget* parent = nullptr);

    QTimer& Timer() { return *Timer1_; }
    // The picture file for the language: StartE.jpg (English) or StartC.jpg beside the program.
    static QString PictureFile(const base::AppState& app);

    void Timer1_Timer();

signals:
    // Emitted once, when the timer fires or the picture is clicked.
    void Finished();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Finish();

    QLabel* picture_;
    QTimer* Timer1_;
    bool finished_ = false;
};

}  // namespace mv38::ui
