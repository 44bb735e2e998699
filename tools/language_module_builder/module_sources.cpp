#include "module_sources.h"

#include "core/window_description/description_parser.h"
#include "i18n/language_module.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool appendSection(QString &out, const QString &marker, const QString &body, QString *error)
{
    const QStringList lines = splitLines(body);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'@')) {
            *error = QStringLiteral("%1, line %2: a line may not start with \"@\"")
                         .arg(marker)
                         .arg(i + 1);
            return false;
        }
    }
    out += marker + u'\n';
    for (const QString &line : lines)
        out += line + u'\n';
    return true;
}

struct TextEntry
{
    QString setting;
    QString value;
    DescriptionLineOrigin origin;
};

void collectNames(const DescriptionObject &entry, QSet<QString> &names)
{
    names.insert(entry.name);
    for (const DescriptionObject &child : entry.children)
        collectNames(child, names);
}

void appendTree(const DescriptionObject &entry, int depth,
                const QHash<QString, QList<TextEntry>> &texts, GeneratedDescription &out)
{
    const QString indent(2 * depth, u' ');
    out.text += QStringLiteral("%1object %2: %3\n").arg(indent, entry.name, entry.className);
    out.lines.append(DescriptionLineOrigin());
    for (const TextEntry &text : texts.value(entry.name)) {
        out.text += QStringLiteral("%1  %2 = %3\n").arg(indent, text.setting, text.value);
        out.lines.append(text.origin);
    }
    for (const DescriptionObject &child : entry.children)
        appendTree(child, depth + 1, texts, out);
    out.text += indent + QStringLiteral("end\n");
    out.lines.append(DescriptionLineOrigin());
}

} // namespace

std::optional<GeneratedDescription> descriptionFromTexts(const QString &builtInText,
                                                         const QList<WindowTextsSource> &sources,
                                                         QString *error)
{
    const WindowDescriptionParseResult builtIn = parseWindowDescription(QStringView(builtInText));
    if (!builtIn.ok()) {
        *error = QStringLiteral("the built-in description does not parse: %1")
                     .arg(builtIn.error.toString());
        return std::nullopt;
    }
    QSet<QString> components;
    collectNames(*builtIn.root, components);

    // "component.setting = value"; the setting may be dotted ("Font.Style").
    static const QRegularExpression entryPattern(
        QStringLiteral(R"(^([A-Za-z_]\w*)\.([A-Za-z_][\w.]*)\s*=\s*(\S.*)$)"));
    QHash<QString, QList<TextEntry>> texts;     // by component name
    QHash<QString, DescriptionLineOrigin> seen; // "component.setting" -> first entry
    for (const WindowTextsSource &source : sources) {
        const QStringList lines = splitLines(source.text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            const int lineNumber = int(i) + 1;
            if (line.isEmpty() || line.startsWith(QStringLiteral("//")))
                continue;
            const auto at = [&](const QString &what) {
                return QStringLiteral("%1, line %2: %3")
                    .arg(source.origin)
                    .arg(lineNumber)
                    .arg(what);
            };
            const QRegularExpressionMatch match = entryPattern.match(line);
            if (!match.hasMatch()) {
                *error = at(QStringLiteral("not a \"component.setting = text\" entry"));
                return std::nullopt;
            }
            const QString component = match.captured(1);
            const QString setting = match.captured(2);
            if (!components.contains(component)) {
                *error = at(QStringLiteral("the window has no component '%1'").arg(component));
                return std::nullopt;
            }
            const QString key = component + u'.' + setting;
            if (const auto first = seen.constFind(key); first != seen.constEnd()) {
                *error = at(QStringLiteral("%1 is given twice (first in %2, line %3)")
                                .arg(key, first->origin)
                                .arg(first->line));
                return std::nullopt;
            }
            const DescriptionLineOrigin origin{source.origin, lineNumber};
            seen.insert(key, origin);
            texts[component].append({setting, match.captured(3).trimmed(), origin});
        }
    }

    GeneratedDescription out;
    appendTree(*builtIn.root, 0, texts, out);
    out.text.chop(1); // no line break after the last "end", like a description file
    return out;
}

QByteArray assembleLanguageModule(const QString &strings,
                                  const QList<ModuleDescriptionSource> &descriptions,
                                  QString *error)
{
    QString out = QLatin1StringView(LanguageModuleSignature) + u'\n';
    if (!appendSection(out, QStringLiteral("@STRINGTABLE"), strings, error))
        return {};
    for (const ModuleDescriptionSource &description : descriptions) {
        const QString marker =
            QStringLiteral("@DESCRIPTION %1").arg(description.windowClass.toUpper());
        if (!appendSection(out, marker, description.text, error))
            return {};
    }
    return sealLanguageModule(out.toUtf8());
}

QString builtInDescriptionForModule(const QString &builtInText, QString *error)
{
    // A picture is one line "Name = {@file}" in the sources.
    static const QRegularExpression picture(
        QStringLiteral(R"(^\s*[A-Za-z_][\w.]*\s*=\s*\{@[^}]*\}\s*$)"));
    QStringList lines = builtInText.split(u'\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (picture.match(lines[i]).hasMatch())
            lines.removeAt(i);
    }

    const WindowDescriptionParseResult parsed = parseWindowDescription(lines.join(u'\n'));
    if (!parsed.ok()) {
        *error = parsed.error.toString();
        return {};
    }
    QSet<int> windowPosition; // 1-based lines of the window's own Left and Top
    for (const DescriptionProperty &property : parsed.root->properties) {
        if (property.name == u"Left" || property.name == u"Top")
            windowPosition.insert(property.line);
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (windowPosition.contains(int(i) + 1))
            lines.removeAt(i);
    }
    return lines.join(u'\n');
}
