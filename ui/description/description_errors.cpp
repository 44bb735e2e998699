/*
 * Builds the texts of read errors from templates in the string table, filling in names and
 * positions by formatMessage(). The functions keep no state; readErrorAt() is the outer frame, and
 * its reason is usually the text of another function here.
 */
#include "ui/description/description_errors.h"

#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"

namespace DescriptionErrors {

QString readErrorAt(const QString &component, const QString &setting, const QString &reason)
{
    return formatMessage(LoadText(TextId::ReadErrorAt), {component, setting, reason});
}

QString propertyNotFound(const QString &setting)
{
    return formatMessage(LoadText(TextId::PropertyNotFound), {setting});
}

QString invalidPropertyValue()
{
    return LoadText(TextId::InvalidPropertyValue);
}

QString invalidPicture()
{
    return LoadText(TextId::InvalidPicture);
}

QString methodNotFound(const QString &handler)
{
    return formatMessage(LoadText(TextId::MethodNotFound), {handler});
}

QString classNotFound(const QString &className)
{
    return formatMessage(LoadText(TextId::ClassNotFound), {className});
}

QString ancestorNotFound(const QString &component)
{
    return formatMessage(LoadText(TextId::AncestorNotFound), {component});
}

QString invalidStreamFormat(int line, int column)
{
    const QString position = formatMessage(LoadText(TextId::StreamPosition),
                                           {QString::number(line), QString::number(column)});
    // Only the wording inside the brackets comes from the string table; the brackets are added
    // here. The numbers are plain digits without group separators.
    return LoadText(TextId::InvalidStreamFormat) + QStringLiteral(" (") + position +
           QLatin1Char(')');
}

} // namespace DescriptionErrors
