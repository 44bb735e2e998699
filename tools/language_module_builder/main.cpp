// build-language-module: assembles one language module file from its sources and checks it
// the way the program checks a module before a switch, through the same code: the file must
// parse and prove itself whole, every text id of the built-in string table must be there, and each
// window description must fit the real window, built offscreen from the built-in description. A
// faulty module is not written; the tool then exits with 1 and the reader's message.
//
//   build-language-module --strings strings.strings --main-form TfrmMain.form
//                         --info-form TfrmInfo.form [--built-in] --output Thermexa.ENU
//
// --built-in takes the program's own descriptions: their pictures and the window's
// position are left out, so that switching back to German leaves both alone.

#include "module_sources.h"

#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "i18n/recommendation_document.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"
#include "ui/forms/language_switch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool readText(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << ": cannot be read: " << file.errorString() << Qt::endl;
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

class NoViewer final : public DocumentOpener
{
public:
    void openDocument(const QString &, const QString &) override {}
};

// Checks the module's descriptions against both windows, built as the program builds them
// but beside an empty folder, so nothing of the user's is read.
bool checkAgainstWindows(const LanguageModule &module, const QString &origin)
{
    for (const ModuleDescription &description : module.descriptions()) {
        if (description.name.compare(u"TFRMMAIN", Qt::CaseInsensitive) != 0 &&
            description.name.compare(u"TFRMINFO", Qt::CaseInsensitive) != 0) {
            err() << origin << ": line " << description.firstLine - 1
                  << ": no window of the program is called " << description.name << Qt::endl;
            return false;
        }
    }

    QTemporaryDir folder;
    if (!folder.isValid()) {
        err() << "no temporary folder: " << folder.errorString() << Qt::endl;
        return false;
    }
    const QString settingsPath = folder.filePath(QStringLiteral("settings.ini"));
    TfrmMain mainWindow(
        folder.filePath(QStringLiteral("Thermexa")), [](QWidget *, const QString &) {},
        [settingsPath] { return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat); },
        std::make_shared<NoViewer>());
    TfrmInfo infoWindow([&mainWindow] { return mainWindow.Tables(); });

    // One description at a time, so the message can name the description that failed.
    for (const ModuleDescription &description : module.descriptions()) {
        const LanguageModule single(module.strings(), {description});
        const DescriptionReadResult check =
            LanguageSwitch::CheckLanguageModule(single, {&mainWindow, &infoWindow});
        if (check)
            continue;
        err() << origin << ": line " << description.firstLine + check.line - 1 << " (description "
              << description.name << ", line " << check.line << "): " << check.message;
        if (!check.detail.isEmpty() && !check.message.contains(check.detail))
            err() << " (" << check.detail << ")";
        err() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds and checks a language module of Thermexa."));
    parser.addHelpOption();
    const QCommandLineOption stringsOption(QStringLiteral("strings"),
                                           QStringLiteral("The string table source."),
                                           QStringLiteral("file"));
    const QCommandLineOption mainFormOption(QStringLiteral("main-form"),
                                            QStringLiteral("The main window's description."),
                                            QStringLiteral("file"));
    const QCommandLineOption infoFormOption(QStringLiteral("info-form"),
                                            QStringLiteral("The information window's description."),
                                            QStringLiteral("file"));
    const QCommandLineOption builtInOption(
        QStringLiteral("built-in"),
        QStringLiteral("The descriptions are the built-in ones: leave out pictures and the "
                       "window's position."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("The module file to write."),
                                          QStringLiteral("file"));
    parser.addOptions({stringsOption, mainFormOption, infoFormOption, builtInOption, outputOption});
    parser.process(application);
    for (const QCommandLineOption *required :
         {&stringsOption, &mainFormOption, &infoFormOption, &outputOption}) {
        if (!parser.isSet(*required)) {
            err() << "--" << required->names().first() << " is required" << Qt::endl;
            return 2;
        }
    }

    QString strings;
    QString mainForm;
    QString infoForm;
    if (!readText(parser.value(stringsOption), &strings) ||
        !readText(parser.value(mainFormOption), &mainForm) ||
        !readText(parser.value(infoFormOption), &infoForm))
        return 1;
    if (parser.isSet(builtInOption)) {
        QString error;
        for (auto [text, path] : {std::pair{&mainForm, parser.value(mainFormOption)},
                                  std::pair{&infoForm, parser.value(infoFormOption)}}) {
            *text = builtInDescriptionForModule(*text, &error);
            if (text->isEmpty()) {
                err() << path << ": " << error << Qt::endl;
                return 1;
            }
        }
    }

    const QString output = parser.value(outputOption);
    QString error;
    const QByteArray content = assembleLanguageModule(
        strings, {{QStringLiteral("TfrmMain"), mainForm}, {QStringLiteral("TfrmInfo"), infoForm}},
        &error);
    if (content.isEmpty()) {
        err() << output << ": " << error << Qt::endl;
        return 1;
    }
    const LanguageModuleRead read = parseLanguageModule(content, output);
    if (!read.module) {
        err() << read.error << Qt::endl;
        return 1;
    }
    if (!checkAgainstWindows(*read.module, output))
        return 1;

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        err() << output << ": cannot be written: " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
