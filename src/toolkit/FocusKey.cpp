/*
 * Stores the key as a dynamic property on the widget itself; a widget without one reads back an
 * empty QKeySequence.
 */
#include "FocusKey.h"

#include <QVariant>
#include <QWidget>

namespace tempirel::toolkit {

namespace {

constexpr const char* FocusKeyProperty = "tempirelFocusKey";

} // namespace

void setFocusKey(QWidget* widget, const QKeySequence& key) { widget->setProperty(FocusKeyProperty, key); }

QKeySequence focusKey(const QWidget* widget) { return widget->property(FocusKeyProperty).value<QKeySequence>(); }

} // namespace tempirel::toolkit
