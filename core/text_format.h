#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Fills the "%s" places of a text from the string table: the n-th "%s" receives the n-th
// argument (empty text when there are fewer arguments) and "%%" gives "%". Arguments are
// inserted literally, so a file or component name that itself holds "%s" or "%1" is shown
// as it is. Any other "%" is kept unchanged.
QString formatMessage(QStringView pattern, const QStringList &arguments);
