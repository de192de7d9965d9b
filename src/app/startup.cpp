/*
 * Brings the shared program state to its start-up condition. RunStartup resets the recorder, picks
 * the language from the locale variables and fills model, band and block-length defaults. It then
 * reads the settings file over those defaults, corrects the serial port against the port
 * directory, writes the start-up settings back, builds a new configuration and last reads the
 * factory marker and feature switches. StartupEnvironment::FromProcess gathers the environment
 * values, so tests can pass their own.
 */
#include "app/startup.h"

#include <cstdlib>

#include "app/band_versions.h"
#include "app/feature_switches.h"
#include "app/language_texts.h"
#include "app/port_directory.h"
#include "app/program_state.h"
#include "app/settings_file.h"
#include "app/system_locale.h"
#include "codeplug/new_configuration.h"
#include "factory/factory_marker.h"

namespace mv38::app {
namespace {

// An unset variable gives the empty string, the same as one set to nothing.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

StartupEnvironment StartupEnvironment::FromProcess() {
    return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"),
            PerUserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))};
}

void RunStartup(ProgramState& state, Prompts& prompts, const PortDirectory& ports,
                const StartupEnvironment& environment) {
    AppState& app = state.App;
    state.Recorder = factory::TestRecorder{};

    // Numbers are always written with "." here, so there is no user separator to change.
    app.SavedDecimalSeparator = '.';
    app.UserLocale = LocaleIdFromEnvironment(environment.LcAll, environment.LcMessages, environment.Lang);
    // Any locale other than the Chinese id gets language 1.
    SetAppLanguage(app, app.UserLocale == kChineseLocaleId ? 2 : 1);

    app.CurrentChannel = 0;
    app.EnteredPassword.clear();
    app.FmRadioLow = 76.0;
    app.FmRadioHigh = 108.0;

    app.ModelId = kDefaultModelId;
    app.BandText = kDefaultBandText;
    app.ModelType = 1;
    app.ExpectedVersion = kDefaultVersion;
    app.ModelName = GetModelName(app.ModelId);
    ParseBandText(app);

    app.ReadBlockLength = 16;
    app.WriteBlockLength = 16;
    app.OsIsNt60 = false;

    app.SettingsFile = ChooseSettingsFile(app.ProgramFolder, environment.UserConfigFolder);
    // Read after the defaults above are set, so values from the file override them.
    ReadSettingsFile(app);
    // A saved port the directory no longer lists is replaced with the first one it does.
    if (!app.OsIsNt60 && !ports.PortExists(app.ComPort)) app.ComPort = static_cast<std::int16_t>(ports.FirstPort());
    WriteStartupSettings(app);

    codeplug::NewConfiguration(state, prompts);

    app.FactoryMarker = factory::DetectFactoryMarker(app.ProgramFolder);
    ReadFeatureSwitches(app);
}

}  // namespace mv38::app
