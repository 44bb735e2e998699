#pragma once

class QFile;

// Opens `file` (its file name set) for reading so that other programs may read the file
// while it is open but not write it, as a table file must be read. On Windows the file is
// opened with read-sharing only; elsewhere no such mandatory lock exists (POSIX locks are
// advisory and bind only programs that ask for them), so the file is opened for reading as
// it is. The device is unbuffered: the caller reads in large blocks of its own. On Windows the
// file is then read through the system's handle and no longer reports its name.
// False when the file cannot be opened (missing, no permission, or being written by
// another program on Windows).
bool openForSharedReading(QFile &file);
