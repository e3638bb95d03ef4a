// The protection's catalogue row of the complementary data.
#include "circuits/tests/circuit_fixture.h"

#include "catalogues/fic_const.h"
#include "circuitsheet/catalogue_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "services/recent_lists.h"

#include <cstring>

namespace fer::circuittest {
namespace {

// Checks how a catalogue name typed in a row of the complementary data ends up as a file name and
// a maker's code in the circuit's record. The fixture holds a small list of catalogues and builds
// a circuit that already uses the first one. The tests load that circuit into a TCirFormModel,
// pass typed text, the row's present value and the recent names to a validation function, then
// compare both the returned TValidationCatalogue and the record. The recent lists are state kept
// outside the fixture, so the test that writes them also restores them.
class CatalogueRows : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add("Maker A 2024", "MAKERA.DMI", "MKA");
        Add("Maker B 2023", "MAKERB.DMI", "MKB");
        // In the list like the others, but its file name carries a path: the rows must neither
        // offer it nor accept it when typed.
        Add("Outside", "../other/OUT.DMI", "OUT");
    }
    // Files a catalogue under its displayed name and hands the entry over to the list. The file
    // name and the code are what a validation later copies into the record.
    void Add(const char* name, const char* file, const char* code)
    {
        auto e = std::make_unique<THeaderFicConst>();
        e->FileName = QLatin1String(file);
        e->Header.CodeConstrTKR = QByteArray(code);
        list.Add(QLatin1String(name), std::move(e));
    }
    // A circuit on catalogue A with choice mode 1, the protection locked and state 0. Each of
    // these differs from what a change of catalogue writes (mode 0, no lock, state 2), so a step
    // left out is noticed. The kind goes to ProtBase and decides which fields follow the
    // catalogue.
    TRecCir Breaker(uint8_t kind = 2)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = kind;
        c.CtrlX1.FicConst.setText(QStringLiteral("MAKERA.DMI"));
        c.DataComplement.ProtCodeConstTKR.setText(QStringLiteral("MKA"));
        c.CtrlX1.ModeChoixProtec = 1;
        TCirResultForc f = c.DataForc;
        f.ProtecForce = true;
        c.DataForc = f;
        c.DataResult.EtatCir = 0;
        return c;
    }
    TStringListConst list{nullptr};
};

TEST_F(CatalogueRows, TheRowOffersTheCataloguesOfTheFolderAndOutOfCatalogueFirst)
{
    // The empty string in front is the out of catalogue choice. Without a list even that entry is
    // missing, so the row has nothing to offer.
    EXPECT_EQ(CataloguesOfferts(&list), (QStringList{"", "Maker A 2024", "Maker B 2023"}));
    EXPECT_TRUE(CataloguesOfferts(nullptr).isEmpty()) << "a kind without catalogues";
}

// The drop-down holds the recent catalogues of the kind, the circuit's own
// the newest; a recent name the folder no longer holds is not offered, and
// the other catalogues are left to the choice dialog.
TEST_F(CatalogueRows, TheDropDownOffersTheRecentCataloguesOfTheKind)
{
    const QString name = MRUOfType(2);
    // Stops the test before any recent list has been touched, so nothing needs restoring at that
    // point.
    ASSERT_EQ(name, "MRUPdj");
    const QStringList saved = RecentList(name);
    // The lower-case name must still find its catalogue and come out in the list's spelling, while
    // "Gone 2019" matches no entry and drops out.
    SetRecentList(name, {QStringLiteral("maker b 2023"), QStringLiteral("Gone 2019"), QStringLiteral("Maker A 2024")});
    // The circuit's own catalogue moves to the front without appearing twice: with "Maker A 2024"
    // the recent order B, A becomes A, B.
    const struct {
        const char* actuel;
        QStringList offered;
    } cases[] = {
        {"", {"", "Maker B 2023", "Maker A 2024"}},
        {"Maker A 2024", {"", "Maker A 2024", "Maker B 2023"}},
        {"Outside", {"", "Maker B 2023", "Maker A 2024"}}, // outside the folder: never offered
    };
    for (const auto& c : cases)
        EXPECT_EQ(CataloguesRecents(&list, name, QLatin1String(c.actuel)), c.offered) << c.actuel;
    SetRecentList(name, {});
    EXPECT_EQ(CataloguesRecents(&list, name, QString()), QStringList{""}) << "no recent: out of catalogue only";
    EXPECT_EQ(CataloguesRecents(&list, name, QStringLiteral("maker b 2023")), (QStringList{"", "Maker B 2023"}))
        << "the circuit's own catalogue, as the list names it";
    EXPECT_TRUE(CataloguesRecents(nullptr, name, QStringLiteral("Maker B 2023")).isEmpty());
    // The list was emptied above, so only these calls fill it. A is added, then B in front of it;
    // "maker a 2024" replaces the first A regardless of case, takes the front place and keeps its
    // new spelling. The empty name is ignored, which leaves two entries.
    AddRecentEntry(name, QStringLiteral("Maker A 2024"));
    AddRecentEntry(name, QStringLiteral("Maker B 2023"));
    AddRecentEntry(name, QStringLiteral("maker a 2024"));
    AddRecentEntry(name, QString());
    EXPECT_EQ(RecentList(name), (QStringList{"maker a 2024", "Maker B 2023"}));
    // Must stay after the last use of the list, or the test's names would remain among the recent
    // catalogues.
    SetRecentList(name, saved);
    EXPECT_EQ(MRUOfType(36), "MRUIRVE");
    EXPECT_TRUE(MRUOfType(5).isEmpty());
}

TEST_F(CatalogueRows, AnotherCatalogueIsChosenAutomaticallyFromAndReleasesTheLock)
{
    TCirFormModel m(*window);
    m.FirstInit(Breaker(), 3, false);
    // Blanks around the text are dropped and case is ignored in the search, but the value
    // displayed keeps the typed case: "  maker b 2023 " comes back as "maker b 2023".
    const TValidationCatalogue v = ValideConstructeur(m, &list, QStringLiteral("  maker b 2023 "), "Maker A 2024", {});
    EXPECT_TRUE(v.Changed);
    EXPECT_TRUE(v.Error.isEmpty());
    EXPECT_EQ(v.DisplayValue, "maker b 2023");
    EXPECT_EQ(m.RecCir.CtrlX1.FicConst.text(), "MAKERB.DMI");
    EXPECT_EQ(m.RecCir.DataComplement.ProtCodeConstTKR.text(), "MKB");
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 0);
    EXPECT_FALSE(m.RecCir.DataForc.ProtecForce);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
}

TEST_F(CatalogueRows, TheSameCatalogueChangesNothingAndAnEmptyOneIsOutOfCatalogue)
{
    TCirFormModel m(*window);
    m.FirstInit(Breaker(), 3, false);
    // The typed name equals the row's present value, so the function stops before it writes
    // anything. The next call on the same model therefore still starts from the locked circuit in
    // state 0.
    EXPECT_FALSE(ValideConstructeur(m, &list, QStringLiteral("Maker A 2024"), "Maker A 2024", {}).Changed);
    EXPECT_TRUE(m.RecCir.DataForc.ProtecForce) << "not even the lock";
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0);
    // Empty text is a valid choice and not an unknown name: it clears the file and the code, sets
    // mode 3 and releases the lock.
    EXPECT_TRUE(ValideConstructeur(m, &list, QString(), "Maker A 2024", {}).Changed);
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 3);
    EXPECT_TRUE(m.RecCir.CtrlX1.FicConst.isEmpty());
    EXPECT_TRUE(m.RecCir.DataComplement.ProtCodeConstTKR.isEmpty());
    EXPECT_FALSE(m.RecCir.DataForc.ProtecForce);
}

TEST_F(CatalogueRows, AnUnknownNameOrAFileOutsideTheCatalogueFolderChangesNothing)
{
    struct Case {
        const char* typed;
        const char* rowValue;
        QStringList recents;
        const char* shown;
    };
    // After an error the row shows the first recent name, or nothing when there is none. It does
    // not go back to its former value: the first row had "Maker A 2024" and ends up empty.
    const Case cases[] = {
        {"Nobody", "Maker A 2024", {}, ""},
        {"Nobody", "", {QStringLiteral("Maker B 2023")}, "Maker B 2023"},
        {"Outside", "Maker A 2024", {}, ""}, // its file is not a plain file name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TCirFormModel m(*window);
        m.FirstInit(Breaker(), 3, false);
        // Taken after FirstInit, so that only the validation can make a difference. The comparison
        // covers the whole record byte by byte and so catches a change in a field that no other
        // check names.
        const TRecCir before = m.RecCir;
        const TValidationCatalogue v =
            ValideConstructeur(m, &list, QLatin1String(c.typed), QLatin1String(c.rowValue), c.recents);
        EXPECT_EQ(v.Error, QStringLiteral("Fichier %1 non trouvé").arg(QLatin1String(c.typed)));
        EXPECT_FALSE(v.Changed);
        EXPECT_EQ(v.DisplayValue, QLatin1String(c.shown));
        EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
    }
}

TEST_F(CatalogueRows, AFuseSwitchKeepsItsMakersCodeAndASecondDeviceOfTheSameMakerFollows)
{
    TCirFormModel m(*window);
    // With kind 7 the file changes to B while the protection's code stays MKA; the code belongs to
    // the switch, whose catalogue is set by ValideConstructeurInter.
    m.FirstInit(Breaker(7), 3, false);
    ValideConstructeur(m, &list, QStringLiteral("Maker B 2023"), "Maker A 2024", {});
    EXPECT_EQ(m.RecCir.CtrlX1.FicConst.text(), "MAKERB.DMI");
    EXPECT_EQ(m.RecCir.DataComplement.ProtCodeConstTKR.text(), "MKA");

    TRecCir c = Breaker(2);
    c.Appareil2Data.Appareil2Present = true;
    // The second device carries the same code as the protection, MKA, which is the condition for
    // it to follow to MKB.
    c.DataComplement.CdeCodeConstTKR.setText(QStringLiteral("MKA"));
    TCirFormModel m2(*window);
    m2.FirstInit(c, 3, false);
    ValideConstructeur(m2, &list, QStringLiteral("Maker B 2023"), "Maker A 2024", {});
    EXPECT_EQ(m2.RecCir.DataComplement.CdeCodeConstTKR.text(), "MKB");
}

// The switch of a fuse-switch takes its catalogue apart from the fuses': the
// choice mode and the lock stay, the maker's code follows the switch.
TEST_F(CatalogueRows, TheSwitchCatalogueOfAFuseSwitchKeepsTheModeAndTheLock)
{
    // For this kind FicConst holds the fuses' file and FicDTH the switch's, so the two catalogues
    // can change independently.
    TRecCir c = Breaker(7);
    c.CtrlX1.FicDTH.setText(QStringLiteral("MAKERA.DMI"));
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    EXPECT_FALSE(ValideConstructeurInter(m, &list, QStringLiteral("maker a 2024"), "Maker A 2024", {}).Changed);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "the same catalogue: nothing to recalculate";

    const TValidationCatalogue v = ValideConstructeurInter(m, &list, QStringLiteral(" Maker B 2023"), "Maker A 2024", {});
    EXPECT_TRUE(v.Changed);
    EXPECT_EQ(v.DisplayValue, "Maker B 2023");
    EXPECT_EQ(m.RecCir.CtrlX1.FicDTH.text(), "MAKERB.DMI");
    EXPECT_EQ(m.RecCir.CtrlX1.FicConst.text(), "MAKERA.DMI") << "the fuses' catalogue is another row's";
    EXPECT_EQ(m.RecCir.DataComplement.CdeCodeConstTKR.text(), "MKB");
    EXPECT_EQ(m.RecCir.DataComplement.ProtCodeConstTKR.text(), "MKB");
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 1);
    EXPECT_TRUE(m.RecCir.DataForc.ProtecForce);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);

    // Unlike the protection's own row, where empty text sets mode 3, this one clears only the
    // switch's file and code and leaves the mode at 1.
    EXPECT_TRUE(ValideConstructeurInter(m, &list, QString(), "Maker B 2023", {}).Changed);
    EXPECT_TRUE(m.RecCir.CtrlX1.FicDTH.isEmpty());
    EXPECT_TRUE(m.RecCir.DataComplement.CdeCodeConstTKR.isEmpty());
    EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, 1) << "no switch catalogue is not out of catalogue";

    // The model has been through the calls above, so the reference is its present state and not
    // the record first loaded.
    const TRecCir before = m.RecCir;
    const TValidationCatalogue inconnu =
        ValideConstructeurInter(m, &list, QStringLiteral("Outside"), "", {QStringLiteral("Maker A 2024")});
    EXPECT_EQ(inconnu.Error, "Fichier Outside non trouvé");
    EXPECT_EQ(inconnu.DisplayValue, "Maker A 2024");
    EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
    EXPECT_FALSE(ValideConstructeurInter(m, nullptr, QStringLiteral("Maker B 2023"), "", {}).Changed)
        << "no switch catalogues: nothing happens";
}

// The maker of the associated device: a thermal add-on takes a catalogue
// (its code to the control device only); another protection takes a maker by
// name, or the text as its code, and drops the device chosen before.
TEST_F(CatalogueRows, TheAssociatedDevicesMakerIsACatalogueForAThermalAddOnElseACode)
{
    TRecCir th = Breaker(6);
    TCirFormModel m(*window);
    m.FirstInit(th, 3, false);
    EXPECT_TRUE(ValideConstructeurDTH(m, &list, QStringLiteral("Maker B 2023"), "", {}, {}).Changed);
    EXPECT_EQ(m.RecCir.CtrlX1.FicDTH.text(), "MAKERB.DMI");
    EXPECT_EQ(m.RecCir.DataComplement.CdeCodeConstTKR.text(), "MKB");
    EXPECT_EQ(m.RecCir.DataComplement.ProtCodeConstTKR.text(), "MKA") << "the protection's code is its own";
    // The failed name leaves in place the file set by the call before.
    EXPECT_EQ(ValideConstructeurDTH(m, &list, QStringLiteral("Nobody"), "", {}, {}).Error, "Fichier Nobody non trouvé");
    EXPECT_EQ(m.RecCir.CtrlX1.FicDTH.text(), "MAKERB.DMI");

    // Entries read "code=name". The name must match as a whole, in any case, and gives the code:
    // "maker b" finds MKB, while "Maker" is only the start of a name and finds nothing.
    EXPECT_EQ(NomParValeur({QStringLiteral("MKA=Maker A"), QStringLiteral("MKB=Maker B")}, "maker b"), "MKB");
    EXPECT_TRUE(NomParValeur({QStringLiteral("MKA=Maker A")}, "Maker").isEmpty());

    TRecCir c = Breaker(2);
    c.Appareil2Data.Appareil2Present = true;
    // The contactor and its article number describe the device chosen from the former maker; both
    // are filled in here so that their removal can be seen.
    c.CtrlX1.Contacteur.setText(QStringLiteral("LC1D09"));
    c.IdArticlesAppareils[1] = 1234;
    const struct {
        const char* typed;
        QStringList fabricants;
        const char* code;
    } cases[] = {
        {"Maker B", {QStringLiteral("MKA=Maker A"), QStringLiteral("MKB=Maker B")}, "MKB"},
        {"Somebody Else", {}, "Someb"}, // no list: the text is the code, cut to its field
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        TCirFormModel m2(*window);
        m2.FirstInit(c, 3, false);
        // The catalogue list knows "Maker B 2023" but not "Maker B", so MKB can only come from the
        // makers' pairs. With no pairs, "Somebody Else" is stored as its first five characters.
        ValideConstructeurDTH(m2, &list, QLatin1String(k.typed), "", {}, k.fabricants);
        EXPECT_EQ(m2.RecCir.DataComplement.CdeCodeConstTKR.text(), QLatin1String(k.code));
        EXPECT_TRUE(m2.RecCir.CtrlX1.Contacteur.isEmpty());
        EXPECT_EQ(m2.RecCir.IdArticlesAppareils[1], 0);
        EXPECT_EQ(m2.RecCir.DataResult.EtatCir, 2);
    }
}

// Another charging-point catalogue drops the charging point chosen in the
// one before; the same catalogue again changes nothing.
TEST_F(CatalogueRows, AnotherChargingPointCatalogueDropsTheChargingPointChosen)
{
    TRecCir c = Breaker(2);
    c.BorneIRVE.IrveFichierConst.setText(QStringLiteral("MAKERA.DMI"));
    c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("REF-7"));
    c.BorneIRVE.IrveNbPointsCharge = 2;
    c.NomRecepteur.setText(QStringLiteral("Wallbox 22 kW"));
    c.DataSais.Consommation.setText(QStringLiteral("22"));
    c.ReceptCodeConstTKR.setText(QStringLiteral("MKA"));
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    // Capitals do not make it another catalogue, so the chosen charging point survives.
    EXPECT_FALSE(ValideCatalogueIRVE(m, &list, QStringLiteral("MAKER A 2024"), "Maker A 2024", {}).Changed);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveReferenceInterne.text(), "REF-7");
    EXPECT_EQ(ValideCatalogueIRVE(m, &list, QStringLiteral("Outside"), "Maker A 2024", {}).Error,
              "Fichier Outside non trouvé");
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "MAKERA.DMI");

    // The receiver's name, consumption and maker's code came with the old charging point and go
    // with it. ReceptCodeConstTKR is emptied rather than set to MKB, because no charging point of
    // the new catalogue is chosen yet.
    EXPECT_TRUE(ValideCatalogueIRVE(m, &list, QStringLiteral("Maker B 2023"), "Maker A 2024", {}).Changed);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "MAKERB.DMI");
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveNbPointsCharge, 0);
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());
    EXPECT_TRUE(m.RecCir.DataSais.Consommation.isEmpty());
    EXPECT_TRUE(m.RecCir.ReceptCodeConstTKR.isEmpty());
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
}

} // namespace
} // namespace fer::circuittest
