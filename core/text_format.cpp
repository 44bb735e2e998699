/*
 * Copies the pattern in one pass, looking one character ahead at each '%'. Arguments go straight
 * into the result and are not scanned again.
 */
#include "core/text_format.h"

QString formatMessage(QStringView pattern, const QStringList &arguments)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype nextArgument = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar character = pattern[i];
        if (character == u'%' && i + 1 < pattern.size()) {
            const QChar kind = pattern[i + 1];
            if (kind == u's') {
                if (nextArgument < arguments.size())
                    result += arguments[nextArgument];
                // Counts the place even when no argument is left for it.
                ++nextArgument;
                ++i;
                continue;
            }
            if (kind == u'%') {
                result += u'%';
                ++i;
                continue;
            }
        }
        result += character;
    }
    return result;
}
