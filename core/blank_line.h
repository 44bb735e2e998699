#pragma once

#include <QStringView>

// A blank line of a text file the program reads (string tables, language modules): empty, or
// only spaces and tabs. Its line end (LF, or CR LF) is taken off before.
//
// Spaces and tabs only, not every kind of white space: this is the rule the string-table format
// promises its writers, and under it a line holding nothing but a form feed or a no-break
// space is a damaged entry that is reported, not a gap that is silently skipped.
inline bool isBlankLine(QStringView line)
{
    for (QChar c : line) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}
