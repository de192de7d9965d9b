#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv38::codeplug {

// Record texts, data files, device information and the production export hold GBK (code page
// 936); the program works in UTF-8. ASCII is the same in both.

// UTF-8 to GBK bytes; nothing when the text is not valid UTF-8 or holds a character GBK lacks.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// GBK bytes to UTF-8; nothing when the bytes are not valid GBK.
std::optional<std::string> GbkToUtf8(std::string_view gbk);

// GBK bytes to UTF-8 for display: each byte that does not decode becomes "?".
std::string GbkToUtf8Lenient(std::string_view gbk);

}  // namespace mv38::codeplug
