// Prints how this platform's font engine treats the windows' Tahoma texts, and writes them
// drawn (black on white) into probe-<name>.png in the current folder:
//   text_probe [--add-font FILE]... [--antialias] [--hinting none|vertical|full|default]
//              [--scale S]
// (--add-font registers a face file with the application, as the Linux program registers
// Debian's Tahoma-metric face.)
// For each case: the face the font matched (family, style, weight, whether bold is a face of
// its own), the text's advance in pixels, its per-character advances, for a paragraph the
// lines it breaks into at its box's width (greedy, at spaces, as the windows break), and the
// ink: the black pixels drawn and their share of the text's box.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

struct Case
{
    const char *name;
    int pixels;
    bool bold;
    QString text;
    int width; // the box a paragraph breaks in; 0 for one line
};

QStringList breakLines(const QFontMetricsF &metrics, const QString &text, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines.append(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    lines.append(line);
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QFont::HintingPreference hinting = QFont::PreferFullHinting;
    bool antialias = false;
    qreal scale = 1;
    const QStringList arguments = application.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--add-font") && i + 1 < arguments.size()) {
            QFontDatabase::addApplicationFont(arguments[++i]);
        } else if (arguments[i] == QLatin1String("--antialias")) {
            antialias = true;
        } else if (arguments[i] == QLatin1String("--scale") && i + 1 < arguments.size()) {
            scale = arguments[++i].toDouble();
        } else if (arguments[i] == QLatin1String("--hinting") && i + 1 < arguments.size()) {
            const QString value = arguments[++i];
            hinting = value == QLatin1String("none")       ? QFont::PreferNoHinting
                      : value == QLatin1String("vertical") ? QFont::PreferVerticalHinting
                      : value == QLatin1String("default")  ? QFont::PreferDefaultHinting
                                                           : QFont::PreferFullHinting;
        }
    }
    const Case cases[] = {
        {"label-11", 11, false, QStringLiteral("Info Temperaturdifferenz Geschäftsführung"), 0},
        {"bold-11", 11, true, QStringLiteral("Düsenlänge Temperaturdifferenz"), 0},
        {"heading-13", 13, true, QStringLiteral(" Luftspalt im kalten Werkzeug"), 0},
        {"heading-ge-13", 13, true, QStringLiteral(" Angusspunktdurchmesser ≤ 1.2mm"), 0},
        {"k-paragraph-13", 13, false,
         QStringLiteral("Das für die Wärmeausdehnung des heißen 230V Verteilers benötigte Maß "
                        "\"K\" ist kundenseitig durch Überschleifen des Druckstücks "
                        "sicherzustellen."),
         233},
    };
    QTextStream out(stdout);
    out << "families with Tahoma: "
        << QFontDatabase::families().filter(QStringLiteral("Tahoma")).join(u',')
        << "; Tahoma styles: " << QFontDatabase::styles(QStringLiteral("Tahoma")).join(u',')
        << '\n';
    for (const Case &c : cases) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        font.setHintingPreference(hinting);
        if (!antialias)
            font.setStyleStrategy(QFont::NoAntialias);
        const QFontInfo info(font);
        const QFontMetricsF metrics(font);
        QStringList advances;
        for (const QChar ch : c.text)
            advances.append(QString::number(metrics.horizontalAdvance(ch)));
        out << c.name << ": face " << info.family() << " / " << info.styleName() << " weight "
            << info.weight() << " bold " << info.bold() << "; advance "
            << metrics.horizontalAdvance(c.text) << "; per character " << advances.join(u' ')
            << '\n';
        QStringList lines{c.text};
        if (c.width > 0) {
            lines = breakLines(metrics, c.text, c.width);
            out << "  " << lines.size() << " lines in " << c.width << " px:\n";
            for (const QString &line : lines)
                out << "    [" << metrics.horizontalAdvance(line) << "] " << line << '\n';
        }
        const int lineHeight = qCeil(metrics.height());
        QImage image(QSize(c.width > 0 ? c.width + 8 : qCeil(metrics.horizontalAdvance(c.text)) + 8,
                           lineHeight * lines.size() + 8) *
                         scale,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            for (int i = 0; i < lines.size(); ++i)
                painter.drawText(QPointF(4, 4 + i * lineHeight + metrics.ascent()), lines[i]);
        }
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        out << "  ink " << ink << " pixels, " << ink / qreal(c.text.size()) << " per character\n";
        image.save(QStringLiteral("probe-%1.png").arg(QLatin1String(c.name)));
    }
    return 0;
}
