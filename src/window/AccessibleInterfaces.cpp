/*
 * Registers two factories; Qt asks the last installed first, so the mask edit's goes before the
 * toolkit's.
 */
#include "AccessibleInterfaces.h"

#include <QAccessible>

#include "Accessibility.h"
#include "MaskEditAccessible.h"

namespace tempirel::window {

void installAccessibleInterfaces()
{
    QAccessible::installFactory(toolkit::toolkitAccessibleFactory);
    QAccessible::installFactory(field::maskEditAccessibleFactory);
}

} // namespace tempirel::window
