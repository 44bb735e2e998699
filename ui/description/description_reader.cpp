#include "ui/description/description_reader.h"

#include "core/window_description/description_parser.h"
#include "ui/description/component_registry.h"
#include "ui/description/description_values.h"
#include "ui/foundation/tcollection.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QSet>

namespace {

using Kind = DescriptionFault::Kind;

// A fault of a whole entry, which names its class or its component.
DescriptionFault entryFault(Kind kind, const QString &name)
{
    DescriptionFault fault;
    fault.kind = kind;
    fault.name = name;
    return fault;
}

// A fault stops the whole read; it travels up as this exception and becomes the result.
struct ReadFailure
{
    DescriptionFault fault;
    QString detail;
    int line = 0;
};

// The object a setting is written to and its class. In Check mode the items of a
// collection exist only as a class, so object is null there.
struct SettingOwner
{
    QObject *object = nullptr;
    // Taken from the object itself when there is one, so settings of its actual class are found
    // and not just those of the declared one.
    const QMetaObject *meta = nullptr;
};

// Which setting of which component is being read, for the error messages.
struct SettingContext
{
    QString component; // the component's name in the description
    QString setting;   // "Font.Style", "Panels[0].Width"
    QString written;   // the name as the entry writes it: "Font.Style", "Width"
    int line = 0;
};

// A component name met in a setting. It is kept until the walk is over because it may belong to a
// component that comes later in the description.
struct PendingReference
{
    QPointer<QObject> object; // null in Check mode for collection items
    QMetaProperty property;
    QString componentName;
    SettingContext context;
};

// An ItemIndex already converted to the property's type and waiting to be written. The QPointer
// turns null if the list is destroyed meanwhile, and the entry is then passed over.
struct HeldItemIndex
{
    QPointer<QObject> object;
    QMetaProperty property;
    QVariant value;
};

// Separates settings that hold a sub-object, a collection or a reference from those that hold a
// plain value; the two kinds take different paths through applyProperty().
bool isObjectPointer(const QMetaProperty &property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

QString className(const QMetaObject *meta)
{
    return QString::fromLatin1(meta->className());
}

// What a read does in each mode, decided in one place.
struct ModeRules
{
    bool creates;       // builds the components it reads; else finds them by name
    bool readsSettings; // reads the components' settings; else only builds the tree
    bool writes;        // changes the window; else only finds what would fail
};

ModeRules rulesOf(DescriptionReadMode mode)
{
    switch (mode) {
    case DescriptionReadMode::Create:
        return {true, true, true};
    case DescriptionReadMode::AsInherited:
        return {false, true, true};
    case DescriptionReadMode::Check:
        return {false, true, false};
    case DescriptionReadMode::Components:
        return {true, false, false};
    }
    return {false, false, false};
}

class DescriptionSession
{
public:
    DescriptionSession(QObject *root, DescriptionReadMode mode, const ComponentRegistry *registry)
        : m_root(root), m_rules(rulesOf(mode)), m_registry(registry)
    {
        // First one wins when two descendants share a name, as a lookup by name would.
        const QList<QObject *> descendants = root->findChildren<QObject *>();
        m_components.reserve(descendants.size());
        for (QObject *object : descendants) {
            const QString name = object->objectName();
            if (!name.isEmpty() && !m_components.contains(name))
                m_components.insert(name, object);
        }
    }

    void read(const DescriptionObject &description)
    {
        m_rootName = description.name;
        readComponent(description, nullptr, true);
        if (!m_rules.readsSettings)
            return;
        resolveReferences();
        if (!m_rules.writes)
            return;
        applyHeldItemIndexes();
        notifyLoaded();
    }

private:
    // A fault of the setting `context` names; `name` is what the fault names besides (the
    // setting as written, the handler), where it names one.
    [[noreturn]] static void fail(const SettingContext &context, Kind kind, const QString &name,
                                  const QString &detail)
    {
        throw ReadFailure{
            {kind, context.component, context.setting, name, 0}, detail, context.line};
    }

    void readComponent(const DescriptionObject &entry, QObject *parent, bool isRoot)
    {
        QObject *component = nullptr;
        if (isRoot) {
            component = m_root;
            if (m_rules.creates && m_root->objectName().isEmpty())
                m_root->setObjectName(entry.name);
        } else if (m_rules.creates && !entry.inherited) {
            component = createComponent(entry, parent);
        } else {
            component = m_components.value(entry.name);
            if (!component)
                throw ReadFailure{
                    entryFault(Kind::AncestorNotFound, entry.name),
                    QStringLiteral("the window has no component named '%1'").arg(entry.name),
                    entry.line};
        }
        if (!m_readSet.contains(component)) {
            m_readSet.insert(component);
            m_read.append(component);
        }
        if (m_rules.readsSettings)
            applySettings({component, component->metaObject()}, entry.name, entry.properties, {},
                          true);
        for (const DescriptionObject &child : entry.children)
            readComponent(child, component, false);
    }

    QObject *createComponent(const DescriptionObject &entry, QObject *parent)
    {
        QObject *component = m_registry ? m_registry->create(entry.className, parent) : nullptr;
        if (!component)
            throw ReadFailure{entryFault(Kind::ClassNotFound, entry.className),
                              QStringLiteral("no factory makes a '%1' (component '%2')")
                                  .arg(entry.className, entry.name),
                              entry.line};
        component->setObjectName(entry.name);
        m_components.insert(entry.name, component);
        return component;
    }

    // ownerIsComponent: the settings belong to a component itself (not to an item of a
    // collection), which is where a list's ItemIndex is held back.
    void applySettings(SettingOwner owner, const QString &component,
                       const QList<DescriptionProperty> &settings, const QString &prefix,
                       bool ownerIsComponent)
    {
        for (const DescriptionProperty &setting : settings)
            applySetting(owner, component, setting, prefix, ownerIsComponent);
    }

    void applySetting(SettingOwner owner, const QString &component,
                      const DescriptionProperty &setting, const QString &prefix,
                      bool ownerIsComponent)
    {
        const SettingContext context{component, prefix + setting.name, setting.name, setting.line};
        const QStringList path = setting.name.split(QLatin1Char('.'));
        for (qsizetype i = 0; i + 1 < path.size(); ++i)
            owner = subObject(owner, path[i], context);

        const QString &leaf = path.last();
        const int index = owner.meta->indexOfProperty(leaf.toLatin1().constData());
        if (index >= 0) {
            const bool heldBack =
                ownerIsComponent && path.size() == 1 && leaf == QLatin1String("ItemIndex");
            applyProperty(owner, owner.meta->property(index), setting.value, context, heldBack);
            return;
        }
        const QMetaMethod signal = findSignal(owner.meta, leaf);
        if (signal.isValid()) {
            bindEvent(owner, signal, setting.value, context);
            return;
        }
        fail(context, Kind::SettingNotFound, context.written,
             QStringLiteral("class %1 has no setting or event '%2'")
                 .arg(className(owner.meta), leaf));
    }

    // One step of a dotted name: the sub-object that a QObject-pointer setting holds.
    SettingOwner subObject(SettingOwner owner, const QString &name,
                           const SettingContext &context) const
    {
        const int index = owner.meta->indexOfProperty(name.toLatin1().constData());
        const QMetaProperty property = index >= 0 ? owner.meta->property(index) : QMetaProperty();
        if (index < 0 || !isObjectPointer(property))
            fail(
                context, Kind::SettingNotFound, context.written,
                QStringLiteral("class %1 has no sub-object '%2'").arg(className(owner.meta), name));
        if (!owner.object) {
            const QMetaObject *meta = property.metaType().metaObject();
            if (!meta)
                fail(context, Kind::SettingNotFound, context.written,
                     QStringLiteral("the class of sub-object '%1' is unknown").arg(name));
            return {nullptr, meta};
        }
        QObject *object = qvariant_cast<QObject *>(property.read(owner.object));
        if (!object)
            fail(context, Kind::SettingNotFound, context.written,
                 QStringLiteral("sub-object '%1' of %2 is missing")
                     .arg(name, className(owner.meta)));
        return {object, object->metaObject()};
    }

    // Matches by name alone, since a description gives no parameter list. Methods of base classes
    // have the lower indexes, so searching from the end finds the most derived class's signal
    // first.
    static QMetaMethod findSignal(const QMetaObject *meta, const QString &name)
    {
        const QByteArray wanted = name.toLatin1();
        for (int i = meta->methodCount() - 1; i >= 0; --i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == wanted)
                return method;
        }
        return {};
    }

    void applyProperty(SettingOwner owner, const QMetaProperty &property,
                       const DescriptionValue &value, const SettingContext &context, bool heldBack)
    {
        if (isObjectPointer(property)) {
            applyObjectSetting(owner, property, value, context);
            return;
        }
        if (!property.isWritable())
            fail(context, Kind::SettingNotFound, context.written,
                 QStringLiteral("setting '%1' of %2 is read-only")
                     .arg(QString::fromLatin1(property.name()), className(owner.meta)));
        const ConvertedValue converted = convertDescriptionValue(value, property);
        if (!converted.fits())
            fail(context, Kind::InvalidValue, {}, converted.problem);
        const bool binary = property.metaType().id() == QMetaType::QByteArray;
        // A class that reports the outcome of its last binary assignment (a picture's
        // decoding) has errorString(); only binary settings ask for it.
        const int errorIndex = binary ? owner.meta->indexOfMethod("errorString()") : -1;
        if (binary && (!m_rules.writes || errorIndex < 0))
            checkDecodable(owner, value.bytes(), context);
        if (!m_rules.writes || !owner.object)
            return;
        if (heldBack) {
            m_heldItemIndexes.append({owner.object, property, converted.value});
            return;
        }
        if (!property.write(owner.object, converted.value))
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("the setter of %1 refused the value").arg(context.setting));
        if (binary && errorIndex >= 0) {
            QString reason;
            owner.meta->method(errorIndex)
                .invoke(owner.object, Qt::DirectConnection, Q_RETURN_ARG(QString, reason));
            if (!reason.isEmpty())
                fail(context, Kind::InvalidPicture, {}, reason);
        }
    }

    // A sub-object whose class can tell whether binary data decodes (a picture) is asked
    // before the data is written; one that reports the outcome of its last assignment
    // through errorString() is asked after writing instead, so the data is decoded once.
    void checkDecodable(SettingOwner owner, const QByteArray &bytes,
                        const SettingContext &context) const
    {
        if (!owner.object) // only a class is known (Check mode, collection item)
            return;
        const int index = owner.meta->indexOfMethod("checkData(QByteArray)");
        if (index < 0)
            return;
        QString reason;
        owner.meta->method(index).invoke(owner.object, Qt::DirectConnection,
                                         Q_RETURN_ARG(QString, reason), Q_ARG(QByteArray, bytes));
        if (!reason.isEmpty())
            fail(context, Kind::InvalidPicture, {}, reason);
    }

    // A QObject-pointer setting holds either a collection, replaced whole, or a reference
    // to another component by name, resolved once the whole description is read.
    void applyObjectSetting(SettingOwner owner, const QMetaProperty &property,
                            const DescriptionValue &value, const SettingContext &context)
    {
        if (value.kind() == DescriptionValue::Kind::Collection) {
            readCollection(owner, property, value, context);
            return;
        }
        if (value.kind() != DescriptionValue::Kind::Identifier)
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("expected the name of a component or a collection, found %1")
                     .arg(DescriptionValue::kindName(value.kind())));
        if (!property.isWritable())
            fail(context, Kind::SettingNotFound, context.written,
                 QStringLiteral("setting '%1' of %2 is read-only")
                     .arg(QString::fromLatin1(property.name()), className(owner.meta)));
        m_references.append({owner.object, property, value.text(), context});
    }

    void readCollection(SettingOwner owner, const QMetaProperty &property,
                        const DescriptionValue &value, const SettingContext &context)
    {
        if (!owner.object)
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("a collection inside a collection item cannot be checked"));
        auto *collection =
            qobject_cast<TCollection *>(qvariant_cast<QObject *>(property.read(owner.object)));
        if (!collection)
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("setting '%1' is not a collection").arg(context.setting));

        const QList<DescriptionCollectionItem> &items = value.items();
        if (!m_rules.writes) {
            const QMetaObject *itemMeta = collection->itemMetaObject();
            if (!itemMeta && !items.isEmpty())
                fail(context, Kind::InvalidValue, {},
                     QStringLiteral("the class of the items of '%1' is unknown")
                         .arg(context.setting));
            for (qsizetype i = 0; i < items.size(); ++i)
                applySettings({nullptr, itemMeta}, context.component, items[i].properties,
                              itemPrefix(context, i), false);
            return;
        }
        collection->clear();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QObject *item = collection->add();
            if (!item)
                fail(context, Kind::InvalidValue, {},
                     QStringLiteral("the collection '%1' made no item").arg(context.setting));
            applySettings({item, item->metaObject()}, context.component, items[i].properties,
                          itemPrefix(context, i), false);
        }
    }

    // The setting already carries any outer prefix, so nested collections build up a full path.
    // "Panels" and index 1 give "Panels[1].", counted from 0.
    static QString itemPrefix(const SettingContext &context, qsizetype index)
    {
        return QStringLiteral("%1[%2].").arg(context.setting).arg(index);
    }

    // Resolves the handler once; a name the window lacks is an error. A re-read replaces
    // the earlier binding of the event to the window instead of adding a second one.
    void bindEvent(SettingOwner owner, const QMetaMethod &signal, const DescriptionValue &value,
                   const SettingContext &context)
    {
        if (value.kind() != DescriptionValue::Kind::Identifier)
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("expected the name of a handler, found %1")
                     .arg(DescriptionValue::kindName(value.kind())));
        const QMetaObject *rootMeta = m_root->metaObject();
        const QByteArray signature = QMetaObject::normalizedSignature(
            (value.text() + QStringLiteral("(QObject*)")).toLatin1());
        const int index = rootMeta->indexOfMethod(signature.constData());
        if (index < 0)
            fail(context, Kind::HandlerNotFound, value.text(),
                 QStringLiteral("class %1 has no handler %2(QObject *)")
                     .arg(className(rootMeta), value.text()));
        const QMetaMethod handler = rootMeta->method(index);
        if (!QMetaObject::checkConnectArgs(signal, handler))
            fail(context, Kind::InvalidValue, {},
                 QStringLiteral("event %1 does not pass what %2 takes")
                     .arg(QString::fromLatin1(signal.methodSignature()), value.text()));
        if (!m_rules.writes || !owner.object)
            return;
        QObject::disconnect(owner.object, signal, m_root, QMetaMethod());
        QObject::connect(owner.object, signal, m_root, handler);
    }

    void resolveReferences()
    {
        for (const PendingReference &reference : std::as_const(m_references)) {
            const SettingContext &context = reference.context;
            QObject *target = reference.componentName == m_rootName
                                  ? m_root
                                  : m_components.value(reference.componentName);
            if (!target)
                fail(context, Kind::InvalidValue, {},
                     QStringLiteral("the window has no component named '%1'")
                         .arg(reference.componentName));
            const QMetaObject *wanted = reference.property.metaType().metaObject();
            if (wanted && !target->metaObject()->inherits(wanted))
                fail(context, Kind::InvalidValue, {},
                     QStringLiteral("'%1' is a %2, not a %3")
                         .arg(reference.componentName, className(target->metaObject()),
                              className(wanted)));
            if (!m_rules.writes || !reference.object)
                continue;
            // QObject is the first base of every QObject class, so the pointer is valid
            // as the property's own pointer type.
            const QVariant pointer(reference.property.metaType(), &target);
            if (!reference.property.write(reference.object, pointer))
                fail(context, Kind::InvalidValue, {},
                     QStringLiteral("the setter of %1 refused '%2'")
                         .arg(context.setting, reference.componentName));
        }
    }

    // A stored -1 leaves the list's current choice alone.
    void applyHeldItemIndexes()
    {
        for (const HeldItemIndex &held : std::as_const(m_heldItemIndexes)) {
            if (held.object && held.value.toLongLong() != -1)
                held.property.write(held.object, held.value);
        }
    }

    void notifyLoaded()
    {
        for (QObject *component : std::as_const(m_read)) {
            const int index = component->metaObject()->indexOfMethod("loaded()");
            if (index >= 0)
                component->metaObject()->method(index).invoke(component, Qt::DirectConnection);
        }
    }

    QObject *m_root;
    ModeRules m_rules;
    const ComponentRegistry *m_registry;
    QString m_rootName;
    // Descendants of the root by name: those present at the start and those created since.
    QHash<QString, QObject *> m_components;
    QList<QObject *> m_read; // root first, then in the order of the description
    QSet<QObject *> m_readSet;
    QList<PendingReference> m_references;
    QList<HeldItemIndex> m_heldItemIndexes;
};

} // namespace

DescriptionReadResult readDescription(QObject *root, const DescriptionObject &description,
                                      DescriptionReadMode mode, const ComponentRegistry *registry)
{
    try {
        DescriptionSession(root, mode, registry).read(description);
    } catch (const ReadFailure &failure) {
        return {false, failure.fault, failure.detail, failure.line};
    }
    return {};
}

DescriptionReadResult readDescription(QObject *root, QStringView text, DescriptionReadMode mode,
                                      const ComponentRegistry *registry)
{
    const WindowDescriptionParseResult parsed = parseWindowDescription(text);
    if (!parsed.ok()) {
        DescriptionFault fault;
        fault.kind = Kind::StreamFormat;
        fault.column = parsed.error.column;
        return {false, fault, parsed.error.toString(), parsed.error.line};
    }
    return readDescription(root, *parsed.root, mode, registry);
}
