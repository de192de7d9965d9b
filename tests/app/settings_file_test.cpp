/*
 * Checks how the settings file is read, using a table of texts, and how the first-run flag and the
 * port are written back at startup. It also checks the choice between a file beside the program
 * and a per-user file, and how the per-user folder path is built.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include "app/ini_file.h"
#include "support/temp_folder.h"

namespace mv38::app {
namespace {

using testing::TempFolder;

TEST(SettingsFile, ReadRuleAndFallbacks) {
    struct Case {
        const char* content;
        bool isFirstRun;
        std::int16_t comPort;
        std::int16_t handshaking;
        std::int16_t stopBit;
        std::int16_t factoryFres;
    };
    // The section name matches in any case. IsFirstRun is true for 1 and True, and false for 0,
    // False and maybe. comPort falls back to 1 when it is missing or not a number, and the other
    // fields fall back to 0. Handshaking 99999 gives 0, while StopBit -1 is kept. A wrong section
    // or an empty file gives every fallback.
    const Case cases[] = {
        {"[language]\nIsFirstRun=1\nSkin=blue\ncomPort=7\nHandshaking=2\nStopBit=1\nFactoryFres=5\n", true, 7, 2, 1, 5},
        {"[Language]\nIsFirstRun = True \ncomPort= 3 \n", true, 3, 0, 0, 0},
        {"[language]\nIsFirstRun=False\ncomPort=\"12\"\n", false, 12, 0, 0, 0},
        {"[language]\nIsFirstRun=0\n", false, 1, 0, 0, 0},
        {"[language]\nIsFirstRun=maybe\ncomPort=COM3\nHandshaking=99999\nStopBit=-1\n", false, 1, 0, -1, 0},
        {"[other]\ncomPort=4\n", false, 1, 0, 0, 0},
        {"", false, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        AppState app;
        // Each case starts from 9 in these fields, so a value that the read leaves alone would
        // show up as 9.
        app.ComPort = 9;
        app.Handshaking = app.StopBit = app.FactoryFres = 9;
        app.SettingsFile = folder.Write("mysetup.ini", c.content);
        ReadSettingsFile(app);
        EXPECT_EQ(app.IsFirstRun, c.isFirstRun) << c.content;
        EXPECT_EQ(app.ComPort, c.comPort) << c.content;
        EXPECT_EQ(app.Handshaking, c.handshaking) << c.content;
        EXPECT_EQ(app.StopBit, c.stopBit) << c.content;
        EXPECT_EQ(app.FactoryFres, c.factoryFres) << c.content;
    }
}

TEST(SettingsFile, MissingFileGivesTheDefaults) {
    TempFolder folder;
    AppState app;
    app.IsFirstRun = true;
    app.ComPort = 9;
    // The language folder does not exist, so the file is missing.
    app.SettingsFile = folder.Path() / "language" / "mysetup.ini";
    ReadSettingsFile(app);
    EXPECT_FALSE(app.IsFirstRun);
    EXPECT_EQ(app.ComPort, 1);
}

TEST(SettingsFile, StartupWriteBack) {
    struct Case {
        const char* before;
        bool isFirstRun;
        std::int16_t comPort;
        const char* after;
    };
    // The flag is written as 0 when it was set and left untouched when it was not, and comPort
    // keeps the file's own line ends; an empty file gets only comPort.
    const Case cases[] = {
        {"[language]\r\nIsFirstRun=1\r\nSkin=x\r\ncomPort=7\r\n", true, 3,
         "[language]\r\nIsFirstRun=0\r\nSkin=x\r\ncomPort=3\r\n"},
        {"[language]\nIsFirstRun= 0 \ncomPort=3\n", false, 3, "[language]\nIsFirstRun= 0 \ncomPort=3\n"},
        {"", false, 0, "[language]\ncomPort=0\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        AppState app;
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
    // An existing file beside the program is chosen.
    EXPECT_EQ(ChooseSettingsFile(program, user), program / "language" / "mysetup.ini");

    // A program folder where "language" cannot be a folder stands for one we cannot write to,
    // even when the tests run with every permission.
    const auto locked = folder.Path() / "locked";
    folder.Write("locked/language", "not a folder");
    const auto chosen = ChooseSettingsFile(locked, user);
    EXPECT_EQ(chosen, user / "mysetup.ini");
    AppState app;
    app.SettingsFile = chosen;
    app.ComPort = 4;
    // WriteComPortSetting reports success, and the value reads back from the per-user file.
    EXPECT_TRUE(WriteComPortSetting(app));
    EXPECT_EQ(ReadIniValue(chosen, "language", "comPort"), "4");
}

TEST(SettingsFile, PerUserFolder) {
    EXPECT_EQ(PerUserConfigFolder("/x/cfg", "/home/u"), std::filesystem::path("/x/cfg/MV_38"));
    // An empty or relative first folder falls back to .config/MV_38 under the home folder; with
    // neither folder set, the path is empty.
    EXPECT_EQ(PerUserConfigFolder("", "/home/u"), std::filesystem::path("/home/u/.config/MV_38"));
    EXPECT_EQ(PerUserConfigFolder("relative", "/home/u"), std::filesystem::path("/home/u/.config/MV_38"));
    EXPECT_EQ(PerUserConfigFolder(nullptr, nullptr), std::filesystem::path());
}

}  // namespace
}  // namespace mv38::app
