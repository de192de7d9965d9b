/*
 * Picks a locale id from the first non-empty value of LC_ALL, LC_MESSAGES and LANG, judged only by
 * its first five characters.
 */
#include "base/system_locale.h"

namespace mv38::base {

std::uint32_t LocaleIdFromEnvironment(std::string_view lcAll, std::string_view lcMessages,
                                      std::string_view lang) {
    std::string_view locale = lcAll;
    if (locale.empty()) locale = lcMessages;
    if (locale.empty()) locale = lang;
    return locale.substr(0, 5) == "zh_CN" ? kChineseLocaleId : kEnglishLocaleId;
}

}  // namespace mv38::base
