#include "ui/foundation/classic_style.h"

#include "ui/foundation/vcl_types.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class ClassicStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        // A list opens below the field (above it without room below), DropDownCount entries
        // high with a scroll bar for the rest. As a menu over the field the count is ignored.
        case SH_ComboBox_Popup:
            return 0;
        case SH_ComboBox_PopupFrameStyle:
            return QFrame::Box | QFrame::Plain;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override
    {
        // The opened list lies with its top edge on the row just below the field, or with
        // its bottom edge on the row just above it: the rectangle whose top-left and
        // bottom-left corners lie one row outside the field, as wide as the field.
        if (control == CC_ComboBox && subControl == SC_ComboBoxListBoxPopup)
            return option->rect.adjusted(0, -1, 0, 1);
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelMenuBar || element == PE_PanelMenu) {
            painter->fillRect(option->rect, Colors::clBtnFace.toQColor());
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        switch (element) {
        case CE_MenuBarEmptyArea:
            // Flat, without the line Qt's style draws under the bar.
            painter->fillRect(option->rect, Colors::clBtnFace.toQColor());
            return;
        case CE_MenuBarItem:
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                drawMenuBarItem(*item, painter, widget);
                return;
            }
            break;
        case CE_MenuItem:
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
                item && item->state.testFlag(State_Selected) &&
                item->menuItemType != QStyleOptionMenuItem::Separator) {
                // A flat bar in the selection colour; the entry drawn on it in white.
                painter->fillRect(item->rect, Colors::clHighlight.toQColor());
                QStyleOptionMenuItem onBar = *item;
                onBar.state &= ~State_Selected;
                const QColor text = item->state.testFlag(State_Enabled)
                                        ? Colors::clHighlightText.toQColor()
                                        : Colors::clGrayText.toQColor();
                for (QPalette::ColorRole role :
                     {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                    onBar.palette.setColor(role, text);
                QProxyStyle::drawControl(element, &onBar, painter, widget);
                return;
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    void drawMenuBarItem(const QStyleOptionMenuItem &item, QPainter *painter,
                         const QWidget *widget) const
    {
        // The title under the pointer or with its menu open: a flat bar in the selection
        // colour, the title in white on it.
        const bool selected = item.state.testFlag(State_Selected);
        painter->fillRect(item.rect,
                          selected ? Colors::clHighlight.toQColor() : Colors::clBtnFace.toQColor());
        const QColor text = !item.state.testFlag(State_Enabled) ? Colors::clGrayText.toQColor()
                            : selected                          ? Colors::clHighlightText.toQColor()
                                                                : Colors::clMenuText.toQColor();
        QPalette palette = item.palette;
        palette.setColor(QPalette::ButtonText, text);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!proxy()->styleHint(SH_UnderlineShortcut, &item, widget))
            flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, item.rect, flags, palette, true, item.text,
                              QPalette::ButtonText);
    }
};

} // namespace

QStyle *classicStyle()
{
    static QPointer<ClassicStyle> style;
    if (!style) {
        style = new ClassicStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

QPalette classicPalette(const QPalette &base)
{
    QPalette palette = base;
    const QColor face = Colors::clBtnFace.toQColor();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, Colors::clMenuText.toQColor());
        palette.setColor(QPalette::Inactive, role, Colors::clMenuText.toQColor());
    }
    palette.setColor(QPalette::Base, Colors::clWindow.toQColor());
    palette.setColor(QPalette::Highlight, Colors::clHighlight.toQColor());
    palette.setColor(QPalette::HighlightedText, Colors::clHighlightText.toQColor());
    return palette;
}
