/*
 * Fits the file dialog interface onto Qt's standard dialogs, where an empty or cancelled choice
 * becomes no value.
 */
#include "ui/file_dialogs.h"

#include <QFileDialog>

namespace mv38::ui {

// Keeps the text before the first bar, so "Data File (*.dat)|*.dat" gives "Data File (*.dat)".
QString DialogFilter(const QString& filter) { return filter.section('|', 0, 0); }

std::optional<QString> QtFileDialogs::OpenFileName(const QString& filter) {
    const QString name = QFileDialog::getOpenFileName(parent_, QString(), QString(), DialogFilter(filter));
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> QtFileDialogs::SaveFileName(const QString& filter, const QString& preset) {
    QFileDialog dialog(parent_, QString(), preset, DialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .dat added.
    dialog.setDefaultSuffix("dat");
    dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace mv38::ui
