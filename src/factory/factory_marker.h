#pragma once

#include <filesystem>
#include <string_view>

namespace mv38::factory {

// What the first 128 bytes of TestData.ini in the program folder hold on a production machine,
// blank or NUL padded; it shows the automatic-test command.
inline constexpr std::string_view kFactoryMarkerText = "MV38 FACTORY TEST";
inline constexpr std::size_t kFactoryMarkerRecordSize = 128;

// True when the first 128 bytes of TestData.ini in the folder hold the marker text followed by
// nothing but blanks and NULs. A missing, unreadable or different file gives false, silently; a
// file shorter than 128 bytes is read as far as it goes.
bool DetectFactoryMarker(const std::filesystem::path& programFolder);

}  // namespace mv38::factory
