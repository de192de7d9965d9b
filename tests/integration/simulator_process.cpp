/*
 * Runs the simulator executable as a child process for one test and takes the first line it
 * prints, trimmed, as the path it serves on. The constructor leaves that path empty when the
 * process does not start or prints no whole line in time, which Started reports. Stop asks the
 * process to terminate and then waits through WaitForExit, while the destructor kills whatever is
 * still running. WaitUntil pumps the Qt event loop for tests that poll, and TemporaryFiles and
 * ReadImageFile move image bytes to and from disk.
 */
#include "simulator_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

namespace mv38::testing {

SimulatorProcess::SimulatorProcess(const QStringList& arguments) {
    // Keeping standard error apart means readLine below sees only standard output, and ErrorOutput
    // returns the error text on its own.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QStringLiteral(MV38SIM_PATH), arguments);
    if (!process_.waitForStarted(30000)) return;
    // Output may arrive in pieces, so this waits until a full line is buffered; each wait allows
    // 30 seconds, and a timeout leaves path_ empty.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(30000)) return;
    }
    path_ = QString::fromUtf8(process_.readLine()).trimmed().toStdString();
}

SimulatorProcess::~SimulatorProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

bool SimulatorProcess::Stop() {
    // A process that has already ended counts as stopped cleanly only if its exit code was zero.
    if (process_.state() == QProcess::NotRunning) return process_.exitCode() == 0;
    process_.terminate();
    return WaitForExit();
}

bool SimulatorProcess::WaitForExit() {
    // A process still running after 30 seconds fails, and a crash fails even when its exit code
    // reads zero.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(30000)) return false;
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString SimulatorProcess::ErrorOutput() { return QString::fromUtf8(process_.readAllStandardError()); }

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QDeadlineTimer deadline(timeout);
    // Wakes the loop now and then, so that the deadline is seen even when nothing else happens.
    QTimer wake;
    wake.start(20);
    // The condition is tested before each wait and once more on return, so it still counts if it
    // becomes true just as the deadline passes.
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}

QString TemporaryFiles::Write(const QString& name, std::span<const std::uint8_t> bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    // A file that cannot be opened is skipped, but its path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    return path;
}

codeplug::CodeplugImage ReadImageFile(const QString& path) {
    codeplug::CodeplugImage image;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A file of any other size, or one that cannot be opened, leaves the image exactly as it
        // was constructed.
        if (static_cast<std::size_t>(bytes.size()) == image.All().size()) {
            std::copy(bytes.begin(), bytes.end(), image.All().begin());
        }
    }
    return image;
}

}  // namespace mv38::testing
