#include "ui/controls/form_accessible.h"

#include "ui/controls/tform.h"

#include <QAccessibleWidget>

namespace {

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm *form)
        : QAccessibleWidget(form, form->accessibleKind() == TForm::AccessibleKind::Dialog
                                      ? QAccessible::Dialog
                                      : QAccessible::Window)
    {
    }
    // QAccessibleWidget names a window by its title already; the role is what differs.
};

QAccessibleInterface *formAccessibleFactory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void installFormAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(formAccessibleFactory);
}
