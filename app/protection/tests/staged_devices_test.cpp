// The shipped DIZI catalogues read back from the stage tree: listed by the
// catalogue service, loaded into the device slots, every device with both
// bounds of its tripping band, and the figures the rules are checked on.
#include "calcrules/manufacturer_files.h"
#include "catalogues/fic_const.h"
#include "document/settings_file.h"
#include "platform/testing/test_application.h"
#include "records/fixed_part.h"
#include "records/opt_calcul.h"
#include "records/trunking_record.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "protection/trip_steps.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }
QString Cfg() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")) + "/"; }

class StagedDevices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The device files a new project names: those of the shipped defaults.
        platform::test_support::app();
        TOptCalcul defaults{};
        TSettingsFile settings(Cfg() + "Pravelo.wpa");
        ASSERT_TRUE(settings.LoadWPA(fixedpart::kOptCalculOffset, sizeof defaults, &defaults));
        nc = defaults.NameCons;
        missing = VerifFichiersConstructeur(dta, nc, Base());
    }
    const TTypDIS* ByRef(const TConsSlot<TTypDIS>& slot, const char* ref)
    {
        for (int n = 1; n <= slot.nb; ++n)
            if (slot.At(n)->RefInterne.text() == QLatin1String(ref))
                return slot.At(n);
        return nullptr;
    }

    TNameCons nc{};
    TDtaCons dta;
    QStringList missing;
};

} // namespace

TEST_F(StagedDevices, ListedAndLoaded)
{
    TFicConst fic(Base(), Cfg());
    EXPECT_TRUE(fic.LastErrors().isEmpty()) << fic.LastErrors().join("; ").toStdString();
    struct Case {
        int list;
        const char* file;
    } cases[] = {{1, "DiziBoitiers.dug"}, {2, "DiziModulaires.dmi"}, {2, "DiziModulaires25kA.dmi"},
                   {3, "DiziMoteurs.dmt"},   {10, "DiziGG.fsb"},        {24, "DiziInter.itr"},
                   {20, "DiziCanalis.kan"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(fic.GetFilesOfType(c.list).contains(c.file)) << c.file;
        const TStringListConst* list = fic.GetFilesOfTypeEx(c.list);
        ASSERT_NE(list, nullptr) << c.file;
        const THeaderFicConst* h = list->HeaderOfShortName(c.file);
        ASSERT_NE(h, nullptr) << c.file;
        EXPECT_EQ(h->Header.Fabricant, "DIZI");
        EXPECT_EQ(h->Header.FormatType, 1);
        EXPECT_EQ(fic.ListNameConst().NameConstOfCodeConstr(h->Header.CodeConstr), "DIZI");
        EXPECT_GT(h->NbElements, 0) << c.file;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join("; ").toStdString();
    EXPECT_EQ(dta.Pdj.nb, 30) << "the 25 kA modular file: B, C, D curves of 6-63 A";
    EXPECT_EQ(dta.Djm.nb, 19) << "motor-protection breakers 0.16-80 A";
    EXPECT_EQ(dta.Dis.nb, 20) << "DZM 16-250 A (13), DZE 250-630 A (3), DZA 800-1600 A (4)";
    EXPECT_EQ(dta.Fus.nb, 23);
    EXPECT_GT(dta.Int.nb, 0);
    EXPECT_EQ(dta.Kan.nb, 16);
}

TEST_F(StagedDevices, TheDefaultsNameTheShippedFilesOnly)
{
    EXPECT_EQ(nc.DisFichier.text(), "DiziBoitiers.dug");
    EXPECT_EQ(nc.PdjFichier.text(), "DiziModulaires25kA.dmi");
    EXPECT_EQ(nc.PdmFichier.text(), "DiziMoteurs.dmt");
    EXPECT_EQ(nc.FusFichier.text(), "DiziGG.fsb");
    EXPECT_EQ(nc.IntFichier.text(), "DiziInter.itr");
    EXPECT_EQ(nc.KanFichier.text(), "DiziCanalis.kan");
    // Kinds without a shipped file stay unnamed: no missing-file message.
    for (const auto* name : {&nc.dMAFichier, &nc.dThFichier, &nc.aMtFichier, &nc.g1TFichier,
                             &nc.KasFichier, &nc.FaMFichier, &nc.FaRFichier, &nc.FgRFichier,
                             &nc.FgSFichier})
        EXPECT_TRUE(name->isEmpty()) << name->text().toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.join("; ").toStdString();
}

// The trunking's figures from its bars: 1000 A copper is one 5 × 100 mm bar a
// phase (500 mm²), aluminium one 6 × 105 mm bar (630 mm²).
TEST_F(StagedDevices, TheTrunkingFiguresFollowFromItsBars)
{
    struct Case {
        const char* ref;
        uint8_t metal;
        double section, k;
    } cases[] = {{"DZBC1000", 1, 500, 122.1}, {"DZBA1000", 2, 630, 80.67}};
    for (const Case& c : cases) {
        const TTypKan* t = nullptr;
        for (int n = 1; n <= dta.Kan.nb; ++n)
            if (dta.Kan.At(n)->Famille.text() == QLatin1String(c.ref))
                t = dta.Kan.At(n);
        ASSERT_NE(t, nullptr) << c.ref;
        const double rho = c.metal == 1 ? 0.017241 : 0.028264;
        EXPECT_EQ(t->met_con, c.metal);
        EXPECT_DOUBLE_EQ(t->Calibre, 1000);
        EXPECT_NEAR(t->R0Ph, rho / c.section * 1000, 1e-6) << c.ref;
        EXPECT_NEAR(t->R0PhPh, 2 * t->R0Ph, 1e-6) << "a loop: out and back";
        EXPECT_NEAR(t->R1PhPh, 1.25 * t->R0PhPh, 1e-6);
        EXPECT_NEAR(t->R0PhPe, 3 * t->R0Ph, 1e-6) << "a protective bar of half the section";
        EXPECT_NEAR(t->XPhPh, 2 * t->XPh, 1e-7);
        EXPECT_GT(t->XPh, 0.005);
        EXPECT_LT(t->XPh, 0.02);
        // 1 s withstand by the adiabatic rule, the peak at n = 2.2 above 50 kA.
        const double icw = c.k * c.section / 1000;
        EXPECT_NEAR(t->ICW1, icw, 0.05 * 1) << c.ref;
        EXPECT_NEAR(t->ip_ph, (icw > 50 ? 2.2 : 2.1) * icw, 0.2) << c.ref;
        EXPECT_EQ(t->fnc, 2);
        EXPECT_GT(t->i2t_ne, 0) << "a neutral bar";
        EXPECT_EQ(t->i2t_pn, 0) << "no PEN bar";
    }
}

TEST_F(StagedDevices, EveryDeviceHasBothBoundsOfItsTrippingBand)
{
    TCourbesEnMemoire mem;
    struct File {
        const TConsSlot<TTypDIS>* slot;
        const char* name;
        int kind;
    } files[] = {{&dta.Pdj, "DiziModulaires.dmi", 2}, {&dta.Dis, "DiziBoitiers.dug", 1}};
    for (const File& f : files)
        for (int n = 1; n <= f.slot->nb; ++n) {
            TCurveRequest r;
            r.Kind = f.kind;
            r.File = f.name;
            r.Number = f.slot->At(n)->CrbesDecl;
            TDataCourbe lower, upper;
            EXPECT_GT(LitProtFichier(mem, Base(), r, lower, upper), 0) << f.name << " " << n;
            EXPECT_TRUE(IsCourbeValide(lower) && IsCourbeValide(upper)) << f.name << " " << n;
            EXPECT_EQ(upper.MinMax, 1);
        }
    for (int n = 1; n <= dta.Fus.nb; ++n) {
        TCurveRequest r;
        r.Kind = 7;
        r.File = "DiziGG.fsb";
        r.NameText = QString::number(dta.Fus.At(n)->Calibre, 'g', 15);
        TDataCourbe lower, upper;
        EXPECT_GT(LitProtFichier(mem, Base(), r, lower, upper), 0) << r.NameText.toStdString();
        EXPECT_TRUE(IsCourbeValide(lower) && IsCourbeValide(upper)) << r.NameText.toStdString();
    }
}

TEST_F(StagedDevices, ModularBreakerFigures)
{
    struct Case {
        const char* ref;
        double irmgMin, irmgMax;
        float icn;
    } cases[] = {{"DZCX16", 80, 160, 25}, {"DZBX16", 48, 80, 25}, {"DZDX16", 160, 320, 25}};
    for (const Case& c : cases) {
        const TTypDIS* d = ByRef(dta.Pdj, c.ref);
        ASSERT_NE(d, nullptr) << c.ref;
        EXPECT_EQ(d->IrmgMin, c.irmgMin) << c.ref;
        EXPECT_EQ(d->IrmgMax, c.irmgMax) << c.ref;
        EXPECT_FLOAT_EQ(d->Icn, c.icn) << c.ref;
    }
    // The 6 kA file beside it.
    TDtaCons six;
    TNameCons n6 = nc;
    n6.PdjFichier.setText(QStringLiteral("DiziModulaires.dmi"));
    EXPECT_TRUE(VerifFichiersConstructeur(six, n6, Base()).isEmpty());
    for (const Case& c : {Case{"DZC16", 80, 160, 6}, Case{"DZB16", 48, 80, 6}, Case{"DZD16", 160, 320, 6}}) {
        const TTypDIS* d = ByRef(six.Pdj, c.ref);
        ASSERT_NE(d, nullptr) << c.ref;
        EXPECT_EQ(d->IrmgMin, c.irmgMin) << c.ref;
        EXPECT_FLOAT_EQ(d->Icn, c.icn) << c.ref;
    }
    EXPECT_TRUE(ByRef(six.Pdj, "DZCD3016")->DDR.at(1));
    // C16: total clearing within 0.1 s at 10 In, no tripping before 0.1 s at 5 In.
    const TTypDIS* c16 = ByRef(dta.Pdj, "DZCX16");
    TCourbesEnMemoire mem;
    TCurveRequest r;
    r.Kind = 2;
    r.File = "DiziModulaires25kA.dmi";
    r.Number = c16->CrbesDecl;
    TDataCourbe lower, upper;
    ASSERT_GT(LitProtFichier(mem, Base(), r, lower, upper), 0);
    EXPECT_LE(InterpolePoints12(0, 0, upper, 10), 0.1f);
    EXPECT_GE(InterpolePoints12(0, 0, lower, 5), 0.1f);
    EXPECT_GE(InterpolePoints12(0, 0, lower, 1.13), 3600.0f);
    EXPECT_LE(InterpolePoints12(0, 0, upper, 2.55), 60.0f);
}

// The motor-protection breaker of 17-23 A: its setting range, its magnetic
// release at 13 × 23 A and the trip class 10 of its thermal release.
TEST_F(StagedDevices, MotorBreakerFigures)
{
    const TTypDIS* d = ByRef(dta.Djm, "DZT23");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Technologie, 5) << "a motor breaker";
    EXPECT_EQ(d->IrThMin, 17);
    EXPECT_EQ(d->Calibre, 23);
    EXPECT_EQ(d->IrmgMin, 13 * 23);
    EXPECT_EQ(d->IrmgMax, 13 * 23);
    EXPECT_TRUE(d->Poles.at(4)) << "3P3D";
    TCourbesEnMemoire mem;
    TCurveRequest r;
    r.Kind = 5;
    r.File = "DiziMoteurs.dmt";
    r.Number = d->CrbesDecl;
    TDataCourbe lower, upper;
    ASSERT_GT(LitProtFichier(mem, Base(), r, lower, upper), 0);
    EXPECT_GE(InterpolePoints12(0, 0, lower, 1.05), 7200.0f) << "no trip at 1.05 Ir within 2 h";
    EXPECT_LE(InterpolePoints12(0, 0, upper, 1.2), 7200.0f) << "trip at 1.2 Ir within 2 h";
    EXPECT_GE(InterpolePoints12(0, 0, lower, 7.2), 4.0f) << "class 10: above 4 s at 7.2 Ir";
    EXPECT_LE(InterpolePoints12(0, 0, upper, 7.2), 10.0f) << "class 10: within 10 s at 7.2 Ir";
}

TEST_F(StagedDevices, GgFuseFigures)
{
    const TTypgG* fuses = dta.Fus.Data();
    int g63 = 0;
    for (int n = 1; n <= dta.Fus.nb; ++n)
        if (dta.Fus.At(n)->Calibre == 63)
            g63 = n;
    ASSERT_GT(g63, 0);
    EXPECT_NEAR(dta.Fus.At(g63)->I2, 100.8, 1e-9);
    struct Case {
        double current, time, tolerance;
    } cases[] = {{100.8, 3600, 1}, {320, 5.00, 0.005}, {550, 0.400, 0.0005}, {400, 1.77, 0.005}, {200, 72.7, 0.05}};
    for (const Case& c : cases)
        EXPECT_NEAR(GetTempsFusible(fuses, dta.Fus.nb, g63, false, c.current, 63), c.time, c.tolerance) << c.current;
    EXPECT_NEAR(dta.Fus.At(g63)->Exp.at(2), -4.66, 0.005);
    TCourbesEnMemoire mem;
    EXPECT_NEAR(GetValeurCourbeFusible(mem, Base(), 7, "DiziGG.fsb", false, 400, 63), 1.77, 0.005);
    // The choice on the shipped file.
    TFuseState state;
    TFuseDemand d;
    d.A = 63;
    TTypgG fuse;
    ChoixFusible(dta, state, {}, d, fuse);
    EXPECT_EQ(fuse.Calibre, 63);
    d.A = 63.1;
    ChoixFusible(dta, state, {}, d, fuse);
    EXPECT_EQ(fuse.Calibre, 80);
    EXPECT_TRUE(IsCalibreFusibleStd(nullptr, 7, 7, 63, 100));
}

TEST_F(StagedDevices, ElectronicUnitSteps)
{
    const TTypDIS* e250 = ByRef(dta.Dis, "DZE250");
    ASSERT_NE(e250, nullptr);
    TCrans crans(Base() + "Crans2014.cra", "DIZI", "DiziBoitiers.dug", *e250);
    ASSERT_TRUE(crans.IsFileOk());
    EXPECT_TRUE(crans.LRIPresent());
    double step, primary, fine;
    EXPECT_NEAR(crans.GetValues(ccLRi, step, false, primary, fine, 190, 250), 200, 1e-9);
    EXPECT_NEAR(step, 0.8, 1e-9);
}

TEST_F(StagedDevices, SwitchesWithstandTwelveTimesTheirRatingForOneSecond)
{
    TEnTeteDis header;
    TProtFiles pf;
    pf.DtaCons = &dta;
    pf.RepBase = Base();
    ASSERT_GT(ChargeFicInter(pf, QStringLiteral("DiziInter.itr"), 11, header), 0);
    struct Case {
        const char* ref;
        float icwKA;
    } cases[] = {{"DZI40", 0.48f}, {"DZI63", 0.756f}, {"DZI630", 7.56f}, {"DZR30" "40", 0}};
    for (const Case& c : cases) {
        const TTypInter* found = nullptr;
        for (int n = 1; n <= dta.Int.nb; ++n)
            if (dta.Int.At(n)->RefInterne.text() == QLatin1String(c.ref))
                found = dta.Int.At(n);
        ASSERT_NE(found, nullptr) << c.ref;
        const TIcwPoint p = found->TIcw.at(1);
        EXPECT_FLOAT_EQ(p.Icw, c.icwKA) << c.ref;
        EXPECT_FLOAT_EQ(p.Tcw, c.icwKA > 0 ? 1.0f : 0.0f) << c.ref;
        EXPECT_EQ(found->Icm.at(4), 0) << c.ref;
    }
}

namespace {

// The let-through energy (A²s) or peak (kA) a breaker's curve of kind `fnc`
// gives at `ikKA` and the voltage `u`, read as the thermal-stress check reads
// it: its curve by the record's number, interpolated log-log; -1 without.
double LetThrough(const TConsSlot<TTypDIS>& slot, const char* file, int kind, const char* ref, int fnc, double u,
                  double ikKA)
{
    const TTypDIS* d = nullptr;
    for (int n = 1; n <= slot.nb && !d; ++n)
        if (slot.At(n)->RefInterne.text() == QLatin1String(ref))
            d = slot.At(n);
    if (!d)
        return -1;
    TCourbesEnMemoire mem;
    TCurveRequest r;
    r.Kind = kind;
    r.File = file;
    r.CurveKind = fnc;
    r.Voltage = u;
    r.Number = fnc == 4 ? d->CrbesI2t : d->CrbesIp;
    TDataCourbe curve, spare;
    if (LitProtFichier(mem, Base(), r, curve, spare) <= 0)
        return -1;
    const double y = InterpolePoints12(0, 0, curve, ikKA);
    return fnc == 4 ? y * 1000 : y;
}

} // namespace

// The let-through energy of the modular breakers read back at the energy-
// limiting class 3 ceilings of IEC 60898-1 (its national annex's table) that
// the curves are drawn through: curves B and C by rating band (up to 16 A,
// 16 to 32 A; above 32 A the 16-32 A figures × 1.3), curve D taking C's, at
// 230 V and at 400 V, from 3 kA to the breaker's capacity; between two
// figures log-log (C10 at 8 kA: 42000 × (8/6)^(ln 2 / ln(10/6)) = 62055 A²s).
TEST_F(StagedDevices, ModularLetThroughEnergyAtTheClass3Ceilings)
{
    TNameCons six = nc;
    six.PdjFichier.setText("DiziModulaires.dmi");
    TDtaCons dta6;
    ASSERT_TRUE(VerifFichiersConstructeur(dta6, six, Base()).isEmpty());
    struct Case {
        bool x25; // the 25 kA file, else the 6 and 10 kA one
        const char* ref;
        double u, ikKA, i2t;
    } cases[] = {
        {true, "DZCX10", 400, 3, 18000},    {true, "DZCX10", 230, 10, 84000},  {true, "DZBX16", 400, 4.5, 25000},
        {true, "DZBX25", 400, 6, 45000},    {true, "DZCX32", 230, 10, 110000}, {true, "DZCX63", 400, 10, 143000},
        {true, "DZDX20", 400, 6, 55000},    {true, "DZBX6", 230, 3, 15000},    {false, "DZC16", 400, 6, 42000},
        {false, "DZCH40", 400, 10, 143000}, {false, "DZB32", 230, 4.5, 32000}, {true, "DZCX10", 400, 8, 62055},
    };
    for (const Case& c : cases) {
        const TDtaCons& d = c.x25 ? dta : dta6;
        const double e = LetThrough(d.Pdj, c.x25 ? "DiziModulaires25kA.dmi" : "DiziModulaires.dmi", 2, c.ref, 4,
                                    c.u, c.ikKA);
        EXPECT_NEAR(e, c.i2t, c.i2t * 1e-4) << c.ref << " at " << c.ikKA << " kA, " << c.u << " V";
    }
}

// Above 10 kA, up to the 25 kA capacity, and on the moulded-case units, the
// model of a current-limiting breaker (README): the current follows
// √2 Ik sin ωt to its peak at t1, then falls to 0 in t1; t1 falls as 1/√Ik.
// By hand for C10 at 20 kA: the 10 kA ceiling 84000 A²s gives t1 = 1.916 ms,
// so 1.355 ms at 20 kA: Îp = 28.28 kA × sin(0.4257) = 11.68 kA and
// I²t = 8e8 × (0.6775 ms - sin(0.8514) / 1256.6) + Îp² × t1 / 3 = 124.7 kA²s.
// DZM at 10 kA, t1 = 3 ms: Îp = 14.14 kA × sin(0.9425) = 11.44 kA,
// I²t = 2e8 × (1.5 ms - sin(1.885) / 1256.6) + Îp² × 1 ms = 279.5 kA²s.
TEST_F(StagedDevices, LetThroughOfTheCurrentLimitingModel)
{
    EXPECT_NEAR(LetThrough(dta.Pdj, "DiziModulaires25kA.dmi", 2, "DZCX10", 4, 400, 20), 124700, 700);
    EXPECT_NEAR(LetThrough(dta.Pdj, "DiziModulaires25kA.dmi", 2, "DZCX10", 5, 400, 20), 11.68, 0.05);
    EXPECT_NEAR(LetThrough(dta.Dis, "DiziBoitiers.dug", 1, "DZM63", 4, 230, 10), 279500, 500);
    EXPECT_NEAR(LetThrough(dta.Dis, "DiziBoitiers.dug", 1, "DZM63", 5, 400, 10), 11.44, 0.02);
    // Every breaker of the default files: energy and peak at both voltages,
    // rising with the current, the peak within the prospective symmetrical
    // peak √2 Ik and the energy within the slowest instantaneous clearing of
    // the bands, Ik² × 20 ms (a curve starts at its band's own energy).
    struct File {
        const TConsSlot<TTypDIS>* slot;
        const char* name;
        int kind;
    } files[] = {{&dta.Pdj, "DiziModulaires25kA.dmi", 2}, {&dta.Dis, "DiziBoitiers.dug", 1}, {&dta.Djm, "DiziMoteurs.dmt", 5}};
    TCourbesEnMemoire mem;
    for (const File& f : files)
        for (int n = 1; n <= f.slot->nb; ++n) {
            const TTypDIS& d = *f.slot->At(n);
            SCOPED_TRACE(d.RefInterne.text().toStdString());
            for (const double u : {230.0, 400.0}) {
                TCurveRequest r;
                r.Kind = f.kind;
                r.File = f.name;
                r.Voltage = u;
                TDataCourbe energy, peak, spare;
                r.CurveKind = 4;
                r.Number = d.CrbesI2t;
                ASSERT_GT(LitProtFichier(mem, Base(), r, energy, spare), 0);
                r.CurveKind = 5;
                r.Number = d.CrbesIp;
                ASSERT_GT(LitProtFichier(mem, Base(), r, peak, spare), 0);
                double lastX = 0, lastE = 0, lastP = 0;
                for (int k = 1; k <= 12 && energy.PtData.at(k).x > 0; ++k) {
                    const double x = energy.PtData.at(k).x, e = energy.PtData.at(k).y * 1000;
                    ASSERT_EQ(peak.PtData.at(k).x, x);
                    const double p = peak.PtData.at(k).y;
                    EXPECT_GT(x, lastX);
                    EXPECT_GT(e, lastE);
                    EXPECT_GT(p, lastP);
                    EXPECT_LE(p, std::sqrt(2.0) * x * (1 + 1e-9));
                    EXPECT_LE(e, x * x * 1e6 * 0.02 * (1 + 1e-9));
                    lastX = x, lastE = e, lastP = p;
                }
                EXPECT_GE(lastX, d.PdcNom.at(1) * (1 - 1e-9)) << "up to its capacity";
            }
        }
}
