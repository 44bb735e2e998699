#pragma once

// What assistive technology is told about a window (TForm): a frame (an application
// window) or a dialog, named by its caption. Without this a TForm, being a plain QWidget,
// would be reported as a filler, and screen readers would not announce it as a window.
// Installs the factory once; safe to call repeatedly.
void installFormAccessibility();
