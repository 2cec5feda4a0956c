/*
 * Tries the four sides around the occupied frame in a fixed order, and falls back to the biggest
 * one, shrinking the window to it.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <array>

namespace tempirel::toolkit {

QRect placeBeside(const QRect& occupied, QSize wanted, const QRect& room)
{
    // The four free sides, each as wide or high as the room allows.
    const std::array<QRect, 4> sides = {
        QRect(QPoint(room.left(), occupied.bottom() + 1), room.bottomRight()),
        QRect(room.topLeft(), QPoint(room.right(), occupied.top() - 1)),
        QRect(QPoint(occupied.right() + 1, room.top()), room.bottomRight()),
        QRect(room.topLeft(), QPoint(occupied.left() - 1, room.bottom())),
    };
    // The size must fit the side, or clamp's lower bound would pass its upper one; both calls
    // below see to that. With a free side from 0 to 1919, an occupied left of 1800 and a width of
    // 300, the left becomes 1620.
    const auto placed = [&](std::size_t side, QSize size) {
        const QRect free = sides[side];
        const bool vertical = side < 2; // under or above: lined up on the left edge
        const int left = vertical ? std::clamp(occupied.left(), free.left(), free.right() + 1 - size.width())
                                  : (side == 2 ? free.left() : free.right() + 1 - size.width());
        const int top = vertical ? (side == 0 ? free.top() : free.bottom() + 1 - size.height())
                                 : std::clamp(occupied.top(), free.top(), free.bottom() + 1 - size.height());
        return QRect(QPoint(left, top), size);
    };
    for (std::size_t side = 0; side < sides.size(); ++side)
        if (sides[side].width() >= wanted.width() && sides[side].height() >= wanted.height())
            return placed(side, wanted);
    std::size_t largest = 0;
    // A frame that reaches the room's edge leaves a side of no height or width, which counts as 0.
    const auto area = [](const QRect& rect) {
        return rect.isValid() ? static_cast<long long>(rect.width()) * rect.height() : 0LL;
    };
    // On equal areas the earlier side stays.
    for (std::size_t side = 1; side < sides.size(); ++side)
        if (area(sides[side]) > area(sides[largest]))
            largest = side;
    if (area(sides[largest]) == 0)
        return {};
    return placed(largest, wanted.boundedTo(sides[largest].size()));
}

} // namespace tempirel::toolkit
