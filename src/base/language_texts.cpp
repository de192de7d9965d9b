/*
 * Supplies the program's user-visible texts in two ways. Keyed and numbered texts are read from
 * the current language's INI file, either directly or through the state's parsed cache when one is
 * set. A fixed table holds the texts compiled in both languages. SetAppLanguage only changes the
 * file name kept in the state, and every later lookup takes the file from there, so a language
 * switch shows at the next read.
 */
#include "base/language_texts.h"

#include <array>
#include <utility>

#include "base/ini_file.h"

namespace mv38::base {
namespace {

// One row of the built-in table: a role with its English and Chinese text.
struct BilingualText {
    BuiltInText role;
    std::string_view english;
    std::string_view chinese;
};

// BuiltIn searches this table front to back, so row order does not matter, and a role with no row
// gives the empty text.
constexpr std::array kBuiltInTexts{
    BilingualText{BuiltInText::CloseCaption, "&Close", "关闭(&C)"},
    BilingualText{BuiltInText::HelpCaption, "&Help", "帮助(&H)"},
    BilingualText{BuiltInText::ProgressTitleRead, "Read data from radio", "从对讲机读取数据"},
    BilingualText{BuiltInText::ProgressTitleWrite, "Write data to radio", "向对讲机写入数据"},
    BilingualText{BuiltInText::ProgressLabel, "Completion percentage:", "完成进度:"},
    BilingualText{BuiltInText::ReadConfirmation, "Read data from radio.\r\nDo you wish continue?",
                  "从对讲机读取数据。\r\n是否继续？"},
    BilingualText{BuiltInText::WriteConfirmation, "Write data to radio.\r\nDo you wish continue?",
                  "向对讲机写入数据。\r\n是否继续？"},
    BilingualText{BuiltInText::ModelMismatch, "Model type is wrong. Overwrite?", "机型类型错误。"},
    BilingualText{BuiltInText::VersionMismatch, "Version is wrong.", "版本错误。"},
    BilingualText{BuiltInText::BandMismatch, "Band Error!", "频段错误！"},
    BilingualText{BuiltInText::ResetWarning, "All data will be reset.", "所有数据将被重置。"},
    BilingualText{BuiltInText::FileFault, "file error.", "文件错误。"},
    BilingualText{BuiltInText::OverwriteQuestion, "file will be Overwrite,Continue?",
                  "文件将被覆盖，是否继续？"},
    BilingualText{BuiltInText::SaveQuestion, "File has been modify,save it now?",
                  "当前文件已被修改，是否现在保存？"},
    BilingualText{BuiltInText::DataFileFilterName, "Data File", "数据文件"},
    BilingualText{BuiltInText::BandChangeWarning, "Frequency data will be cleared.",
                  "频率数据将被清除。"},
    BilingualText{BuiltInText::WarningTitle, "Warning", "警告"},
};

// Without a cache, each call reads the file again with an empty default; either way the answer is
// cut to maxBytes.
std::string LookUp(const AppState& app, std::string_view section, std::string_view key, std::size_t maxBytes) {
    if (!app.LanguageCache) return ReadIniValue(app.LanguageFile(), section, key, {}, maxBytes);
    return app.LanguageCache->Value(app.LanguageFile(), section, key, maxBytes);
}

}  // namespace

void SetAppLanguage(AppState& app, std::int16_t language) {
    // Any value but 2 becomes 1, so after this call AppLanguage is only ever 1 or 2.
    app.AppLanguage = language == 2 ? 2 : 1;
    app.LanguageFileName = app.AppLanguage == 2 ? "chinese.ini" : "english.ini";
}

std::string ReadLangValue(const AppState& app, std::string_view section, std::string_view key) {
    return LookUp(app, section, key, kLangValueMaxBytes);
}

std::string GetLangText(const AppState& app, std::int32_t key) {
    // Keys above the limit return at once without touching the file; zero and negative keys are
    // still looked up, e.g. key 12 reads key "12" of section OTHER.
    if (key > kLastLangTextKey) return {};
    return LookUp(app, "OTHER", std::to_string(key), kLangTextMaxBytes);
}

std::string_view BuiltIn(BuiltInText text, std::int16_t appLanguage) {
    for (const BilingualText& entry : kBuiltInTexts) {
        if (entry.role != text) continue;
        // A found role still gives the empty text for a language other than 1 or 2, the same as a
        // role with no row.
        if (appLanguage == 1) return entry.english;
        if (appLanguage == 2) return entry.chinese;
        return {};
    }
    return {};
}

}  // namespace mv38::base
