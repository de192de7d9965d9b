/*
 * Tests that reading Setting.ini from the program folder leaves all four feature switches at zero
 * whatever the file holds. Writing them back puts eight zero bytes at the start of the file and
 * keeps any bytes after the eighth. A program folder that does not exist is read and written with
 * no error reaching the test.
 */
#include "program/feature_switches.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace mv38::program {
namespace {

using testing::TempFolder;

// Each case gets its own temporary folder, so no file carries over between cases. The "longer"
// case shows that only the first eight bytes are replaced, so "tail" survives. The "missing" case
// shows that the write creates the file.
TEST(FeatureSwitches, AreZeroWhateverTheFileHoldsAndWrittenAsZeroAtExit) {
    struct Case {
        const char* what;
        std::string before;
        bool exists;
        std::string after;
    };
    // Four 16-bit switches take eight bytes.
    const std::string zeros(8, '\0');
    const Case cases[] = {
        {"all set", std::string("\x01\x00\x01\x00\x01\x00\x01\x00", 8), true, zeros},
        {"short", std::string("\x01\x00", 2), true, zeros},
        {"longer", std::string("\x05\x00\x05\x00\x05\x00\x05\x00tail", 12), true, zeros + "tail"},
        {"missing", "", false, zeros},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        base::AppState app;
        app.ProgramFolder = folder.Path();
        if (c.exists) folder.Write("Setting.ini", c.before);
        ReadFeatureSwitches(app);
        // A value-initialised array has all four switches at zero.
        EXPECT_EQ(app.FeatureSwitches, (std::array<std::int16_t, 4>{})) << c.what;
        WriteFeatureSwitches(app);
        EXPECT_EQ(folder.Read("Setting.ini"), c.after) << c.what;
    }
}

TEST(FeatureSwitches, UnwritableFolderIsIgnored) {
    base::AppState app;
    app.ProgramFolder = "/nonexistent/mv38/program";
    ReadFeatureSwitches(app);
    WriteFeatureSwitches(app);
    EXPECT_EQ(app.FeatureSwitches, (std::array<std::int16_t, 4>{}));
}

}  // namespace
}  // namespace mv38::program
