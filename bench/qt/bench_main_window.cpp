// The full refresh of the channel list with every one of the 203 records in use, once with
// CTCSS, DCS and DTMF signalling on the channels and once with every tone off (each "Off" cell is
// a language text).
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "link/serial_ports.h"
#include "support/scripted_prompts.h"
#include "ui/file_dialogs.h"
#include "ui/frm_main.h"

namespace {

using namespace mv38;

// Both dialogs return nullopt, as if the user cancelled, so no file choice ever comes back to the
// window.
class NoDialogs : public ui::FileDialogs {
public:
    std::optional<QString> OpenFileName(const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const QString&, const QString&) override { return std::nullopt; }
};

// An empty catalog, so the window lists no serial ports.
class NoPorts : public link::PortCatalog {
public:
    std::vector<link::NumberedPort> ListPorts() const override { return {}; }
};

// With tones, receive and transmit types come from number mod 3 and number plus 1 mod 3: number 1
// gets 1 and 2, number 2 gets 2 and 0. Without tones both types and OptSignal are 0.
void FillAllChannels(program::ProgramState& state, bool withTones) {
    codeplug::ChannelList& list = state.Config.Channels;
    for (int number = 1; number <= 203; ++number) {
        codeplug::ChannelRecord& record = list.Records[static_cast<std::size_t>(number - 1)];
        record.ChannelNumber = static_cast<std::int16_t>(number);
        record.InUse = 1;
        // Two receive frequency texts alternate between even and odd numbers.
        record.RxFrequency = number % 2 == 0 ? "043550000" : "014552500";
        record.TxValue = "000500000";
        record.Shift = static_cast<std::int16_t>(number % 3);
        record.Name = "CH" + std::to_string(number);
        record.RxToneType = withTones ? static_cast<std::int16_t>(number % 3) : 0;
        record.TxToneType = withTones ? static_cast<std::int16_t>((number + 1) % 3) : 0;
        record.RxCtcss = static_cast<std::int16_t>(number % 51);
        record.TxDcs = static_cast<std::int16_t>(number * 3);
        record.OptSignal = withTones ? 1 : 0;
    }
    list.ChannelCount = 203;
}

void BM_ShowListByData(benchmark::State& run) {
    QTemporaryDir folder;
    // Window placement is stored in an ini file in a temporary folder, so runs touch no user
    // settings.
    QSettings placement(folder.filePath("placement.ini"), QSettings::IniFormat);
    program::ProgramState state;
    program::Document document(state);
    // The program folder is the executable's folder, where the language texts are looked up.
    state.App.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    // range(0) is the "tones" argument: any value other than 0 fills the channels with tones.
    FillAllChannels(state, run.range(0) != 0);
    testing::ScriptedPrompts prompts;
    NoDialogs dialogs;
    NoPorts ports;
    ui::frmMain window(state, document, {prompts, dialogs, placement, ports, nullptr});
    // A fixed window size keeps the same number of visible rows in every run.
    window.resize(1280, 800);
    window.show();
    // Handles the first show and layout before timing, so they do not fall into the first
    // iteration.
    QApplication::processEvents();
    for (auto _ : run) {
        window.ShowListByData();
        QApplication::processEvents();  // the list repaints
    }
}
// Registers two runs, tones 1 first and then tones 0, reported in milliseconds.
BENCHMARK(BM_ShowListByData)->ArgName("tones")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Keeps a platform that is already set; otherwise it uses offscreen so the benchmark needs no
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
