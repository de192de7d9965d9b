// The folders of src/ are layers: each includes only itself and the layers below it, so a change
// low down never has to know about what is built on top of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace mv38 {
namespace {

namespace fs = std::filesystem;

// For every folder, the folders it may include besides itself.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
    // ui and cli may include any of these six folders, but not each other and not sim.
    static const std::set<std::string> core = {"base", "codeplug", "files", "factory", "link", "program"};
    // A folder absent from this map may include nothing local, not even itself or base.
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"base", {}},
        {"codeplug", {"base"}},
        {"files", {"base", "codeplug"}},
        {"factory", {"base", "codeplug"}},
        {"link", {"base", "codeplug"}},
        {"program", {"base", "codeplug", "files", "factory", "link"}},
        {"ui", core},
        {"cli", core},
        {"sim", {"base", "codeplug", "link"}},
    };
    return allowed;
}

// Code of the core library, which is built without Qt.
bool InCore(const fs::path& relative) {
    // folder is the first path component under the root, and next is the second, which is a
    // subfolder or the file name.
    const std::string folder = relative.begin()->string();
    const std::string next = std::next(relative.begin())->string();
    // Only link/qt and sim/core are split: link code outside qt must stay free of Qt, while only
    // sim/core is held to that rule.
    if (folder == "ui" || folder == "cli") return false;
    if (folder == "link") return next != "qt";
    if (folder == "sim") return next == "core";
    return true;
}

// Every include under root that points the wrong way, as "file: include".
std::vector<std::string> WrongIncludes(const fs::path& root) {
    // Captures the first folder of a quoted include, so "codeplug/record.h" yields codeplug; a
    // quoted include without a slash does not match.
    static const std::regex local(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/)re");
    // Any angle-bracket include whose name starts with Q is treated as a Qt header.
    static const std::regex qt(R"re(^\s*#\s*include\s*<Q)re");
    std::vector<std::string> wrong;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), root);
        const std::string folder = relative.begin()->string();
        // Looked up once per file; a folder missing from the map gives end(), and every local
        // include in it is then reported.
        const auto rules = AllowedIncludes().find(folder);
        std::ifstream stream(entry.path());
        std::string line;
        while (std::getline(stream, line)) {
            std::smatch match;
            const std::string where = relative.generic_string() + ": " + line;
            // The two checks are exclusive branches, so a single line is reported at most once.
            if (std::regex_search(line, match, local)) {
                const std::string target = match[1];
                // A file may always include its own folder, as long as that folder is in the map.
                if (rules == AllowedIncludes().end() ||
                    (target != folder && !rules->second.contains(target))) {
                    wrong.push_back(where);
                }
            } else if (std::regex_search(line, qt) && InCore(relative)) {
                wrong.push_back(where);
            }
        }
    }
    return wrong;
}

TEST(IncludeDirections, EveryIncludePointsDownTheLayers) {
    // An empty list means every include under src follows the layer rules.
    EXPECT_EQ(WrongIncludes(fs::path(MV38_SOURCE_DIR) / "src"), std::vector<std::string>{});
}

TEST(IncludeDirections, AWrongIncludeIsFound) {
    testing::TempFolder folder;
    const auto write = [&](const fs::path& file, const std::string& text) {
        fs::create_directories((folder.Path() / file).parent_path());
        std::ofstream(folder.Path() / file) << text;
    };
    // Expected: record.cpp is fine; record.h may not include files; data_file.cpp breaks both
    // rules; link/qt may use Qt; ui may include program and Qt; tools is not in the map, so its
    // include is wrong.
    write("codeplug/record.cpp", "#include \"codeplug/record.h\"\n#include \"base/prompts.h\"\n");
    write("codeplug/record.h", "#include \"files/data_file.h\"\n");
    write("files/data_file.cpp", "#include \"program/program_state.h\"\n#include <QString>\n");
    write("link/qt/serial.cpp", "#include <QSerialPort>\n#include \"link/port.h\"\n");
    write("ui/window.cpp", "#include <QWidget>\n#include \"program/program_state.h\"\n");
    write("tools/other.cpp", "#include \"base/prompts.h\"\n");

    std::vector<std::string> wrong = WrongIncludes(folder.Path());
    // Directory iteration order is unspecified, so the list is sorted before comparing.
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, (std::vector<std::string>{
                         "codeplug/record.h: #include \"files/data_file.h\"",
                         "files/data_file.cpp: #include \"program/program_state.h\"",
                         "files/data_file.cpp: #include <QString>",
                         "tools/other.cpp: #include \"base/prompts.h\"",
                     }));
}

}  // namespace
}  // namespace mv38
