#include "ui/controls/tstatus_bar.h"

#include "ui/foundation/draw_text.h"
#include "ui/foundation/frame_grid.h"

#include <QPainter>

#include <utility>

TStatusPanel::TStatusPanel(QObject *parent) : QObject(parent) {}

void TStatusPanel::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit changed();
}

void TStatusPanel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

void TStatusPanel::setBevel(Vcl::TStatusPanelBevel bevel)
{
    if (bevel == m_bevel)
        return;
    m_bevel = bevel;
    emit changed();
}

void TStatusPanel::setAlignment(Vcl::TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    emit changed();
}

TStatusPanels::TStatusPanels(QObject *parent) : TCollection(parent) {}

void TStatusPanels::clear()
{
    const QList<TStatusPanel *> old = m_panels;
    m_panels.clear();
    qDeleteAll(old);
    emit changed();
}

QObject *TStatusPanels::add()
{
    auto *panel = new TStatusPanel(this);
    connect(panel, &TStatusPanel::changed, this, &TStatusPanels::changed);
    m_panels.append(panel);
    emit changed();
    return panel;
}

TStatusPanel *TStatusPanels::panel(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

TStatusBar::TStatusBar(QWidget *parent)
    : QWidget(parent), TControlSettings(this), m_panels(new TStatusPanels(this))
{
    setFocusPolicy(Qt::NoFocus);
    // The system's status-bar font, whatever the parent uses.
    const TFont systemFont;
    Font()->assign(systemFont);
    setParentFont(false);
    resize(parent ? parent->width() : 200, 19);
    setAlign(Vcl::alBottom);
    connect(m_panels, &TStatusPanels::changed, this, qOverload<>(&QWidget::update));
}

void TStatusBar::setSimplePanel(bool simple)
{
    if (simple == m_simplePanel)
        return;
    m_simplePanel = simple;
    update();
}

void TStatusBar::setSimpleText(const QString &text)
{
    if (text == m_simpleText)
        return;
    m_simpleText = text;
    update();
}

void TStatusBar::setSizeGrip(bool grip)
{
    if (grip == m_sizeGrip)
        return;
    m_sizeGrip = grip;
    update();
}

QList<QRect> TStatusBar::panelRects() const
{
    QList<QRect> rects;
    const int right = width() - kMargin - (m_sizeGrip ? kGripWidth : 0);
    const int top = kMargin;
    const int bottom = height() - kMargin;
    if (m_simplePanel) {
        rects.append(QRect(kMargin, top, qMax(0, right - kMargin), qMax(0, bottom - top)));
        return rects;
    }
    int x = kMargin;
    for (int i = 0; i < m_panels->count(); ++i) {
        const bool last = i == m_panels->count() - 1;
        const int panelRight = last ? right : qMin(right, x + m_panels->panel(i)->Width());
        rects.append(QRect(x, top, qMax(0, panelRight - x), qMax(0, bottom - top)));
        x = panelRight + kPanelGap;
    }
    return rects;
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color().toQColor());
    painter.setFont(Font()->toQFont());
    painter.setPen(Font()->textColor());
    const QColor shadow = Colors::clBtnShadow.toQColor();
    const QColor highlight = Colors::clBtnHighlight.toQColor();
    const QList<QRect> rects = panelRects();
    for (int i = 0; i < rects.size(); ++i) {
        const QRect r = rects.at(i);
        Vcl::TStatusPanelBevel bevel = Vcl::pbNone;
        Vcl::TAlignment alignment = Vcl::taLeftJustify;
        QString text = m_simpleText;
        if (!m_simplePanel) {
            const TStatusPanel *panel = m_panels->panel(i);
            bevel = panel->Bevel();
            alignment = panel->Alignment();
            text = panel->Text();
        }
        QColor topLeft = highlight;
        QColor bottomRight = shadow;
        bool framed = !r.isEmpty();
        switch (bevel) {
        case Vcl::pbNone:
            framed = false;
            break;
        case Vcl::pbLowered:
            std::swap(topLeft, bottomRight);
            break;
        case Vcl::pbRaised:
            break;
        }
        if (framed) {
            const FrameGrid grid(painter, r);
            grid.fill(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            grid.fill(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            grid.fill(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            grid.fill(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        }
        unsigned flags =
            TextDraw::SingleLine | TextDraw::VCenter | TextDraw::NoPrefix | TextDraw::ExpandTabs;
        switch (alignment) {
        case Vcl::taLeftJustify:
            break;
        case Vcl::taCenter:
            flags |= TextDraw::Center;
            break;
        case Vcl::taRightJustify:
            flags |= TextDraw::Right;
            break;
        }
        const TRect textBox = TRect::fromQRect(r).inset(2, 1, 2, 1);
        TextDraw::draw(painter, textBox, text, flags);
    }
    if (m_sizeGrip) {
        // Three diagonal ridges in the bottom-right corner.
        for (int i = 0; i < 3; ++i) {
            const int offset = 4 * i + 3;
            for (int d = 0; d < offset; ++d) {
                painter.fillRect(QRect(width() - 2 - d, height() - 2 - offset + d, 1, 1),
                                 highlight);
                painter.fillRect(QRect(width() - 1 - d, height() - 2 - offset + d + 1, 1, 1),
                                 shadow);
            }
        }
    }
}
