// Device files and curve files that are damaged: a record or a curve out of
// range is left out and reported naming its file, the rest serve; random
// bytes and mutated copies of the shipped catalogues never give a record or a
// curve that is not a number.
#include "calcrules/device_record_check.h"
#include "calcrules/manufacturer_files.h"
#include "device_file_fixture.h"
#include "platform/testing/file_mutations.h"
#include "protection/curve_check.h"
#include "protection/device_curves.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fer;
using namespace fer::testing;

namespace {

const QString kBase = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");

using platform::test_support::ReadFileBytes;
using platform::test_support::WriteFileBytes;

// Points are given as (current, time) but stored time first, in slots counted from 1. The helper
// in curve_fixture.h has the same name in fer::testing; including it here would make these calls
// ambiguous, because that namespace is opened above.
TDataCourbe Curve(std::initializer_list<std::pair<double, double>> points)
{
    TDataCourbe c{};
    c.Num = 7;
    c.Nom.setText(QStringLiteral("C16"));
    int i = 1;
    for (const auto& [x, y] : points)
        c.PtData.set(i++, TPointCourbe{y, x});
    return c;
}

// A curve file is these records end to end with no header, so the tests build one by joining the
// results.
QByteArray Bytes(const TDataCourbe& c) { return QByteArray(reinterpret_cast<const char*>(&c), sizeof c); }

} // namespace

TEST(CurveCheck, PointsMustBeNumbersPositiveAndInIncreasingCurrent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ControleCourbe(Curve({{1, 100}, {2, 10}, {2, 0.01}, {50, 0.01}})), QString()) << "a vertical step";
    EXPECT_EQ(ControleCourbe(Curve({})), QString()) << "no point";
    EXPECT_FALSE(ControleCourbe(Curve({{1, 100}, {nan, 10}})).isEmpty());
    EXPECT_FALSE(ControleCourbe(Curve({{1, 100}, {2, -10}})).isEmpty());
    EXPECT_FALSE(ControleCourbe(Curve({{1, 100}, {std::numeric_limits<double>::infinity(), 1}})).isEmpty());
    EXPECT_FALSE(ControleCourbe(Curve({{5, 100}, {2, 10}})).isEmpty()) << "current going back";
    // The curve put in place of a rejected one passes the check itself, so an empty answer here
    // does not prove that a curve is real; IsCourbeValide tells the two apart.
    EXPECT_EQ(ControleCourbe(CourbeEcartee()), QString());
}

// A value out of what a device's curve can hold (an exponent damaged) and a
// tripping time that grows with the current are refused; the let-through
// curves (energy and peak, growing with the prospective current) and the
// correction curves are physically valid as they are.
TEST(CurveCheck, PhysicalRangesAndFallingTrippingTimes)
{
    // Works on a copy and sets only the kind. Curves left at kind 0 are judged as tripping curves,
    // whose time may not grow with the current; in the cases below 4 is energy, 5 peak current and
    // 11 a correction.
    const auto kind = [](TDataCourbe c, int fnc) {
        c.fnc = fnc;
        return c;
    };
    const struct {
        const char* name;
        TDataCourbe curve;
        bool sound;
    } cases[] = {
        {"tripping curve of a breaker", Curve({{16, 3600}, {32, 40}, {80, 5}, {80, 0.01}, {2000, 0.005}}), true},
        {"tripping time growing", Curve({{16, 3600}, {32, 40}, {80, 50}}), false},
        {"a current of 1e-300 A", Curve({{1e-300, 100}, {2, 10}}), false},
        {"a time of 1e200 s", Curve({{1, 1e200}, {2, 10}}), false},
        {"a current of 1e12 A", Curve({{1, 100}, {1e12, 10}}), false},
        {"let-through energy (A²s)", kind(Curve({{1, 1500}, {3, 9000}, {6, 22000}, {10, 40000}}), 4), true},
        {"let-through energy of a large fuse", kind(Curve({{10, 2e6}, {50, 3e7}, {100, 8e8}}), 4), true},
        {"peak current (kA)", kind(Curve({{1, 1.2}, {10, 4.5}, {50, 12}, {100, 18}}), 5), true},
        {"energy correction", kind(Curve({{230, 0.6}, {400, 1}, {690, 1.4}}), 11), true},
        {"energy exponent damaged", kind(Curve({{1, 1500}, {3, 1e250}}), 4), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControleCourbe(c.curve).isEmpty(), c.sound) << c.name << ": " << ControleCourbe(c.curve).toStdString();
}

// A random 265-byte curve file was one curve of any values; a bad curve among
// sound ones is skipped in its place (the next keeps its number), one warning each.
TEST(CurveFiles, DamagedCurvesAreSkippedWithOneWarningNamingTheFile)
{
    DeviceFolder dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/S4_crb_random265.crb"), dir.Path() + "R.crb"));
    TCourbesEnMemoire random;
    // The device file name is only used to find the .crb file beside it. The count includes the
    // rejected curve, which is why it is 1 and not 0.
    EXPECT_EQ(ChargeFicCourbes(random, dir.Path(), QStringLiteral("R.dmi")), 1);
    ASSERT_EQ(random.Avertissements.size(), 1);
    EXPECT_TRUE(random.Avertissements[0].contains(QDir::toNativeSeparators(dir.Path() + "R.crb")))
        << random.Avertissements[0].toStdString();
    TDataCourbe c;
    ASSERT_TRUE(CurveAt(random, 0, c));
    EXPECT_FALSE(IsCourbeValide(c));

    TDataCourbe bad = Curve({{1, 100}, {2, std::numeric_limits<double>::quiet_NaN()}});
    // A number of its own lets the search further down ask for exactly the damaged curve.
    bad.Num = 8;
    TDataCourbe good = Curve({{1, 100}, {10, 1}});
    good.Num = 9;
    good.Nom.setText(QStringLiteral("C20"));
    ASSERT_TRUE(WriteFileBytes(dir.Path() + "M.crb", Bytes(good) + Bytes(bad) + Bytes(good)));
    TCourbesEnMemoire mixed;
    // Three places are counted although only two curves are sound: the middle one keeps its
    // position, so the last stays at index 2 instead of sliding to 1.
    EXPECT_EQ(ChargeFicCourbes(mixed, dir.Path(), QStringLiteral("M.dmi")), 3);
    EXPECT_EQ(mixed.Avertissements.size(), 1);
    ASSERT_TRUE(CurveAt(mixed, 2, c));
    EXPECT_EQ(c.Num, 9) << "the curve after the skipped one keeps its place";
    ASSERT_TRUE(CurveAt(mixed, 1, c));
    EXPECT_FALSE(IsCourbeValide(c));
    // A search by number never finds the skipped curve.
    TCurveRequest r;
    r.Kind = 2;
    r.File = QStringLiteral("M.dmi");
    r.CurveKind = 5;
    // The number the damaged record carried in the file; the entry that replaced it must not
    // answer to it.
    r.Number = 8;
    TDataCourbe first, second;
    EXPECT_EQ(LitProtFichier(mixed, dir.Path(), r, first, second), 0);
    // Loaded once: the warning is not given again.
    EXPECT_EQ(ChargeFicCourbes(mixed, dir.Path(), QStringLiteral("M.dmi")), 1);
    // The second load returned 1 where the first returned the 3 curves, and the list of warnings
    // has not grown.
    EXPECT_EQ(mixed.Avertissements.size(), 1);
}

TEST(CurveFiles, ShippedCurvesAreAllSound)
{
    for (const char* name : {"DiziModulaires.dmi", "DiziBoitiers.dug", "DiziGG.fsb"}) {
        TCourbesEnMemoire curves;
        // More than one curve is required, so that an empty or missing file cannot pass as sound.
        EXPECT_GT(ChargeFicCourbes(curves, kBase, QString::fromLatin1(name)), 1) << name;
        EXPECT_TRUE(curves.Avertissements.isEmpty()) << curves.Avertissements.join('|').toStdString();
    }
}

TEST(CurveFiles, MutatedShippedCurvesNeverGiveABadPoint)
{
    // Only the first 20 records are kept, as the file is mutated, written and loaded 2000 times.
    const QByteArray seed = ReadFileBytes(kBase + "DiziModulaires.crb").left(20 * kCurveRecordSize);
    ASSERT_FALSE(seed.isEmpty());
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    int skipped = 0;
    for (const QByteArray& file : platform::test_support::MutatedFiles({seed}, 2000)) {
        ASSERT_TRUE(WriteFileBytes(folder + "F.crb", file));
        // A new store on each round is essential: the file name never changes, and a store that
        // already holds it would not read the new bytes.
        TCourbesEnMemoire curves;
        ChargeFicCourbes(curves, folder, QStringLiteral("F.dmi"));
        skipped += int(curves.Avertissements.size());
        TDataCourbe c;
        // Walks the places until CurveAt finds no more. Rejected curves are visited too, through
        // their replacement, and must also give a finite value.
        for (int n = 0; CurveAt(curves, n, c); ++n) {
            ASSERT_EQ(ControleCourbe(c), QString());
            const float y = InterpolePoints12(1, 12, c, 100);
            EXPECT_TRUE(std::isfinite(y));
        }
    }
    // Without this the test could pass on mutations that damaged nothing.
    EXPECT_GT(skipped, 0);
}

// A rating that is not a number, a magnetic minimum above its maximum: the
// record is left out of its slot and reported, naming the file.
TEST(DeviceRecords, DamagedRecordsAreLeftOutAndReported)
{
    DeviceFolder dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/S5_dmi_nan_rating.dmi"), dir.Path() + "S5.dmi"));
    TConsSlot<TTypDIS> slot{100};
    QStringList skipped;
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "S5.dmi", slot, nullptr, &skipped), 0);
    EXPECT_EQ(slot.nb, 0);
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_TRUE(skipped[0].contains("S5.dmi")) << skipped[0].toStdString();

    TTypDIS sound{};
    sound.RefInterne.setText("A");
    sound.Calibre = 16;
    sound.IrmgMin = 80;
    sound.IrmgMax = 160;
    // Each bad record is a copy of the sound one with a single fault: a rating that is no number,
    // a minimum of 1e9 above a maximum of 30, a breaking capacity of -6. A rejection can then have
    // only that cause.
    TTypDIS nan = sound;
    nan.Calibre = std::numeric_limits<double>::quiet_NaN();
    TTypDIS inverted = sound;
    inverted.IrmgMin = 1e9;
    inverted.IrmgMax = 30;
    TTypDIS negative = sound;
    negative.PdcNom.set(3, -6);
    // Two sound records enclose the three bad ones, so reading must go on after a rejection: 2 are
    // kept and 3 reported.
    ASSERT_TRUE(dir.Write("m.dmi", std::vector<TTypDIS>{sound, nan, inverted, negative, sound}));
    // The list still holds the line from the first file and would otherwise make the count 4.
    skipped.clear();
    EXPECT_EQ(LitEnTeteFichierConst(dir.Path() + "m.dmi", slot, nullptr, &skipped), 2);
    EXPECT_EQ(skipped.size(), 3);
    // Slots count from 1, and the kept records are contiguous: the fifth record of the file
    // becomes the second of the slot. Unlike curves, rejected records leave no placeholder.
    for (int i = 1; i <= slot.nb; ++i)
        EXPECT_EQ(slot.At(i)->Calibre, 16);
    EXPECT_TRUE(skipped.join('|').contains("IrmgMin")) << skipped.join('|').toStdString();
}

TEST(DeviceRecords, ShippedCataloguesAreAllSound)
{
    // One list gathers the reports of all four catalogues, so the single check at the end covers
    // them together.
    QStringList skipped;
    TConsSlot<TTypDIS> dis{20000};
    EXPECT_GT(LitEnTeteFichierConst(kBase + "DiziModulaires.dmi", dis, nullptr, &skipped), 0);
    EXPECT_GT(LitEnTeteFichierConst(kBase + "DiziBoitiers.dug", dis, nullptr, &skipped), 0);
    TConsSlot<TTypgG> gg{100};
    EXPECT_GT(LitEnTeteFichierConst(kBase + "DiziGG.fsb", gg, nullptr, &skipped), 0);
    TConsSlot<TTypInter> sw{2000};
    EXPECT_GT(LitEnTeteFichierConst(kBase + "DiziInter.itr", sw, nullptr, &skipped), 0);
    EXPECT_TRUE(skipped.isEmpty()) << skipped.join('|').toStdString();
}

namespace {

// R has to be the record type stored in the shipped file, because its size sets where the seed is
// cut. A failed ASSERT leaves only this helper, so the caller still goes on to the next catalogue.
template <class R>
void FuzzCatalogue(const QString& shipped, const QString& ext, int capacity)
{
    const QByteArray all = ReadFileBytes(shipped);
    ASSERT_GT(all.size(), kEnTeteDisSize) << shipped.toStdString();
    // The header and at most 12 records: enough to damage either part while keeping 1000 loads
    // short.
    const QByteArray seed = all.left(kEnTeteDisSize + 12 * qsizetype(sizeof(R)));
    QTemporaryDir dir;
    const QString path = dir.path() + "/F" + ext;
    int skipped = 0;
    for (const QByteArray& file : platform::test_support::MutatedFiles({seed}, 1000)) {
        ASSERT_TRUE(WriteFileBytes(path, file));
        TConsSlot<R> slot{capacity};
        QStringList lines;
        const int n = LitEnTeteFichierConst(path, slot, nullptr, &lines);
        skipped += int(lines.size());
        // The returned count must agree with the slot, otherwise the loop below could check fewer
        // records than the caller is told about.
        ASSERT_EQ(n, slot.nb);
        for (int i = 1; i <= slot.nb; ++i)
            ASSERT_EQ(ControleAppareil(*slot.At(i)), QString());
    }
    EXPECT_GT(skipped, 0);
    // Files of pure noise, sized as a header plus one, two or three whole records in turn, so that
    // their length alone gives no ground for refusal. The loop index seeds the bytes, which makes
    // a failing case repeatable.
    for (std::uint32_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(WriteFileBytes(path, platform::test_support::RandomBytes(kEnTeteDisSize + qsizetype(sizeof(R)) * (1 + i % 3), i)));
        TConsSlot<R> slot{capacity};
        // Called without the list of reports, which is optional.
        EXPECT_EQ(LitEnTeteFichierConst(path, slot), 0) << i;
    }
}

} // namespace

TEST(DeviceRecords, MutatedShippedCataloguesGiveOnlySoundRecords)
{
    // The .dmi and .dug catalogues share one record type, while .fsb and .itr have their own. The
    // last argument is the slot's capacity.
    FuzzCatalogue<TTypDIS>(kBase + "DiziModulaires.dmi", ".dmi", 20000);
    FuzzCatalogue<TTypDIS>(kBase + "DiziBoitiers.dug", ".dug", 20000);
    FuzzCatalogue<TTypgG>(kBase + "DiziGG.fsb", ".fsb", 100);
    FuzzCatalogue<TTypInter>(kBase + "DiziInter.itr", ".itr", 2000);
}
