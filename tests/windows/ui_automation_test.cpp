// What a screen reader on Windows meets: the main window answers UI Automation through Qt's
// Windows accessibility bridge, as a client in another thread asks for it. A Qt built without
// accessibility leaves the window's WM_GETOBJECT unanswered, and a client then reads only what
// Windows itself knows of the window (its Win32 class), not the window's own class.

#include "support/program_folder.h"
#include "support/started_program.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <uiautomation.h>

#include <chrono>
#include <future>
#include <string>

static_assert(QT_CONFIG(accessibility), "Qt for Windows was built without accessibility");

namespace {

// What a UI Automation client in a thread of its own reads of a window's element: the
// properties only the window's own provider knows (Windows' default one for a window answers
// with the window class of Win32 and "Win32" as the framework).
struct ClientView
{
    HRESULT found = E_FAIL;
    std::wstring name;
    std::wstring className;
    std::wstring framework;
};

std::wstring stringProperty(HUIANODE node, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring read;
    if (SUCCEEDED(UiaGetPropertyValue(node, property, &value)) && value.vt == VT_BSTR)
        read = std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return read;
}

ClientView askAsAClient(HWND window)
{
    ClientView view;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HUIANODE node = nullptr;
    view.found = UiaNodeFromHandle(window, &node);
    if (SUCCEEDED(view.found) && node) {
        view.name = stringProperty(node, UIA_NamePropertyId);
        view.className = stringProperty(node, UIA_ClassNamePropertyId);
        view.framework = stringProperty(node, UIA_FrameworkIdPropertyId);
        UiaNodeRelease(node);
    }
    CoUninitialize();
    return view;
}

class UiAutomation : public testing::Test
{
protected:
    void SetUp() override { folder.copyTables(); }
    ProgramFolder folder;
};

TEST_F(UiAutomation, TheMainWindowAnswersWithAProviderOfQtsBridge)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    const HWND window = reinterpret_cast<HWND>(program.main().winId());
    // What Windows sends a window when a client asks for its UI Automation element.
    const LRESULT answer = SendMessageW(window, WM_GETOBJECT, 0, LPARAM(UiaRootObjectId));
    EXPECT_NE(answer, 0) << "the window gave UI Automation no provider";
    EXPECT_TRUE(QAccessible::isActive()) << "the request did not switch accessibility on";
}

TEST_F(UiAutomation, AClientReadsTheWindowFromQtsProvider)
{
    StartedProgram program(folder);
    ASSERT_TRUE(program.showMain());
    const HWND window = reinterpret_cast<HWND>(program.main().winId());
    // The client's requests are answered by this thread, so it keeps handling events meanwhile.
    std::future<ClientView> asked = std::async(std::launch::async, askAsAClient, window);
    while (asked.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QTest::qWait(10);
    const ClientView view = asked.get();
    ASSERT_TRUE(SUCCEEDED(view.found)) << "no element for the window: " << std::hex << view.found;
    EXPECT_EQ(QString::fromStdWString(view.framework), QStringLiteral("Qt"));
    EXPECT_EQ(QString::fromStdWString(view.className), QStringLiteral("TfrmMain"));
    EXPECT_EQ(QString::fromStdWString(view.name), program.main().windowTitle());
}

} // namespace
