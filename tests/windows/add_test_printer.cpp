// Adds a printer to the Wine prefix it runs in and makes it the default: "Thermexa Test
// Printer", printing to a file through Wine's PostScript driver. A fresh prefix has no printer
// (Wine offers those of the machine's print system, and the test machines have none), and the
// print dialog of a system without a printer does not open.

#include <windows.h>

#include <winspool.h>

#include <cstdio>

int main()
{
    wchar_t driverName[] = L"Wine PostScript Driver";
    wchar_t environment[] = L"Windows x64";
    wchar_t driverFile[] = L"wineps.drv";
    wchar_t empty[] = L"";
    wchar_t noDependentFiles[] = L"\0";
    wchar_t raw[] = L"RAW";
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = driverName;
    driver.pEnvironment = environment;
    driver.pDriverPath = driverFile;
    driver.pDataFile = driverFile;
    driver.pConfigFile = driverFile;
    driver.pHelpFile = empty;
    driver.pDependentFiles = noDependentFiles;
    driver.pMonitorName = empty;
    driver.pDefaultDataType = raw;
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE *>(&driver), APD_COPY_NEW_FILES) &&
        GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
        std::fprintf(stderr, "the driver was not added: error %lu\n", GetLastError());
        return 1;
    }

    wchar_t printerName[] = L"Thermexa Test Printer";
    wchar_t port[] = L"FILE:";
    wchar_t processor[] = L"WinPrint";
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = printerName;
    printer.pPortName = port;
    printer.pDriverName = driverName;
    printer.pPrintProcessor = processor;
    printer.pDatatype = raw;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE *>(&printer));
    if (!added && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        std::fprintf(stderr, "the printer was not added: error %lu\n", GetLastError());
        return 1;
    }
    if (added)
        ClosePrinter(added);
    if (!SetDefaultPrinterW(printerName)) {
        std::fprintf(stderr, "the printer is not the default: error %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
