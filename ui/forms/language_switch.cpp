#include "ui/forms/language_switch.h"

#include "core/text_resources.h"
#include "i18n/language_module.h"
#include "ui/controls/tform.h"
#include "ui/forms/error_texts.h"
#include "ui/forms/program_windows.h"

#include <QApplication>
#include <QMetaObject>
#include <QPoint>

// Info messages are off unless enabled: the program logs nothing by default.
Q_LOGGING_CATEGORY(languageSwitchLog, "thermexa.language", QtWarningMsg)

namespace LanguageSwitch {

namespace {

bool sameClassName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A window to check a description against while none of its class exists, when its
// registered class can build one.
std::unique_ptr<TForm> buildThrowAwayWindow(const QString &className)
{
    const ProgramWindowClass *windowClass = findProgramWindowClass(className);
    if (!windowClass || !windowClass->buildForCheck)
        return nullptr;
    return windowClass->buildForCheck();
}

DescriptionReadResult checkDescription(const ModuleDescription &description, TForm &window)
{
    return readDescription(&window, description.text, DescriptionReadMode::Check);
}

} // namespace

ModuleLoad LoadLanguageModule(qint32 lcid, const QString &applicationFilePath)
{
    LanguageModuleLoad load = findLanguageModule(lcid, applicationFilePath);
    if (!load.module)
        return {LoadOutcome::NotFound, QString(), load.failures};
    const DescriptionReadResult check = checkLanguageModule(*load.module, existingForms());
    if (!check) {
        // Worded now, while the language of before the switch is active.
        const QString message = descriptionReadErrorText(check);
        QString reason = QStringLiteral("%1: %2 (line %3 of the description)")
                             .arg(load.filePath, message)
                             .arg(check.line);
        if (!check.detail.isEmpty())
            reason += QStringLiteral(" (%1)").arg(check.detail);
        return {LoadOutcome::Rejected, message, {reason}};
    }
    SetResourceModule(load.module->toResourceModule(lcid));
    return {LoadOutcome::Activated, QString(), {}};
}

void logReasons(qint32 lcid, const ModuleLoad &load)
{
    if (load.reasons.isEmpty()) {
        qCInfo(languageSwitchLog, "language %d: no module file can be named for it", int(lcid));
        return;
    }
    for (const QString &reason : load.reasons)
        qCInfo(languageSwitchLog, "language %d: %s", int(lcid), qUtf8Printable(reason));
}

std::shared_ptr<const ResourceModule>
SetResourceModule(std::shared_ptr<const ResourceModule> module)
{
    // The active-module slot holds the only lasting reference to a language module, so
    // replacing it releases the previous one.
    ActiveResourceModule::set(module);
    return module;
}

DescriptionReadResult checkLanguageModule(const LanguageModule &module,
                                          const QList<TForm *> &windows)
{
    for (const ModuleDescription &description : module.descriptions()) {
        bool checkedOne = false;
        for (TForm *window : windows) {
            if (!sameClassName(QString::fromLatin1(window->metaObject()->className()),
                               description.name))
                continue;
            checkedOne = true;
            if (DescriptionReadResult result = checkDescription(description, *window); !result)
                return result;
        }
        if (checkedOne)
            continue;
        if (std::unique_ptr<TForm> throwAway = buildThrowAwayWindow(description.name)) {
            if (DescriptionReadResult result = checkDescription(description, *throwAway); !result)
                return result;
        }
    }
    return {};
}

QList<TForm *> existingForms()
{
    QList<TForm *> forms;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm *>(widget))
            forms.append(form);
    }
    return forms;
}

DescriptionReadResult ReloadAllForms()
{
    for (TForm *window : existingForms()) {
        if (DescriptionReadResult result = ReloadForm(*window); !result)
            return result;
    }
    return {};
}

DescriptionReadResult ReloadForm(TForm &window)
{
    // A description may store the window's Left and Top; a switch leaves the window where
    // the user put it all the same.
    const QPoint position = window.pos();
    const FormRead read = ReadFormChain(*window.metaObject(), window);
    if (window.pos() != position)
        window.move(position);
    return read.read;
}

FormRead ReadFormChain(const QMetaObject &windowClass, TForm &window)
{
    if (&windowClass == &TForm::staticMetaObject || &windowClass == &QWidget::staticMetaObject ||
        &windowClass == &QObject::staticMetaObject || !windowClass.superClass())
        return {};
    FormRead inherited = ReadFormChain(*windowClass.superClass(), window);
    if (!inherited.read)
        return inherited;
    const FormRead own = ReadFormResource(QString::fromLatin1(windowClass.className()),
                                          ActiveResourceModule::get().get(), window);
    return {inherited.found || own.found, own.read};
}

FormRead ReadFormResource(const QString &name, const ResourceModule *module, TForm &window)
{
    const std::shared_ptr<const ResourceModule> builtIn = builtInResourceModule();
    if (!module)
        module = builtIn.get();
    const std::optional<QString> description = module->description(name);
    if (!description || description->isEmpty())
        return {};
    return {true, readDescription(&window, *description, DescriptionReadMode::AsInherited)};
}

} // namespace LanguageSwitch
