#pragma once

#include <QString>
#include <string>

#include "app/language_texts.h"

namespace mv38::ui {

// Language text N of section "OTHER" as a QString.
QString LangText(const app::AppState& app, int key);

// A key of section "MSG" or "OPTION".
QString LangValue(const app::AppState& app, const std::string& section, const std::string& key);

// The texts compiled into the program in both languages.
using Builtin = app::BuiltInText;
QString BuiltinText(const app::AppState& app, Builtin role);

}  // namespace mv38::ui
