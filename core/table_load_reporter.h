#pragma once

class QString;

// Where LoadTable sends its error messages. The main window shows each one in a modal
// error message box; tests record them.
class TableLoadReporter
{
public:
    virtual ~TableLoadReporter() = default;
    virtual void reportError(const QString &message) = 0;
};
