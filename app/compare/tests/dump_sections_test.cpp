// The lines of the dump's record sections: how many a record gives for each
// version a project was opened as, and the values with forms of their own.
#include "compare/dump_sections.h"
#include "compare/export_rec.h"
#include "records/joule_losses.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The parts are cut to a byte, so each must lie in 0 to 255; the other fields of the record stay
// zero.
TCertify Version(int v, int r, int i)
{
    TCertify c{};
    c.Version = uint8_t(v);
    c.Revision = uint8_t(r);
    c.Indice = uint8_t(i);
    return c;
}

// Taken as Latin-1, a byte keeps its value as a character: A8 is compared as U+00A8. The text must
// end with a line end: the split then leaves an empty last piece, which is dropped. Without that
// end a real line would be lost and each count would be one short. An empty text gives no lines.
QStringList Split(const TDumpText& text)
{
    QStringList lines = QString::fromLatin1(text.bytes().data(), qsizetype(text.bytes().size())).split("\r\n");
    lines.removeLast();
    return lines;
}

// Each call writes into a text of its own, so the counts and positions tested below start at the
// section's first line, index 0.
template <class F>
QStringList Section(const TCertify& version, F&& write)
{
    TDumpText text;
    TSectionLines w(text, version);
    write(w);
    return Split(text);
}

// Leaves the study as WriteCirLines or the export hands it over, for the tests that look only at
// the circuit's other lines.
const auto kNoStudy = [](const TRecCir&, TPertesJoule&) {};

std::string Real(double v)
{
    TDumpText t;
    t.real(v);
    return t.bytes();
}

} // namespace

TEST(DumpValues, RealsInTheGeneralFormatOf15Digits)
{
    // 0.1f widened to double is 0.10000000149011612, hence 0.100000001490116 at 15 digits. The
    // plain form holds from 0.0001 up to 999999999999999; 0.00005 and 1E15 take the exponent form,
    // with no plus sign and no padding zeros. The form is chosen after rounding:
    // 9.999999999999996E-5 rounds to 1E-4, so it is written 0.0001. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {double(0.1f), "0.100000001490116"},      {1E-6, "1E-6"},
        {double(1E-6f), "9.99999997475243E-7"},   {0.0, "0"},
        {-0.0, "0"},                              {0.0001, "0.0001"},
        {0.00005, "5E-5"},                        {double(0.8f), "0.800000011920929"},
        {400.0, "400"},                           {-1.5, "-1.5"},
        {1E15, "1E15"},                           {999999999999999.0, "999999999999999"},
        {2.98765436566622E-38, "2.98765436566622E-38"}, {1.5E300, "1.5E300"},
        // Rounded up to 15 digits, into the next power of ten and format.
        {9.99999999999999E-5, "9.99999999999999E-5"}, {9.999999999999996E-5, "0.0001"},
        {999999999999999.6, "1E15"},              {-9.999999999999997, "-10"},
        {0.1234567890123456, "0.123456789012346"}, {123456789012345.6, "123456789012346"},
        {1.000000000000004E22, "1E22"},           {5E-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Real(c.value), c.text) << c.text;
}

TEST(DumpValues, RealsAsTheProgramsFloatTextWritesThem)
{
    // The dump writes a point whatever separator the program's settings hold, so the comparison
    // needs settings with a point. They are changed in a copy, which leaves the program's own as
    // they were.
    platform::TFormatSettings point = platform::FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    // A fixed seed, so a failing value comes back on the next run.
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> exponent(-45, 40);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (const double v : {9.999999999999996E-5, 999999999999999.6, -9.999999999999997, 1.000000000000004E22, 5E-324,
                           0.1234567890123456, 1.0000000000000049, 99999.99999999999, 2.5, 0.15})
        EXPECT_EQ(Real(v), platform::FloatToStr(v, point).toStdString()) << v;
    for (int i = 0; i < 50000; ++i) {
        const double d = mantissa(random) * std::pow(10.0, exponent(random));
        // Next to the value, the doubles just below and above it: the digits
        // past the 15th of neighbours differ.
        for (const double v : {d, double(float(d)), std::round(d), std::nextafter(d, 0.0), std::nextafter(d, 1E300)}) {
            // Values reach about 1E41, past the largest float (about 3.4E38), so the passage
            // through float can give an infinity, which has no digits to compare.
            if (!std::isfinite(v))
                continue;
            ASSERT_EQ(Real(v), platform::FloatToStr(v, point).toStdString()) << v;
        }
    }
}

TEST(DumpSections, LineCountsFollowTheVersionAsOpened)
{
    const TRecSource src{};
    const TRecTab tab{};
    const TRecKan kan{};
    struct Case {
        TCertify version;
        int gen, tab, kan;
    };
    // The version is compared as three numbers, the first one leading: 5.16.0 counts as later than
    // 5.8.0, and 6.0.0 keeps the longest layouts though its revision is 0. The third number
    // matters too: from 5.7.1 to 5.7.2 the first count goes from 155 to 158 while the other two
    // stay.
    const Case cases[] = {
        {Version(4, 9, 0), 114, 217, 159}, {Version(5, 4, 3), 114, 217, 159}, {Version(5, 5, 0), 132, 228, 159},
        {Version(5, 6, 2), 144, 257, 159}, {Version(5, 7, 0), 155, 264, 165}, {Version(5, 7, 1), 155, 324, 222},
        {Version(5, 7, 2), 158, 324, 222}, {Version(5, 8, 0), 158, 324, 222}, {Version(5, 16, 0), 158, 324, 222},
        {Version(6, 0, 0), 158, 324, 222},
    };
    for (const Case& c : cases) {
        const QString v = QStringLiteral("%1.%2.%3").arg(c.version.Version).arg(c.version.Revision).arg(c.version.Indice);
        EXPECT_EQ(Section(c.version, [&](TSectionLines& w) { WriteGenLines(w, src); }).size(), c.gen) << v.toStdString();
        EXPECT_EQ(Section(c.version, [&](TSectionLines& w) { WriteTabLines(w, tab); }).size(), c.tab) << v.toStdString();
        EXPECT_EQ(Section(c.version, [&](TSectionLines& w) { WriteKanLines(w, kan); }).size(), c.kan) << v.toStdString();
    }
}

TEST(DumpSections, ACircuitsLinesFollowItsKindEarthNetworkAndVersion)
{
    struct Case {
        const char* name;
        TCertify version;
        uint8_t receiver, protection, earth;
        int lines; // without the section line
    };
    // Earth type 2 adds 15 lines (290 to 305) in 5.16 and 6.0, but none in 5.7.2, where both
    // circuits give 289. Earth type 1 and receivers 0 and 255 leave the ordinary 290.
    const Case cases[] = {
        {"internal, base 15, 5.4", Version(5, 4, 0), 10, 15, 0, 140},
        {"ordinary, 5.7.1", Version(5, 7, 1), 1, 3, 0, 287},
        {"ordinary, 5.7.2", Version(5, 7, 2), 1, 3, 0, 289},
        {"ordinary, 5.8", Version(5, 8, 0), 1, 3, 0, 290},
        {"ordinary, 5.16", Version(5, 16, 0), 0, 3, 1, 290},
        {"receiver 255, 5.16", Version(5, 16, 0), 255, 3, 0, 290},
        {"bare copper, 5.16", Version(5, 16, 0), 1, 3, 2, 305},
        {"bare copper, 6.0", Version(6, 0, 0), 1, 3, 2, 305},
        {"bare copper, 5.7.2", Version(5, 7, 2), 1, 3, 2, 289},
    };
    for (const Case& c : cases) {
        TRecCir r{};
        r.DataSais.TypRecepteur = c.receiver;
        r.DataSais.ProtBase = c.protection;
        r.ReseauTerre.TypeResTerre = decltype(r.ReseauTerre.TypeResTerre)(c.earth);
        const QStringList lines = Section(c.version, [&](TSectionLines& w) { WriteCirLines(w, r, kNoStudy); });
        EXPECT_EQ(lines.size(), c.lines) << c.name;
        // The record's texts are empty, so only the fixed blanks, diaeresis and brackets remain.
        // value() gives an empty string past the end, so a section that is too short fails here
        // without a bad index.
        EXPECT_EQ(lines.value(1), QStringLiteral("RepCir=  \u00A8  ()")) << c.name;
    }
}

TEST(DumpSections, ValuesWithFormsOfTheirOwn)
{
    TRecCir r{};
    r.DataSais.TypRecepteur = 1;
    r.DataResult.Cable.setText(QStringLiteral("3*16"));
    r.DataResult.Neutre.setText(QStringLiteral("3x16"));
    r.CtrlX1.ICC1 = 12.5f;
    r.IsVerifIcu = true;
    r.DataHors.CirModifDonn = std::nan("");
    struct Case {
        TContenu contenu;
        const char* icc1;
    };
    // The record keeps 12.5 in all four passes; the cable's content alone decides whether that
    // value or 0 is written.
    for (const Case c : {Case{TContenu::tc3P, "ICC1=0"}, Case{TContenu::tc3PN, "ICC1=12.5"},
                         Case{TContenu::tc3PPEN, "ICC1=12.5"}, Case{TContenu::tc3PT, "ICC1=0"}}) {
        r.DataSais.CabContenu = c.contenu;
        const QStringList lines =
            Section(Version(5, 16, 0), [&](TSectionLines& w) { WriteCirLines(w, r, kNoStudy); });
        // contains() compares whole lines, so "ICC1=0" is not satisfied by a longer key or value,
        // and the plain and "#" forms of IsVerifIcu must both be present.
        EXPECT_TRUE(lines.contains(c.icc1)) << c.icc1;
        // The star becomes a capital X in the cable's line, while the neutral's small x below is
        // kept as entered.
        EXPECT_TRUE(lines.contains("#Cable=3X16"));
        EXPECT_TRUE(lines.contains("#Neutre=3x16"));
        EXPECT_TRUE(lines.contains("IsVerifIcu=1"));
        EXPECT_TRUE(lines.contains("#IsVerifIcu=1"));
        // No date in the field: the date of day 0, and the next line as usual.
        const int date = int(lines.indexOf(QRegularExpression("^#CirModifDonn=.*")));
        // indexOf gives -1 for a missing line; stopping here keeps the reads below within the
        // list.
        ASSERT_GE(date, 0);
        EXPECT_TRUE(lines[date].contains("1899")) << lines[date].toStdString();
        EXPECT_TRUE(lines[date + 1].startsWith("#CirModifConst=")) << lines[date + 1].toStdString();
    }

    TRecKan kan{};
    kan.PMoyInstalS = 12.5f;
    // The -1 must keep its sign, and the 255 below must not turn into -1.
    kan.KanData.UsKan = -1;
    kan.KanData.KanNeutre = 255;
    const QStringList k = Section(Version(5, 16, 0), [&](TSectionLines& w) { WriteKanLines(w, kan); });
    // The accent is part of this key; the last line of WriteTabLines, checked below, has the same
    // key without it.
    EXPECT_EQ(k.last(), QStringLiteral("PMoyIn\u00E9stalS=12.5"));
    EXPECT_EQ(k.count("#IzNeutre=0"), 3);
    EXPECT_TRUE(k.contains("UsKan=-1"));
    EXPECT_EQ(k.first(), "KanNeutre=255");

    TRecTab tab{};
    tab.TabData.RepTab.setText(QStringLiteral("TD1"));
    tab.DCDataN.IcuDC = 10;
    tab.DCDataS.IcuDC = 20;
    tab.NSData.TempoTN = -1;
    const QStringList t = Section(Version(5, 16, 0), [&](TSectionLines& w) { WriteTabLines(w, tab); });
    EXPECT_EQ(t.value(3), "RepTab=TD1");
    // Two parts of the record write the same key, so only the position tells them apart: a swap
    // would still pass contains(). A line added or removed before them moves both numbers.
    EXPECT_EQ(t.indexOf("IcuDC=10"), 145);
    EXPECT_EQ(t.indexOf("IcuDC=20"), 148);
    EXPECT_TRUE(t.contains("TempoTN=-1"));
    EXPECT_EQ(t.last(), "PMoyInstalS=0");
}

TEST(DumpSections, TheJouleLossLinesCarryTheCircuitsStudy)
{
    TRecCir r{};
    r.DataSais.TypRecepteur = 3;
    r.CirEx.GUID.setText(QStringLiteral("{G}"));
    QString askedFor;
    int asked = 0;
    const QStringList lines = Section(Version(5, 16, 0), [&](TSectionLines& w) {
        WriteCirLines(w, r, [&](const TRecCir& cir, TPertesJoule& pj) {
            askedFor = cir.CirEx.GUID.text();
            ++asked;
            pj.IsPJActiver = true;
            pj.CumulPJSectionBasePrix.set(2, 7.5f);
            pj.CumulPJSectionOptimiseePrix.set(2, 2.25f);
            pj.AnneeMax = 30;
        });
    });
    // One call must serve all the study's lines of a circuit.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedFor, "{G}");
    // The study's lines begin right after VitalDU. The index must be above 0 because the line
    // before it is read.
    const int at = int(lines.indexOf("IsPJActiver=1"));
    ASSERT_GT(at, 0);
    EXPECT_TRUE(lines[at - 1].startsWith("VitalDU="));
    EXPECT_TRUE(lines.contains("CumulPJSectionBasePrix[2]=7.5"));
    EXPECT_TRUE(lines.contains("CumulPJSectionOptimiseePrix[2]=2.25"));
    EXPECT_TRUE(lines.contains("AnneeMax=30"));
}

// A failure inside a section is shown once; its missing lines come as keys
// without values, so the dump keeps the line count of its partner, and the
// next record is written whole.
TEST(DumpSections, AFailureInASectionKeepsItsLineCount)
{
    TRecCir r{};
    r.DataSais.TypRecepteur = 1;
    r.DataSais.RepCir.setText(QStringLiteral("C9"));
    TExportRec whole, failing;
    whole.FJouleLosses = kNoStudy;
    whole.ExportCir(r);
    whole.ExportCir(r);
    int calls = 0;
    // Only the first record's study throws. The second leaves its study untouched, as kNoStudy
    // does, so its lines can be compared with the whole dump's.
    failing.FJouleLosses = [&](const TRecCir&, TPertesJoule&) {
        if (++calls == 1)
            throw std::runtime_error("base verrouillée");
    };
    platform::DialogTestHook::reset();
    // Answers the dialog in the user's place, so the export can go on after the failure.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) { return platform::DialogAnswer{1, std::nullopt, QString()}; });
    failing.ExportCir(r);
    failing.ExportCir(r);
    EXPECT_EQ(platform::DialogTestHook::shown().size(), 1u);
    EXPECT_EQ(calls, 2);
    platform::DialogTestHook::reset();
    const QStringList cut = Split(failing.FText), all = Split(whole.FText);
    ASSERT_EQ(cut.size(), all.size());
    // The same circuit is exported twice, so the first record fills the first half of the lines.
    const int half = int(all.size() / 2);
    const int pj = int(all.indexOf(QRegularExpression("^IsPJActiver=.*")));
    ASSERT_GT(pj, 0);
    for (int i = 0; i < all.size(); ++i) {
        // Before the study and in the second record the lines are equal. From the study to the end
        // of the first record only the key and its sign remain: "AnneeMax=30" has its sign at 8,
        // and left(9) gives "AnneeMax=".
        if (i < pj || i >= half)
            EXPECT_EQ(cut[i], all[i]) << i;
        else
            EXPECT_EQ(cut[i], all[i].left(all[i].indexOf('=') + 1)) << i;
    }
}
