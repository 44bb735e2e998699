#pragma once

// The plain tree a window description parses into. It knows nothing of widgets: the
// reader in ui/description applies it to components, and the parser can be tested and fuzzed
// with QtCore alone.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct DescriptionProperty;

// One "item ... end" of a collection value, its settings in stored order.
struct DescriptionCollectionItem
{
    QList<DescriptionProperty> properties;
    int line = 0;
};

// The value of one setting.
class DescriptionValue
{
public:
    enum class Kind {
        Integer,    // 42, -7, $FF
        String,     // 'a'#13#10'b', also joined with + across lines
        Identifier, // alLeft, clBtnFace, True, FormCreate, mmnMain
        Set,        // [bsLeft, bsTop], [] for none
        Binary,     // {FFD8FFE0...}
        StringList, // ('a' 'b')
        Collection  // < item ... end item ... end >
    };

    DescriptionValue() = default;
    static DescriptionValue integer(qint64 value);
    static DescriptionValue string(QString text);
    static DescriptionValue identifier(QString name);
    static DescriptionValue set(QStringList names);
    static DescriptionValue binary(QByteArray bytes);
    static DescriptionValue stringList(QStringList strings);
    static DescriptionValue collection(QList<DescriptionCollectionItem> items);

    Kind kind() const { return m_kind; }
    // Each accessor gives the stored value of its kind and an empty one for other kinds.
    qint64 toInteger() const { return m_integer; }
    const QString &text() const { return m_text; }                            // String, Identifier
    const QStringList &list() const { return m_list; }                        // Set, StringList
    const QByteArray &bytes() const { return m_bytes; }                       // Binary
    const QList<DescriptionCollectionItem> &items() const { return m_items; } // Collection

    // "integer", "string", ...: for messages that say what was found.
    static QString kindName(Kind kind);

private:
    Kind m_kind = Kind::Integer;
    qint64 m_integer = 0;
    QString m_text;
    QStringList m_list;
    QByteArray m_bytes;
    QList<DescriptionCollectionItem> m_items;
};

// "Name = value"; the name may be dotted ("Font.Style", "EnhBevelAdjustments.DrawArea").
struct DescriptionProperty
{
    QString name;
    DescriptionValue value;
    int line = 0;
};

// "object Name: Class ... end", or "inherited Name: Class ... end" with inherited set.
struct DescriptionObject
{
    QString name;
    QString className;
    bool inherited = false;
    int line = 0;
    QList<DescriptionProperty> properties;
    QList<DescriptionObject> children;
};
