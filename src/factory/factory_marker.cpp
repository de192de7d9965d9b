#include "factory/factory_marker.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace mv38::factory {

bool DetectFactoryMarker(const std::filesystem::path& programFolder) {
    std::ifstream stream(programFolder / "TestData.ini", std::ios::binary);
    if (!stream) return false;
    std::array<char, kFactoryMarkerRecordSize> record{};
    stream.read(record.data(), record.size());
    const std::string_view text(record.data(), static_cast<std::size_t>(stream.gcount()));
    // A NUL does not end the text here: whatever follows the marker must be padding too.
    return text.starts_with(kFactoryMarkerText) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(kFactoryMarkerText.size()), text.end(),
                       [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace mv38::factory
