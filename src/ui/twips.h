#pragma once

class QWidget;

namespace mv38::ui {

// The window measures are given in twips (1/1440 inch); the screen works in pixels.
int TwipsToPixels(const QWidget& widget, int twips);
int PixelsToTwips(const QWidget& widget, int pixels);

}  // namespace mv38::ui
