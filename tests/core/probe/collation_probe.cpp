// Prints the name of the locale the selection lists collate by, then three texts in the
// lists' order (German puts "Äste" first, Swedish last); the tests run it under chosen
// locale settings.
#include "core/functions_unt.h"

#include <QCollator>

#include <algorithm>
#include <cstdio>

int main()
{
    const QLocale locale = listCollationLocale();
    QStringList texts{QStringLiteral("Zug"), QStringLiteral("Äste"), QStringLiteral("Ost")};
    const QCollator collator = listCollator(locale);
    std::sort(texts.begin(), texts.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    std::printf("%s %s\n", qPrintable(locale.name()), qPrintable(texts.join(u',')));
    return 0;
}
