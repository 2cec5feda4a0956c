#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "ClickableLabel.h"
#include "FocusReasons.h"
#include "RadioGroup.h"
#include "LineEditAccessible.h"

namespace tempirel::toolkit {

namespace {

constexpr const char* RoleProperty = "tempirelAccessibleRole";
constexpr const char* DecorativeProperty = "tempirelDecorative";

// A label is named by its own name or else by the text it shows; Qt would
// name it by the title of the group it stands in.
QString textOf(const QAccessibleWidget* iface, QAccessible::Text kind)
{
    if (iface->object()->property(DecorativeProperty).toBool())
        return {};
    const auto* label = qobject_cast<const QLabel*>(iface->object());
    if (kind == QAccessible::Name && label && label->accessibleName().isEmpty() && !label->text().isEmpty())
        return label->text();
    return iface->QAccessibleWidget::text(kind);
}

// A label or picture that answers a click: a link when it shows text, a
// picture otherwise; either can be pressed.
class ClickableAccessible final : public QAccessibleWidget {
public:
    explicit ClickableAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, label->pixmap().isNull() ? QAccessible::Link : QAccessible::Graphic)
    {}

    QString text(QAccessible::Text kind) const override { return textOf(this, kind); }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

// A text label, in the role it was given if any.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(widget)) {}

    QString text(QAccessible::Text kind) const override { return textOf(this, kind); }

private:
    static QAccessible::Role roleOf(const QWidget* widget)
    {
        const QVariant role = widget->property(RoleProperty);
        if (role.isValid())
            return static_cast<QAccessible::Role>(role.toInt());
        return qobject_cast<const QLabel*>(widget) ? QAccessible::StaticText : QAccessible::Client;
    }
};

// Takes the description of the control it watches back when the control
// loses the focus for good, and then goes.
class FirstVisitDescription final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            if (isFocusTakenForGood(static_cast<QFocusEvent*>(event)->reason())) {
                static_cast<QWidget*>(watched)->setAccessibleDescription({});
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void describeOnFirstVisit(QWidget* widget, const QString& description)
{
    widget->setAccessibleDescription(description);
    widget->installEventFilter(new FirstVisitDescription(widget));
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void setDecorative(QWidget* widget) { widget->setProperty(DecorativeProperty, true); }

QAccessibleInterface* toolkitAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* label = qobject_cast<ClickableLabel*>(widget))
        return new ClickableAccessible(label);
    // Every text label, so that labels given later are heard: Qt keeps the
    // first interface it made for an object.
    if (const auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        return new LabelAccessible(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(edit);
    if (qobject_cast<RadioGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace tempirel::toolkit
