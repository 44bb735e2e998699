/*
 * Builds the tagged values of the description tree: each factory starts from a default value, sets
 * the kind and moves its argument into the one member for that kind. The other members keep their
 * defaults, so their accessors give 0 or an empty result.
 */
#include "core/window_description/description_tree.h"

DescriptionValue DescriptionValue::integer(qint64 value)
{
    DescriptionValue v;
    v.m_kind = Kind::Integer;
    v.m_integer = value;
    return v;
}

DescriptionValue DescriptionValue::string(QString text)
{
    DescriptionValue v;
    v.m_kind = Kind::String;
    v.m_text = std::move(text);
    return v;
}

// Shares m_text with string(), so only kind() tells the identifier True from the string 'True'.
DescriptionValue DescriptionValue::identifier(QString name)
{
    DescriptionValue v;
    v.m_kind = Kind::Identifier;
    v.m_text = std::move(name);
    return v;
}

// An empty list is still a Set: [] differs from a default value, which is the Integer 0.
DescriptionValue DescriptionValue::set(QStringList names)
{
    DescriptionValue v;
    v.m_kind = Kind::Set;
    v.m_list = std::move(names);
    return v;
}

DescriptionValue DescriptionValue::binary(QByteArray bytes)
{
    DescriptionValue v;
    v.m_kind = Kind::Binary;
    v.m_bytes = std::move(bytes);
    return v;
}

DescriptionValue DescriptionValue::stringList(QStringList strings)
{
    DescriptionValue v;
    v.m_kind = Kind::StringList;
    v.m_list = std::move(strings);
    return v;
}

DescriptionValue DescriptionValue::collection(QList<DescriptionCollectionItem> items)
{
    DescriptionValue v;
    v.m_kind = Kind::Collection;
    v.m_items = std::move(items);
    return v;
}

QString DescriptionValue::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        return QStringLiteral("integer");
    case Kind::String:
        return QStringLiteral("string");
    case Kind::Identifier:
        return QStringLiteral("identifier");
    case Kind::Set:
        return QStringLiteral("set");
    case Kind::Binary:
        return QStringLiteral("binary data");
    case Kind::StringList:
        return QStringLiteral("string list");
    case Kind::Collection:
        return QStringLiteral("collection");
    }
    // Reached only by a value outside the enumerators; gives a null string.
    return {};
}
