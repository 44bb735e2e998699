#pragma once

#include <QByteArray>
#include <QString>

// Where the running program stands, found from the executable itself (never from the
// command line or the working folder), and usable whatever bytes its folder's name holds.
//
// Qt spells file names in UTF-8 on Unix whatever the locale, so a folder name that is not
// valid UTF-8 (a Latin-1 "é" from an archive made on Windows) has no QString spelling. Such
// a folder is then opened once and named through the handle the system keeps for it
// ("/proc/self/fd/<n>/"), which reaches the same folder in plain ASCII; everything the
// program reads beside itself goes through that name. The handle stays open until the
// program ends.

// The executable's full path as the program uses it to find its files: on Windows as the
// system names it (GetModuleFileNameW, "\\" between the folders), on Linux from
// /proc/self/exe as above.
QString programFilePath();

// The program's folder, where every file it uses is found: the folder part of the
// executable's full path as splitExecutablePath (core/executable_path.h) splits it, up to and
// including the last separator, blanks and other characters kept as they are; empty when
// there is none.
QString exeDirFromApplicationPath(const QString &applicationFilePath);

// The same for an executable path given as the file system's bytes (on Linux the target of
// /proc/self/exe). Windows spells every name in UTF-16, so Qt's own path serves there.
QString programFilePathFromBytes(const QByteArray &executable);

// The real path of `path` in the file system's bytes, links (such as the folder handle
// above) resolved; empty when it does not exist.
QByteArray realPathBytes(const QString &path);

// What to hand a viewer for the file at `realPath` (file system bytes): the path itself
// when its bytes spell a QString exactly, otherwise a "file://" URL whose bytes outside
// plain ASCII are percent-encoded, which every viewer turns back into the same bytes.
QString viewerArgumentForPath(const QByteArray &realPath);
