#include "ui/lang_texts.h"

#include <fstream>

#include "app/app_state.h"

namespace mv38::ui {

namespace {

// Stand-in until the core's profile reader is wired in.
std::string ReadProfile(const std::filesystem::path& file, const std::string& section, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    bool inSection = false;
    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return std::string();
        s = s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
        return s;
    };
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (!t.empty() && t.front() == '[') {
            inSection = t == "[" + section + "]";
            continue;
        }
        const auto eq = t.find('=');
        if (inSection && eq != std::string::npos && trim(t.substr(0, eq)) == key) return trim(t.substr(eq + 1));
    }
    return {};
}

}  // namespace

QString LangText(const app::AppState& app, int key) {
    if (key > 10000) return {};
    return LangValue(app, "OTHER", std::to_string(key));
}

QString LangValue(const app::AppState& app, const std::string& section, const std::string& key) {
    return QString::fromStdString(ReadProfile(app.LanguageFile(), section, key));
}

QString BuiltinText(const app::AppState& app, Builtin role) {
    struct Pair {
        const char* english;
        const char* chinese;
    };
    static constexpr Pair kTexts[] = {
        {"&Close", "关闭(&C)"},
        {"&Help", "帮助(&H)"},
        {"Read data from radio", "从对讲机读取数据"},
        {"Write data to radio", "向对讲机写入数据"},
        {"Completion percentage:", "完成进度:"},
        {"Read data from radio.\r\nDo you wish continue?", "从对讲机读取数据。\r\n是否继续？"},
        {"Write data to radio.\r\nDo you wish continue?", "向对讲机写入数据。\r\n是否继续？"},
        {"All data will be reset.", "所有数据将被重置。"},
        {"file error.", "文件错误。"},
        {"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"},
        {"File has been modify,save it now?", "当前文件已被修改，是否现在保存？"},
        {"Data File", "数据文件"},
        {"Frequency data will be cleared.", "频率数据将被清除。"},
        {"Warning", "警告"},
    };
    const Pair& pair = kTexts[static_cast<int>(role)];
    if (app.AppLanguage == 1) return QString::fromUtf8(pair.english);
    if (app.AppLanguage == 2) return QString::fromUtf8(pair.chinese);
    return {};
}

}  // namespace mv38::ui
