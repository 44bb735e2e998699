#include "i18n/language_module.h"

#include "core/text_resources.h"
#include "i18n/module_file_names.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString stringTableMarker = QStringLiteral("@STRINGTABLE");
const QString descriptionMarker = QStringLiteral("@DESCRIPTION");
constexpr QByteArrayView endMarker = "@END ";

QByteArray contentDigestOf(QByteArrayView body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

// The bytes before the end marker when the last line is an end marker that fits them;
// otherwise none, with `reason` set.
std::optional<QByteArrayView> sealedBody(QByteArrayView content, QString *reason)
{
    QByteArrayView rest = content;
    if (rest.endsWith('\n'))
        rest.chop(1);
    if (rest.endsWith('\r'))
        rest.chop(1);
    const qsizetype lineStart = rest.lastIndexOf('\n') + 1;
    const QByteArrayView line = rest.sliced(lineStart);
    if (!line.startsWith(endMarker)) {
        *reason = QStringLiteral("the end marker is missing (the file is cut or damaged)");
        return std::nullopt;
    }
    const QList<QByteArray> fields = line.sliced(endMarker.size()).toByteArray().split(' ');
    bool lengthOk = false;
    const qint64 length = fields.size() == 2 ? fields[0].toLongLong(&lengthOk) : 0;
    if (!lengthOk) {
        *reason = QStringLiteral("the end marker is malformed");
        return std::nullopt;
    }
    if (length != lineStart) {
        *reason = QStringLiteral("the content is %1 bytes long, the end marker says %2 (the file "
                                 "is cut or damaged)")
                      .arg(lineStart)
                      .arg(length);
        return std::nullopt;
    }
    const QByteArrayView body = content.first(lineStart);
    if (fields[1] != contentDigestOf(body)) {
        *reason = QStringLiteral("the checksum does not match the content (the file is damaged)");
        return std::nullopt;
    }
    return body;
}

// The built-in string table's ids that `strings` lacks, in ascending order.
QList<int> missingTextIds(const StringTable &strings)
{
    QList<int> missing;
    const StringTable &builtIn = builtInResourceModule()->strings();
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (!strings.contains(it.key()))
            missing.append(it.key());
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

struct Section
{
    QString descriptionName; // empty for the string table
    int markerLine = 0;
    QList<QStringView> lines;
};

LanguageModuleRead invalid(const QString &origin, const QString &reason)
{
    return {std::nullopt,
            QStringLiteral("%1: not a valid language module: %2").arg(origin, reason)};
}

QString atLine(int line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

bool isDescriptionName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    }
    return true;
}

// The string table's own message starts with its line within the section; the module's
// message names the line of the file instead.
QString stringTableFault(const StringTableParse &parse, int markerLine)
{
    if (parse.errorLine <= 0)
        return QStringLiteral("string table: %1").arg(parse.errorMessage);
    QString what = parse.errorMessage;
    const QString sectionPrefix = QStringLiteral("line %1: ").arg(parse.errorLine);
    if (what.startsWith(sectionPrefix))
        what.remove(0, sectionPrefix.size());
    return atLine(markerLine + parse.errorLine, QStringLiteral("string table: %1").arg(what));
}

QString joinLines(const QList<QStringView> &lines)
{
    qsizetype last = lines.size();
    while (last > 0 && isBlank(lines[last - 1]))
        --last; // blank lines before the next marker belong to no description
    QString text;
    for (qsizetype i = 0; i < last; ++i) {
        if (i > 0)
            text += u'\n';
        text += lines[i];
    }
    return text;
}

} // namespace

LanguageModule::LanguageModule(StringTable strings, QList<ModuleDescription> descriptions)
    : m_strings(std::move(strings)), m_descriptions(std::move(descriptions))
{
}

const ModuleDescription *LanguageModule::description(const QString &name) const
{
    for (const ModuleDescription &d : m_descriptions) {
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    }
    return nullptr;
}

std::shared_ptr<const ResourceModule> LanguageModule::toResourceModule(qint32 languageId) const
{
    auto module = std::make_shared<ResourceModule>(languageId, m_strings);
    for (const ModuleDescription &d : m_descriptions)
        module->setDescription(d.name, d.text);
    return module;
}

QByteArray sealLanguageModule(const QByteArray &body)
{
    return body + endMarker.toByteArray() + QByteArray::number(body.size()) + ' ' +
           contentDigestOf(body) + '\n';
}

LanguageModuleRead parseLanguageModule(const QByteArray &content, const QString &origin)
{
    if (content.size() > LanguageModuleMaxSize)
        return invalid(origin, QStringLiteral("larger than %1 bytes").arg(LanguageModuleMaxSize));
    if (content.isEmpty())
        return invalid(origin, QStringLiteral("the file is empty"));

    QByteArrayView bytes(content);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return invalid(origin, QStringLiteral("the file is not UTF-8 text"));
    if (text.contains(QChar(u'\0')))
        return invalid(origin, QStringLiteral("the file holds a NUL character"));

    QList<QStringView> lines = QStringView(text).split(u'\n');
    for (QStringView &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }

    // The signature comes first so that a module of another format version says so.
    const bool signatureOk = lines.first() == QLatin1StringView(LanguageModuleSignature);
    if (signatureOk) {
        QString reason;
        if (!sealedBody(content, &reason))
            return invalid(origin, reason);
        // The end marker is the last line (a line break may follow it) and belongs to no
        // section.
        if (lines.last().isEmpty())
            lines.removeLast();
        lines.removeLast();
    }

    if (!signatureOk) {
        const QString prefix = QStringLiteral("THERMEXA-LANGUAGE-MODULE ");
        if (lines.first().startsWith(prefix)) {
            return invalid(origin, atLine(1, QStringLiteral("unsupported format version \"%1\"")
                                                 .arg(lines.first().sliced(prefix.size()))));
        }
        return invalid(origin, atLine(1, QStringLiteral("the signature \"%1\" is missing")
                                             .arg(QLatin1StringView(LanguageModuleSignature))));
    }

    QList<Section> sections;
    int stringTableLine = 0;
    QHash<QString, int> descriptionLines; // upper-cased name -> marker line
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QStringView line = lines[index];
        const int lineNumber = int(index) + 1;
        if (!line.startsWith(u'@')) {
            if (sections.isEmpty()) {
                if (isBlank(line))
                    continue;
                return invalid(origin, atLine(lineNumber, QStringLiteral("text before the first "
                                                                         "section marker")));
            }
            sections.last().lines.append(line);
            continue;
        }

        const QStringView marker = line.trimmed();
        if (marker == stringTableMarker) {
            if (stringTableLine > 0) {
                return invalid(origin, atLine(lineNumber, QStringLiteral("a second string table "
                                                                         "(the first is on line "
                                                                         "%1)")
                                                              .arg(stringTableLine)));
            }
            stringTableLine = lineNumber;
            sections.append({QString(), lineNumber, {}});
            continue;
        }
        if (marker.startsWith(descriptionMarker + u' ')) {
            const QStringView name = marker.sliced(descriptionMarker.size() + 1).trimmed();
            if (!isDescriptionName(name)) {
                return invalid(origin, atLine(lineNumber, QStringLiteral("\"%1\" is not a window "
                                                                         "class name")
                                                              .arg(name)));
            }
            const QString key = name.toString().toUpper();
            if (descriptionLines.contains(key)) {
                return invalid(origin,
                               atLine(lineNumber, QStringLiteral("a second description of %1 "
                                                                 "(the first is on line %2)")
                                                      .arg(name)
                                                      .arg(descriptionLines.value(key))));
            }
            descriptionLines.insert(key, lineNumber);
            sections.append({name.toString(), lineNumber, {}});
            continue;
        }
        return invalid(origin, atLine(lineNumber,
                                      QStringLiteral("unknown section marker \"%1\"").arg(marker)));
    }

    if (stringTableLine == 0)
        return invalid(origin, QStringLiteral("the string table is missing"));

    StringTable strings;
    QList<ModuleDescription> descriptions;
    for (const Section &section : sections) {
        if (section.descriptionName.isEmpty()) {
            // The section's lines are contiguous in `text`, so one view covers them all.
            QStringView body;
            if (!section.lines.isEmpty()) {
                const QChar *begin = section.lines.first().data();
                const QChar *end = section.lines.last().data() + section.lines.last().size();
                body = QStringView(begin, end);
            }
            StringTableParse parse = parseStringTable(body);
            if (!parse.ok())
                return invalid(origin, stringTableFault(parse, section.markerLine));
            strings = std::move(parse.table);
            continue;
        }
        QString description = joinLines(section.lines);
        if (description.trimmed().isEmpty()) {
            return invalid(
                origin, atLine(section.markerLine, QStringLiteral("the description of %1 is empty")
                                                       .arg(section.descriptionName)));
        }
        descriptions.append({section.descriptionName, description, section.markerLine + 1});
    }
    if (const QList<int> missing = missingTextIds(strings); !missing.isEmpty()) {
        QStringList ids;
        for (int id : missing)
            ids.append(QString::number(id));
        return invalid(origin,
                       atLine(stringTableLine, QStringLiteral("string table: texts missing: "
                                                              "%1")
                                                   .arg(ids.join(QStringLiteral(", ")))));
    }
    return {LanguageModule(std::move(strings), std::move(descriptions)), QString()};
}

LanguageModuleRead readLanguageModuleFile(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists())
        return invalid(filePath, QStringLiteral("the file does not exist"));
    if (!info.isFile())
        return invalid(filePath, QStringLiteral("not a regular file"));
    if (info.size() > LanguageModuleMaxSize)
        return invalid(filePath, QStringLiteral("larger than %1 bytes").arg(LanguageModuleMaxSize));

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return invalid(filePath, QStringLiteral("cannot be opened: %1").arg(file.errorString()));
    // Only what the file holds is allocated; one byte more than its size tells a file that
    // grew since its size was taken, and such a file is read on up to one byte over the limit.
    const qint64 expected = info.size();
    QByteArray content = file.read(expected + 1);
    if (content.size() > expected && file.error() == QFileDevice::NoError)
        content += file.read(LanguageModuleMaxSize + 1 - content.size());
    if (file.error() != QFileDevice::NoError)
        return invalid(filePath, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    return parseLanguageModule(content, filePath);
}

LanguageModuleLoad findLanguageModule(qint32 localeIdentifier, const QString &applicationFilePath)
{
    LanguageModuleLoad load;
    for (const QString &candidate :
         languageModuleCandidates(localeIdentifier, applicationFilePath)) {
        LanguageModuleRead read = readLanguageModuleFile(candidate);
        if (read.module) {
            load.module = std::move(read.module);
            load.filePath = candidate;
            return load;
        }
        load.failures.append(read.error);
    }
    return load;
}
