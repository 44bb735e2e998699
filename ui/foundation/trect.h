#pragma once

#include <QRect>

// A rectangle as the panels compute it: right and bottom are exclusive, and the
// rectangle may be empty or inverted (right < left) when insets exceed its size.
struct TRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend constexpr bool operator==(const TRect &, const TRect &) = default;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr TRect inset(int l, int t, int r, int b) const
    {
        return {left + l, top + t, right - r, bottom - b};
    }
    constexpr TRect inset(int all) const { return inset(all, all, all, all); }
    // Empty (or inverted) rectangles give a null QRect, so nothing is painted for them.
    QRect toQRect() const { return isEmpty() ? QRect() : QRect(left, top, width(), height()); }
    static TRect fromQRect(const QRect &rect)
    {
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
};
