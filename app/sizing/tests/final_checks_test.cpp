// The checks that follow the sizing of a circuit, after its conductors and
// protection are known: each rule's state and message.
#include "calcrules/tests/calc_fixture.h"
#include "staged_catalogue_fixture.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "catalogues/record_edit.h"
#include "sizing/circuit_state.h"
#include "sizing/device_record.h"
#include "sizing/final_checks.h"

#include "helpers/cir_predicates.h"
#include "platform/sql/sql_connection.h"
#include "services/folders.h"

#include <QDir>
#include <QTemporaryDir>

namespace fer::calctest {
namespace {

class FinalChecks : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        rec = MultiCoreCircuit("C1", "TD1", 16);
        rec.DataSais.Longueur = 50;
        rec.DataSais.ProtUC = 1;
        rec.IsCalcCI = rec.IsCalcSI = rec.IsCalcCC = true;
        rec.DataResult.EtatCir = 0;
    }
    bool Said(const QString& start) const
    {
        for (const QString& s : shown)
            if (s.contains(start))
                return true;
        return false;
    }
    TRecCir rec{};
};

// A charging point is judged on what its catalogue says of it now; a
// catalogue that cannot be read leaves the circuit's data and says so.
TEST_F(FinalChecks, AChargingPointIsReadAgainFromItsCatalogue)
{
    QTemporaryDir base;
    const QString saved = Folders().GetRepBase();
    Folders().SetFolder(QStringLiteral("BASE"), base.path());
    {
        platform::SqlConnection c(QDir(base.path()).filePath(QStringLiteral("Bornes.irv")));
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE Data_IRVE (RefInterne TEXT(25), NomProduit TEXT(25), "
                                       "NbPointcharge BYTE, TypeDifferentiel BYTE, RDCDD6mA BYTE);"
                                       "INSERT INTO Data_IRVE VALUES ('B22', 'Borne 22', 2, 5, 0);"));
    }
    rec.DataSais.TypRecepteur = 5;
    rec.CirAttr1 = 10;
    ASSERT_TRUE(IsCirType5Attr10(rec));
    rec.DataSais.ProtBase = 11;
    rec.CtrlX1.ModeChoixProtec = 3; // chosen by hand: the device's own type is not known
    rec.DataSais.ProtUC = 3;
    const struct {
        const char* catalogue;
        uint8_t typeAfter;
        const char* said;
    } rows[] = {
        {"Bornes.irv", 5, "Borne IRVE : Un DDR est présent dans la borne."},
        {"../Bornes.irv", 0, "Borne IRVE : Les données de la borne n'ont pas pu être relues"},
        {"Absente.irv", 0, "Borne IRVE : Les données de la borne n'ont pas pu être relues"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.catalogue);
        shown.clear();
        TBorneIRVE b = rec.BorneIRVE;
        b.IrveFichierConst.setText(QLatin1String(r.catalogue));
        b.IrveReferenceInterne.setText(QStringLiteral("b22"));
        b.IrveTypeDifferentiel = 0;
        b.IrveDifferentielCC = 0;
        TRecCir c = rec;
        c.BorneIRVE = b;
        ControlesFinauxB(*window, c, 1, 0);
        EXPECT_EQ(c.BorneIRVE.IrveTypeDifferentiel, r.typeAfter);
        EXPECT_TRUE(Said(QString::fromUtf8(r.said))) << shown.join('\n').toStdString();
        EXPECT_EQ(Said(QStringLiteral("Vérifier que le DDR protégeant la borne")), r.typeAfter == 0)
            << "the point's own type-B device answers for it";
    }
    Folders().SetFolder(QStringLiteral("BASE"), saved);
}

TEST_F(FinalChecks, PenInWetZonesAndPeContinuity)
{
    const struct {
        int code;
        TContenu contenu;
        bool be2;
        uint8_t uc;
        uint8_t etat;
        const char* message;
    } rows[] = {
        {104, TContenu::tc3PPEN, true, 1, 4, "Le conducteur PEN n'est pas autorisé en zone BE2 ou BE3"},
        {13, TContenu::tc3PPEN, true, 1, 0, nullptr},  // not a restricted standard
        {104, TContenu::tc3PPEN, false, 1, 0, nullptr}, // not in the zone
        {103, TContenu::tc3PN, false, 7, 4, "L'absence de PE et avec « Equipot  » nécessite une justification"},
        {103, TContenu::tc3PNT, false, 7, 0, nullptr}, // the contents carry a PE
        {103, TContenu::tc3PN, false, 1, 0, nullptr},  // the indirect contact is checked
    };
    for (const auto& r : rows) {
        shown.clear();
        can().DefVar.CODE_NORME = uint8_t(r.code);
        rec.DataSais.CabContenu = r.contenu;
        TCirCoefs coefs = rec.CirCoefs;
        coefs.BE2 = r.be2;
        rec.CirCoefs = coefs;
        rec.DataSais.ProtUC = r.uc;
        rec.DataResult.EtatCir = 0;
        ControlesFinauxB(*window, rec, 1, 0);
        EXPECT_EQ(rec.DataResult.EtatCir, r.etat) << r.code << " " << int(r.contenu);
        if (r.message) {
            EXPECT_TRUE(Said(QString::fromUtf8(r.message))) << r.message;
        }
        EXPECT_EQ(bool(rec.IsAbsencePEEnEquipo), r.code == 103 && r.uc == 7 && r.contenu == TContenu::tc3PN);
    }
}

TEST_F(FinalChecks, TwoPolesWithOneTripUnitNameTheClauseOfTheirStandard)
{
    rec.DataSais.CabContenu = TContenu::tc2P;
    rec.CtrlX1.ProtNeutre = 1;
    const QString text = QStringLiteral(
        "Les pôles de la protection sont en 2P1D. Une des deux phases n'étant pas protégée, aucun point neutre "
        "artificiel ne doit être créé en aval de ce circuit. ");
    can().DefVar.Famille.setText(QStringLiteral("CEI60364"));
    ControlesFinauxB(*window, rec, 1, 0);
    EXPECT_TRUE(shown.contains(text)) << "nothing after the last sentence";
    shown.clear();
    can().DefVar.Famille.setText(QStringLiteral("C15100"));
    can().DefVar.CODE_NORME = 123;
    ControlesFinauxB(*window, rec, 1, 0);
    EXPECT_TRUE(shown.contains(text + QStringLiteral("(NF C15100-1) §431.1.2")));
}

// In IT, a verified device whose neutral pole has no trip unit is told with
// the standard's name; nothing is told outside IT or for a device not verified.
TEST_F(FinalChecks, AnUntrippedNeutralPoleInItNamesTheStandard)
{
    const struct {
        uint8_t schema;
        bool verify;
        bool told;
    } rows[] = {{4, true, true}, {3, true, false}, {1, true, false}, {4, false, false}};
    const QString start = QStringLiteral("Le pôle neutre ne comporte pas de déclencheur.");
    const QString named = QStringLiteral("spécifiées par la norme CEI 60364-X sont assurées.");
    can().DefVar.NORME.setText(QStringLiteral(" CEI 60364-X "));
    rec.DataSais.TypRecepteur = 1;
    rec.CtrlX1.ProtNeutre = 1;
    for (const auto& r : rows) {
        shown.clear();
        window->FAmont->FSchemaA = r.schema;
        window->FAmont->FData.ProtA = 0;
        rec.IsVerifIcu = r.verify;
        rec.DataResult.EtatCir = 0;
        ControlesFinauxB(*window, rec, 1, 0);
        EXPECT_EQ(Said(start), r.told) << int(r.schema) << ' ' << r.verify << ' ' << shown.join('|').toStdString();
        EXPECT_EQ(Said(named), r.told) << int(r.schema) << ' ' << r.verify;
    }
}

TEST_F(FinalChecks, TheStateFollowsTheCalculationError)
{
    const struct {
        int err;
        float iz;
        uint8_t etat;
    } rows[] = {{43, 80, 4}, {48, 80, 4}, {49, 80, 4}, {481, 80, 4}, {51, 80, 8}, {118, 80, 8},
                {13, 80, 16}, {46, 80, 16}, {0, 0, 16} /* no admissible current: internal error 221 */};
    for (const auto& r : rows) {
        can().IErrDon = r.err;
        rec.DataResult.IrthMax = r.iz;
        rec.DataResult.EtatCir = 0;
        EtatFinalCir(*window, rec, true, true);
        EXPECT_EQ(rec.DataResult.EtatCir, r.etat) << r.err;
    }
    EXPECT_EQ(can().IErrDon, 221);
}

TEST_F(FinalChecks, MoreThanFourConductorsInParallel)
{
    const struct {
        const char* famille;
        int code;
        const char* start;
    } rows[] = {
        {"C15100", 123, "(NF C15100-1)  §523.7.2_Nombre de conducteurs supérieur à 4 interdit (C75)"},
        {"C15100", 1, "Attention !! La norme NFC 15-100 § 523.6"},
        {"CEI60364", 123, "Au delà de 4 conducteurs en //"},
    };
    rec.DataForc.NBCPH = 5;
    rec.DataForc.SPHForce = true;
    for (const auto& r : rows) {
        shown.clear();
        can().DefVar.Famille.setText(QString::fromUtf8(r.famille));
        can().DefVar.CODE_NORME = uint8_t(r.code);
        can().IErrDon = 43; // sized with a finding: a forced section still gets the advice
        rec.DataResult.EtatCir = 0;
        rec.DataResult.IrthMax = 300;
        EtatFinalCir(*window, rec, true, true);
        EXPECT_TRUE(Said(QString::fromUtf8(r.start))) << r.famille << " " << r.code << " " << shown.join('|').toStdString();
    }
}

// The least section of conductors on insulators is told for the method "18"
// however it is spaced, and for no other method.
TEST_F(FinalChecks, TheLeastSectionOnInsulatorsIsToldForMethodEighteenAlone)
{
    const struct {
        const char* pose;
        bool told;
    } rows[] = {{"18", true}, {" 18", true}, {"18  ", true}, {" 18 ", true}, {"118", false},
                {"1 8", false}, {"13", false}, {"", false}, {"18A", false}};
    for (const auto& r : rows) {
        shown.clear();
        can().IErrDon = 0;
        rec.DataSais.Pose.setText(QString::fromUtf8(r.pose));
        rec.DataHors.SectionMin = 1e6f; // above any section
        rec.DataResult.IrthMax = 300;
        rec.DataResult.EtatCir = 0;
        EtatFinalCir(*window, rec, true, true);
        EXPECT_EQ(Said(QStringLiteral("Mode de pose 18: La section mini")), r.told) << '"' << r.pose << '"';
    }
}

// The advice on the number of PE conductors: given only for a circuit sized
// on the short-circuit or indirect-contact criterion, single-core cables and
// none of the conditions that make it pointless; its words follow the state
// and the PE count.
TEST_F(FinalChecks, TheAdviceOnTheNumberOfPeFollowsTheCriterionAndTheCabling)
{
    const struct {
        const char* critere;
        uint8_t nbPEC;
        TypPol pol;
        bool pePresent;
        float longueur;
        uint8_t etat;
        int16_t nbcpe;
        const char* said; // nullptr: nothing
    } rows[] = {
        {"#1", 0, UNIPOL, false, 50, 0, 1, "pourrait diminuer votre section."},
        {"#3", 2, TSEPAREE, false, 50, 0, 1, "pourrait diminuer votre section."},
        {"#2#3", 0, UNIPOL, false, 50, 2, 1, "pourrait rendre le calcul possible."},
        {"#1", 0, UNIPOL, false, 50, 16, 2, "pourrait rendre le calcul possible."},
        {"#1", 0, UNIPOL, false, 50, 0, 2, "L'option Nbre de PE = 1 n'a pas pu être prise en compte"},
        {"#2", 0, UNIPOL, false, 50, 0, 1, nullptr},
        {"#4#5", 0, UNIPOL, false, 50, 0, 1, nullptr},
        {"", 0, UNIPOL, false, 50, 0, 1, nullptr},
        {"#1", 1, UNIPOL, false, 50, 0, 1, nullptr},
        {"#1", 0, MULTIPOL, false, 50, 0, 1, nullptr},
        {"#1", 0, UNIPOL, true, 50, 0, 1, nullptr},
        {"#3", 0, UNIPOL, false, 0, 0, 1, nullptr},
    };
    const QString advice = QStringLiteral("Nbre de PE");
    const QString option = QStringLiteral("Sélectionner l'option Nombre de  conducteurs de PE = Nb phase");
    for (const auto& r : rows) {
        shown.clear();
        rec.DataResult.Critere.setText(QString::fromUtf8(r.critere));
        rec.CirOptions.NbCabPEC = r.nbPEC;
        can().CabPol = r.pol;
        can().PENPresent = r.pePresent;
        rec.DataSais.Longueur = r.longueur;
        rec.DataResult.EtatCir = r.etat;
        rec.DataForc.NBCPH = 2;
        rec.DataForc.SPE = 16;
        rec.DataForc.NBCPE = r.nbcpe;
        rec.DataForc.NBCPEForce = false;
        AvertitTNCEtNbPE(*window, rec);
        const QString what = QString::fromUtf8(r.critere) + QLatin1Char(' ') + QString::number(r.nbPEC) + QLatin1Char(' ') +
                             QString::number(int(r.pol)) + QLatin1Char(' ') + shown.join('|');
        if (r.said) {
            EXPECT_TRUE(Said(QString::fromUtf8(r.said))) << what.toStdString();
        } else {
            EXPECT_FALSE(Said(advice) || Said(option)) << what.toStdString();
        }
    }
}

class FinalChecksCatalogue : public StagedCatalogueFixture {
protected:
    bool Said(const QString& start) const
    {
        for (const QString& s : shown)
            if (s.contains(start))
                return true;
        return false;
    }
};

// Under an upstream earthing system 3 with the breaking capacity checked, an
// earth fault above the line-to-line fault asks whether the breaker holds
// under the line voltage, unless its record offers two poles with one trip
// unit. The record is read only when the currents ask for it: a circuit below
// leaves the catalogue unread.
TEST_F(FinalChecksCatalogue, TheEarthFaultAboveTheLineFaultAsksForTheBreakersPoles)
{
    window->FAmont->FSchemaA = 3;
    const QString said = QStringLiteral("Ik Mono ou Ief est > à Ik Tri.");
    const struct {
        uint8_t mode;
        float ifN, ik23N, ifS, ik23S;
        bool deuxPoles; // the record changed in memory to offer 2P1D
        bool told, read;
    } rows[] = {
        {1, 9000, 8000, 0, 0, false, true, true},            // no 2P1D: told
        {1, 7000, 8000, 9000, 8000, false, false, false},    // below on its side
        {3, 7000, 8000, 9000, 8000, false, true, true},      // the backup side's
        {2, 7000, 8000, 9000, 8000, false, true, true},      // either side
        {2, 8000, 8000, 8000, 8000, false, false, false},    // equal is not above
        {1, 9000, 8000, 0, 0, true, false, true},            // offers 2P1D
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + (r.deuxPoles ? " 2P1D" : ""));
        can().DtaCons = std::make_shared<TDtaCons>();
        shown.clear();
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 16);
        rec.DataSais.ProtBase = 1;
        rec.DataSais.ModeCir = r.mode;
        rec.IsVerifIcu = true;
        rec.DataResult.EtatCir = 0;
        rec.CtrlX1.FicConst.setText(QStringLiteral("DiziBoitiers.dug"));
        rec.DataForc.RefInterne.setText(QStringLiteral("DZE250"));
        TConsSlot<TTypDIS>& slot = can().DtaCons->Dis;
        if (r.deuxPoles) {
            TTypDIS dis{};
            ASSERT_TRUE(LitAppareilCir(*window, rec, dis));
            ASSERT_FALSE(dis.Poles.at(2)) << "the shipped record offers no 2P1D";
            for (int n = 1; n <= slot.nb; ++n)
                if (TTypDIS* d = EditRecord(slot, n); d && d->RefInterne.text().trimmed() == u"DZE250")
                    d->Poles.set(2, Bool8{1});
        }
        can().GIkIcuIcmN.IfMax = r.ifN;
        can().GIkIcuIcmN.Ik23Max = r.ik23N;
        can().GIkIcuIcmS.IfMax = r.ifS;
        can().GIkIcuIcmS.Ik23Max = r.ik23S;
        ControlesFinauxB(*window, rec, 1, 0);
        EXPECT_EQ(Said(said), r.told) << shown.join('\n').toStdString();
        EXPECT_EQ(!slot.Empty(), r.read) << "the breaker catalogue read";
    }
}

} // namespace
} // namespace fer::calctest
