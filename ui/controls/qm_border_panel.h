#pragma once

#include "ui/controls/tcustom_panel.h"

// Per-side border widths of a bordered panel. Unique >= 0 overrides all four sides (which
// stay stored); -1 means each side has its own width. Every effective change raises
// OnChange once; writing a side switches to per-side widths.
class TBorderWidths : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Right READ Right WRITE setRight)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Bottom READ Bottom WRITE setBottom)
    Q_PROPERTY(int Unique READ Unique WRITE setUnique)

public:
    enum Side { SideLeft = 0, SideRight = 1, SideTop = 2, SideBottom = 3 };

    explicit TBorderWidths(QObject *parent = nullptr);

    // Indexed access, index 0..3 = Left, Right, Top, Bottom; other indexes read as 0 and
    // write nothing.
    int width(int index) const;
    void setWidth(int index, int value);

    int Left() const { return width(SideLeft); }
    void setLeft(int value) { setWidth(SideLeft, value); }
    int Right() const { return width(SideRight); }
    void setRight(int value) { setWidth(SideRight, value); }
    int Top() const { return width(SideTop); }
    void setTop(int value) { setWidth(SideTop, value); }
    int Bottom() const { return width(SideBottom); }
    void setBottom(int value) { setWidth(SideBottom, value); }
    int Unique() const { return m_unique; }
    // Values below -1 are stored as -1.
    void setUnique(int value);

    // Unique to -1 (notifying if it changes), all sides to 0 silently, then one more
    // OnChange. False when a notification threw (the error is swallowed).
    Q_INVOKABLE bool Reset();

signals:
    void OnChange(QObject *Sender);

private:
    int m_widths[4] = {0, 0, 0, 0};
    int m_unique = -1;
};

// Bevel settings of a bordered panel: where bevels and area are drawn, the area colour,
// the two line colours and the sides each bevel is drawn on.
class TBevelAdjustment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vcl::TBevelAreas DrawArea READ DrawArea WRITE setDrawArea)
    Q_PROPERTY(TColor ColorArea READ ColorArea WRITE setColorArea)
    Q_PROPERTY(TColor ColorTop READ ColorTop WRITE setColorTop)
    Q_PROPERTY(TColor ColorBottom READ ColorBottom WRITE setColorBottom)
    Q_PROPERTY(
        Vcl::TBevelSides DrawInnerBevelSides READ DrawInnerBevelSides WRITE setDrawInnerBevelSides)
    Q_PROPERTY(
        Vcl::TBevelSides DrawOuterBevelSides READ DrawOuterBevelSides WRITE setDrawOuterBevelSides)

public:
    static constexpr Vcl::TBevelSides kAllSides{Vcl::bsLeft | Vcl::bsTop | Vcl::bsBottom |
                                                Vcl::bsRight};

    explicit TBevelAdjustment(QObject *parent = nullptr);

    Vcl::TBevelAreas DrawArea() const { return m_drawArea; }
    void setDrawArea(Vcl::TBevelAreas area);
    TColor ColorArea() const { return m_colorArea; }
    void setColorArea(TColor color);
    TColor ColorTop() const { return m_colorTop; }
    void setColorTop(TColor color);
    TColor ColorBottom() const { return m_colorBottom; }
    void setColorBottom(TColor color);
    Vcl::TBevelSides DrawInnerBevelSides() const { return m_innerSides; }
    void setDrawInnerBevelSides(Vcl::TBevelSides sides);
    Vcl::TBevelSides DrawOuterBevelSides() const { return m_outerSides; }
    void setDrawOuterBevelSides(Vcl::TBevelSides sides);

    // Back to the defaults without individual notifications, then one OnChange. False
    // when the notification threw (the error is swallowed).
    Q_INVOKABLE bool Reset();

signals:
    void OnChange(QObject *Sender);

private:
    template <typename T> void store(T &field, T value);

    Vcl::TBevelAreas m_drawArea = Vcl::baBasic;
    TColor m_colorArea = Colors::clBtnFace;
    TColor m_colorTop = Colors::clBtnHighlight;
    TColor m_colorBottom = Colors::clBtnShadow;
    Vcl::TBevelSides m_innerSides = kAllSides;
    Vcl::TBevelSides m_outerSides = kAllSides;
};

// The bordered panel both windows are built from: per-side border widths that keep
// aligned children away from each edge, freely coloured bevels on any subset of sides and
// an area colour of its own, drawn at the panel's edge or inset by the border widths.
class TQmBorderPanel : public TCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(TBorderWidths *BorderWidth READ BorderWidth CONSTANT)
    Q_PROPERTY(TBevelAdjustment *EnhBevelAdjustments READ EnhBevelAdjustments CONSTANT)

public:
    explicit TQmBorderPanel(QWidget *parent = nullptr);

    TBorderWidths *BorderWidth() const { return m_borderWidths; }
    TBevelAdjustment *EnhBevelAdjustments() const { return m_bevelAdjustment; }

    // A one-time copy: true takes the parent's current colour into Color and ColorArea;
    // later changes of the parent are not followed and false restores nothing.
    void setParentColor(bool fromParent) override;
    // Colour writes leave the panel's own ParentColor flag alone, and the panel never
    // follows its parent's later colour changes.
    void setColor(TColor color) override { storeColor(color); }
    void takeParentColor(TColor) override {}

    // The client rectangle inset by the border widths (Unique, or the four sides).
    TRect borderRect() const;
    // The border rectangle shrunk by BevelWidth for each bevel that is not bvNone, on all
    // four sides whatever the side sets hold.
    void AdjustClientRect(TRect &rect) const override;

    // Top-and-left and bottom-and-right line colours of a bevel kind.
    struct BevelColorPair
    {
        TColor topLeft;
        TColor bottomRight;
    };
    BevelColorPair BevelColors(Vcl::TBevelCut bevel) const;
    // Draws one bevel BevelWidth times on rect for the sides given and moves those sides
    // in by one pixel per round; rect keeps the reduced rectangle.
    void DrawBevel(QPainter &painter, TRect &rect, Vcl::TBevelSides sides,
                   const BevelColorPair &colors) const;

protected:
    void Paint(QPainter &painter) override;

private:
    void settingsChanged();

    TBorderWidths *m_borderWidths = nullptr;
    TBevelAdjustment *m_bevelAdjustment = nullptr;
};
