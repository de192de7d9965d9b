/*
 * Thin adapters that turn the base language lookups, which return std::string or string_view, into
 * QString for the widgets.
 */
#include "ui/lang_texts.h"

#include "base/app_state.h"
#include "base/language_texts.h"

namespace mv38::ui {

QString LangText(const base::AppState& app, int key) { return QString::fromStdString(base::GetLangText(app, key)); }

QString LangValue(const base::AppState& app, const std::string& section, const std::string& key) {
    return QString::fromStdString(base::ReadLangValue(app, section, key));
}

QString BuiltinText(const base::AppState& app, Builtin role) {
    const std::string_view text = base::BuiltIn(role, app);
    // A string_view need not end in a null character, so its length is passed explicitly and the
    // bytes are read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace mv38::ui
