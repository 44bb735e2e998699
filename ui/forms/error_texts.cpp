#include "ui/forms/error_texts.h"

#include "core/text_format.h"
#include "core/text_ids.h"
#include "core/text_resources.h"
#include "i18n/remembered_language.h"

QString tableLoadErrorText(TableLoadFault fault, const QString &fileName)
{
    const int textId = fault == TableLoadFault::FileMissing ? TextId::TableFileMissing
                                                            : TextId::TableFileUnreadable;
    return formatMessage(LoadText(textId), {fileName});
}

QString notAnIntegerText(const QString &key)
{
    return formatMessage(LoadText(TextId::NotAnInteger), {key});
}

QString languageStoreFailedText()
{
    return formatMessage(LoadText(TextId::SettingWriteFailed), {RememberedLanguage::valueName()});
}
