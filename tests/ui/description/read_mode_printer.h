#pragma once

// How a read mode shows in a failure message: SCOPED_TRACE(testing::PrintToString(mode)).

#include "ui/description/description_reader.h"

#include <ostream>

inline void PrintTo(DescriptionReadMode mode, std::ostream *out)
{
    switch (mode) {
    case DescriptionReadMode::Create:
        *out << "create";
        return;
    case DescriptionReadMode::AsInherited:
        *out << "as inherited";
        return;
    case DescriptionReadMode::Check:
        *out << "check";
        return;
    case DescriptionReadMode::Components:
        *out << "components";
        return;
    }
    *out << "mode " << int(mode);
}
