/*
 * Finds, reads and writes the program's INI settings. ChooseSettingsFile decides which file
 * app.SettingsFile names, by trying to open it for writing. It must run before the read and write
 * functions, which all use that path. Reading is lenient: unreadable values fall back to defaults
 * instead of failing.
 */
#include "program/settings_file.h"

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "base/ini_file.h"
#include "base/number_format.h"

namespace mv38::program {
namespace {

constexpr const char* kSettingsFolder = "MV_38";
constexpr const char* kSettingsFileName = "mysetup.ini";
constexpr std::int16_t kDefaultComPort = 1;

// The empty default means a missing key gives the same text as an empty value.
std::string ReadSetting(const base::AppState& app, const char* key) {
    return base::ReadIniValue(app.SettingsFile, kSettingsSection, key, {}, 511);
}

// Case-insensitive for ASCII only. Any number also counts: "2" gives true and "0" gives false.
// Text such as "yes" gives nullopt, so the caller's default applies.
std::optional<bool> ReadBoolean(const std::string& text) {
    std::string lower;
    for (const char c : text) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (const auto number = base::ParseNumber(text)) return *number != 0.0;
    return std::nullopt;
}

// Rounds half to even before the range check, so "2.5" gives 2 and "3.5" gives 4. "40000" is out
// of int16 range and gives nullopt rather than a wrapped port.
std::optional<std::int16_t> ReadInteger(const std::string& text) {
    const auto number = base::ParseNumber(text);
    if (!number) return std::nullopt;
    const double rounded = base::RoundHalfEven(*number);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

// Opening for appending tells whether the file can be written without changing what it holds.
bool CanWrite(const std::filesystem::path& file) {
    std::error_code error;
    // The ofstream cannot create missing folders, so they are made first. Append mode creates a
    // missing file empty but never truncates an existing one.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    return static_cast<bool>(probe);
}

}  // namespace

std::filesystem::path PerUserConfigFolder(const char* xdgConfigHome, const char* home) {
    // XDG_CONFIG_HOME counts only when it is absolute. "cfg" falls through to HOME, giving
    // HOME/.config/MV_38.
    if (xdgConfigHome != nullptr && *xdgConfigHome == '/') return std::filesystem::path(xdgConfigHome) / kSettingsFolder;
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".config" / kSettingsFolder;
    return {};
}

std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& userConfigFolder) {
    const std::filesystem::path beside = programFolder / "language" / kSettingsFileName;
    // With no per-user folder there is nowhere else to go, so the program-folder file is returned
    // even when it is read-only.
    if (CanWrite(beside) || userConfigFolder.empty()) return beside;
    const std::filesystem::path perUser = userConfigFolder / kSettingsFileName;
    std::error_code error;
    // Copies only while no per-user file exists, so later per-user edits are never overwritten.
    // Copy errors are ignored and the final CanWrite decides.
    if (!std::filesystem::exists(perUser, error) && std::filesystem::is_regular_file(beside, error)) {
        std::filesystem::create_directories(userConfigFolder, error);
        std::filesystem::copy_file(beside, perUser, error);
    }
    // When neither place is writable, the program-folder file is still returned so that its values
    // can at least be read.
    return CanWrite(perUser) ? perUser : beside;
}

void ReadSettingsFile(base::AppState& app) {
    app.IsFirstRun = ReadBoolean(ReadSetting(app, "IsFirstRun")).value_or(false);
    app.ComPort = ReadInteger(ReadSetting(app, "comPort")).value_or(kDefaultComPort);
}

void WriteStartupSettings(const base::AppState& app) {
    // The flag is written only when it read as true. The write's result is ignored.
    if (app.IsFirstRun) base::WriteIniValue(app.SettingsFile, kSettingsSection, "IsFirstRun", "0");
    WriteComPortSetting(app);
}

bool WriteComPortSetting(const base::AppState& app) {
    return base::WriteIniValue(app.SettingsFile, kSettingsSection, "comPort", std::to_string(app.ComPort));
}

}  // namespace mv38::program
