// The rows of the page "Données complémentaires" as the circuit makes them.
#include "circuits/tests/circuit_fixture.h"
#include "projectwindow/tests/shipped_data_module.h"

#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/i2t_switch_texts.h"
#include "circuitsheet/second_device_texts.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

// Each test prepares a circuit, has the grid built from it by Init, then looks categories and rows
// up by name. What the rows show depends on the circuit and also on the window's project data,
// which several tests change before calling Init.
class ComplementaryGrid : public CircuitFixture {
protected:
    // The default circuit has what the tests later take away or vary: a length, without which the
    // cable section goes, a receiver of kind 1, whose attributes are the motor's, and the four
    // calculation checks on. The catalogue file and the "gG" family are there to be found again in
    // the row's value and caption.
    TRecCir Cir(uint8_t protBase)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = protBase;
        c.DataSais.Longueur = 20;
        c.DataSais.TypRecepteur = 1;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
        c.CtrlX1.FicConst.setText(QStringLiteral("DISJ.CAT"));
        c.DataForc.ProtFamille2.setText(QStringLiteral("gG"));
        return c;
    }
};

TEST_F(ComplementaryGrid, TheMainDeviceSectionFollowsTheProtectionKind)
{
    // switchRow stands for the row of the switch's manufacturer, fuseRows for the derating and
    // size rows, which come and go together.
    struct Case {
        uint8_t kind;
        bool visible;
        const char* caption;
        bool switchRow, fuseRows;
    };
    // Kinds 0 and 15 hide the section, though its rows still exist and keep the plain caption.
    // Kinds 7, 8 and 18 take the fuse caption, completed with the family "gG" from the circuit,
    // and show the fuse rows; of these, 8 alone has no switch row.
    const Case cases[] = {
        {0, false, "Catalogue de la protection", false, false},
        {15, false, "Catalogue de la protection", false, false},
        {2, true, "Catalogue de la protection", false, false},
        {7, true, "Catalogue du fusible gG", true, true},
        {8, true, "Catalogue du fusible gG", false, true},
        {18, true, "Catalogue du fusible gG", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TDonneesComplementaires g;
        g.Init(*window, Cir(c.kind));
        const TCompCategory* s = g.Category(QStringLiteral("dxSectionAppareil1"));
        // Stops here if the category is missing, because the pointer is dereferenced in the checks
        // below.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Visible, c.visible);
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeur"))->Caption, QLatin1String(c.caption));
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeur"))->Value, "DISJ.CAT") << "no list knows the file";
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeurInter"))->Visible, c.switchRow);
        EXPECT_EQ(s->Row(QStringLiteral("dxDeclassmentFus"))->Visible, c.fuseRows);
        EXPECT_EQ(s->Row(QStringLiteral("dxTailleFus"))->Visible, c.fuseRows);
        EXPECT_FALSE(s->Row(QStringLiteral("dxTailleFus"))->Enabled) << "no fuse file loaded";
    }
    // Out of catalogue: the section is shown, not edited, and the caption is the protection's.
    TRecCir hors = Cir(7);
    // Kind 7 is used on purpose: in the table above it reads "Catalogue du fusible gG", so getting
    // the plain caption here shows that the choice mode wins over the protection kind.
    hors.CtrlX1.ModeChoixProtec = 3;
    TDonneesComplementaires g;
    g.Init(*window, hors);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionAppareil1"))->Enabled);
    EXPECT_EQ(g.Row(QStringLiteral("dxInspConstructeur"))->Caption, "Catalogue de la protection");
}

TEST_F(ComplementaryGrid, AnAuxiliaryThatCannotBeHadAndAFuseWithoutDeratingAreDrawnRed)
{
    // Two independent styles are checked in one pass: the auxiliary's follows its code, the
    // derating's follows the factor.
    const struct {
        const char* code;
        float kDeclFus;
        TStyleRangee auxiliaire, declassement;
    } cases[] = {
        {"OF+SD", 1.0f, TStyleRangee::Aucun, TStyleRangee::Aucun},
        {"OF+SD-", 1.0f, TStyleRangee::RougeBarre, TStyleRangee::Aucun},
        {"", 0.0f, TStyleRangee::Aucun, TStyleRangee::Rouge},
        {"-", 0.8f, TStyleRangee::RougeBarre, TStyleRangee::Aucun},
    };
    // A code ending in "-" is struck through in red, and "-" alone counts as such; an empty code
    // stays plain. For the derating, 0 turns the row red while 0.8 and 1.0 leave it plain, so red
    // marks a missing factor and not a low one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fuse kind, for which the derating row is shown.
        TRecCir r = Cir(7);
        TDataAuxiliaire a = r.DataAuxiliaire;
        a.AuxiliaireProtRequis.setText(QLatin1String(c.code));
        r.DataAuxiliaire = a;
        r.KDeclFus = c.kDeclFus;
        TDonneesComplementaires g;
        g.Init(*window, r);
        ASSERT_TRUE(g.Row(QStringLiteral("AuxiliairesProtRequis")));
        EXPECT_EQ(g.Row(QStringLiteral("AuxiliairesProtRequis"))->Style, c.auxiliaire);
        EXPECT_EQ(g.Row(QStringLiteral("dxDeclassmentFus"))->Style, c.declassement);
        // Without the catalogue service no catalogue is told outdated.
        EXPECT_EQ(g.Row(QStringLiteral("dxInspConstructeur"))->Style, TStyleRangee::Aucun);
    }
}

TEST_F(ComplementaryGrid, TheAuxiliariesTheDevicesOfferAreShownBesideThoseRequired)
{
    // The required code "OF" and the available "OF+SD" differ, so a row reading the wrong field
    // would show.
    TRecCir r = Cir(2);
    TDataAuxiliaire a = r.DataAuxiliaire;
    a.AuxiliaireProtRequis.setText(QStringLiteral("OF"));
    a.AuxiliaireProtDispo.setText(QStringLiteral("OF+SD"));
    a.AuxiliaireCdeDispo.setText(QStringLiteral("OF"));
    r.DataAuxiliaire = a;
    // The second device's presence must change one thing here, whether the control device's row is
    // enabled. Its value is shown either way, and the main device's row does not depend on it.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        TAppareil2Data d = r.Appareil2Data;
        d.Appareil2Present = present;
        r.Appareil2Data = d;
        TDonneesComplementaires g;
        g.Init(*window, r);
        const TCompRow* prot = g.Row(QStringLiteral("AuxiliairesProtDispo"));
        ASSERT_TRUE(prot);
        EXPECT_EQ(prot->Caption, "Disponibles");
        EXPECT_EQ(prot->Value, "OF+SD") << "no controller: the code itself";
        EXPECT_TRUE(prot->ReadOnly);
        EXPECT_FALSE(prot->Editable);
        EXPECT_EQ(g.Row(QStringLiteral("AuxiliairesProtRequis"))->Value, "OF");
        const TCompRow* cde = g.Row(QStringLiteral("AuxiliairesCdeDispo"));
        ASSERT_TRUE(cde);
        EXPECT_EQ(cde->Value, "OF");
        EXPECT_EQ(cde->Enabled, present);
        EXPECT_TRUE(cde->ReadOnly);
    }
}

TEST_F(ComplementaryGrid, ABusbarShowsNoCableAndKeepsItsCircuitInternalRowDisabled)
{
    TRecCir c = Cir(2);
    // Receiver kind 10 is the busbar. The circuit keeps its length of 20, so the cable section
    // goes because of the kind and not for want of a length.
    c.DataSais.TypRecepteur = 10;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCable"))->Visible);
    EXPECT_FALSE(g.Row(QStringLiteral("dxCirInterne"))->Enabled);
    c.DataSais.TypRecepteur = 1;
    // The same grid is filled again, which also checks that Init brings back what the previous
    // call had hidden or disabled.
    g.Init(*window, c);
    EXPECT_TRUE(g.Category(QStringLiteral("dxSectionCable"))->Visible);
    EXPECT_TRUE(g.Row(QStringLiteral("dxCirInterne"))->Enabled);
    // The receiver is now an ordinary one, so the zero length is the sole reason for the section
    // to disappear.
    c.DataSais.Longueur = 0;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCable"))->Visible) << "no length, no cable";
}

TEST_F(ComplementaryGrid, TheDcSectionAndTheAttributesFollowTheBattery)
{
    TRecCir c = Cir(2);
    // No label lists are loaded in this test, so the attribute is expected as its bare number.
    c.CirAttr1 = 3;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCourantContinu"))->Visible);
    EXPECT_TRUE(g.Row(QStringLiteral("dxInspCompAttribut1"))->Visible);
    EXPECT_EQ(g.Row(QStringLiteral("dxInspCompAttribut1"))->Value, "3");
    // Source kind 8 is the battery. It is a property of the project, not of the circuit, so the
    // record passed to Init is the same as before and the difference comes from the window.
    window->FNormale->FData.NatSource = 8;
    g.Init(*window, c);
    EXPECT_TRUE(g.Category(QStringLiteral("dxSectionCourantContinu"))->Visible);
    for (const char* name : {"dxInspCompAttribut1", "dxCirCompl2", "dxCirCompl3"})
        EXPECT_FALSE(g.Row(QLatin1String(name))->Visible) << name;
}

// The attributes offered by name: a motor fed by a drive offers the drive's
// list as attribute 2 and no attribute 3; a list of one value is not chosen.
TEST_F(ComplementaryGrid, TheAttributesOfferTheListsOfTheirKindAndValues)
{
    // Two functions stand in for the labels database, so AttributsOf can be tested without it: one
    // gives the list of a field, the other its caption.
    TAttributLabels labels;
    labels.List = [](const QString& field) -> QStringList {
        if (field == QLatin1String("MotorAttr1"))
            return {"Sans objet", "Direct", "Etoile-triangle", "Statorique", "Rotorique", "Autotransfo", "Électronique"};
        if (field == QLatin1String("MotorAttr2a"))
            return {"Sans objet", "Un sens", "Deux sens"};
        if (field == QLatin1String("MotorAttr2b"))
            return {"Sans objet", "Démarreur progressif", "Variateur de vitesse"};
        if (field == QLatin1String("MotorAttr3a"))
            return {"Sans objet", "Une vitesse", "Deux vitesses"};
        // Fields not named above get a list of one value. That is the case of "nothing to choose",
        // which must hide the attribute.
        return {"Sans objet"};
    };
    // Returns the field's own name in brackets, so the caption checked below tells which list
    // AttributsOf asked for.
    labels.Caption = [](const QString& field) { return QStringLiteral("<%1>").arg(field); };
    struct Case {
        uint8_t attr1, attr2;
        const char* caption2;
        bool visible2, visible3;
    } cases[] = {
        {0, 0, "<MotorAttr2>", false, false},
        {6, 2, "<MotorAttr2b>", true, false},
        {2, 1, "<MotorAttr2a>", true, true},
        {2, 0, "<MotorAttr2a>", true, false},
    };
    // Attribute 1 decides which list attribute 2 takes. With 0 the field is MotorAttr2, whose list
    // has one value, so it is hidden. With 6, "Électronique" in the first list, it is MotorAttr2b
    // and attribute 3 stays hidden. With 2, "Etoile-triangle", it is MotorAttr2a, and attribute 3
    // appears once attribute 2 has a value: shown for 1, hidden for 0.
    for (const Case& k : cases) {
        TRecCir c = Cir(1);
        c.CirAttr1 = k.attr1;
        c.CirAttr2 = k.attr2;
        const TAttributsSheet a = AttributsOf(c, labels);
        EXPECT_TRUE(a[0].Visible);
        EXPECT_EQ(a[0].Caption, "<MotorAttr1>");
        // The full list is handed over, "Sans objet" included, so that a value still matches its
        // position.
        EXPECT_EQ(a[0].List.size(), 7);
        EXPECT_EQ(a[1].Caption, QString::fromUtf8(k.caption2)) << int(k.attr1);
        EXPECT_EQ(a[1].Visible, k.visible2) << int(k.attr1);
        EXPECT_EQ(a[2].Visible, k.visible3) << int(k.attr1) << " " << int(k.attr2);
    }
    // A kind without a family offers nothing: its attributes stay numbers.
    TRecCir c = Cir(2);
    // Receiver kind 12 has no lists. The labels would still answer for an unknown field with one
    // value, so the empty list shows that none was taken.
    c.DataSais.TypRecepteur = 12;
    const TAttributsSheet none = AttributsOf(c, labels);
    EXPECT_TRUE(none[0].List.isEmpty());
}

TEST_F(ComplementaryGrid, TheReasonForNotCalculatingIsOpenOnlyToAPartialStudyAndALockedCircuitIsReadOnly)
{
    struct Case {
        TTypeCalcul kind;
        bool enabled;
    };
    // The reason can be entered for a partial study and for a circuit outside the study. A
    // complete circuit and one calculated to another reference keep the row closed.
    for (const Case& k : {Case{TTypeCalcul::tc_Complet, false}, Case{TTypeCalcul::tc_Partiel, true},
                          Case{TTypeCalcul::tc_HorsEtude, true}, Case{TTypeCalcul::tc_AutreReferentiel, false}}) {
        TRecCir c = Cir(2);
        c.CirCalcule = k.kind;
        TDonneesComplementaires g;
        g.Init(*window, c);
        EXPECT_EQ(g.Row(QStringLiteral("dxMotifNonCalcul"))->Enabled, k.enabled) << int(k.kind);
        // The grid as a whole stays editable even when this row is closed: the two states are
        // separate, and the lock tested below acts on the grid.
        EXPECT_FALSE(g.ReadOnly());
    }
    TRecCir c = Cir(2);
    c.DataSais.Verrou = true;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_TRUE(g.ReadOnly());
}

// The check rows by calculation kind: fixed for a complete circuit, open to a
// partial one, closed to one calculated to another reference; a circuit of
// the drive's special style has no indirect-contact or short-circuit row to open.
TEST_F(ComplementaryGrid, TheCheckRowsFollowTheCalculationKindAndTheDrive)
{
    const QStringList checks = {"dxIsCalcSI", "dxIsCalcDU", "dxIsCalcCI", "dxIsCalcCC", "dxIsVerifIcu"};
    // enabled and readOnly are separate expectations: a row can be enabled and still refuse input.
    // ciCcEnabled replaces enabled for the indirect-contact and short-circuit rows.
    struct Case {
        TTypeCalcul kind;
        bool drive;
        bool enabled, readOnly;
        bool ciCcEnabled;
    };
    // A complete circuit has its rows enabled but read-only, and one calculated to another
    // reference has them disabled as well as read-only. The last case equals the partial one
    // except for the drive, and differs from it in the two dxIsCalcCI and dxIsCalcCC rows alone.
    for (const Case& k : {Case{TTypeCalcul::tc_Complet, false, true, true, true},
                          Case{TTypeCalcul::tc_Partiel, false, true, false, true},
                          Case{TTypeCalcul::tc_Protection, false, true, false, true},
                          Case{TTypeCalcul::tc_AutreReferentiel, false, false, true, false},
                          Case{TTypeCalcul::tc_Partiel, true, true, false, false}}) {
        TRecCir c = Cir(2);
        c.CirCalcule = k.kind;
        c.CirVariateur = k.drive;
        // The drive case sets both the drive flag and special style 2; the other cases clear both.
        c.StyleSpec = k.drive ? 2 : 0;
        TDonneesComplementaires g;
        g.Init(*window, c);
        for (const QString& name : checks) {
            const TCompRow* row = g.Row(name);
            ASSERT_NE(row, nullptr) << name.toStdString();
            // These two rows are the ones a drive closes, so they are compared with their own
            // expectation.
            const bool ciCc = name == QLatin1String("dxIsCalcCI") || name == QLatin1String("dxIsCalcCC");
            EXPECT_EQ(row->Enabled, ciCc ? k.ciCcEnabled : k.enabled) << name.toStdString() << int(k.kind);
            EXPECT_EQ(row->ReadOnly, k.readOnly) << name.toStdString() << int(k.kind);
        }
    }
}

TEST_F(ComplementaryGrid, TheEarthNetworkRowsFollowItsKind)
{
    // The project must have an earth network for the section to be visible; the end of the test
    // takes it away again.
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    // The project's kind stays the same for all cases, so the differences between them come from
    // the circuit's own kind and its receiver.
    window->FNormale->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    // The last four fields say which rows must be usable: the measured impedance, the first two
    // lengths of conductor, the third length, and the resistance.
    struct Case {
        uint8_t receiver;
        TTypeReseauTerre type;
        bool zte, cpp, cp, rte;
    };
    // Receivers 1 and 6 differ when the circuit has no earth network: 1 shows none of the rows,
    // while 6 still shows the first two lengths. With a measured impedance both show the same
    // rows, the impedance and the third length.
    const Case cases[] = {
        {1, TTypeReseauTerre::rt_SansResTe, false, false, false, false},
        {1, TTypeReseauTerre::rt_MesureTe, true, false, true, false},
        {1, TTypeReseauTerre::rt_CuNuTe, false, true, true, true},
        {6, TTypeReseauTerre::rt_SansResTe, false, true, false, false},
        {6, TTypeReseauTerre::rt_MesureTe, true, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.receiver) << " " << int(k.type));
        TRecCir c = Cir(2);
        c.DataSais.TypRecepteur = k.receiver;
        c.ReseauTerre.TypeResTerre = k.type;
        // The first three numbers make up the text expected below: 12, 1 and 25 give "12 m x 1 x
        // 25 mm²". The fourth, 0.08, does not appear in it.
        c.ReseauTerre.CPP1 = {12, 1, 25.0f, 0.08f};
        TDonneesComplementaires g;
        g.Init(*window, c);
        const TCompCategory* s = g.Category(QStringLiteral("dxCaracResTerre"));
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Visible);
        // A row that is visible but disabled counts as closed here, so the case table needs one
        // flag for both properties.
        EXPECT_EQ(s->Row(QStringLiteral("dxZteMesure"))->Visible && s->Row(QStringLiteral("dxZteMesure"))->Enabled,
                  k.zte);
        EXPECT_EQ(s->Row(QStringLiteral("dxTroncon1"))->Visible, k.cpp);
        EXPECT_EQ(s->Row(QStringLiteral("dxTroncon2"))->Visible, k.cpp);
        EXPECT_EQ(s->Row(QStringLiteral("dxTroncon3"))->Visible, k.cp);
        EXPECT_EQ(s->Row(QStringLiteral("dxRte"))->Visible && s->Row(QStringLiteral("dxRte"))->Enabled, k.rte);
        if (k.cpp) {
            EXPECT_EQ(s->Row(QStringLiteral("dxTroncon1"))->Value, "12 m x 1 x 25 mm²");
        }
    }
    // Without an earth network in the project there is no section.
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    // A new grid on a default circuit, so no state of the loop above can keep the section visible
    // or hide it.
    TDonneesComplementaires g;
    g.Init(*window, Cir(2));
    EXPECT_FALSE(g.Category(QStringLiteral("dxCaracResTerre"))->Visible);
}

TEST_F(ComplementaryGrid, TheTerminalRowsAreOpenOnlyToACircuitWiredOnTerminals)
{
    // The board upstream wires its power circuits on terminals the circuit fits.
    const TSheetTerminalBlocks saved = SheetTerminalBlocks();
    // The hook is shared by the whole program, so the test keeps a copy of the set before
    // replacing it and puts it back at the end. The replacement answers yes for every circuit,
    // which leaves the circuit's own fields to decide what is open.
    SheetTerminalBlocks().SortieBornier = [](TProjectDocument&, const TRecCir&) { return true; };
    window->FRecFer.Amont.DebR.tRec = 26;
    window->FRecFer.Amont.Tab.Schematique.BornierPuissance = true;
    TRecCir c = Cir(2);
    // Opens the detailed terminal rows. It is cleared further down, with the rest of the circuit
    // unchanged, to show that it alone closes them.
    c.Bornier.CablageBorne = true;
    c.Bornier.NumBornier.setText(QStringLiteral("X1"));
    TDonneesComplementaires g;
    g.Init(*window, c);
    const TCompCategory* s = g.Category(QStringLiteral("dxSectionBornes"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Visible && s->Enabled);
    EXPECT_TRUE(s->Row(QStringLiteral("dxInspNumBornier"))->Enabled);
    EXPECT_EQ(s->Row(QStringLiteral("dxInspNumBornier"))->Value, "X1");
    // Not wired on terminals: only the two boxes stay open.
    c.Bornier.CablageBorne = false;
    g.Init(*window, c);
    // Looked up again after Init, since the earlier pointer belongs to the previous filling of the
    // grid.
    s = g.Category(QStringLiteral("dxSectionBornes"));
    EXPECT_TRUE(s->Row(QStringLiteral("dxInspCablageBorne"))->Enabled);
    EXPECT_TRUE(s->Row(QStringLiteral("dxInspForceBorne"))->Enabled);
    EXPECT_FALSE(s->Row(QStringLiteral("dxInspNumBornier"))->Enabled);
    EXPECT_FALSE(s->Row(QStringLiteral("dxInspBorneNum"))->Enabled);
    // An internal circuit has the section closed; a busbar has none.
    c.CirInterne = true;
    // The two refusals differ: an internal circuit keeps the section on the page but disabled,
    // whereas the busbar below loses it altogether.
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionBornes"))->Enabled);
    c.DataSais.TypRecepteur = 10;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionBornes"))->Visible);
    // Gives the following tests the hooks they would have had without this one.
    SheetTerminalBlocks() = saved;
}

TEST_F(ComplementaryGrid, AChargingPointShowsItsProductRowsOnceAProductIsChosen)
{
    TRecCir c = Cir(2);
    c.DataSais.TypRecepteur = 5;
    // Receiver kind 5 is a charging point when its first attribute is 10. The end of the test
    // keeps the kind and sets the attribute to 1, and the category goes.
    c.CirAttr1 = 10;
    TDonneesComplementaires g;
    g.Init(*window, c);
    const TCompCategory* s = g.Category(QStringLiteral("dxInspCompEditCategoryRowIRVE"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->Visible);
    // No reference has been given yet: the category is there, but its product row is hidden.
    EXPECT_FALSE(s->Row(QStringLiteral("dxIrveProduit"))->Visible);
    c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("REF1"));
    c.BorneIRVE.IrveNbPointsCharge = 2;
    // The product row shows this name and not the internal reference "REF1", although it is the
    // product's choice that brings the row out.
    c.NomRecepteur.setText(QStringLiteral("Borne 2x22 kW"));
    g.Init(*window, c);
    s = g.Category(QStringLiteral("dxInspCompEditCategoryRowIRVE"));
    EXPECT_EQ(s->Row(QStringLiteral("dxIrveProduit"))->Value, "Borne 2x22 kW");
    EXPECT_EQ(s->Row(QStringLiteral("dxIrveNbPointsCharge"))->Value, "2");
    // Another receiver has no charging point.
    c.CirAttr1 = 1;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxInspCompEditCategoryRowIRVE"))->Visible);
}

TEST_F(ComplementaryGrid, TheSecondDeviceIsTurnedOnFromItsBoxItsRowsFollowItsPresence)
{
    // box is whether the presence box can be changed, rows whether the device's own rows are open.
    // They are separate because a fuse's relay is present without being optional.
    struct Case {
        uint8_t kind;
        bool present;
        bool box, rows;
    };
    const Case cases[] = {
        {2, false, true, false}, // a breaker without a second device: only the box is open
        {2, true, true, true},
        {8, true, false, true},  // a fuse with its relay: the box is fixed
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.kind) << " " << k.present);
        TRecCir c = Cir(k.kind);
        c.Appareil2Data.Appareil2Present = k.present;
        TDonneesComplementaires g;
        g.Init(*window, c);
        const TCompCategory* s = g.Category(QStringLiteral("dxSectionAppareil2"));
        ASSERT_TRUE(s);
        // The section is enabled even without a second device. Otherwise the box that adds one
        // could not be reached.
        EXPECT_TRUE(s->Enabled);
        const TCompRow* box = s->Row(QStringLiteral("dxInspAppareil2Present"));
        EXPECT_TRUE(box->Check);
        EXPECT_EQ(box->Checked, k.present);
        EXPECT_EQ(box->Enabled, k.box);
        EXPECT_EQ(s->Row(QStringLiteral("dxInspTypeAppareil2"))->Enabled, k.rows);
        EXPECT_EQ(s->Row(QStringLiteral("dxCdeIntegre"))->Enabled, k.rows);
    }
}

TEST_F(ComplementaryGrid, TheControlDeviceIsShownAndChosenByItsConstructionAndCategoryNames)
{
    // Loads the French label lists for the duration of the test. The names expected below come
    // from them, so it has to exist before Init.
    test::TShippedDataModule data{QStringLiteral("FRA")};
    TRecCir c = Cir(6);
    // The control device belongs to the second device, so without this flag its rows have nothing
    // to name, as the end of the test checks.
    c.Appareil2Data.Appareil2Present = true;
    c.DataComplement.CdeTechnologie = TCdeTechnologie::cde_TechnoIndus;
    c.DataComplement.CdeClasse = TCdeClass::cde_ClassAC3;
    TDonneesComplementaires g;
    g.Init(*window, c);
    const TCompRow* techno = g.Row(QStringLiteral("dxCdeTechnologie"));
    const TCompRow* classe = g.Row(QStringLiteral("dxCdeClasse"));
    ASSERT_TRUE(techno && classe);
    EXPECT_EQ(techno->Value, "Industriel");
    // Both names are offered in the order of the list, not just the current one, "Industriel".
    EXPECT_EQ(techno->Choices, (QStringList{"Modulaire", "Industriel"}));
    EXPECT_EQ(classe->Value, "AC-3");
    EXPECT_EQ(classe->Choices.size(), 12);
    // Checking the last entry along with the size catches a list that is cut short or out of
    // order.
    EXPECT_EQ(classe->Choices.value(11), "DC-23");
    // No second device: nothing to name.
    c.Appareil2Data.Appareil2Present = false;
    g.Init(*window, c);
    // The stored class is still AC-3; the row is empty because the device is absent, and it is
    // looked up afresh after Init.
    EXPECT_TRUE(g.Row(QStringLiteral("dxCdeClasse"))->Value.isEmpty());
}

// The overload relay of the control device: its kind of device and its
// construction read by the names of their lists (a code a list does not name
// by its number), and its construction offered by name.
TEST_F(ComplementaryGrid, TheOverloadRelayReadsByTheNamesOfItsLists)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    const QStringList names{QStringLiteral("Accessoire"), QStringLiteral("Intégré"), QStringLiteral("Séparé")};
    // Runs one past the three names: codes 0 to 2 read as the name at that position, and code 3,
    // which has none, reads as "3".
    for (int code = 0; code < 4; ++code) {
        SCOPED_TRACE(code);
        TRecCir c = Cir(6);
        c.DataComplement.RlsTechnologie = TRlsTechnologie(code);
        c.DataComplement.RlsType = 19;
        TDonneesComplementaires g;
        g.Init(*window, c);
        const TCompRow* techno = g.Row(QStringLiteral("dxRlsTechnologie"));
        ASSERT_TRUE(techno);
        EXPECT_EQ(techno->Choices, names);
        EXPECT_EQ(techno->Value, code < names.size() ? names.at(code) : QString::number(code));
        // Checked twice: against the function that names second devices, to show the relay uses
        // the same names, and against the literal text, so an empty result from both could not
        // pass.
        EXPECT_EQ(g.Row(QStringLiteral("dxRlsType"))->Value, TexteTypeAppareil2(19));
        EXPECT_EQ(g.Row(QStringLiteral("dxRlsType"))->Value, QStringLiteral("Contacteur de puissance"));
    }
}

TEST_F(ComplementaryGrid, TheI2tSwitchIsShownAndChosenByItsNames)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    const QStringList noms = NomsI2TOnOff();
    // The remaining checks index this list, so the test stops if the shipped names differ.
    ASSERT_EQ(noms, (QStringList{"I²t Off", "I²t On"}));
    // The codes start at 1 while the list starts at 0, hence the name at code - 1: code 1 is "I²t
    // Off", code 2 is "I²t On".
    for (const int code : {1, 2}) {
        TRecCir c = Cir(1);
        c.CirEx.I2TOnOff = uint8_t(code);
        TDonneesComplementaires g;
        g.Init(*window, c);
        const TCompRow* row = g.Row(QStringLiteral("dxI2TOnOff"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Value, noms.at(code - 1));
        EXPECT_EQ(row->Choices, noms);
        // Reads the row's text back into a code with the row's own choices, as an edit would:
        // picking what is shown must not change the stored value.
        EXPECT_EQ(CodeI2TOnOff(row->Value, row->Choices), code);
    }
}

// Tests the conversions alone, with a list given by hand, so neither a window nor the labels
// database is needed.
TEST(I2tSwitchTexts, NamesAndCodesReadBothWays)
{
    const QStringList noms{"I²t Off", "I²t On"};
    struct Case {
        const char* text;
        int code;
    };
    // 0 means that the text is not recognised. Spaces around a name are ignored and the codes 1
    // and 2 can be typed as numbers, but "3" is past the list and "On" is just part of a name, so
    // both give 0.
    const Case typed[] = {{"I²t Off", 1}, {"I²t On", 2}, {" I²t On ", 2}, {"1", 1}, {"2", 2},
                          {"3", 0},       {"0", 0},      {"", 0},         {"On", 0}};
    for (const Case& k : typed)
        EXPECT_EQ(CodeI2TOnOff(QString::fromUtf8(k.text), noms), k.code) << k.text;
    EXPECT_EQ(TexteI2TOnOff(2, noms), "I²t On");
    // A code outside the list shows as its number.
    EXPECT_EQ(TexteI2TOnOff(0, noms), "0");
    EXPECT_EQ(TexteI2TOnOff(5, noms), "5");
    // Without the labels database the codes stand for the names.
    EXPECT_EQ(NomsI2TOnOff(QStringList{}), (QStringList{"1", "2"}));
    // One name cannot label two positions, so an incomplete list is dropped as a whole, exactly
    // like an empty one.
    EXPECT_EQ(NomsI2TOnOff(QStringList{"seul"}), (QStringList{"1", "2"}));
    // Follows from the fallback: the name of code 1 is then "1", so the row still shows something
    // that can be read back.
    EXPECT_EQ(TexteI2TOnOff(1, NomsI2TOnOff(QStringList{})), "1");
}

// The second device of a 4-pole fuse circuit: its kind and the poles it
// breaks read by their names, as the main device's do (a code the names
// lack shows as it is), and its rows offer those names.
TEST_F(ComplementaryGrid, TheSecondDevicesKindAndPolesReadByTheirNames)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    struct Case {
        uint8_t type, poles;
        const char* kind;
        const char* broken;
    };
    // Pole codes 8, 9 and 10 read "2P", "3P" and "4P", and 13 reads "3P+N>". Type 200 has no name
    // and shows as its number, whereas pole code 0 shows as nothing at all.
    const Case cases[] = {
        {19, 8, "Contacteur de puissance", "2P"},
        {19, 10, "Contacteur de puissance", "4P"},
        {22, 9, "Contacteur Heures Creuses", "3P"},
        {35, 13, "Variateur", "3P+N>"},
        {200, 0, "200", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.type) << " " << int(k.poles));
        TRecCir c = Cir(7);
        c.DataSais.CabContenu = TContenu::tc3PN;
        // Together with the tc3PN contents this makes the 4-pole circuit, for which the poles row
        // offers the five names checked at the end.
        c.CtrlX1.ProtNeutre = 10;
        c.Appareil2Data.Appareil2Present = true;
        c.Appareil2Data.TypeAppareil2 = k.type;
        c.Appareil2Data.NbPolesAppareil2 = k.poles;
        TDonneesComplementaires g;
        g.Init(*window, c);
        const TCompRow* type = g.Row(QStringLiteral("dxInspTypeAppareil2"));
        const TCompRow* poles = g.Row(QStringLiteral("dxInspNbPolesAppareil2"));
        ASSERT_TRUE(type && poles);
        EXPECT_EQ(type->Value, QString::fromUtf8(k.kind));
        EXPECT_EQ(poles->Value, QString::fromUtf8(k.broken));
        EXPECT_TRUE(type->Choices.contains(QStringLiteral("Contacteur de puissance")));
        // The whole list is compared, so the choices must not vary with the device kind or the
        // code stored, not even for the unnamed type 200.
        EXPECT_EQ(poles->Choices, (QStringList{"1P", "2P", "3P", "4P", "3P+N>"}));
    }
}

} // namespace
} // namespace fer::circuittest
