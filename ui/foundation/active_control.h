#pragma once

class QWidget;

// Records control as the active control of its window. True when that changed, i.e.
// the control is entered (the keyboard focus came from another control of the window,
// not back from another window or a popup).
bool enterActiveControl(QWidget *control);
