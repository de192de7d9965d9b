/*
 * Tests reading, writing and placing mysetup.ini. Reading takes IsFirstRun and comPort from the
 * language section, whatever its case. It trims spaces and quotes, and falls back to false and
 * port 1 for anything missing or unparseable. Startup write-back changes only those two values and
 * keeps other lines, line endings and spacing. The file goes under the program's language folder
 * when that folder can be used, and otherwise into a per-user config folder.
 */
#include "program/settings_file.h"

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "support/temp_folder.h"

namespace mv38::program {
namespace {

using testing::TempFolder;

// The port starts at 9, so a result of 1 proves the fallback replaced the old value. "maybe",
// "COM3", out-of-range Handshaking and a negative StopBit all read as defaults.
TEST(SettingsFile, ReadRuleAndFallbacks) {
    struct Case {
        const char* content;
        bool isFirstRun;
        std::int16_t comPort;
    };
    const Case cases[] = {
        {"[language]\nIsFirstRun=1\nSkin=blue\ncomPort=7\nHandshaking=2\nStopBit=1\nFactoryFres=5\n", true, 7},
        {"[Language]\nIsFirstRun = True \ncomPort= 3 \n", true, 3},
        {"[language]\nIsFirstRun=False\ncomPort=\"12\"\n", false, 12},
        {"[language]\nIsFirstRun=0\n", false, 1},
        {"[language]\nIsFirstRun=maybe\ncomPort=COM3\nHandshaking=99999\nStopBit=-1\n", false, 1},
        {"[other]\ncomPort=4\n", false, 1},
        {"", false, 1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        base::AppState app;
        app.ComPort = 9;
        app.SettingsFile = folder.Write("mysetup.ini", c.content);
        ReadSettingsFile(app);
        EXPECT_EQ(app.IsFirstRun, c.isFirstRun) << c.content;
        EXPECT_EQ(app.ComPort, c.comPort) << c.content;
    }
}

// Even the file's parent folder is missing. Reading still resets both fields to their defaults.
TEST(SettingsFile, MissingFileGivesTheDefaults) {
    TempFolder folder;
    base::AppState app;
    app.IsFirstRun = true;
    app.ComPort = 9;
    app.SettingsFile = folder.Path() / "language" / "mysetup.ini";
    ReadSettingsFile(app);
    EXPECT_FALSE(app.IsFirstRun);
    EXPECT_EQ(app.ComPort, 1);
}

// IsFirstRun is rewritten to 0 only when it was set, so " 0 " keeps its spacing. comPort is always
// written. An empty file gains the section with "\n" endings and no IsFirstRun line.
TEST(SettingsFile, StartupWriteBack) {
    struct Case {
        const char* before;
        bool isFirstRun;
        std::int16_t comPort;
        const char* after;
    };
    const Case cases[] = {
        {"[language]\r\nIsFirstRun=1\r\nSkin=x\r\ncomPort=7\r\n", true, 3,
         "[language]\r\nIsFirstRun=0\r\nSkin=x\r\ncomPort=3\r\n"},
        {"[language]\nIsFirstRun= 0 \ncomPort=3\n", false, 3, "[language]\nIsFirstRun= 0 \ncomPort=3\n"},
        {"", false, 0, "[language]\ncomPort=0\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        base::AppState app;
        app.SettingsFile = folder.Write("mysetup.ini", c.before);
        app.IsFirstRun = c.isFirstRun;
        app.ComPort = c.comPort;
        WriteStartupSettings(app);
        EXPECT_EQ(folder.Read("mysetup.ini"), c.after) << c.before;
    }
}

TEST(SettingsFile, BesideTheProgramWhenWritableElsePerUser) {
    TempFolder folder;
    const auto program = folder.Path() / "program";
    const auto user = folder.Path() / "config" / "MV_38";
    folder.Write("program/language/mysetup.ini", "[language]\ncomPort=5\n");
    EXPECT_EQ(ChooseSettingsFile(program, user), program / "language" / "mysetup.ini");

    // A program folder where "language" cannot be a folder stands for one we cannot write to,
    // even when the tests run with every permission.
    const auto locked = folder.Path() / "locked";
    folder.Write("locked/language", "not a folder");
    const auto chosen = ChooseSettingsFile(locked, user);
    EXPECT_EQ(chosen, user / "mysetup.ini");
    base::AppState app;
    app.SettingsFile = chosen;
    app.ComPort = 4;
    // The per-user folder did not exist yet. Writing the port creates it and the file, and reports
    // success.
    EXPECT_TRUE(WriteComPortSetting(app));
    EXPECT_EQ(base::ReadIniValue(chosen, "language", "comPort"), "4");
}

// The folder is MV_38 under the first argument when that is an absolute path, and otherwise under
// the home folder's .config. With neither argument the result is an empty path.
TEST(SettingsFile, PerUserFolder) {
    EXPECT_EQ(PerUserConfigFolder("/x/cfg", "/home/u"), std::filesystem::path("/x/cfg/MV_38"));
    EXPECT_EQ(PerUserConfigFolder("", "/home/u"), std::filesystem::path("/home/u/.config/MV_38"));
    EXPECT_EQ(PerUserConfigFolder("relative", "/home/u"), std::filesystem::path("/home/u/.config/MV_38"));
    EXPECT_EQ(PerUserConfigFolder(nullptr, nullptr), std::filesystem::path());
}

}  // namespace
}  // namespace mv38::program
