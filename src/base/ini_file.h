#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mv38::base {

// Our reader and writer of INI files, with the rules of the classic profile reader: section and
// key names compared without regard to case, blanks around names and values trimmed, one pair of
// enclosing quotes (" or ') removed from a value, the first occurrence of a section or key
// counting, lines starting with ";" ignored. A missing file, section or key gives the default.
// Files are read as bytes: the language files are UTF-8, the settings file ASCII.

// Reads the value of the key; a value longer than maxBytes is cut to that many bytes (at a UTF-8
// character boundary, so a cut never leaves half a character).
std::string ReadIniValue(const std::filesystem::path& file, std::string_view section,
                         std::string_view key, std::string_view defaultValue = {},
                         std::size_t maxBytes = 511);

// The same over text already in memory.
std::string ReadIniValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key, std::string_view defaultValue = {},
                                 std::size_t maxBytes = 511);

// Every key of an INI text, read once with the rules above, for many lookups of the same text.
// Value gives what ReadIniValueFromText gives for the same text and arguments.
class IniKeyTable {
public:
    IniKeyTable() = default;
    explicit IniKeyTable(std::string_view content);
    // The table of the file, or nothing when it cannot be opened or read.
    static std::optional<IniKeyTable> FromFile(const std::filesystem::path& file);

    std::string Value(std::string_view section, std::string_view key, std::string_view defaultValue = {},
                      std::size_t maxBytes = 511) const;

private:
    // The first occurrence of each key of the first section of each name, unquoted and uncut,
    // under the section and key names in lower case joined by a line feed (which neither can hold).
    std::unordered_map<std::string, std::string> values_;
};

// Writes key=value into the section, replacing the key's first line or adding it at the end of
// the section, adding the section at the end of the file, creating the file when it is missing.
// Every other line stays as it was. Returns false when the file cannot be written.
bool WriteIniValue(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value);

// The same over text in memory; returns the new text.
std::string WriteIniValueToText(std::string_view content, std::string_view section,
                                std::string_view key, std::string_view value);

}  // namespace mv38::base
