#pragma once

#include <filesystem>

#include "base/app_state.h"

namespace mv38::program {

inline constexpr const char* kSettingsSection = "language";

// The per-user configuration folder of this program: $XDG_CONFIG_HOME/MV_38, else
// $HOME/.config/MV_38; empty when neither variable is set.
std::filesystem::path PerUserConfigFolder(const char* xdgConfigHome, const char* home);

// Where the settings file is read and written: language/mysetup.ini in the program folder when
// that file can be written, otherwise mysetup.ini in the per-user folder (which starts as a copy
// of the program's file, so that installed values are kept).
std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& userConfigFolder);

// Reads "IsFirstRun" and "comPort" from app.SettingsFile; the file's other keys ("Skin",
// "Handshaking", "StopBit", "FactoryFres") change nothing here and stay in the file. A missing
// file, key or a value that does not read as its type gives IsFirstRun false and ComPort 1.
void ReadSettingsFile(base::AppState& app);

// Start-up's write-back: "IsFirstRun" becomes "0" when it read as true, then "comPort" gets the
// current port. Failures to write are ignored.
void WriteStartupSettings(const base::AppState& app);

// Keeps a port the user picked; false when the file cannot be written.
bool WriteComPortSetting(const base::AppState& app);

}  // namespace mv38::program
