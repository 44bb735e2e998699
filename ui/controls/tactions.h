#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

// The key combination of a description's ShortCut value: a virtual-key code in the low byte
// (letters 0x41-0x5A, digits 0x30-0x39, F1-F12 0x70-0x7B) plus 0x2000 for Shift, 0x4000 for
// Ctrl and 0x8000 for Alt ("ShortCut = 16464" is Ctrl+P). 0 and other keys give no
// combination.
QKeySequence keySequenceOfShortCut(int shortCut);

// A named command with a caption, hint and enabled state; menu items bound to it show its
// caption and run it. execute() raises OnExecute with the action as sender.
class TAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE setImageIndex)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE setShortCut)

public:
    explicit TAction(QObject *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString Hint() const { return m_hint; }
    void setHint(const QString &hint);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    int ImageIndex() const { return m_imageIndex; }
    void setImageIndex(int index) { m_imageIndex = index; }
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The key combination that runs the action anywhere in its window, shown beside the
    // caption of the menu items bound to it.
    int ShortCut() const { return m_shortCut; }
    void setShortCut(int shortCut);

    // Raises OnExecute when the action is enabled; true when it ran.
    Q_INVOKABLE bool execute();

signals:
    void OnExecute(QObject *Sender);
    // Any setting a bound menu item shows changed.
    void changed();

private:
    void setField(bool &field, bool value);

    QString m_caption;
    QString m_hint;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    int m_imageIndex = -1;
    int m_tag = 0;
    int m_shortCut = 0;
};

// Holds a window's actions (its TAction children).
class TActionList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *Images READ Images WRITE setImages)

public:
    explicit TActionList(QObject *parent = nullptr);

    QObject *Images() const { return m_images; }
    void setImages(QObject *images) { m_images = images; }
    QList<TAction *> actions() const;

private:
    QPointer<QObject> m_images;
};

// A list of small pictures of one size. The windows attach it to their menu and actions;
// it holds no pictures.
class TImageList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)

public:
    explicit TImageList(QObject *parent = nullptr);

    int Width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int Height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    int m_width = 16;
    int m_height = 16;
};
