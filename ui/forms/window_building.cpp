#include "ui/forms/window_building.h"

#include "core/text_resources.h"
#include "ui/controls/tform.h"
#include "ui/description/component_registry.h"
#include "ui/description/control_classes.h"
#include "ui/description/description_reader.h"

const ComponentRegistry &windowComponentRegistry()
{
    // Built once and never changed afterwards.
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerControlClasses(r);
        return r;
    }();
    return registry;
}

DescriptionReadResult buildWindow(TForm &window, const QString &className)
{
    const std::shared_ptr<const ResourceModule> builtIn = builtInResourceModule();
    const std::optional<QString> description = builtIn->description(className);
    if (!description || description->isEmpty()) {
        DescriptionReadResult missing;
        missing.ok = false;
        missing.detail = QStringLiteral("no built-in description of %1").arg(className);
        return missing;
    }
    DescriptionReadResult result = readDescription(
        &window, *description, DescriptionReadMode::Create, &windowComponentRegistry());
    if (!result)
        return result;
    // The window stands in the built-in module's texts now; another active module's
    // description of it is applied on top, as a switch would apply it.
    const std::shared_ptr<const ResourceModule> active = ActiveResourceModule::get();
    if (active == builtIn)
        return result;
    if (const std::optional<QString> language = active->description(className))
        result = readDescription(&window, *language, DescriptionReadMode::AsInherited);
    return result;
}
