#pragma once

#include <QLocale>

// Makes `locale` the default QLocale for the lifetime of the object, then restores the
// previous default, so a test never depends on the machine's regional settings.
class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }
    ScopedDefaultLocale(const ScopedDefaultLocale &) = delete;
    ScopedDefaultLocale &operator=(const ScopedDefaultLocale &) = delete;

private:
    QLocale m_previous = QLocale();
};

inline QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

inline QLocale usEnglishLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
