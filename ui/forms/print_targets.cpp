#include "ui/forms/print_targets.h"

#include <QPrinterInfo>

PrintTargets systemPrintTargets()
{
    PrintTargets targets;
    targets.printerInstalled = !QPrinterInfo::availablePrinterNames().isEmpty();
#if defined(Q_OS_WIN)
    targets.dialogSavesPdfWithoutPrinter = false;
#else
    targets.dialogSavesPdfWithoutPrinter = true;
#endif
    return targets;
}
