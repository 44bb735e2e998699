#pragma once

// Turns one value of a window description into a QVariant of the type of the property it
// is written to, or says why it does not fit. Component references and collections (the
// QObject-pointer properties) are the reader's business, not this file's.

#include <QString>
#include <QVariant>

class DescriptionValue;
class QMetaProperty;

struct ConvertedValue
{
    QVariant value;
    QString problem; // empty when the value fits

    bool fits() const { return problem.isEmpty(); }
};

ConvertedValue convertDescriptionValue(const DescriptionValue &value,
                                       const QMetaProperty &property);
