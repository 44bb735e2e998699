#include "ui/foundation/active_control.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kActiveControl[] = "_thermexa_activeControl";
}

bool enterActiveControl(QWidget *control)
{
    QWidget *window = control->window();
    const auto previous = window->property(kActiveControl).value<QPointer<QObject>>();
    if (previous == control)
        return false;
    window->setProperty(kActiveControl, QVariant::fromValue(QPointer<QObject>(control)));
    return true;
}
