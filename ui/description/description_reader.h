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
//                entry looked up) and applies none of the settings; no Loaded() follows.
//                A Check against such a window gives the verdicts of a whole one, for a
//                fraction of the cost (no fonts resolved, no pictures decoded, nothing
//                measured), as long as every collection names its item class while empty
//                (TCollection::ItemMetaObject): the items themselves are settings.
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
// After the read, Loaded() is invoked on the root and then on every component read,
// where the class declares it as Q_INVOKABLE.
//
// Binary settings of a sub-object (a picture) are checked for decoding: a class declaring
//   Q_INVOKABLE QString errorString() const;   // the outcome of the last assignment
// is asked right after the write; otherwise, and always in Check mode, a class declaring
//   Q_INVOKABLE QString checkData(const QByteArray &data) const;
// is asked before it. A non-empty answer is the reason of a picture read error.
//
// Errors come back in the result with the platform text of the active resource module,
// e.g. "Fehler beim Lesen von cmbDL.OnChange: Methode 'Foo' nicht gefunden".

#include <QString>
#include <QStringView>

class ComponentRegistry;
class QObject;
struct FormObject;

enum class DescriptionReadMode { Create, AsInherited, Check, Components };

struct DescriptionReadResult
{
    bool ok = true;
    QString message; // the error as the user sees it; empty when ok
    QString detail;  // for developers and translators: what exactly did not fit
    int line = 0;    // line of the description where the read stopped; 0 when ok

    explicit operator bool() const { return ok; }
};

// `registry` is needed in Create and Components mode only. A failed read stops at the fault: what
// was applied before stays applied, references are not resolved and Loaded() is not called.
DescriptionReadResult readDescription(QObject *root, const FormObject &description,
                                      DescriptionReadMode mode,
                                      const ComponentRegistry *registry = nullptr);

// Parses the text first; a text that does not parse fails with the stream-format error,
// its line and column.
DescriptionReadResult readDescription(QObject *root, QStringView text, DescriptionReadMode mode,
                                      const ComponentRegistry *registry = nullptr);
