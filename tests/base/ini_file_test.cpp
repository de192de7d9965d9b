/*
 * Checks the INI text reader and writer against a sample with odd spacing, quotes, duplicate keys
 * and repeated sections. It then checks the file-level calls for a missing file, a length cut,
 * creating a file and writing into a missing folder.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace mv38::base {
namespace {

using testing::TempFolder;

// Every line ends in CR LF, which the reader has to handle.
constexpr std::string_view kSample =
    "; settings\r\n"
    "[Language]\r\n"
    "  IsFirstRun =  1  \r\n"
    "comPort=\"7\"\r\n"
    "Quoted='  padded  '\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "Twice=first\r\n"
    "Twice=second\r\n"
    "[other]\r\n"
    "comPort=9\r\n"
    "[LANGUAGE]\r\n"
    "Skin=later\r\n";

TEST(IniFile, ProfileReaderRules) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Beyond the inline notes, an unmatched quote stays in the value, a duplicate key gives the
    // first value, and a comment line is never read as a key.
    const Case cases[] = {
        {"language", "isfirstrun", "1"},   // names without regard to case, blanks trimmed
        {"language", "comPort", "7"},      // one pair of quotes removed
        {"language", "Quoted", "  padded  "},
        {"language", "Half", "\"open"},
        {"language", "Empty", ""},
        {"language", "Twice", "first"},
        {"language", "Skin", "default"},   // only the first section of a name counts
        {"other", "comPort", "9"},
        {"missing", "comPort", "default"},
        {"language", "; settings", "default"},
    };
    for (const Case& c : cases) {
        // The fallback "default" shows where a lookup finds nothing.
        EXPECT_EQ(ReadIniValueFromText(kSample, c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
    }
}

TEST(IniFile, MissingFileGivesTheDefaultAndLongValuesAreCut) {
    TempFolder folder;
    EXPECT_EQ(ReadIniValue(folder.Path() / "none.ini", "OTHER", "20", "x"), "x");
    // The bytes before the first header do not stop the section from being found.
    const auto file = folder.Write("texts.ini", "\xEF\xBB\xBF[OTHER]\n1=abcdef\n2=\xE4\xB8\xAD\xE6\x96\x87\n");
    // A limit of 4 bytes cuts "abcdef" to "abcd".
    EXPECT_EQ(ReadIniValue(file, "OTHER", "1", {}, 4), "abcd");
    // The second character would be cut in half at 4 bytes: the cut keeps whole characters.
    EXPECT_EQ(ReadIniValue(file, "OTHER", "2", {}, 4), "\xE4\xB8\xAD");
    EXPECT_EQ(ReadIniValue(file, "OTHER", "2"), "\xE4\xB8\xAD\xE6\x96\x87");
}

TEST(IniFile, WritingKeepsTheRestOfTheFile) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // New text gets LF line ends and existing CR LF is kept. A new key goes after the section's
    // last entry and before its blank line. A missing final line end is added before a new
    // section. An existing key found in any case and spacing is rewritten as key=value, using the
    // spelling given to the write.
    const Case cases[] = {
        {"", "language", "comPort", "3", "[language]\ncomPort=3\n"},
        {"[language]\r\nIsFirstRun=1\r\ncomPort=7\r\n", "language", "IsFirstRun", "0",
         "[language]\r\nIsFirstRun=0\r\ncomPort=7\r\n"},
        {"[Language]\nSkin=a\n\n[x]\nk=v\n", "LANGUAGE", "comPort", "3",
         "[Language]\nSkin=a\ncomPort=3\n\n[x]\nk=v\n"},
        {"[x]\nk=v", "language", "comPort", "3", "[x]\nk=v\n[language]\ncomPort=3\n"},
        {"[language]", "language", "comPort", "3", "[language]\ncomPort=3\n"},
        {"; note\n[language]\n COMPORT = 5 \nStopBit=0\n", "language", "comPort", "3",
         "; note\n[language]\ncomPort=3\nStopBit=0\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteIniValueToText(c.before, c.section, c.key, c.value), c.after) << c.before;
        // Each written text must give back the written value when read.
        EXPECT_EQ(ReadIniValueFromText(c.after, c.section, c.key), c.value) << c.before;
    }
}

TEST(IniFile, WritingCreatesTheFileAndFailsCleanly) {
    TempFolder folder;
    const auto file = folder.Path() / "mysetup.ini";
    ASSERT_TRUE(WriteIniValue(file, "language", "IsFirstRun", "0"));
    ASSERT_TRUE(WriteIniValue(file, "language", "comPort", "3"));
    ASSERT_TRUE(WriteIniValue(file, "language", "IsFirstRun", "1"));
    // The third write replaces the first one in place, so the keys keep the order in which they
    // were first written.
    EXPECT_EQ(folder.Read("mysetup.ini"), "[language]\nIsFirstRun=1\ncomPort=3\n");
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(WriteIniValue(folder.Path() / "no-such-folder" / "a.ini", "s", "k", "v"));
}

}  // namespace
}  // namespace mv38::base
