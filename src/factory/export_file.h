#pragma once

#include <filesystem>
#include <string>

namespace mv38::base {
class Prompts;
}  // namespace mv38::base

namespace mv38::codeplug {
class CodeplugImage;
}

namespace mv38::factory {

struct TestRecorder;

// The production export, lines ended by CR LF, texts in GBK:
//   RecordedChannels,9
//   "<line>"            9 lines per recorded channel
//   0 or 1              one mark per 16-byte block, 810 lines
//   0..255              one image byte per line, 12960 lines
std::string ExportFileText(const TestRecorder& recorder, const codeplug::CodeplugImage& image);

// Writes the export; a file that cannot be written shows "错误！文件无法操作！" and keeps any
// previous file with that name as it was. Returns true when the file was written.
bool WriteExportFile(const std::filesystem::path& path, const TestRecorder& recorder,
                     const codeplug::CodeplugImage& image, base::Prompts& prompts);

}  // namespace mv38::factory
