/*
 * Runs the fixed start-up sequence on a ProgramState. The sequence picks a language from the
 * locale variables, fills in the default model identity and band, then chooses and reads the
 * settings file. It then checks the port and writes the settings back, and finally builds a new
 * configuration and reads the factory marker and feature switches. The order matters: the settings
 * path is set before reading, and the port is corrected before the write-back, so a corrected port
 * is stored.
 */
#include "program/startup.h"

#include <cstdlib>

#include "base/language_texts.h"
#include "base/port_directory.h"
#include "base/system_locale.h"
#include "codeplug/conversions/band_versions.h"
#include "factory/factory_marker.h"
#include "program/feature_switches.h"
#include "program/new_configuration.h"
#include "program/program_state.h"
#include "program/settings_file.h"

namespace mv38::program {
namespace {

std::string Variable(const char* name) {
    // An unset variable and an empty one both give an empty string.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

StartupEnvironment StartupEnvironment::FromProcess() {
    return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"),
            PerUserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))};
}

void RunStartup(ProgramState& state, const base::PortDirectory& ports,
                const StartupEnvironment& environment) {
    base::AppState& app = state.App;
    state.Recorder = factory::TestRecorder{};

    // Numbers are always written with "." here, so there is no user separator to change.
    const std::uint32_t userLocale =
        base::LocaleIdFromEnvironment(environment.LcAll, environment.LcMessages, environment.Lang);
    // Language 2 is used only for the Chinese locale id; every other locale, unknown ones
    // included, gets 1.
    base::SetAppLanguage(app, userLocale == base::kChineseLocaleId ? 2 : 1);

    app.EnteredPassword.clear();
    app.FmRadioLow = 76.0;
    app.FmRadioHigh = 108.0;

    app.ModelId = base::kDefaultModelId;
    app.BandText = base::kDefaultBandText;
    app.ModelType = 1;
    app.ExpectedVersion = base::kDefaultVersion;
    // The name is looked up only after ModelId is set, and ParseBandText reads BandText, so both
    // calls must follow the assignments above.
    app.ModelName = codeplug::GetModelName(app.ModelId);
    codeplug::ParseBandText(app);

    app.SettingsFile = ChooseSettingsFile(app.ProgramFolder, environment.UserConfigFolder);
    ReadSettingsFile(app);
    // A saved port that no longer exists is replaced by the first available one, and
    // WriteStartupSettings then stores that replacement.
    if (!ports.PortExists(app.ComPort)) app.ComPort = static_cast<std::int16_t>(ports.FirstPort());
    WriteStartupSettings(app);

    NewConfiguration(state);

    app.FactoryMarker = factory::DetectFactoryMarker(app.ProgramFolder);
    ReadFeatureSwitches(app);
}

}  // namespace mv38::program
