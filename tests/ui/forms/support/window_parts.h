#pragma once

// Reading the windows: components by name and where they lie.

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;
class TForm;

// A component of a window by name, of class T; null when there is none.
template <class T> T *component(const QObject *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Where a control of a window lies in the window's client area (below the menu bar).
QRect clientRect(const TForm &window, const QWidget *control);
