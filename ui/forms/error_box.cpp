#include "ui/forms/error_box.h"

#include "core/text_ids.h"
#include "core/text_resources.h"
#include "ui/foundation/frame_centring.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The message box, centred on the screen when it is told to be.
class ErrorMessageBox : public QMessageBox
{
public:
    ErrorMessageBox(const QString &title, const QString &message, QWidget *owner)
        : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::NoButton, owner)
    {
    }

    void centreOnScreen() { m_centring = new FrameCentring(this); }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Sizes the box to its text, then places it over its owner.
        QMessageBox::showEvent(event);
        if (m_centring && !event->spontaneous())
            m_centring->centre();
    }

private:
    FrameCentring *m_centring = nullptr;
};

} // namespace

void showErrorBox(QWidget *parent, const QString &message)
{
    // Over a window on the screen, the box stands centred on that window. Before the window
    // is shown (errors during start-up) it has no place yet, and the box stands centred on
    // the screen; nor does it belong to that window, which would otherwise be created, and
    // framed by the window manager, before its time.
    QWidget *owner = parent && parent->window()->isVisible() ? parent : nullptr;
    ErrorMessageBox box(LoadText(TextId::ErrorTitle), message, owner);
    if (!owner)
        box.centreOnScreen();
    box.addButton(LoadText(TextId::OkButton), QMessageBox::AcceptRole);
    box.exec();
}
