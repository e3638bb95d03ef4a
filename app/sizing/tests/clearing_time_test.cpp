// The clearing time of a circuit's protection at a current, on the shipped
// catalogues: read on its tripping characteristic, the time of a device
// entered out of catalogue, the upstream device of a circuit without one, the
// residual-current delay of an earth fault, and "unknown" told apart from a time.
#include "staged_catalogue_fixture.h"

#include "calcrules/manufacturer_files.h"
#include "sizing/device_files_check.h"
#include "calculation/c_amont.h"
#include "platform/files/disk_lookups.h"
#include "protection/device_curves.h"
#include "services/folders.h"
#include "sizing/clearing_time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace fer::calctest {
namespace {

class ClearingTimeAtACurrent : public StagedCatalogueFixture {
protected:
    static TRecCir Device(int kind, const char* file, const char* ref, double rating)
    {
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.ProtBase = std::uint8_t(kind);
        rec.DataSais.ProtUC = 1;
        rec.CtrlX1.FicConst.setText(file);
        rec.DataForc.RefInterne.setText(ref);
        rec.DataForc.ProtCalibre = rating;
        return rec;
    }
};

} // namespace

TEST_F(ClearingTimeAtACurrent, TheWorkedExamplesTimes)
{
    struct Case {
        const char* what;
        TRecCir rec;
        int kind;
        double current; // A
        double seconds; // < 0: unknown
        double tolerance;
    };
    TRecCir c50 = Device(2, "DiziModulaires.dmi", "DZC50", 50);
    TRecCir gG63 = Device(7, "DiziGG.fsb", "", 63);
    TRecCir outOfCatalogue = Device(1, "DiziBoitiers.dug", "", 100);
    outOfCatalogue.CtrlX1.ModeChoixProtec = 3;
    outOfCatalogue.CtrlX1.Tempo = 200;
    TRecCir withRcd = c50;
    withRcd.DataSais.ProtUC = 3;
    withRcd.CtrlX1.zzTempoDiff = 150;
    TRecCir noCurve = Device(2, "DiziModulaires.dmi", "NOPE", 50);
    const Case cases[] = {
        {"C50 at 500 A", c50, kTempsProtCircuit, 500, 0.100, 2e-3},
        {"gG 63 at 400 A", gG63, kTempsProtCircuit, 400, 1.77, 0.02},
        {"gG 63 below I2", gG63, kTempsProtCircuit, 90, 10000, 0},
        {"out of catalogue, 200 ms", outOfCatalogue, kTempsProtCircuit, 500, 0.230, 1e-9},
        {"earth fault under a 150 ms RCD", withRcd, kTempsDefautTerre, 500, 0.150, 1e-9},
        {"the same, the device alone", withRcd, kTempsProtCircuit, 500, 0.100, 2e-3},
        {"no curve", noCurve, kTempsProtCircuit, 500, -1, 0},
        {"no current", c50, kTempsProtCircuit, 0, -1, 0},
    };
    for (const Case& c : cases) {
        double t = 0;
        const bool known = GetTempsCoupureArc(*window, c.rec, c.kind, false, c.current, t);
        EXPECT_EQ(known, c.seconds >= 0) << c.what;
        if (c.seconds >= 0)
            EXPECT_NEAR(t, c.seconds, c.seconds * c.tolerance + 1e-9) << c.what;
        else
            EXPECT_EQ(t, kTempsCoupureInconnu) << c.what;
    }
}

TEST_F(ClearingTimeAtACurrent, ACircuitWithoutADeviceTakesItsUpstreamOne)
{
    TRecCir rec = Device(15, "", "", 0);
    TCAmont& a = *window->FAmont;
    double t = 0;
    // No device upstream either: unknown.
    a.FData.ProtCCA = 15;
    EXPECT_FALSE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 500, t));
    // An upstream breaker out of catalogue: its delay and the release's 30 ms.
    a.FData.ProtCCA = 1;
    a.FData.ModeChoixA = 3;
    a.FTempoA = 100;
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 500, t));
    EXPECT_DOUBLE_EQ(t, 0.130);
    // An upstream breaker with its curve: read on it.
    a.FData.ModeChoixA = 0;
    a.DonCrbeTCMaxA.Num = 1;
    a.DonCrbeTCMaxA.Nom.setText("T");
    a.DonCrbeTCMaxA.PtData.set(1, TPointCourbe{100, 200});
    a.DonCrbeTCMaxA.PtData.set(2, TPointCourbe{0.01, 2000});
    ASSERT_TRUE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 2000, t));
    EXPECT_NEAR(t, 0.01, 1e-5);
}

// The time of the fed board's incoming device: its normal side read as a
// circuit's device, the same time as a circuit of that device; none without a
// board or transformer record downstream.
TEST_F(ClearingTimeAtACurrent, TheFedBoardsDeviceGivesTheBoardsTime)
{
    const auto board = [](std::uint8_t type, const char* file, const char* ref, std::uint8_t mode) {
        TRecTab t{};
        t.DebR.tRec = type;
        t.TabData.ProtTabN = 2;
        t.NSData.FicConstTN.setText(file);
        t.NSData.RefInterneN.setText(ref);
        t.NSData.CalProtN = 50;
        t.NSData.ModeChoixProtecN = mode;
        t.NSData.TempoTN = 200;
        return t;
    };
    double c50 = 0;
    ASSERT_TRUE(
        GetTempsCoupureArc(*window, Device(2, "DiziModulaires.dmi", "DZC50", 50), kTempsProtCircuit, false, 500, c50));
    struct Case {
        const char* what;
        TRecTab board;
        double seconds; // < 0: unknown
    };
    const Case cases[] = {
        {"a board under a C50", board(26, "DiziModulaires.dmi", "DZC50", 0), c50},
        {"a transformer under a C50", board(28, "DiziModulaires.dmi", "DZC50", 0), c50},
        {"a board under a breaker out of catalogue", board(26, "DiziBoitiers.dug", "", 3), 0.230},
        {"a trunking downstream", board(27, "DiziModulaires.dmi", "DZC50", 0), -1},
    };
    const TRecCir unused = Device(7, "DiziGG.fsb", "", 63); // the circuit given is not the one read
    for (const Case& c : cases) {
        window->FRecFer.Aval = TTRec::from(c.board);
        double t = 0;
        EXPECT_EQ(GetTempsCoupureArc(*window, unused, kTempsProtCircuit, true, 500, t), c.seconds >= 0) << c.what;
        if (c.seconds >= 0)
            EXPECT_NEAR(t, c.seconds, 1e-9) << c.what;
        else
            EXPECT_EQ(t, kTempsCoupureInconnu) << c.what;
    }
}

TEST_F(ClearingTimeAtACurrent, TimesKeptWhileAScopeIsOpenAreTheTimesReadAfresh)
{
    // Two devices asked in turn at the same currents, more currents than are
    // kept for one curve, the whole series twice.
    TRecCir c50 = Device(2, "DiziModulaires.dmi", "DZC50", 50);
    TRecCir gG63 = Device(7, "DiziGG.fsb", "", 63);
    std::vector<double> currents;
    for (int i = 0; i < 40; ++i)
        currents.push_back(60 * std::pow(1.15, i));
    const auto reads = [&] {
        std::vector<double> t;
        for (int pass = 0; pass < 2; ++pass)
            for (const double i : currents)
                for (const TRecCir* r : {&c50, &gG63}) {
                    double s = 0;
                    EXPECT_TRUE(GetTempsCoupureArc(*window, *r, kTempsProtCircuit, false, i, s)) << i;
                    t.push_back(s);
                }
        return t;
    };
    const std::vector<double> fresh = reads();
    std::vector<double> kept;
    {
        const TTempsCoupureScope scope;
        kept = reads();
    }
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t k = 0; k < kept.size(); ++k)
        EXPECT_EQ(kept[k], fresh[k]) << k;
    EXPECT_NE(fresh[0], fresh[1]) << "the breaker and the fuse at the same current";
}

// A device that many circuits of a run share is asked at hundreds of
// currents: each time kept is the time read afresh, however many were kept
// beside it, and a curve taken over by another device answers that device's
// times only.
TEST_F(ClearingTimeAtACurrent, ManyCurrentsKeptForADeviceAreTheTimesReadAfresh)
{
    const TRecCir c50 = Device(2, "DiziModulaires.dmi", "DZC50", 50);
    const TRecCir gG63 = Device(7, "DiziGG.fsb", "", 63);
    std::vector<double> currents;
    for (int i = 0; i < 3000; ++i)
        currents.push_back(160 + 0.37 * i);
    std::vector<double> kept, again;
    {
        const platform::DiskLookupScope run;
        for (std::vector<double>* into : {&kept, &again}) {
            const TTempsCoupureScope circuit;
            for (const double i : currents) {
                double t = 0;
                EXPECT_TRUE(GetTempsCoupureArc(*window, c50, kTempsProtCircuit, false, i, t)) << i;
                into->push_back(t);
            }
        }
    }
    EXPECT_EQ(kept, again);
    for (size_t k = 0; k < currents.size(); k += 97) {
        double t = 0;
        ASSERT_TRUE(GetTempsCoupureArc(*window, c50, kTempsProtCircuit, false, currents[k], t));
        EXPECT_EQ(kept[k], t) << currents[k];
    }
    // The next run finds the first curve place free and gives it to the fuse.
    for (const double i : {500.0, currents[0], currents[1500]}) {
        double fresh = 0, breaker = 0, fuse = 0;
        ASSERT_TRUE(GetTempsCoupureArc(*window, gG63, kTempsProtCircuit, false, i, fresh));
        {
            const platform::DiskLookupScope run;
            const TTempsCoupureScope circuit;
            ASSERT_TRUE(GetTempsCoupureArc(*window, c50, kTempsProtCircuit, false, i, breaker));
        }
        {
            const platform::DiskLookupScope run;
            const TTempsCoupureScope circuit;
            ASSERT_TRUE(GetTempsCoupureArc(*window, gG63, kTempsProtCircuit, false, i, fuse));
        }
        EXPECT_NE(breaker, fresh) << i;
        EXPECT_EQ(fuse, fresh) << i;
    }
}

// Records of one device whose file and reference fields hold other units
// after their terminators (a field written over a longer text) are the same
// device; a record of another reference in between is not taken for it.
TEST_F(ClearingTimeAtACurrent, TheDeviceKeptIsKnownByItsTextsWhateverFollowsThem)
{
    const TRecCir clean = Device(2, "DiziModulaires.dmi", "DZC50", 50);
    TRecCir tail = clean;
    for (auto* field : {&tail.CtrlX1.FicConst, &tail.DataForc.RefInterne}) {
        const std::size_t len = field->length();
        for (std::size_t k = len + 1; k < field->capacity; ++k)
            field->chars[k] = char16_t(u'A' + k % 26);
    }
    ASSERT_EQ(tail.CtrlX1.FicConst.text(), clean.CtrlX1.FicConst.text());
    ASSERT_NE(std::memcmp(&tail.CtrlX1.FicConst, &clean.CtrlX1.FicConst, sizeof tail.CtrlX1.FicConst), 0);
    TRecCir other = tail;
    other.DataForc.RefInterne.setText("NOPE");
    TRecCir c63 = tail;
    c63.DataForc.RefInterne.chars[3] = u'6'; // "DZC60": another breaker, the same tail
    double fresh = 0, fresh63 = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*window, clean, kTempsProtCircuit, false, 500, fresh));
    const bool known63 = GetTempsCoupureArc(*window, c63, kTempsProtCircuit, false, 500, fresh63);
    const TTempsCoupureScope scope;
    for (int pass = 0; pass < 2; ++pass) {
        const std::initializer_list<const TRecCir*> records = {&clean, &tail, &other, &tail, &c63, &clean};
        for (const TRecCir* r : records) {
            double t = 0;
            const bool known = GetTempsCoupureArc(*window, *r, kTempsProtCircuit, false, 500, t);
            if (r == &other) {
                EXPECT_FALSE(known) << "a reference the file does not hold has no curve";
            } else if (r == &c63) {
                EXPECT_EQ(known, known63);
                EXPECT_EQ(t, fresh63);
            } else {
                EXPECT_TRUE(known);
                EXPECT_EQ(t, fresh);
            }
        }
    }
}

// Within a run the curves read are kept from one circuit's scope to the
// next; the next run, or a scope outside any run, reads them again.
TEST_F(ClearingTimeAtACurrent, TheCurvesKeptForARunAreReadAgainByTheNextRun)
{
    const TRecCir c50 = Device(2, "DiziModulaires.dmi", "DZC50", 50);
    double fresh = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*window, c50, kTempsProtCircuit, false, 500, fresh));
    TCourbesEnMemoire& inMemory = window->FRecCan.Courbes;
    const QByteArray curves = inMemory.TabCourbes;
    ASSERT_FALSE(curves.isEmpty());
    const auto read = [&](bool& known) {
        const TTempsCoupureScope circuit;
        double t = 0;
        known = GetTempsCoupureArc(*window, c50, kTempsProtCircuit, false, 500, t);
        return t;
    };
    bool known = false;
    {
        const platform::DiskLookupScope run;
        EXPECT_EQ(read(known), fresh);
        // The curves in memory lose their records: the run keeps what it read.
        inMemory.TabCourbes.clear();
        EXPECT_EQ(read(known), fresh);
        EXPECT_TRUE(known);
    }
    {
        const platform::DiskLookupScope next;
        read(known);
        EXPECT_FALSE(known) << "the next run reads the curves again";
    }
    inMemory.TabCourbes = curves;
    EXPECT_EQ(read(known), fresh);
    inMemory.TabCourbes.clear();
    read(known);
    EXPECT_FALSE(known) << "without a run, each scope reads again";
    inMemory.TabCourbes = curves;
}

// A device whose curve file is missing is told at every circuit of a run,
// and still has no time.
TEST_F(ClearingTimeAtACurrent, AMissingCurveFileIsToldAtEveryCircuitOfARun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/");
    ASSERT_TRUE(QFile::copy(base + "DiziGG.fsb", dir.filePath("DiziGG.fsb")));
    const QString folder = QDir(dir.path()).absolutePath() + "/";
    Folders().SetRepBase(folder);
    VerifFichiersConstructeurDoc(*window, folder);
    window->FRecCan.Courbes = TCourbesEnMemoire{};
    const TRecCir gG63 = Device(7, "DiziGG.fsb", "", 63);
    TakeCurveFileNotices();
    const platform::DiskLookupScope run;
    for (int circuit = 0; circuit < 3; ++circuit) {
        {
            const TTempsCoupureScope scope;
            double t = 0;
            EXPECT_FALSE(GetTempsCoupureArc(*window, gG63, kTempsProtCircuit, false, 400, t)) << circuit;
        }
        bool lost = false;
        const QStringList notices = TakeCurveFileNotices(&lost);
        ASSERT_EQ(notices.size(), 1) << circuit;
        EXPECT_TRUE(notices[0].contains("DiziGG.crb")) << notices[0].toStdString();
        EXPECT_TRUE(lost) << circuit;
    }
}

// The curves loaded into the calculation record through the curves a run
// keeps are the curves read afresh, byte for byte, device after device.
TEST_F(ClearingTimeAtACurrent, TheCurvesLoadedThroughARunsKeptCurvesAreTheCurvesReadAfresh)
{
    TRecCir mccb = Device(1, "DiziBoitiers.dug", "DZM160", 160);
    mccb.DataForc.INCC = 800;
    TRecCir devices[] = {Device(2, "DiziModulaires.dmi", "DZC50", 50), Device(7, "DiziGG.fsb", "", 63), mccb,
                         Device(2, "DiziModulaires.dmi", "DZC32", 32)};
    TRecCan& can = window->FRecCan;
    const auto loaded = [&](const TRecCir& rec) {
        ChargeCourbesProtCir(*window, rec);
        QByteArray bytes;
        for (const TDataCourbe* c : {&can.DonCrbeTCMax, &can.DonCrbeTCMin, &can.DonCrbeRthMax, &can.DonCrbeRthMin,
                                     &can.DonCrbeI2t, &can.DonCrbeIp})
            bytes.append(reinterpret_cast<const char*>(c), sizeof *c);
        return bytes;
    };
    // Each device's files loaded as its sizing loads them.
    const auto prepared = [&](TRecCir& rec) {
        EXPECT_TRUE(MajFichiersProtCir(*window, rec));
        return loaded(rec);
    };
    std::vector<QByteArray> fresh;
    for (TRecCir& rec : devices) {
        fresh.push_back(prepared(rec));
        EXPECT_NE(can.DonCrbeTCMax.Num, 0) << rec.DataForc.RefInterne.text().toStdString();
    }
    const platform::DiskLookupScope run;
    for (int circuit = 0; circuit < 2; ++circuit) {
        const TTempsCoupureScope scope;
        for (size_t k = 0; k < std::size(devices); ++k) {
            double t = 0;
            GetTempsCoupureArc(*window, devices[k], kTempsProtCircuit, false, 500, t);
            EXPECT_EQ(prepared(devices[k]), fresh[k]) << circuit << " " << k;
        }
    }
}

} // namespace fer::calctest
