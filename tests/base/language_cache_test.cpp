/*
 * Checks that LanguageFileCache and IniKeyTable give exactly what the direct ReadIniValue reader
 * gives, for one awkward INI text at both byte limits, and then drives GetLangText and
 * ReadLangValue through an AppState. Every file is written under language/ in a TempFolder. The
 * later tests cover a file that is missing, removed and written again, a file edited so that only
 * its size or only its write time changes, and copies of an AppState that share one cache but
 * point at other folders or languages.
 */
#include "base/language_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/ini_file.h"
#include "base/language_texts.h"
#include "support/temp_folder.h"

namespace mv38::base {
namespace {

using testing::TempFolder;

// Joins count copies of piece. With a multi-byte piece, the length is count times the piece's
// width, which the limit checks rely on.
std::string Repeat(std::size_t count, std::string_view piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// Values that end right at, or one byte past, the limits of 254 and 511 bytes, some with a
// two-byte character across the limit.
const std::string kLong254 = std::string(254, 'a');
// 253 bytes plus a two-byte character make 255 bytes, so a cut at 254 would split the character.
// The expectation further down keeps only the 253 'b' bytes.
const std::string kLong255 = std::string(253, 'b') + "\xC3\xA9";
const std::string kLong511 = std::string(510, 'c') + "d";
const std::string kLong512 = std::string(510, 'e') + "\xC3\xA9";
// This is 300 three-byte characters inside quotes, 900 bytes of text. At 254 the answer is 84
// characters (252 bytes), since an 85th would reach 255.
const std::string kLongQuoted = "\"" + Repeat(300, "\xE4\xB8\xAD") + "\"";

// Each line tests one parsing case: a byte-order mark, a key before any section, CRLF and LF
// endings, padding, quoting forms, an unclosed quote, a repeated key and section, a comment, an
// empty value, lines without '=', a broken header, lengths around both limits, an empty section
// name and a last line with no ending.
const std::string kTricky =
    "\xEF\xBB\xBF"
    "1=before any section\r\n"
    "[OTHER]\r\n"
    "  101 =  OK  \r\n"
    "102=\"  Cancel  \"\r\n"
    "103='single'\r\n"
    "104=\"open\r\n"
    "105=\"\"\r\n"
    "106=\"\"\"\"\r\n"
    "107=\t tabbed \t\r\n"
    "108=a=b\r\n"
    "109=first\r\n"
    "109=second\r\n"
    "; 110=comment\r\n"
    "111=\r\n"
    "no equals sign\r\n"
    "[x=y\r\n"
    "112=\"mixed'\r\n"
    "254=" + kLong254 + "\r\n"
    "255=" + kLong255 + "\r\n"
    "511=" + kLong511 + "\r\n"
    "512=" + kLong512 + "\r\n"
    "600=" + kLongQuoted + "\r\n"
    "[ msg ]\n"
    "900C=\"quoted\"\n"
    "9001=" + kLong512 + "\n"
    "[OTHER]\n"
    "101=later section\n"
    "113=only in the later section\n"
    "[]\n"
    "1=empty section name\n"
    "[OPTION]\n"
    "60024=last line without an end";

TEST(LanguageFileCache, GivesWhatTheReaderGivesForEveryKey) {
    TempFolder folder;
    const auto file = folder.Write("language/english.ini", kTricky);
    struct Case {
        const char* section;
        const char* key;
    };
    // Besides plain hits, the cases ask with another letter case, with a padded key, for an absent
    // key, for the broken header's text, for the empty section, for a missing section and for an
    // empty key.
    const Case cases[] = {
        {"OTHER", "1"},    {"OTHER", "101"},  {"other", " 101 "}, {"OTHER", "102"}, {"OTHER", "103"},
        {"OTHER", "104"},  {"OTHER", "105"},  {"OTHER", "106"},   {"OTHER", "107"}, {"OTHER", "108"},
        {"OTHER", "109"},  {"OTHER", "110"},  {"OTHER", "111"},   {"OTHER", "112"}, {"OTHER", "113"},
        {"OTHER", "254"},  {"OTHER", "255"},  {"OTHER", "511"},   {"OTHER", "512"}, {"OTHER", "600"},
        {"OTHER", "9999"}, {"OTHER", "[x"},   {"MSG", "900C"},    {"msg", "900c"},  {"MSG", "9001"},
        {"", "1"},         {"OPTION", "60024"}, {"OPTION", "1"},  {"NONE", "1"},    {"OTHER", ""},
    };
    LanguageFileCache cache;
    // Parses the same text from memory, so its answers must match the file reader byte for byte,
    // mark and line endings included.
    const IniKeyTable table(kTricky);
    for (const std::size_t limit : {kLangTextMaxBytes, kLangValueMaxBytes}) {
        for (const Case& c : cases) {
            // The reader's answer is the reference, so most cases are checked for agreement rather
            // than for a fixed value.
            const std::string expected = ReadIniValue(file, c.section, c.key, {}, limit);
            EXPECT_EQ(cache.Value(file, c.section, c.key, limit), expected) << c.section << "/" << c.key << " " << limit;
            EXPECT_EQ(table.Value(c.section, c.key, {}, limit), expected) << c.section << "/" << c.key << " " << limit;
        }
    }
    // A few answers spelled out, so that the reader and the cache cannot agree on a wrong one.
    EXPECT_EQ(cache.Value(file, "OTHER", "101", 511), "OK");
    // When quoted, the inner spaces stay, while the unquoted 101 above loses its padding.
    EXPECT_EQ(cache.Value(file, "OTHER", "102", 511), "  Cancel  ");
    // An opening quote with no closing one stays part of the value.
    EXPECT_EQ(cache.Value(file, "OTHER", "104", 511), "\"open");
    EXPECT_EQ(cache.Value(file, "OTHER", "106", 511), "\"\"");
    // Of the two 109 lines, the first wins.
    EXPECT_EQ(cache.Value(file, "OTHER", "109", 511), "first");
    // 113 exists only in the second [OTHER] section, and the expected empty answer shows that
    // section is not searched.
    EXPECT_EQ(cache.Value(file, "OTHER", "113", 511), "");
    EXPECT_EQ(cache.Value(file, "OTHER", "255", 254), std::string(253, 'b'));
    EXPECT_EQ(cache.Value(file, "OTHER", "254", 254), kLong254);
    EXPECT_EQ(cache.Value(file, "OTHER", "512", 511), std::string(510, 'e'));
    EXPECT_EQ(cache.Value(file, "OTHER", "600", 254), Repeat(84, "\xE4\xB8\xAD"));
    EXPECT_EQ(cache.Value(file, "OPTION", "60024", 511), "last line without an end");
    // The table returns the given default when the key is absent.
    EXPECT_EQ(table.Value("OTHER", "9999", "fallback", 511), "fallback");

    AppState app;
    app.ProgramFolder = folder.Path();
    // GetLangText looks the number up as a decimal key in [OTHER] of language/english.ini under
    // ProgramFolder, with the 254-byte limit.
    for (const int key : {1, 101, 102, 109, 254, 255, 511, 512, 600, 9999}) {
        EXPECT_EQ(GetLangText(app, key), ReadIniValue(file, "OTHER", std::to_string(key), {}, 254)) << key;
    }
    // ReadLangValue reads with the 511-byte limit.
    EXPECT_EQ(ReadLangValue(app, "MSG", "9001"), ReadIniValue(file, "MSG", "9001", {}, 511));
}

// The cache must not keep an answer once the file is removed, nor keep the empty answer once the
// file is written again.
TEST(LanguageFileCache, MissingOrRemovedFileGivesNothingUntilItAppears) {
    TempFolder folder;
    AppState app;
    app.ProgramFolder = folder.Path();
    EXPECT_EQ(GetLangText(app, 101), "");
    const auto file = folder.Write("language/english.ini", "[OTHER]\n101=OK\n");
    EXPECT_EQ(GetLangText(app, 101), "OK");
    std::filesystem::remove(file);
    EXPECT_EQ(GetLangText(app, 101), "");
    folder.Write("language/english.ini", "[OTHER]\n101=Back\n");
    EXPECT_EQ(GetLangText(app, 101), "Back");
}

TEST(LanguageFileCache, EditedFileShowsAtTheNextLookup) {
    TempFolder folder;
    AppState app;
    app.ProgramFolder = folder.Path();
    const auto file = folder.Write("language/english.ini", "[OTHER]\n101=Alpha\n");
    // Fixed times, so that the test does not depend on how finely the file system keeps them.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, earlier);
    EXPECT_EQ(GetLangText(app, 101), "Alpha");

    // Alpha and Bravo have the same length, so only the later write time can reveal the edit.
    folder.Write("language/english.ini", "[OTHER]\n101=Bravo\n");  // same size, later time
    std::filesystem::last_write_time(file, earlier + std::chrono::seconds(1));
    EXPECT_EQ(GetLangText(app, 101), "Bravo");

    // Charlie is longer but keeps the previous time, so the size alone must trigger a reload.
    folder.Write("language/english.ini", "[OTHER]\n101=Charlie\n");  // other size, same time
    std::filesystem::last_write_time(file, earlier + std::chrono::seconds(1));
    EXPECT_EQ(GetLangText(app, 101), "Charlie");
}

TEST(LanguageFileCache, EachCopyOfTheStateReadsItsOwnLanguageFile) {
    TempFolder folder;
    TempFolder otherFolder;
    folder.Write("language/english.ini", "[OTHER]\n101=OK\n");
    folder.Write("language/chinese.ini", "[OTHER]\n101=确定\n");
    otherFolder.Write("language/english.ini", "[OTHER]\n101=Other OK\n");
    AppState app;
    app.ProgramFolder = folder.Path();
    EXPECT_EQ(GetLangText(app, 101), "OK");
    SetAppLanguage(app, 2);
    EXPECT_EQ(GetLangText(app, 101), "确定");

    AppState copy = app;  // shares the cache
    // Changing the copy's language must not change what app reads, though both use one cache.
    SetAppLanguage(copy, 1);
    EXPECT_EQ(GetLangText(copy, 101), "OK");
    EXPECT_EQ(GetLangText(app, 101), "确定");
    // The copy now reads the other folder's file, even with the shared cache.
    copy.ProgramFolder = otherFolder.Path();
    EXPECT_EQ(GetLangText(copy, 101), "Other OK");

    AppState uncached = app;
    // Without a cache, the text still comes from the file.
    uncached.LanguageCache = nullptr;
    EXPECT_EQ(GetLangText(uncached, 101), "确定");
}

}  // namespace
}  // namespace mv38::base
