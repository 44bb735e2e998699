#include "core/executable_path.h"

#include <algorithm>

ExecutablePathParts splitExecutablePath(const QString &path, PathSeparators separators)
{
    qsizetype last = path.lastIndexOf(u'/');
    if (separators == PathSeparators::SlashOrBackslash)
        last = std::max(last, path.lastIndexOf(u'\\'));
    return {path.first(last + 1), path.sliced(last + 1)};
}
