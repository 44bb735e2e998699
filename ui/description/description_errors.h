#pragma once

// The read errors of window descriptions, in the words of the active resource module's
// string table. Names from a description are inserted literally.

#include <QString>

namespace DescriptionErrors {

// "Fehler beim Lesen von <component>.<setting>: <reason>"
QString readErrorAt(const QString &component, const QString &setting, const QString &reason);
QString propertyNotFound(const QString &setting);
QString invalidPropertyValue();
// The decoder's own reason is English; it goes to the result's detail, not into the message.
QString invalidPicture();
QString methodNotFound(const QString &handler);
QString classNotFound(const QString &className);
QString ancestorNotFound(const QString &component);
// The stream-format text followed by the position: "Ungültiges Stream-Format (Zeile 2,
// Spalte 13)". What the parser expected there is English and goes to the detail.
QString invalidStreamFormat(int line, int column);

} // namespace DescriptionErrors
