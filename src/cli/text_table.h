#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv38::cli {

// Terminal columns a UTF-8 text takes: East Asian wide characters count two.
std::size_t DisplayWidth(std::string_view text);

// Rows of cells as aligned text: each column as wide as its widest cell, two blanks between
// columns, no blanks at the end of a line.
std::string FormatTable(const std::vector<std::vector<std::string>>& rows);

}  // namespace mv38::cli
