#pragma once

#include "ui/foundation/control_settings.h"
#include "ui/foundation/tcollection.h"

#include <QList>
#include <QWidget>

// One panel of a status bar: its width, text, bevel and text alignment.
class TStatusPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(Vcl::TStatusPanelBevel Bevel READ Bevel WRITE setBevel)
    Q_PROPERTY(Vcl::TAlignment Alignment READ Alignment WRITE setAlignment)

public:
    explicit TStatusPanel(QObject *parent = nullptr);

    int Width() const { return m_width; }
    void setWidth(int width);
    QString Text() const { return m_text; }
    void setText(const QString &text);
    Vcl::TStatusPanelBevel Bevel() const { return m_bevel; }
    void setBevel(Vcl::TStatusPanelBevel bevel);
    Vcl::TAlignment Alignment() const { return m_alignment; }
    void setAlignment(Vcl::TAlignment alignment);

signals:
    void changed();

private:
    int m_width = 50;
    QString m_text;
    Vcl::TStatusPanelBevel m_bevel = Vcl::pbLowered;
    Vcl::TAlignment m_alignment = Vcl::taLeftJustify;
};

// The Panels collection of a status bar.
class TStatusPanels : public TCollection
{
    Q_OBJECT

public:
    explicit TStatusPanels(QObject *parent = nullptr);

    Q_INVOKABLE void clear() override;
    Q_INVOKABLE QObject *add() override;
    int count() const override { return int(m_panels.size()); }
    QObject *item(int index) const override { return panel(index); }
    const QMetaObject *itemMetaObject() const override { return &TStatusPanel::staticMetaObject; }
    TStatusPanel *panel(int index) const;

signals:
    void changed();

private:
    QList<TStatusPanel *> m_panels;
};

// A status bar along the bottom of a window. Inside a 4-pixel margin its panels stand
// side by side, 2 pixels apart; the last panel reaches the right end. It uses the system's
// status-bar font, not its parent's.
class TStatusBar : public QWidget, public TControlSettings
{
    Q_OBJECT
    THERMEXA_CONTROL_PROPERTIES
    Q_PROPERTY(TStatusPanels *Panels READ Panels CONSTANT)
    Q_PROPERTY(bool SimplePanel READ SimplePanel WRITE setSimplePanel)
    Q_PROPERTY(QString SimpleText READ SimpleText WRITE setSimpleText)
    Q_PROPERTY(bool SizeGrip READ SizeGrip WRITE setSizeGrip)

public:
    static constexpr int kMargin = 4;
    static constexpr int kPanelGap = 2;
    static constexpr int kGripWidth = 12;

    explicit TStatusBar(QWidget *parent = nullptr);

    TStatusPanels *Panels() const { return m_panels; }
    // Null when index is out of range.
    TStatusPanel *panel(int index) const { return m_panels->panel(index); }
    bool SimplePanel() const { return m_simplePanel; }
    void setSimplePanel(bool simple);
    QString SimpleText() const { return m_simpleText; }
    void setSimpleText(const QString &text);
    bool SizeGrip() const { return m_sizeGrip; }
    void setSizeGrip(bool grip);

    // Where each panel is drawn, in the bar's coordinates.
    QList<QRect> panelRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TStatusPanels *m_panels;
    bool m_simplePanel = false;
    QString m_simpleText;
    bool m_sizeGrip = true;
};
