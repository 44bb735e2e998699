#include "ui/foundation/draw_text.h"

#include "ui/foundation/font_cell.h"
#include "ui/foundation/tfont.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <QtMath>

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

// On a scaled screen, glyphs are placed by advances hinted to whole pixels at the unscaled
// size and then scaled, so that a dot's rounded-up advance leaves a visible gap behind it
// ("15. 12. 2026"). Placed by the face's own advances, in device pixels, letters are evenly
// spaced. Bold keeps its hinting: its emboldening widens the hinted advances only.
bool placedByDesignAdvances(const QFont &font, qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 && !font.bold();
}

// The font text is drawn in on a device of the given pixel ratio.
QFont fontAsDrawn(const QFont &font, qreal devicePixelRatio)
{
    if (!placedByDesignAdvances(font, devicePixelRatio))
        return font;
    QFont designSpaced = font;
    designSpaced.setHintingPreference(QFont::PreferVerticalHinting);
    return designSpaced;
}

// Where a line's strokes reach on the device, in whole device pixels from the line's start:
// [from, to).
struct DeviceSpan
{
    int from = 0;
    int to = 0;
    int width() const { return to - from; }
};

class Layout
{
public:
    // Measures with `font` as it is drawn on a device of `devicePixelRatio`.
    Layout(const QFont &font, qreal devicePixelRatio, unsigned flags)
        : m_metrics(fontAsDrawn(font, devicePixelRatio)),
          m_exactMetrics(fontAsDrawn(font, devicePixelRatio)),
          m_byDesignAdvances(placedByDesignAdvances(font, devicePixelRatio)),
          m_devicePixelRatio(devicePixelRatio),
          m_extraBoldPixels(devicePixelRatio > 1.0 && isSynthesisedBold(font) ? 1 : 0),
          m_flags(flags)
    {
        m_tabWidth = 8 * m_metrics.averageCharWidth();
    }

    bool scaled() const { return m_devicePixelRatio > 1.0; }

    // Advance of text, with tabs jumping to the next tab stop when expanded: where the next
    // letter would stand.
    qreal advance(const QString &text) const
    {
        if (!(m_flags & ExpandTabs) || !text.contains(QLatin1Char('\t')))
            return plainAdvance(text);
        qreal x = 0;
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            x += plainAdvance(parts[i]);
            if (i + 1 < parts.size())
                x = (qFloor(x / m_tabWidth + kTolerance) + 1) * m_tabWidth;
        }
        return x;
    }

    // Where the line's strokes reach on the device: its advance, and wherever a letter's
    // strokes go beyond it (a "V" left of its start, an "f" right of its end, a second
    // bold pass). At 100 % hinted letters stay within their advances.
    DeviceSpan deviceSpan(const QString &line) const
    {
        QString blanked = line;
        blanked.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const QRectF strokes = m_exactMetrics.boundingRect(blanked);
        const qreal left = qMin<qreal>(0, strokes.left()) * m_devicePixelRatio;
        const qreal right = qMax(advance(line), strokes.right()) * m_devicePixelRatio;
        return {qFloor(left + kTolerance), qCeil(right - kTolerance) + m_extraBoldPixels};
    }

    // The width of the box a line needs, in whole logical pixels. At 100 % that is its
    // advance. On a scaled screen a box's edges round to whole device pixels, each by up
    // to half a pixel: the box holds the line's strokes however its edges round.
    int width(const QString &line) const
    {
        if (!scaled())
            return qRound(advance(line));
        return qCeil((deviceSpan(line).width() + 1) / m_devicePixelRatio - kTolerance);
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

    qreal plainAdvance(const QString &text) const
    {
        return m_byDesignAdvances ? m_exactMetrics.horizontalAdvance(text)
                                  : m_metrics.horizontalAdvance(text);
    }

    // Below what a width may exceed a whole number by rounding alone.
    static constexpr qreal kTolerance = 1.0 / 256;

    const QFontMetrics m_metrics;
    const QFontMetricsF m_exactMetrics;
    const bool m_byDesignAdvances;
    const qreal m_devicePixelRatio;
    const int m_extraBoldPixels;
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

// Text positions are kept in 64ths of a logical pixel. The point where a text starts on the
// device, in whole device pixels, as a logical position counted up to the next 64th: so
// that it lands on that device pixel and not just before it.
QPointF fromDevicePixels(const QTransform &toDevice, int x, int y)
{
    constexpr qreal kTolerance = 1.0 / 256;
    const QPointF logical = toDevice.inverted().map(QPointF(x, y));
    const auto upTo64th = [](qreal value) { return qCeil(value * 64 - kTolerance) / 64.0; };
    return {upTo64th(logical.x()), upTo64th(logical.y())};
}

void drawRun(QPainter &painter, qreal extraBold, const QPointF &origin, const QString &text)
{
    painter.drawText(origin, text);
    if (extraBold > 0)
        painter.drawText(origin + QPointF(extraBold, 0), text);
}

// The device rows a line's strokes take above its baseline row and from it down, on a device
// of the given pixel ratio, as its glyphs are hinted at that size: the scaled character cell
// does not always hold them (the tail of a "y" at 200 %, the acute of an "Á" at 150 %).
// Found by drawing the line once into an image of that ratio; kept per font, ratio and line.
struct InkRows
{
    int above = 0;
    int below = 0;
};

InkRows inkRows(const QFont &drawnFont, qreal devicePixelRatio, const QString &line)
{
    static QHash<QString, InkRows> known;
    const QString key = drawnFont.key() + QLatin1Char('|') + QString::number(devicePixelRatio) +
                        QLatin1Char('|') + line;
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const QFontMetricsF metrics(drawnFont);
    const int margin = qCeil(metrics.height() * devicePixelRatio);
    const int baselineRow = 2 * margin;
    QImage image(qCeil(metrics.horizontalAdvance(line) * devicePixelRatio) + 2 * margin, 4 * margin,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(drawnFont);
    painter.setPen(Qt::black);
    const QPointF origin = fromDevicePixels(painter.deviceTransform(), margin, baselineRow);
    drawRun(painter, extraBoldOffset(painter), origin, line);
    painter.end();
    InkRows rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::none_of(pixel, pixel + image.width(),
                         [](QRgb value) { return value != qRgb(255, 255, 255); }))
            continue;
        rows.above = std::max(rows.above, baselineRow - y);
        rows.below = std::max(rows.below, y + 1 - baselineRow);
    }
    known.insert(key, rows);
    return rows;
}

// How many device rows a scaled box's top may lose to its letters: the acute of an "Á" may
// reach a row above the top its box rounds to. The lines are moved down by that much.
int deviceRowsBelowTop(const QTransform &toDevice, const QFont &drawnFont, qreal devicePixelRatio,
                       int top, int ascent, const QString &firstLine)
{
    const int topRow = qRound(toDevice.map(QPointF(0, top)).y());
    const int baselineRow = qRound(toDevice.map(QPointF(0, top + ascent)).y());
    const InkRows ink = inkRows(drawnFont, devicePixelRatio, firstLine);
    return std::max(0, topRow + ink.above - baselineRow);
}

// Where a line starts. At 100 % it is aligned in logical pixels. On a scaled screen it is
// aligned in device pixels, within the device pixels its box's edges round to (as frames
// and clips round them): a glyph is drawn from the device pixel its position falls in,
// and aligned in logical pixels a letter at the very edge of its box could lose its outer
// column to the box's clip, or reach into the next control.
// `rowsDown` moves it down by whole device rows (deviceRowsBelowTop).
QPointF lineOrigin(const QPainter &painter, const Layout &layout, const TRect &box,
                   const QString &line, int baseline, unsigned flags, int rowsDown)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!layout.scaled() || toDevice.type() > QTransform::TxScale)
        return QPointF(lineLeft(box, layout.width(line), flags), baseline);
    const int left = qRound(toDevice.map(QPointF(box.left, 0)).x());
    const int right = qRound(toDevice.map(QPointF(box.right, 0)).x());
    const DeviceSpan span = layout.deviceSpan(line);
    int x = left - span.from;
    if (flags & Center)
        x = left + (right - left - span.width()) / 2 - span.from;
    else if (flags & Right)
        x = right - span.to;
    return fromDevicePixels(toDevice, x, qRound(toDevice.map(QPointF(0, baseline)).y()) + rowsDown);
}

// Draws a line from `origin` (on whole device pixels): each run between tabs from its tab
// stop.
void drawSegments(QPainter &painter, const Layout &layout, const QPointF &origin,
                  const QString &text, unsigned flags)
{
    const qreal extraBold = extraBoldOffset(painter);
    if (!(flags & ExpandTabs) || !text.contains(QLatin1Char('\t'))) {
        drawRun(painter, extraBold, origin, text);
        return;
    }
    qsizetype start = 0;
    while (start <= text.size()) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        const QPointF segment = origin + QPointF(layout.advance(text.left(start)), 0);
        drawRun(painter, extraBold, segment, text.mid(start, end - start));
        if (tab < 0)
            break;
        start = tab + 1;
    }
}

// The height, in whole logical pixels, of a box that holds `lineCount` lines one cell apart
// on a scaled screen, the first line's strokes at its top and the last line's at its bottom,
// wherever within a device pixel the box's top falls (a logical pixel's edge lands on a
// whole device pixel or between two at 150 %): at least the cells' height.
int heightHoldingInk(const QFont &drawnFont, qreal devicePixelRatio, const FontCell &cell,
                     const QString &firstLine, const QString &lastLine, int lineCount)
{
    const InkRows first = inkRows(drawnFont, devicePixelRatio, firstLine);
    const InkRows last = inkRows(drawnFont, devicePixelRatio, lastLine);
    const auto row = [devicePixelRatio](int logical) { return qRound(logical * devicePixelRatio); };
    const auto holds = [&](int height) {
        // The places a box's top can take repeat within a few logical pixels.
        for (int top = 0; top < 8; ++top) {
            const int rowsDown = std::max(0, row(top) + first.above - row(top + cell.ascent));
            const int lastBaseline =
                row(top + (lineCount - 1) * cell.height() + cell.ascent) + rowsDown;
            const int bottom = std::min(row(top) + row(height), row(top + height));
            if (lastBaseline + last.below > bottom)
                return false;
        }
        return true;
    };
    int height = lineCount * cell.height();
    while (!holds(height))
        ++height;
    return height;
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
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A bold font narrowed to fit its boxes is drawn at its full width where the box has
    // room for every line, so that its letters do not touch.
    if (const std::optional<QFont> widened = widenedBold(painter.font())) {
        const std::vector<Line> narrow =
            Layout(painter.font(), ratio, flags).lines(text, box.width());
        const Layout wideLayout(*widened, ratio, flags);
        const std::vector<Line> wide = wideLayout.lines(text, box.width());
        const bool fits = wide.size() == narrow.size() &&
                          std::all_of(wide.cbegin(), wide.cend(), [&](const Line &line) {
                              return wideLayout.width(line.text) <= box.width();
                          });
        if (fits)
            painter.setFont(*widened);
    }
    const Layout layout(painter.font(), ratio, flags);
    painter.setFont(fontAsDrawn(painter.font(), ratio));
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
    const QTransform toDevice = painter.deviceTransform();
    const int rowsDown = layout.scaled() && !lines.empty() && toDevice.type() <= QTransform::TxScale
                             ? deviceRowsBelowTop(toDevice, painter.font(), ratio, top, cell.ascent,
                                                  lines.front().text)
                             : 0;
    int y = top;
    for (const Line &line : lines) {
        const QPointF origin =
            lineOrigin(painter, layout, box, line.text, y + cell.ascent, flags, rowsDown);
        drawSegments(painter, layout, origin, line.text, flags);
        if (line.underline >= 0 && line.underline < line.text.size()) {
            // Draw the accelerator letter again, where it stands, with an underline under it.
            QFont underlined = painter.font();
            underlined.setUnderline(true);
            const QPointF letter =
                origin + QPointF(layout.advance(line.text.left(line.underline)), 0);
            const QFont plain = painter.font();
            painter.setFont(underlined);
            drawRun(painter, extraBoldOffset(painter), letter, line.text.mid(line.underline, 1));
            painter.setFont(plain);
        }
        y += lineHeight;
    }
    painter.restore();
    return int(lines.size()) * lineHeight;
}

TRect measure(const QFont &font, const TRect &box, const QString &text, unsigned flags,
              qreal devicePixelRatio)
{
    const Layout layout(font, devicePixelRatio, flags);
    const std::vector<Line> lines = layout.lines(text, box.width());
    int widest = 0;
    for (const Line &line : lines)
        widest = qMax(widest, layout.width(line.text));
    const FontCell cell = fontCell(font);
    int height = int(lines.size()) * cell.height();
    if (layout.scaled() && !lines.empty())
        height = heightHoldingInk(fontAsDrawn(font, devicePixelRatio), devicePixelRatio, cell,
                                  lines.front().text, lines.back().text, int(lines.size()));
    return {box.left, box.top, box.left + widest, box.top + height};
}

} // namespace TextDraw
