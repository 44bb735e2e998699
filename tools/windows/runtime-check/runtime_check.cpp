// Built by build-toolchain.sh before Qt: it fails to compile or link where the unpacked
// MinGW-w64 headers and runtime do not fit the compiler or lack what Qt's Windows platform
// needs. Running it is not needed; linking proves the libraries agree.

#include <windows.h>

#include <dwrite_3.h>
#include <uiautomation.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

static_assert(__MINGW64_VERSION_MAJOR == THERMEXA_MINGW_VERSION,
              "the compiler read another release's MinGW-w64 headers");

int main(int argc, char **)
{
    // The UI Automation interfaces Qt's accessibility implements and raises events through
    // (the one newer than these, ISelectionProvider2, Qt declares itself).
    const IID interfaces[] = {__uuidof(IRawElementProviderSimple),
                              __uuidof(IRawElementProviderFragment),
                              __uuidof(IRawElementProviderFragmentRoot),
                              __uuidof(IInvokeProvider),
                              __uuidof(IToggleProvider),
                              __uuidof(ISelectionProvider),
                              __uuidof(ISelectionItemProvider),
                              __uuidof(IExpandCollapseProvider),
                              __uuidof(IGridProvider),
                              __uuidof(IGridItemProvider),
                              __uuidof(ITableProvider),
                              __uuidof(ITableItemProvider),
                              __uuidof(IRangeValueProvider),
                              __uuidof(IValueProvider),
                              __uuidof(ITextProvider),
                              __uuidof(ITextProvider2),
                              __uuidof(ITextRangeProvider),
                              __uuidof(IWindowProvider)};
    if (argc > 1) {
        // Never run by the build; these calls make the linker resolve the import libraries.
        UiaHostProviderFromHwnd(nullptr, nullptr);
        UiaRaiseAutomationEvent(nullptr, UIA_Invoke_InvokedEventId);
        DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory3), nullptr);
    }
    std::mutex mutex;
    int counted = 0;
    std::thread thread([&] {
        const std::lock_guard lock(mutex);
        ++counted;
    });
    thread.join();
    try {
        throw std::runtime_error("thrown");
    } catch (const std::exception &error) {
        std::cout << error.what() << ' ' << counted << ' '
                  << std::filesystem::current_path().string() << ' ' << sizeof interfaces << '\n';
    }
    return 0;
}
