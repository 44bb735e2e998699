#pragma once

class QString;

// Why a table file could not be loaded.
enum class TableLoadFault {
    FileMissing,    // no file of that name (a folder or a dangling link counts as missing)
    FileUnreadable, // the file exists but cannot be read or held
};

// Where LoadTable sends its failures: what went wrong and the file's name without its
// folder. The loader says nothing in words; the main window turns each report into its
// text (2000 or 2001, looked up when shown) in a modal error message box; tests record them.
class TableLoadReporter
{
public:
    virtual ~TableLoadReporter() = default;
    virtual void reportError(TableLoadFault fault, const QString &fileName) = 0;
};
