/*
 * Converts between twips and pixels using the widget's horizontal logical DPI, rounding to the
 * nearest value.
 */
#include "ui/twips.h"

#include <QWidget>
#include <cmath>

namespace mv38::ui {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

int TwipsToPixels(const QWidget& widget, int twips) {
    // At 96 DPI, 1440 twips give 96 pixels.
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / kTwipsPerInch));
}

int PixelsToTwips(const QWidget& widget, int pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / widget.logicalDpiX()));
}

}  // namespace mv38::ui
