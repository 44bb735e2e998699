#pragma once

#include <functional>

class QString;
class QWidget;

// Shows the program's error message box: the error icon, one button and the message.
// The title ("Fehler") and the button text ("OK") come from the active string table like
// every platform text, so they follow the language. The box stands centred on `parent`'s
// window while that is on the screen, else (during start-up) centred on the screen.
void showErrorBox(QWidget *parent, const QString &message);

// Where a window sends the errors it shows to the user. The program passes showErrorBox;
// tests pass a recorder so that no modal box blocks them.
using ErrorPresenter = std::function<void(QWidget *parent, const QString &message)>;
