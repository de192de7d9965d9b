#pragma once

#include <QString>
#include <string>

namespace mv38::app {
struct AppState;
}

namespace mv38::ui {

// Language text N of section "OTHER" as a QString.
QString LangText(const app::AppState& app, int key);

// A key of section "MSG" or "OPTION".
QString LangValue(const app::AppState& app, const std::string& section, const std::string& key);

// The texts compiled into the program in both languages.
enum class Builtin {
    Close,
    Help,
    ProgressTitleRead,
    ProgressTitleWrite,
    ProgressLabel,
    ReadConfirmation,
    WriteConfirmation,
    ResetWarning,
    FileFault,
    OverwriteQuestion,
    SaveQuestion,
    DataFileFilterName,
    BandChangeWarning,
    WarningTitle,
};
QString BuiltinText(const app::AppState& app, Builtin role);

}  // namespace mv38::ui
