#include "ui/description/control_classes.h"

#include "ui/controls/qm_border_panel.h"
#include "ui/controls/tactions.h"
#include "ui/controls/tbevel.h"
#include "ui/controls/tflat_buttons.h"
#include "ui/controls/tflat_combo_box.h"
#include "ui/controls/tform.h"
#include "ui/controls/timage.h"
#include "ui/controls/tlabel.h"
#include "ui/controls/tmenus.h"
#include "ui/controls/tstatus_bar.h"
#include "ui/description/component_registry.h"

namespace {

// The widget that holds the controls of the enclosing component.
QWidget *containerOf(QObject *enclosing)
{
    if (auto *form = qobject_cast<TForm *>(enclosing))
        return form->clientArea();
    return qobject_cast<QWidget *>(enclosing);
}

template <typename Control> void addControl(ComponentRegistry &registry, const char *className)
{
    registry.add(QString::fromLatin1(className), [](QObject *enclosing) -> QObject * {
        QWidget *container = containerOf(enclosing);
        if (!container)
            return nullptr;
        auto *control = new Control(container);
        control->beginLoading();
        return control;
    });
}

template <typename Component, typename Parent>
void addOwned(ComponentRegistry &registry, const char *className)
{
    registry.add(QString::fromLatin1(className), [](QObject *enclosing) -> QObject * {
        if constexpr (std::is_same_v<Parent, QObject>) {
            return new Component(enclosing);
        } else {
            auto *parent = qobject_cast<Parent *>(enclosing);
            return parent ? new Component(parent) : nullptr;
        }
    });
}

} // namespace

void registerControlClasses(ComponentRegistry &registry)
{
    registerVclTypes();
    addControl<TQmBorderPanel>(registry, "TQmBorderPanel");
    addControl<TCustomPanel>(registry, "TPanel");
    addControl<TLabel>(registry, "TLabel");
    addControl<TImage>(registry, "TImage");
    addControl<TBevel>(registry, "TBevel");
    addControl<TStatusBar>(registry, "TStatusBar");
    addControl<TFlatComboBox>(registry, "TFlatComboBox");
    addControl<TFlatSpeedButton>(registry, "TFlatSpeedButton");
    addControl<TFlatButton>(registry, "TFlatButton");
    addOwned<TMainMenu, QObject>(registry, "TMainMenu");
    addOwned<TActionList, QObject>(registry, "TActionList");
    addOwned<TImageList, QObject>(registry, "TImageList");
    addOwned<TAction, TActionList>(registry, "TAction");
    registry.add(QStringLiteral("TMenuItem"), [](QObject *enclosing) -> QObject * {
        if (!qobject_cast<TMainMenu *>(enclosing) && !qobject_cast<TMenuItem *>(enclosing))
            return nullptr;
        return new TMenuItem(enclosing);
    });
}
