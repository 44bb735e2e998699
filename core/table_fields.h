#pragma once

// The field rules of a table line, written once for both the texts the program handles
// (QChar) and the raw file bytes the loader walks (char), so both read a line the same way.

#include <QtGlobal>

namespace TableFields {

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
