#pragma once

#include "ui/foundation/control_settings.h"

#include <QAccessible>
#include <QComboBox>

#include <optional>

// A flat, list-only drop-down list: a field in Color with a one-pixel ColorBorder frame
// and an 11-pixel arrow button at the right, filled ColorArrowBackground, framed in
// ColorBorder, with a small triangle pointing down (up while the list is open). While it
// has the focus and is closed, the chosen entry shows in the selection colours. The list
// opens below the field (above it when the screen has no room below), as wide as the
// field, in a one-pixel black frame, DropDownCount entries of ItemHeight pixels at most
// (a scroll bar for the rest), the chosen entry in the selection colours.
// OnChange is raised only when the user changes the choice (mouse or keyboard, once per
// step, after the text shows it), never for changes made by code; OnEnter when the list
// becomes the window's active control (by click, Tab, or the window's first activation).
// The mouse wheel steps through the entries of the list that has the focus only; over any
// other list it changes nothing. The opened list's window is built when the list first
// opens; where QComboBox would build it for every change of its chosen entry, an entry
// chosen by code before then is held by the list itself and handed to QComboBox when the
// list opens, when the user first works in it (keys, wheel) or when a screen reader starts
// listening.
class TFlatComboBox : public QComboBox, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    THERMEXA_TAB_ORDER_PROPERTY
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE setDropDownCount)
    Q_PROPERTY(Vcl::TComboBoxStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(TColor ColorBorder READ ColorBorder WRITE setColorBorder)
    Q_PROPERTY(TColor ColorArrowBackground READ ColorArrowBackground WRITE setColorArrowBackground)

public:
    static constexpr int kArrowWidth = 11;

    explicit TFlatComboBox(QWidget *parent = nullptr);

    QStringList Items() const;
    // Replaces the entries; no entry is chosen afterwards. Raises no OnChange.
    void setItems(const QStringList &items);
    int ItemIndex() const;
    // Chooses an entry from code (-1 for none). Raises no OnChange.
    void setItemIndex(int index);
    // The chosen entry's text, empty while none is chosen.
    QString Text() const;
    int ItemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);
    int DropDownCount() const { return maxVisibleItems(); }
    void setDropDownCount(int count) { setMaxVisibleItems(count); }
    Vcl::TComboBoxStyle Style() const { return Vcl::csDropDownList; }
    // The described Style setting; it hides QWidget::setStyle(QStyle *) on purpose, the list
    // sets its Qt style once, through QWidget::setStyle, when it is created.
    // Only the list-only style exists; other values are kept out.
    void setStyle(Vcl::TComboBoxStyle style);
    TColor ColorBorder() const { return m_colorBorder; }
    void setColorBorder(TColor color);
    TColor ColorArrowBackground() const { return m_colorArrowBackground; }
    void setColorArrowBackground(TColor color);

    bool isPopupOpen() const { return m_popupOpen; }
    // The arrow button's rectangle, frame included.
    QRect arrowRect() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void OnChange(QObject *Sender);
    void OnEnter(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Hands a held choice over when a screen reader starts listening: it asks QComboBox for
    // the chosen entry.
    class AccessibilityWatch : public QAccessible::ActivationObserver
    {
    public:
        explicit AccessibilityWatch(TFlatComboBox *list);
        ~AccessibilityWatch() override;
        AccessibilityWatch(const AccessibilityWatch &) = delete;
        AccessibilityWatch &operator=(const AccessibilityWatch &) = delete;
        void accessibilityActiveChanged(bool active) override;

    private:
        TFlatComboBox *m_list;
    };

    // Builds the opened list's window and sets it up, the first time only.
    void preparePopup();
    // Whether a choice made by code now stays with this list instead of going to QComboBox.
    bool holdsChoices() const;
    // Gives QComboBox the held choice, if there is one, as its current entry.
    void handOverHeldChoice();
    void userActivated(int index);
    void setPopupOpen(bool open);

    int m_itemHeight = 13;
    TColor m_colorBorder = Colors::clBlack;
    TColor m_colorArrowBackground{12965593};
    // The index the user last chose or code last set: a user choice of another index is a
    // change, re-choosing it is not.
    int m_committedIndex = -1;
    bool m_popupOpen = false;
    bool m_popupPrepared = false;
    // The entry chosen by code that QComboBox has not been given yet (-1: none).
    std::optional<int> m_heldChoice;
    AccessibilityWatch m_accessibilityWatch{this};
};
