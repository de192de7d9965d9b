#pragma once

#include <QString>
#include <string>

#include "base/language_texts.h"

namespace mv38::ui {

// Language text N of section "OTHER" as a QString.
QString LangText(const base::AppState& app, int key);

// A key of section "MSG" or "OPTION".
QString LangValue(const base::AppState& app, const std::string& section, const std::string& key);

// The texts compiled into the program in both languages.
using Builtin = base::BuiltInText;
QString BuiltinText(const base::AppState& app, Builtin role);

}  // namespace mv38::ui
