#include "i18n/profile_line.h"

namespace {

char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

template <typename View> View withoutBlanksAround(View text, bool (*isBlank)(char16_t))
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(codeOf(text[begin])))
        ++begin;
    while (end > begin && isBlank(codeOf(text[end - 1])))
        --end;
    return text.sliced(begin, end - begin);
}

template <typename View>
ProfileLine<View> classifyProfileLine(View line, const ProfileDialect &dialect, qsizetype equals)
{
    using Char = typename View::value_type;
    ProfileLine<View> result;
    if (line.startsWith(Char('['))) {
        qsizetype close = line.indexOf(Char(']'));
        if (close < 0 && dialect.unclosedHeaderCounts)
            close = line.size();
        if (close >= 0) {
            result.kind = ProfileLineKind::SectionHeader;
            result.sectionName =
                withoutBlanksAround(line.sliced(1, close - 1), dialect.isNameBlank);
            return result;
        }
    }
    if (line.startsWith(Char(';'))) {
        result.kind = ProfileLineKind::Comment;
    } else if (equals >= 0) {
        result.kind = ProfileLineKind::Entry;
        result.key = withoutBlanksAround(line.first(equals), dialect.isNameBlank);
        result.value = withoutBlanksAround(line.sliced(equals + 1));
    }
    return result;
}

template ProfileLine<QStringView> classifyProfileLine(QStringView, const ProfileDialect &,
                                                      qsizetype);
template ProfileLine<QByteArrayView> classifyProfileLine(QByteArrayView, const ProfileDialect &,
                                                         qsizetype);
template QStringView withoutBlanksAround(QStringView, bool (*)(char16_t));
template QByteArrayView withoutBlanksAround(QByteArrayView, bool (*)(char16_t));
