#include "main.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "Accessibility.h"
#include "FocusKey.h"
#include "Application.h"
#include "Clipboard.h"
#include "DropFrameRefusal.h"
#include "Errors.h"
#include "FirstPaint.h"
#include "FormScaling.h"
#include "GuardedHandler.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "MessageDialog.h"
#include "PlainEnter.h"
#include "ScreenCentring.h"
#include "SpokenNotification.h"
#include "TapeTexts.h"
#include "TapeWindow.h"
#include "TimeCodeForms.h"
#include "TextFitting.h"
#include "Translation.h"
#include "UrlOpener.h"
#include "WindowKey.h"
#include "WindowLook.h"
#include "WindowTexts.h"
#include "ui_main.h"

namespace tempirel::window {

TPrinc* Princ = nullptr;

TPrinc::TPrinc(toolkit::Application& application, base::MessageDialog& messages, toolkit::UrlOpener& urls,
               toolkit::Clipboard& clipboard, toolkit::FileSaveDialog& saveDialog, toolkit::ConfirmDialog& confirm,
               const QString& tapeFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TPrinc>()), application_(application), messages_(messages), urls_(urls),
      clipboard_(clipboard), saveDialog_(saveDialog), confirm_(confirm), tapeKeeper_(tapeFolder)
{
    setLayoutFont(*this);
    ui_->setupUi(this);
    createActions();
    setUpControls();
    bindHandlers();
    chainTabOrder();
    describeForAssistiveTechnology();
    addCloseKeys();
    fitToScreen();
    startStatus();
}

void TPrinc::createActions()
{
    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    ActCalc = new QAction(QStringLiteral("="), ActionList1);
    ActCalc->setObjectName(QStringLiteral("ActCalc"));
    ActCalc->setProperty(toolkit::HintProperty,
                         QCoreApplication::translate("TPrinc", "Calcular|Calcular o resultado (Ctrl+ENTER)"));
    // Ctrl with either Enter key, and no other modifier.
    ActCalc->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    ActCalc->setShortcutContext(Qt::WindowShortcut);
    addAction(ActCalc);
    ui_->ButCalc->setText(ActCalc->text());
    toolkit::answerPlainEnterOnly(*ui_->ButCalc);
}

void TPrinc::setUpControls()
{
    // Task bars and lists of minimised windows name the program, not the
    // title with its version.
    setWindowIconText(application_.title());
    ui_->Label3->setText(WebSiteHost());
    ui_->EditTempoI->setErrorBoundary(application_);
    ui_->EditTempoF->setErrorBoundary(application_);
    setUpLook(*this, *ui_);
    // In the free space of "Outros", under the Drop-frame box; reached by
    // Ctrl+H from the keyboard, it stays out of the fixed tab order.
    tapeButton_ = new QPushButton(QCoreApplication::translate("TPrinc", "Fita"), ui_->GroupBox1);
    tapeButton_->setObjectName(QStringLiteral("ButFita"));
    tapeButton_->setGeometry(104, 38, 45, 20);
    tapeButton_->setFocusPolicy(Qt::NoFocus);
    tapeButton_->setProperty(toolkit::HintProperty,
                             QCoreApplication::translate("TPrinc",
                                                         "Fita|Abrir e fechar a fita de cálculos; tecla Ctrl+H"));
}

void TPrinc::addCloseKeys()
{
    // Ctrl+Q and Ctrl+W close the window, as in other desktop programs; like
    // the close box, a changed incomplete field does not hold them up.
    toolkit::addWindowKey(*this, "closeWindow",
                          {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)},
                          [this] { close(); });
}

void TPrinc::fitToScreen()
{
    setFixedSize(size());
    toolkit::scaleForm(*this, 13);
    toolkit::keepLabelsClear(*this);
    fitStatusFont(*this, *ui_->StatusBar1);
    resultFont_ = ui_->EditResultado->font();
    toolkit::setTextShownWhole(*ui_->EditResultado, ui_->EditResultado->text(), resultFont_);
    toolkit::centreOnScreen(*this);
}

void TPrinc::startStatus()
{
    // After the scaling, which would shrink it to nothing.
    announcer_ = new toolkit::SpokenNotification(this);
    announcer_->setObjectName(QStringLiteral("ResultAnnouncer"));

    hints_ =
        std::make_unique<toolkit::HintManager>([this](const QString& text) { ui_->StatusBar1->showMessage(text); });
    ui_->StatusBar1->showMessage(QCoreApplication::translate(
        "TPrinc", "Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas"));
    ui_->EditTempoI->setFocus(Qt::OtherFocusReason);
    // The icon goes to the desktop at every size at once, which costs about
    // a tenth of the start-up: it follows the first paint instead of
    // holding it up.
    toolkit::afterFirstPaint(*this, application_, installWindowIcon);
    // Nor is the kept tape read before it.
    toolkit::afterFirstPaint(*this, application_, [this] { openKeptTape(); });
}

TPrinc::~TPrinc() = default;

void TPrinc::chainTabOrder()
{
    // The operation group stands between the two time codes; of its items
    // only the chosen one is a tab stop.
    QWidget* previous = ui_->EditTempoI;
    for (int i = 0; QRadioButton* item = ui_->RGOp->button(i); ++i) {
        setTabOrder(previous, item);
        previous = item;
    }
    setTabOrder(previous, ui_->EditTempoF);
}

void TPrinc::describeForAssistiveTechnology()
{
    // Roles and labels first: they choose the interface that Qt then keeps.
    toolkit::setAccessibleRole(this, QAccessible::Window);
    // The frame rate is named by its label; the "=" between the columns
    // only draw the eye.
    ui_->Label1->setBuddy(ui_->EditFPS);
    for (QWidget* sign : {ui_->Label7, ui_->Label8, ui_->Label9})
        toolkit::setDecorative(sign);
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString hint = widget->property(toolkit::HintProperty).toString();
        if (!hint.isEmpty())
            widget->setAccessibleDescription(toolkit::longHint(hint));
    }
    for (const AccessibleText& text : accessibleTexts()) {
        auto* widget = findChild<QWidget*>(QLatin1String(text.component));
        Q_ASSERT(widget);
        if (!widget)
            continue;
        if (*text.name)
            widget->setAccessibleName(translated(text.name));
        if (*text.description)
            widget->setAccessibleDescription(translated(text.description));
    }
    // The result's hint tells of another program rather than of the result:
    // heard on the first visit only.
    toolkit::describeOnFirstVisit(ui_->EditResultado, ui_->EditResultado->accessibleDescription());
    const auto operations = operationNames();
    for (std::size_t i = 0; i < operations.size(); ++i)
        if (QRadioButton* item = ui_->RGOp->button(static_cast<int>(i)))
            item->setAccessibleName(translated(operations[i]));
    // Qt would name a group box inside another by the outer one's title.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setAccessibleName(group->title());
    setFrameCount(FrameCount::First, ui_->TotalFr1->text());
    setFrameCount(FrameCount::Second, ui_->TotalFr2->text());
    setFrameCount(FrameCount::Result, ui_->TotalFr3->text());

    // The status bar's role says what it is; what it shows is its name.
    connect(ui_->StatusBar1, &QStatusBar::messageChanged, ui_->StatusBar1, &QWidget::setAccessibleName);
}

void TPrinc::bindHandlers()
{
    const auto guarded = [this](void (TPrinc::*handler)()) {
        return toolkit::guardedHandler(application_, this, handler);
    };
    connect(ActCalc, &QAction::triggered, this, guarded(&TPrinc::ActCalcExecute));
    connect(ui_->ButCalc, &QPushButton::clicked, ActCalc, &QAction::trigger);
    connect(ui_->Label3, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->Image1, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->Image2, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, guarded(&TPrinc::SpeedButton1Click));
    connect(ui_->CheckDropFrame, &QCheckBox::toggled, this, guarded(&TPrinc::showDropFrame));
    connect(ui_->EditTempoI, &field::MaskEdit::semicolonFramesPasted, this, guarded(&TPrinc::noteSemicolonFrames));
    connect(ui_->EditTempoF, &field::MaskEdit::semicolonFramesPasted, this, guarded(&TPrinc::noteSemicolonFrames));
    connect(ui_->EditFPS, &toolkit::LineEdit::overlongInputRefused, this, guarded(&TPrinc::noteFrameRate));

    // Keys for what only the mouse reached, with the tab order left as it
    // is. F1 presses the about button, which says so to assistive technology.
    ui_->SpeedButton1->setShortcut(QKeySequence(Qt::Key_F1));
    const auto windowKey = [this, &guarded](const char* name, const QKeySequence& key, void (TPrinc::*handler)()) {
        return toolkit::addWindowKey(*this, name, {key}, guarded(handler));
    };
    const QAction* frameRate = windowKey("focusFrameRate", Qt::ALT | Qt::Key_F, &TPrinc::focusFrameRate);
    toolkit::setFocusKey(ui_->EditFPS, frameRate->shortcut());
    const QAction* dropFrame = windowKey("toggleDropFrame", Qt::ALT | Qt::Key_D, &TPrinc::toggleDropFrame);
    toolkit::setFocusKey(ui_->CheckDropFrame, dropFrame->shortcut());

    // A copy of the result in each of the core's forms that has its words.
    for (const core::TimeCodeForm& form : core::TimeCodeForms) {
        const CopyFormWords* words = copyFormWords(form.name);
        if (!words)
            continue;
        QAction* copy =
            toolkit::addWindowKey(*this, words->keyName, {QKeySequence(words->key)},
                                  toolkit::guardedHandler(application_, [this, &form] { copyResult(form); }));
        copy->setText(translated(words->text));
        copyActions_.push_back(copy);
    }
    ui_->EditResultado->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_->EditResultado, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        application_.run([this, at] { createResultMenu()->exec(ui_->EditResultado->mapToGlobal(at)); });
    });

    QAction* tape = windowKey("toggleTape", Qt::CTRL | Qt::Key_H, &TPrinc::toggleTape);
    connect(tapeButton_, &QPushButton::clicked, tape, &QAction::trigger);
}

void TPrinc::ActCalcExecute()
{
    // The note on a pasted ';' was about the fields as they were then.
    if (ui_->StatusBar1->currentMessage() == semicolonFramesNote())
        ui_->StatusBar1->showMessage(hints_->currentHint());
    core::CalculationRecord calculation;
    try {
        calculation = core::calcExecute(*this, *this, messages_);
    } catch (const core::DropFrameError& refusal) {
        // The core writes it in Portuguese; the box shows it in the user's
        // language, as the same kind of error.
        throw base::EConvertError(translation::translatedDropFrameError(refusal).toStdString());
    }
    lastCalculation_ = calculation;
    openKeptTape();
    tape_.add(calculation);
    const QString note = tapeKeeper_.keep(calculation);
    // Only on success: a failure throws before this, and its error box is
    // heard instead. Rows that stop being kept are said after the result,
    // and an open tape's new totals after both.
    const QString result = resultAnnouncement(calculation.result, calculation.resultFrames, calculation.dropFrame);
    if (note.isEmpty()) {
        announcer_->say(result);
    } else {
        noteTapeFile(note);
        announcer_->say(result + QStringLiteral("; ") + note);
    }
    if (tapeWindow_)
        tapeWindow_->showNewRows();
}

void TPrinc::toggleDropFrame()
{
    ui_->CheckDropFrame->toggle();
    ui_->CheckDropFrame->setFocus(Qt::ShortcutFocusReason);
}

void TPrinc::showDropFrame()
{
    const core::TimeCodeLayout& layout = core::WindowForm.layoutFor(ui_->CheckDropFrame->isChecked());
    ui_->EditTempoI->setLayout(layout);
    ui_->EditTempoF->setLayout(layout);
}

void TPrinc::copyResult(const core::TimeCodeForm& form)
{
    const core::TimeCodeText text(lastCalculation_.result, form.layoutFor(lastCalculation_.dropFrame));
    const QString copied = QString::fromLatin1(text.view().data(), static_cast<qsizetype>(text.view().size()));
    clipboard_.setText(copied);
    tell(resultCopied(copied));
}

void TPrinc::openKeptTape()
{
    if (tapeOpened_)
        return;
    tapeOpened_ = true;
    TapeKeeper::Opening opening = tapeKeeper_.open();
    if (!opening.rows.empty()) {
        tape_.addKept(opening.rows);
        if (tapeWindow_)
            tapeWindow_->showAllRows();
    }
    if (!opening.note.isEmpty())
        noteTapeFile(opening.note);
}

void TPrinc::noteTapeFile(const QString& note)
{
    tapeNote_ = note;
    tell(note);
    if (tapeWindow_)
        tapeWindow_->tell(note);
}

std::unique_ptr<QMenu> TPrinc::createResultMenu()
{
    std::unique_ptr<QMenu> menu(ui_->EditResultado->createStandardContextMenu());
    menu->addSeparator();
    menu->addActions(copyActions_);
    return menu;
}

void TPrinc::noteSemicolonFrames()
{
    // Told, never acted on: the mode is the user's choice.
    if (!ui_->CheckDropFrame->isChecked())
        tell(semicolonFramesNote());
}

void TPrinc::noteFrameRate() { tell(frameRateNote()); }

void TPrinc::tell(const QString& note)
{
    ui_->StatusBar1->showMessage(note);
    announcer_->say(note);
}

void TPrinc::focusFrameRate()
{
    // Arriving by a shortcut selects the whole text; pressed again, the key
    // selects it again.
    if (ui_->EditFPS->hasFocus())
        ui_->EditFPS->selectAll();
    else
        ui_->EditFPS->setFocus(Qt::ShortcutFocusReason);
}

void TPrinc::toggleTape()
{
    if (tapeWindow_ && tapeWindow_->isVisible()) {
        tapeWindow_->closeTape();
        return;
    }
    if (!tapeWindow_) {
        tapeWindow_ = new TapeWindow(tape_, tapeKeeper_, application_, clipboard_, saveDialog_, confirm_, this);
        tapeWindow_->placeBeside(*this);
        if (!tapeNote_.isEmpty())
            tapeWindow_->tell(tapeNote_);
    }
    tapeWindow_->show();
    tapeWindow_->raise();
    tapeWindow_->activateWindow();
}

void TPrinc::Label3Click() { urls_.open(QStringLiteral("http://") + WebSiteHost()); }

void TPrinc::SpeedButton1Click() { messages_.showMessage(aboutText()); }

namespace {

// A control's text in UTF-8, kept in `store` for as long as the view given
// out is read.
std::string_view utf8Text(const QString& text, QByteArray& store)
{
    store = text.toUtf8();
    return {store.constData(), static_cast<std::size_t>(store.size())};
}

} // namespace

std::string_view TPrinc::frameRateText() { return utf8Text(ui_->EditFPS->text(), frameRateUtf8_); }

bool TPrinc::dropFrame() { return ui_->CheckDropFrame->isChecked(); }

std::string_view TPrinc::firstTimeCodeText() { return utf8Text(ui_->EditTempoI->text(), firstTimeCodeUtf8_); }

std::string_view TPrinc::secondTimeCodeText() { return utf8Text(ui_->EditTempoF->text(), secondTimeCodeUtf8_); }

std::int32_t TPrinc::operation() { return ui_->RGOp->itemIndex(); }

void TPrinc::setFrameCount(FrameCount count, const QString& number)
{
    QLabel* label = count == FrameCount::First    ? ui_->TotalFr1
                    : count == FrameCount::Second ? ui_->TotalFr2
                                                  : ui_->TotalFr3;
    label->setText(number);
    label->adjustSize(); // widens to fit its number
    label->setAccessibleName(frameCountName(count, number));
}

void TPrinc::setFirstFrames(std::string_view text) { setFrameCount(FrameCount::First, QString::fromUtf8(text)); }

void TPrinc::setSecondFrames(std::string_view text) { setFrameCount(FrameCount::Second, QString::fromUtf8(text)); }

void TPrinc::setResultTimeCode(const core::TTimeCode&, std::string_view text)
{
    // Shown whole and from its start, however long.
    toolkit::setTextShownWhole(*ui_->EditResultado, QString::fromUtf8(text), resultFont_);
}

void TPrinc::setResultFrames(std::int32_t, std::string_view text)
{
    setFrameCount(FrameCount::Result, QString::fromUtf8(text));
}

} // namespace tempirel::window
