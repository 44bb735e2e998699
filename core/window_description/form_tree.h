#pragma once

// The plain tree a window description parses into. It knows nothing of widgets: the
// reader in ui/description applies it to components, and the parser can be tested and fuzzed
// with QtCore alone.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct FormProperty;

// One "item ... end" of a collection value, its settings in stored order.
struct FormCollectionItem
{
    QList<FormProperty> properties;
    int line = 0;
};

// The value of one setting.
class FormValue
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

    FormValue() = default;
    static FormValue integer(qint64 value);
    static FormValue string(QString text);
    static FormValue identifier(QString name);
    static FormValue set(QStringList names);
    static FormValue binary(QByteArray bytes);
    static FormValue stringList(QStringList strings);
    static FormValue collection(QList<FormCollectionItem> items);

    Kind kind() const { return m_kind; }
    // Each accessor gives the stored value of its kind and an empty one for other kinds.
    qint64 toInteger() const { return m_integer; }
    const QString &text() const { return m_text; }                     // String, Identifier
    const QStringList &list() const { return m_list; }                 // Set, StringList
    const QByteArray &bytes() const { return m_bytes; }                // Binary
    const QList<FormCollectionItem> &items() const { return m_items; } // Collection

    // "integer", "string", ...: for messages that say what was found.
    static QString kindName(Kind kind);

private:
    Kind m_kind = Kind::Integer;
    qint64 m_integer = 0;
    QString m_text;
    QStringList m_list;
    QByteArray m_bytes;
    QList<FormCollectionItem> m_items;
};

// "Name = value"; the name may be dotted ("Font.Style", "EnhBevelAdjustments.DrawArea").
struct FormProperty
{
    QString name;
    FormValue value;
    int line = 0;
};

// "object Name: Class ... end", or "inherited Name: Class ... end" with inherited set.
struct FormObject
{
    QString name;
    QString className;
    bool inherited = false;
    int line = 0;
    QList<FormProperty> properties;
    QList<FormObject> children;
};
