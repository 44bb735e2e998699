#include "ui/controls/tform.h"

#include "ui/controls/form_accessible.h"
#include "ui/controls/tmenus.h"
#include "ui/foundation/control_settings.h"
#include "ui/foundation/frame_centring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

// ---------------------------------------------------------------------------------------
// TFormClientArea

TFormClientArea::TFormClientArea(TForm *form) : QWidget(form), m_form(form)
{
    setObjectName(QString());
}

TColor TFormClientArea::hostColor() const
{
    return m_form->Color();
}

TFont *TFormClientArea::hostFont() const
{
    return m_form->Font();
}

bool TFormClientArea::hostShowHint() const
{
    return m_form->ShowHint();
}

bool TFormClientArea::canAlign() const
{
    return !m_form->isLoading();
}

void TFormClientArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_form->Color().toQColor());
}

bool TFormClientArea::event(QEvent *event)
{
    handleHostEvent(event);
    return QWidget::event(event);
}

bool TFormClientArea::eventFilter(QObject *watched, QEvent *event)
{
    handleChildEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// TForm

TForm::TForm(QWidget *parent)
    : QWidget(parent, Qt::Window), m_clientArea(new TFormClientArea(this)), m_font(new TFont(this)),
      m_icon(new TPicture(this)), m_centring(new FrameCentring(this))
{
    installFormAccessibility();
    connect(m_font, &TFont::OnChange, this, [this] { m_clientArea->propagateFont(); });
    connect(m_icon, &TPicture::OnChange, this, &TForm::iconChanged);
    applyWindowFlags();
    layoutChrome();
}

TForm::~TForm() = default;

void TForm::setClientWidth(int width)
{
    if (width == m_clientWidth)
        return;
    m_clientWidth = qMax(0, width);
    layoutChrome();
}

void TForm::setClientHeight(int height)
{
    if (height == m_clientHeight)
        return;
    m_clientHeight = qMax(0, height);
    layoutChrome();
}

void TForm::setColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_clientArea->update();
    m_clientArea->propagateColor();
}

void TForm::setBorderStyle(Vcl::TFormBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    applyWindowFlags();
    layoutChrome();
}

void TForm::setBorderIcons(Vcl::TBorderIcons icons)
{
    if (icons == m_borderIcons)
        return;
    m_borderIcons = icons;
    applyWindowFlags();
}

QMenuBar *TForm::menuBar() const
{
    return m_menuBar;
}

QObject *TForm::Menu() const
{
    return m_menu;
}

void TForm::setMenu(QObject *menu)
{
    auto *mainMenu = qobject_cast<TMainMenu *>(menu);
    if (mainMenu == m_menu)
        return;
    if (m_menuBar)
        m_menuBar->hide();
    m_menu = mainMenu;
    m_menuBar = mainMenu ? mainMenu->menuBar() : nullptr;
    if (m_menuBar) {
        m_menuBar->setParent(this);
        m_menuBar->show();
    }
    layoutChrome();
}

void TForm::layoutChrome()
{
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, m_clientWidth, menuHeight);
    const QSize windowSize(m_clientWidth, m_clientHeight + menuHeight);
    const bool fixed = m_borderStyle != Vcl::bsSizeable && m_borderStyle != Vcl::bsSizeToolWin;
    if (fixed) {
        setFixedSize(windowSize);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(windowSize);
    }
    m_clientArea->setGeometry(0, menuHeight, m_clientWidth, m_clientHeight);
    m_clientArea->realign();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resizable window's client area follows the window.
    const int menuHeight = m_menuBar ? m_menuBar->height() : 0;
    if (width() != m_clientWidth || height() - menuHeight != m_clientHeight) {
        m_clientWidth = width();
        m_clientHeight = qMax(0, height() - menuHeight);
        if (m_menuBar)
            m_menuBar->setGeometry(0, 0, m_clientWidth, menuHeight);
        m_clientArea->setGeometry(0, menuHeight, m_clientWidth, m_clientHeight);
    }
}

void TForm::applyWindowFlags()
{
    const bool wasVisible = isVisible();
    bool framed = true;
    bool tool = false;
    bool minimizable = true; // where the border icons ask for it
    bool maximizable = false;
    switch (m_borderStyle) {
    case Vcl::bsNone:
        framed = false;
        break;
    case Vcl::bsSingle:
        break;
    case Vcl::bsSizeable:
        maximizable = true;
        break;
    case Vcl::bsDialog:
        minimizable = false;
        break;
    case Vcl::bsToolWindow:
        tool = true;
        break;
    case Vcl::bsSizeToolWin:
        tool = true;
        maximizable = true;
        break;
    }
    Qt::WindowFlags flags = Qt::Window;
    if (!framed) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (tool)
            flags |= Qt::Tool;
        if (m_borderIcons.testFlag(Vcl::biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_borderIcons.testFlag(Vcl::biMinimize) && minimizable)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_borderIcons.testFlag(Vcl::biMaximize) && maximizable)
            flags |= Qt::WindowMaximizeButtonHint;
        if (m_borderIcons.testFlag(Vcl::biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
    }
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void TForm::iconChanged()
{
    QIcon icon;
    for (const QImage &image : m_icon->images())
        icon.addPixmap(QPixmap::fromImage(image));
    setWindowIcon(icon);
}

void TForm::setModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        m_modalLoop->quit();
}

void TForm::loaded()
{
    m_loading = false;
    layoutChrome();
    applyTabOrder();
}

void TForm::doCreate()
{
    emit OnCreate(this);
}

namespace {

void collectTabOrder(const QWidget *container, QList<QWidget *> &out)
{
    QList<QWidget *> controls;
    for (QObject *object : container->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow() && dynamic_cast<TControlSettings *>(object))
            controls.append(widget);
    }
    std::stable_sort(controls.begin(), controls.end(), [](QWidget *a, QWidget *b) {
        return dynamic_cast<TControlSettings *>(a)->TabOrder() <
               dynamic_cast<TControlSettings *>(b)->TabOrder();
    });
    for (QWidget *control : controls) {
        if (control->focusPolicy() & Qt::TabFocus)
            out.append(control);
        collectTabOrder(control, out);
    }
}

} // namespace

QList<QWidget *> TForm::tabOrderControls() const
{
    QList<QWidget *> controls;
    collectTabOrder(m_clientArea, controls);
    return controls;
}

void TForm::applyTabOrder()
{
    const QList<QWidget *> controls = tabOrderControls();
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (m_loading)
            loaded();
        if (!m_shownBefore &&
            (m_position == Vcl::poScreenCenter || m_position == Vcl::poDesktopCenter ||
             m_position == Vcl::poMainFormCenter || m_position == Vcl::poOwnerFormCenter)) {
            m_centring->centre();
        }
        m_shownBefore = true;
        m_closing = false;
        // Before the window appears, so handlers can prepare what it shows.
        emit OnShow(this);
        QWidget::setVisible(true);
        // A window that is shown becomes the active window, as on the desktop the program
        // was made for; without a window manager nobody else would activate it, and its
        // first control would never receive the focus.
        if (isVisible())
            activateWindow();
        return;
    }
    QWidget::setVisible(visible);
}

bool TForm::event(QEvent *event)
{
    // The event's type is asked first: the constructor's children send events before the
    // window's fields are set.
    if (event->type() == QEvent::WindowActivate) {
        // On activation without a focused control, the first control in tab order takes
        // the focus (and is entered).
        QWidget *focused = focusWidget();
        if (!focused || focused == this) {
            const QList<QWidget *> controls = tabOrderControls();
            const auto first = std::find_if(controls.cbegin(), controls.cend(), [](QWidget *w) {
                return w->isVisible() && w->isEnabled();
            });
            if (first != controls.cend())
                (*first)->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        if (m_modalLoop && m_modalResult == 0)
            m_modalResult = Vcl::mrCancel;
        emit OnClose(this);
    }
    event->accept();
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_modalLoop)
        m_modalLoop->quit();
}

int TForm::showModal()
{
    // The window that was active gets the activation back when this one closes (its
    // focused control keeps the focus and is not entered again).
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    m_modalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    if (isVisible() && m_modalResult == 0)
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    // A result set by a button closes the window the same way the close button does.
    if (isVisible())
        close();
    m_closing = false;
    setWindowModality(Qt::NonModal);
    if (previouslyActive && previouslyActive != this && previouslyActive->isVisible())
        previouslyActive->activateWindow();
    return m_modalResult;
}
