#include "i18n/shipped_languages.h"

#include <thermexa_languages.h>

#include <algorithm>

namespace {

constexpr ShippedLanguage kShippedLanguages[] = {THERMEXA_SHIPPED_LANGUAGES};

} // namespace

std::span<const ShippedLanguage> shippedLanguages()
{
    return kShippedLanguages;
}

std::span<const ShippedLanguage> translatedLanguages()
{
    return shippedLanguages().subspan(1);
}

const ShippedLanguage *findShippedLanguage(qint32 localeIdentifier)
{
    const auto found = std::find_if(std::begin(kShippedLanguages), std::end(kShippedLanguages),
                                    [localeIdentifier](const ShippedLanguage &language) {
                                        return language.localeIdentifier == localeIdentifier;
                                    });
    return found == std::end(kShippedLanguages) ? nullptr : found;
}
