#include "core/text_resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QtGlobal>

#include <utility>

// Registers the compiled-in built-in string table (its resource library is declared in
// resources/CMakeLists.txt); must stand outside any namespace. Without the call the linker may
// drop the resource initialiser.
static void initBuiltInStringsResource()
{
    Q_INIT_RESOURCE(builtin_strings);
}

namespace {

constexpr int BuiltInLanguageId = 1031;
const char *const BuiltInStringsPath = ":/thermexa/strings/builtin.strings";
// The window descriptions are compiled in by the program's resources, next to the pictures
// they embed; one file per window class.
const char *const BuiltInDescriptionsFolder = ":/forms";
const char *const DescriptionSuffix = "form";

std::shared_ptr<const ResourceModule> &activeModuleSlot()
{
    static std::shared_ptr<const ResourceModule> active;
    return active;
}

std::shared_ptr<const ResourceModule> loadBuiltInModule()
{
    initBuiltInStringsResource();
    QFile file(QString::fromLatin1(BuiltInStringsPath));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The built-in string table %s is missing from the program", BuiltInStringsPath);
    const StringTableParse parsed = parseStringTable(QByteArrayView(file.readAll()));
    if (!parsed.ok()) {
        qFatal("The built-in string table is damaged: %s", qPrintable(parsed.errorText()));
    }
    auto module = std::make_shared<ResourceModule>(BuiltInLanguageId, parsed.table);
    const QDir descriptions(QString::fromLatin1(BuiltInDescriptionsFolder));
    for (const QFileInfo &entry : descriptions.entryInfoList(QDir::Files, QDir::Name)) {
        if (entry.suffix() != QLatin1StringView(DescriptionSuffix))
            continue;
        // Stored uncompressed, a description is read in place from the program's data;
        // nothing is copied until a window asks for it.
        const QResource description(entry.filePath());
        const QByteArray bytes =
            description.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char *>(description.data()),
                                          description.size())
                : description.uncompressedData();
        if (!description.isValid() || bytes.isNull())
            qFatal("The built-in description %s cannot be read", qPrintable(entry.filePath()));
        module->setEncodedDescription(entry.completeBaseName(), bytes);
    }
    return module;
}

} // namespace

ResourceModule::ResourceModule(int languageId, StringTable strings)
    : m_languageId(languageId), m_strings(std::move(strings))
{
}

std::optional<QString> ResourceModule::text(int id) const
{
    const auto found = m_strings.constFind(id);
    if (found == m_strings.constEnd())
        return std::nullopt;
    return *found;
}

void ResourceModule::setDescription(const QString &windowClassName, const QString &description)
{
    m_descriptions.insert(windowClassName.toUpper(), description);
}

void ResourceModule::setEncodedDescription(const QString &windowClassName, const QByteArray &utf8)
{
    m_descriptions.insert(windowClassName.toUpper(), utf8);
}

std::optional<QString> ResourceModule::description(const QString &windowClassName) const
{
    const auto found = m_descriptions.constFind(windowClassName.toUpper());
    if (found == m_descriptions.constEnd())
        return std::nullopt;
    if (const auto *utf8 = std::get_if<QByteArray>(&*found))
        return QString::fromUtf8(*utf8);
    return std::get<QString>(*found);
}

std::shared_ptr<const ResourceModule> builtInResourceModule()
{
    static const std::shared_ptr<const ResourceModule> builtIn = loadBuiltInModule();
    return builtIn;
}

std::shared_ptr<const ResourceModule> ActiveResourceModule::get()
{
    std::shared_ptr<const ResourceModule> &active = activeModuleSlot();
    if (!active)
        active = builtInResourceModule();
    return active;
}

void ActiveResourceModule::set(std::shared_ptr<const ResourceModule> module)
{
    activeModuleSlot() = module ? std::move(module) : builtInResourceModule();
}

QString LoadText(int id)
{
    std::optional<QString> text = ActiveResourceModule::get()->text(id);
    if (!text)
        return QString();
    if (text->size() > MaxLoadedTextLength) {
        qsizetype length = MaxLoadedTextLength;
        // Never leave half of a surrogate pair at the cut.
        if (text->at(length - 1).isHighSurrogate())
            --length;
        text->truncate(length);
    }
    return *std::move(text);
}
