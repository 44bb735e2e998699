#pragma once

// Windows with the handler slots the built-in descriptions bind, for reading those
// descriptions with the program's real controls. Each handler records its call.

#include "ui/controls/tform.h"

#include <QStringList>

class HandlerRecordingForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList calls; // "handler:sender"

protected:
    void record(const char *handler, QObject *sender)
    {
        calls.append(QString::fromLatin1(handler) + QLatin1Char(':') +
                     (sender ? sender->objectName() : QStringLiteral("null")));
    }
};

class ControlTestMainWindow : public HandlerRecordingForm
{
    Q_OBJECT
public:
    using HandlerRecordingForm::HandlerRecordingForm;

public slots:
    void FormCreate(QObject *Sender) { record("FormCreate", Sender); }
    void FormShow(QObject *Sender) { record("FormShow", Sender); }
    void FormClose(QObject *Sender) { record("FormClose", Sender); }
    void mniSpracheClick(QObject *Sender) { record("mniSpracheClick", Sender); }
    void actExitExecute(QObject *Sender) { record("actExitExecute", Sender); }
    void actInfoExecute(QObject *Sender) { record("actInfoExecute", Sender); }
    void actPrintExecute(QObject *Sender) { record("actPrintExecute", Sender); }
    void actCopyExecute(QObject *Sender) { record("actCopyExecute", Sender); }
    void cmbAuswahlChange(QObject *Sender) { record("cmbAuswahlChange", Sender); }
    void cmbAuswahlEnter(QObject *Sender) { record("cmbAuswahlEnter", Sender); }
    void lblEmpfehlungenClick(QObject *Sender) { record("lblEmpfehlungenClick", Sender); }
};

class ControlTestInfoWindow : public HandlerRecordingForm
{
    Q_OBJECT
public:
    using HandlerRecordingForm::HandlerRecordingForm;

public slots:
    void FormShow(QObject *Sender) { record("FormShow", Sender); }
    void Image1Click(QObject *Sender) { record("Image1Click", Sender); }
};
