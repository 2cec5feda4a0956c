#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "Controls.h"

namespace tempirel::toolkit {

namespace {

constexpr const char* RoleProperty = "tempirelAccessibleRole";
constexpr const char* LabelsProperty = "tempirelLabelledBy";

// A label is named by its own name or else by the text it shows; Qt would
// name it by the title of the group it stands in.
QString textOf(const QAccessibleWidget* iface, QAccessible::Text kind)
{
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
    {
    }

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

// A text label, which may be labelled by other controls.
class LabelledAccessible final : public QAccessibleWidget {
public:
    explicit LabelledAccessible(QWidget* widget) : QAccessibleWidget(widget, roleOf(widget)) {}

    QString text(QAccessible::Text kind) const override { return textOf(this, kind); }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            const auto labels = widget()->property(LabelsProperty).value<QList<QPointer<QWidget>>>();
            for (const QPointer<QWidget>& label : labels)
                if (label)
                    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                        relations.append({iface, QAccessible::Label});
        }
        return relations;
    }

private:
    static QAccessible::Role roleOf(const QWidget* widget)
    {
        const QVariant role = widget->property(RoleProperty);
        if (role.isValid())
            return static_cast<QAccessible::Role>(role.toInt());
        return qobject_cast<const QLabel*>(widget) ? QAccessible::StaticText : QAccessible::Client;
    }
};

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void setLabelledBy(QWidget* widget, const QList<QWidget*>& labels)
{
    QList<QPointer<QWidget>> kept(labels.cbegin(), labels.cend());
    widget->setProperty(LabelsProperty, QVariant::fromValue(kept));
}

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
        return new LabelledAccessible(widget);
    if (widget->property(LabelsProperty).isValid())
        return new LabelledAccessible(widget);
    if (qobject_cast<RadioGroup*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace tempirel::toolkit
