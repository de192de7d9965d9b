// Arbitrary texts through the conversions that take what the user types or what a file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/app_state.h"
#include "base/ini_file.h"
#include "base/number_format.h"
#include "codeplug/channels/channel_record.h"
#include "codeplug/conversions/band_versions.h"
#include "codeplug/conversions/conversion_messages.h"
#include "codeplug/conversions/digit_codes.h"
#include "codeplug/conversions/fm_conversions.h"
#include "codeplug/conversions/frequency_conversions.h"
#include "support/scripted_prompts.h"

using namespace mv38;

// The input is split at its first '|': "145.5|0.6" gives "145.5" and "0.6"; with no '|' the whole
// input is the first part and the second is empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('|');
    const std::string_view first = input.substr(0, split);
    const std::string_view second = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    base::AppState app;
    app.ProgramFolder = "/nonexistent/mv38";
    testing::ScriptedPrompts prompts;

    // What the checks report goes through the same boxes a window shows.
    const std::string record = codeplug::FrequencyToRecord(first);
    codeplug::ShowAndTake(codeplug::RecordToFrequency(record), app, prompts);
    codeplug::ShowAndTake(codeplug::RecordToFrequency(first), app, prompts);
    codeplug::ShowAndTake(codeplug::EntryToRxDisplay(first, second, app), app, prompts);
    codeplug::FrequencyToImageBytes(first);
    // Shifts from -1 to 3 include one value below the range; each call gets a fresh copy, so a
    // change ComputeOffset makes does not carry into the next round.
    for (std::int16_t shift = -1; shift <= 3; ++shift) {
        std::int16_t changed = shift;
        codeplug::ShowAndTake(codeplug::ComputeOffset(first, second, changed, app), app, prompts);
    }
    codeplug::ChannelRecord channel;
    channel.RxFrequency = first;
    channel.TxValue = second;
    // TxDisplay sees the two input parts as receive and transmit texts under shifts 0 to 3.
    for (std::int16_t shift = 0; shift <= 3; ++shift) {
        channel.Shift = shift;
        codeplug::ShowAndTake(codeplug::TxDisplay(channel), app, prompts);
    }

    codeplug::FmToRecord(first);
    codeplug::ShowAndTake(codeplug::CheckFmFrequency(first, app), app, prompts);
    codeplug::ShowAndTake(codeplug::FmRecordToDisplay(first), app, prompts);

    // Digits go to display form and back; the result is not compared.
    codeplug::DisplayToDigits(codeplug::DigitsToDisplay(first));
    codeplug::RepeatMarkFor(first, second);
    codeplug::RepeatMarkSelfId(first);

    // Formatting runs only when the first part parses as a number, once for each pattern.
    if (const auto value = base::ParseNumber(first)) {
        for (const char* pattern : {"#0.00000", "000.00000", "#0.0", "#0.00", "#0.0000", "0000", "000000000"}) {
            base::FormatNumber(*value, pattern);
        }
    }

    // The whole input, '|' included, becomes the band text.
    app.BandText = std::string(input);
    codeplug::ParseBandText(app);

    // Whatever ini text the first part holds, writing comPort as "3" under language must read back
    // as "3"; anything else traps.
    const std::string written = base::WriteIniValueToText(first, "language", "comPort", "3");
    if (base::ReadIniValueFromText(written, "language", "comPort") != "3") __builtin_trap();
    // The raw input is then read as ini text with the two parts as section and key.
    base::ReadIniValueFromText(input, first, second);
    return 0;
}
