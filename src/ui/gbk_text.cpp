#include "ui/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace mv38::ui {

QString FromGbk(std::string_view bytes) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    if (!encoder.isValid()) return text.toLatin1().toStdString();
    const QByteArray bytes = encoder(text);
    return bytes.toStdString();
}

}  // namespace mv38::ui
