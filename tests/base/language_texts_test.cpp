/*
 * Tests the language text lookups against files in a TempFolder. It covers which numeric keys
 * GetLangText reads, trimming, quote removal and case-insensitive matching, the two byte limits,
 * keys the language files for 1 and 2 must contain, and the BuiltIn captions for each language
 * number.
 */
#include "base/language_texts.h"

#include <gtest/gtest.h>

#include "support/language_fixture.h"
#include "support/temp_folder.h"

namespace mv38::base {
namespace {

using testing::TempFolder;

// Points ProgramFolder at the temp folder, so lookups read its language/english.ini.
AppState StateIn(const TempFolder& folder) {
    AppState app;
    app.ProgramFolder = folder.Path();
    return app;
}

TEST(LanguageTexts, KeysUpToTenThousandAreReadFromTheFile) {
    TempFolder folder;
    folder.Write("language/english.ini",
                 "[OTHER]\n101=  OK  \n10000=last\n10001=never\n[MSG]\n900C=\"quoted\"\n");
    const AppState app = StateIn(folder);
    EXPECT_EQ(GetLangText(app, 101), "OK");
    EXPECT_EQ(GetLangText(app, 10000), "last");
    // 10001 is in the file but still gives nothing, so numbers above 10000 are not looked up.
    EXPECT_EQ(GetLangText(app, 10001), "");
    EXPECT_EQ(GetLangText(app, 102), "");
    EXPECT_EQ(ReadLangValue(app, "MSG", "900C"), "quoted");
    // Section and key match regardless of letter case.
    EXPECT_EQ(ReadLangValue(app, "msg", "900c"), "quoted");
    EXPECT_EQ(ReadLangValue(app, "OPTION", "60024"), "");
}

TEST(LanguageTexts, EditsTakeEffectAtTheNextLookupAndMissingFilesGiveNothing) {
    TempFolder folder;
    const AppState app = StateIn(folder);
    // With no file yet, the lookup gives empty text rather than failing.
    EXPECT_EQ(GetLangText(app, 101), "");
    folder.Write("language/english.ini", "[OTHER]\n101=OK\n");
    EXPECT_EQ(GetLangText(app, 101), "OK");
    folder.Write("language/english.ini", "[OTHER]\n101=Fine\n");
    EXPECT_EQ(GetLangText(app, 101), "Fine");
}

TEST(LanguageTexts, LengthLimits) {
    TempFolder folder;
    const std::string longText(600, 'x');
    folder.Write("language/english.ini", "[OTHER]\n1=" + longText + "\n[MSG]\n9001=" + longText + "\n");
    const AppState app = StateIn(folder);
    // The 600-byte values come back cut to each function's own limit.
    EXPECT_EQ(GetLangText(app, 1).size(), kLangTextMaxBytes);
    EXPECT_EQ(ReadLangValue(app, "MSG", "9001").size(), kLangValueMaxBytes);
}

TEST(LanguageTexts, ShippedFilesHoldTheCommonKeys) {
    for (const std::int16_t language : {1, 2}) {
        // The fixture's state for languages 1 and 2. Each listed key must give non-empty text.
        const AppState app = testing::AppStateWithLanguage(language);
        for (const int key : {20, 21, 101, 102, 1144, 1145, 1204, 1205, 1206, 1221, 1501, 1502, 1503,
                              1755, 1756, 2001}) {
            EXPECT_FALSE(GetLangText(app, key).empty()) << app.LanguageFileName << " " << key;
        }
    }
    EXPECT_EQ(GetLangText(testing::AppStateWithLanguage(2), 101), "确定");
}

TEST(LanguageTexts, BuiltInTextsFollowTheLanguage) {
    struct Case {
        BuiltInText text;
        std::int16_t language;
        std::string_view value;
    };
    const Case cases[] = {
        {BuiltInText::CloseCaption, 1, "&Close"},
        {BuiltInText::CloseCaption, 2, "关闭(&C)"},
        {BuiltInText::HelpCaption, 2, "帮助(&H)"},
        {BuiltInText::ReadConfirmation, 1, "Read data from radio.\r\nDo you wish continue?"},
        {BuiltInText::WriteConfirmation, 2, "向对讲机写入数据。\r\n是否继续？"},
        {BuiltInText::ModelMismatch, 2, "机型类型错误。"},
        {BuiltInText::WarningTitle, 1, "Warning"},
        {BuiltInText::WarningTitle, 0, ""},
        {BuiltInText::WarningTitle, 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BuiltIn(c.text, c.language), c.value) << c.value;
}

}  // namespace
}  // namespace mv38::base
