#include "ui/forms/error_texts.h"

#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "i18n/remembered_language.h"
#include "ui/description/description_reader.h"

namespace {

using Kind = DescriptionFault::Kind;

// A setting's fault: "<component>.<setting>: " and the reason.
QString settingFaultText(const DescriptionFault &fault, const QString &reason)
{
    return formatMessage(LoadText(TextId::ReadErrorAt), {fault.component, fault.setting, reason});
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

QString noPrinterText()
{
    return LoadText(TextId::NoPrinter);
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
        return settingFaultText(fault,
                                formatMessage(LoadText(TextId::PropertyNotFound), {fault.name}));
    case Kind::InvalidValue:
        return settingFaultText(fault, LoadText(TextId::InvalidPropertyValue));
    case Kind::InvalidPicture:
        return settingFaultText(fault, LoadText(TextId::InvalidPicture));
    case Kind::HandlerNotFound:
        return settingFaultText(fault,
                                formatMessage(LoadText(TextId::MethodNotFound), {fault.name}));
    }
    return QString();
}
