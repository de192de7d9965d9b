/*
 * A frameless start window that shows the picture for the current language, centred on the primary
 * screen. Both the single-shot timer and a mouse press end it through Finish, which stops the
 * timer, closes the window and emits Finished. The finished_ flag ensures that a click after the
 * timeout, or the reverse, does not emit twice.
 */
#include "ui/frm_splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app_state.h"

namespace mv38::ui {

frmSplash::frmSplash(const base::AppState& app, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(new QLabel(this)), Timer1_(new QTimer(this)) {
    setObjectName("frmSplash");
    picture_->setObjectName("Image1");
    const QPixmap pixmap(PictureFile(app));
    picture_->setPixmap(pixmap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    // A missing or unreadable picture gives a null pixmap, and the window then keeps its layout
    // size.
    if (!pixmap.isNull()) setFixedSize(pixmap.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centring uses rect(), so the fixed size must be set before this line.
        move(screen->geometry().center() - rect().center());
    }
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1_->start(kShowMilliseconds);
}

QString frmSplash::PictureFile(const base::AppState& app) {
    // Language 1 selects StartE.jpg; every other value selects StartC.jpg.
    const char* name = app.AppLanguage == 1 ? "StartE.jpg" : "StartC.jpg";
    return QString::fromStdString((app.ProgramFolder / name).string());
}

void frmSplash::Timer1_Timer() { Finish(); }

void frmSplash::mousePressEvent(QMouseEvent*) { Finish(); }

void frmSplash::Finish() {
    // A second trigger after the first one returns here.
    if (finished_) return;
    finished_ = true;
    Timer1_->stop();
    close();
    emit Finished();
}

}  // namespace mv38::ui
