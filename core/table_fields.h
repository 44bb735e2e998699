#pragma once

// The line and field rules of a table file, written once for both the texts the program
// handles (QChar) and the raw file bytes the loader walks (char), so every reader of a table
// line - the loader, CountFields and SplitLine - reads it the same way.

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace TableFields {

// The first `c` in [begin, end), or `end`; bytes through memchr, which the line ends are
// searched with: lines run to tens of bytes and more (a byte-by-byte search made the 50 MB
// loading benchmark 18 % slower).
template <typename Char> const Char *find(const Char *begin, const Char *end, Char c)
{
    if constexpr (sizeof(Char) == 1) {
        if (begin == end)
            return end; // memchr must not be handed the null pointer of an empty view
        const void *found = std::memchr(begin, static_cast<unsigned char>(c),
                                        static_cast<std::size_t>(end - begin));
        return found ? static_cast<const Char *>(found) : end;
    } else {
        return std::find(begin, end, c);
    }
}

// Calls onLine(lineBegin, lineEnd) for each line of a text, in order. Lines end with CR LF,
// LF or CR alone (a CR directly followed by LF is one line end); a line end at the very end
// starts no further line, so an empty text has no lines.
template <typename Char, typename OnLine>
void forEachLine(const Char *begin, const Char *end, OnLine &&onLine)
{
    const auto isLineEnd = [](Char c) { return c == Char('\r') || c == Char('\n'); };
    // The next CR and the next LF are searched for apart, each again only once it has been
    // passed, so every character is looked at once per search. An empty line needs neither
    // (a search for each took the 100 MB file of empty lines from 0.67 to 1.3 s).
    const Char *nextCr = find(begin, end, Char('\r'));
    const Char *nextLf = find(begin, end, Char('\n'));
    const Char *lineBegin = begin;
    while (lineBegin != end) {
        const Char *lineEnd = lineBegin;
        if (!isLineEnd(*lineBegin)) {
            if (nextCr < lineBegin)
                nextCr = find(lineBegin, end, Char('\r'));
            if (nextLf < lineBegin)
                nextLf = find(lineBegin, end, Char('\n'));
            lineEnd = std::min(nextCr, nextLf);
        }
        onLine(lineBegin, lineEnd);
        if (lineEnd == end)
            break;
        const bool crLf = *lineEnd == Char('\r') && lineEnd + 1 != end && lineEnd[1] == Char('\n');
        lineBegin = lineEnd + (crLf ? 2 : 1);
    }
}

// How often `c` stands in [begin, end), in the width of memory sizes: a line of a large file
// can hold more separators than an int counts. A plain loop, which the compiler turns into
// vector code.
template <typename Char> qsizetype occurrences(const Char *begin, const Char *end, Char c)
{
    qsizetype found = 0;
    for (const Char *p = begin; p != end; ++p)
        found += *p == c;
    return found;
}

// Number of fields of a line: its separators, plus 1 unless the line ends in a separator;
// a line without separators has 1 field, an empty line none. Counted in the width of memory
// sizes, like the separators.
template <typename Char> qsizetype count(const Char *begin, const Char *end, Char separator)
{
    const qsizetype separators = occurrences(begin, end, separator);
    if (begin == end)
        return 0;
    if (separators == 0)
        return 1;
    return *(end - 1) == separator ? separators : separators + 1;
}

// What the lines of a text hold in all, the lines cut by forEachLine: what a reader needs to
// lay out its storage before it reads the lines with forEachLine, so that both passes see the
// same lines.
struct LineTotals
{
    qsizetype lines = 0;
    qsizetype emptyLines = 0;
    qsizetype separators = 0;      // inside lines: a line end never separates fields
    qsizetype firstLineFields = 0; // see count; 0 when there is no line
};

template <typename Char> LineTotals totals(const Char *begin, const Char *end, Char separator)
{
    LineTotals totals;
    forEachLine(begin, end, [&](const Char *lineBegin, const Char *lineEnd) {
        if (totals.lines == 0)
            totals.firstLineFields = count(lineBegin, lineEnd, separator);
        ++totals.lines;
        totals.emptyLines += lineBegin == lineEnd;
        totals.separators += occurrences(lineBegin, lineEnd, separator);
    });
    return totals;
}

// Calls onField(index, fieldBegin, fieldEnd) for the texts between separators, in order, for
// indexes below fieldCount: k separators give k + 1 fields, an empty line one empty field.
// Fields at fieldCount and beyond are not emitted.
template <typename Char, typename OnField>
void split(const Char *begin, const Char *end, Char separator, int fieldCount, OnField &&onField)
{
    const Char *fieldBegin = begin;
    for (int index = 0; index < fieldCount; ++index) {
        // Fields are a few bytes: a call of memchr for each costs more than it saves.
        const Char *fieldEnd = std::find(fieldBegin, end, separator);
        onField(index, fieldBegin, fieldEnd);
        if (fieldEnd == end)
            break;
        fieldBegin = fieldEnd + 1;
    }
}

} // namespace TableFields
