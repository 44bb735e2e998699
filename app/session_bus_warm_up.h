#pragma once

#include <thread>

// Connects to the user's session bus on a worker thread while the program builds its window.
//
// On Linux Qt's accessibility bridge asks for the session bus the first time a control's
// text is set, and waits there until the connection stands: a few hundred microseconds with
// a running bus, several milliseconds where the bus is started on demand (no session bus
// yet, as on a plain X display). Asked for early on a thread of its own, the connection is
// made while the window is being built, and the bridge finds it made, or nearly so. It is
// Qt's one default connection either way: nothing connects that Qt would not have connected.
//
// Make it right after the QApplication, keep it until the event loop has ended; the
// destructor waits for the connection attempt to end. Without a session bus, or on Windows,
// where Qt does not use one, it does nothing that lasts.
class SessionBusWarmUp
{
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();

    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    std::thread m_connecting;
};
