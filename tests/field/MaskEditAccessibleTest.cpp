// What assistive technology reads of a time code field and what it may do
// with it, through the field's accessible interface.

#include <QAccessible>
#include <QtTest>

#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <stdexcept>

#include "ErrorBoundary.h"
#include "MaskEdit.h"
#include "MaskEditAccessible.h"

using namespace tempirel::base;
using namespace tempirel::field;

namespace {

class DroppingBoundary : public ErrorBoundary {
public:
    void run(const std::function<void()>& handler) noexcept override
    {
        try {
            handler();
        } catch (...) {}
    }
};

} // namespace

class MaskEditAccessibleTest : public QObject {
    Q_OBJECT

    DroppingBoundary boundary_;
    std::unique_ptr<MaskEdit> field_;
    int beeps_ = 0;

    QAccessibleInterface* iface() const { return QAccessible::queryAccessibleInterface(field_.get()); }
    QAccessibleTextInterface* text() const { return iface()->textInterface(); }
    QAccessibleEditableTextInterface* editable() const { return iface()->editableTextInterface(); }

private slots:
    void initTestCase() { QAccessible::installFactory(maskEditAccessibleFactory); }

    void init()
    {
        field_ = std::make_unique<MaskEdit>(boundary_);
        field_->setGeometry(10, 10, 100, 24);
        field_->setAccessibleName(QStringLiteral("Primeiro tempo"));
        beeps_ = 0;
        field_->setBeeper([this] { ++beeps_; });
        field_->show();
        field_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(field_.get()));
    }

    void cleanup() { field_.reset(); }

    void isEditableTextWithItsName()
    {
        QVERIFY(iface());
        QCOMPARE(iface()->role(), QAccessible::EditableText);
        QCOMPARE(iface()->text(QAccessible::Name), QStringLiteral("Primeiro tempo"));
        QVERIFY(iface()->state().editable);
        QVERIFY(iface()->state().focusable);
        QVERIFY(text());
        QVERIFY(editable());
    }

    void readsTheTextAsShown()
    {
        field_->setText(QStringLiteral("01:02' 3\"04"));
        QCOMPARE(text()->characterCount(), 11);
        QCOMPARE(text()->text(0, 11), QStringLiteral("01:02'_3\"04"));
        QCOMPARE(text()->text(3, 5), QStringLiteral("02"));
        QCOMPARE(iface()->text(QAccessible::Value), QStringLiteral("01:02'_3\"04"));
    }

    void followsCaretAndSelection()
    {
        field_->setFocus();
        field_->selectAll();
        int start = -1, end = -1;
        text()->selection(0, &start, &end);
        QCOMPARE(text()->selectionCount(), 1);
        QCOMPARE(start, 0);
        QCOMPARE(end, 11);

        text()->setCursorPosition(4);
        QCOMPARE(field_->caretPosition(), 4);
        QCOMPARE(text()->cursorPosition(), 4);

        text()->setSelection(0, 3, 8);
        QCOMPARE(field_->selectionStart(), 3);
        QCOMPARE(field_->selectionLength(), 5);
    }

    // A screen reader hears of a selection only when the user made one and
    // only in the field with the focus: the overwrite caret, drawn as a
    // selected character, is a caret.
    void reportsOnlyTheUsersSelectionWhileFocused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key"); // pressed after the typing, 0 for none
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("caret");

        const int none = 0, shift = Qt::ShiftModifier, control = Qt::ControlModifier;
        // Selected by the field on entry: typing replaces it, but the user
        // selected nothing.
        QTest::newRow("whole text on entry") << "" << none << none << true << 0 << 0 << 10;
        QTest::newRow("a digit typed") << "1" << none << none << true << 0 << 0 << 1;
        QTest::newRow("two digits typed") << "12" << none << none << true << 0 << 0 << 3;
        QTest::newRow("shift+right after a digit") << "1" << int(Qt::Key_Right) << shift << true << 1 << 4 << 3;
        QTest::newRow("ctrl+a") << "" << int(Qt::Key_A) << control << true << 0 << 11 << 10;
        QTest::newRow("ctrl+a, field left") << "" << int(Qt::Key_A) << control << false << 0 << 0 << 10;
    }

    void reportsOnlyTheUsersSelectionWhileFocused()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, focused);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, caret);

        QWidget window;
        QLineEdit other(&window);
        auto* field = new MaskEdit(boundary_, &window);
        field->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, typed);
        if (key)
            QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (!focused)
            other.setFocus(Qt::TabFocusReason);

        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
        int from = -1, to = -1;
        text->selection(0, &from, &to);
        QCOMPARE(text->selectionCount(), start == end ? 0 : 1);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
        QCOMPARE(text->cursorPosition(), caret);
    }

    // Edits from assistive technology follow the field's rules, as typing
    // would: digits fill digit positions, the separators stay, anything
    // else is refused.
    void editsGoThroughTheFieldsRules_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("changed");

        const QString zero = QStringLiteral("00:00'00\"00");
        QTest::newRow("insert digits") << "insert" << 3 << 3 << "45"
                                       << "00:45'00\"00" << 0 << true;
        QTest::newRow("insert over a separator") << "insert" << 0 << 0 << "123"
                                                 << "12:30'00\"00" << 0 << true;
        QTest::newRow("replace a range") << "replace" << 6 << 11 << "1"
                                         << "00:00'1_\"__" << 0 << true;
        QTest::newRow("delete a range") << "delete" << 0 << 5 << ""
                                        << "__:__'00\"00" << 0 << true;
        QTest::newRow("delete one character") << "delete" << 3 << 4 << ""
                                              << "00:_0'00\"00" << 0 << true;
        QTest::newRow("letters refused") << "insert" << 0 << 0 << "ab" << zero << 1 << false;
        // Nothing to put in and nothing to take out: no edit at all, so the
        // field can still be left.
        QTest::newRow("insert nothing") << "insert" << 3 << 3 << "" << zero << 0 << false;
        QTest::newRow("delete an empty range") << "delete" << 3 << 3 << "" << zero << 0 << false;
        QTest::newRow("replace an empty range with nothing") << "replace" << 3 << 3 << "" << zero << 0 << false;
        QTest::newRow("delete a reversed range") << "delete" << 5 << 3 << "" << zero << 0 << false;
        // A range is clamped to the text, and only its digit positions are
        // emptied: a separator is no digit to blank, nor is the one after it.
        QTest::newRow("delete a separator") << "delete" << 2 << 3 << "" << zero << 0 << false;
        QTest::newRow("delete the last separator") << "delete" << 8 << 9 << "" << zero << 0 << false;
        QTest::newRow("delete before the start") << "delete" << -1 << 0 << "" << zero << 0 << false;
        QTest::newRow("delete far before the start") << "delete" << -5 << 0 << "" << zero << 0 << false;
        QTest::newRow("delete past the end") << "delete" << 11 << 14 << "" << zero << 0 << false;
        QTest::newRow("delete a digit and the separator after it") << "delete" << 1 << 3 << ""
                                                                   << "0_:00'00\"00" << 0 << true;
        QTest::newRow("delete a separator and the digit after it") << "delete" << 5 << 7 << ""
                                                                   << "00:00'_0\"00" << 0 << true;
        QTest::newRow("delete from before the start") << "delete" << -3 << 2 << ""
                                                      << "__:00'00\"00" << 0 << true;
        QTest::newRow("delete to past the end") << "delete" << 9 << 20 << ""
                                                << "00:00'00\"__" << 0 << true;
    }

    void editsGoThroughTheFieldsRules()
    {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(bool, changed);

        field_->setFocus();
        if (operation == "insert")
            editable()->insertText(start, text);
        else if (operation == "replace")
            editable()->replaceText(start, end, text);
        else
            editable()->deleteText(start, end);
        QCOMPARE(field_->shownText(), shown);
        QCOMPARE(beeps_ > 0, beeps > 0);
        QCOMPARE(field_->isChanged(), changed);
        QCOMPARE(this->text()->characterCount(), 11);
    }

    // Assistive technology may edit a field the user is not in. It cannot be
    // left changed and incomplete there, where no check would stop the user:
    // the edit is taken whole, as the program's own text, or refused.
    void editsOfAFieldTheUserIsNotIn_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("beeps");

        const QString zero = QStringLiteral("00:00'00\"00");
        QTest::newRow("a digit replaced") << "replace" << 3 << 4 << "7"
                                          << "00:70'00\"00" << false;
        QTest::newRow("a time code inserted") << "insert" << 0 << 0 << "12345678"
                                              << "12:34'56\"78" << false;
        QTest::newRow("digits deleted") << "delete" << 0 << 2 << "" << zero << true;
        QTest::newRow("a range replaced by one digit") << "replace" << 0 << 5 << "1" << zero << true;
        QTest::newRow("a letter") << "insert" << 0 << 0 << "a" << zero << true;
    }

    void editsOfAFieldTheUserIsNotIn()
    {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, beeps);

        QWidget window;
        QLineEdit other(&window);
        auto* field = new MaskEdit(boundary_, &window);
        field->move(0, 40);
        field->setBeeper([this] { ++beeps_; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other.setFocus(Qt::TabFocusReason);

        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(field)->editableTextInterface();
        if (operation == "insert")
            editable->insertText(start, text);
        else if (operation == "replace")
            editable->replaceText(start, end, text);
        else
            editable->deleteText(start, end);
        QCOMPARE(field->shownText(), shown);
        QCOMPARE(beeps_ > 0, beeps);
        QVERIFY(!field->isChanged());
        QVERIFY(!field->checkFails());
        QCOMPARE(QApplication::focusWidget(), &other);
    }

    void charactersHaveTheirPlaces()
    {
        const QRect first = text()->characterRect(0);
        const QRect last = text()->characterRect(10);
        QVERIFY(first.isValid() && last.isValid());
        QVERIFY(last.left() > first.left());
        QCOMPARE(text()->offsetAtPoint(first.center()), 0);
        QCOMPARE(text()->offsetAtPoint(last.center()), 10);
        QVERIFY(!text()->characterRect(11).isValid());
    }
};

QTEST_MAIN(MaskEditAccessibleTest)
#include "MaskEditAccessibleTest.moc"
