#pragma once

// The read errors of window descriptions, in the words of the active resource module's
// string table. Names from a description are inserted literally.

#include <QString>

namespace DescriptionErrors {

// "Fehler beim Lesen von <component>.<setting>: <reason>"
QString readErrorAt(const QString &component, const QString &setting, const QString &reason);
QString propertyNotFound(const QString &setting);
QString invalidPropertyValue();
QString invalidPicture(const QString &reason);
QString methodNotFound(const QString &handler);
QString classNotFound(const QString &className);
QString ancestorNotFound(const QString &component);
// The stream-format text followed by "(line:column: what was expected)".
QString invalidStreamFormat(const QString &position);

} // namespace DescriptionErrors
