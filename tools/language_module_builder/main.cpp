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

#include "app/window_classes.h"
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
#include <optional>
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
        const QString message = descriptionReadReport(check);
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
        err() << Qt::endl;
        return false;
    }
    return true;
}

// What the command line asks for.
struct BuilderArguments
{
    bool builtIn = false;
    QString strings;
    QString mainForm;      // with --built-in
    QString infoForm;      // with --built-in
    QStringList mainTexts; // without it
    QStringList infoTexts; // without it
    QString output;
};

// The tool's options, as the parser is told them.
struct BuilderOptions
{
    const QCommandLineOption strings{QStringLiteral("strings"),
                                     QStringLiteral("The string table source."),
                                     QStringLiteral("file")};
    const QCommandLineOption mainForm{QStringLiteral("main-form"),
                                      QStringLiteral("The main window's description."),
                                      QStringLiteral("file")};
    const QCommandLineOption infoForm{QStringLiteral("info-form"),
                                      QStringLiteral("The information window's description."),
                                      QStringLiteral("file")};
    const QCommandLineOption mainTexts{
        QStringLiteral("main-texts"),
        QStringLiteral("A table of the main window's texts (may be given more than once)."),
        QStringLiteral("file")};
    const QCommandLineOption infoTexts{
        QStringLiteral("info-texts"),
        QStringLiteral("A table of the information window's texts (may be given more than "
                       "once)."),
        QStringLiteral("file")};
    const QCommandLineOption builtIn{
        QStringLiteral("built-in"),
        QStringLiteral("The descriptions are the built-in ones: leave out pictures and the "
                       "window's position.")};
    const QCommandLineOption output{QStringLiteral("output"),
                                    QStringLiteral("The module file to write."),
                                    QStringLiteral("file")};
};

// Whether every option the chosen kind of build needs is given; says which one is not.
bool requiredOptionsGiven(const QCommandLineParser &parser, const BuilderOptions &options)
{
    const bool builtIn = parser.isSet(options.builtIn);
    QList<const QCommandLineOption *> required = {&options.strings, &options.output};
    if (builtIn)
        required << &options.mainForm << &options.infoForm;
    else
        required << &options.mainTexts << &options.infoTexts;
    for (const QCommandLineOption *option : required) {
        if (!parser.isSet(*option)) {
            err() << "--" << option->names().first() << " is required"
                  << (builtIn ? " with --built-in" : "") << Qt::endl;
            return false;
        }
    }
    return true;
}

// The arguments, or none (after saying which is missing) when a required option is not given.
// Help and unknown options are answered by the parser itself, which then ends the program.
std::optional<BuilderArguments> readArguments(const QApplication &application)
{
    const BuilderOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds and checks a language module of Thermexa."));
    parser.addHelpOption();
    parser.addOptions({options.strings, options.mainForm, options.infoForm, options.mainTexts,
                       options.infoTexts, options.builtIn, options.output});
    parser.process(application);
    if (!requiredOptionsGiven(parser, options))
        return std::nullopt;
    return BuilderArguments{parser.isSet(options.builtIn),    parser.value(options.strings),
                            parser.value(options.mainForm),   parser.value(options.infoForm),
                            parser.values(options.mainTexts), parser.values(options.infoTexts),
                            parser.value(options.output)};
}

// The texts a module is assembled from.
struct ModuleTexts
{
    QString strings;
    QString mainForm;
    QString infoForm;
    DescriptionOrigins origins; // of lines laid over from tables of texts
};

// The program's own descriptions, made fit for a module; false after a message.
bool readBuiltInDescriptions(const BuilderArguments &arguments, ModuleTexts *texts)
{
    if (!readText(arguments.mainForm, &texts->mainForm) ||
        !readText(arguments.infoForm, &texts->infoForm))
        return false;
    QString error;
    for (auto [text, path] : {std::pair{&texts->mainForm, arguments.mainForm},
                              std::pair{&texts->infoForm, arguments.infoForm}}) {
        *text = builtInDescriptionForModule(*text, &error);
        if (text->isEmpty()) {
            err() << path << ": " << error << Qt::endl;
            return false;
        }
    }
    return true;
}

// Each window's tables of texts laid over its built-in description; false after a message.
bool describeWindowsFromTexts(const BuilderArguments &arguments, ModuleTexts *texts)
{
    for (auto [text, paths, windowClass] :
         {std::tuple{&texts->mainForm, &arguments.mainTexts, QStringLiteral("TfrmMain")},
          std::tuple{&texts->infoForm, &arguments.infoTexts, QStringLiteral("TfrmInfo")}}) {
        QList<WindowTextsSource> sources;
        for (const QString &path : *paths) {
            WindowTextsSource source{path, {}};
            if (!readText(path, &source.text))
                return false;
            sources.append(source);
        }
        QString error;
        const std::optional<QString> builtInText =
            builtInResourceModule()->description(windowClass);
        const std::optional<GeneratedDescription> generated =
            descriptionFromTexts(builtInText.value_or(QString()), sources, &error);
        if (!generated) {
            err() << error << Qt::endl;
            return false;
        }
        *text = generated->text;
        texts->origins.insert(windowClass.toUpper(), generated->lines);
    }
    return true;
}

// The string table and both windows' descriptions; none after a message.
std::optional<ModuleTexts> readModuleTexts(const BuilderArguments &arguments)
{
    ModuleTexts texts;
    if (!readText(arguments.strings, &texts.strings))
        return std::nullopt;
    const bool described = arguments.builtIn ? readBuiltInDescriptions(arguments, &texts)
                                             : describeWindowsFromTexts(arguments, &texts);
    if (!described)
        return std::nullopt;
    return texts;
}

// The module file's content; empty after a message.
QByteArray buildModule(const ModuleTexts &texts, const QString &output)
{
    QString error;
    const QByteArray content =
        assembleLanguageModule(texts.strings,
                               {{QStringLiteral("TfrmMain"), texts.mainForm},
                                {QStringLiteral("TfrmInfo"), texts.infoForm}},
                               &error);
    if (content.isEmpty())
        err() << output << ": " << error << Qt::endl;
    return content;
}

// Whether the program would take the module: it reads whole and fits both windows.
bool checkModule(const QByteArray &content, const QString &output,
                 const DescriptionOrigins &origins)
{
    const LanguageModuleRead read = parseLanguageModule(content, output);
    if (!read.module) {
        err() << read.error << Qt::endl;
        return false;
    }
    return checkAgainstWindows(*read.module, output, origins);
}

// Puts the module in place whole, or leaves what was there; false after a message.
bool writeModule(const QByteArray &content, const QString &output)
{
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        err() << output << ": cannot be written: " << file.errorString() << Qt::endl;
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
    registerProgramWindowClasses();

    const std::optional<BuilderArguments> arguments = readArguments(application);
    if (!arguments)
        return 2;
    const std::optional<ModuleTexts> texts = readModuleTexts(*arguments);
    if (!texts)
        return 1;
    const QByteArray content = buildModule(*texts, arguments->output);
    if (content.isEmpty() || !checkModule(content, arguments->output, texts->origins) ||
        !writeModule(content, arguments->output))
        return 1;
    return 0;
}
