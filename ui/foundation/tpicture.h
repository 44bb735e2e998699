#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

// A picture held by a control (Picture, Glyph, Icon). Data is the picture file's bytes;
// assigning it decodes at once, the format recognised from its first bytes: JPEG through
// libjpeg, GIF, BMP and ICO through Qt's image readers. Data that does not decode leaves
// the picture empty and is reported by errorString(), so a description reader can turn it
// into a read error.
class TPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE setData)

public:
    enum class Format { None, Jpeg, Gif, Bmp, Ico, Unknown };
    Q_ENUM(Format)

    explicit TPicture(QObject *parent = nullptr);

    QByteArray Data() const { return m_data; }
    void setData(const QByteArray &data);
    void clear();

    QImage image() const { return m_image; }
    // All images of the file (the sizes of an icon); one for other formats.
    QList<QImage> images() const { return m_images; }
    bool isEmpty() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    Format format() const { return m_format; }

    // The decoding error of the last assignment, empty when it decoded.
    Q_INVOKABLE QString errorString() const { return m_error; }
    // Whether data would decode, without assigning it: an error text, or empty.
    Q_INVOKABLE QString checkData(const QByteArray &data) const;

    static Format sniffFormat(const QByteArray &data);

signals:
    void OnChange(QObject *Sender);

private:
    struct Decoded
    {
        QList<QImage> images;
        QString error;
    };
    static Decoded decode(const QByteArray &data);

    QByteArray m_data;
    QImage m_image;
    QList<QImage> m_images;
    Format m_format = Format::None;
    QString m_error;
};
