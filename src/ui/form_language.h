#pragma once

#include <QString>

class QWidget;
class QLineEdit;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {

// A window or control carries its caption key as the dynamic property "tag" (decimal text), the
// way the windows are designed; tooltips and menu captions may hold a key as well.
inline constexpr const char* kTagProperty = "tag";

// Puts the current language onto a whole window: caption, font, labels, menus, tabs, toolbar
// tooltips and numbered captions. A step that cannot apply is skipped.
void LoadFormLanguage(QWidget& window, const base::AppState& app);

// Captions of the buttons named CommandOK / CommandCancel (texts 101 and 102).
void SetOkCancelCaptions(QWidget& window, const base::AppState& app);
// Captions of the buttons named CommandClose / CommandHelp (the built-in Close and Help texts).
void SetCloseCaption(QWidget& window, const base::AppState& app);
void SetHelpCaption(QWidget& window, const base::AppState& app);
void SetCloseHelpCaptions(QWidget& window, const base::AppState& app);

// Keeps the standard edit menu of a text box from appearing, and brings it back.
void SuppressContextMenu(QLineEdit& box);
void RestoreContextMenu(QLineEdit& box);

// The leading decimal number of a text, 0 when it does not start with one.
int LeadingNumber(const QString& text);

}  // namespace mv38::ui
