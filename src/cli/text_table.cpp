/*
 * Aligns text for a terminal by measuring UTF-8 strings in screen columns rather than in bytes.
 */
#include "cli/text_table.h"

#include <algorithm>
#include <cstdint>

namespace mv38::cli {
namespace {

// Code points inside these ranges count two columns. Everything else, including every code point
// above 0xFFFF, counts one.
bool IsWide(std::uint32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6);
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::uint32_t code = lead;
        // The lead byte sets the sequence length and keeps its payload bits. A stray continuation
        // byte falls under length 1 and counts one column.
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1F;
        }
        // Stops at the end of the text, so a cut-off sequence is never read past. For example, E4
        // B8 AD gives 0x4 → 0x138 → 0x4E2D, which is wide, so it counts 2.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        width += IsWide(code) ? 2 : 1;
        i += length;
    }
    return width;
}

std::string FormatTable(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Rows may differ in length, so the widths vector grows to fit the longest row.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) line += "  ";
            line += row[column];
            // Padding uses display width, so wide characters still align. A row's last cell gets
            // no padding.
            if (column + 1 < row.size()) line.append(widths[column] - DisplayWidth(row[column]), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    return text;
}

}  // namespace mv38::cli
