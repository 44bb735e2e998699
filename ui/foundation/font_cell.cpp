#include "ui/foundation/font_cell.h"

#include "ui/foundation/application_fonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <optional>

namespace {

int readU16(const QByteArray &table, qsizetype offset)
{
    return (uchar(table.at(offset)) << 8) | uchar(table.at(offset + 1));
}

int readI16(const QByteArray &table, qsizetype offset)
{
    return qint16(readU16(table, offset));
}

// Integer scaling rounded half up, as the desktop scales font units to pixels.
int scale(int units, int pixelSize, int unitsPerEm)
{
    return (units * pixelSize + unitsPerEm / 2) / unitsPerEm;
}

// The VDMX entry for `ppem` of the first ratio group that covers a square pixel (1:1).
std::optional<FontCell> cellFromVdmx(const QByteArray &vdmx, int ppem)
{
    if (vdmx.size() < 6)
        return std::nullopt;
    const int ratios = readU16(vdmx, 4);
    const qsizetype offsetsStart = 6 + 4 * qsizetype(ratios);
    if (vdmx.size() < offsetsStart + 2 * qsizetype(ratios))
        return std::nullopt;
    for (int r = 0; r < ratios; ++r) {
        const qsizetype ratio = 6 + 4 * qsizetype(r);
        const int x = uchar(vdmx.at(ratio + 1));
        const int yStart = uchar(vdmx.at(ratio + 2));
        const int yEnd = uchar(vdmx.at(ratio + 3));
        const bool anyRatio = x == 0 && yStart == 0 && yEnd == 0;
        if (!anyRatio && !(yStart <= x && x <= yEnd))
            continue;
        const qsizetype group = readU16(vdmx, offsetsStart + 2 * r);
        if (vdmx.size() < group + 4)
            return std::nullopt;
        const int records = readU16(vdmx, group);
        for (int i = 0; i < records; ++i) {
            const qsizetype entry = group + 4 + 6 * qsizetype(i);
            if (vdmx.size() < entry + 6)
                return std::nullopt;
            if (readU16(vdmx, entry) == ppem)
                return FontCell{readI16(vdmx, entry + 2), -readI16(vdmx, entry + 4)};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<FontCell> cellFromWindowsMetrics(const QRawFont &raw, int ppem)
{
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() < 78 || head.size() < 20)
        return std::nullopt;
    const int unitsPerEm = readU16(head, 18);
    if (unitsPerEm <= 0)
        return std::nullopt;
    return FontCell{scale(readU16(os2, 74), ppem, unitsPerEm),
                    scale(readU16(os2, 76), ppem, unitsPerEm)};
}

FontCell measureCell(const QFont &font)
{
    const int ppem = font.pixelSize();
    if (ppem > 0) {
        if (const auto substitute = substitutedFaceCell(font.family(), ppem))
            return FontCell{substitute->ascent, substitute->descent};
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid()) {
            if (const auto cell = cellFromVdmx(raw.fontTable("VDMX"), ppem))
                return *cell;
            if (const auto cell = cellFromWindowsMetrics(raw, ppem))
                return *cell;
        }
    }
    const QFontMetrics metrics(font);
    return FontCell{metrics.ascent(), metrics.descent()};
}

} // namespace

FontCell fontCell(const QFont &font)
{
    // Fonts are measured on the GUI thread only; the few the windows use are kept.
    static QHash<QString, FontCell> cache;
    const QString key = font.key();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const FontCell cell = measureCell(font);
    cache.insert(key, cell);
    return cell;
}
