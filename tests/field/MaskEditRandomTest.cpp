// Both time code fields driven at random as a user and a screen reader
// drive them together: keys, pastes, edits and caret moves through the
// accessible interface, focus requests with the reasons that assistive
// technology and dialogs give, and dialogs that borrow the focus. After
// every step the fields must keep their mask, focus events must not nest
// (two fields that refuse to let the focus go would take it from each other
// without end), no field but the one the user is in may be changed and
// incomplete, and one refusal is reported once. Every so often Escape and
// Tab must leave a field, and at the end a known calculation must read the
// fields right. The seeds are fixed, so a failure names its seed and step.

#include <QAccessible>
#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>

#include <array>
#include <memory>
#include <random>

#include "FieldWindow.h"
#include "MaskEditAccessible.h"

using namespace fieldtest;

namespace {

// Counts how deep focus events are being delivered inside one another. A
// field that takes the focus back nests one level; endless nesting is ended
// here, with the steps that led to it, rather than by the stack.
class FocusDepthApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        if (!focus)
            return QApplication::notify(receiver, event);
        maxDepth = std::max(maxDepth, ++depth_);
        if (depth_ > 32)
            qFatal("focus events nested %d deep: fields are taking the focus from each other", depth_);
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        return result;
    }

    int maxDepth = 0;

private:
    int depth_ = 0;
};

FocusDepthApplication* app() { return static_cast<FocusDepthApplication*>(QCoreApplication::instance()); }

const QRegularExpression Mask(QStringLiteral("^[0-9_]{2}:[0-9_]{2}'[0-9_]{2}\"[0-9_]{2}$"));

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    char text = 0; // typed as a character instead
};

const std::array Keys{
    Key{.key = Qt::Key_unknown, .text = '0'},
    Key{.key = Qt::Key_unknown, .text = '1'},
    Key{.key = Qt::Key_unknown, .text = '5'},
    Key{.key = Qt::Key_unknown, .text = '9'},
    Key{.key = Qt::Key_unknown, .text = 'a'},
    Key{.key = Qt::Key_unknown, .text = ':'},
    Key{.key = Qt::Key_unknown, .text = '\''},
    Key{.key = Qt::Key_Delete},
    Key{.key = Qt::Key_Backspace},
    Key{.key = Qt::Key_Left},
    Key{.key = Qt::Key_Right},
    Key{.key = Qt::Key_Home},
    Key{.key = Qt::Key_End},
    Key{.key = Qt::Key_Left, .modifiers = Qt::ShiftModifier},
    Key{.key = Qt::Key_Right, .modifiers = Qt::ShiftModifier},
    Key{.key = Qt::Key_Escape},
    Key{.key = Qt::Key_Tab},
    Key{.key = Qt::Key_Backtab, .modifiers = Qt::ShiftModifier},
    Key{.key = Qt::Key_Return},
    Key{.key = Qt::Key_A, .modifiers = Qt::ControlModifier},
    Key{.key = Qt::Key_X, .modifiers = Qt::ControlModifier},
    Key{.key = Qt::Key_V, .modifiers = Qt::ControlModifier},
    Key{.key = Qt::Key_Return, .modifiers = Qt::ControlModifier},
};

const std::array Clips{QStringLiteral("01:02:03:04"), QStringLiteral("12"), QStringLiteral("junk"),
                       QStringLiteral("12:34'__\"__"), QString()};
const std::array Texts{QString(),           QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12345678"),
                       QStringLiteral("a"), QStringLiteral("9x")};
// The reasons a focus request comes with: assistive technology's and
// code's (Other), a dialog's (ActiveWindow), and the rest Qt has.
const std::array Reasons{Qt::OtherFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason, Qt::TabFocusReason,
                         Qt::PopupFocusReason};

} // namespace

class MaskEditRandomTest : public QObject {
    Q_OBJECT

    Log log_;
    std::unique_ptr<Window> window_;
    std::mt19937 random_;
    QString where_;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int offset() { return std::uniform_int_distribution<int>(-3, 14)(random_); }

    MaskEdit* anyField() { return pick(2) ? &window_->first : &window_->second; }

    QWidget* anyControl()
    {
        const std::array<QWidget*, 4> controls{&window_->first, &window_->radio, &window_->second, &window_->button};
        return controls[pick(int(controls.size()))];
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    void pressKey(const Key& key)
    {
        if (!focused())
            return;
        if (key.text)
            QTest::keyClick(focused(), key.text);
        else
            QTest::keyClick(focused(), key.key, key.modifiers);
    }

    void accessibleEdit(MaskEdit* field)
    {
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(field)->editableTextInterface();
        const QString& text = Texts[pick(int(Texts.size()))];
        switch (pick(3)) {
        case 0: editable->deleteText(offset(), offset()); break;
        case 1: editable->insertText(offset(), text); break;
        default: editable->replaceText(offset(), offset(), text); break;
        }
    }

    void accessibleCaret(MaskEdit* field)
    {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
        if (pick(2))
            text->setCursorPosition(offset());
        else
            text->setSelection(0, offset(), offset());
    }

    // A dialog takes the focus for a while; meanwhile assistive technology
    // may move the focus in the window or edit a field.
    void dialogBorrowsTheFocus()
    {
        QWidget dialog;
        dialog.setGeometry(400, 50, 100, 100);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (pick(2))
            anyControl()->setFocus(Qt::OtherFocusReason);
        if (pick(2))
            accessibleEdit(anyField());
        dialog.close();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void step()
    {
        switch (pick(7)) {
        case 0:
        case 1:
        case 2: pressKey(Keys[pick(int(Keys.size()))]); break;
        case 3: accessibleEdit(anyField()); break;
        case 4: accessibleCaret(anyField()); break;
        case 5:
            if (pick(3) == 0)
                QGuiApplication::clipboard()->setText(Clips[pick(int(Clips.size()))]);
            else
                anyControl()->setFocus(Reasons[pick(int(Reasons.size()))]);
            break;
        default:
            if (pick(4) == 0)
                dialogBorrowsTheFocus();
            break;
        }
        QCoreApplication::processEvents();
    }

    void checkAfterStep(qsizetype reportsBefore)
    {
        for (const MaskEdit* field : {&window_->first, &window_->second}) {
            QVERIFY2(Mask.match(field->shownText()).hasMatch(), qPrintable(where_ + field->shownText()));
            QVERIFY2(field == focused() || !field->checkFails(),
                     qPrintable(where_ + QStringLiteral("a field left changed and incomplete")));
        }
        QVERIFY2(app()->maxDepth <= 2,
                 qPrintable(where_ + QStringLiteral("focus events nested %1 deep").arg(app()->maxDepth)));
        QVERIFY2(log_.events.count(CheckMessage) - reportsBefore <= 1, qPrintable(where_ + log_.events.join(u',')));
    }

    // Escape abandons the change, and Tab then leaves the field.
    void escapeAndTabLeave()
    {
        auto* field = qobject_cast<MaskEdit*>(focused());
        if (!field)
            return;
        const qsizetype reports = log_.events.count(CheckMessage);
        QTest::keyClick(field, Qt::Key_Escape);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY2(focused() != field, qPrintable(where_ + QStringLiteral("Escape and Tab did not leave")));
        QCOMPARE(log_.events.count(CheckMessage), reports);
    }

    // 00:01'00"00 + 00:00'30"00 at 30 frames a second, typed into the
    // fields and added on Ctrl+Enter.
    void knownCalculation()
    {
        QString first, second;
        connect(&window_->calc, &QAction::triggered, this, [&] {
            first = window_->first.text();
            second = window_->second.text();
        });
        window_->first.setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), &window_->first);
        QTest::keyClicks(focused(), QStringLiteral("00010000"));
        window_->second.setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), &window_->second);
        QTest::keyClicks(focused(), QStringLiteral("00003000"));
        QTest::keyClick(focused(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(first, QStringLiteral("00:01'00\"00"));
        QCOMPARE(second, QStringLiteral("00:00'30\"00"));
    }

private slots:
    void initTestCase() { QAccessible::installFactory(tempirel::field::maskEditAccessibleFactory); }

    void randomSteps_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomSteps()
    {
        QFETCH(unsigned, seed);
        random_.seed(seed);
        log_ = Log{};
        window_ = std::make_unique<Window>(log_);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        for (int i = 0; i < 600; ++i) {
            where_ = QStringLiteral("seed %1, step %2: ").arg(seed).arg(i);
            const qsizetype reports = log_.events.count(CheckMessage);
            app()->maxDepth = 0;
            step();
            checkAfterStep(reports);
            if (QTest::currentTestFailed())
                return;
            if (i % 25 == 24)
                escapeAndTabLeave();
        }
        knownCalculation();
        window_.reset();
    }
};

int main(int argc, char** argv)
{
    FocusDepthApplication application(argc, argv);
    MaskEditRandomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MaskEditRandomTest.moc"
