#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace mv38::ui {

// The open and save dialogs of the file commands; tests answer them from a script.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // filter in the form "Data File (*.dat)|*.dat"; no value when the user cancels.
    virtual std::optional<QString> OpenFileName(const QString& filter) = 0;
    virtual std::optional<QString> SaveFileName(const QString& filter, const QString& preset) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<QString> OpenFileName(const QString& filter) override;
    std::optional<QString> SaveFileName(const QString& filter, const QString& preset) override;

private:
    QWidget* parent_;
};

// "Name (*.dat)|*.dat" as a file dialog wants it: "Name (*.dat)".
QString DialogFilter(const QString& filter);

}  // namespace mv38::ui
