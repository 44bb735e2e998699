#include "ui/controls/tactions.h"

TAction::TAction(QObject *parent) : QObject(parent) {}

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

bool TAction::Execute()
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
