// Which key does what in a time code field, and that the field claims a
// key before the window's shortcuts exactly when it then handles it.

#include <QKeyEvent>
#include <QtTest>

#include "MaskEdit.h"
#include "MaskEditKeys.h"

using namespace tempirel::field;

using Action = MaskEditKeys::Action;

// Both tests run over the same table. The first checks the action chosen for a key without any
// widget, the second sends the same key to a real field and compares what happens to the two
// events.
class MaskEditKeysTest : public QObject {
    Q_OBJECT

    QKeyEvent keyEvent(QEvent::Type type) const
    {
        // QFETCH reads the current table row, so this helper works only inside a test function
        // whose data has these three columns. The two event types of a row then differ in nothing
        // but the type.
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        return QKeyEvent(type, key, Qt::KeyboardModifiers(modifiers), text);
    }

private slots:
    // A key added here is covered by both tests, since claimsWhatItHandles_data fills its table
    // from this one.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Action>("action");

        // Held as int because the type streamed into a row must match the column's type exactly.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int keypad = Qt::KeypadModifier;

        // Ctrl with a letter carries a control character as its text. The rows expect key and
        // modifiers to decide, so "\x03" becomes Copy and not Type.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << Action::Copy;
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << "" << Action::Copy;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << Action::Cut;
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << "" << Action::Cut;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << Action::Paste;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << "" << Action::Paste;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << Action::SelectAll;

        // Shift+Tab arrives as Key_Backtab. Ctrl or Alt with Tab gives None although the event
        // still carries "\t" as text.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << Action::Leave;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << Action::Leave;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "\t" << Action::None;
        QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << alt << "\t" << Action::None;

        // Shift and the keypad flag make no difference to Enter. With Ctrl it is None, which
        // leaves the key to a window action such as the Ctrl+Enter one in FieldWindow.h.
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << Action::Check;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << Action::Check;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << shift << "\r" << Action::Check;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << ctrl << "\r" << Action::None;
        QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter) << (ctrl | keypad) << "\r" << Action::None;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << alt << "\r" << Action::None;

        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << Action::Escape;
        QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << shift << "\x1b" << Action::None;

        // Shift changes Delete into Cut, as tested above, but leaves Backspace as it is.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << Action::Delete;
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << keypad << "" << Action::Delete;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << Action::Backspace;
        QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << shift << "\b" << Action::Backspace;
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "" << Action::None;
        QTest::newRow("Alt+Delete") << int(Qt::Key_Delete) << alt << "" << Action::None;

        // Shift selects the extending variant and the keypad flag is ignored. Ctrl gives None even
        // together with Shift.
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << Action::Left;
        QTest::newRow("keypad Right") << int(Qt::Key_Right) << keypad << "" << Action::Right;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << Action::Home;
        QTest::newRow("End") << int(Qt::Key_End) << none << "" << Action::End;
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << "" << Action::ExtendLeft;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << "" << Action::ExtendRight;
        QTest::newRow("Shift+Home") << int(Qt::Key_Home) << shift << "" << Action::ExtendHome;
        QTest::newRow("Shift+keypad End") << int(Qt::Key_End) << (shift | keypad) << "" << Action::ExtendEnd;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << "" << Action::None;
        QTest::newRow("Ctrl+Shift+End") << int(Qt::Key_End) << (ctrl | shift) << "" << Action::None;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << Action::None;

        // Type means that the key carries text, not that the field accepts it: a letter or "é" is
        // Type too, and the model then refuses it with a beep. Ctrl, Alt and Meta rule typing out
        // even when the text is "5".
        QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << Action::Type;
        QTest::newRow("keypad digit") << int(Qt::Key_5) << keypad << "5" << Action::Type;
        QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << Action::Type;
        QTest::newRow("separator with Shift") << int(Qt::Key_Apostrophe) << shift << "\"" << Action::Type;
        QTest::newRow("non-ASCII") << int(Qt::Key_Eacute) << none << "\u00e9" << Action::Type;
        QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << ctrl << "5" << Action::None;
        QTest::newRow("Alt+digit") << int(Qt::Key_5) << alt << "5" << Action::None;
        QTest::newRow("Meta+digit") << int(Qt::Key_5) << int(Qt::MetaModifier) << "5" << Action::None;
        QTest::newRow("no text") << int(Qt::Key_F2) << none << "" << Action::None;
    }

    void keys()
    {
        QFETCH(Action, action);
        QCOMPARE(MaskEditKeys::action(keyEvent(QEvent::KeyPress)), action);
    }

    // A key taken from the window's shortcuts and then left unhandled would
    // do nothing at all. Tab is the tab chain's, not the field's.
    void claimsWhatItHandles_data() { keys_data(); }

    void claimsWhatItHandles()
    {
        QFETCH(Action, action);
        if (action == Action::Leave)
            QSKIP("moved along the tab chain by QWidget");
        // Unchanged, so that neither Enter nor Escape is the field's. No key
        // here fails, so the field needs no error boundary.
        MaskEdit field;
        // Rows such as "letter" are refused with a beep, which this empty beeper keeps silent.
        field.setBeeper([] {});

        // A new key event starts out accepted, so it is ignored first; acceptance afterwards can
        // then come only from the field. It is sent before the press because the press may change
        // the field, and with it which keys the field claims.
        QKeyEvent override = keyEvent(QEvent::ShortcutOverride);
        override.ignore();
        QApplication::sendEvent(&field, &override);
        QKeyEvent press = keyEvent(QEvent::KeyPress);
        QApplication::sendEvent(&field, &press);
        // The comparison catches both mismatches, a key claimed but not handled and a key handled
        // but not claimed. Both false is a pass.
        QCOMPARE(override.isAccepted(), press.isAccepted());
    }
};

// Supplies a main function with the QApplication that the MaskEdit widget needs.
QTEST_MAIN(MaskEditKeysTest)
#include "MaskEditKeysTest.moc"
