// Curve files in memory, finding a device's curves and reading them.
#include "curve_fixture.h"
#include "protection/device_curves.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace fer;
using fer::testing::Curve;

namespace {

// The total-clearing curve of a 63 A gG fuse: (current A, time s).
TDataCourbe Gg63(int minMax = 0) { return Curve({{100.8, 3600}, {320, 5}, {550, 0.4}, {1260, 0.01}}, "63", 0, minMax); }

bool WriteCurves(const QString& path, const std::vector<TDataCourbe>& curves)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const TDataCourbe& c : curves)
        f.write(reinterpret_cast<const char*>(&c), sizeof c);
    return true;
}

// The file's modification time put back, as for a file written long ago.
bool Age(const QString& path, int seconds)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// The first abscissa of the curves of a device file, read into a fresh memory.
double FirstX(const QString& folder, const QString& file)
{
    TCourbesEnMemoire mem;
    TDataCourbe c;
    return ChargeFicCourbes(mem, folder, file) > 0 && CurveAt(mem, 0, c) ? c.PtData.at(1).x : -1;
}

} // namespace

TEST(CurveInterpolation, LogLogBetweenTwoPoints)
{
    EXPECT_NEAR(InterpoleLogLog(5, 0.4, 320, 550, 400), 1.766, 0.001);
    EXPECT_DOUBLE_EQ(InterpoleLogLog(5, 0.4, 320, 320, 400), 5); // equal abscissas
    for (const auto& [y1, y2, x1, x2, x] : std::vector<std::array<double, 5>>{
             {0, 0.4, 320, 550, 400}, {5, -1, 320, 550, 400}, {5, 0.4, 0, 550, 400}, {5, 0.4, 320, 550, 0}}) {
        const double y = InterpoleLogLog(y1, y2, x1, x2, x);
        EXPECT_FALSE(std::isnan(y));
        EXPECT_EQ(y, y1);
    }
}

TEST(CurveInterpolation, PointsOfACurve)
{
    const TDataCourbe g = Gg63();
    struct Case {
        double x;
        double y, tolerance;
    } cases[] = {
        {400, 1.77, 0.005},
        {200, 72.7, 0.05},
        {320, 5.0, 1e-6},
        {550, 0.4, 1e-6},
        {50, 3600, 1e-3}, // before the first point: the first value
        {2000, 0.01 * std::pow(2000.0 / 1260, std::log(0.01 / 0.4) / std::log(1260.0 / 550)), 1e-6},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(InterpolePoints12(0, 0, g, c.x), c.y, c.tolerance) << c.x;
    // A repeated last point: the last distinct segment is extended.
    TDataCourbe rep = Curve({{100, 10}, {200, 1}, {200, 1}});
    EXPECT_NEAR(InterpolePoints12(0, 0, rep, 400), 0.1, 1e-6);
    EXPECT_EQ(DernierPointCourbe(rep, 3), 1);
    EXPECT_EQ(DernierPointCourbe(Curve({{1, 1}, {1, 1}}), 2), 0);
    // Two points at the same x: the first value.
    TDataCourbe same = Curve({{100, 10}, {100, 5}, {200, 1}});
    EXPECT_NEAR(InterpolePoints12(0, 0, same, 100), 10, 1e-6);
    // Points 10 to 12 empty: points 1 to 9 serve.
    TDataCourbe nine{};
    for (int i = 1; i <= 9; ++i)
        nine.PtData.set(i, TPointCourbe{1000.0 / i, 10.0 * i});
    EXPECT_NEAR(InterpolePoints12(0, 0, nine, 45), 1000.0 / 4.5, 1e-3);
    EXPECT_NEAR(InterpolePoints12(0, 0, nine, 180), 1000.0 / 18, 1e-3);
    // No valid point: −1, never 0.
    EXPECT_EQ(InterpolePoints12(0, 0, TDataCourbe{}, 10), -1);
    EXPECT_FALSE(IsCourbeValide(TDataCourbe{}));
    EXPECT_TRUE(IsCourbeValide(g));
    // A single point gives its value.
    EXPECT_EQ(InterpolePoints12(0, 0, Curve({{10, 3}}), 100), 3);
}

TEST(CurveFiles, LoadedOnceAndFoundByNameOrNumber)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const TDataCourbe breaker0 = Curve({{10, 100}, {50, 0.01}}, "C", 7, 0, 0, 1);
    const TDataCourbe breaker1 = Curve({{20, 100}, {100, 0.01}}, "C", 7, 1, 0, 1);
    const TDataCourbe energy = Curve({{1000, 5000}}, "C", 7, 0, 4, 400);
    ASSERT_TRUE(WriteCurves(folder + "fus.crb", {Curve({{1, 1}}, "40"), Gg63(0), Gg63(1)}));
    ASSERT_TRUE(WriteCurves(folder + "Disj.crb", {energy, breaker1, breaker0}));
    TCourbesEnMemoire mem;
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "fus.fsb"), 3);
    ASSERT_TRUE(QFile::remove(folder + "fus.crb"));
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "FUS.fsb"), 1); // kept in memory
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "absent.fsb"), 0);
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "../fus.fsb"), 0);
    // The file in memory is the device file's curve file in any letter case,
    // found without a folder; any other name is looked for (none here).
    const struct {
        const char* held;
        const char* device;
        int found;
    } names[] = {{"fus.crb", "fus.fsb", 1},      {"FUS.CRB", "fus.fsb", 1},   {"fus.crb", "Fus", 1},
                 {"fus.crb", "fus.a.fsb", 0},    {"fus.a.crb", "fus.a.fsb", 1}, {"fus.crb", "fu.fsb", 0},
                 {"fus.crb", "fuse.fsb", 0},     {"fus.crbx", "fus.fsb", 0},  {"fus.cr", "fus.fsb", 0},
                 {"fus.crb", ".fsb", 0},         {".crb", ".fsb", 1},         {"\u00c9t\u00e9.crb", "\u00e9T\u00c9.dug", 1},
                 {"fus.crb", "", 0}};
    for (const auto& n : names) {
        TCourbesEnMemoire held;
        held.NomFichierCrbes = QString::fromUtf8(n.held);
        EXPECT_EQ(ChargeFicCourbes(held, QString(), QString::fromUtf8(n.device)), n.found) << n.held << " " << n.device;
        EXPECT_EQ(n.found == 1, QString::fromUtf8(n.held).compare(CurveFileName(QString::fromUtf8(n.device)),
                                                                  Qt::CaseInsensitive) == 0)
            << n.held << " " << n.device;
    }

    TCurveRequest fuse;
    fuse.Kind = 7;
    fuse.File = "fus.fsb";
    fuse.NameText = "63";
    TDataCourbe a, b;
    mem = {};
    ASSERT_TRUE(WriteCurves(folder + "fus.crb", {Curve({{1, 1}}, "40"), Gg63(0), Gg63(1)}));
    EXPECT_EQ(LitProtFichier(mem, folder, fuse, a, b), 2);
    EXPECT_EQ(b.MinMax, 1);
    EXPECT_NEAR(GetValeurCourbeFusible(mem, folder, 7, "fus.fsb", true, 400, 63), 1.77, 0.005);
    EXPECT_EQ(GetValeurCourbeFusible(mem, folder, 7, "fus.fsb", true, 400, 50), -1);
    EXPECT_EQ(GetValeurCourbeFusible(mem, folder, 1, "fus.fsb", true, 400, 63), -1);

    TCurveRequest dis;
    dis.Kind = 1;
    dis.File = "disj.dug";
    dis.Number = 7;
    dis.Delay = 0;
    EXPECT_EQ(LitProtFichier(mem, folder, dis, a, b), 3);
    EXPECT_EQ(a.PtData.at(1).x, 10);
    EXPECT_EQ(b.PtData.at(1).x, 20);
    dis.CurveKind = 4;
    dis.Voltage = 400;
    EXPECT_EQ(LitProtFichier(mem, folder, dis, a, b), 1);
    dis.Voltage = 110; // reads the 1000 V curves: none
    EXPECT_EQ(LitProtFichier(mem, folder, dis, a, b), 0);
    dis.Number = 8;
    dis.CurveKind = 0;
    EXPECT_EQ(LitProtFichier(mem, folder, dis, a, b), 0);
}

// A curve file gone from beside its device file, emptied or cut, and a
// tripping curve sought in a file whose damaged curves were set aside: told,
// the whole file's loss marked; nothing told of a file that is whole.
TEST(CurveFiles, LostAndDamagedCurvesAreTold)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    TakeCurveFileNotices();
    const TDataCourbe sound = Curve({{10, 100}, {50, 0.01}}, "C", 7, 0, 0, 1);
    const TDataCourbe sound1 = Curve({{20, 100}, {100, 0.01}}, "C", 7, 1, 0, 1);
    const TDataCourbe damaged = Curve({{10, -100}, {50, 0.01}}, "D", 8, 0, 0, 1);
    ASSERT_TRUE(WriteCurves(folder + "Whole.crb", {sound}));
    ASSERT_TRUE(WriteCurves(folder + "Part.crb", {sound, sound1, damaged}));
    QFile(folder + "Empty.crb").open(QIODevice::WriteOnly);
    for (const char* device : {"Whole.dmi", "Part.dmi", "Empty.dmi", "Gone.dmi"})
        QFile(folder + device).open(QIODevice::WriteOnly);
    bool lost = true;
    TCourbesEnMemoire mem;
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "Whole.dmi"), 1);
    EXPECT_TRUE(TakeCurveFileNotices(&lost).isEmpty());
    EXPECT_FALSE(lost);

    mem = {};
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "Gone.dmi"), 0);
    QStringList told = TakeCurveFileNotices(&lost);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Gone.crb est introuvable")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Gone.dmi")) << told[0].toStdString();
    EXPECT_TRUE(lost);
    // A device file of its own kind without curves beside it is no loss: no device file, nothing told.
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "Other.dmi"), 0);
    EXPECT_TRUE(TakeCurveFileNotices().isEmpty());

    // Emptied: told at each circuit that looks for it, once on the program's output.
    static QStringList output;
    output.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { output << text; });
    for (int circuit = 0; circuit < 3; ++circuit) {
        EXPECT_EQ(ChargeFicCourbes(mem, folder, "Empty.dmi"), 0);
        told = TakeCurveFileNotices(&lost);
        ASSERT_EQ(told.size(), 1) << circuit;
        EXPECT_TRUE(told[0].contains("Empty.crb est vide ou illisible")) << told[0].toStdString();
        EXPECT_TRUE(lost);
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(output.size(), 1) << output.join('\n').toStdString();
    EXPECT_TRUE(output[0].contains("Empty.crb est vide ou illisible"));

    // One damaged curve: told as the file loads, not a loss; seeking it is.
    mem = {};
    EXPECT_EQ(ChargeFicCourbes(mem, folder, "Part.dmi"), 3);
    told = TakeCurveFileNotices(&lost);
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(lost);
    TCurveRequest dis;
    dis.Kind = 1;
    dis.File = "Part.dmi";
    dis.Number = 7;
    TDataCourbe a, b;
    EXPECT_GT(LitProtFichier(mem, folder, dis, a, b), 0);
    EXPECT_TRUE(TakeCurveFileNotices().isEmpty());
    dis.Number = 8;
    EXPECT_EQ(LitProtFichier(mem, folder, dis, a, b), 0);
    told = TakeCurveFileNotices(&lost);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("La courbe n° 8 est introuvable dans le fichier de courbes endommagé Part.crb"))
        << told[0].toStdString();
    EXPECT_TRUE(lost);
}

// The files read are kept for the next circuits, never past a change of the
// file on the disk: rewritten in place (even with its old size and time put
// back), replaced, or just written (within the file system clock's tick).
TEST(CurveFiles, AKeptFileIsReadAgainOnceChangedOnTheDisk)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/", a = folder + "A.crb", b = folder + "B.crb";
    ASSERT_TRUE(WriteCurves(a, {Curve({{10, 100}, {50, 0.01}})}));
    ASSERT_TRUE(WriteCurves(b, {Curve({{30, 100}, {90, 0.01}})}));
    ASSERT_TRUE(Age(a, 3600) && Age(b, 3600));
    EXPECT_EQ(FirstX(folder, "A.dmi"), 10);
    EXPECT_EQ(FirstX(folder, "B.dmi"), 30);
    EXPECT_EQ(FirstX(folder, "A.dmi"), 10);
    struct Case {
        const char* change;
        double x;
        std::function<bool()> write;
    } cases[] = {
        {"rewritten in place, same size, its time put back", 11,
         [&] { return WriteCurves(a, {Curve({{11, 100}, {50, 0.01}})}) && Age(a, 3600); }},
        {"replaced by another file", 12,
         [&] {
             return WriteCurves(folder + "new.crb", {Curve({{12, 100}, {50, 0.01}})}) && Age(folder + "new.crb", 7200) &&
                    QFile::remove(a) && QFile::rename(folder + "new.crb", a);
         }},
        {"just written", 13, [&] { return WriteCurves(a, {Curve({{13, 100}, {50, 0.01}})}); }},
        {"written again within the same tick", 14, [&] { return WriteCurves(a, {Curve({{14, 100}, {50, 0.01}})}); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.write()) << c.change;
        EXPECT_EQ(FirstX(folder, "B.dmi"), 30) << c.change;
        EXPECT_EQ(FirstX(folder, "A.dmi"), c.x) << c.change;
    }
    ASSERT_TRUE(QFile::remove(a));
    EXPECT_EQ(FirstX(folder, "A.dmi"), -1);
}

TEST(CurveFiles, VoltageClasses)
{
    struct Case {
        int kind, curveKind;
        double u;
        int vclass;
    } cases[] = {{1, 0, 110, 1000}, {1, 0, 450, 1000}, {1, 4, 400, 400}, {2, 0, 230, 230}, {1, 0, 690, 660},
                 {1, 0, 200, 1000}, {7, 4, 400, 440},  {7, 4, 230, 250}, {7, 0, 400, 400}, {18, 4, 690, 725}};
    for (const Case& c : cases)
        EXPECT_EQ(VoltageClass(c.kind, c.curveKind, c.u), c.vclass) << c.kind << " " << c.curveKind << " " << c.u;
}
