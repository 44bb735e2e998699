#include "ui/foundation/draw_text.h"

#include "ui/foundation/font_cell.h"
#include "ui/foundation/tfont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace TextDraw {
namespace {

struct Line
{
    QString text;       // accelerator marks removed
    int underline = -1; // index in text of the underlined letter
};

QStringList splitLines(const QString &text, bool singleLine)
{
    if (singleLine) {
        QString joined = text;
        joined.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return {joined};
    }
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalised.split(QLatin1Char('\n'));
}

class Layout
{
public:
    Layout(const QFontMetrics &metrics, unsigned flags) : m_metrics(metrics), m_flags(flags)
    {
        m_tabWidth = 8 * metrics.averageCharWidth();
    }

    // Advance of text, with tabs jumping to the next tab stop when expanded.
    int width(const QString &text) const
    {
        if (!(m_flags & ExpandTabs) || !text.contains(QLatin1Char('\t')))
            return m_metrics.horizontalAdvance(text);
        int x = 0;
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            x += m_metrics.horizontalAdvance(parts[i]);
            if (i + 1 < parts.size())
                x = (x / m_tabWidth + 1) * m_tabWidth;
        }
        return x;
    }

    std::vector<Line> lines(const QString &text, int boxWidth) const
    {
        std::vector<Line> result;
        for (const QString &raw : splitLines(text, m_flags & SingleLine)) {
            Line line;
            if (m_flags & NoPrefix)
                line.text = raw;
            else
                line.text = stripAccelerator(raw, &line.underline);
            if ((m_flags & WordBreak) && !(m_flags & SingleLine))
                wrap(line, boxWidth, result);
            else
                result.push_back(line);
        }
        return result;
    }

private:
    // Greedy breaking between words; a word wider than the box stays whole on its line.
    void wrap(const Line &line, int boxWidth, std::vector<Line> &out) const
    {
        const QString &text = line.text;
        qsizetype start = 0;
        while (true) {
            qsizetype end = start;
            qsizetype lastFit = -1;
            while (end <= text.size()) {
                const qsizetype next = text.indexOf(QLatin1Char(' '), end);
                const qsizetype wordEnd = next < 0 ? text.size() : next;
                if (width(text.mid(start, wordEnd - start)) > boxWidth && lastFit >= 0)
                    break;
                lastFit = wordEnd;
                if (next < 0)
                    break;
                end = next + 1;
            }
            Line part;
            part.text = text.mid(start, lastFit - start);
            if (line.underline >= start && line.underline < lastFit)
                part.underline = int(line.underline - start);
            out.push_back(part);
            if (lastFit >= text.size())
                return;
            start = lastFit;
            while (start < text.size() && text[start] == QLatin1Char(' '))
                ++start;
            if (start >= text.size())
                return;
        }
    }

    const QFontMetrics &m_metrics;
    unsigned m_flags;
    int m_tabWidth = 64;
};

int lineLeft(const TRect &box, int lineWidth, unsigned flags)
{
    if (flags & Center)
        return box.left + (box.width() - lineWidth) / 2;
    if (flags & Right)
        return box.right - lineWidth;
    return box.left;
}

// Qt emboldens a face without a bold face of its own by a fraction of the character
// height, in device pixels: about one pixel at 96 dpi, but still about one device pixel
// when the screen is scaled by 1.5 or 2, so bold text would look nearly regular there.
// A second pass one device pixel to the right gives the stroke width the unscaled
// emboldening has, scaled.
qreal extraBoldOffset(const QPainter &painter)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio <= 1.0 || !isSynthesisedBold(painter.font()))
        return 0.0;
    return 1.0 / ratio;
}

void drawRun(QPainter &painter, qreal extraBold, int x, int baseline, const QString &text)
{
    painter.drawText(QPoint(x, baseline), text);
    if (extraBold > 0)
        painter.drawText(QPointF(x + extraBold, baseline), text);
}

void drawSegments(QPainter &painter, const Layout &layout, int x, int baseline, const QString &text,
                  unsigned flags)
{
    const qreal extraBold = extraBoldOffset(painter);
    if (!(flags & ExpandTabs) || !text.contains(QLatin1Char('\t'))) {
        drawRun(painter, extraBold, x, baseline, text);
        return;
    }
    qsizetype start = 0;
    while (start <= text.size()) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        const int segmentX = x + layout.width(text.left(start));
        drawRun(painter, extraBold, segmentX, baseline, text.mid(start, end - start));
        if (tab < 0)
            break;
        start = tab + 1;
    }
}

} // namespace

QString stripAccelerator(const QString &text, int *underlined)
{
    QString plain;
    plain.reserve(text.size());
    int mark = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                ++i;
            } else if (i + 1 < text.size()) {
                mark = int(plain.size());
            }
            continue;
        }
        plain += text[i];
    }
    if (underlined)
        *underlined = mark;
    return plain;
}

int draw(QPainter &painter, const TRect &box, const QString &text, unsigned flags)
{
    painter.save();
    // A bold font narrowed to fit its boxes is drawn at its full width where the box has
    // room for every line, so that its letters do not touch.
    if (const std::optional<QFont> widened = widenedBold(painter.font())) {
        const QFontMetrics narrowMetrics(painter.font());
        const QFontMetrics wideMetrics(*widened);
        const std::vector<Line> narrow = Layout(narrowMetrics, flags).lines(text, box.width());
        const Layout wideLayout(wideMetrics, flags);
        const std::vector<Line> wide = wideLayout.lines(text, box.width());
        const bool fits = wide.size() == narrow.size() &&
                          std::all_of(wide.cbegin(), wide.cend(), [&](const Line &line) {
                              return wideLayout.width(line.text) <= box.width();
                          });
        if (fits)
            painter.setFont(*widened);
    }
    // On a scaled screen, glyphs are placed by advances hinted to whole pixels at the
    // unscaled size and then scaled, so that a dot's rounded-up advance leaves a visible
    // gap behind it ("15. 12. 2026"). Placed by the face's own advances, in device pixels,
    // letters are evenly spaced. Bold keeps its hinting: its emboldening widens the hinted
    // advances only.
    if (painter.device() && painter.device()->devicePixelRatioF() > 1.0 && !painter.font().bold()) {
        QFont designSpaced = painter.font();
        designSpaced.setHintingPreference(QFont::PreferVerticalHinting);
        painter.setFont(designSpaced);
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const Layout layout(metrics, flags);
    const std::vector<Line> lines = layout.lines(text, box.width());
    // Lines stand one character cell apart, baselines an ascent below their tops.
    const FontCell cell = fontCell(painter.font());
    const int lineHeight = cell.height();
    int top = box.top;
    if ((flags & SingleLine) && (flags & VCenter))
        top = box.top + (box.height() - lineHeight) / 2;
    else if ((flags & SingleLine) && (flags & Bottom))
        top = box.bottom - lineHeight;

    if (!(flags & NoClip)) {
        const QRect clip = box.toQRect();
        if (clip.isNull()) {
            painter.restore();
            return int(lines.size()) * lineHeight;
        }
        painter.setClipRect(clip, Qt::IntersectClip);
    }
    int y = top;
    for (const Line &line : lines) {
        const int x = lineLeft(box, layout.width(line.text), flags);
        const int baseline = y + cell.ascent;
        drawSegments(painter, layout, x, baseline, line.text, flags);
        if (line.underline >= 0 && line.underline < line.text.size()) {
            // Draw the accelerator letter again with an underline under it.
            QFont underlined = painter.font();
            underlined.setUnderline(true);
            const int letterX = x + layout.width(line.text.left(line.underline));
            const QFont plain = painter.font();
            painter.setFont(underlined);
            drawRun(painter, extraBoldOffset(painter), letterX, baseline,
                    line.text.mid(line.underline, 1));
            painter.setFont(plain);
        }
        y += lineHeight;
    }
    painter.restore();
    return int(lines.size()) * lineHeight;
}

TRect measure(const QFont &font, const TRect &box, const QString &text, unsigned flags)
{
    const QFontMetrics metrics(font);
    const Layout layout(metrics, flags);
    const std::vector<Line> lines = layout.lines(text, box.width());
    int widest = 0;
    for (const Line &line : lines)
        widest = qMax(widest, layout.width(line.text));
    return {box.left, box.top, box.left + widest,
            box.top + int(lines.size()) * fontCell(font).height()};
}

} // namespace TextDraw
