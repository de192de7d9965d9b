#include "base/language_cache.h"

#include <optional>
#include <system_error>
#include <utility>

namespace mv38::base {

std::string LanguageFileCache::Value(const std::filesystem::path& file, std::string_view section,
                                     std::string_view key, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // Missing (or not a regular file): the reader would give the default, the empty text.
        files_.erase(file);
        return {};
    }
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, error);
    if (error) {
        files_.erase(file);
        return ReadIniValue(file, section, key, {}, maxBytes);
    }
    const FileStamp stamp{size, modified};
    auto found = files_.find(file);
    if (found == files_.end() || !(found->second.stamp == stamp)) {
        // The stamp is taken before the read: a change while reading shows as a new stamp next time.
        std::optional<IniKeyTable> keys = IniKeyTable::FromFile(file);
        if (!keys) {
            if (found != files_.end()) files_.erase(found);
            return {};
        }
        found = files_.insert_or_assign(file, ParsedFile{stamp, std::move(*keys)}).first;
    }
    return found->second.keys.Value(section, key, {}, maxBytes);
}

}  // namespace mv38::base
