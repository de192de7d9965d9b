/*
 * Checks AttachInputFilter on line edits and editable combo boxes. On every way text can arrive
 * (typing, Ctrl+V, Shift+Insert, dropping and an input-method commit), the box must keep only the
 * characters its InputKind allows, upper-cased where the kind says so, and cut to its maximum
 * length. Bring feeds text in by one route at the box's cursor, and Gave labels a failure with the
 * route and the text that came out. Separate tests cover text set from code, a full box, a
 * selection, and Enter moving focus through a dialog.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/input_filter.h"

using mv38::ui::InputKind;

// Lets InputKind serve as a QTest data column.
Q_DECLARE_METATYPE(mv38::ui::InputKind)

namespace {

// Every way text reaches a box apart from code.
enum class Route { Typed, CtrlV, ShiftInsert, Dropped, InputMethod };

const char* RouteName(Route route) {
    switch (route) {
        case Route::Typed: return "typed";
        case Route::CtrlV: return "Ctrl+V";
        case Route::ShiftInsert: return "Shift+Insert";
        case Route::Dropped: return "dropped";
        case Route::InputMethod: return "input method";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

constexpr Route kRoutes[] = {Route::Typed, Route::CtrlV, Route::ShiftInsert, Route::Dropped, Route::InputMethod};

// QTest::keyClicks takes ASCII only: anything else goes as a key event of its own.
void Type(QWidget& target, const QString& text) {
    for (QChar c : text) {
        // ASCII goes through keyClick. Any other character goes as Key_unknown carrying its text,
        // so the box still receives the character.
        if (c.unicode() < 128)
            QTest::keyClick(&target, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Brings text in at the box's cursor, the way route does.
void Bring(Route route, QLineEdit& box, QWidget& target, const QString& text) {
    switch (route) {
        case Route::Typed:
            Type(target, text);
            break;
        case Route::CtrlV:
            // Both paste routes overwrite the system clipboard; theClipboardWorksHere checks that
            // one exists.
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
            break;
        case Route::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&target, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Route::Dropped: {
            QMimeData mime;
            mime.setText(text);
            // A whole drag at the cursor, so it lands where the other routes insert: Qt delivers
            // the drop only to a widget that took the drag's enter and move.
            const QPointF at = box.inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
            QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &move);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &drop);
            break;
        }
        case Route::InputMethod: {
            // Commits text as if an input method had finished composing. It goes to target, which
            // for a combo box is the list rather than its line edit.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(&target, &commit);
            break;
        }
    }
}

// For a plain box, events go to the box itself.
void Bring(Route route, QLineEdit& box, const QString& text) { Bring(route, box, box, text); }

QByteArray Gave(Route route, const QString& text) {
    return QString("%1 gave \"%2\"").arg(RouteName(route), text).toUtf8();
}

}  // namespace

class InputFilterTest : public QObject {
    Q_OBJECT

private slots:
    void theClipboardWorksHere() {
        // The paste cases below go through the real clipboard; make sure this platform has one.
        QGuiApplication::clipboard()->setText("probe");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("probe"));
    }

    void everyWayInKeepsWhatTheKindAllows_data() {
        QTest::addColumn<InputKind>("kind");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        QTest::newRow("digits drop letters") << InputKind::Digits << 8 << "12a4" << "124";
        // Only ASCII 0 to 9 pass; digits of other scripts and full-width forms are dropped.
        QTest::newRow("digits drop other scripts' digits")
            << InputKind::Digits << 8 << QString::fromUtf8("1\u0663\uff125") << "15";
        QTest::newRow("decimal drops letters") << InputKind::Decimal << 10 << "145.5x" << "145.5";
        // A comma is not taken as the decimal point, so "145,5" becomes "1455".
        QTest::newRow("decimal drops a comma") << InputKind::Decimal << 10 << "145,5" << "1455";
        QTest::newRow("names in upper case") << InputKind::Name << 6 << "ab-9" << "AB-9";
        // Backslash, tilde, blank and underscore go; the hyphen, kept in the row above, stays.
        QTest::newRow("names drop the rest") << InputKind::Name << 8 << "a\\b~c d_e" << "ABCDE";
        QTest::newRow("names drop letters beyond ASCII")
            << InputKind::Name << 8 << QString::fromUtf8("x\u0131\u00e9\uff41y") << "XY";
        QTest::newRow("hex turns a-f up, drops g") << InputKind::HexDigits << 8 << "0a1fG9" << "0A1F9";
        QTest::newRow("dtmf turns a-d up") << InputKind::DtmfDigits << 24 << "12*#abcd" << "12*#ABCD";
        // E is refused in either case, like x and blanks.
        QTest::newRow("dtmf drops E, x and blanks") << InputKind::DtmfDigits << 24 << "bEx 9e" << "B9";
        QTest::newRow("cut to length after dropping")
            << InputKind::Digits << 6 << "1a2b3c4d5e6f7g8" << "123456";
        QTest::newRow("names cut to length") << InputKind::Name << 6 << "abcdefgh" << "ABCDEF";
    }

    void everyWayInKeepsWhatTheKindAllows() {
        QFETCH(InputKind, kind);
        QFETCH(int, maxLength);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        for (Route route : kRoutes) {
            // A new box for each route, so no route inherits another's text.
            QLineEdit box;
            mv38::ui::AttachInputFilter(box, kind, maxLength);
            Bring(route, box, input);
            QVERIFY2(box.text() == expected, Gave(route, box.text()));
        }
    }

    void aSecondPointIsRefused() {
        QLineEdit typed;
        mv38::ui::AttachInputFilter(typed, InputKind::Decimal, 10);
        // The second point is refused alone; the digits around it are kept.
        Type(typed, "1.2.3");
        QCOMPARE(typed.text(), QString("1.23"));

        for (Route route : kRoutes) {
            if (route == Route::Typed) continue;  // above: a typed point alone is refused
            QLineEdit box;
            mv38::ui::AttachInputFilter(box, InputKind::Decimal, 10);
            box.setText("145.5");
            // A paste or drop bringing a point into text that has one is refused whole, not just
            // its point, so the box stays at "145.5".
            Bring(route, box, "2.5");
            QVERIFY2(box.text() == "145.5", Gave(route, box.text()));
        }
    }

    void aFullBoxKeepsItsTextAndTheStartOfWhatCameIn() {
        for (Route route : kRoutes) {
            QLineEdit box;
            mv38::ui::AttachInputFilter(box, InputKind::Digits, 6);
            box.setText("1299");
            box.setCursorPosition(2);
            // "a345678" filters to "345678", but a six-long box holding four digits has room for
            // two. So "34" goes in at position 2, giving "123499" with the cursor after it at 4.
            Bring(route, box, "a345678");
            QVERIFY2(box.text() == "123499", Gave(route, box.text()));
            QCOMPARE(box.cursorPosition(), 4);
        }
    }

    void aPasteReplacesTheSelection() {
        QLineEdit box;
        mv38::ui::AttachInputFilter(box, InputKind::HexDigits, 4);
        box.setText("ABCD");
        box.selectAll();
        QGuiApplication::clipboard()->setText("12ef56");
        // Pasting over the selection leaves the whole length free: "12ef56" becomes "12EF56", cut
        // to four as "12EF".
        box.paste();  // what the context menu's Paste runs
        QCOMPARE(box.text(), QString("12EF"));
    }

    void textFromCodeGoesThroughTheSameFilter() {
        QLineEdit name;
        mv38::ui::AttachInputFilter(name, InputKind::Name, 6);
        // The underscore is dropped and the rest upper-cased to "AB9-XYZ", then cut to six as
        // "AB9-XY".
        name.setText("ab_9-xyz");
        QCOMPARE(name.text(), QString("AB9-XY"));

        // A text the filter refuses as a whole is kept as given when it comes from code: Qt only
        // marks it unacceptable, so an editor hands over one point at most.
        QLineEdit frequency;
        mv38::ui::AttachInputFilter(frequency, InputKind::Decimal, 10);
        frequency.setText("1.2.3");
        QCOMPARE(frequency.text(), QString("1.2.3"));
        QVERIFY(!frequency.hasAcceptableInput());
    }

    void anEditableListFiltersWhatComesIn() {
        for (Route route : kRoutes) {
            QComboBox list;
            mv38::ui::AttachInputFilter(list, InputKind::DtmfDigits, 5);
            // Text lands in the list's line edit, while key and input-method events go to the list
            // itself.
            Bring(route, *list.lineEdit(), list, "1a*#bcd");
            // "1a*#bcd" becomes "1A*#BCD", cut to five as "1A*#B".
            QVERIFY2(list.currentText() == "1A*#B", Gave(route, list.currentText()));
        }
    }

    void enterMovesOnUntilTheButtons_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("Return in a box moves on") << "first" << int(Qt::Key_Return) << "list" << false;
        QTest::newRow("keypad Enter in a box moves on") << "first" << int(Qt::Key_Enter) << "list" << false;
        QTest::newRow("Enter in an editable list moves on") << "list" << int(Qt::Key_Return) << "last" << false;
        QTest::newRow("Enter in the last box presses OK") << "last" << int(Qt::Key_Return) << "" << true;
        QTest::newRow("keypad Enter in the last box presses OK") << "last" << int(Qt::Key_Enter) << "" << true;
        QTest::newRow("Enter on OK presses it") << "CommandOK" << int(Qt::Key_Return) << "" << true;
    }

    void enterMovesOnUntilTheButtons() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, focusAfter);
        QFETCH(bool, accepted);

        QDialog dialog;
        auto* first = new QLineEdit(&dialog);
        first->setObjectName("first");
        mv38::ui::AttachInputFilter(*first, InputKind::Digits, 6);
        auto* list = new QComboBox(&dialog);
        list->setObjectName("list");
        mv38::ui::AttachInputFilter(*list, InputKind::Name, 6);
        auto* last = new QLineEdit(&dialog);
        last->setObjectName("last");
        mv38::ui::AttachInputFilter(*last, InputKind::HexDigits, 6);
        auto* buttons = new QDialogButtonBox(&dialog);
        QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
        ok->setObjectName("CommandOK");
        // As the default button, OK is what the dialog would press on Enter if a box let it
        // through.
        ok->setDefault(true);
        buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("CommandCancel");
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* control : {static_cast<QWidget*>(first), static_cast<QWidget*>(list),
                                 static_cast<QWidget*>(last), static_cast<QWidget*>(buttons)})
            layout->addWidget(control);
        QSignalSpy accepts(&dialog, &QDialog::accepted);

        dialog.show();
        // Keys reach the focused widget only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QWidget*>(start)->setFocus();
        // Keypad Enter carries KeypadModifier, as a real keypad sends it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(accepts.count(), accepted ? 1 : 0);
        // Rows that accept the dialog leave focusAfter empty, so their focus is not checked.
        if (!focusAfter.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        // An editable combo box would add its text as an item on Enter; the filter must turn Enter
        // into moving on instead.
        QCOMPARE(list->count(), 0);  // Enter never became "add this text as an item"
    }
};

QTEST_MAIN(InputFilterTest)
#include "input_filter_test.moc"
