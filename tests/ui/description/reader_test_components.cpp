#include "reader_test_components.h"

QStringList &ReaderLog::entries()
{
    static QStringList log;
    return log;
}

void TestPicture::setData(const QByteArray &data)
{
    m_data = data;
    ReaderLog::entries().append(parent()->objectName() + QStringLiteral(".Picture.Data"));
}

QString TestPicture::checkData(const QByteArray &data) const
{
    return data.startsWith("PIC") ? QString() : QStringLiteral("unknown format");
}

void TestPanels::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

QObject *TestPanels::add()
{
    m_items.append(new TestPanelItem(this));
    return m_items.last();
}

TestControl::TestControl(QWidget *parent)
    : QWidget(parent), m_font(new TestFont(this)), m_picture(new TestPicture(this)),
      m_panels(new TestPanels(this)), m_typedPanels(new TestTypedPanels(this))
{
}

void TestControl::log(const QString &what)
{
    ReaderLog::entries().append(objectName() + QLatin1Char('.') + what);
}

void TestControl::setLeft(int left)
{
    m_left = left;
    log(QStringLiteral("Left"));
}

void TestControl::setTag(int tag)
{
    m_tag = tag;
    log(QStringLiteral("Tag"));
}

void TestControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
    log(QStringLiteral("Transparent"));
}

void TestControl::setCaption(const QString &caption)
{
    m_caption = caption;
    log(QStringLiteral("Caption"));
}

void TestControl::setItems(const QStringList &items)
{
    m_items = items;
    log(QStringLiteral("Items"));
}

void TestControl::setItemIndex(int index)
{
    m_itemIndex = index;
    log(QStringLiteral("ItemIndex=%1").arg(index));
}

void TestControl::setAlign(Vcl::TAlign align)
{
    m_align = align;
    log(QStringLiteral("Align"));
}

void TestControl::setColor(TColor color)
{
    m_color = color;
    log(QStringLiteral("Color"));
}

void TestControl::setFocusControl(TestControl *control)
{
    m_focusControl = control;
    log(QStringLiteral("FocusControl"));
}

void TestControl::loaded()
{
    log(QStringLiteral("loaded"));
}

TestWindow::TestWindow() : m_font(new TestFont(this)) {}

void TestWindow::loaded()
{
    ReaderLog::entries().append(objectName() + QStringLiteral(".loaded"));
}

void TestWindow::record(const char *handler, QObject *sender)
{
    calls.append(QString::fromLatin1(handler) + QLatin1Char(':') +
                 (sender ? sender->objectName() : QStringLiteral("null")));
}

void TestWindow::FormCreate(QObject *Sender)
{
    record("FormCreate", Sender);
}
void TestWindow::cmbChange(QObject *Sender)
{
    record("cmbChange", Sender);
}
void TestWindow::cmbOtherChange(QObject *Sender)
{
    record("cmbOtherChange", Sender);
}
void TestWindow::actExecute(QObject *Sender)
{
    record("actExecute", Sender);
}
