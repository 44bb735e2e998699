#pragma once

class QString;

// Why a table file could not be loaded, or loaded but cannot be trusted.
enum class TableLoadFault {
    FileMissing,    // no file of that name (a folder or a dangling link counts as missing)
    FileUnreadable, // the file exists but cannot be read or held
    // Found by the start-up's check of a file that was read (loadCheckedTable):
    FileEmpty,   // the file holds no line (no byte before its end or its first NUL)
    HeaderOnly,  // the file holds its header line and no other line
    LastLineCut, // the last line has no line end and fewer fields than the data row before
                 // it: the file was cut short there
};

// Where LoadTable sends its failures: what went wrong, the file's name without its folder
// and, for LastLineCut, the number of the line the fault lies on (counted from 1, the header
// being line 1; 0 for a fault of the whole file). The loader says nothing in words; the main
// window turns each report into its text (looked up when shown) in a modal error message
// box; tests record them.
class TableLoadReporter
{
public:
    virtual ~TableLoadReporter() = default;
    virtual void reportError(TableLoadFault fault, const QString &fileName, int line) = 0;
};
