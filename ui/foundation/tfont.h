#pragma once

#include "ui/foundation/vcl_types.h"

#include <QFont>
#include <QObject>

#include <optional>

// A control's font as descriptions set it (Font.Name, Font.Height, Font.Style, ...).
// Height follows the platform's convention: a negative value is the character height in
// pixels (-11 means 11 pixels, 8 points at 96 dpi), a positive value the cell height.
// Every effective change raises OnChange once; writing an equal value does nothing.
class TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(int Size READ Size WRITE setSize STORED false)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE setStyle)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(Vcl::TFontCharset Charset READ Charset WRITE setCharset)

public:
    explicit TFont(QObject *parent = nullptr);

    QString Name() const { return m_name; }
    void setName(const QString &name);
    int Height() const { return m_height; }
    void setHeight(int height);
    // Points at 96 dpi, rounded like the platform does.
    int Size() const;
    void setSize(int points);
    Vcl::TFontStyles Style() const { return m_style; }
    void setStyle(Vcl::TFontStyles style);
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    Vcl::TFontCharset Charset() const { return m_charset; }
    void setCharset(Vcl::TFontCharset charset);

    // Copies every setting of other, raising OnChange once if anything changed.
    void assign(const TFont &other);
    bool sameAs(const TFont &other) const;

    // The Qt font: the family (Tahoma from the bundled fonts where installed, Courier New
    // mapped to a metric-compatible fixed-pitch font), pixel size and styles, drawn
    // without antialiasing like the classic desktop.
    QFont toQFont() const;
    QColor textColor() const { return m_color.toQColor(); }

signals:
    void OnChange(QObject *Sender);

private:
    void changed();

    QString m_name = QStringLiteral("Tahoma");
    int m_height = -11;
    Vcl::TFontStyles m_style;
    TColor m_color = Colors::clWindowText;
    Vcl::TFontCharset m_charset = Vcl::DEFAULT_CHARSET;
};

// Makes the fonts the windows name reachable (see registerApplicationFonts) the first time
// a font is turned into a Qt font. Safe to call repeatedly; does nothing without a
// QGuiApplication.
void ensureControlFonts();

// Whether Qt draws the font's bold by emboldening the regular face (the family has no bold
// face of its own).
bool isSynthesisedBold(const QFont &font);

// A bold font whose emboldened advances toQFont() took back to fit the layout's boxes, at
// its full emboldened width; nothing for any other font. Drawn this way where the box has
// room, letters keep a visible gap.
std::optional<QFont> widenedBold(const QFont &font);
