#pragma once

// How GoogleTest prints a shipped language, the parameter of every per-language case: by its
// abbreviation and identifier instead of its bytes.

#include "i18n/shipped_languages.h"

#include <ostream>

inline void PrintTo(const ShippedLanguage &language, std::ostream *out)
{
    *out << language.abbreviation << " (" << language.localeIdentifier << ')';
}
