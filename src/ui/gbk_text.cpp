#include "ui/gbk_text.h"

#include <QList>

#include "codeplug/conversions/gbk_text.h"

namespace mv38::ui {

QString FromGbk(std::string_view bytes) {
    return QString::fromStdString(codeplug::GbkToUtf8Lenient(bytes));
}

std::string ToGbk(const QString& text) {
    if (auto whole = codeplug::Utf8ToGbk(text.toStdString())) return *whole;
    // A character the code page lacks becomes "?", as a typed text cannot be refused here.
    std::string bytes;
    for (const uint code : text.toUcs4()) {
        const char32_t character = code;
        const QString one = QString::fromUcs4(&character, 1);
        bytes += codeplug::Utf8ToGbk(one.toStdString()).value_or("?");
    }
    return bytes;
}

}  // namespace mv38::ui
