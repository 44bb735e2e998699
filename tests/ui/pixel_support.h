#pragma once

// Helpers for the painted-pixel checks: show a widget offscreen, grab it and describe
// pixel mismatches in words (which widget, which pixel, expected and actual colour).

#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

inline std::string colorName(QRgb rgb)
{
    return QColor(rgb).name(QColor::HexRgb).toUpper().toStdString();
}

// Shows the widget's window offscreen and waits until it is exposed.
inline void showAndWait(QWidget *widget)
{
    QWidget *window = widget->window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << "window was not exposed";
}

inline QImage grabImage(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline ::testing::AssertionResult pixelIs(const QImage &image, int x, int y, QColor expected)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") lies outside the "
                                             << image.width() << "x" << image.height() << " image";
    const QRgb actual = image.pixel(x, y) & 0xFFFFFF;
    if (actual == (expected.rgb() & 0xFFFFFF))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << colorName(actual) << ", expected "
           << colorName(expected.rgb());
}

// True when every pixel of rect has the colour; reports the first that has not.
inline ::testing::AssertionResult areaIs(const QImage &image, const QRect &rect, QColor expected)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            auto result = pixelIs(image, x, y, expected);
            if (!result)
                return result << " (checking the area " << rect.x() << "," << rect.y() << " "
                              << rect.width() << "x" << rect.height() << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The bounding box of the pixels that differ from background (empty when none do).
inline QRect inkBounds(const QImage &image, QColor background, const QRect &within = QRect())
{
    const QRect area = within.isNull() ? image.rect() : within;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background.rgb() & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline std::string rectText(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}
