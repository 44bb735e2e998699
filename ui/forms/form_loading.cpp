#include "ui/forms/form_loading.h"

#include "core/text_resources.h"
#include "ui/kit/component_registry.h"
#include "ui/kit/description_reader.h"
#include "ui/kit/kit_components.h"
#include "ui/kit/tform.h"

#include <QFile>

const ComponentRegistry &FormComponentRegistry()
{
    // Built once and never changed afterwards.
    static const ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerKitComponents(r);
        return r;
    }();
    return registry;
}

QString BuiltInFormDescription(const QString &className)
{
    QFile file(QStringLiteral(":/forms/%1.form").arg(className));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

DescriptionReadResult BuildForm(TForm &form, const QString &className)
{
    const QString builtIn = BuiltInFormDescription(className);
    if (builtIn.isEmpty()) {
        DescriptionReadResult missing;
        missing.ok = false;
        missing.message = QStringLiteral("no built-in description of %1").arg(className);
        return missing;
    }
    DescriptionReadResult result = readDescription(&form, builtIn, DescriptionReadMode::Create,
                                                   &FormComponentRegistry());
    if (!result)
        return result;
    if (const auto language = ActiveResourceModule::get()->description(className))
        result = readDescription(&form, *language, DescriptionReadMode::AsInherited);
    return result;
}
