// Draws the two start pictures, StartE.jpg and StartC.jpg, into the folder given as argument.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws a 480 by 270 picture: a top-to-bottom gradient, arcs around a mast point, the mast itself,
// then three lines of text, saved as JPEG at quality 90.
void DrawPicture(const QString& path, const QString& family, const QString& subtitle, const QString& footer) {
    QImage image(480, 270, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(18, 52, 96));
    sky.setColorAt(1, QColor(6, 18, 40));
    painter.fillRect(image.rect(), sky);

    // Radio waves spreading from a mast on the right.
    painter.setPen(QPen(QColor(90, 170, 230, 150), 3));
    const QPointF mast(395, 150);
    for (int ring = 1; ring <= 4; ++ring) {
        const double radius = 22.0 * ring;
        // Qt angles are in sixteenths of a degree, so the first arc spans -50° to 50° on the right
        // and the second spans 130° to 230° on the left; the radii run 22, 44, 66 and 88.
        painter.drawArc(QRectF(mast.x() - radius, mast.y() - radius, 2 * radius, 2 * radius), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(mast.x() - radius, mast.y() - radius, 2 * radius, 2 * radius), 130 * 16, 100 * 16);
    }
    painter.setPen(QPen(QColor(220, 230, 240), 4));
    // The mast runs from the centre of the arcs straight down to y 240.
    painter.drawLine(mast, QPointF(mast.x(), 240));

    painter.setPen(Qt::white);
    QFont title(family, 40, QFont::Bold);
    painter.setFont(title);
    // Title, subtitle and footer sit in boxes 340 wide, stacked at y 60, 130 and 225, left-aligned
    // and centred vertically.
    painter.drawText(QRectF(30, 60, 340, 70), Qt::AlignLeft | Qt::AlignVCenter, "MV_38");
    QFont line(family, 15);
    painter.setFont(line);
    painter.setPen(QColor(200, 220, 240));
    painter.drawText(QRectF(32, 130, 340, 40), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    QFont small(family, 10);
    painter.setFont(small);
    painter.setPen(QColor(150, 170, 190));
    painter.drawText(QRectF(32, 225, 340, 30), Qt::AlignLeft | Qt::AlignVCenter, footer);
    painter.end();
    image.save(path, "JPG", 90);
}

}  // namespace

int main(int argc, char** argv) {
    // The GUI application provides the font handling that QPainter needs to draw text.
    QGuiApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    DrawPicture(folder.filePath("StartE.jpg"), "DejaVu Sans", "Programming Software", "Loading ...");
    DrawPicture(folder.filePath("StartC.jpg"), "Noto Sans CJK SC", QString::fromUtf8("对讲机编程软件"),
                QString::fromUtf8("正在启动 ..."));
    return 0;
}
