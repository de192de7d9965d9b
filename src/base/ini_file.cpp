/*
 * Parses and edits INI text by scanning it line by line. SplitLines keeps each line's own ending,
 * and SectionName and ReadKeyLine classify lines. Every reader counts only the first section of a
 * name and the first matching key in it. ReadIniValueFromText scans the text for one key, while
 * IniKeyTable scans once and stores every first key for repeated lookups. WriteIniValueToText
 * rebuilds the text with only the target line replaced or one line inserted, and the file
 * functions wrap these with whole-file reads and a truncating write.
 */
#include "base/ini_file.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace mv38::base {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// ASCII-only lowering, so bytes of UTF-8 names compare exactly and no locale affects the result.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string LowerName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = Lower(c);
    return lower;
}

std::string TableKey(std::string_view section, std::string_view key) {
    std::string joined = LowerName(section);
    joined += '\n';
    joined += LowerName(key);
    return joined;
}

struct Line {
    std::string_view text;  // without its line end
    std::string_view end;   // "\r\n", "\n" or empty for the last line
};

std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    while (!content.empty()) {
        const std::size_t newline = content.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({content, {}});
            break;
        }
        std::size_t textEnd = newline;
        // A CR just before the LF goes with the ending, not the text: "k=v\r\n" gives text "k=v"
        // and end "\r\n".
        if (textEnd > 0 && content[textEnd - 1] == '\r') --textEnd;
        lines.push_back({content.substr(0, textEnd), content.substr(textEnd, newline + 1 - textEnd)});
        content.remove_prefix(newline + 1);
    }
    return lines;
}

// The name of a section header line, or nothing when the line is not one.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    // Only the part up to the first ']' counts, so "[Main] x" names Main, and "[" alone is not a
    // header.
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ReadKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // Only a line whose first non-blank is ';' is a comment; a ';' after a value stays part of the
    // value.
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // Only the first '=' splits, so "a = b=c" gives key a and value b=c.
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

std::string_view Unquote(std::string_view value) {
    // A lone or mismatched quote, as in "x or 'x", is kept as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Step back over UTF-8 continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string_view WithoutByteOrderMark(std::string_view content) {
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    return content;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace

std::string ReadIniValueFromText(std::string_view content, std::string_view section,
                                 std::string_view key, std::string_view defaultValue,
                                 std::size_t maxBytes) {
    const std::string_view wantedSection = Trim(section);
    const std::string_view wantedKey = Trim(key);
    bool inSection = false;
    bool sectionSeen = false;
    for (const Line& line : SplitLines(WithoutByteOrderMark(content))) {
        if (const auto name = SectionName(line.text)) {
            // Only the first section of that name counts.
            if (inSection) break;
            inSection = !sectionSeen && SameName(*name, wantedSection);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection) continue;
        const auto keyLine = ReadKeyLine(line.text);
        if (keyLine && SameName(keyLine->key, wantedKey)) {
            return std::string(CutAtCharacter(Unquote(keyLine->value), maxBytes));
        }
    }
    return std::string(CutAtCharacter(defaultValue, maxBytes));
}

IniKeyTable::IniKeyTable(std::string_view content) {
    std::unordered_set<std::string> sectionsSeen;
    std::optional<std::string> currentSection;  // none before the first header and in a repeat
    for (const Line& line : SplitLines(WithoutByteOrderMark(content))) {
        if (const auto name = SectionName(line.text)) {
            // A section that appears again adds nothing: only its first occurrence counts.
            auto [where, first] = sectionsSeen.insert(LowerName(*name));
            currentSection = first ? std::optional<std::string>(*where) : std::nullopt;
            continue;
        }
        if (!currentSection) continue;
        if (const auto keyLine = ReadKeyLine(line.text)) {
            // try_emplace keeps the first value for a key, matching the reader's first-match rule.
            // Values are stored uncut so each Value call can cut to its own maxBytes.
            values_.try_emplace(TableKey(*currentSection, keyLine->key), Unquote(keyLine->value));
        }
    }
}

std::optional<IniKeyTable> IniKeyTable::FromFile(const std::filesystem::path& file) {
    const auto content = ReadWholeFile(file);
    if (!content) return std::nullopt;
    return IniKeyTable(*content);
}

std::string IniKeyTable::Value(std::string_view section, std::string_view key,
                               std::string_view defaultValue, std::size_t maxBytes) const {
    // Trimming here matches ReadIniValueFromText, which trims the wanted names before comparing
    // them.
    const auto found = values_.find(TableKey(Trim(section), Trim(key)));
    const std::string_view value = found == values_.end() ? defaultValue : std::string_view(found->second);
    return std::string(CutAtCharacter(value, maxBytes));
}

std::string ReadIniValue(const std::filesystem::path& file, std::string_view section,
                         std::string_view key, std::string_view defaultValue, std::size_t maxBytes) {
    const auto content = ReadWholeFile(file);
    if (!content) return std::string(CutAtCharacter(defaultValue, maxBytes));
    return ReadIniValueFromText(*content, section, key, defaultValue, maxBytes);
}

std::string WriteIniValueToText(std::string_view original, std::string_view section,
                                std::string_view key, std::string_view value) {
    const std::string_view content = original;
    const std::vector<Line> lines = SplitLines(content);
    // New lines use the first ending found, so a CRLF file stays CRLF; text with no line end gets
    // "\n".
    std::string_view lineEnd = "\n";
    for (const Line& line : lines) {
        if (!line.end.empty()) {
            lineEnd = line.end;
            break;
        }
    }
    const std::string newLine = std::string(Trim(key)) + "=" + std::string(value);

    // Find the section, the key's line in it and the last non-blank line of the section.
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::size_t lastContentLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            // Scanning stops at the next header after the wanted section, so lastContentLine ends
            // as the section's last non-blank line, or its header when it has none.
            if (sectionLine) break;
            if (SameName(*name, Trim(section))) {
                sectionLine = i;
                lastContentLine = i;
            }
            continue;
        }
        if (!sectionLine) continue;
        if (!Trim(lines[i].text).empty()) lastContentLine = i;
        const auto pair = ReadKeyLine(lines[i].text);
        if (pair && SameName(pair->key, Trim(key))) {
            keyLine = i;
            break;
        }
    }

    std::string result;
    const auto appendLine = [&](std::string_view text, std::string_view end) {
        result.append(text);
        result.append(end);
    };
    if (!sectionLine) {
        result.append(content);
        // Without this ending, the new header would join the last line.
        if (!content.empty() && content.back() != '\n') result.append(lineEnd);
        appendLine("[" + std::string(Trim(section)) + "]", lineEnd);
        appendLine(newLine, lineEnd);
        return result;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (keyLine && i == *keyLine) {
            // The replaced line keeps its own ending, and gains lineEnd if it was a last line
            // without one.
            appendLine(newLine, lines[i].end.empty() ? lineEnd : lines[i].end);
            continue;
        }
        const bool insertAfter = !keyLine && i == lastContentLine;
        appendLine(lines[i].text, lines[i].end.empty() && insertAfter ? lineEnd : lines[i].end);
        if (insertAfter) appendLine(newLine, lineEnd);
    }
    return result;
}

bool WriteIniValue(const std::filesystem::path& file, std::string_view section,
                   std::string_view key, std::string_view value) {
    std::string content;
    std::error_code error;
    // A missing file starts from empty text; an existing one that cannot be read is left
    // unwritten.
    if (std::filesystem::exists(file, error)) {
        const auto existing = ReadWholeFile(file);
        if (!existing) return false;
        content = *existing;
    }
    const std::string updated = WriteIniValueToText(content, section, key, value);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) return false;
    stream.write(updated.data(), static_cast<std::streamsize>(updated.size()));
    stream.close();
    return static_cast<bool>(stream);
}

}  // namespace mv38::base
