#pragma once

#include <QValidator>

class QComboBox;
class QLineEdit;
class QWidget;

namespace mv38::ui {

// What an edit box accepts. Each kind is one row of the table in input_filter.cpp; a new kind of
// box is a new enumerator and a new row there.
enum class InputKind {
    Digits,      // 0-9
    Decimal,     // 0-9 and at most one "."
    Name,        // 0-9, A-Z and "-"; a-z become A-Z
    HexDigits,   // 0-9 and A-F; a-f become A-F
    DtmfDigits,  // 0-9, A-D, "*" and "#"; a-d become A-D
};

// The characters and the length an edit box keeps, whatever way the text arrives: typed keys,
// paste (Ctrl+V, Shift+Insert, the context menu), drag and drop and input-method commits all end
// in QLineEdit's one insert path, which hands the new text to validate() before it is kept.
//
// validate() repairs rather than refuses, since that is what a user expects from a paste of
// "12a4" into a digits box: lower case becomes upper case where the kind says so, characters the
// kind does not allow are dropped, and what is longer than the maximum is cut from the end of
// the inserted text, so the text already in the box stays and the inserted text keeps its start.
// The one thing refused as a whole is a second "." in a Decimal box: which point was meant cannot
// be told, and dropping one would silently change the number. A typed second point does nothing;
// a paste, drop or commit that would bring one leaves the box as it was. When the filter has to
// change what came in, Qt sets the repaired text afresh and the box's undo history starts again.
//
// The box's own QLineEdit::maxLength stays at Qt's default: Qt cuts inserted text to it before
// the validator sees it, so "1a2b3c4d" pasted into a six-digit box would keep only "123".
class InputFilter : public QValidator {
    Q_OBJECT
public:
    InputFilter(InputKind kind, int maxLength, QObject* parent = nullptr);

    State validate(QString& text, int& position) const override;

private:
    InputKind kind_;
    int maxLength_;
};

// Gives the box the filter of its kind and makes Enter move the focus on (MoveFocusOnEnter).
// Text set from code (setText) is the caller's business: Qt runs it through the same validate(),
// so it comes out cleaned and cut like a paste, except a text with two points, which Qt keeps as
// given; an editor that shows a stored record hands over text that already fits.
void AttachInputFilter(QLineEdit& box, InputKind kind, int maxLength);
// The same for the line edit of an editable list; Enter is caught on the list itself, which holds
// the focus for its line edit, so the list does not take Enter as "add this text as an item".
void AttachInputFilter(QComboBox& box, InputKind kind, int maxLength);

// Enter (Return or the keypad's Enter) in control moves the focus to the next control as Tab
// does. When Tab would reach a push button, or would wrap around to the window's first control,
// Enter is left to the window instead, so a dialog presses its default button. Buttons are never
// given this: Enter on a button still presses it.
void MoveFocusOnEnter(QWidget& control);

}  // namespace mv38::ui
