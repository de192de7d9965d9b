#include "factory/factory_marker.h"

#include <array>
#include <fstream>

#include "codeplug/fixed_text.h"

namespace mv38::factory {

bool DetectFactoryMarker(const std::filesystem::path& programFolder) {
    std::ifstream stream(programFolder / "TestData.ini", std::ios::binary);
    if (!stream) return false;
    std::array<char, kFactoryMarkerRecordSize> record{};
    stream.read(record.data(), record.size());
    const auto length = static_cast<std::size_t>(stream.gcount());
    return codeplug::CleanFixedText(std::string_view(record.data(), length)) == kFactoryMarkerText;
}

}  // namespace mv38::factory
