/*
 * Checks the band versions: the fixed band texts and list names looked up by type number, the
 * parsing of AppState.BandText into AppState.Bands, and the mapping of a raw model string to its
 * shown name. ParseBandText puts the UHF group at index 0 and the VHF group at index 1 of each
 * limit array.
 */
#include "codeplug/conversions/band_versions.h"

#include <gtest/gtest.h>

namespace mv38::codeplug {
namespace {

// Type 1 must give the default text, and types 0 and 2 differ only in the VHF upper limit, 148
// against 146 MHz.
TEST(BandVersions, TextsOfTheThreeVersions) {
    EXPECT_EQ(BandTextForType(1), base::kDefaultBandText);
    EXPECT_EQ(BandTextForType(0),
              "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}");
    EXPECT_EQ(BandTextForType(2),
              "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}");
    // The display form puts each group on its own line, joined by CR LF, and shows the 400-490 and
    // 136-174 limits.
    EXPECT_EQ(BandDisplayForType(1),
              "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)}\r\nVHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}");
    // Any type number outside 0 to 2, negative or far above, gives empty text from all three
    // lookups.
    for (const std::int16_t unknown : {-1, 3, 100}) {
        EXPECT_EQ(BandTextForType(unknown), "") << unknown;
        EXPECT_EQ(BandDisplayForType(unknown), "") << unknown;
        EXPECT_EQ(BandListText(unknown), "") << unknown;
    }
    // List names count from one, so type 0 is Band 1 and type 2 is Band 3.
    EXPECT_EQ(BandListText(0), "Band 1");
    EXPECT_EQ(BandListText(2), "Band 3");
}

TEST(BandVersions, ParseBandTextInEitherGroupOrder) {
    const std::string uhf = "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}";
    const std::string vhf = "VHF{Rx(144 - 148 MHz) Tx(144 - 146 MHz)}";
    // The third text has no space between the groups, so each group must be found by its UHF or
    // VHF tag, not by its position or a separator.
    for (const std::string& text : {uhf + " " + vhf, vhf + " " + uhf, vhf + uhf}) {
        base::AppState app;
        app.BandText = text;
        ParseBandText(app);
        // Whatever the order in the text, UHF lands at index 0 and VHF at index 1. Rx and Tx are
        // read separately, as the VHF Tx high of 146 against Rx high 148 shows.
        EXPECT_EQ(app.Bands.RxLow[0], 430.0) << text;
        EXPECT_EQ(app.Bands.RxHigh[0], 440.0) << text;
        EXPECT_EQ(app.Bands.TxLow[0], 430.0) << text;
        EXPECT_EQ(app.Bands.TxHigh[0], 440.0) << text;
        EXPECT_EQ(app.Bands.RxLow[1], 144.0) << text;
        EXPECT_EQ(app.Bands.RxHigh[1], 148.0) << text;
        EXPECT_EQ(app.Bands.TxLow[1], 144.0) << text;
        EXPECT_EQ(app.Bands.TxHigh[1], 146.0) << text;
    }
}

TEST(BandVersions, FaultyGroupsKeepThePreviousLimits) {
    // A default-built table holds these limits, and a group that fails to parse keeps them.
    base::BandTable bandTwo;  // 400-490 and 136-174
    struct Case {
        std::string text;
        base::BandTable expected;
    };
    // This is the expected table when only the UHF group parses: its four limits become 430.5-440
    // and VHF stays at the default.
    base::BandTable uhfOnly = bandTwo;
    uhfOnly.RxLow[0] = uhfOnly.TxLow[0] = 430.5;
    uhfOnly.RxHigh[0] = uhfOnly.TxHigh[0] = 440.0;
    // A faulty group is dropped whole. A bad number, a missing Tx part, a missing closing brace, a
    // dash without spaces or an empty range leaves that group's limits untouched. A good UHF group
    // still applies when the VHF group after it fails, and the last case shows the MHz unit may be
    // left out.
    const Case cases[] = {
        {"", bandTwo},
        {"UHF{Rx(430.5 - 440 MHz) Tx(430.5 - 440 MHz)}", uhfOnly},
        {"UHF{Rx(430.5 - 440 MHz) Tx(430.5 - 440 MHz)} VHF{Rx(abc - 148 MHz) Tx(144 - 146 MHz)}", uhfOnly},
        {"UHF{Rx(430.5 - 440 MHz) Tx(430.5 - 440 MHz)} VHF{Rx(144 - 148 MHz)}", uhfOnly},
        {"UHF{Rx(430 - 440 MHz) Tx(430 - 440", bandTwo},
        {"UHF{Rx(430-440 MHz) Tx(430 - 440 MHz)}", bandTwo},
        {"UHF{Rx() Tx()}VHF{", bandTwo},
        {"VHF{Rx(144 - 148) Tx(144 - 148 MHz)", bandTwo},
        {"UHF{Rx(430.5 - 440) Tx(430.5 - 440)}", uhfOnly},
    };
    for (const Case& c : cases) {
        base::AppState app;
        app.BandText = c.text;
        ParseBandText(app);
        EXPECT_EQ(app.Bands, c.expected) << c.text;
    }
}

TEST(BandVersions, ModelNames) {
    // MV38-P maps to MV_38 even with trailing spaces or NUL bytes. Other strings come back with
    // only that padding removed, and lower case is not matched.
    EXPECT_EQ(GetModelName("MV38-P"), "MV_38");
    EXPECT_EQ(GetModelName("MV38-P  "), "MV_38");
    // The length constructor keeps the two NUL bytes, which the literal alone would cut off.
    EXPECT_EQ(GetModelName(std::string("MV38-P\0\0", 8)), "MV_38");
    EXPECT_EQ(GetModelName("XR-9  "), "XR-9");
    EXPECT_EQ(GetModelName("mv38-p"), "mv38-p");
}

}  // namespace
}  // namespace mv38::codeplug
