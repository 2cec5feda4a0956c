#include "PlainEnter.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace tempirel::toolkit {

namespace {

class PlainEnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Not for the button: its parent may answer it, as for any key the
        // button ignores.
        key->ignore();
        return true;
    }
};

} // namespace

void answerPlainEnterOnly(QAbstractButton& button) { button.installEventFilter(new PlainEnterFilter(&button)); }

} // namespace tempirel::toolkit
