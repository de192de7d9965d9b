/*
 * Checks when DetectFactoryMarker, given a folder, reports the marker in its TestData.ini. The
 * file's first kFactoryMarkerRecordSize bytes must hold the exact marker text, followed only by
 * blanks or NULs. Anything beyond that record is ignored.
 */
#include "factory/factory_marker.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace mv38::factory {
namespace {

using testing::TempFolder;

// Pads with the given byte up to the record size, or cuts the text down to it when longer.
std::string Padded(std::string text, char pad, std::size_t size = kFactoryMarkerRecordSize) {
    text.resize(size, pad);
    return text;
}

TEST(FactoryMarker, OnlyTheExactMarkerShowsTheCommand) {
    const std::string marker(kFactoryMarkerText);
    struct Case {
        const char* what;
        std::string content;
        bool shown;
    };
    // A NUL does not end the text: any byte other than blank or NUL after it refuses the marker,
    // even in the record's last byte. A file shorter than the record passes if the marker is
    // complete. A tab is not padding, and case matters.
    const Case cases[] = {
        {"blank padded", Padded(marker, ' '), true},
        {"NUL padded", Padded(marker, '\0'), true},
        {"blanks and NULs mixed", Padded(marker + std::string(" \0 \0", 4), '\0'), true},
        {"NUL then text", Padded(marker + std::string("\0X", 2), '\0'), false},
        {"NUL then text, blank padded", Padded(marker + std::string("\0junk", 5), ' '), false},
        {"text in the last byte of the record", Padded(marker, '\0', kFactoryMarkerRecordSize - 1) + "X", false},
        {"bytes after the record", Padded(marker, ' ') + "anything at all", true},
        {"NUL padded, bytes after the record", Padded(marker, '\0') + "X", true},
        {"exactly the text", marker, true},
        {"short, blank padded", marker + "   ", true},
        {"other case", Padded("mv38 factory test", ' '), false},
        {"text after the marker", Padded(marker + " X", ' '), false},
        {"leading blank", Padded(" " + marker, ' '), false},
        {"marker beyond the record", std::string(kFactoryMarkerRecordSize, ' ') + marker, false},
        {"cut short", marker.substr(0, 10), false},
        {"empty", "", false},
        {"tab padded", Padded(marker, '\t'), false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("TestData.ini", c.content);
        EXPECT_EQ(DetectFactoryMarker(folder.Path()), c.shown) << c.what;
    }
}

// A missing file and a folder named TestData.ini both report no marker.
TEST(FactoryMarker, NoFileOrAFolderInItsPlace) {
    TempFolder folder;
    EXPECT_FALSE(DetectFactoryMarker(folder.Path()));
    std::filesystem::create_directories(folder.Path() / "TestData.ini");
    EXPECT_FALSE(DetectFactoryMarker(folder.Path()));
}

}  // namespace
}  // namespace mv38::factory
