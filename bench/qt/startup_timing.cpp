// Starts the desktop program as mv38cps does and reports, in milliseconds, the time from the
// process start to the splash picture's first paint and from the splash's end to the main
// window's first paint, then the peak resident memory. The splash is left to its own timer.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "ui/desktop_program.h"
#include "ui/frm_main.h"
#include "ui/frm_splash.h"

namespace {

// Milliseconds since this process started, from the kernel's record of its start.
double MillisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;  // field 22 is the start time
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            seen_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> seen_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    mv38::ui::DesktopProgram program({}, QCoreApplication::applicationDirPath().toStdString());
    QElapsedTimer sinceSplashEnd;
    double toSplash = 0;
    FirstPaint mainPaint([&] {
        std::printf("process start to splash first paint: %.1f ms\n", toSplash);
        std::printf("splash end to main window first paint: %.1f ms\n", sinceSplashEnd.nsecsElapsed() / 1e6);
        QTimer::singleShot(0, &application, [&] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
            program.MainWindow()->close();
            application.quit();
        });
    });
    QObject::connect(&program, &mv38::ui::DesktopProgram::MainWindowShown, [&](mv38::ui::frmMain* window) {
        window->installEventFilter(&mainPaint);
    });
    program.Start();  // paints the splash picture before it returns
    toSplash = MillisecondsSinceProcessStart();
    QObject::connect(program.Splash(), &mv38::ui::frmSplash::Finished, [&] { sinceSplashEnd.start(); });
    return application.exec();
}
