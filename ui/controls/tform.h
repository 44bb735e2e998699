#pragma once

#include "ui/foundation/align_host.h"
#include "ui/foundation/tfont.h"
#include "ui/foundation/tpicture.h"
#include "ui/foundation/vcl_types.h"

#include <QPointer>
#include <QWidget>

class FrameCentring;
class QEventLoop;
class QMenuBar;
class TForm;
class TMainMenu;

// The part of a window below its menu bar, in which the window's controls live and are
// aligned. It paints the window's Color.
class TFormClientArea : public QWidget, public TAlignHost
{
    Q_OBJECT

public:
    explicit TFormClientArea(TForm *form);

    QWidget *hostWidget() const override { return const_cast<TFormClientArea *>(this); }
    TRect alignRect() const override { return {0, 0, width(), height()}; }
    TColor hostColor() const override;
    TFont *hostFont() const override;
    bool hostShowHint() const override;
    bool canAlign() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm *m_form;
};

// The window base: a top-level window with an optional menu bar at the top and the client
// area below it. ClientWidth and ClientHeight give the client area's size; with a fixed
// border style the window cannot be resized. OnShow is raised each time the window is
// about to be shown, OnClose whenever it closes (by any path), OnCreate by doCreate()
// once the window's components exist. showModal() shows the window modally until a
// modal result is set (e.g. by a TFlatButton) or the window is closed.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE setClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE setClientHeight)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(TFont *Font READ Font CONSTANT)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(Vcl::TBorderIcons BorderIcons READ BorderIcons WRITE setBorderIcons)
    Q_PROPERTY(Vcl::TPosition Position READ Position WRITE setPosition)
    Q_PROPERTY(TPicture *Icon READ Icon CONSTANT)
    Q_PROPERTY(QObject *Menu READ Menu WRITE setMenu)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    // Settings the descriptions may carry that change nothing here: the layout is fixed
    // at 96 dpi and keys always go to the focused control.
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE setKeyPreview)
    Q_PROPERTY(bool OldCreateOrder READ OldCreateOrder WRITE setOldCreateOrder)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE setPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE setTextHeight)
    Q_PROPERTY(bool Scaled READ Scaled WRITE setScaled)

public:
    // What the window is to assistive technology: an application window or a dialog.
    enum class AccessibleKind { Frame, Dialog };

    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    AccessibleKind accessibleKind() const { return m_accessibleKind; }
    void setAccessibleKind(AccessibleKind role) { m_accessibleKind = role; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    int Left() const { return pos().x(); }
    void setLeft(int left) { move(left, pos().y()); }
    int Top() const { return pos().y(); }
    void setTop(int top) { move(pos().x(), top); }
    int ClientWidth() const { return m_clientWidth; }
    void setClientWidth(int width);
    int ClientHeight() const { return m_clientHeight; }
    void setClientHeight(int height);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TFont *Font() const { return m_font; }
    Vcl::TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(Vcl::TFormBorderStyle style);
    Vcl::TBorderIcons BorderIcons() const { return m_borderIcons; }
    void setBorderIcons(Vcl::TBorderIcons icons);
    Vcl::TPosition Position() const { return m_position; }
    void setPosition(Vcl::TPosition position) { m_position = position; }
    TPicture *Icon() const { return m_icon; }
    QObject *Menu() const;
    void setMenu(QObject *menu);
    int ModalResult() const { return m_modalResult; }
    // Setting a result other than 0 ends a running showModal().
    void setModalResult(int result);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool preview) { m_keyPreview = preview; }
    bool OldCreateOrder() const { return m_oldCreateOrder; }
    void setOldCreateOrder(bool old) { m_oldCreateOrder = old; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
    int TextHeight() const { return m_textHeight; }
    void setTextHeight(int height) { m_textHeight = height; }
    bool Scaled() const { return m_scaled; }
    void setScaled(bool scaled) { m_scaled = scaled; }

    // The container of the window's controls (below the menu bar).
    TFormClientArea *clientArea() const { return m_clientArea; }
    QMenuBar *menuBar() const;

    // Ends loading: aligns the controls and sets the tab order (controls by TabOrder
    // within each container, containers in their own TabOrder).
    Q_INVOKABLE void loaded();
    bool isLoading() const { return m_loading; }
    // Raises OnCreate; called once the window's components exist.
    void doCreate();
    // Shows the window modally and returns the modal result.
    int showModal();
    // The focusable controls in tab order.
    QList<QWidget *> tabOrderControls() const;

    void setVisible(bool visible) override;

signals:
    void OnCreate(QObject *Sender);
    void OnShow(QObject *Sender);
    void OnClose(QObject *Sender);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutChrome();
    void applyWindowFlags();
    void applyTabOrder();
    void iconChanged();

    TFormClientArea *m_clientArea;
    TFont *m_font;
    TPicture *m_icon;
    QPointer<TMainMenu> m_menu;
    QPointer<QMenuBar> m_menuBar;
    QEventLoop *m_modalLoop = nullptr;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    TColor m_color = Colors::clBtnFace;
    Vcl::TFormBorderStyle m_borderStyle = Vcl::bsSizeable;
    Vcl::TBorderIcons m_borderIcons = Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize;
    Vcl::TPosition m_position = Vcl::poDesigned;
    int m_modalResult = 0;
    bool m_showHint = false;
    int m_tag = 0;
    bool m_keyPreview = false;
    bool m_oldCreateOrder = false;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    bool m_scaled = true;
    AccessibleKind m_accessibleKind = AccessibleKind::Frame;
    bool m_loading = true;
    bool m_shownBefore = false;
    bool m_closing = false;
    // Centres the window on the screen when a centred position first shows it.
    FrameCentring *m_centring;
};
