#include "ListArrival.h"

#include <QAccessible>
#include <QEvent>
#include <QListView>
#include <QObject>

namespace tempirel::toolkit {

namespace {

class ArrivalFilter : public QObject {
public:
    ArrivalFilter(QListView& list) : QObject(&list), list_(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the list's own focus event, which Qt sends once the focus
        // has arrived, so that the item's is the last word.
        if (watched == &list_ && event->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(this, &ArrivalFilter::tellCurrentItem, Qt::QueuedConnection);
        return false;
    }

private:
    void tellCurrentItem()
    {
        const QModelIndex current = list_.currentIndex();
        if (!list_.hasFocus() || !current.isValid())
            return;
        // The child a list's interface gives an item: its row, as
        // QListView::currentChanged gives it.
        QAccessibleEvent focus(&list_, QAccessible::Focus);
        focus.setChild(current.row());
        QAccessible::updateAccessibility(&focus);
    }

    QListView& list_;
};

} // namespace

void tellCurrentItemOnArrival(QListView& list) { list.installEventFilter(new ArrivalFilter(list)); }

} // namespace tempirel::toolkit
