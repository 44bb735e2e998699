#pragma once

// What the window tests build on: the shared program folder and started program, and two
// readings of the windows only these tests need (the painted client area, the status text).

#include "support/program_folder.h"
#include "support/qt_printers.h"
#include "support/started_program.h"
#include "support/text_rendering.h"
#include "support/window_parts.h"

#include <QImage>
#include <QString>

class TForm;
class TfrmMain;

// The client area of a window as painted.
QImage grabClient(TForm &window);

// The text of the status bar's first panel.
QString statusText(const TfrmMain &window);

// Chooses the entry `text` of the list `name` as the user does, with the arrow keys of the
// closed list: each step is a change of the list, and the window is told of it. A list without
// that entry is a test failure.
void chooseEntry(TfrmMain &window, const char *name, const char *text);
