#include "ui/forms/desktop_document_opener.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

#if defined(Q_OS_LINUX)
// The desktop opener starts "xdg-open" from PATH; a stand-in records what it was given.
TEST(DesktopDocumentOpenerTest, PassesThePathAsOneArgumentWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder name a shell would act on, were the path ever given to one.
    const QString exeDir = dir.path() + QStringLiteral("/my.app ($x; y)/");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    const QString englishDocument = QStringLiteral("empfehlung_l_en.html");
    {
        QFile document(exeDir + englishDocument);
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("<html></html>");
    }
    const QString binDir = dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(binDir));
    const QString record = dir.path() + QStringLiteral("/record.txt");
    {
        QFile script(binDir + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "{ printf 'cwd=%s\\n' \"$PWD\"; printf 'argc=%s\\n' \"$#\";"
                     " for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done; } > \"$RECORD.tmp\"\n"
                     "mv \"$RECORD.tmp\" \"$RECORD\"\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", binDir.toLocal8Bit() + ':' + oldPath);
    qputenv("RECORD", record.toLocal8Bit());

    DesktopDocumentOpener opener;
    openRecommendationDocument(opener, exeDir + QStringLiteral("Thermexa"), 1033);

    qputenv("PATH", oldPath);
    qunsetenv("RECORD");

    QDeadlineTimer deadline(20000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly)) << "xdg-open stand-in was not started";
    const QString text = QString::fromLocal8Bit(recorded.readAll());
    QString expectedFolder = exeDir;
    expectedFolder.chop(1); // $PWD has no trailing delimiter
    EXPECT_EQ(
        text,
        QStringLiteral("cwd=%1\nargc=1\narg=%2\n").arg(expectedFolder, exeDir + englishDocument))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/y)")))
        << "a shell interpreted the path";
}
#endif

} // namespace
