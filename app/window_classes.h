#pragma once

// The program's windows, registered with the language switch (ui/forms/program_windows.h):
// the main window, and the information window, which is created after the start-up switch
// (its contents depend on nothing the main window holds), so that a module's description of
// it is checked before the window exists. Called before the first window is built, by the
// program's entry and by everything that starts the program's windows as it does.
void registerProgramWindowClasses();
