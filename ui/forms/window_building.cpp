#include "ui/forms/window_building.h"

#include "core/text_resources.h"
#include "ui/controls/tform.h"
#include "ui/description/component_registry.h"
#include "ui/description/control_classes.h"
#include "ui/description/description_reader.h"
#include "ui/forms/error_texts.h"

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

namespace {

// Reads the built-in description of `className` into the new window in `mode`.
DescriptionReadResult readBuiltInDescription(TForm &window, const QString &className,
                                             DescriptionReadMode mode)
{
    const std::optional<QString> description = builtInResourceModule()->description(className);
    if (!description || description->isEmpty()) {
        DescriptionReadResult missing;
        missing.ok = false;
        missing.detail = QStringLiteral("no built-in description of %1").arg(className);
        return missing;
    }
    return readDescription(&window, *description, mode, &windowComponentRegistry());
}

} // namespace

DescriptionReadResult buildWindow(TForm &window, const QString &className)
{
    DescriptionReadResult result =
        readBuiltInDescription(window, className, DescriptionReadMode::Create);
    if (!result)
        return result;
    const std::shared_ptr<const ResourceModule> builtIn = builtInResourceModule();
    // The window stands in the built-in module's texts now; another active module's
    // description of it is applied on top, as a switch would apply it.
    const std::shared_ptr<const ResourceModule> active = ActiveResourceModule::get();
    if (active == builtIn)
        return result;
    if (const std::optional<QString> language = active->description(className))
        result = readDescription(&window, *language, DescriptionReadMode::AsInherited);
    return result;
}

void requireBuilt(const DescriptionReadResult &built, const QString &className)
{
    if (!built)
        qFatal("The window %s cannot be built: %s", qPrintable(className),
               qPrintable(descriptionReadReport(built)));
}

DescriptionReadResult buildWindowComponents(TForm &window, const QString &className)
{
    return readBuiltInDescription(window, className, DescriptionReadMode::Components);
}
