/*
 * Builds the surroundings a language test runs in: a temporary folder with tables, modules and
 * settings, and the main and information windows started on it. A test fills a ProgramFolder
 * first, then constructs StartedProgram from it, since the windows receive the folder's path and
 * settings opener at that moment. Errors the main window reports collect in a list that tests read
 * or empty. The free functions supply module content and look up component settings by name.
 */
#include "program_folder.h"

#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "ui/forms/language_switch.h"
#include "ui/kit/tmenus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// An unreadable file records a non-fatal failure and yields empty bytes, so the caller carries on
// with no content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace

ProgramFolder::ProgramFolder(const QString &executableName) : FExecutableName(executableName)
{
    EXPECT_TRUE(FDir.isValid()) << FDir.errorString().toStdString();
    // Creates sub-folders named in the executable's path; the executable itself is not created.
    QDir().mkpath(QFileInfo(applicationFilePath()).absolutePath());
}

QString ProgramFolder::applicationFilePath() const
{
    return FDir.filePath(FExecutableName);
}

QString ProgramFolder::filePath(const QString &name) const
{
    // Resolves against the executable's folder, not the temporary root: for "my.tools/Thermexa"
    // the file lands in my.tools.
    return QFileInfo(applicationFilePath()).absolutePath() + u'/' + name;
}

void ProgramFolder::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(filePath(name));
    // A failed ASSERT leaves only this function; the calling test continues unless it checks for
    // fatal failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << name.toStdString();
}

void ProgramFolder::removeFile(const QString &name) const
{
    ASSERT_TRUE(QFile::remove(filePath(name))) << name.toStdString();
}

void ProgramFolder::copyTables() const
{
    for (const char *table : {"DeltaL.tab", "DeltaK.tab", "DeltaPA.tab"}) {
        const QString name = QString::fromLatin1(table);
        writeFile(name, readAll(QStringLiteral(THERMEXA_DATA_DIR "/") + name));
    }
}

QString ProgramFolder::moduleName(const QString &extension) const
{
    const QString file = QFileInfo(FExecutableName).fileName();
    // Searching the bare file name keeps a dot in a folder from counting. "Thermexa.exe" has its
    // dot at 8, giving "Thermexa.ENU"; a name without a dot, or with only a leading one, is kept
    // whole.
    const qsizetype dot = file.lastIndexOf(u'.');
    return (dot > 0 ? file.first(dot) : file) + u'.' + extension;
}

void ProgramFolder::copyModule(const QString &abbreviation, const QString &asName) const
{
    writeFile(asName.isEmpty() ? moduleName(abbreviation) : asName, builtModule(abbreviation));
}

TfrmMain::SettingsOpener ProgramFolder::settingsOpener() const
{
    const QString path = FDir.filePath(QStringLiteral("settings/Thermexa.ini"));
    // The path is captured by value, so the opener does not refer to this object, and each call
    // opens a fresh QSettings on the same file.
    return [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
}

QVariant ProgramFolder::rememberedValue() const
{
    return settingsOpener()()->value(QStringLiteral("Language"));
}

void ProgramFolder::remember(const QVariant &value) const
{
    const auto settings = settingsOpener()();
    settings->setValue(QStringLiteral("Language"), value);
    // Writes the value out now, so that status() reflects a failed write and a later opener finds
    // it in the file.
    settings->sync();
    ASSERT_EQ(settings->status(), QSettings::NoError);
}

QByteArray builtModule(const QString &abbreviation)
{
    return readAll(QStringLiteral(THERMEXA_MODULE_DIR "/Thermexa.") + abbreviation);
}

QString moduleSource(const QString &abbreviation, const QString &file)
{
    return QString::fromUtf8(
        readAll(QStringLiteral(THERMEXA_LANGUAGE_SOURCES "/%1/%2").arg(abbreviation, file)));
}

QByteArray moduleFile(const QString &strings,
                      const QList<std::pair<QString, QString>> &descriptions)
{
    QString text = QLatin1StringView(LanguageModuleSignature) + QStringLiteral("\n@STRINGTABLE\n");
    text += strings + u'\n';
    for (const auto &[windowClass, description] : descriptions)
        text += QStringLiteral("@DESCRIPTION %1\n%2\n").arg(windowClass.toUpper(), description);
    return text.toUtf8();
}

StartedProgram::StartedProgram(const ProgramFolder &folder)
{
    FMain = std::make_unique<TfrmMain>(
        folder.applicationFilePath(),
        [this](QWidget *, const QString &message) { FErrors.append(message); },
        folder.settingsOpener(), FOpener);
    TfrmMain *mainWindow = FMain.get();
    FInfo = std::make_unique<TfrmInfo>([mainWindow] { return mainWindow->Tables(); });
    FMain->setInfoWindow(FInfo.get());
}

StartedProgram::~StartedProgram()
{
    // The information window's callback holds a plain pointer to the main window, so it has to go
    // first.
    FInfo.reset();
    FMain.reset();
}

QStringList StartedProgram::takeErrors()
{
    return std::exchange(FErrors, {});
}

QList<TMenuItem *> StartedProgram::languageItems()
{
    auto *menu = FMain->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
    return menu ? menu->items() : QList<TMenuItem *>();
}

void StartedProgram::openLanguageMenu()
{
    auto *menu = FMain->findChild<TMenuItem *>(QStringLiteral("mniSprache"));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->submenu(), nullptr) << "the language menu has no items";
    // Emits the signal by hand, which runs its handlers without popping up a menu.
    emit menu->submenu()->aboutToShow();
}

void StartedProgram::choose(qint32 lcid)
{
    openLanguageMenu();
    for (TMenuItem *item : languageItems()) {
        if (item->Tag() == lcid) {
            // A greyed out item fails here and is not triggered.
            ASSERT_TRUE(item->Enabled()) << "the item of " << lcid << " is greyed out";
            item->qAction()->trigger();
            return;
        }
    }
    FAIL() << "no language item for " << lcid;
}

QObject *componentOf(QObject *window, const QString &name)
{
    return name.isEmpty() ? window : window->findChild<QObject *>(name);
}

// A missing component records a failure, but an unknown property just reads as an empty string.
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
}

void LanguageTest::TearDown()
{
    // Non-fatal, so the reset below still runs and a leftover window does not pass its language on
    // to the next test.
    EXPECT_TRUE(LanguageSwitch::ExistingForms().isEmpty()) << "a window outlived its test";
    ActiveResourceModule::set(nullptr);
}
