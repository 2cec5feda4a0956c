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
    // The field, and beside it another control that can hold the focus.
    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    MaskEdit* field_ = nullptr;
    int beeps_ = 0;

    QAccessibleInterface* iface() const { return QAccessible::queryAccessibleInterface(field_); }
    QAccessibleTextInterface* text() const { return iface()->textInterface(); }
    QAccessibleEditableTextInterface* editable() const { return iface()->editableTextInterface(); }

private slots:
    void initTestCase() { QAccessible::installFactory(maskEditAccessibleFactory); }

    void init()
    {
        window_ = std::make_unique<QWidget>();
        other_ = new QLineEdit(window_.get());
        field_ = new MaskEdit(boundary_, window_.get());
        field_->setGeometry(10, 40, 100, 24);
        field_->setAccessibleName(QStringLiteral("Primeiro tempo"));
        beeps_ = 0;
        field_->setBeeper([this] { ++beeps_; });
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.reset(); }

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

        field_->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field_, typed);
        if (key)
            QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (!focused)
            other_->setFocus(Qt::TabFocusReason);

        int from = -1, to = -1;
        text()->selection(0, &from, &to);
        QCOMPARE(text()->selectionCount(), start == end ? 0 : 1);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
        QCOMPARE(text()->cursorPosition(), caret);
    }

    // Each of the three edits of assistive technology reaches the field's
    // rules (MaskEditModel::replace, whose table has the cases), with a beep
    // for a refusal, and whether the user is in the field: one the user is
    // not in takes an edit only whole, as the program's own text.
    void editsGoThroughTheFieldsRules_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("beeps");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("inField");

        struct Row {
            const char* tag;
            const char* operation; // insert, replace or delete
            int start;
            int end;
            QString text = {};
            QString shown;
            bool beeps = false;
            bool changed = false;
            bool inField = true; // the user is in the field
        };
        const QString zero = QStringLiteral("00:00'00\"00");
        // A row a line, read as a table.
        // clang-format off
        const Row rows[] = {
            {.tag = "insert digits", .operation = "insert", .start = 3, .end = 3, .text = "45", .shown = "00:45'00\"00", .changed = true},
            {.tag = "replace a range", .operation = "replace", .start = 6, .end = 11, .text = "1", .shown = "00:00'1_\"__", .changed = true},
            {.tag = "delete a range", .operation = "delete", .start = 0, .end = 5, .shown = "__:__'00\"00", .changed = true},
            {.tag = "letters refused", .operation = "insert", .start = 0, .end = 0, .text = "ab", .shown = zero, .beeps = true},
            {.tag = "insert nothing", .operation = "insert", .start = 3, .end = 3, .shown = zero},
            {.tag = "delete a separator", .operation = "delete", .start = 2, .end = 3, .shown = zero},
            // In a field the user is not in.
            {.tag = "a digit replaced", .operation = "replace", .start = 3, .end = 4, .text = "7", .shown = "00:70'00\"00", .inField = false},
            {.tag = "digits deleted", .operation = "delete", .start = 0, .end = 2, .shown = zero, .beeps = true, .inField = false},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::newRow(row.tag) << QString::fromLatin1(row.operation) << row.start << row.end << row.text
                                   << row.shown << row.beeps << row.changed << row.inField;
    }

    void editsGoThroughTheFieldsRules()
    {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, beeps);
        QFETCH(bool, changed);
        QFETCH(bool, inField);

        QWidget* focused = inField ? static_cast<QWidget*>(field_) : other_;
        focused->setFocus(Qt::TabFocusReason);
        if (operation == "insert")
            editable()->insertText(start, text);
        else if (operation == "replace")
            editable()->replaceText(start, end, text);
        else
            editable()->deleteText(start, end);
        QCOMPARE(field_->shownText(), shown);
        QCOMPARE(beeps_ > 0, beeps);
        QCOMPARE(field_->isChanged(), changed);
        QVERIFY(inField || !field_->checkFails());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(this->text()->characterCount(), 11);
    }

    // An edit that is none tells assistive technology of nothing: the text
    // that entering selected stays selected, and is still no selection of
    // the user's.
    void noEditLeavesTheEntrysSelection()
    {
        field_->setFocus(Qt::TabFocusReason);
        editable()->deleteText(2, 3);
        QCOMPARE(field_->selectionLength(), 11);
        QCOMPARE(text()->selectionCount(), 0);
        QCOMPARE(beeps_, 0);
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
