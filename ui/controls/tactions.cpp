#include "ui/controls/tactions.h"

QKeySequence keySequenceOfShortCut(int shortCut)
{
    const int virtualKey = shortCut & 0xFF;
    int key = 0;
    if ((virtualKey >= 0x41 && virtualKey <= 0x5A) || (virtualKey >= 0x30 && virtualKey <= 0x39))
        key = virtualKey; // Qt's codes of letters and digits are their upper-case characters
    else if (virtualKey >= 0x70 && virtualKey <= 0x7B)
        key = Qt::Key_F1 + (virtualKey - 0x70);
    if (key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & 0x2000)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & 0x4000)
        modifiers |= Qt::ControlModifier;
    if (shortCut & 0x8000)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

TAction::TAction(QObject *parent) : QObject(parent) {}

void TAction::setShortCut(int shortCut)
{
    if (shortCut == m_shortCut)
        return;
    m_shortCut = shortCut;
    emit changed();
}

void TAction::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit changed();
}

void TAction::setHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit changed();
}

void TAction::setField(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void TAction::setEnabled(bool enabled)
{
    setField(m_enabled, enabled);
}

void TAction::setVisible(bool visible)
{
    setField(m_visible, visible);
}

void TAction::setChecked(bool checked)
{
    setField(m_checked, checked);
}

bool TAction::execute()
{
    if (!m_enabled)
        return false;
    emit OnExecute(this);
    return true;
}

TActionList::TActionList(QObject *parent) : QObject(parent) {}

QList<TAction *> TActionList::actions() const
{
    return findChildren<TAction *>(QString(), Qt::FindDirectChildrenOnly);
}

TImageList::TImageList(QObject *parent) : QObject(parent) {}
