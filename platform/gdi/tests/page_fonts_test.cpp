// The families the pages name resolve to themselves, where the machine has
// them, or to their free stand-in, whatever other faces the machine holds;
// the stand-ins that promise the metrics of their family keep its widths.
#include "platform/gdi/page_fonts.h"

#include "platform/testing/test_application.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The Windows families the program names, and the face each must be drawn
// in where the machine lacks it: this test's own list, not the program's
// table, so that a family the table leaves out is seen.
struct TNamedFamily {
    const char* family;
    const char* standIn;
};
const TNamedFamily kNamedFamilies[] = {
    // The folio and schema frames, the symbols, the settings' defaults, the
    // tables and page decorations.
    {"Arial", "Liberation Sans"},
    // The curve charts' labels.
    {"Arial Narrow", "Liberation Sans Narrow"},
    // The UPS network check window, the tables of the print documents.
    {"Courier New", "Liberation Mono"},
    // The windows' grids, the synoptic chart, the route diagram, the print
    // documents' default, a converted 5.3 project's stamp text.
    {"Tahoma", "DejaVu Sans"},
    // The configuration restore window.
    {"Segoe UI", "DejaVu Sans"},
    // The standard families of the era that projects, document models and
    // drawings users bring name for their texts.
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
};

bool Named(const QString& family)
{
    for (const TNamedFamily& n : kNamedFamilies)
        if (family.compare(QLatin1String(n.family), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The families the program's sources and data name: the frames' FONT lines,
// the drawings' font-family lists, and the fonts the code makes by name.
QSet<QString> FamiliesTheSourcesName(QStringList* where)
{
    const QString root = QStringLiteral(FERLAN_SOURCE_DIR);
    const QRegularExpression frameFont(QStringLiteral("^FONT (.+) \\d+\\s*$"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpression svgFamilies(QStringLiteral("font-family=\"([^\"]+)\""));
    const QRegularExpression codeFont(QStringLiteral(
        "(?:QFont\\s*\\w*\\s*\\(|FaceName\\s*=\\s*|FontName\\s*=\\s*|FaceName\\.setText\\(|FonteTexte,\\s*)"
        "Q(?:String|ByteArray)Literal\\(\"([^\"]+)\"\\)"));
    QSet<QString> families;
    const auto take = [&](const QString& family, const QString& file) {
        const QString f = family.trimmed();
        if (!f.isEmpty() && !families.contains(f)) {
            families.insert(f);
            *where << f + QStringLiteral(" (") + file + QLatin1Char(')');
        }
    };
    for (const char* folder : {"app", "platform", "tools", "data", "libs", "plugins"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.frame"), QStringLiteral("*.svg")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.contains(QLatin1String("/tests/")) || file.contains(QLatin1String("/bench/")) ||
                file.endsWith(QLatin1String("page_fonts.cpp")))
                continue;
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            const QString relative = file.mid(root.size() + 1);
            if (file.endsWith(QLatin1String(".frame"))) {
                for (auto m = frameFont.globalMatch(text); m.hasNext();)
                    take(m.next().captured(1), relative);
            } else if (file.endsWith(QLatin1String(".svg"))) {
                for (auto m = svgFamilies.globalMatch(text); m.hasNext();)
                    for (const QString& family : m.next().captured(1).split(QLatin1Char(',')))
                        take(family, relative);
            } else {
                for (auto m = codeFont.globalMatch(text); m.hasNext();)
                    take(m.next().captured(1), relative);
            }
        }
    }
    return families;
}

} // namespace

// Each family the program names is drawn in itself or in its stand-in, and
// the stand-in is the program's choice, not the one fontconfig would make on
// this machine (a family left out of the program's table fails here even
// where fontconfig happens to choose the same face).
TEST(PageFonts, EachNamedFamilyIsDrawnInItselfOrInItsStandIn)
{
    test_support::app();
    const QStringList installed = QFontDatabase::families();
    for (const TNamedFamily& n : kNamedFamilies) {
        SCOPED_TRACE(n.family);
        const QString family = QLatin1String(n.family), standIn = QLatin1String(n.standIn);
        EXPECT_TRUE(installed.contains(standIn, Qt::CaseInsensitive))
            << n.standIn << " is not installed (scripts/install-deps.sh installs it)";
        const QStringList substitutes = QFont::substitutes(family);
        EXPECT_TRUE(!substitutes.isEmpty() && substitutes.front().compare(standIn, Qt::CaseInsensitive) == 0)
            << "the program takes " << substitutes.join(", ").toStdString() << " for it, not " << n.standIn;
        QFont f(family);
        f.setPixelSize(40);
        const QString used = QFontInfo(f).family();
        EXPECT_TRUE(used.compare(family, Qt::CaseInsensitive) == 0 || used.compare(standIn, Qt::CaseInsensitive) == 0)
            << "drawn in " << used.toStdString() << ", not in " << n.standIn;
    }
}

// Every family the sources and the shipped data name is in the list above,
// or is itself one of the free faces installed with the suite, or a generic
// family.
TEST(PageFonts, TheSourcesNameNoFamilyOutsideTheList)
{
    test_support::app();
    QStringList where;
    const QSet<QString> families = FamiliesTheSourcesName(&where);
    EXPECT_TRUE(families.contains(QStringLiteral("Arial"))) << "the scan finds the frames' family";
    EXPECT_TRUE(families.contains(QStringLiteral("Tahoma"))) << "the scan finds the windows' family";
    QSet<QString> standIns;
    for (const TNamedFamily& n : kNamedFamilies)
        standIns.insert(QLatin1String(n.standIn));
    standIns.insert(QStringLiteral("DejaVu Sans"));
    const QSet<QString> generic{QStringLiteral("sans-serif"), QStringLiteral("serif"), QStringLiteral("monospace"),
                                QStringLiteral("Sans"), QStringLiteral("Serif")};
    QStringList unknown;
    for (const QString& w : where) {
        const QString family = w.left(w.indexOf(QStringLiteral(" (")));
        if (!Named(family) && !standIns.contains(family) && !generic.contains(family))
            unknown << w;
    }
    EXPECT_TRUE(unknown.isEmpty()) << "families with no stand-in of the test's list:\n"
                                   << unknown.join('\n').toStdString();
}

// The narrow face keeps the narrow widths: "10000" in the charts' labels is
// the width of five narrow digits, not of a regular face's.
TEST(PageFonts, TheNarrowFamilyKeepsItsNarrowWidths)
{
    test_support::app();
    QFont narrow(QStringLiteral("Arial Narrow")), regular(QStringLiteral("Arial"));
    narrow.setPixelSize(100);
    regular.setPixelSize(100);
    const double n = QFontMetricsF(narrow).horizontalAdvance(QStringLiteral("10000"));
    const double r = QFontMetricsF(regular).horizontalAdvance(QStringLiteral("10000"));
    // The digits of the narrow family are 0.82 of the regular ones.
    EXPECT_NEAR(n / r, 0.82, 0.02) << n << " against " << r;
}
