#pragma once

// Stand-ins for core functions that are being written now; each goes when its real one lands.
#include <string>

#include "app/program_state.h"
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
