/*
 * Checks the factory export file line by line. It holds a header with the count of recorded
 * channels and the lines per channel, then nine quoted lines per memory channel, then one 0-or-1
 * mark per image block, then each image byte as decimal text, every line ending in CR LF. ExportOf
 * runs an encode with the recorder in automatic-test mode and reads back what WriteExportFile
 * wrote. Other tests feed ExportFileText a hand-filled recorder, or point the write at a folder
 * that does not exist.
 */
#include "factory/export_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codeplug/codeplug_passes.h"
#include "program/program_state.h"
#include "support/codes_to_correct.h"
#include "support/sample_configuration.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::factory {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Splits on CR LF only. A trailing CR LF yields no empty last line, so the count equals the number
// of terminated lines; empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));  // an unterminated last line shows as a failure
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Appends at position ChannelCount and then raises the count; nothing checks that the list still
// has room.
void AddChannel(program::ProgramState& state, int number) {
    auto& list = state.Config.Channels;
    auto& record = list.Records[static_cast<std::size_t>(list.ChannelCount++)];
    record = codeplug::DefaultChannel(number);
    record.InUse = 1;
    record.RxFrequency = "044550000";
}

// The export as the automatic-test window makes it, with the selection it opens with.
std::vector<std::string> ExportOf(program::ProgramState& state) {
    ScriptedPrompts prompts;
    // The flag is set before the image is cleared and every part encoded, and it is cleared again
    // once the file is written, so the state leaves with the flag as it came.
    state.Recorder.AutoTestActive = true;
    codeplug::ClearImage(state.Image, &state.Recorder);
    codeplug::CodecContext context = state.Codecs();
    EXPECT_TRUE(codeplug::EncodeAll(context).Ok);
    TempFolder folder;
    const auto path = folder.Path() / "test.EPM";
    EXPECT_TRUE(WriteExportFile(path, state.Recorder, state.Image, prompts));
    state.Recorder.AutoTestActive = false;
    return Lines(folder.Read("test.EPM"));
}

TEST(ExportFile, DefaultSelectionMarksTheBitmapsAndTheMemoryChannels) {
    program::ProgramState state;
    for (int number : {201, 5, 1, 203, 200}) AddChannel(state, number);
    const std::vector<std::string> lines = ExportOf(state);

    constexpr int kChannels = 3;
    // The 810 marks cover the 12960 image bytes at 16 bytes each. Only 5, 1 and 200 count as
    // recorded channels, so 201 and 203 add no lines.
    ASSERT_EQ(lines.size(), 1U + 9 * kChannels + 810 + 12960);
    EXPECT_EQ(lines[0], "3,9");
    // List order: channel 5 first, the VFO and TRF records never.
    EXPECT_EQ(lines[1], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|5\"");
    EXPECT_EQ(lines[10], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|1\"");
    EXPECT_EQ(lines[19], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|200\"");
    std::vector<int> marked;
    for (int block = 0; block < 810; ++block) {
        const std::string& mark = lines[1 + 9 * kChannels + static_cast<std::size_t>(block)];
        ASSERT_TRUE(mark == "0" || mark == "1") << mark;
        if (mark == "1") marked.push_back(block);
    }
    EXPECT_EQ(marked, (std::vector<int>{0, 1, 8, 9, 398, 399, 404, 405, 406, 407}));
    const std::size_t imageStart = 1 + 9 * kChannels + 810;
    for (std::size_t address = 0; address < 12960; ++address) {
        ASSERT_EQ(lines[imageStart + address], std::to_string(state.Image.Byte(address))) << address;
    }
}

TEST(ExportFile, HoldsTheImageAWriteSendsAndTheTonesAsTheListShowsThem) {
    program::ProgramState state;
    state.Config = testing::ConfigurationWithCodesToCorrect();
    const codeplug::Configuration before = state.Config;
    const std::vector<std::string> lines = ExportOf(state);
    // Exporting leaves the configuration exactly as it was before the encode.
    EXPECT_EQ(state.Config, before);

    // Every memory channel of the list is recorded, the one not in use as well.
    ASSERT_EQ(lines.size(), 1U + 9 * 3 + 810 + 12960);
    EXPECT_EQ(lines[0], "3,9");
    const std::string decode = "\"\xBD\xE2\xC2\xEB|";  // 解码
    const std::string encode = "\"\xB1\xE0\xC2\xEB|";  // 编码
    EXPECT_EQ(lines[5], decode + "62.5\"");
    EXPECT_EQ(lines[6], encode + "D000N\"");
    EXPECT_EQ(lines[14], decode + "D000N\"");

    // The image bytes must match an encode of the untouched configuration, which is the image a
    // write would send.
    const codeplug::CodeplugImage written = testing::EncodedImage(before);
    const std::size_t imageStart = 1 + 9 * 3 + 810;
    for (std::size_t address = 0; address < 12960; ++address) {
        ASSERT_EQ(lines[imageStart + address], std::to_string(written.Byte(address))) << address;
    }
}

TEST(ExportFile, ListWithoutMemoryChannelsStillHoldsMarksAndImage) {
    program::ProgramState state;
    AddChannel(state, 202);
    const std::vector<std::string> lines = ExportOf(state);
    // Channel 202 alone is not recorded, so the header reads 0 and the file goes straight to the
    // 810 marks.
    ASSERT_EQ(lines.size(), 1U + 810 + 12960);
    EXPECT_EQ(lines[0], "0,9");
}

TEST(ExportFile, ChannelLinesAreQuotedGbk) {
    TestRecorder recorder;
    recorder.RecordedChannels = 1;
    for (int k = 0; k < 9; ++k) recorder.ChannelLines[static_cast<std::size_t>(k)] = "x|" + std::to_string(k);
    recorder.ChannelLines[0] = "显示信道ID|1";
    const std::vector<std::string> lines = Lines(ExportFileText(recorder, codeplug::CodeplugImage{}));
    ASSERT_EQ(lines.size(), 1U + 9 + 810 + 12960);
    EXPECT_EQ(lines[1], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|1\"");
    EXPECT_EQ(lines[9], "\"x|8\"");
}

TEST(ExportFile, UnwritableFileShowsTheFileMessage) {
    TempFolder folder;
    ScriptedPrompts prompts;
    EXPECT_FALSE(WriteExportFile(folder.Path() / "missing" / "test.EPM", TestRecorder{}, codeplug::CodeplugImage{},
                                 prompts));
    // The path's folder is missing, so the write returns false after exactly one prompt.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"错误！文件无法操作！"});
}

}  // namespace
}  // namespace mv38::factory
