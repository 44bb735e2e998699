// build-language-module: assembles one language module file from its sources and checks it
// the way the program checks a module before a switch, through the same code: the file must
// parse and prove itself whole, every text id of the built-in string table must be there, and each
// window description must fit the real window, built offscreen from the built-in description. A
// faulty module is not written; the tool then exits with 1 and the reader's message.
//
//   build-language-module --strings strings.strings --main-texts TfrmMain.texts
//                         --info-texts TfrmInfo.texts --output Thermexa.ENU
//   build-language-module --strings builtin.strings --built-in --main-form TfrmMain.form
//                         --info-form TfrmInfo.form --output Thermexa.DEU
//
// A translation keeps each window's texts as a flat table (module_sources.h); the tool lays
// them over the window's built-in component tree, so the module's descriptions are what a
// switch applies while translators never edit the tree. --main-texts and --info-texts may be
// given more than once; the tables are taken in order. --built-in takes the program's own
// descriptions instead: their pictures and the window's position are left out, so that
// switching back to German leaves both alone.

#include "module_sources.h"

#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "i18n/recommendation_document.h"
#include "i18n/settings_file_language.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"
#include "ui/forms/error_texts.h"
#include "ui/forms/language_switch.h"
#include "ui/forms/program_windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <tuple>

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

// Where each line of a generated description came from, by upper-cased window class.
using DescriptionOrigins = QHash<QString, QList<DescriptionLineOrigin>>;

// Checks the module's descriptions against both windows, built as the program builds them
// but beside an empty folder, so nothing of the user's is read. A fault in a line that came
// from a table of texts is reported at that table's line.
bool checkAgainstWindows(const LanguageModule &module, const QString &origin,
                         const DescriptionOrigins &origins)
{
    for (const ModuleDescription &description : module.descriptions()) {
        if (!findProgramWindowClass(description.name)) {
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
    const QString settingsPath = folder.filePath(QStringLiteral("settings.conf"));
    TfrmMain mainWindow(
        folder.filePath(QStringLiteral("Thermexa")), [](QWidget *, const QString &) {},
        [settingsPath] { return std::make_unique<SettingsFileLanguage>(settingsPath); },
        std::make_shared<NoViewer>());
    TfrmInfo infoWindow([&mainWindow] { return mainWindow.tables(); });

    // One description at a time, so the message can name the description that failed.
    for (const ModuleDescription &description : module.descriptions()) {
        const LanguageModule single(module.strings(), {description});
        const DescriptionReadResult check =
            LanguageSwitch::checkLanguageModule(single, {&mainWindow, &infoWindow});
        if (check)
            continue;
        const QString message = descriptionReadErrorText(check);
        const QList<DescriptionLineOrigin> lines = origins.value(description.name.toUpper());
        const DescriptionLineOrigin source = check.line >= 1 && check.line <= lines.size()
                                                 ? lines[check.line - 1]
                                                 : DescriptionLineOrigin();
        if (!source.origin.isEmpty())
            err() << source.origin << ", line " << source.line << ": " << message;
        else
            err() << origin << ": line " << description.firstLine + check.line - 1
                  << " (description " << description.name << ", line " << check.line
                  << "): " << message;
        if (!check.detail.isEmpty() && !message.contains(check.detail))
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
    const QCommandLineOption mainTextsOption(
        QStringLiteral("main-texts"),
        QStringLiteral("A table of the main window's texts (may be given more than once)."),
        QStringLiteral("file"));
    const QCommandLineOption infoTextsOption(
        QStringLiteral("info-texts"),
        QStringLiteral("A table of the information window's texts (may be given more than "
                       "once)."),
        QStringLiteral("file"));
    const QCommandLineOption builtInOption(
        QStringLiteral("built-in"),
        QStringLiteral("The descriptions are the built-in ones: leave out pictures and the "
                       "window's position."));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("The module file to write."),
                                          QStringLiteral("file"));
    parser.addOptions({stringsOption, mainFormOption, infoFormOption, mainTextsOption,
                       infoTextsOption, builtInOption, outputOption});
    parser.process(application);
    const bool builtIn = parser.isSet(builtInOption);
    QList<const QCommandLineOption *> required = {&stringsOption, &outputOption};
    if (builtIn)
        required << &mainFormOption << &infoFormOption;
    else
        required << &mainTextsOption << &infoTextsOption;
    for (const QCommandLineOption *option : required) {
        if (!parser.isSet(*option)) {
            err() << "--" << option->names().first() << " is required"
                  << (builtIn ? " with --built-in" : "") << Qt::endl;
            return 2;
        }
    }

    QString strings;
    if (!readText(parser.value(stringsOption), &strings))
        return 1;
    QString mainForm;
    QString infoForm;
    DescriptionOrigins origins;
    if (builtIn) {
        if (!readText(parser.value(mainFormOption), &mainForm) ||
            !readText(parser.value(infoFormOption), &infoForm))
            return 1;
        QString error;
        for (auto [text, path] : {std::pair{&mainForm, parser.value(mainFormOption)},
                                  std::pair{&infoForm, parser.value(infoFormOption)}}) {
            *text = builtInDescriptionForModule(*text, &error);
            if (text->isEmpty()) {
                err() << path << ": " << error << Qt::endl;
                return 1;
            }
        }
    } else {
        for (auto [text, option, windowClass] :
             {std::tuple{&mainForm, &mainTextsOption, QStringLiteral("TfrmMain")},
              std::tuple{&infoForm, &infoTextsOption, QStringLiteral("TfrmInfo")}}) {
            QList<WindowTextsSource> sources;
            for (const QString &path : parser.values(*option)) {
                WindowTextsSource source{path, {}};
                if (!readText(path, &source.text))
                    return 1;
                sources.append(source);
            }
            QString error;
            const std::optional<QString> builtInText =
                builtInResourceModule()->description(windowClass);
            const std::optional<GeneratedDescription> generated =
                descriptionFromTexts(builtInText.value_or(QString()), sources, &error);
            if (!generated) {
                err() << error << Qt::endl;
                return 1;
            }
            *text = generated->text;
            origins.insert(windowClass.toUpper(), generated->lines);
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
    if (!checkAgainstWindows(*read.module, output, origins))
        return 1;

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        err() << output << ": cannot be written: " << file.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
