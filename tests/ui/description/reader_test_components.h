#pragma once

// Small components for the reader tests, independent of the program's controls: each kind of
// setting a description can hold (int, bool, string, string list, enum, set, colour,
// binary with a decode check, sub-object, collection, component reference, events),
// with a log that records every write and every loaded() in the order they happen.

#include "ui/foundation/tcollection.h"
#include "ui/foundation/vcl_types.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Shared by all test components of one test.
struct ReaderLog
{
    static QStringList &entries();
};

class TestFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(Vcl::TFontStyles Style MEMBER Style)
    Q_PROPERTY(TColor Color MEMBER Color)
public:
    using QObject::QObject;
    QString Name = QStringLiteral("Tahoma");
    int Height = -11;
    Vcl::TFontStyles Style;
    TColor Color = Colors::clWindowText;
};

// Accepts data that starts with "PIC"; anything else does not decode.
class TestPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE setData)
public:
    using QObject::QObject;
    QByteArray Data() const { return m_data; }
    void setData(const QByteArray &data);
    Q_INVOKABLE QString checkData(const QByteArray &data) const;

private:
    QByteArray m_data;
};

class TestPanelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(Vcl::TAlignment Alignment MEMBER Alignment)
public:
    using QObject::QObject;
    int Width = 0;
    QString Text;
    Vcl::TAlignment Alignment = Vcl::taLeftJustify;
};

class TestPanels : public TCollection
{
    Q_OBJECT
public:
    using TCollection::TCollection;
    void clear() override;
    QObject *add() override;
    int count() const override { return int(m_items.size()); }
    QObject *item(int index) const override { return m_items.value(index); }

private:
    QList<TestPanelItem *> m_items;
};

// Like TestPanels, but tells the class of its items even while it is empty.
class TestTypedPanels : public TestPanels
{
    Q_OBJECT
public:
    using TestPanels::TestPanels;
    const QMetaObject *itemMetaObject() const override { return &TestPanelItem::staticMetaObject; }
};

class TestControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(TestFont *Font READ Font)
    Q_PROPERTY(TestPicture *Picture READ Picture)
    Q_PROPERTY(TestPanels *Panels READ Panels)
    Q_PROPERTY(TestTypedPanels *TypedPanels READ TypedPanels)
    Q_PROPERTY(TestControl *FocusControl READ FocusControl WRITE setFocusControl)
    Q_PROPERTY(QString Text READ Caption)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
public:
    explicit TestControl(QWidget *parent = nullptr);

    int Left() const { return m_left; }
    void setLeft(int left);
    int Tag() const { return m_tag; }
    void setTag(int tag);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QStringList Items() const { return m_items; }
    void setItems(const QStringList &items);
    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    Vcl::TAlign Align() const { return m_align; }
    void setAlign(Vcl::TAlign align);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    TestFont *Font() const { return m_font; }
    TestPicture *Picture() const { return m_picture; }
    TestPanels *Panels() const { return m_panels; }
    TestTypedPanels *TypedPanels() const { return m_typedPanels; }
    TestControl *FocusControl() const { return m_focusControl; }
    void setFocusControl(TestControl *control);

    Q_INVOKABLE void loaded();

signals:
    void OnChange(QObject *Sender);
    void OnClick(QObject *Sender);
    void OnMoved(int distance); // an event whose arguments no handler takes

private:
    void log(const QString &what);

    int m_left = 0;
    int m_tag = 0;
    bool m_transparent = false;
    QString m_caption;
    QStringList m_items;
    int m_itemIndex = -1;
    Vcl::TAlign m_align = Vcl::alNone;
    TColor m_color = Colors::clBtnFace;
    TestFont *m_font;
    TestPicture *m_picture;
    TestPanels *m_panels;
    TestTypedPanels *m_typedPanels;
    QPointer<TestControl> m_focusControl;
    double m_ratio = 0;
};

// A component that is not a control: no loaded(), only a caption.
class TestAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
public:
    using QObject::QObject;
    QString Caption;

signals:
    void OnExecute(QObject *Sender);
};

// The window: the root of a read, with the handlers the descriptions bind to.
class TestWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int ClientWidth MEMBER ClientWidth)
    Q_PROPERTY(TestFont *Font READ Font)
    Q_PROPERTY(TestControl *ActiveControl MEMBER ActiveControl)
    Q_PROPERTY(QObject *Anything MEMBER Anything)
public:
    TestWindow();

    TestFont *Font() const { return m_font; }
    Q_INVOKABLE void loaded();

    QString Caption;
    int ClientWidth = 0;
    TestControl *ActiveControl = nullptr;
    QObject *Anything = nullptr;
    // "handler:sender" per handler call, in order.
    QStringList calls;

signals:
    void OnCreate(QObject *Sender);

public slots:
    void FormCreate(QObject *Sender);
    void cmbChange(QObject *Sender);
    void cmbOtherChange(QObject *Sender);
    void actExecute(QObject *Sender);

private:
    void record(const char *handler, QObject *sender);

    TestFont *m_font;
};
