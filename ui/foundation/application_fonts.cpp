#include "ui/foundation/application_fonts.h"

#include "ui/foundation/font_foundries.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// Where Debian's fonts-wine puts its Tahoma-metric regular face. Its bold companion
// (tahomabd.ttf) is left out on purpose: only its bitmap strikes of 9 to 12 pixels are
// bold, while its outlines and its 13, 15 and 16 pixel strikes are drawn in regular
// weight, so 13-pixel bold text would come out regular. Without it, bold Tahoma is the
// regular face emboldened, which matches the bold strikes at 11 pixels pixel for pixel
// and stays bold at every other size.
#if !defined(Q_OS_WIN)
const QString tahomaFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
#endif

const QString courierNew = QStringLiteral("Courier New");
// Courier New's metric-compatible stand-ins, the first one installed wins. Nimbus Mono PS
// (fonts-urw-base35) has Courier's 600-unit advance, a real bold face and a plain zero;
// Liberation Mono's zero carries a dot that fills in at 13 pixels bold, so that "80,447"
// reads as "88,447" in the results.
const QStringList courierNewSubstitutes = {QStringLiteral("Nimbus Mono PS"),
                                           QStringLiteral("Liberation Mono")};

bool courierNewReplaced = false;
// The stand-in's name as the font database lists it, "Family [foundry]" where it holds the
// family under several foundries; empty while Courier New is not replaced or has none.
QString courierNewStandIn;

} // namespace

bool registerApplicationFonts()
{
    // Once per program: the font database does not change under it afterwards, and every
    // answer below costs a walk through fontconfig.
    static const bool tahomaAvailable = [] {
        // The installed families, looked up by their own names. QFontDatabase::hasFamily
        // would first run every name through fontconfig's substitution rules, which costs
        // about a millisecond per question and may answer with a stand-in's name.
        const QStringList families = QFontDatabase::families();
        const auto installed = [&families](const QString &family) {
            return families.contains(family, Qt::CaseInsensitive);
        };
        bool tahoma = installed(QStringLiteral("Tahoma"));
#if !defined(Q_OS_WIN)
        // Windows has its own Tahoma; elsewhere Debian's Tahoma-metric face is registered.
        if (!tahoma && QFile::exists(tahomaFile)) {
            const int id = QFontDatabase::addApplicationFont(tahomaFile);
            tahoma = id != -1 && QFontDatabase::applicationFontFamilies(id).contains(
                                     QStringLiteral("Tahoma"), Qt::CaseInsensitive);
        }
#endif
        // A family held by several foundries is listed only as "Family [foundry]", one
        // entry a foundry; the OpenType copy is the one asked for where there is one.
        const auto listedAs = [&families,
                               &installed](const QString &family) -> std::optional<QString> {
            if (const std::optional<QString> foundry = openTypeFoundry(family)) {
                const QString withFoundry = QStringLiteral("%1 [%2]").arg(family, *foundry);
                if (installed(withFoundry))
                    return withFoundry;
            }
            const QString anyFoundry = family + QStringLiteral(" [");
            const bool listed =
                installed(family) ||
                std::any_of(families.begin(), families.end(), [&anyFoundry](const QString &entry) {
                    return entry.startsWith(anyFoundry, Qt::CaseInsensitive);
                });
            return listed ? std::optional<QString>(family) : std::nullopt;
        };
        if (!installed(courierNew)) {
            for (const QString &substitute : courierNewSubstitutes) {
                if (const std::optional<QString> listed = listedAs(substitute)) {
                    // The substitution serves a QFont made from the name alone; it drops a
                    // foundry, so the windows' fonts ask for the stand-in by its own name
                    // (installedFamily).
                    QFont::insertSubstitution(courierNew, *listed);
                    courierNewStandIn = *listed;
                    break;
                }
            }
            courierNewReplaced = true;
        }
        return tahoma;
    }();
    return tahomaAvailable;
}

std::optional<SubstituteCell> substitutedFaceCell(const QString &requestedFamily, int pixelSize)
{
    // The stand-ins carry no per-size vertical metrics of Courier New's; at the one height
    // the windows use it, Courier New's cell is 12 + 4 pixels (the sum lines' 16-pixel
    // labels), where a stand-in's rounded ascent and descent differ (11 + 4, 13 + 5).
    const bool courierNewAsked =
        requestedFamily.compare(courierNew, Qt::CaseInsensitive) == 0 ||
        (!courierNewStandIn.isEmpty() &&
         requestedFamily.compare(courierNewStandIn, Qt::CaseInsensitive) == 0);
    if (courierNewReplaced && courierNewAsked && pixelSize == 13)
        return SubstituteCell{12, 4};
    return std::nullopt;
}

QString installedFamily(const QString &family)
{
    if (!courierNewStandIn.isEmpty() && family.compare(courierNew, Qt::CaseInsensitive) == 0)
        return courierNewStandIn;
    return family;
}
