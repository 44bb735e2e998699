// Frame lines in whole device pixels: at 150 % a one-pixel line is one device pixel wide
// wherever it lies and nested lines touch; at whole scales the grid fills exactly what the
// painter's own fill does.

#include "ui/foundation/frame_grid.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A white picture of `logicalWidth` x 10 logical pixels at `scale`, with `paint` run on it.
template <typename Paint> QImage painted(qreal scale, int logicalWidth, Paint paint)
{
    QImage image(int(logicalWidth * scale + 0.5), int(10 * scale + 0.5), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The lengths of the runs of black along the picture's middle row.
std::vector<int> blackRuns(const QImage &image)
{
    std::vector<int> runs;
    int length = 0;
    const int y = image.height() / 2;
    for (int x = 0; x <= image.width(); ++x) {
        if (x < image.width() && image.pixel(x, y) == qRgb(0, 0, 0)) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    return runs;
}

TEST(FrameGrid, OnePixelLinesAreEquallyWideAtOneAndAHalf)
{
    // Lines at odd and even positions, near both edges of the box and in its middle; with
    // the painter moved by half a device pixel as a child widget at an odd position is.
    const QImage image = painted(1.5, 40, [](QPainter &painter) {
        painter.translate(1, 0);
        const FrameGrid grid(painter, QRect(0, 0, 38, 10));
        for (const int x : {0, 3, 10, 17, 24, 34, 37})
            grid.fill(QRect(x, 0, 1, 10), Qt::black);
    });
    EXPECT_EQ(blackRuns(image), std::vector<int>(7, 1));
}

TEST(FrameGrid, NestedLinesTouchAndTheFaceMeetsTheInnermost)
{
    const QImage image = painted(1.5, 21, [](QPainter &painter) {
        painter.translate(1, 0);
        const FrameGrid grid(painter, QRect(0, 0, 19, 10));
        grid.fill(QRect(0, 0, 19, 10), Qt::red); // the face
        for (const int x : {0, 1, 17, 18})
            grid.fill(QRect(x, 0, 1, 10), x % 2 ? Qt::black : Qt::blue);
    });
    const int y = image.height() / 2;
    std::vector<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row.push_back(image.pixel(x, y));
    // White margin, then blue and black lines of one device pixel each on both sides, the
    // red face between them: no white and no doubled line pixel anywhere inside.
    const QRgb blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
    const auto first = std::find(row.begin(), row.end(), blue) - row.begin();
    ASSERT_LT(first, qsizetype(row.size()));
    EXPECT_EQ(row[first + 1], black);
    EXPECT_EQ(row[first + 2], red);
    const auto last = std::find(row.rbegin(), row.rend(), blue) - row.rbegin();
    const qsizetype lastIndex = qsizetype(row.size()) - 1 - last;
    EXPECT_EQ(row[lastIndex - 1], black);
    EXPECT_EQ(row[lastIndex - 2], red);
    for (qsizetype x = first + 2; x <= lastIndex - 2; ++x)
        EXPECT_EQ(row[x], red) << "device column " << x;
}

TEST(FrameGrid, WholeScalesFillWhatThePainterFills)
{
    for (const qreal scale : {1.0, 2.0}) {
        const auto lines = [](bool throughGrid) {
            return [throughGrid](QPainter &painter) {
                painter.translate(3, 0);
                const FrameGrid grid(painter, QRect(0, 0, 30, 10));
                for (const QRect &rect : {QRect(0, 0, 1, 10), QRect(5, 2, 7, 3),
                                          QRect(28, 0, 2, 10), QRect(29, 9, 1, 1)}) {
                    if (throughGrid)
                        grid.fill(rect, Qt::black);
                    else
                        painter.fillRect(rect, Qt::black);
                }
            };
        };
        EXPECT_EQ(painted(scale, 34, lines(true)), painted(scale, 34, lines(false)))
            << "at scale " << scale;
    }
}

} // namespace
