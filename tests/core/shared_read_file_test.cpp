#include "core/shared_read_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SharedReadFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("DeltaL.tab"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("L;ØD;100°C\n");
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SharedReadFileTest, ReadsTheFile)
{
    QFile file(path);
    ASSERT_TRUE(openForSharedReading(file));
#if !defined(Q_OS_WIN)
    EXPECT_EQ(file.fileName(), path);
#endif
    EXPECT_EQ(file.readAll(), QByteArray("L;ØD;100°C\n"));
}

TEST_F(SharedReadFileTest, MissingFileDoesNotOpen)
{
    QFile file(dir.filePath(QStringLiteral("DeltaK.tab")));
    EXPECT_FALSE(openForSharedReading(file));
    EXPECT_FALSE(file.isOpen());
}

// While a table is read, others may read it too; writing is refused where the system can
// refuse it (Windows). Elsewhere no mandatory lock exists, and a writer gets through.
TEST_F(SharedReadFileTest, OthersMayReadButOnlyWindowsKeepsWritersOut)
{
    QFile table(path);
    ASSERT_TRUE(openForSharedReading(table));

    QFile reader(path);
    EXPECT_TRUE(reader.open(QIODevice::ReadOnly)) << "another program must be able to read";
    QFile writer(path);
#if defined(Q_OS_WIN)
    EXPECT_FALSE(writer.open(QIODevice::ReadWrite)) << "no one may write the table meanwhile";
#else
    EXPECT_TRUE(writer.open(QIODevice::ReadWrite)) << "this system has no mandatory lock";
#endif
}

#if defined(Q_OS_WIN)
// Another program holds the table open for writing: it cannot be read meanwhile.
TEST_F(SharedReadFileTest, ATableOpenForWritingElsewhereDoesNotOpen)
{
    QFile writer(path);
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    QFile table(path);
    EXPECT_FALSE(openForSharedReading(table));
    writer.close();
    EXPECT_TRUE(openForSharedReading(table)) << "once the writer is done, the table opens";
}
#endif

} // namespace
