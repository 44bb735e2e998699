#pragma once

// The line and field rules of a table file, written once for both the texts the program
// handles (QChar) and the raw file bytes the loader walks (char), so every reader of a table
// line - the loader, CountFields and SplitLine - reads it the same way.

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace TableFields {

// The first `c` in [begin, end), or `end`. Bytes are searched with memchr, which reads many
// at a time, once a few bytes have been looked at one by one: fields are often short and
// lines may be empty, where calling memchr would cost more than it saves.
template <typename Char> const Char *find(const Char *begin, const Char *end, Char c)
{
    if constexpr (sizeof(Char) == 1) {
        constexpr int OneByOne = 8;
        for (int i = 0; i < OneByOne; ++i, ++begin) {
            if (begin == end || *begin == c)
                return begin;
        }
        const void *found = std::memchr(begin, static_cast<unsigned char>(c),
                                        static_cast<std::size_t>(end - begin));
        return found ? static_cast<const Char *>(found) : end;
    } else {
        return std::find(begin, end, c);
    }
}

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
    // The next CR and the next LF are searched for apart, each only once it has been passed,
    // so every character is looked at once per search.
    const Char *nextCr = find(begin, end, Char('\r'));
    const Char *nextLf = find(begin, end, Char('\n'));
    const Char *lineBegin = begin;
    while (lineBegin != end) {
        if (nextCr < lineBegin)
            nextCr = find(lineBegin, end, Char('\r'));
        if (nextLf < lineBegin)
            nextLf = find(lineBegin, end, Char('\n'));
        const Char *p = std::min(nextCr, nextLf);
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
    const Char *fieldBegin = begin;
    for (int index = 0; index < fieldCount; ++index) {
        const Char *fieldEnd = find(fieldBegin, end, separator);
        onField(index, fieldBegin, fieldEnd);
        if (fieldEnd == end)
            break;
        fieldBegin = fieldEnd + 1;
    }
}

} // namespace TableFields
