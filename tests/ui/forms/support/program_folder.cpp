#include "support/program_folder.h"

#include "core/main_tables.h"
#include "i18n/settings_file_language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray sampleData(const QString &name)
{
    return readAll(QStringLiteral(THERMEXA_DATA_DIR "/") + name);
}

ProgramFolder::ProgramFolder(const QString &executableName) : m_executableName(executableName)
{
    EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString();
    QDir().mkpath(QFileInfo(applicationFilePath()).absolutePath());
}

QString ProgramFolder::applicationFilePath() const
{
    return m_dir.filePath(m_executableName);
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
    for (const MainTableFile &file : kMainTableFiles)
        writeFile(file.name(), sampleData(file.name()));
}

QString ProgramFolder::moduleName(const QString &extension) const
{
    const QString file = QFileInfo(m_executableName).fileName();
    const qsizetype dot = file.lastIndexOf(u'.');
    return (dot > 0 ? file.first(dot) : file) + u'.' + extension;
}

TfrmMain::RememberedLanguageOpener ProgramFolder::rememberedLanguageOpener() const
{
    return [path = settingsPath()] { return std::make_unique<SettingsFileLanguage>(path); };
}

QString ProgramFolder::settingsPath() const
{
    return m_dir.filePath(QStringLiteral("settings/Thermexa.conf"));
}

qint32 ProgramFolder::rememberedLanguage() const
{
    return SettingsFileLanguage(settingsPath()).read();
}

void ProgramFolder::remember(const QByteArray &valueText) const
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath()).absolutePath()));
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray content = "[General]\nLanguage=" + valueText + '\n';
    ASSERT_EQ(file.write(content), content.size());
}
