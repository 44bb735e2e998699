#include "core/millimetre_format.h"

#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

namespace {

struct FormatCase
{
    double value;
    const char *german;
    const char *english;
};

TEST(FormatMillimetres, RoundsHalvesAwayFromZeroWithTheGivenSeparator)
{
    const FormatCase cases[] = {
        {150.0, "150,000 mm", "150.000 mm"},
        {0.5266, "0,527 mm", "0.527 mm"},
        {0.0625, "0,063 mm", "0.063 mm"},
        {-0.125, "-0,125 mm", "-0.125 mm"},
        {-0.0004, "0,000 mm", "0.000 mm"},
        {1234.5, "1234,500 mm", "1234.500 mm"},
        {0.0, "0,000 mm", "0.000 mm"},
        {-0.0, "0,000 mm", "0.000 mm"},
        {-0.0005, "-0,001 mm", "-0.001 mm"},
        {0.0005, "0,001 mm", "0.001 mm"},
        {0.00049999, "0,000 mm", "0.000 mm"},
        {0.0004999999999999999, "0,000 mm", "0.000 mm"},
        {1.0005, "1,000 mm", "1.000 mm"}, // 1.00049999999999994 to 18 digits
        // Below the half in binary, but exactly the half in 18 significant digits.
        {0.1245, "0,125 mm", "0.125 mm"},
        {0.0195, "0,020 mm", "0.020 mm"},
        {-0.2495, "-0,250 mm", "-0.250 mm"},
        {2.675, "2,675 mm", "2.675 mm"},
        {0.9995, "1,000 mm", "1.000 mm"},
        {9999.9996, "10000,000 mm", "10000.000 mm"},
        {-999.9999, "-1000,000 mm", "-1000.000 mm"},
        {100.4, "100,400 mm", "100.400 mm"},
        {0.1 + 0.2, "0,300 mm", "0.300 mm"},
        {1234567.891, "1234567,891 mm", "1234567.891 mm"},
        {1e-300, "0,000 mm", "0.000 mm"},
        {1e20, "100000000000000000000,000 mm", "100000000000000000000.000 mm"},
        {123456789012345.6789, "123456789012345,672 mm", "123456789012345.672 mm"},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << std::setprecision(17) << c.value);
        EXPECT_EQ(formatMillimetres(c.value, QStringLiteral(",")), QString::fromUtf8(c.german));
        EXPECT_EQ(formatMillimetres(c.value, QStringLiteral(".")), QString::fromUtf8(c.english));
        // The value alone is the same text without its unit.
        EXPECT_EQ(formatMillimetreValue(c.value, QStringLiteral(",")),
                  QString::fromUtf8(c.german).chopped(3));
    }
}

TEST(FormatMillimetres, UsesTheSeparatorOfTheRegionalSettingsGivenToIt)
{
    EXPECT_EQ(formatMillimetres(0.5266, germanLocale().decimalPoint()), QStringLiteral("0,527 mm"));
    EXPECT_EQ(formatMillimetres(0.5266, usEnglishLocale().decimalPoint()),
              QStringLiteral("0.527 mm"));
    EXPECT_EQ(formatMillimetres(1234.5, QStringLiteral("٫")), QStringLiteral("1234٫500 mm"));
}

TEST(FormatMillimetres, ValuesThatAreNotFinite)
{
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatMillimetres(infinity, QStringLiteral(",")), QStringLiteral("INF mm"));
    EXPECT_EQ(formatMillimetres(-infinity, QStringLiteral(",")), QStringLiteral("-INF mm"));
    EXPECT_EQ(formatMillimetres(std::nan(""), QStringLiteral(",")), QStringLiteral("NAN mm"));
}

} // namespace
