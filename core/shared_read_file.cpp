#include "core/shared_read_file.h"

#include <QFile>

#if defined(Q_OS_WIN)
#include <QDir>

#include <cstdint>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

bool openForSharedReading(QFile &file)
{
#if defined(Q_OS_WIN)
    // Qt opens files letting others read and write them; a table must not change while it is
    // read, so the handle is made here with FILE_SHARE_READ alone and handed to QFile.
    const std::wstring path = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (descriptor == -1) {
        CloseHandle(handle);
        return false;
    }
    // The descriptor (and with it the handle) is closed when the file is closed.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return false;
    }
    return true;
#else
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
#endif
}
