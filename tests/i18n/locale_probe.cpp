// Prints the system's default locale identifier; the tests run it under chosen locales.
#include "i18n/locale_identifiers.h"

#include <cstdio>

int main()
{
    std::printf("%d\n", static_cast<int>(systemDefaultLocaleIdentifier()));
    return 0;
}
