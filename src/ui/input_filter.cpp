#include "ui/input_filter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string_view>

namespace mv38::ui {

namespace {

struct KindRule {
    InputKind kind;
    std::string_view allowed;  // after the case change; ASCII only, so length in bytes = characters
    bool upperCase;            // a-z become A-Z before the check
    bool onePointAtMost;
    Qt::InputMethodHints hints;
};

constexpr std::array kRules{
    KindRule{InputKind::Digits, "0123456789", false, false, Qt::ImhDigitsOnly},
    KindRule{InputKind::Decimal, "0123456789.", false, true, Qt::ImhFormattedNumbersOnly},
    KindRule{InputKind::Name, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-", true, false,
             Qt::ImhUppercaseOnly | Qt::ImhLatinOnly},
    KindRule{InputKind::HexDigits, "0123456789ABCDEF", true, false, Qt::ImhUppercaseOnly | Qt::ImhLatinOnly},
    KindRule{InputKind::DtmfDigits, "0123456789ABCD*#", true, false, Qt::ImhDialableCharactersOnly},
};

const KindRule& RuleOf(InputKind kind) {
    const auto* rule = std::find_if(kRules.begin(), kRules.end(), [kind](const KindRule& r) { return r.kind == kind; });
    Q_ASSERT(rule != kRules.end());
    return *rule;
}

bool Allowed(const KindRule& rule, QChar c) {
    return c.unicode() < 128 && rule.allowed.find(static_cast<char>(c.unicode())) != std::string_view::npos;
}

// The control Tab would move to from `from`, or null when Tab would wrap around to the first
// control of the window. The window itself marks the wrap in Qt's circular focus chain.
QWidget* NextTabStop(QWidget& from) {
    QWidget* window = from.window();
    for (QWidget* w = from.nextInFocusChain(); w != nullptr && w != &from; w = w->nextInFocusChain()) {
        if (w == window) return nullptr;
        // A list's own line edit hands its focus to the list: it is no stop of its own.
        if (w->window() != window || w->focusProxy() != nullptr || from.isAncestorOf(w)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        return w;
    }
    return nullptr;
}

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* control = qobject_cast<QWidget*>(watched);
        QWidget* next = control != nullptr ? NextTabStop(*control) : nullptr;
        // Left unhandled, Enter reaches the dialog, which presses its default button.
        if (next == nullptr || qobject_cast<QPushButton*>(next) != nullptr) return false;
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
};

}  // namespace

InputFilter::InputFilter(InputKind kind, int maxLength, QObject* parent)
    : QValidator(parent), kind_(kind), maxLength_(std::max(maxLength, 0)) {}

QValidator::State InputFilter::validate(QString& text, int& position) const {
    const KindRule& rule = RuleOf(kind_);
    QString kept;
    kept.reserve(text.size());
    qsizetype keptBeforeCursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (rule.upperCase && c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
        if (!Allowed(rule, c)) continue;
        kept += c;
        if (i < position) ++keptBeforeCursor;
    }
    if (rule.onePointAtMost && kept.count(u'.') > 1) return Invalid;

    if (kept.size() > maxLength_) {
        // The box held at most maxLength characters before this change, and the inserted text
        // ends at the cursor: cutting just before the cursor drops the end of what came in.
        const qsizetype excess = kept.size() - maxLength_;
        const qsizetype beforeCursor = std::min(excess, keptBeforeCursor);
        kept.remove(keptBeforeCursor - beforeCursor, beforeCursor);
        keptBeforeCursor -= beforeCursor;
        kept.truncate(maxLength_);
        keptBeforeCursor = std::min(keptBeforeCursor, kept.size());
    }
    text = kept;
    position = static_cast<int>(keptBeforeCursor);
    return Acceptable;
}

void AttachInputFilter(QLineEdit& box, InputKind kind, int maxLength) {
    box.setValidator(new InputFilter(kind, maxLength, &box));
    box.setInputMethodHints(RuleOf(kind).hints | Qt::ImhNoPredictiveText);
    MoveFocusOnEnter(box);
}

void AttachInputFilter(QComboBox& box, InputKind kind, int maxLength) {
    // A filter only means something on a list the user types into.
    box.setEditable(true);
    QLineEdit& edit = *box.lineEdit();
    edit.setValidator(new InputFilter(kind, maxLength, &edit));
    edit.setInputMethodHints(RuleOf(kind).hints | Qt::ImhNoPredictiveText);
    box.setInputMethodHints(edit.inputMethodHints());
    MoveFocusOnEnter(box);
}

void MoveFocusOnEnter(QWidget& control) {
    if (qobject_cast<QAbstractButton*>(&control) != nullptr) return;
    if (control.findChild<EnterMovesFocus*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
    control.installEventFilter(new EnterMovesFocus(&control));
}

}  // namespace mv38::ui

#include "input_filter.moc"
