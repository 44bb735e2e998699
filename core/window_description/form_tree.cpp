#include "core/window_description/form_tree.h"

FormValue FormValue::integer(qint64 value)
{
    FormValue v;
    v.m_kind = Kind::Integer;
    v.m_integer = value;
    return v;
}

FormValue FormValue::string(QString text)
{
    FormValue v;
    v.m_kind = Kind::String;
    v.m_text = std::move(text);
    return v;
}

FormValue FormValue::identifier(QString name)
{
    FormValue v;
    v.m_kind = Kind::Identifier;
    v.m_text = std::move(name);
    return v;
}

FormValue FormValue::set(QStringList names)
{
    FormValue v;
    v.m_kind = Kind::Set;
    v.m_list = std::move(names);
    return v;
}

FormValue FormValue::binary(QByteArray bytes)
{
    FormValue v;
    v.m_kind = Kind::Binary;
    v.m_bytes = std::move(bytes);
    return v;
}

FormValue FormValue::stringList(QStringList strings)
{
    FormValue v;
    v.m_kind = Kind::StringList;
    v.m_list = std::move(strings);
    return v;
}

FormValue FormValue::collection(QList<FormCollectionItem> items)
{
    FormValue v;
    v.m_kind = Kind::Collection;
    v.m_items = std::move(items);
    return v;
}

QString FormValue::kindName(Kind kind)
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
    return {};
}
