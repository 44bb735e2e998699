#include "language_fixture.h"

#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "i18n/toolkit_translation.h"
#include "ui/forms/language_switch.h"

#include <QLatin1StringView>

QByteArray builtModule(const QString &abbreviation)
{
    return readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") + abbreviation);
}

void copyModule(const ProgramFolder &folder, const QString &abbreviation, const QString &asName)
{
    folder.writeFile(asName.isEmpty() ? folder.moduleName(abbreviation) : asName,
                     builtModule(abbreviation));
}

QString moduleSource(const QString &abbreviation, const QString &file)
{
    return QString::fromUtf8(
        readAll(QStringLiteral(THERMEXA_LANGUAGE_SOURCES "/%1/%2").arg(abbreviation, file)));
}

QString builtDescription(const QString &abbreviation, const QString &windowClass)
{
    const LanguageModuleRead read = parseLanguageModule(builtModule(abbreviation), abbreviation);
    if (!read.module) {
        ADD_FAILURE() << read.error.toStdString();
        return {};
    }
    const ModuleDescription *description = read.module->description(windowClass);
    if (!description) {
        ADD_FAILURE() << abbreviation.toStdString() << " has no description of "
                      << windowClass.toStdString();
        return {};
    }
    return description->text;
}

QByteArray moduleFile(const QString &strings,
                      const QList<std::pair<QString, QString>> &descriptions)
{
    QString text = QLatin1StringView(LanguageModuleSignature) + QStringLiteral("\n@STRINGTABLE\n");
    text += strings + u'\n';
    const StringTable given = parseStringTable(QStringView(strings)).table;
    const StringTable &builtIn = builtInResourceModule()->strings();
    for (auto it = builtIn.cbegin(); it != builtIn.cend(); ++it) {
        if (!given.contains(it.key()))
            text += QStringLiteral("%1=%2\n").arg(it.key()).arg(it.value());
    }
    for (const auto &[windowClass, description] : descriptions)
        text += QStringLiteral("@DESCRIPTION %1\n%2\n").arg(windowClass.toUpper(), description);
    return sealLanguageModule(text.toUtf8());
}

QObject *componentOf(QObject *window, const QString &name)
{
    return name.isEmpty() ? window : window->findChild<QObject *>(name);
}

QString settingOf(QObject *window, const QString &name, const char *property)
{
    QObject *component = componentOf(window, name);
    if (!component) {
        ADD_FAILURE() << "no component " << name.toStdString();
        return {};
    }
    return component->property(property).toString();
}

void LanguageTest::SetUp()
{
    ActiveResourceModule::set(nullptr);
    setToolkitLanguage(0, QString());
}

void LanguageTest::TearDown()
{
    EXPECT_TRUE(LanguageSwitch::existingForms().isEmpty()) << "a window outlived its test";
    ActiveResourceModule::set(nullptr);
    setToolkitLanguage(0, QString());
}
