#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

ProgramFolder::ProgramFolder(const QString &executableName) : FExecutableName(executableName)
{
    EXPECT_TRUE(FDir.isValid()) << FDir.errorString().toStdString();
    QDir().mkpath(QFileInfo(applicationFilePath()).absolutePath());
}

QString ProgramFolder::applicationFilePath() const
{
    return FDir.filePath(FExecutableName);
}

QString ProgramFolder::filePath(const QString &name) const
{
    return QFileInfo(applicationFilePath()).absolutePath() + u'/' + name;
}

void ProgramFolder::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(filePath(name));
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
    const qsizetype dot = file.lastIndexOf(u'.');
    return (dot > 0 ? file.first(dot) : file) + u'.' + extension;
}

TfrmMain::SettingsOpener ProgramFolder::settingsOpener() const
{
    const QString path = FDir.filePath(QStringLiteral("settings/Thermexa.ini"));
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
    settings->sync();
    ASSERT_EQ(settings->status(), QSettings::NoError);
}
