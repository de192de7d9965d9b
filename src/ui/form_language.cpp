/*
 * Translates a window by walking all its child widgets and replacing numeric keys with texts from
 * the language table. Keys come from the "tag" property, from tooltips and from menu captions.
 * Labels, menus, tabs and toolbars need a whole-number key, while other controls accept a leading
 * number. On first sight a menu action moves its key into its tag, so translation can run again
 * after a language change. Texts 20 and 21 supply the window's font, and further helpers set
 * standard button captions and park a line edit's context-menu policy in a dynamic property.
 */
#include "ui/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "base/app_state.h"
#include "ui/lang_texts.h"

namespace mv38::ui {

namespace {

// This dynamic property holds the policy a line edit had before SuppressContextMenu.
constexpr const char* kSavedPolicyProperty = "savedContextMenuPolicy";

// A key as a whole decimal number, or nothing: a tag that is not a number leaves its caption alone.
std::optional<int> WholeNumber(const QString& text) {
    // Surrounding spaces are allowed, so " 12 " gives 12, while "12a" or an empty text gives
    // nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

void TranslateMenuAction(QAction& action, const base::AppState& app) {
    if (action.isSeparator()) return;
    // Menu items are designed with their key as caption; the first pass keeps it in the tag so
    // that a later language change can translate again.
    if (const auto key = WholeNumber(action.property(kTagProperty).toString())) {
        action.setText(LangText(app, *key));
    } else if (const auto caption = WholeNumber(action.text())) {
        action.setProperty(kTagProperty, QString::number(*caption));
        action.setText(LangText(app, *caption));
    }
    // Submenus are translated depth-first through the action that owns them.
    if (QMenu* menu = action.menu()) {
        for (QAction* item : menu->actions()) TranslateMenuAction(*item, app);
    }
}

void TranslateTabs(QTabBar& tabs, const base::AppState& app) {
    for (int i = 0; i < tabs.count(); ++i) {
        // A tab's key lives in its tab data, not its text, so the visible text can be replaced
        // without losing the key.
        if (const auto key = WholeNumber(tabs.tabData(i).toString())) tabs.setTabText(i, LangText(app, *key));
        if (const auto key = WholeNumber(tabs.tabToolTip(i))) tabs.setTabToolTip(i, LangText(app, *key));
    }
}

void TranslateToolBar(QToolBar& toolbar, const base::AppState& app) {
    for (QAction* button : toolbar.actions()) {
        if (button->isSeparator()) continue;
        // Only toolbar tooltips are translated; button texts stay as they are.
        if (const auto key = WholeNumber(button->toolTip())) button->setToolTip(LangText(app, *key));
    }
}

void SetCaption(QWidget& control, const QString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        frame->setTitle(caption);
    }
}

// Each specific widget type returns early, so the generic tag and tooltip handling at the end
// reaches only other widgets, such as buttons and group boxes.
void TranslateControl(QWidget& control, const base::AppState& app) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (const auto key = WholeNumber(label->property(kTagProperty).toString()))
            label->setText(LangText(app, *key));
        return;
    }
    if (auto* menuBar = qobject_cast<QMenuBar*>(&control)) {
        for (QAction* menu : menuBar->actions()) TranslateMenuAction(*menu, app);
        return;
    }
    if (qobject_cast<QMenu*>(&control)) return;  // reached through its menu bar
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        TranslateTabs(*tabs->tabBar(), app);
        return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        // A tab bar inside a tab widget is reached through that widget, so it is skipped here to
        // avoid translating it twice.
        if (!qobject_cast<QTabWidget*>(tabs->parentWidget())) TranslateTabs(*tabs, app);
        return;
    }
    if (auto* toolbar = qobject_cast<QToolBar*>(&control)) {
        TranslateToolBar(*toolbar, app);
        return;
    }
    // A leading number is enough here, so tag "1402x" uses key 1402, and 0 means the control has
    // no key.
    if (const int key = LeadingNumber(control.property(kTagProperty).toString()); key > 0)
        SetCaption(control, LangText(app, key));
    if (const int key = LeadingNumber(control.toolTip()); key > 0) control.setToolTip(LangText(app, key));
}

}  // namespace

// Counts the leading digits and converts only those, so "12ab" gives 12, while "ab12" and an empty
// text give 0.
int LeadingNumber(const QString& text) {
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit()) ++digits;
    return digits == 0 ? 0 : text.left(digits).toInt();
}

void LoadFormLanguage(QWidget& window, const base::AppState& app) {
    if (const auto key = WholeNumber(window.property(kTagProperty).toString()))
        window.setWindowTitle(LangText(app, *key));

    // Texts 20 and 21 set the font family and point size. An empty family, or a size that is not a
    // positive whole number, keeps the window's own value.
    QFont font = window.font();
    const QString family = LangText(app, 20);
    if (!family.isEmpty()) font.setFamily(family);
    if (const auto size = WholeNumber(LangText(app, 21)); size && *size > 0) font.setPointSize(*size);
    window.setFont(font);

    // findChildren is recursive, so every descendant, including those inside group boxes and tab
    // pages, gets the font and the translation.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->setFont(font);
        TranslateControl(*control, app);
    }
}

void SetOkCancelCaptions(QWidget& window, const base::AppState& app) {
    // findChild searches all descendants by object name, and a button that is missing is skipped.
    if (auto* ok = window.findChild<QAbstractButton*>("CommandOK")) ok->setText(LangText(app, 101));
    if (auto* cancel = window.findChild<QAbstractButton*>("CommandCancel")) cancel->setText(LangText(app, 102));
}

void SetCloseCaption(QWidget& window, const base::AppState& app) {
    if (auto* close = window.findChild<QAbstractButton*>("CommandClose"))
        close->setText(BuiltinText(app, Builtin::CloseCaption));
}

void SetHelpCaption(QWidget& window, const base::AppState& app) {
    if (auto* help = window.findChild<QAbstractButton*>("CommandHelp")) help->setText(BuiltinText(app, Builtin::HelpCaption));
}

void SetCloseHelpCaptions(QWidget& window, const base::AppState& app) {
    SetCloseCaption(window, app);
    SetHelpCaption(window, app);
}

void SuppressContextMenu(QLineEdit& box) {
    // Only the first suppression records the policy, so a second call cannot overwrite the saved
    // value with PreventContextMenu.
    if (!box.property(kSavedPolicyProperty).isValid())
        box.setProperty(kSavedPolicyProperty, static_cast<int>(box.contextMenuPolicy()));
    // Prevent, not None: None would hand the right click on to the parent window.
    box.setContextMenuPolicy(Qt::PreventContextMenu);
}

void RestoreContextMenu(QLineEdit& box) {
    const QVariant saved = box.property(kSavedPolicyProperty);
    if (!saved.isValid()) return;
    box.setContextMenuPolicy(static_cast<Qt::ContextMenuPolicy>(saved.toInt()));
    // Clearing the property lets a later suppression record afresh, and makes a repeated restore
    // do nothing.
    box.setProperty(kSavedPolicyProperty, QVariant());
}

}  // namespace mv38::ui
