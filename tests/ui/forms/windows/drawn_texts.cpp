#include "drawn_texts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

namespace {

// A paint engine that keeps every run of text drawn through it and draws nothing.
class TextRecordingEngine final : public QPaintEngine
{
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        const QPainter *drawing = painter();
        texts.append({item.text(), item.font(), drawing->pen().color(), position,
                      drawing->deviceTransform()});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<DrawnText> texts;
};

// A device of a window's logical size and pixel ratio that records the texts drawn on it.
class TextRecordingDevice final : public QPaintDevice
{
public:
    TextRecordingDevice(const QSize &size, qreal devicePixelRatio)
        : m_size(size), m_devicePixelRatio(devicePixelRatio)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<DrawnText> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return 0xffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return qRound(m_devicePixelRatio);
        case PdmDevicePixelRatioScaled:
            return qRound(m_devicePixelRatio * devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // From Qt 6.8 a fractional ratio (1.5) is read whole from these two, not rounded.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(metric, m_devicePixelRatio);
#endif
        }
        return 0;
    }

private:
    QSize m_size;
    qreal m_devicePixelRatio;
    mutable TextRecordingEngine m_engine;
};

} // namespace

QList<DrawnText> textsDrawnBy(QWidget *control)
{
    QWidget *window = control->window();
    TextRecordingDevice device(window->size(), window->devicePixelRatioF());
    QPainter painter(&device);
    // The control paints at its place in the window, so that its positions round to the
    // device pixels they take on the screen.
    painter.translate(control->mapTo(window, QPoint(0, 0)));
    control->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    painter.end();
    return device.texts();
}

TextInk unclippedInk(const DrawnText &text)
{
    QFont letters = text.font;
    letters.setUnderline(false);
    letters.setOverline(false);
    letters.setStrikeOut(false);
    // Where the letters can ink, with room for rounding to device pixels.
    const QRectF box = QFontMetricsF(letters).boundingRect(text.text).translated(text.position);
    const QRect bounds = text.toDevice.mapRect(box).toAlignedRect().adjusted(-4, -4, 4, 4);
    QImage ink(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.translate(-bounds.topLeft());
    painter.setTransform(text.toDevice, true);
    painter.setFont(letters);
    painter.setPen(text.color);
    painter.drawText(text.position, text.text);
    painter.end();
    return {ink, bounds};
}

MissingInk missingInk(const DrawnText &text, const QImage &screen)
{
    const TextInk drawn = unclippedInk(text);
    const QRgb colour = text.color.rgb();
    MissingInk result;
    for (int y = 0; y < drawn.ink.height(); ++y) {
        for (int x = 0; x < drawn.ink.width(); ++x) {
            if (qAlpha(drawn.ink.pixel(x, y)) == 0)
                continue;
            ++result.inked;
            const QPoint at = drawn.bounds.topLeft() + QPoint(x, y);
            if (!screen.rect().contains(at) || screen.pixel(at) != colour) {
                ++result.missing;
                result.where |= QRect(at, QSize(1, 1));
            }
        }
    }
    return result;
}
