#pragma once

// Applies a window description to a window and its components.
//
// One reader, three modes over a root QObject (the window) and a parsed description:
//   Create       the root entry's settings go to the root; every nested "object" entry is
//                built through the ComponentRegistry under its enclosing component, named,
//                and given its settings. An "inherited" entry is looked up instead.
//   AsInherited  every entry is looked up by name among the root's descendants (the root
//                entry is the root itself); nothing is created, deleted or moved. This is
//                how a language module re-reads an open window.
//   Check        validates like AsInherited (components found, settings known and of a
//                fitting type, handlers and referenced components present, pictures
//                decodable) and changes nothing, so a switch can be all-or-nothing.
//   Components   builds the components as Create does (named and nested, an "inherited"
//                entry looked up) and applies none of the settings; no loaded() follows.
//                A Check against such a window gives the verdicts of a whole one, for a
//                fraction of the cost (no fonts resolved, no pictures decoded, nothing
//                measured), as long as every collection names its item class while empty
//                (TCollection::itemMetaObject): the items themselves are settings.
//
// Settings are applied in stored order through the meta-object's properties; a name the
// meta-object lacks is an error, never a new dynamic property. Dotted names reach
// sub-objects (Font.Style). Values by property type:
//   int / bool / QString / QStringList / QByteArray   number / True, False / string / (strings) /
//   {hex} Q_ENUM, Q_FLAG                                    identifier / [set of identifiers]
//   TColor                                            colour name or number
//   pointer to a TCollection sub-object               < item ... end >, replaced whole
//   other QObject pointer                             name of a component, resolved after the read
// A setting named like a signal of the component ("OnChange") binds that event to the
// root's handler slot of that name taking (QObject *), replacing an earlier binding.
// A component's ItemIndex is held back and applied after the read unless it is -1.
// After the read, loaded() is invoked on the root and then on every component read,
// where the class declares it as Q_INVOKABLE.
//
// Binary settings of a sub-object (a picture) are checked for decoding: a class declaring
//   Q_INVOKABLE QString errorString() const;   // the outcome of the last assignment
// is asked right after the write; otherwise, and always in Check mode, a class declaring
//   Q_INVOKABLE QString checkData(const QByteArray &data) const;
// is asked before it. A non-empty answer is the reason of a picture read error.
//
// Errors come back in the result as what went wrong (DescriptionFault), never worded: the
// windows' layer words them in the active language (descriptionReadErrorText,
// ui/forms/error_texts.h), e.g. "Fehler beim Lesen von cmbDL.OnChange: Methode 'Foo' nicht
// gefunden".

#include <QString>
#include <QStringView>

class ComponentRegistry;
class QObject;
struct DescriptionObject;

enum class DescriptionReadMode { Create, AsInherited, Check, Components };

// What stopped a read. The setting faults name the component and its setting; the others
// stand on their own.
struct DescriptionFault
{
    enum class Kind {
        None,             // the read did not fail for a fault of the description
        StreamFormat,     // the text does not parse (at the result's line and `column`)
        ClassNotFound,    // Create mode: no factory makes the class `name`
        AncestorNotFound, // the window has no component `name` to read into
        SettingNotFound,  // `name` (the setting as written) is no setting or event of the class
        InvalidValue,     // the value does not fit the setting
        InvalidPicture,   // the setting's binary data does not decode
        HandlerNotFound,  // the window has no handler `name` for the event
    };

    Kind kind = Kind::None;
    QString component; // the setting faults: the component's name in the description
    QString setting;   // the setting faults: "Font.Style", "Panels[0].Width"
    QString name;      // the class, component, setting or handler the fault names
    int column = 0;    // StreamFormat only
};

struct DescriptionReadResult
{
    bool ok = true;
    DescriptionFault fault; // kind None when ok
    QString detail;         // for developers and translators: what exactly did not fit
    int line = 0;           // line of the description where the read stopped; 0 when ok

    explicit operator bool() const { return ok; }
};

// `registry` is needed in Create and Components mode only. A failed read stops at the fault: what
// was applied before stays applied, references are not resolved and loaded() is not called.
DescriptionReadResult readDescription(QObject *root, const DescriptionObject &description,
                                      DescriptionReadMode mode,
                                      const ComponentRegistry *registry = nullptr);

// Parses the text first; a text that does not parse fails with the stream-format error,
// its line and column.
DescriptionReadResult readDescription(QObject *root, QStringView text, DescriptionReadMode mode,
                                      const ComponentRegistry *registry = nullptr);
