// The "Fiche" page of the switch choice list.
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "protection/switch_fiche.h"
#include "protection/switch_list_form.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct SwitchFiche : ::testing::Test {
    // Every expected string below is written with a decimal point, such as "7.560kA". The current
    // settings are copied and just the separator is replaced, so the texts do not depend on the
    // machine's locale.
    SwitchFiche()
        : point([] {
              platform::TFormatSettings fs = platform::FormatSettings();
              fs.DecimalSeparator = QLatin1Char('.');
              return fs;
          }())
    {}
    platform::FormatSettingsScope point;
};

// Derated ratings fall by 10 A per position: 630 A at position 1, 590 A at 5, 530 A at 11.
TTypInter Switch630()
{
    TTypInter s{};
    s.RefInterne.setText(QStringLiteral("DZI630"));
    s.Calibre = 630;
    for (int i = 1; i <= 11; ++i)
        s.CalibreDecl.set(i, 630 - 10 * (i - 1));
    for (int i = 1; i <= 8; ++i)
        s.Icm.set(i, 20);
    // Both 255 and 0 stand for a value not given; the 690V and 1000V lines must then end after the
    // equals sign.
    s.Icm.set(7, 255);
    s.Icm.set(8, 0);
    return s;
}

TEST_F(SwitchFiche, MakingCapacitiesWithoutTheValuesNotGiven)
{
    TTypInter s = Switch630();
    const QStringList lines = SwitchIcmText(s, 0, 0, 0).Text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.at(3), QStringLiteral("  415V = 20kA"));
    EXPECT_EQ(lines.at(6), QStringLiteral("  690V = "));
    EXPECT_EQ(lines.at(7), QStringLiteral("1000V ="));
    // The association's limit on the circuit's voltage, in bold.
    const TFicheText asso = SwitchIcmText(s, 4, 36, 2);
    EXPECT_EQ(asso.BoldLine, 3);
    EXPECT_EQ(asso.Text.split(QLatin1Char('\r')).at(3), QStringLiteral("  415V = 20kA [36kA]"));
    EXPECT_EQ(SwitchIcmText(s, 4, 36, 1).Text.split(QLatin1Char('\r')).at(3), QStringLiteral("  415V = 20kA (36kA)"));
}

TEST_F(SwitchFiche, ShortTimeWithstand)
{
    TTypInter s = Switch630();
    // 12 × 630 A for 1 s, as the catalogue gives it.
    s.TIcw.set(1, TIcwPoint{1.0f, 7.56f});
    EXPECT_EQ(SwitchIcwText(s).Text, QStringLiteral("t1 = 1\"     I1 = 7.560kA"));
    // Without a point: 12 times the rating for 1 s.
    s.TIcw.set(1, TIcwPoint{0, 0});
    // The computed current carries no point number: "t" and "I" instead of "t1" and "I1".
    EXPECT_EQ(SwitchIcwText(s).Text, QStringLiteral("t = 1\"     I = 7.560kA"));
    const TFicheText derated = SwitchDeratedText(s, 5);
    EXPECT_EQ(derated.BoldLine, 4);
    EXPECT_EQ(derated.Text.split(QLatin1Char('\r')).at(4), QStringLiteral("40°C = 590A"));
}

TEST_F(SwitchFiche, BoardSideListHasNoSelectivityColumn)
{
    platform::test_support::app();
    TSwitchListRequest r;
    r.IsTab = true;
    r.Refs << QStringLiteral("DZI630");
    r.Rows << QStringLiteral("DZI630\tInterrupteur\t\t630");
    TTypInter s = Switch630();
    s.TIcw.set(1, TIcwPoint{1.0f, 7.56f});
    r.Records.push_back(s);
    // The two association lists run parallel to Records, one entry per candidate.
    r.LimAssoIcm.push_back(0);
    r.TypeAssoIcm.push_back(0);
    TFInter form(r);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fichier Interrupteurs"));
    for (int c = 13; c <= 15; ++c)
        EXPECT_FALSE(form.ColumnShown(c)) << c;
    // The page is HTML, so the plain text of SwitchIcwText appears with its blanks and its quote
    // sign escaped.
    EXPECT_TRUE(form.FicheText(1).contains(
        QStringLiteral("t1&nbsp;=&nbsp;1&quot;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;I1&nbsp;=&nbsp;7.560kA")));
}

} // namespace
