#include "ui/pending_core.h"

#include <cstdio>
#include <fstream>

namespace mv38::ui::pending {

std::string RecordToFrequency(const std::string& record) {
    const std::string clean = codeplug::CleanFixedText(record);
    if (clean.empty() || clean == "FFFFFFFFF" || clean.size() < 5) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", std::stod(clean.substr(0, 4) + "." + clean.substr(4)));
    return text;
}

std::string TxDisplay(const codeplug::ChannelRecord& record) {
    if (record.Shift == 3) return RecordToFrequency(std::string(record.TxValue.Raw()));
    return RecordToFrequency(std::string(record.RxFrequency.Raw()));
}

std::string ToneText(const codeplug::ChannelRecord& record, int kind) {
    if (kind == 2) return record.OptSignal == 1 ? "DTMF M" + std::to_string(record.DtmfCode + 1) : "OFF";
    const int type = kind == 0 ? record.RxToneType : record.TxToneType;
    if (type == 1) return "CT" + std::to_string(kind == 0 ? record.RxCtcss : record.TxCtcss);
    if (type == 2) return "D" + std::to_string(kind == 0 ? record.RxDcs : record.TxDcs);
    return "OFF";
}

std::string FieldText(int kind, int index) {
    switch (kind) {
        case 1: return index == 0 ? "Wide" : "Narrow";
        case 2: return index == 0 ? "Del" : "Add";
        case 3: return index == 0 ? "High" : "Low";
        default: return std::to_string(index);
    }
}

std::string BandTextForType(int type) {
    switch (type) {
        case 0: return "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}";
        case 1: return "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}";
        case 2: return "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}";
        default: return {};
    }
}

std::string BandDisplayForType(int type) {
    const std::string text = BandTextForType(type);
    if (text.empty()) return {};
    const auto split = text.find(" VHF");
    return text.substr(0, split) + "\r\n" + text.substr(split + 1);
}

void ParseBandText(app::AppState& app) {
    if (app.ModelType == 2) {
        app.Bands.RxLow = {430, 144};
        app.Bands.RxHigh = {440, 146};
        app.Bands.TxLow = {430, 144};
        app.Bands.TxHigh = {440, 146};
    } else if (app.ModelType == 0) {
        app.Bands.RxLow = {430, 144};
        app.Bands.RxHigh = {440, 148};
        app.Bands.TxLow = {430, 144};
        app.Bands.TxHigh = {440, 148};
    } else {
        app.Bands = {};
    }
}

bool IsModified(const app::ProgramState&) { return false; }

void NewDataFile(app::ProgramState& state, app::Prompts&) {
    state.Config = codeplug::Configuration{};
    state.Config.ModelType = state.App.ModelType;
    state.File.DataFileName = "new.dat";
    state.File.Untitled = true;
}

bool LoadDataFile(app::ProgramState& state, app::Prompts&) {
    state.File.Untitled = false;
    return true;
}

bool SaveDataFile(app::ProgramState& state, app::Prompts&) {
    state.File.Untitled = false;
    return true;
}


void WriteFeatureSwitches(const app::AppState& app) {
    std::ofstream out(app.ProgramFolder / "Setting.ini", std::ios::binary);
    const char zeros[8] = {};
    out.write(zeros, sizeof zeros);
}

}  // namespace mv38::ui::pending

namespace mv38::ui::pending {
void WriteComPort(const app::AppState&) {}
}  // namespace mv38::ui::pending
