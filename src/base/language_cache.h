#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/ini_file.h"

namespace mv38::base {

// The keys of each language file read so far. A file is parsed once and parsed again only when
// its size or modification time differs from what they were when it was parsed, so an edited or
// replaced file still shows at the next lookup. Files that cannot be read are never kept: every
// lookup tries them again. Used from the user-interface thread only, like the rest of the state.
class LanguageFileCache {
public:
    // What ReadIniValue(file, section, key, {}, maxBytes) gives for the file as it is now.
    std::string Value(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::size_t maxBytes);

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const FileStamp&) const = default;
    };
    struct ParsedFile {
        FileStamp stamp;
        IniKeyTable keys;
    };
    std::map<std::filesystem::path, ParsedFile> files_;
};

}  // namespace mv38::base
