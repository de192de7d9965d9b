#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace mv38::ui {

// Record texts, device information and file names in the radio's 8-bit code page (GBK).
QString FromGbk(std::string_view bytes);
std::string ToGbk(const QString& text);

}  // namespace mv38::ui
