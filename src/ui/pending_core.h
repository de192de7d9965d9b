#pragma once

// Stand-ins for core functions that are being written now; each goes when its real one lands.
#include <string>

#include "app/program_state.h"

namespace mv38::ui::pending {

std::string RecordToFrequency(const std::string& record);
std::string TxDisplay(const codeplug::ChannelRecord& record);
std::string ToneText(const codeplug::ChannelRecord& record, int kind);  // 0 decode, 1 encode, 2 optsig
std::string FieldText(int kind, int index);                            // 0 step, 1 WN, 2 scan, 3 power
std::string BandTextForType(int type);
std::string BandDisplayForType(int type);
void ParseBandText(app::AppState& app);

bool IsModified(const app::ProgramState& state);
void NewDataFile(app::ProgramState& state, app::Prompts& prompts);
bool LoadDataFile(app::ProgramState& state, app::Prompts& prompts);
bool SaveDataFile(app::ProgramState& state, app::Prompts& prompts);


void WriteFeatureSwitches(const app::AppState& app);

}  // namespace mv38::ui::pending

namespace mv38::ui::pending {
// Writes ComPort to the settings file.
void WriteComPort(const app::AppState& app);
}  // namespace mv38::ui::pending

#include "codeplug/fixed_text.h"
namespace mv38::ui::pending {
struct DeviceInfo {
    std::string RfFirmware;
    std::string LcdFirmware;
    std::int16_t DeviceBand = 0;
    codeplug::FixedText<4> UserCode;
    std::string AreaCode;
    codeplug::FixedText<16> SerialNumber, ProductionDate, MaintenanceDate, DealerCode, StockDate, SellDate, Seller;
    codeplug::FixedText<8> ManufactureCode;
    codeplug::FixedText<96> MaintenanceReason;
};
}  // namespace mv38::ui::pending
