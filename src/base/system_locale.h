#pragma once

#include <cstdint>
#include <string_view>

namespace mv38::base {

inline constexpr std::uint32_t kChineseLocaleId = 0x0804;  // Chinese, People's Republic of China
inline constexpr std::uint32_t kEnglishLocaleId = 0x0409;

// The locale identifier of the first set of LC_ALL, LC_MESSAGES and LANG: a value beginning with
// "zh_CN" is Chinese (PRC); every other value, other Chinese locales included, counts as English.
std::uint32_t LocaleIdFromEnvironment(std::string_view lcAll, std::string_view lcMessages,
                                      std::string_view lang);

}  // namespace mv38::base
