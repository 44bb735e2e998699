#pragma once

// What the system can print the result sheet on, as the print action asks before it opens
// the print dialog: a locked-down or fresh machine may have no printer at all.
struct PrintTargets
{
    bool printerInstalled = false;
    // Whether the toolkit's print dialog still saves the sheet as a PDF file when no printer is
    // installed: the toolkit's own dialog does (Linux); Windows' dialog offers only the
    // system's printers, and none opens without one.
    bool dialogSavesPdfWithoutPrinter = false;
};

// The system's print targets now.
PrintTargets systemPrintTargets();
