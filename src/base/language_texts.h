#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/app_state.h"

namespace mv38::base {

// Longest text a numbered caption may have; the direct readers of "MSG" and "OPTION" allow more.
inline constexpr std::size_t kLangTextMaxBytes = 254;
inline constexpr std::size_t kLangValueMaxBytes = 511;
// Numbered captions above this key are never read from the language file.
inline constexpr std::int32_t kLastLangTextKey = 10000;

// The value of a key of the current language file, blanks and enclosing quotes removed. The file
// is parsed once into the state's cache and again whenever its size or modification time changes,
// so an edited file shows at the next lookup. A missing file, section or key gives the empty text.
std::string ReadLangValue(const AppState& app, std::string_view section, std::string_view key);

// Switches the language: 2 is Chinese (chinese.ini), anything else English (english.ini).
void SetAppLanguage(AppState& app, std::int16_t language);

// Caption number key of section "OTHER"; keys above 10000 give the empty text.
std::string GetLangText(const AppState& app, std::int32_t key);

// Texts compiled into the program in both languages.
enum class BuiltInText {
    CloseCaption,
    HelpCaption,
    ProgressTitleRead,
    ProgressTitleWrite,
    ProgressLabel,
    ReadConfirmation,
    WriteConfirmation,
    ModelMismatch,
    VersionMismatch,
    BandMismatch,
    ResetWarning,
    FileFault,
    OverwriteQuestion,
    SaveQuestion,
    DataFileFilterName,
    BandChangeWarning,
    WarningTitle,
};

// The built-in text in the language 1 (English) or 2 (Chinese); any other language gives the
// empty text.
std::string_view BuiltIn(BuiltInText text, std::int16_t appLanguage);
inline std::string_view BuiltIn(BuiltInText text, const AppState& app) {
    return BuiltIn(text, app.AppLanguage);
}

}  // namespace mv38::base
