#include "app/session_bus_warm_up.h"

#include <QtGlobal>

#if !defined(Q_OS_WIN)
#include <QDBusConnection>
#endif

SessionBusWarmUp::SessionBusWarmUp()
{
#if !defined(Q_OS_WIN)
    // The connection is Qt's process-wide default one; the thread only waits for it.
    m_connecting = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (m_connecting.joinable())
        m_connecting.join();
}
