/*
 * Tests RunStartup against a temporary program folder, a fake port list and a given environment.
 * Startup reads mysetup.ini, checks the saved port against the ports that exist, and writes the
 * port back with a cleared first-run flag. It resets model, band, language and recorder state to
 * fixed values, detects the factory marker file and creates Setting.ini. The locale test checks
 * that LC_ALL, LC_MESSAGES and LANG are tried in that order, the first non-empty one deciding, and
 * that only a zh_CN value selects Chinese.
 */
#include "program/startup.h"

#include <gtest/gtest.h>

#include <set>

#include "base/ini_file.h"
#include "base/port_directory.h"
#include "base/system_locale.h"
#include "factory/factory_marker.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::program {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Stands in for the system's port list. FirstPort gives the lowest port, or 0 when there is none.
// Startup uses that value when the saved port does not exist.
class FakePorts : public base::PortDirectory {
public:
    explicit FakePorts(std::set<int> ports) : ports_(std::move(ports)) {}
    bool PortExists(int portNumber) const override { return ports_.count(portNumber) > 0; }
    int FirstPort() const override { return ports_.empty() ? 0 : *ports_.begin(); }

private:
    std::set<int> ports_;
};

// The program folder and the user config folder share one temporary folder. The program folder is
// created up front so settings can go beside it.
class Startup : public ::testing::Test {
protected:
    TempFolder folder;
    ProgramState state;
    ScriptedPrompts prompts;
    StartupEnvironment environment;

    Startup() {
        state.App.ProgramFolder = folder.Path() / "program";
        environment.UserConfigFolder = folder.Path() / "user";
        std::filesystem::create_directories(state.App.ProgramFolder);
    }

    // Reads straight from the settings file in the program folder. An absent key gives an empty
    // string.
    std::string Setting(const char* key) const {
        return base::ReadIniValue(state.App.ProgramFolder / "language" / "mysetup.ini", "language", key);
    }
};

TEST_F(Startup, PortCheckAndWriteBack) {
    struct Case {
        const char* settings;
        std::set<int> ports;
        std::int16_t comPort;
        const char* firstRunAfter;
    };
    // Port 7 is missing, so the lowest present port (3) is taken, or 0 when no port exists. With
    // no file, the default port 1 is absent, so 2 is taken. IsFirstRun is written as 0 only where
    // the file already had the key.
    const Case cases[] = {
        {"[language]\nIsFirstRun=1\ncomPort=7\n", {3}, 3, "0"},
        {"[language]\nIsFirstRun=0\ncomPort=7\n", {}, 0, "0"},
        {"[language]\nIsFirstRun=0\ncomPort=3\n", {3}, 3, "0"},
        {"[language]\ncomPort=3\n", {1, 3, 5}, 3, ""},
        {"", {2, 4}, 2, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty program folder, so the previous case's settings file
        // cannot leak in.
        std::filesystem::remove_all(state.App.ProgramFolder);
        folder.Write("program/language/mysetup.ini", c.settings);
        RunStartup(state, FakePorts(c.ports), environment);
        EXPECT_EQ(state.App.ComPort, c.comPort) << c.settings;
        EXPECT_EQ(Setting("comPort"), std::to_string(c.comPort)) << c.settings;
        EXPECT_EQ(Setting("IsFirstRun"), c.firstRunAfter) << c.settings;
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// Every field starts at a non-default value, so the test proves startup resets it. Invalid band
// text returns to the default text and an empty band table, model type 2 becomes 1, and the
// password and recorder counters are cleared. A zh_CN LANG gives language 2 and chinese.ini.
TEST_F(Startup, ModelBandsLanguageAndDefaults) {
    state.App.BandText = "garbage";
    state.App.Bands.RxLow[0] = 1.0;
    state.App.ModelType = 2;
    state.Recorder.AutoTestActive = true;
    state.Recorder.SelectDtmf = 1;
    state.Recorder.RecordedChannels = 4;
    state.App.EnteredPassword = "1234";
    environment.Lang = "zh_CN.UTF-8";

    RunStartup(state, FakePorts({1}), environment);

    const base::AppState& app = state.App;
    EXPECT_EQ(app.ModelId, "MV38-P");
    EXPECT_EQ(app.ModelName, "MV_38");
    EXPECT_EQ(app.ModelType, 1);
    EXPECT_EQ(app.ExpectedVersion, "V100");
    EXPECT_EQ(app.BandText, base::kDefaultBandText);
    EXPECT_EQ(app.Bands, base::BandTable{});
    EXPECT_EQ(app.AppLanguage, 2);
    EXPECT_EQ(app.LanguageFileName, "chinese.ini");
    EXPECT_EQ(app.LanguageFile(), app.ProgramFolder / "language" / "chinese.ini");
    EXPECT_EQ(app.EnteredPassword, "");
    EXPECT_EQ(app.FmRadioLow, 76.0);
    EXPECT_EQ(app.FmRadioHigh, 108.0);
    EXPECT_EQ(app.DefaultDataFileName, "new.dat");
    EXPECT_EQ(app.DefaultCommBookFileName, "new.cb");
    EXPECT_FALSE(state.Recorder.AutoTestActive);
    EXPECT_EQ(state.Recorder.SelectChannels, 1);
    EXPECT_EQ(state.Recorder.SelectDtmf, 0);
    EXPECT_EQ(state.Recorder.RecordedChannels, 0);
    EXPECT_FALSE(app.FactoryMarker);
    // Startup creates Setting.ini even when none existed.
    EXPECT_TRUE(std::filesystem::exists(app.ProgramFolder / "Setting.ini"));
}

// A marker text padded with spaces to the record size sets the factory flag. Set bytes in
// Setting.ini still read back as zero switches.
TEST_F(Startup, FactoryMarkerAndFeatureSwitches) {
    std::string marker(factory::kFactoryMarkerText);
    marker.resize(factory::kFactoryMarkerRecordSize, ' ');
    folder.Write("program/TestData.ini", marker);
    folder.Write("program/Setting.ini", std::string("\x01\x00\x01\x00\x01\x00\x01\x00", 8));
    RunStartup(state, FakePorts({1}), environment);
    EXPECT_TRUE(state.App.FactoryMarker);
    EXPECT_EQ(state.App.FeatureSwitches, (std::array<std::int16_t, 4>{}));
}

TEST_F(Startup, SettingsGoToTheUserFolderWhenTheProgramFolderIsReadOnly) {
    // A file where the language folder belongs cannot be written into, whatever the rights.
    folder.Write("program/language", "");
    // The only port offered is 4, so the value found in the user file shows the whole write went
    // there.
    RunStartup(state, FakePorts({4}), environment);
    EXPECT_EQ(state.App.SettingsFile, folder.Path() / "user" / "mysetup.ini");
    EXPECT_EQ(base::ReadIniValue(state.App.SettingsFile, "language", "comPort"), "4");
}

TEST(SystemLocale, OnlyPrcChineseSelectsChinese) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::uint32_t locale;
    };
    const Case cases[] = {
        {"", "", "zh_CN.UTF-8", base::kChineseLocaleId},
        {"", "zh_CN", "en_US.UTF-8", base::kChineseLocaleId},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", base::kEnglishLocaleId},
        {"zh_CN.GB18030", "", "", base::kChineseLocaleId},
        {"", "", "zh_TW.UTF-8", base::kEnglishLocaleId},
        {"", "", "zh_HK", base::kEnglishLocaleId},
        {"", "", "zh", base::kEnglishLocaleId},
        {"", "", "C", base::kEnglishLocaleId},
        {"", "", "", base::kEnglishLocaleId},
    };
    // The environment values are passed in directly, so the result does not depend on the test
    // process's own environment.
    for (const Case& c : cases) {
        EXPECT_EQ(base::LocaleIdFromEnvironment(c.lcAll, c.lcMessages, c.lang), c.locale)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

}  // namespace
}  // namespace mv38::program
