#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class TAction;

// A menu item: a command, a separator (caption "-", shown as a line alone) or, once it has
// items of its own, a submenu. Items join their TMainMenu or TMenuItem parent in creation
// order. A command runs its bound action (taking the action's caption, hint, enabled state
// and shortcut, whose key names the toolkit writes in its language) or raises OnClick; a
// submenu raises OnClick each time it opens, and lays its items out again when the toolkit's
// language changes. Clicking never toggles Checked; checking a radio item clears the other
// radio items of its group among its siblings.
class TMenuItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QObject *Action READ Action WRITE setAction)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE setRadioItem)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE setImageIndex)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)

public:
    // Joins parent when it is a TMainMenu or a TMenuItem.
    explicit TMenuItem(QObject *parent = nullptr);
    ~TMenuItem() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QObject *Action() const;
    void setAction(QObject *action);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    bool RadioItem() const { return m_radioItem; }
    void setRadioItem(bool radio);
    int GroupIndex() const { return m_groupIndex; }
    void setGroupIndex(int group);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    QString Hint() const { return m_hint; }
    void setHint(const QString &hint);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int index) { m_imageIndex = index; }
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The items under this one, in order.
    QList<TMenuItem *> items() const;
    int count() const { return int(items().size()); }
    // Runs the item as a click would.
    Q_INVOKABLE void click();

    // The Qt action shown in the parent menu; its menu() is the submenu, if any.
    QAction *qAction() const { return m_qaction; }
    QMenu *submenu() const { return m_submenu; }

signals:
    void OnClick(QObject *Sender);

private:
    friend class TMainMenu;
    void addChildItem(TMenuItem *item);
    void syncFromAction();
    void applyState();
    void uncheckRadioSiblings();

    QAction *m_qaction;
    QMenu *m_submenu = nullptr;
    QPointer<TAction> m_boundAction;
    QMetaObject::Connection m_actionConnection;
    QString m_caption;
    QString m_hint;
    bool m_checked = false;
    bool m_radioItem = false;
    int m_groupIndex = 0;
    bool m_enabled = true;
    bool m_visible = true;
    int m_imageIndex = -1;
    int m_tag = 0;
};

// A window's main menu: its items, shown in a menu bar at the top of the window that
// names it as its Menu.
class TMainMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *Images READ Images WRITE setImages)

public:
    explicit TMainMenu(QObject *parent = nullptr);
    ~TMainMenu() override;

    QObject *Images() const { return m_images; }
    void setImages(QObject *images) { m_images = images; }
    QList<TMenuItem *> items() const;
    // The bar that shows the items; the window that uses the menu takes it over.
    QMenuBar *menuBar() const;

private:
    friend class TMenuItem;
    void addChildItem(TMenuItem *item);

    QPointer<QMenuBar> m_menuBar;
    QPointer<QObject> m_images;
};
