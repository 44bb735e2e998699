#pragma once

#include <QString>

// The folder and the file name of an executable's full path, split at its last separator.
//
// Which characters separate folders is decided here, once, for everything that takes the
// executable's path apart (the program's folder, the names of its language modules): "/"
// everywhere, and on Windows (the MinGW cross build included) also "\\", which the system
// itself writes between folders. On Linux "\\" is an ordinary character of a file or folder
// name ("/opt/a\\b/Thermexa" is the file "Thermexa" in the folder "a\\b"), so there it splits
// nothing.
enum class PathSeparators {
    Slash,
    SlashOrBackslash,
};

#if defined(Q_OS_WIN)
inline constexpr PathSeparators kExecutablePathSeparators = PathSeparators::SlashOrBackslash;
#else
inline constexpr PathSeparators kExecutablePathSeparators = PathSeparators::Slash;
#endif

struct ExecutablePathParts
{
    QString folder;   // up to and including the last separator; empty when there is none
    QString fileName; // everything after it; empty when the path ends in a separator

    friend bool operator==(const ExecutablePathParts &, const ExecutablePathParts &) = default;
};

// `path` split by `separators` (this system's by default); blanks and every other character
// are kept as they are, and folder + fileName is always `path` again.
ExecutablePathParts splitExecutablePath(const QString &path,
                                        PathSeparators separators = kExecutablePathSeparators);
