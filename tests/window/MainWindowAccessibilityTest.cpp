// What assistive technology finds in the real window: names, roles,
// descriptions, keys and texts through Qt's accessibility interfaces, on the
// offscreen platform.

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "AccessibleInterfaces.h"
#include "RadioGroup.h"
#include "ExpectedTexts.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "WindowFixture.h"

using namespace tempirel::field;
using namespace tempirel::toolkit;
using namespace tempirel::window;

namespace {

// What a component tells assistive technology.
struct Told {
    const char* component; // "RGOp/2": an item of RGOp
    QAccessible::Role role;
    QString name;
    QString description = {};
};

} // namespace

Q_DECLARE_METATYPE(Told)

class MainWindowAccessibilityTest : public WindowPerTest {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleInterfaces(); }
    void namesAndRoles_data();
    void namesAndRoles();
    void frameCountsAreNamed();
    void keysForMouseOnlyControlsAreTold();
    void lineEditsReadWhole();
    void resultDescribedOnFirstVisitOnly();
};

void MainWindowAccessibilityTest::namesAndRoles_data()
{
    QTest::addColumn<Told>("told");
    const Told rows[] = {
        {.component = "TPrinc", .role = QAccessible::Window, .name = "Tempirel 2.0"},
        {.component = "EditTempoI", .role = QAccessible::EditableText, .name = "Primeiro tempo"},
        {.component = "EditTempoF", .role = QAccessible::EditableText, .name = "Segundo tempo"},
        {.component = "EditFPS",
         .role = QAccessible::EditableText,
         .name = "Frames/s:",
         .description = "Número de frames por segundo (FPS); tecla Alt+F"},
        {.component = "RGOp",
         .role = QAccessible::Grouping,
         .name = "Operação",
         .description = "Escolha uma das operações"},
        // The group's description once, on the group: not on every arrow.
        {.component = "RGOp/0", .role = QAccessible::RadioButton, .name = "Somar"},
        {.component = "RGOp/1", .role = QAccessible::RadioButton, .name = "Subtrair"},
        {.component = "RGOp/2", .role = QAccessible::RadioButton, .name = "Multiplicar"},
        {.component = "RGOp/3", .role = QAccessible::RadioButton, .name = "Dividir"},
        {.component = "ButCalc",
         .role = QAccessible::Button,
         .name = "Calcular",
         .description = "Calcular o resultado (Ctrl+ENTER)"},
        {.component = "EditResultado",
         .role = QAccessible::EditableText,
         .name = "Resultado",
         .description = "Você pode copiar e colar o resultado da operação diretamente no Lantorra"},
        // Each count says whose it is, then its number; the "=" signs are mute.
        {.component = "TotalFr1",
         .role = QAccessible::StaticText,
         .name = "Frames do primeiro tempo: 0",
         .description = "Total de frames"},
        {.component = "TotalFr2",
         .role = QAccessible::StaticText,
         .name = "Frames do segundo tempo: 0",
         .description = "Total de frames"},
        {.component = "TotalFr3",
         .role = QAccessible::StaticText,
         .name = "Frames do resultado: 0",
         .description = "Total de frames"},
        {.component = "Label7", .role = QAccessible::StaticText, .name = ""},
        {.component = "Label9", .role = QAccessible::StaticText, .name = ""},
        {.component = "Label4", .role = QAccessible::StaticText, .name = "Frames"},
        // Each group by its own title; Qt would give the inner ones the outer's.
        {.component = "GroupBox1", .role = QAccessible::Grouping, .name = "Outros"},
        {.component = "GroupFPS", .role = QAccessible::Grouping, .name = "Configurações"},
        {.component = "GroupBox2", .role = QAccessible::Grouping, .name = "Sobre"},
        {.component = "SpeedButton1",
         .role = QAccessible::Button,
         .name = "Sobre o Tempirel",
         .description = "Tecla F1"},
        {.component = "Label3",
         .role = QAccessible::Link,
         .name = Host,
         .description = "Feita pela Selvaro Informática (by Juvi)"},
        {.component = "Image1",
         .role = QAccessible::Graphic,
         .name = "Banner do Lantorra; clique para visitar o site",
         .description = Lantorra},
        {.component = "Image2",
         .role = QAccessible::Graphic,
         .name = "Logotipo da Selvaro; clique para visitar o site",
         .description = "Feita pela Selvaro (by Juvi)"},
        // Its role says what it is: its name is what it shows.
        {.component = "StatusBar1", .role = QAccessible::StatusBar, .name = Lantorra},
        {.component = "ResultAnnouncer", .role = QAccessible::Notification, .name = ""},
    };
    for (const Told& row : rows)
        QTest::newRow(row.component) << row;
}

void MainWindowAccessibilityTest::namesAndRoles()
{
    QFETCH(const Told, told);

    const QString component = QString::fromLatin1(told.component);
    QObject* object = window_.get();
    if (component.startsWith("RGOp/"))
        object = child<RadioGroup>("RGOp")->button(component.mid(5).toInt());
    else if (component != "TPrinc")
        object = child(component);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), told.role);
    QCOMPARE(iface->text(QAccessible::Name), told.name);
    QCOMPARE(iface->text(QAccessible::Description), told.description);
}

void MainWindowAccessibilityTest::frameCountsAreNamed()
{
    // The frame rate is labelled by "Frames/s:" (and, as Qt has it, by its group).
    QStringList fpsLabels;
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(child("EditFPS"))->relations(QAccessible::Label))
        fpsLabels << other->object()->objectName();
    QVERIFY2(fpsLabels.contains("Label1"), qPrintable(fpsLabels.join(u',')));

    // A calculation is read back through the same interfaces.
    child<MaskEdit>("EditTempoI")->setText("00:01'00\"00");
    QTest::keyClick(child("EditTempoF"), Qt::Key_Return, Qt::ControlModifier);
    const auto name = [this](const char* count) {
        return QAccessible::queryAccessibleInterface(child(count))->text(QAccessible::Name);
    };
    QCOMPARE(name("TotalFr1"), QStringLiteral("Frames do primeiro tempo: 1800"));
    QCOMPARE(name("TotalFr3"), QStringLiteral("Frames do resultado: 1800"));
}

// The keys that reach the controls the original left to the mouse (Alt+F,
// F1) are told to assistive technology.
void MainWindowAccessibilityTest::keysForMouseOnlyControlsAreTold()
{
    auto* fps = child<QLineEdit>("EditFPS");
    QAccessibleActionInterface* fpsActions = QAccessible::queryAccessibleInterface(fps)->actionInterface();
    QVERIFY(fpsActions);
    QCOMPARE(fpsActions->keyBindingsForAction(QAccessibleActionInterface::setFocusAction()), QStringList{"Alt+F"});
    QAccessibleActionInterface* aboutActions =
        QAccessible::queryAccessibleInterface(child("SpeedButton1"))->actionInterface();
    QVERIFY(aboutActions);
    QCOMPARE(aboutActions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"F1"});
}

// The frame rate and the result read whole: one run of text attributes over
// all of it, as a screen reader asks for it.
void MainWindowAccessibilityTest::lineEditsReadWhole()
{
    for (const char* name : {"EditFPS", "EditResultado"}) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(child(name))->textInterface();
        QVERIFY(text);
        const QString whole = child<QLineEdit>(name)->text();
        QCOMPARE(text->text(0, text->characterCount()), whole);
        int start = -1, end = -1;
        text->attributes(whole.size() - 1, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, whole.size());
        // Each character drawn after the one before it.
        QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
        QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    }
    // The result is read, not edited, by assistive technology.
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(child("EditResultado"));
    QVERIFY(result->state().readOnly);
    result->editableTextInterface()->insertText(0, "1");
    QCOMPARE(child<QLineEdit>("EditResultado")->text(), QStringLiteral("00:00'00\"00"));
}

// A screen reader speaks a description on every arrival: the result's hint,
// which is not about the result, is its description on the first visit only.
void MainWindowAccessibilityTest::resultDescribedOnFirstVisitOnly()
{
    QWidget* result = child("EditResultado");
    const QString hint = QStringLiteral("Você pode copiar e colar o resultado da operação diretamente no Lantorra");
    const auto description = [result] {
        return QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description);
    };
    result->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), hint);
    // The window losing the focus, a popup or the menu bar opening lend the
    // focus for a while: no leaving.
    for (const Qt::FocusReason lent : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, lent);
        QApplication::sendEvent(result, &focusOut);
        QCOMPARE(description(), hint);
    }

    child("EditTempoI")->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), QString());
    result->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), QString());
    // For the mouse, the hint stays.
    QCOMPARE(hintOf(result), hint);
}

QTEST_MAIN(MainWindowAccessibilityTest)
#include "MainWindowAccessibilityTest.moc"
