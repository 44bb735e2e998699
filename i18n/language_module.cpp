#include "i18n/language_module.h"

#include "core/blank_line.h"
#include "core/integer_text.h"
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

LanguageModuleRead invalid(const QString &origin, const QString &reason)
{
    return {std::nullopt,
            QStringLiteral("%1: not a valid language module: %2").arg(origin, reason)};
}

QString atLine(int line, const QString &what)
{
    return QStringLiteral("line %1: %2").arg(line).arg(what);
}

// Decoding and the seal.

// The content as text: not empty, at most LanguageModuleMaxSize bytes, UTF-8 (a leading
// byte-order mark skipped) and free of NUL characters.
std::optional<QString> moduleText(const QByteArray &content, QString *fault)
{
    if (content.size() > LanguageModuleMaxSize) {
        *fault = QStringLiteral("larger than %1 bytes").arg(LanguageModuleMaxSize);
        return std::nullopt;
    }
    if (content.isEmpty()) {
        *fault = QStringLiteral("the file is empty");
        return std::nullopt;
    }
    QByteArrayView bytes(content);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *fault = QStringLiteral("the file is not UTF-8 text");
        return std::nullopt;
    }
    if (text.contains(QChar(u'\0'))) {
        *fault = QStringLiteral("the file holds a NUL character");
        return std::nullopt;
    }
    return text;
}

// The lines of `text` without their line ends (LF or CR LF).
QList<QStringView> splitLines(const QString &text)
{
    QList<QStringView> lines = QStringView(text).split(u'\n');
    for (QStringView &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

// Why the first line is not the signature: another format version, or no signature at all.
QString signatureFault(QStringView firstLine)
{
    const QString prefix = QStringLiteral("THERMEXA-LANGUAGE-MODULE ");
    if (firstLine.startsWith(prefix)) {
        return atLine(1, QStringLiteral("unsupported format version \"%1\"")
                             .arg(firstLine.sliced(prefix.size())));
    }
    return atLine(1, QStringLiteral("the signature \"%1\" is missing")
                         .arg(QLatin1StringView(LanguageModuleSignature)));
}

// What the end marker line says: the length of the content before it and its checksum.
struct EndMarker
{
    qint64 length = 0;
    QByteArray digest;
};

// The end marker that `line` holds, or none when it is no end marker or a malformed one.
std::optional<EndMarker> readEndMarker(QByteArrayView line, QString *fault)
{
    if (!line.startsWith(endMarker)) {
        *fault = QStringLiteral("the end marker is missing (the file is cut or damaged)");
        return std::nullopt;
    }
    const QList<QByteArray> fields = line.sliced(endMarker.size()).toByteArray().split(' ');
    const std::optional<qint64> length =
        fields.size() == 2 ? plainLengthToInt64(QString::fromLatin1(fields[0])) : std::nullopt;
    if (!length) {
        *fault = QStringLiteral("the end marker is malformed");
        return std::nullopt;
    }
    return EndMarker{*length, fields[1]};
}

// Whether the last line of `content` is an end marker that fits the bytes before it.
bool sealFits(QByteArrayView content, QString *fault)
{
    QByteArrayView rest = content;
    if (rest.endsWith('\n'))
        rest.chop(1);
    if (rest.endsWith('\r'))
        rest.chop(1);
    const qsizetype lineStart = rest.lastIndexOf('\n') + 1;
    const std::optional<EndMarker> marker = readEndMarker(rest.sliced(lineStart), fault);
    if (!marker)
        return false;
    if (marker->length != lineStart) {
        *fault = QStringLiteral("the content is %1 bytes long, the end marker says %2 (the file "
                                "is cut or damaged)")
                     .arg(lineStart)
                     .arg(marker->length);
        return false;
    }
    if (marker->digest != contentDigestOf(content.first(lineStart))) {
        *fault = QStringLiteral("the checksum does not match the content (the file is damaged)");
        return false;
    }
    return true;
}

// Checks the signature on the first of `lines`, then the seal of `content`. The signature
// comes first so that a module of another format version says so. On success the end marker
// line (and the empty rest after its line break) is dropped from `lines`: it belongs to no
// section.
bool checkSignatureAndSeal(const QByteArray &content, QList<QStringView> &lines, QString *fault)
{
    if (lines.first() != QLatin1StringView(LanguageModuleSignature)) {
        *fault = signatureFault(lines.first());
        return false;
    }
    if (!sealFits(content, fault))
        return false;
    if (lines.last().isEmpty())
        lines.removeLast();
    lines.removeLast();
    return true;
}

// Splitting the sections.

struct Section
{
    QString descriptionName; // empty for the string table
    int markerLine = 0;
    QList<QStringView> lines;
};

// The sections of a module in file order, and where their markers stand.
struct SectionSplit
{
    QList<Section> sections;
    int stringTableLine = 0;              // 0 while no string table is opened
    QHash<QString, int> descriptionLines; // upper-cased window class name -> marker line
};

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

// Opens the one string table at its marker on `lineNumber`.
bool openStringTable(int lineNumber, SectionSplit &split, QString *fault)
{
    if (split.stringTableLine > 0) {
        *fault =
            atLine(lineNumber, QStringLiteral("a second string table (the first is on line %1)")
                                   .arg(split.stringTableLine));
        return false;
    }
    split.stringTableLine = lineNumber;
    split.sections.append({QString(), lineNumber, {}});
    return true;
}

// Opens the one description of the window class `name` at its marker on `lineNumber`.
bool openDescription(QStringView name, int lineNumber, SectionSplit &split, QString *fault)
{
    if (!isDescriptionName(name)) {
        *fault = atLine(lineNumber, QStringLiteral("\"%1\" is not a window class name").arg(name));
        return false;
    }
    const QString key = name.toString().toUpper();
    if (split.descriptionLines.contains(key)) {
        *fault = atLine(lineNumber,
                        QStringLiteral("a second description of %1 (the first is on line %2)")
                            .arg(name)
                            .arg(split.descriptionLines.value(key)));
        return false;
    }
    split.descriptionLines.insert(key, lineNumber);
    split.sections.append({name.toString(), lineNumber, {}});
    return true;
}

// Opens the section that the marker line `marker` (trimmed) on `lineNumber` starts.
bool openSection(QStringView marker, int lineNumber, SectionSplit &split, QString *fault)
{
    if (marker == stringTableMarker)
        return openStringTable(lineNumber, split, fault);
    if (marker.startsWith(descriptionMarker + u' ')) {
        const QStringView name = marker.sliced(descriptionMarker.size() + 1).trimmed();
        return openDescription(name, lineNumber, split, fault);
    }
    *fault = atLine(lineNumber, QStringLiteral("unknown section marker \"%1\"").arg(marker));
    return false;
}

// Splits the lines after the signature into sections at their marker lines ("@..."); only
// blank lines may stand before the first marker, and a string table is required.
std::optional<SectionSplit> splitSections(const QList<QStringView> &lines, QString *fault)
{
    SectionSplit split;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QStringView line = lines[index];
        const int lineNumber = int(index) + 1;
        if (line.startsWith(u'@')) {
            if (!openSection(line.trimmed(), lineNumber, split, fault))
                return std::nullopt;
        } else if (!split.sections.isEmpty()) {
            split.sections.last().lines.append(line);
        } else if (!isBlankLine(line)) {
            *fault = atLine(lineNumber, QStringLiteral("text before the first section marker"));
            return std::nullopt;
        }
    }
    if (split.stringTableLine == 0) {
        *fault = QStringLiteral("the string table is missing");
        return std::nullopt;
    }
    return split;
}

// Reading each section.

// The string table section's entries. A fault names the line of the file, not the line
// within the section that the string table reader counts.
std::optional<StringTable> readStringTableSection(const Section &section, QString *fault)
{
    // The section's lines are contiguous in the module's text, so one view covers them all.
    QStringView body;
    if (!section.lines.isEmpty()) {
        const QChar *begin = section.lines.first().data();
        const QChar *end = section.lines.last().data() + section.lines.last().size();
        body = QStringView(begin, end);
    }
    StringTableParse parse = parseStringTable(body);
    if (parse.ok())
        return std::move(parse.table);
    const QString what = QStringLiteral("string table: %1").arg(parse.errorFault);
    *fault = parse.errorLine > 0 ? atLine(section.markerLine + parse.errorLine, what) : what;
    return std::nullopt;
}

// A description section's lines joined by "\n", without the blank lines before the next
// marker, which belong to no description. A section of blank lines only is an empty
// description, which is a fault.
std::optional<ModuleDescription> readDescriptionSection(const Section &section, QString *fault)
{
    qsizetype last = section.lines.size();
    while (last > 0 && isBlankLine(section.lines[last - 1]))
        --last;
    if (last == 0) {
        *fault =
            atLine(section.markerLine,
                   QStringLiteral("the description of %1 is empty").arg(section.descriptionName));
        return std::nullopt;
    }
    QString text;
    for (qsizetype i = 0; i < last; ++i) {
        if (i > 0)
            text += u'\n';
        text += section.lines[i];
    }
    return ModuleDescription{section.descriptionName, text, section.markerLine + 1};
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

// Reads every section in file order (the first fault wins), then requires the string table
// to hold every id of the built-in one.
std::optional<LanguageModule> readSections(const SectionSplit &split, QString *fault)
{
    StringTable strings;
    QList<ModuleDescription> descriptions;
    for (const Section &section : split.sections) {
        if (section.descriptionName.isEmpty()) {
            std::optional<StringTable> read = readStringTableSection(section, fault);
            if (!read)
                return std::nullopt;
            strings = std::move(*read);
        } else if (std::optional<ModuleDescription> read = readDescriptionSection(section, fault)) {
            descriptions.append(std::move(*read));
        } else {
            return std::nullopt;
        }
    }
    if (const QList<int> missing = missingTextIds(strings); !missing.isEmpty()) {
        QStringList ids;
        for (int id : missing)
            ids.append(QString::number(id));
        *fault = atLine(
            split.stringTableLine,
            QStringLiteral("string table: texts missing: %1").arg(ids.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return LanguageModule(std::move(strings), std::move(descriptions));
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

// Decoding, the signature and the seal, the sections, then each section: the first step
// that fails gives the reason.
LanguageModuleRead parseLanguageModule(const QByteArray &content, const QString &origin)
{
    QString fault;
    const std::optional<QString> text = moduleText(content, &fault);
    if (!text)
        return invalid(origin, fault);
    QList<QStringView> lines = splitLines(*text); // views into *text
    if (!checkSignatureAndSeal(content, lines, &fault))
        return invalid(origin, fault);
    const std::optional<SectionSplit> split = splitSections(lines, &fault);
    if (!split)
        return invalid(origin, fault);
    std::optional<LanguageModule> module = readSections(*split, &fault);
    if (!module)
        return invalid(origin, fault);
    return {std::move(module), QString()};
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
