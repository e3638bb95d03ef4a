// A supply linked to its main board by busbar trunking: the type chosen from
// the busbar catalogue for the supply's current, the link's impedances from
// it, the currents at the main board through it, and its peak withstand.
#include "sources/tests/source_calc_fixture.h"

#include "sources/source_form_model.h"

#include "catalogues/dta_cons.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "services/folders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer::calctest {
namespace {

class SupplyBusbar : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsWith(shown, mrOk);
        savedBase = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        TRecSource& r = src().FData;
        r.LiaisonTrTGBT = TLiaison::tlCEP;
        r.CabMode = TModePol::mCEP;
        r.ConstrucKan.setText("DiziCanalis.kan");
        r.TypKanTr.clear();
        r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = false;
    }
    void TearDown() override
    {
        Folders().SetRepBase(savedBase);
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    // A busbar table of one type in place of the catalogue file.
    void OneType(const TTypKan& t)
    {
        if (!can().DtaCons)
            can().DtaCons = std::make_shared<TDtaCons>();
        TConsSlot<TTypKan>& table = can().DtaCons->Kan;
        table.Fic = "Essai.kan";
        table.Assign({t});
        src().FData.ConstrucKan.clear();
    }
    static TTypKan Type1000()
    {
        TTypKan t{};
        t.Famille.setText("ESSAI1000");
        t.met_con = 1;
        t.Calibre = t.Iadm = 1000;
        t.fnc = 2;
        t.i2t_ph = t.i2t_ne = t.i2t_pe = 2500;
        t.ip_ph = 100;
        t.R0Ph = 0.03f, t.R0PhPh = 0.06f, t.R0PhN = 0.06f, t.R0PhPe = 0.09f;
        t.R1Ph = 0.04f, t.R1PhPh = 0.08f, t.R1PhN = 0.08f, t.R1PhPE = 0.12f;
        t.XPh = 0.01f, t.XPhPh = 0.02f, t.XPhN = 0.02f, t.XPhPE = 0.04f;
        return t;
    }
    QStringList shown;
    QString savedBase;
};

// 909 A: the first type whose rating carries the current of the main board's
// head (no device: 1.45 × 909 A / 1.45), the 1000 A aluminium trunking.
TEST_F(SupplyBusbar, TheTypeCarriesTheSupplyCurrentAndGivesTheLinkItsImpedances)
{
    ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
    const TRecSource& r = src().FData;
    EXPECT_EQ(r.TypKanTr.text(), "DZBA1000");
    EXPECT_EQ(r.KanReferencePGO.text(), "?KanPGO 1000A");
    EXPECT_EQ(r.AmeLiaison, 2) << "aluminium bars";
    EXPECT_EQ(src().NumAppKan, 3);
    // One 6 × 105 mm bar a phase: 0.028264 / 630 mΩ/m, 10 m.
    const double r0 = 0.028264 / 630 * 10;
    EXPECT_3SF(src().FR0PhPhC, 2 * r0);
    EXPECT_3SF(src().FR1PhPhC, 2 * 1.25 * r0);
    // Sandwich bars, 0.5 mm apart: ω µ0 (0.5 + 4) / 105 per loop metre.
    const double x = 2 * M_PI * 50 * 4e-7 * M_PI * 4.5 / 105 / 2 * 10;
    EXPECT_3SF(src().FXPhC, x);
    // The worked transformer behind it (3.49 + j11.0 mΩ at the terminals):
    // 1.05 × 242.5 V / |3.49 + 0.449 + j(11.0 + 0.085) mΩ| = 21.6 kA at TGBT.
    const double z = std::hypot(3.49e-3 + r0, 11.0e-3 + x);
    EXPECT_NEAR(r.ICCMaxG, 1.05 * 242.5 / z, 0.05e3);
    EXPECT_FLOAT_EQ(MainBoard().NSData.ICCMaxTabTriN, r.ICCMaxG);
    EXPECT_EQ(shown.filter("(G14)").size(), 0) << "a 107 kA peak withstand";
    // The voltage drop through the bars at 909 A, cos φ 0.8.
    EXPECT_3SF(r.DUG, (0.6 * x + 1.25 * r0 * 0.8) * 909.3 * 100 / (400 / std::sqrt(3.0)));
}

// A forced type is taken as it is; a locked supply chooses with its type
// forced and gets its own flag back.
TEST_F(SupplyBusbar, AForcedOrLockedTypeIsKept)
{
    struct Case {
        bool force, verrou;
        const char* type;
    } cases[] = {{true, false, "DZBC1250"}, {false, true, "DZBC2000"}};
    for (const Case& c : cases) {
        TRecSource& r = src().FData;
        r.TypKGForce = c.force;
        r.Verrou = c.verrou;
        r.TypKanTr.setText(c.type);
        r.ARecalculer = true;
        ASSERT_TRUE(Calcule()) << c.type << " " << can().IErrDon << qPrintable(shown.join("\n"));
        EXPECT_EQ(r.TypKanTr.text(), c.type);
        EXPECT_EQ(r.AmeLiaison, 1) << "copper bars";
        EXPECT_EQ(bool(r.TypKGForce), c.force) << c.type;
    }
}

// No catalogue, or none of its types carries the current: the link has no
// impedance, the supply stays to recalculate with no current taken.
TEST_F(SupplyBusbar, WithoutATypeTheSupplyIsNotCalculated)
{
    struct Case {
        const char* file;
        bool calcSI;
        const char* message;
    } cases[] = {{"Absent.kan", true, "Fichier canalisations préfabriquées Absent.kan non trouvé"},
                 {"", true, "Aucune Cana. Préf. n'a été trouvée"},
                 {"", false, "Aucune Cana. Préf. n'a été trouvée"}};
    for (const Case& c : cases) {
        shown.clear();
        TTypKan petit = Type1000();
        petit.Calibre = petit.Iadm = 400;
        OneType(petit);
        TRecSource& r = src().FData;
        r.ConstrucKan.setText(c.file);
        r.IsCalcSI = c.calcSI;
        r.ARecalculer = true;
        EXPECT_FALSE(Calcule()) << c.file;
        EXPECT_EQ(can().IErrDon, 13) << c.file;
        EXPECT_TRUE(r.ARecalculer);
        EXPECT_EQ(r.ICCMaxG, 0) << "no current without the link's impedances";
        EXPECT_EQ(shown.filter(c.message).size(), 1) << c.file << qPrintable(shown.join("\n"));
    }
}

// The peak current at the terminals (22.1 kA × κ) against the type's peak withstand.
TEST_F(SupplyBusbar, APeakWithstandBelowThePeakCurrentIsReported)
{
    struct Case {
        float ip;
        bool calcCC;
        int warnings;
    } cases[] = {{100, true, 0}, {40, true, 1}, {40, false, 0}};
    for (const Case& c : cases) {
        shown.clear();
        TTypKan t = Type1000();
        t.ip_ph = c.ip;
        OneType(t);
        src().FData.IsCalcCC = c.calcCC;
        src().FData.ARecalculer = true;
        Calcule();
        EXPECT_EQ(shown.filter("ne tient pas aux efforts électrodynamiques (G14)").size(), c.warnings)
            << c.ip << qPrintable(shown.join("\n"));
    }
}

// The loops of the link by contents, from the type's values per metre over 100 m.
TEST_F(SupplyBusbar, TheLinkLoopsFollowTheContents)
{
    TTypKan t = Type1000();
    t.rb1_pn = 0.05f;
    OneType(t);
    TSource& s = src();
    s.NumAppKan = 1;
    s.FData.LTRTGBT = 100;
    s.FData.Frequence = 2; // 60 Hz: reactances × 1.2
    struct Case {
        TContenu contenu;
        double r0Pe, r1Pe, xPe, r0Ne;
    } cases[] = {
        {TContenu::tc3PNT, 0.012 - 0.004 + 0.003, 0.012, 0.0048, 0.006},
        {TContenu::tc3PPEN, (0.03 + 0.05) / 10, (0.04 + 0.05) / 10, 0.0048, 0},
        {TContenu::tc3P, 0.003, 0.004, 0.0012, 0},
    };
    for (const Case& c : cases) {
        s.FR0PhNC = 0;
        s.FData.NatureAlim = c.contenu;
        s.CalculImpedCanalisation(can().DtaCons->Kan);
        EXPECT_FLOAT_EQ(s.FR0PhPhC, 0.006f);
        EXPECT_FLOAT_EQ(s.FR1PhPhC, 0.008f);
        EXPECT_FLOAT_EQ(s.FXPhC, 0.0012f);
        EXPECT_FLOAT_EQ(s.FXPhPhC, 0.0024f);
        EXPECT_NEAR(s.FR0PhPeC, c.r0Pe, 1e-7) << int(c.contenu);
        EXPECT_NEAR(s.FR1PhPeC, c.r1Pe, 1e-7) << int(c.contenu);
        EXPECT_NEAR(s.FXPhPeC, c.xPe, 1e-7) << int(c.contenu);
        EXPECT_NEAR(s.FR0PhNC, c.r0Ne, 1e-7) << int(c.contenu);
    }
}

// The dialog offers the types that carry the supply's current, the first
// chosen unless one is forced; none offered leaves the link without a type.
TEST_F(SupplyBusbar, TheDialogOffersTheTypesThatFit)
{
    ASSERT_TRUE(Calcule()) << can().IErrDon << qPrintable(shown.join("\n"));
    src().FData.TypKanTr.setText("DZBC2000");
    src().FData.TypKGForce = false;
    {
        TGenFormModel model(src());
        model.FirstInit();
        const QStringList types = model.TypesLiaison();
        ASSERT_FALSE(types.isEmpty());
        EXPECT_EQ(types.front(), "DZBA1000") << qPrintable(types.join(","));
        EXPECT_EQ(model.Record().TypKanTr.text(), "DZBA1000") << "not forced: the first that fits";
        EXPECT_EQ(model.Record().AmeLiaison, 2);
        EXPECT_EQ(can().IErrDon, 0) << "the dialog leaves the calculation's error state alone";
    }
    src().FData.TypKGForce = true;
    {
        TGenFormModel model(src());
        model.FirstInit();
        EXPECT_EQ(model.Record().TypKanTr.text(), "DZBC2000") << "forced and offered: kept";
        EXPECT_TRUE(model.Record().TypKGForce);
    }
    TTypKan petit = Type1000();
    petit.Calibre = petit.Iadm = 400;
    OneType(petit);
    {
        TGenFormModel model(src());
        model.FirstInit();
        EXPECT_TRUE(model.TypesLiaison().isEmpty());
        EXPECT_TRUE(model.Record().TypKanTr.isEmpty());
        EXPECT_FALSE(model.Record().TypKGForce);
        EXPECT_EQ(model.Record().ConstrucKan.text(), "Essai.kan") << "the project's busbar file";
    }
}

} // namespace
} // namespace fer::calctest
