#pragma once

// The line and field rules of a table file, written once for both the texts the program
// handles (QChar) and the raw file bytes the loader walks (char), so every reader of a table
// line - the loader, CountFields and SplitLine - reads it the same way.

#include <QtGlobal>

namespace TableFields {

// The end of the line starting at `begin`: its first CR or LF, or `end`.
template <typename Char> const Char *lineEnd(const Char *begin, const Char *end)
{
    const Char *p = begin;
    while (p != end && *p != Char('\r') && *p != Char('\n'))
        ++p;
    return p;
}

// Calls onLine(lineBegin, lineEnd) for each line of a text, in order. Lines end with CR LF,
// LF or CR alone (a CR directly followed by LF is one line end); a line end at the very end
// starts no further line, so an empty text has no lines.
template <typename Char, typename OnLine>
void forEachLine(const Char *begin, const Char *end, OnLine &&onLine)
{
    const Char *lineBegin = begin;
    while (lineBegin != end) {
        const Char *p = lineEnd(lineBegin, end);
        onLine(lineBegin, p);
        if (p == end)
            break;
        if (*p == Char('\r') && p + 1 != end && p[1] == Char('\n'))
            ++p;
        lineBegin = p + 1;
    }
}

// Number of fields of a line: its separators, plus 1 unless the line ends in a separator;
// a line without separators has 1 field, an empty line none. Counted in the width of memory
// sizes, since a line of a large file can hold more separators than an int counts.
template <typename Char> qsizetype count(const Char *begin, const Char *end, Char separator)
{
    qsizetype separators = 0;
    for (const Char *p = begin; p != end; ++p) {
        if (*p == separator)
            ++separators;
    }
    if (begin == end)
        return 0;
    if (separators == 0)
        return 1;
    return *(end - 1) == separator ? separators : separators + 1;
}

// Calls onField(index, fieldBegin, fieldEnd) for the texts between separators, in order, for
// indexes below fieldCount: k separators give k + 1 fields, an empty line one empty field.
// Fields at fieldCount and beyond are not emitted.
template <typename Char, typename OnField>
void split(const Char *begin, const Char *end, Char separator, int fieldCount, OnField &&onField)
{
    int index = 0;
    const Char *fieldBegin = begin;
    for (const Char *p = begin; index < fieldCount; ++p) {
        if (p == end || *p == separator) {
            onField(index, fieldBegin, p);
            ++index;
            if (p == end)
                break;
            fieldBegin = p + 1;
        }
    }
}

} // namespace TableFields
