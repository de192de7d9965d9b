#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <span>
#include <string>

#include "codeplug/image/codeplug_image.h"

namespace mv38::testing {

// mv38sim running on a fresh pseudo-terminal for the length of a test.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const QStringList& arguments);
    ~SimulatorProcess();

    bool Started() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

    // Asks the simulator to end (it saves its image when started with --save) and waits for it.
    bool Stop();
    bool WaitForExit();
    QString ErrorOutput();

private:
    QProcess process_;
    std::string path_;
};

// Runs the event loop until the condition holds or the time is up; says whether it holds.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(60));

// Files handed to the simulator, removed with this object.
class TemporaryFiles {
public:
    QString Write(const QString& name, std::span<const std::uint8_t> bytes);

private:
    QTemporaryDir folder_;
};

codeplug::CodeplugImage ReadImageFile(const QString& path);

}  // namespace mv38::testing
