// The start-up connection to the session bus: it is Qt's own default connection, made on the
// worker thread (so that later requests find it made), and without a reachable bus it ends
// without holding the program up.

#include "app/session_bus_warm_up.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

const char *const busVariable = "DBUS_SESSION_BUS_ADDRESS";

// A session bus of the test's own, ended with the test.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace

TEST(SessionBusWarmUp, MakesQtsDefaultConnection)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "no dbus-daemon to start a bus with";
    const PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "the private bus did not start";
    qputenv(busVariable, bus.address().toUtf8());
    {
        const SessionBusWarmUp warmUp;
    }

    // Made already: with the address pointing nowhere now, Qt's session bus is still the
    // connection the warm-up made.
    qputenv(busVariable, "unix:path=/nonexistent/bus");
    const QDBusConnection connection = QDBusConnection::sessionBus();
    EXPECT_TRUE(connection.isConnected()) << connection.lastError().message().toStdString();
    EXPECT_FALSE(connection.baseService().isEmpty());
}

TEST(SessionBusWarmUp, EndsWithoutABus)
{
    qputenv(busVariable, "unix:path=/nonexistent/bus");
    {
        const SessionBusWarmUp warmUp;
    }
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
}
