/*
 * Tests the display texts for tone, signalling and field items, the channel labels, octal
 * formatting, and NormalizeToneCodes, which rewrites codes that lie out of range. Language texts
 * come from an AppState prepared by AppStateWithLanguage. Items that show a language text are
 * compared with GetLangText for the same id rather than with a literal. Each tone case runs for
 * both the receive (Decode) and transmit (Encode) fields. The test checks that making the text
 * leaves the record unchanged, and that after normalising the record gives the same text.
 */
#include "codeplug/channels/tone_texts.h"

#include <gtest/gtest.h>

#include "base/language_texts.h"
#include "codeplug/channels/channel_record.h"
#include "support/language_fixture.h"

namespace mv38::codeplug {
namespace {

using testing::AppStateWithLanguage;

TEST(ToneTexts, ListsHoldTheRadioTones) {
    const auto& ctcss = CtcssTexts();
    EXPECT_EQ(ctcss.front(), "62.5");
    // The CTCSS list runs from 62.5 at index 0 to 254.1, with 100.0 at index 13.
    EXPECT_EQ(ctcss[13], "100.0");
    EXPECT_EQ(ctcss.back(), "254.1");
    const auto& dcs = DcsTexts();
    // DCS text is the code in three octal digits followed by N, so index 19 (octal 23) gives 023N
    // and index 511 gives 777N.
    EXPECT_EQ(dcs[0], "000N");
    EXPECT_EQ(dcs[19], "023N");
    EXPECT_EQ(dcs[511], "777N");
}

// The text shows a code out of its range as 0 and leaves the record alone; NormalizeToneCodes
// then makes the record hold what was shown.
TEST(ToneTexts, ReceiveAndTransmitTones) {
    const base::AppState app = AppStateWithLanguage();
    const std::string off = base::GetLangText(app, 1206);
    // A non-empty text makes sure that the off cases compare against a real string.
    ASSERT_FALSE(off.empty());
    struct Case {
        std::int16_t type;
        std::int16_t ctcss;
        std::int16_t dcs;
        std::int16_t userTone;
        std::string text;
        std::int16_t ctcssNormalized;
        std::int16_t dcsNormalized;
    };
    // CTCSS index 51 shows the user tone divided by ten, so 2511 gives 251.1 and 670 gives 67.0.
    // Indices 52 and -3 show 62.5 and normalise to 0. DCS 531 is 512 + 19 and shows D023I, the
    // inverted form of 19. Codes 2000 and -1 show D000N and normalise to 0. Types 0 and 3 show the
    // off text and keep their codes.
    const Case cases[] = {
        {1, 0, 17, 2511, "62.5", 0, 17},
        {1, 11, 17, 2511, "94.8", 11, 17},
        {1, 51, 17, 2511, "251.1", 51, 17},
        {1, 51, 17, 670, "67.0", 51, 17},
        {1, 52, 17, 2511, "62.5", 0, 17},
        {1, -3, 17, 2511, "62.5", 0, 17},
        {2, 5, 19, 0, "D023N", 5, 19},
        {2, 5, 531, 0, "D023I", 5, 531},
        {2, 5, 492, 0, "D754N", 5, 492},
        {2, 5, 1004, 0, "D754I", 5, 1004},
        {2, 5, 1023, 0, "D777I", 5, 1023},
        {2, 5, 2000, 0, "D000N", 5, 0},
        {2, 60, -1, 0, "D000N", 60, 0},
        {0, 60, 2000, 0, off, 60, 2000},
        {3, 0, 0, 0, off, 0, 0},
    };
    for (const Case& c : cases) {
        for (const ToneItemKind kind : {ToneItemKind::Decode, ToneItemKind::Encode}) {
            ChannelRecord record;
            record.UserCtcss = c.userTone;
            // The references pick the receive or transmit fields for each kind, so one table
            // covers both sides.
            std::int16_t& type = kind == ToneItemKind::Decode ? record.RxToneType : record.TxToneType;
            std::int16_t& ctcss = kind == ToneItemKind::Decode ? record.RxCtcss : record.TxCtcss;
            std::int16_t& dcs = kind == ToneItemKind::Decode ? record.RxDcs : record.TxDcs;
            type = c.type;
            ctcss = c.ctcss;
            dcs = c.dcs;
            const ChannelRecord shown = record;
            EXPECT_EQ(ToneItemText(kind, record, app), c.text) << c.type << " " << c.ctcss << " " << c.dcs;
            // Making the text must not touch the record.
            EXPECT_EQ(record, shown);

            NormalizeToneCodes(record);
            EXPECT_EQ(ctcss, c.ctcssNormalized) << c.type << " " << c.ctcss;
            EXPECT_EQ(dcs, c.dcsNormalized) << c.type << " " << c.dcs;
            // After normalising, the text is still the same, so the record now holds the value
            // that was shown.
            EXPECT_EQ(ToneItemText(kind, record, app), c.text);
        }
    }
}

TEST(ToneTexts, OneSideLeavesTheOtherAlone) {
    const base::AppState app = AppStateWithLanguage();
    ChannelRecord record;
    record.RxToneType = 1;
    record.RxCtcss = 3;
    record.RxDcs = 2000;
    record.TxToneType = 2;
    record.TxCtcss = 60;
    record.TxDcs = 2000;
    // The receive type is CTCSS, so index 3 shows 71.9, and the receive DCS of 2000 is never
    // consulted.
    EXPECT_EQ(ToneItemText(ToneItemKind::Decode, record, app), "71.9");
    NormalizeToneCodes(record);
    // Each side corrects only the code its type selects.
    EXPECT_EQ(record.RxCtcss, 3);
    EXPECT_EQ(record.RxDcs, 2000);
    EXPECT_EQ(record.TxCtcss, 60);
    // Only TxDcs changes, from 2000 to 0, because the transmit type selects DCS.
    EXPECT_EQ(record.TxDcs, 0);
}

TEST(ToneTexts, ListCorrectsTheRecordsItShows) {
    ChannelList list;
    for (std::size_t position = 0; position < 3; ++position) {
        ChannelRecord& record = list.Records[position];
        record.ChannelNumber = static_cast<std::int16_t>(position + 1);
        record.InUse = 1;
        record.RxToneType = 1;
        record.RxCtcss = 52;
    }
    list.Records[1].InUse = 0;
    list.ChannelCount = 2;  // position 2 lies beyond the list
    // Only position 0 is both in use and inside the count, so only its CTCSS 52 becomes 0.
    NormalizeToneCodes(list);
    EXPECT_EQ(list.Records[0].RxCtcss, 0);
    EXPECT_EQ(list.Records[1].RxCtcss, 52);
    EXPECT_EQ(list.Records[2].RxCtcss, 52);
}

TEST(ToneTexts, OptionalSignalling) {
    const base::AppState app = AppStateWithLanguage();
    struct Case {
        std::int16_t type;
        std::string text;
    };
    ChannelRecord record;
    record.DtmfCode = 2;
    record.FiveToneCode = 7;
    // DtmfCode 2 is shown as M3 and FiveToneCode 7 as 7; type 2 shows the same language text as
    // type 0.
    const Case cases[] = {{1, "DTMF M3"}, {3, "5tone 7"}, {0, base::GetLangText(app, 1206)},
                          {2, base::GetLangText(app, 1206)}};
    for (const Case& c : cases) {
        record.OptSignal = c.type;
        EXPECT_EQ(ToneItemText(ToneItemKind::OptSig, record, app), c.text) << c.type;
    }
}

TEST(ToneTexts, FieldItems) {
    const base::AppState app = AppStateWithLanguage();
    struct Case {
        FieldItemKind kind;
        int index;
        std::string text;
    };
    // Steps 0 to 8 have texts and 9 gives an empty string. OptSig 2 is empty here, while
    // ToneItemText shows the language text for it.
    const Case cases[] = {
        {FieldItemKind::Step, 0, "2.5K"},
        {FieldItemKind::Step, 8, "50K"},
        {FieldItemKind::Step, 9, ""},
        {FieldItemKind::WN, 1, "20KHz"},
        {FieldItemKind::WN, -1, ""},
        {FieldItemKind::Scan, 1, base::GetLangText(app, 1145)},
        {FieldItemKind::Power, 0, base::GetLangText(app, 1205)},
        {FieldItemKind::Power, 1, base::GetLangText(app, 1221)},
        {FieldItemKind::Power, 2, base::GetLangText(app, 1204)},
        {FieldItemKind::OptSig, 1, "DTMF"},
        {FieldItemKind::OptSig, 2, ""},
        {FieldItemKind::OptSig, 3, "5tone"},
        {FieldItemKind::TxForbid, 0, base::GetLangText(app, 1755)},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldItemText(c.kind, c.index, app), c.text) << c.index;
    // Ensures that the Power 2 case above does not pass by comparing two empty strings.
    EXPECT_NE(FieldItemText(FieldItemKind::Power, 2, app), "");
}

TEST(ChannelLabels, NumbersVfosAndTrf) {
    struct Case {
        int number;
        const char* label;
    };
    // Numbers 201 and 202 are the VFOs and 203 is labelled MV; anything outside 1 to 203 gives an
    // empty label.
    const Case cases[] = {{1, "1"}, {200, "200"}, {201, "VFO1"}, {202, "VFO2"}, {203, "MV"}, {0, ""}, {204, ""}};
    for (const Case& c : cases) EXPECT_EQ(ChannelLabel(c.number), c.label) << c.number;
}

TEST(OctalText, CutOrPadToWidth) {
    // Width keeps the low octal digits and pads with zeros, so 512 (octal 1000) gives 000 and 8 at
    // width 5 gives 00010.
    EXPECT_EQ(OctalText(19, 3), "023");
    EXPECT_EQ(OctalText(511, 3), "777");
    EXPECT_EQ(OctalText(512, 3), "000");
    EXPECT_EQ(OctalText(8, 5), "00010");
    EXPECT_EQ(OctalText(0, 0), "");
}

}  // namespace
}  // namespace mv38::codeplug
