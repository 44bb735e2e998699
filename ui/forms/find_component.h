#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The component `name` of a window, of class T. The built-in descriptions define every
// component the code addresses, so a miss is a defect of the program, not of the user's
// files, and stops it with a message naming the component.
template <class T> T *FindComponent(const QObject *window, const char *name)
{
    T *component = window->findChild<T *>(QString::fromLatin1(name));
    if (!component)
        qFatal("%s has no component %s of the expected class", qPrintable(window->objectName()),
               name);
    return component;
}
