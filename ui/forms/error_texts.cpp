#include "ui/forms/error_texts.h"

#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "i18n/remembered_language.h"
#include "ui/description/description_reader.h"

namespace {

using Kind = DescriptionFault::Kind;

// The reason a setting's fault gives after "<component>.<setting>: ".
QString settingFaultReason(const DescriptionFault &fault)
{
    if (fault.kind == Kind::SettingNotFound)
        return formatMessage(LoadText(TextId::PropertyNotFound), {fault.name});
    if (fault.kind == Kind::HandlerNotFound)
        return formatMessage(LoadText(TextId::MethodNotFound), {fault.name});
    if (fault.kind == Kind::InvalidPicture)
        return LoadText(TextId::InvalidPicture);
    return LoadText(TextId::InvalidPropertyValue);
}

QString streamFormatText(int line, int column)
{
    const QString position = formatMessage(LoadText(TextId::StreamPosition),
                                           {QString::number(line), QString::number(column)});
    return LoadText(TextId::InvalidStreamFormat) + QStringLiteral(" (") + position +
           QLatin1Char(')');
}

} // namespace

QString tableLoadErrorText(TableLoadFault fault, const QString &fileName, int line)
{
    switch (fault) {
    case TableLoadFault::FileMissing:
        return formatMessage(LoadText(TextId::TableFileMissing), {fileName});
    case TableLoadFault::FileUnreadable:
        return formatMessage(LoadText(TextId::TableFileUnreadable), {fileName});
    case TableLoadFault::FileEmpty:
        return formatMessage(LoadText(TextId::TableFileEmpty), {fileName});
    case TableLoadFault::HeaderOnly:
        return formatMessage(LoadText(TextId::TableFileHeaderOnly), {fileName});
    case TableLoadFault::LastLineCut:
        return formatMessage(LoadText(TextId::TableFileCutShort),
                             {fileName, QString::number(line)});
    }
    return QString();
}

QString notAnIntegerText(const QString &key)
{
    return formatMessage(LoadText(TextId::NotAnInteger), {key});
}

QString languageStoreFailedText()
{
    return formatMessage(LoadText(TextId::SettingWriteFailed), {RememberedLanguage::valueName()});
}

QString sheetNotPrintedText()
{
    return LoadText(TextId::SheetNotPrinted);
}

QString languageFileNotFoundText()
{
    return QStringLiteral("Language file not found!");
}

QString descriptionReadReport(const DescriptionReadResult &read)
{
    const QString text = descriptionReadErrorText(read);
    return read.detail.isEmpty() ? text : text + QStringLiteral(" (") + read.detail + u')';
}

QString descriptionReadErrorText(const DescriptionReadResult &read)
{
    const DescriptionFault &fault = read.fault;
    switch (fault.kind) {
    case Kind::None:
        return QString();
    case Kind::StreamFormat:
        return streamFormatText(read.line, fault.column);
    case Kind::ClassNotFound:
        return formatMessage(LoadText(TextId::ClassNotFound), {fault.name});
    case Kind::AncestorNotFound:
        return formatMessage(LoadText(TextId::AncestorNotFound), {fault.name});
    case Kind::SettingNotFound:
    case Kind::InvalidValue:
    case Kind::InvalidPicture:
    case Kind::HandlerNotFound:
        return formatMessage(LoadText(TextId::ReadErrorAt),
                             {fault.component, fault.setting, settingFaultReason(fault)});
    }
    return QString();
}
