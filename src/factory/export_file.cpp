/*
 * Builds the production export text from a TestRecorder and a codeplug image, then writes it.
 * ExportFileText emits a header line with the channel count and lines per channel, then the stored
 * channel lines quoted and converted to GBK, then one line per block mark, then one line per image
 * byte. WriteExportFile writes that text through WriteFileReplacing and shows an error prompt when
 * the write fails.
 */
#include "factory/export_file.h"

#include <algorithm>
#include <span>

#include "base/file_io.h"
#include "base/prompts.h"
#include "codeplug/conversions/gbk_text.h"
#include "codeplug/image/codeplug_image.h"
#include "factory/test_recorder.h"

namespace mv38::factory {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string ExportFileText(const TestRecorder& recorder, const codeplug::CodeplugImage& image) {
    std::string text;
    // A negative RecordedChannels is read as zero, so the header never shows a negative count.
    const int channels = std::max<int>(recorder.RecordedChannels, 0);
    text += std::to_string(channels) + "," + std::to_string(TestRecorder::kLinesPerChannel);
    text += kLineEnd;
    // The line count is capped by the lines actually stored. For example, 5 channels give 45
    // lines, but the loop never reads past ChannelLines.size().
    const auto lines = std::min<std::size_t>(static_cast<std::size_t>(channels) * TestRecorder::kLinesPerChannel,
                                             recorder.ChannelLines.size());
    for (std::size_t line = 0; line < lines; ++line) {
        text += '"';
        // The lines are the recorder's own texts, which GBK always holds.
        text += codeplug::Utf8ToGbk(recorder.ChannelLines[line]).value_or(recorder.ChannelLines[line]);
        text += '"';
        text += kLineEnd;
    }
    for (const std::uint8_t mark : recorder.BlockMarks) {
        text += std::to_string(mark);
        text += kLineEnd;
    }
    for (const std::uint8_t byte : image.All()) {
        text += std::to_string(byte);
        text += kLineEnd;
    }
    return text;
}

bool WriteExportFile(const std::filesystem::path& path, const TestRecorder& recorder,
                     const codeplug::CodeplugImage& image, base::Prompts& prompts) {
    const std::string text = ExportFileText(recorder, image);
    // The span views the string's own characters as bytes without copying them. It stays valid
    // because text is a local that lives until the write returns.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (base::WriteFileReplacing(path, bytes)) return true;
    prompts.ShowMessage("错误！文件无法操作！", base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
    return false;
}

}  // namespace mv38::factory
