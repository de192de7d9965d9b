/*
 * Fills the program state with a fixed table of twelve channels, copying each row field by field
 * into the channel list. The tone type of each row decides which tone field receives the tone.
 * SampleDeviceInfo builds one filled-in DeviceInfo.
 */
#include "ui/sample_configuration.h"

namespace mv38::ui {

namespace {

struct SampleChannel {
    int number;
    const char* rx;
    const char* tx;
    int shift;
    const char* name;
    int bandwidth;
    int power;
    int rxToneType;
    int rxTone;
    int txToneType;
    int txTone;
};

// Columns follow SampleChannel: number, receive and transmit strings, shift, name, bandwidth,
// power, then type and value for the receive tone and for the transmit tone.
constexpr SampleChannel kChannels[] = {
    {1, "043550000", "000000000", 0, "CALL", 0, 0, 0, 0, 0, 0},
    {2, "043862500", "000760000", 2, "RPT-N", 0, 0, 1, 12, 1, 12},
    {3, "043900000", "000760000", 2, "RPT-S", 0, 0, 1, 8, 1, 8},
    {4, "044600625", "000000000", 0, "PMR1", 1, 1, 0, 0, 0, 0},
    {5, "044603125", "000000000", 0, "PMR2", 1, 1, 2, 19, 2, 19},
    {6, "045012500", "045512500", 3, "WORK", 0, 0, 2, 531, 2, 531},
    {7, "014550000", "000000000", 0, "2M-CAL", 0, 0, 0, 0, 0, 0},
    {8, "014572500", "000060000", 2, "R2M-1", 0, 0, 1, 8, 1, 8},
    {9, "014580000", "000000000", 0, "SAT", 1, 1, 0, 0, 0, 0},
    {10, "015650000", "000000000", 0, "MARINE", 0, 0, 0, 0, 0, 0},
    {11, "015262500", "015862500", 3, "FIRE", 1, 0, 1, 20, 1, 20},
    {12, "016250000", "000000000", 0, "WX", 1, 1, 0, 0, 0, 0},
};

}  // namespace

void FillSampleConfiguration(program::ProgramState& state) {
    codeplug::ChannelList& list = state.Config.Channels;
    // Replaces the whole list before filling, so the records and the count start from the reset
    // list's values.
    list = {};
    for (const SampleChannel& sample : kChannels) {
        // ChannelCount serves as the index of the next free record and grows by one per row.
        codeplug::ChannelRecord& record = list.Records[static_cast<std::size_t>(list.ChannelCount++)];
        record.ChannelNumber = static_cast<std::int16_t>(sample.number);
        record.InUse = 1;
        // Channels 3, 6, 9 and 12 get ScanAdd 0; all the others get 1.
        record.ScanAdd = static_cast<std::int16_t>(sample.number % 3 != 0);
        record.RxFrequency = sample.rx;
        record.TxValue = sample.tx;
        record.Shift = static_cast<std::int16_t>(sample.shift);
        record.Name = sample.name;
        record.Bandwidth = static_cast<std::int16_t>(sample.bandwidth);
        // A table power of 0 is stored as 2, and any other value is stored as 0; row 4, with power
        // 1, stores 0.
        record.Power = static_cast<std::int16_t>(sample.power == 0 ? 2 : 0);
        record.RxToneType = static_cast<std::int16_t>(sample.rxToneType);
        record.TxToneType = static_cast<std::int16_t>(sample.txToneType);
        // Type 1 puts the tone in the CTCSS field and type 2 puts it in the DCS field; type 0
        // leaves both as the reset list had them. For example, row 6 stores 531 in RxDcs and
        // TxDcs.
        if (sample.rxToneType == 1) record.RxCtcss = static_cast<std::int16_t>(sample.rxTone);
        if (sample.rxToneType == 2) record.RxDcs = static_cast<std::int16_t>(sample.rxTone);
        if (sample.txToneType == 1) record.TxCtcss = static_cast<std::int16_t>(sample.txTone);
        if (sample.txToneType == 2) record.TxDcs = static_cast<std::int16_t>(sample.txTone);
    }
}

DeviceInfo SampleDeviceInfo() {
    DeviceInfo info;
    info.RfFirmware = "V1.05";
    info.LcdFirmware = "V2.1A";
    info.DeviceBand = 1;
    info.UserCode = "12";
    info.AreaCode = "086";
    info.SerialNumber = "MV38P2403150042";
    info.ProductionDate = "2024-03-15";
    info.ManufactureCode = "B2403";
    info.MaintenanceDate = "2025-01-20";
    info.MaintenanceReason = "Replaced the antenna connector.";
    info.DealerCode = "D-0815";
    info.StockDate = "2024-04-02";
    info.SellDate = "2024-05-11";
    info.Seller = "Chen";
    return info;
}

}  // namespace mv38::ui
