#include "core/executable_path.h"

#include <algorithm>

ExecutablePathParts splitExecutablePath(const QString &path, PathSeparators separators)
{
    qsizetype last = path.lastIndexOf(u'/');
    switch (separators) {
    case PathSeparators::Slash:
        break;
    case PathSeparators::SlashOrBackslash:
        last = std::max(last, path.lastIndexOf(u'\\'));
        break;
    }
    return {path.first(last + 1), path.sliced(last + 1)};
}
