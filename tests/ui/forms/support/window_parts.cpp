#include "support/window_parts.h"

#include "ui/controls/tform.h"

QRect clientRect(const TForm &window, const QWidget *control)
{
    return QRect(control->mapTo(window.clientArea(), QPoint(0, 0)), control->size());
}
