/*
 * Turns the version macro, which must expand to a string literal, into a QString.
 */
#include "core/product_version.h"

QString ProductVersion()
{
    return QStringLiteral(THERMEXA_VERSION);
}
