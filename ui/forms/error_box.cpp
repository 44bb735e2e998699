#include "ui/forms/error_box.h"

#include "core/text_ids.h"
#include "core/text_resources.h"

#include <QMessageBox>
#include <QPushButton>

void showErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, LoadText(TextId::ErrorTitle), message,
                    QMessageBox::NoButton, parent);
    box.addButton(LoadText(TextId::OkButton), QMessageBox::AcceptRole);
    box.exec();
}
