#include "ui/lang_texts.h"

#include "app/app_state.h"
#include "app/language_texts.h"

namespace mv38::ui {

QString LangText(const app::AppState& app, int key) { return QString::fromStdString(app::GetLangText(app, key)); }

QString LangValue(const app::AppState& app, const std::string& section, const std::string& key) {
    return QString::fromStdString(app::ReadLangValue(app, section, key));
}

QString BuiltinText(const app::AppState& app, Builtin role) {
    const std::string_view text = app::BuiltIn(role, app);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace mv38::ui
