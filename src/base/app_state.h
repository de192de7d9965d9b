#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/language_cache.h"

namespace mv38::base {

// Receive and transmit limits in MHz; index 0 is the UHF band, index 1 the VHF band.
struct BandTable {
    std::array<double, 2> RxLow{400.0, 136.0};
    std::array<double, 2> RxHigh{490.0, 174.0};
    std::array<double, 2> TxLow{400.0, 136.0};
    std::array<double, 2> TxHigh{490.0, 174.0};
    bool operator==(const BandTable&) const = default;
};

inline constexpr const char* kDefaultModelId = "MV38-P";
inline constexpr const char* kDefaultVersion = "V100";
inline constexpr const char* kDefaultBandText =
    "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}";

// Language, model identity, band limits and port: what every part of the program reads.
struct AppState {
    std::filesystem::path ProgramFolder;  // the folder that holds the executables
    // language/mysetup.ini beside the program, or in the per-user configuration folder when the
    // program folder cannot be written; chosen at start-up.
    std::filesystem::path SettingsFile;

    std::int16_t AppLanguage = 1;  // 1 English, 2 Chinese
    std::string LanguageFileName = "english.ini";

    std::string ModelId = kDefaultModelId;
    std::string ModelName = "MV_38";
    std::int16_t ModelType = 1;
    std::string BandText = kDefaultBandText;
    BandTable Bands;
    std::string ExpectedVersion = kDefaultVersion;
    double FmRadioLow = 76.0;
    double FmRadioHigh = 108.0;

    bool IsFirstRun = false;
    std::int16_t ComPort = 1;
    std::array<std::int16_t, 4> FeatureSwitches{};
    bool SkipResetWarning = false;

    std::string EnteredPassword;       // the last radio password the user entered
    bool FactoryMarker = false;

    std::string DefaultDataFileName = "new.dat";
    std::string DefaultCommBookFileName = "new.cb";

    // The parsed language files. Copies of the state share it: it is keyed by the file's path and
    // checks the file at every lookup, so it answers right for every copy, whatever its folder or
    // language, and a copy made for a window or a test starts warm. Null reads the file each time.
    std::shared_ptr<LanguageFileCache> LanguageCache = std::make_shared<LanguageFileCache>();

    std::filesystem::path LanguageFile() const { return ProgramFolder / ("language/" + LanguageFileName); }
};

}  // namespace mv38::base
