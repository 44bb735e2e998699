// A plain Qt Widgets window with the same controls as Thermexa's main window, built directly in
// code: the yardstick for Thermexa's start-up time and memory. It reads no file, registers no
// font and computes nothing; it only builds, lays out and shows what the main window shows.
// Colours are set through palettes, never style sheets: a style sheet puts the style-sheet
// style in front of every widget it reaches, which alone makes a window start noticeably
// slower, and the yardstick is meant to be the plain window no program with these controls
// can beat.

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

#include <thermexa_languages.h>

#include <initializer_list>

namespace {

constexpr int kClientWidth = 742;
constexpr int kClientHeight = 449;
constexpr int kMenuBarHeight = 19;

QPixmap picture(int width, int height, QColor background, QColor ink)
{
    QPixmap pixmap(width, height);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setPen(ink);
    painter.drawRect(1, 1, width - 3, height - 3);
    painter.drawLine(0, 0, width - 1, height - 1);
    return pixmap;
}

QPixmap drawing()
{
    QPixmap pixmap(310, 348);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(90, 20, 200, 90, QColor(0xC8, 0xDC, 0xF0));
    painter.fillRect(90, 140, 160, 200, QColor(0xC8, 0xDC, 0xF0));
    painter.setPen(Qt::blue);
    for (int y = 10; y < 340; y += 40)
        painter.drawLine(20, y, 80, y);
    painter.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    painter.drawLine(165, 0, 165, 347);
    return pixmap;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, const QFont &font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *result = new QLabel(text, parent);
    result->setFont(font);
    result->setAlignment(alignment);
    result->adjustSize();
    result->move(x, y);
    return result;
}

// Fills the widget's background with `background` and, where given, draws its text in `text`.
void colour(QWidget *widget, QColor background, QColor text = QColor())
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid())
        palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QFrame *panel(QWidget *parent, const QRect &geometry, QFrame::Shadow shadow, QColor background)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | shadow);
    colour(frame, background);
    return frame;
}

void buildSelectionColumn(QWidget *client, const QFont &regular, const QFont &bold)
{
    auto *column = panel(client, {4, 4, 146, 418}, QFrame::Sunken, QColor(0xEF, 0xED, 0xDE));
    struct Group
    {
        const char *header;
        const char *symbol;
        const char *unit;
        int top;
        QStringList entries;
    };
    const Group groups[] = {
        {"Düsenlänge",
         "L:",
         "mm",
         12,
         {"40", "50", "63", "80", "100", "125", "150", "175", "200", "250"}},
        {"Spitzenwinkel", "PA°:", "°", 60, {"45", "50", "55", "60", "65"}},
        {"Angusspunkt", "ØD:", "mm", 108, {"0.8", "1.0", "1.2", "1.5", "2.0"}},
        {"Verteilerhöhe", "H:", "mm", 164, {"26", "36", "46", "56", "66"}},
        {"Temperaturdifferenz",
         "T:",
         "°C",
         220,
         {"100", "125", "150", "175", "200", "225", "250", "275", "300"}},
    };
    for (const Group &group : groups) {
        label(column, QString::fromUtf8(group.header), 36, group.top, bold);
        auto *symbol = label(column, QString::fromUtf8(group.symbol), 20, group.top + 22, regular,
                             Qt::AlignRight | Qt::AlignTop);
        auto *list = new QComboBox(column);
        list->setGeometry(45, group.top + 18, 50, 21);
        list->addItems(group.entries);
        list->setMaxVisibleItems(8);
        symbol->setBuddy(list);
        label(column, QString::fromUtf8(group.unit), 102, group.top + 22, regular);
    }
    const char *captions[] = {"In&fo", "&Beenden"};
    for (int index = 0; index < 2; ++index) {
        auto *button = new QToolButton(column);
        button->setText(QString::fromUtf8(captions[index]));
        button->setIcon(picture(32, 32, Qt::white, index == 0 ? Qt::darkYellow : Qt::darkCyan));
        button->setIconSize({32, 32});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setGeometry(28, 272 + 72 * index, 90, 65);
        button->setFocusPolicy(Qt::NoFocus);
        if (index == 1)
            QObject::connect(button, &QToolButton::clicked, client->window(), &QWidget::close);
    }
}

QFrame *resultBlock(QWidget *client, const QRect &geometry, const QString &title,
                    const QFont &titleFont)
{
    auto *block = panel(client, geometry, QFrame::Raised, QColor(0xD4, 0xD0, 0xC8));
    auto *bar = new QLabel(title, block);
    bar->setGeometry(5, 1, 241, 21);
    bar->setFont(titleFont);
    colour(bar, QColor(0x80, 0x80, 0x80), Qt::white);
    return block;
}

void buildResultColumn(QWidget *client, const QFont &text, const QFont &titleFont,
                       const QFont &fixed, const QFont &fixedBold, const QFont &link)
{
    auto *blockK = resultBlock(client, {154, 4, 251, 145},
                               QStringLiteral(" Luftspalt im kalten Werkzeug"), titleFont);
    auto *descriptionK = new QLabel(
        QStringLiteral(
            "Das für die Wärmeausdehnung des heißen 230V Verteilers benötigte Maß \"K\" ist "
            "kundenseitig durch Überschleifen des Druckstücks sicherzustellen."),
        blockK);
    descriptionK->setFont(text);
    descriptionK->setWordWrap(true);
    descriptionK->setGeometry(9, 26, 233, 72);
    label(blockK, QStringLiteral("K="), 87, 110, fixed);
    label(blockK, QStringLiteral("0,022 mm"), 111, 110, fixedBold, Qt::AlignRight);

    auto *blockL = resultBlock(client, {154, 149, 251, 273},
                               QStringLiteral(" Angusspunktdurchmesser"), titleFont);
    auto *lessOrEqual = new QLabel(blockL);
    lessOrEqual->setPixmap(picture(15, 15, Qt::gray, Qt::white));
    lessOrEqual->setGeometry(178, 4, 15, 15);
    colour(label(blockL, QStringLiteral(" 1.2mm"), 193, 1, titleFont), QColor(), Qt::white);
    auto *descriptionL =
        new QLabel(QStringLiteral("Für kleinere Angusspunktdurchmesser als ØD=1.2mm, muss die "
                                  "Düse in zurückliegender Position eingebaut werden."),
                   blockL);
    descriptionL->setFont(text);
    descriptionL->setWordWrap(true);
    descriptionL->setGeometry(9, 26, 233, 71);
    for (int y : {120, 176}) {
        auto *delta = new QLabel(blockL);
        delta->setPixmap(picture(15, 15, Qt::gray, Qt::black));
        delta->setGeometry(y == 120 ? 71 : 39, y, 15, 15);
    }
    label(blockL, QStringLiteral("L:"), 87, 120, fixed);
    label(blockL, QStringLiteral("0,399 mm"), 127, 120, fixed, Qt::AlignRight);
    label(blockL, QStringLiteral("+  L:"), 63, 144, fixed);
    label(blockL, QStringLiteral("40,000 mm"), 111, 144, fixed, Qt::AlignRight);
    auto *rule = new QFrame(blockL);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(50, 164, 150, 4);
    label(blockL, QStringLiteral("L + L:"), 55, 176, fixed);
    label(blockL, QStringLiteral("40,399 mm"), 111, 176, fixedBold, Qt::AlignRight);
    auto *recommendation =
        label(blockL,
              QStringLiteral("L-Maß in Abhängigkeit des\nAnspritzpunktdurchmessers und Materials."),
              24, 232, link);
    colour(recommendation, QColor(), Qt::blue);
    recommendation->setCursor(Qt::PointingHandCursor);

    auto *drawingFrame = panel(client, {409, 4, 329, 418}, QFrame::Sunken, QColor(Qt::white));
    auto *assembly = new QLabel(drawingFrame);
    assembly->setPixmap(drawing());
    assembly->setAlignment(Qt::AlignCenter);
    assembly->setGeometry(1, 1, 327, 416);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral(" Thermexa start-up reference"));
    window.setFixedSize(kClientWidth, kClientHeight + kMenuBarHeight);
    QFont regular(QStringLiteral("Tahoma"));
    regular.setPixelSize(11);
    window.setFont(regular);

    auto *menuBar = new QMenuBar(&window);
    menuBar->setGeometry(0, 0, kClientWidth, kMenuBarHeight);
    QMenu *fileMenu = menuBar->addMenu(QStringLiteral("&Datei"));
    QObject::connect(fileMenu->addAction(QStringLiteral("&Beenden")), &QAction::triggered, &window,
                     &QWidget::close);
    QMenu *languages =
        menuBar->addMenu(QStringLiteral("E&xtras"))->addMenu(QStringLiteral("&Sprache"));
    // As many items as the program's language menu has, from the same list.
    struct Language
    {
        const char *abbreviation;
        int localeIdentifier;
        const char *toolkitTranslation;
        const char *menuName;
    };
    for (const Language &language : std::initializer_list<Language>{THERMEXA_SHIPPED_LANGUAGES})
        languages->addAction(QString::fromUtf8(language.menuName))->setCheckable(true);
    menuBar->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("In&fo"));

    auto *client = new QWidget(&window);
    client->setGeometry(0, kMenuBarHeight, kClientWidth, kClientHeight);

    QFont bold = regular;
    bold.setBold(true);
    QFont text(QStringLiteral("Tahoma"));
    text.setPixelSize(13);
    QFont titleFont = text;
    titleFont.setBold(true);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setPixelSize(13);
    QFont fixedBold = fixed;
    fixedBold.setBold(true);
    fixedBold.setUnderline(true);
    QFont link = regular;
    link.setUnderline(true);

    auto *hidden = label(client, QStringLiteral("mm"), 123, 46, regular);
    hidden->lower();
    buildSelectionColumn(client, regular, bold);
    buildResultColumn(client, text, titleFont, fixed, fixedBold, link);

    auto *statusBar = new QStatusBar(client);
    statusBar->setSizeGripEnabled(false);
    statusBar->setGeometry(0, 422, kClientWidth, 27);
    statusBar->showMessage(QStringLiteral("Bitte wählen Sie die Düsenlänge aus ..."));

    window.show();
    return application.exec();
}
