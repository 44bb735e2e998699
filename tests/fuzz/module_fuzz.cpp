// Whole language modules: the input is written as a module file beside the program, read as a
// switch reads it and, when it passes, checked against both windows as a switch checks them,
// offscreen. Either step may refuse the module with a message; the check changes nothing in
// the windows. A module that passes must fail once cut at its last line end.
//
// A changed byte breaks the end marker's digest, so the input is also sealed as the builder
// seals a module (the end marker appended) and read again: that reaches the sections and the
// windows' check with whatever the input holds.

#include "fuzz_check.h"

#include "i18n/language_module.h"
#include "i18n/recommendation_document.h"
#include "i18n/settings_file_language.h"
#include "ui/description/description_reader.h"
#include "ui/forms/Info_frm.h"
#include "ui/forms/Main_frm.h"
#include "ui/forms/error_texts.h"
#include "ui/forms/language_switch.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

class NoViewer final : public DocumentOpener
{
public:
    void openDocument(const QString &, const QString &) override {}
};

QTemporaryDir *folder = nullptr;
TfrmMain *mainWindow = nullptr;
TfrmInfo *infoWindow = nullptr;

// What a check must leave alone: captions, hints and places of every component.
QString snapshot(const QWidget &window)
{
    QString text = window.windowTitle() + u'|' + QString::number(window.x()) + u',' +
                   QString::number(window.y()) + u'|' + QString::number(window.width()) + u'x' +
                   QString::number(window.height());
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        text += u'\n' + child->objectName() + u' ' + child->toolTip() + u' ' +
                QString::number(child->geometry().x()) + u',' +
                QString::number(child->geometry().y());
        const QVariant caption = child->property("Caption");
        if (caption.isValid())
            text += u' ' + caption.toString();
    }
    return text;
}

// Checks a module that was read against both windows.
void checkAgainstWindows(const LanguageModule &module)
{
    const QString mainBefore = snapshot(*mainWindow);
    const QString infoBefore = snapshot(*infoWindow);
    const DescriptionReadResult check =
        LanguageSwitch::checkLanguageModule(module, {mainWindow, infoWindow});
    const QString message = descriptionReadErrorText(check);
    FUZZ_CHECK(check.ok == message.isEmpty(), message);
    FUZZ_CHECK(snapshot(*mainWindow) == mainBefore && snapshot(*infoWindow) == infoBefore,
               QStringLiteral("the check changed a window (%1)").arg(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "module_fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);

    // Both windows as the program builds them, beside an empty folder so nothing of the
    // user's is read.
    folder = new QTemporaryDir;
    if (!folder->isValid())
        return 1;
    const QString settingsPath = folder->filePath(QStringLiteral("settings.conf"));
    mainWindow = new TfrmMain(
        folder->filePath(QStringLiteral("Thermexa")), [](QWidget *, const QString &) {},
        [settingsPath] { return std::make_unique<SettingsFileLanguage>(settingsPath); },
        std::make_shared<NoViewer>());
    infoWindow = new TfrmInfo([] { return mainWindow->tables(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("Thermexa.ENU"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    const LanguageModuleRead read = readLanguageModuleFile(path);
    FUZZ_CHECK(read.module.has_value() == read.error.isEmpty(), read.error);
    if (read.module) {
        const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
        const qsizetype lastLineEnd = content.lastIndexOf('\n', content.size() - 2);
        const LanguageModuleRead cut =
            parseLanguageModule(content.left(lastLineEnd + 1), QStringLiteral("Thermexa.ENU"));
        FUZZ_CHECK(!cut.module,
                   QStringLiteral("a module cut after %1 bytes passed").arg(lastLineEnd + 1));
        checkAgainstWindows(*read.module);
        return 0;
    }

    QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!body.endsWith('\n'))
        body += '\n';
    const LanguageModuleRead sealed =
        parseLanguageModule(sealLanguageModule(body), QStringLiteral("Thermexa.ENU"));
    FUZZ_CHECK(sealed.module.has_value() == sealed.error.isEmpty(), sealed.error);
    if (sealed.module)
        checkAgainstWindows(*sealed.module);
    return 0;
}
