#include "module_sources.h"

#include "core/formtext/form_parser.h"
#include "i18n/language_module.h"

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

} // namespace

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

    const FormParseResult parsed = parseFormText(lines.join(u'\n'));
    if (!parsed.ok()) {
        *error = parsed.error.toString();
        return {};
    }
    QSet<int> windowPosition; // 1-based lines of the window's own Left and Top
    for (const FormProperty &property : parsed.root->properties) {
        if (property.name == u"Left" || property.name == u"Top")
            windowPosition.insert(property.line);
    }
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (windowPosition.contains(int(i) + 1))
            lines.removeAt(i);
    }
    return lines.join(u'\n');
}
