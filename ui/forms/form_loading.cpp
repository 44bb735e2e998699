#include "ui/forms/form_loading.h"

#include "core/text_resources.h"
#include "ui/controls/tform.h"
#include "ui/description/component_registry.h"
#include "ui/description/description_reader.h"
#include "ui/description/kit_components.h"

const ComponentRegistry &formComponentRegistry()
{
    // Built once and never changed afterwards.
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerKitComponents(r);
        return r;
    }();
    return registry;
}

namespace {

// Reads the built-in description of `className` into the new window in `mode`.
DescriptionReadResult readBuiltInDescription(TForm &form, const QString &className,
                                             DescriptionReadMode mode)
{
    const std::optional<QString> description = BuiltInResourceModule()->description(className);
    if (!description || description->isEmpty()) {
        DescriptionReadResult missing;
        missing.ok = false;
        missing.message = QStringLiteral("no built-in description of %1").arg(className);
        return missing;
    }
    return readDescription(&form, *description, mode, &formComponentRegistry());
}

} // namespace

DescriptionReadResult buildForm(TForm &form, const QString &className)
{
    DescriptionReadResult result =
        readBuiltInDescription(form, className, DescriptionReadMode::Create);
    if (!result)
        return result;
    const std::shared_ptr<const ResourceModule> builtIn = BuiltInResourceModule();
    // The window stands in the built-in module's texts now; another active module's
    // description of it is applied on top, as a switch would apply it.
    const std::shared_ptr<const ResourceModule> active = ActiveResourceModule::get();
    if (active == builtIn)
        return result;
    if (const std::optional<QString> language = active->description(className))
        result = readDescription(&form, *language, DescriptionReadMode::AsInherited);
    return result;
}

DescriptionReadResult buildFormComponents(TForm &form, const QString &className)
{
    return readBuiltInDescription(form, className, DescriptionReadMode::Components);
}
