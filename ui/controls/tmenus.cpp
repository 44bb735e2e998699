#include "ui/controls/tmenus.h"

#include "ui/controls/tactions.h"
#include "ui/foundation/classic_style.h"
#include "ui/foundation/draw_text.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// A submenu that lays its items out again when the toolkit's language changes. The key names
// beside its items ("Strg+P", "Ctrl+P") are the toolkit's translated texts, painted in the
// language of the moment but measured only when an item changes; without this the menu
// would keep the widths measured in the language before.
class ItemSubmenu final : public QMenu
{
protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && !actions().isEmpty()) {
            // Any change of an item makes the menu measure all of them again.
            QActionEvent changed(QEvent::ActionChanged, actions().constFirst());
            actionEvent(&changed);
        }
        QMenu::changeEvent(event);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// TMenuItem

TMenuItem::TMenuItem(QObject *parent) : QObject(parent), m_qaction(new QAction(this))
{
    connect(m_qaction, &QAction::triggered, this, [this] {
        // Qt toggles checkable actions on a click; the item's own state decides.
        applyState();
        click();
    });
    if (auto *menu = qobject_cast<TMainMenu *>(parent))
        menu->addChildItem(this);
    else if (auto *item = qobject_cast<TMenuItem *>(parent))
        item->addChildItem(this);
    applyState();
}

TMenuItem::~TMenuItem()
{
    delete m_submenu;
}

void TMenuItem::addChildItem(TMenuItem *item)
{
    if (!m_submenu) {
        m_submenu = new ItemSubmenu;
        m_submenu->setStyle(classicStyle());
        m_submenu->setPalette(classicPalette(m_submenu->palette()));
        m_submenu->setTitle(m_qaction->text());
        m_submenu->setAccessibleName(TextDraw::stripAccelerator(m_caption));
        m_qaction->setMenu(m_submenu);
        // A submenu's click is its opening.
        connect(m_submenu, &QMenu::aboutToShow, this, [this] { emit OnClick(this); });
    }
    m_submenu->addAction(item->m_qaction);
}

QList<TMenuItem *> TMenuItem::items() const
{
    return findChildren<TMenuItem *>(QString(), Qt::FindDirectChildrenOnly);
}

void TMenuItem::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    applyState();
}

QObject *TMenuItem::Action() const
{
    return m_boundAction;
}

void TMenuItem::setAction(QObject *action)
{
    auto *bound = qobject_cast<TAction *>(action);
    if (bound == m_boundAction)
        return;
    disconnect(m_actionConnection);
    m_boundAction = bound;
    if (bound) {
        m_actionConnection = connect(bound, &TAction::changed, this, &TMenuItem::syncFromAction);
        syncFromAction();
    }
}

void TMenuItem::syncFromAction()
{
    if (!m_boundAction)
        return;
    m_caption = m_boundAction->Caption();
    m_hint = m_boundAction->Hint();
    m_enabled = m_boundAction->Enabled();
    m_visible = m_boundAction->Visible();
    m_checked = m_boundAction->Checked();
    m_qaction->setShortcut(keySequenceOfShortCut(m_boundAction->ShortCut()));
    applyState();
}

void TMenuItem::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    if (checked && m_radioItem)
        uncheckRadioSiblings();
    applyState();
}

void TMenuItem::uncheckRadioSiblings()
{
    auto *parentItem = qobject_cast<TMenuItem *>(parent());
    auto *parentMenu = qobject_cast<TMainMenu *>(parent());
    const QList<TMenuItem *> siblings = parentItem   ? parentItem->items()
                                        : parentMenu ? parentMenu->items()
                                                     : QList<TMenuItem *>();
    for (TMenuItem *sibling : siblings) {
        if (sibling != this && sibling->m_radioItem && sibling->m_groupIndex == m_groupIndex &&
            sibling->m_checked) {
            sibling->m_checked = false;
            sibling->applyState();
        }
    }
}

void TMenuItem::setRadioItem(bool radio)
{
    if (radio == m_radioItem)
        return;
    m_radioItem = radio;
    // Menus draw a radio bullet, not a check box, for an action of an exclusive group. The
    // group only marks the kind: the items themselves clear their siblings' ticks (by
    // GroupIndex), so each radio item has a group of its own that never unticks anything.
    if (radio) {
        auto *group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        m_qaction->setActionGroup(group);
    } else if (QActionGroup *group = m_qaction->actionGroup()) {
        m_qaction->setActionGroup(nullptr);
        delete group;
    }
    applyState();
}

void TMenuItem::setGroupIndex(int group)
{
    m_groupIndex = group;
}

void TMenuItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    applyState();
}

void TMenuItem::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    applyState();
}

void TMenuItem::setHint(const QString &hint)
{
    m_hint = hint;
    applyState();
}

void TMenuItem::applyState()
{
    const bool separator = m_caption == QLatin1String("-");
    m_qaction->setSeparator(separator);
    // A separator's caption "-" only marks it as one: a menu draws a separator's text as a
    // section title at the line's left end, so the action carries none.
    m_qaction->setText(separator ? QString() : m_caption);
    if (m_submenu) {
        m_submenu->setTitle(m_caption);
        // The opened menu's name for assistive technology, which reads no title of a popup.
        m_submenu->setAccessibleName(TextDraw::stripAccelerator(m_caption));
    }
    m_qaction->setStatusTip(m_hint);
    m_qaction->setEnabled(m_enabled);
    m_qaction->setVisible(m_visible);
    m_qaction->setCheckable(m_checked || m_radioItem);
    m_qaction->setChecked(m_checked);
}

void TMenuItem::click()
{
    if (!m_enabled)
        return;
    if (m_boundAction)
        m_boundAction->execute();
    else
        emit OnClick(this);
}

// ---------------------------------------------------------------------------------------
// TMainMenu

TMainMenu::TMainMenu(QObject *parent) : QObject(parent), m_menuBar(new QMenuBar)
{
    m_menuBar->setStyle(classicStyle());
    m_menuBar->setPalette(classicPalette(m_menuBar->palette()));
}

TMainMenu::~TMainMenu()
{
    // The bar belongs to the menu until a window takes it over.
    if (m_menuBar && !m_menuBar->parent())
        delete m_menuBar;
}

QMenuBar *TMainMenu::menuBar() const
{
    return m_menuBar;
}

void TMainMenu::addChildItem(TMenuItem *item)
{
    if (m_menuBar)
        m_menuBar->addAction(item->m_qaction);
}

QList<TMenuItem *> TMainMenu::items() const
{
    return findChildren<TMenuItem *>(QString(), Qt::FindDirectChildrenOnly);
}
