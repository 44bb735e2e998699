#include "ui/description/description_values.h"

#include "core/window_description/description_tree.h"
#include "ui/foundation/vcl_types.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>

#include <cstring>
#include <limits>

namespace {

ConvertedValue mismatch(const QString &expected, const DescriptionValue &value)
{
    return {{},
            QStringLiteral("expected %1, found %2")
                .arg(expected, DescriptionValue::kindName(value.kind()))};
}

ConvertedValue fits(QVariant value)
{
    return {std::move(value), {}};
}

// An enum or flags value as a variant of the property's own enum type, so the setter
// receives exactly its type. The integer is stored in the enum's size.
ConvertedValue enumVariant(QMetaType type, qint64 raw)
{
    QVariant variant(type);
    void *data = variant.data();
    switch (type.sizeOf()) {
    case 1: {
        const qint8 v = qint8(raw);
        std::memcpy(data, &v, 1);
        break;
    }
    case 2: {
        const qint16 v = qint16(raw);
        std::memcpy(data, &v, 2);
        break;
    }
    case 4: {
        const qint32 v = qint32(raw);
        std::memcpy(data, &v, 4);
        break;
    }
    case 8:
        std::memcpy(data, &raw, 8);
        break;
    default:
        return {{}, QStringLiteral("enumeration of unsupported size")};
    }
    return fits(std::move(variant));
}

ConvertedValue convertEnum(const DescriptionValue &value, const QMetaProperty &property)
{
    const QMetaEnum enumerator = property.enumerator();
    const QString typeName = QString::fromLatin1(enumerator.name());
    if (enumerator.isFlag()) {
        if (value.kind() != DescriptionValue::Kind::Set)
            return mismatch(QStringLiteral("a set of %1").arg(typeName), value);
        qint64 bits = 0;
        for (const QString &name : value.list()) {
            bool known = false;
            const int bit = enumerator.keyToValue(name.toLatin1().constData(), &known);
            if (!known)
                return {{}, QStringLiteral("'%1' is not an element of %2").arg(name, typeName)};
            bits |= bit;
        }
        return enumVariant(property.metaType(), bits);
    }
    if (value.kind() != DescriptionValue::Kind::Identifier)
        return mismatch(QStringLiteral("a value of %1").arg(typeName), value);
    bool known = false;
    const int number = enumerator.keyToValue(value.text().toLatin1().constData(), &known);
    if (!known)
        return {{}, QStringLiteral("'%1' is not a value of %2").arg(value.text(), typeName)};
    return enumVariant(property.metaType(), number);
}

template <typename T> ConvertedValue convertInteger(const DescriptionValue &value)
{
    if (value.kind() != DescriptionValue::Kind::Integer)
        return mismatch(QStringLiteral("a number"), value);
    const qint64 n = value.toInteger();
    if constexpr (std::is_same_v<T, quint64>) {
        if (n < 0)
            return {{}, QStringLiteral("%1 is negative").arg(n)};
    } else if constexpr (!std::is_same_v<T, qint64>) {
        if (n < qint64(std::numeric_limits<T>::min()) || n > qint64(std::numeric_limits<T>::max()))
            return {{}, QStringLiteral("%1 is out of range").arg(n)};
    }
    return fits(QVariant::fromValue(T(n)));
}

// A colour is a name (clBtnFace, clBlack) or a number; numbers are the 32-bit pattern,
// so both $FF00000F and -16777201 give the button-face system colour.
ConvertedValue convertColor(const DescriptionValue &value)
{
    TColor color;
    if (value.kind() == DescriptionValue::Kind::Identifier) {
        if (!TColor::fromString(value.text(), &color))
            return {{}, QStringLiteral("'%1' is not a colour name").arg(value.text())};
    } else if (value.kind() == DescriptionValue::Kind::Integer) {
        const qint64 n = value.toInteger();
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
            return {{}, QStringLiteral("%1 is out of the colour range").arg(n)};
        color = TColor(qint32(quint32(n)));
    } else {
        return mismatch(QStringLiteral("a colour name or number"), value);
    }
    return fits(QVariant::fromValue(color));
}

} // namespace

ConvertedValue convertDescriptionValue(const DescriptionValue &value, const QMetaProperty &property)
{
    if (property.isEnumType())
        return convertEnum(value, property);

    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<TColor>())
        return convertColor(value);

    switch (type.id()) {
    case QMetaType::Bool:
        if (value.kind() == DescriptionValue::Kind::Identifier) {
            if (value.text().compare(u"True", Qt::CaseInsensitive) == 0)
                return fits(true);
            if (value.text().compare(u"False", Qt::CaseInsensitive) == 0)
                return fits(false);
        }
        return mismatch(QStringLiteral("True or False"), value);
    case QMetaType::Int:
        return convertInteger<int>(value);
    case QMetaType::UInt:
        return convertInteger<uint>(value);
    case QMetaType::LongLong:
        return convertInteger<qint64>(value);
    case QMetaType::ULongLong:
        return convertInteger<quint64>(value);
    case QMetaType::Short:
        return convertInteger<short>(value);
    case QMetaType::UShort:
        return convertInteger<ushort>(value);
    case QMetaType::QString:
        if (value.kind() != DescriptionValue::Kind::String)
            return mismatch(QStringLiteral("a string"), value);
        return fits(value.text());
    case QMetaType::QStringList:
        if (value.kind() != DescriptionValue::Kind::StringList)
            return mismatch(QStringLiteral("a list of strings"), value);
        return fits(value.list());
    case QMetaType::QByteArray:
        if (value.kind() != DescriptionValue::Kind::Binary)
            return mismatch(QStringLiteral("binary data"), value);
        return fits(value.bytes());
    default:
        return {{},
                QStringLiteral("settings of type %1 cannot be read")
                    .arg(QString::fromLatin1(type.name()))};
    }
}
