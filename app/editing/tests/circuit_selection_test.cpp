// The selected circuit and the style selector's texts and candidates.
#include "editing_fixture.h"

#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_selection.h"
#include "records/rec_tab.h"

namespace fer::edittest {
namespace {

using Selection = EditFixture;

// A style found in the first list is shown by its full name, followed by where it comes from.
// Atelier with kind 3 gives "Atelier 400 V (Eclairage)."; an unknown style falls back on the kind
// alone, and kind 0 gives an empty text.
TEST(StyleTexts, TheLongTextSaysWhereTheStyleComesFrom)
{
    // The two lists run in parallel, so a position found in names is used in full: Atelier is at
    // index 13 in both. A kind counts from 1, so kind 4 reads full[3], Chauffage. The search
    // ignores case, as "moteur" shows.
    const QStringList names{"Moteur", "PC", "Eclairage", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "Atelier"};
    const QStringList full{"Moteur",    "Prise de courant", "Eclairage", "Chauffage", "Divers", "Tableau", "Cana",
                           "Condensateur", "Transfo", "Sous Jeux de Barres", "k", "l", "m", "Atelier 400 V"};
    struct Case {
        const char* style;
        uint8_t kind, attr;
        const char* text;
    } cases[] = {{"moteur", 1, 0, "Moteur (Standard)."},
                 {"Atelier", 3, 0, "Atelier 400 V (Eclairage)."},
                 {"Atelier", 10, 1, "Atelier 400 V (Variateur)."},
                 {"Inconnu", 4, 0, "Style issu de : Chauffage"},
                 {"Inconnu", 0, 0, ""}};
    // In the row with kind 10 and attribute 1 the attribute wins: the text says Variateur and not
    // full[9], Sous Jeux de Barres.
    for (const Case& c : cases) {
        TRecCir r{};
        r.DataSais.Style.setText(c.style);
        r.DataSais.TypRecepteur = c.kind;
        r.CirAttr1 = c.attr;
        EXPECT_EQ(DisplayStyleLong(names, full, r), c.text) << c.style << " " << int(c.kind);
    }
    TRecCir r{};
    r.DataSais.RepCir.setText("C1");
    r.DataSais.TabAmont.setText("TGBT");
    EXPECT_EQ(DisplayStyleShort(r), "C1 sur TGBT");
}

TEST_F(Selection, TheSameCircuitIsNotSelectedAgainUnlessForcedAndNoCircuitClearsIt)
{
    Sample();
    TRecCir c1{}, c2{};
    window->LitCir("C1", c1);
    window->LitCir("C2", c2);
    // The returned value tells whether the selection was made, so the same circuit gives false the
    // second time unless the call is forced.
    EXPECT_TRUE(SelectCircuit(*window, c1, false));
    EXPECT_EQ(window->CurrentCir().DataSais.RepCir.text(), "C1");
    EXPECT_FALSE(SelectCircuit(*window, c1, false));
    EXPECT_TRUE(SelectCircuit(*window, c1, true));
    EXPECT_TRUE(SelectCircuit(*window, c2, false));
    // A blank record is a valid argument: it replaces C2, which counts as a change, and leaves the
    // current circuit empty.
    EXPECT_TRUE(SelectCircuit(*window, TRecCir{}, false));
    EXPECT_TRUE(window->CurrentCir().DataSais.RepCir.isEmpty());
}

TEST_F(Selection, ASelectionClearedByAChangeOfDistributionComesBackOnlyAsTheSameCircuitOfTheCurrentOne)
{
    Sample();
    // This copy is taken before C2 is rewritten below, so it has become out of date by the time it
    // is restored.
    const TRecCir kept = Read("C2");
    // What the project holds now: C2 as written since it was kept.
    {
        TRecCir c2 = kept;
        c2.DataSais.zDesiCir.setText("Atelier");
        Write("C2", c2);
    }
    // Same mark and board as C2 but another GUID: the mark alone must not be enough to bring a
    // circuit back.
    TRecCir replaced = kept;
    replaced.CirEx.GUID.setText("{another}");
    struct Case {
        const char* what;
        const char* current;  // the current distribution at the end
        const char* selected; // selected since the change, "" for none
        TRecCir kept;
        const char* after; // the selected circuit afterwards
    } cases[] = {
        {"the circuit of the current distribution", "TGBT", "", kept, "C2"},
        {"a circuit of another distribution", "TD1", "", kept, ""},
        {"another circuit selected since", "TGBT", "C3", kept, "C3"},
        {"a circuit that is not the one kept", "TGBT", "", replaced, ""},
        {"no circuit kept", "TGBT", "", TRecCir{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forced, because the case before may have left C2 selected, and the selection has to
        // start from C2 each time.
        SelectCircuit(*window, kept, true);
        // Going to TD1 and then to the final distribution clears the selection. Without the
        // detour, a case ending on TGBT would involve no change of distribution.
        SetTabName(*window, "TD1");
        SetTabName(*window, c.current);
        ASSERT_TRUE(window->CurrentCir().DataSais.RepCir.isEmpty()) << "the change keeps the selection";
        if (*c.selected)
            SelectCircuit(*window, Read(c.selected), false);
        // True is expected exactly when the restoring changes the selection. In the first case ""
        // becomes C2, so true; with C3 selected since, C3 stays, so false.
        EXPECT_EQ(RestoreSelectedCircuit(*window, c.kept), QString(c.after) != c.selected);
        EXPECT_EQ(window->CurrentCir().DataSais.RepCir.text(), c.after);
    }
    // The circuit comes back as the project holds it.
    SelectCircuit(*window, kept, true);
    SetTabName(*window, "TD1");
    SetTabName(*window, "TGBT");
    // The kept copy predates the designation Atelier, so finding it afterwards proves that the
    // record was read from the project again and not taken from the copy.
    ASSERT_TRUE(RestoreSelectedCircuit(*window, kept));
    EXPECT_EQ(window->CurrentCir().DataSais.zDesiCir.text(), "Atelier");
}

TEST_F(Selection, IncomersAndAssociatedKindsAreNotOfferedOnTheSheet)
{
    Sample();
    TEditStyles styles(*window);
    QStringList names;
    // Kind k lands at index k - 1, so names.mid(0, 10) below holds kinds 1 to 10 and names[10] is
    // kind 11.
    for (int k = 1; k <= 15; ++k)
        names << TStyleDef::BuiltInStyleName(k, false);
    TRecCir c1{};
    window->LitCir("C1", c1);
    std::set<uint8_t> masked;
    // The kinds left out are reported through masked, while the names on offer are returned.
    const QStringList offered = StyleCandidates(*window, styles.Def(), c1, names, false, masked);
    EXPECT_EQ(offered, names.mid(0, 10));
    for (uint8_t k : {11, 12, 13, 14, 15})
        EXPECT_TRUE(masked.count(k)) << int(k);
    // The same circuit with the flag for the board diagram: kind 11, masked on the sheet, is now
    // offered.
    const QStringList onDiagram = StyleCandidates(*window, styles.Def(), c1, names, true, masked);
    EXPECT_TRUE(onDiagram.contains(names[10])) << "the associated circuit on the board diagram";
}

TEST(StyleTexts, TheBarsLabelAndIndexCaptions)
{
    // A final full stop is turned into a space, then two spaces are added, which makes three; a
    // text without a full stop gets just the two.
    EXPECT_EQ(StyleLabelText("Moteur (Standard)."), "Moteur (Standard)   ");
    EXPECT_EQ(StyleLabelText("Atelier"), "Atelier  ");
    TRecCir r{};
    r.CtrlX2.Indice.setText("B");
    // The circuit's own index comes first and the one passed in second. The slash stays even when
    // the circuit has none.
    EXPECT_EQ(RevisionIndexCaption(r, "C"), "B/C");
    EXPECT_EQ(RevisionIndexCaption(TRecCir{}, "A"), "/A");
}

// For kind 9 either the circuit's attribute 3 or the TypeTransfo of the board it feeds is enough
// to give 200. Kind 10 gives 100 with attribute 1 and 10 without. Other kinds keep their own
// number: kind 6 with both values set still gives 6.
TEST(StyleTexts, TheStandardPowersListTransformersAndDrivesUnderTheirOwnCodes)
{
    struct Case {
        uint8_t kind, attr, typeTransfo;
        uint16_t code;
    } cases[] = {{1, 0, 0, 1}, {9, 0, 0, 9}, {9, 3, 0, 200}, {9, 0, 1, 200}, {10, 1, 0, 100}, {10, 0, 0, 10},
                 {6, 3, 1, 6}};
    for (const Case& c : cases) {
        TRecCir r{};
        r.DataSais.TypRecepteur = c.kind;
        r.CirAttr1 = c.attr;
        TRecTab aval{};
        aval.TypeTransfo = c.typeTransfo;
        EXPECT_EQ(StdPowerReceiverCode(r, aval), c.code) << int(c.kind) << " " << int(c.attr);
    }
}

// The two results are separate: kind 14 on the board diagram has the bar off but may still add a
// circuit. For the ordinary kind 2, a read-only project or a missing caption turns both off.
TEST(StyleTexts, TheBarFollowsTheKindTheProjectAndTheSelector)
{
    struct Case {
        uint8_t kind;
        bool readOnly, caption, clearing, boardDiagram;
        bool bar, newCircuit;
    } cases[] = {
        {2, false, true, false, false, true, true},   // an ordinary circuit
        {2, true, true, false, false, false, false},  // a read-only project
        {2, false, false, false, false, false, false}, // no style to create with
        {6, false, true, true, false, false, false},  // the selection being cleared
        {13, false, true, false, false, false, false}, // an incomer
        {14, false, true, false, true, false, true},  // ... on the board diagram: a circuit may be added
        {26, false, true, false, false, false, false}, // a distribution record
    };
    for (const Case& c : cases) {
        TRecCir r{};
        r.DataSais.TypRecepteur = c.kind;
        const TBarEnabling e = BarEnablingFor(r, c.readOnly, c.caption, c.clearing, c.boardDiagram);
        EXPECT_EQ(e.bar, c.bar) << int(c.kind);
        EXPECT_EQ(e.newCircuit, c.newCircuit) << int(c.kind);
    }
}

TEST_F(Selection, EachFamilyOffersItsStyles)
{
    Sample();
    TEditStyles styles(*window);
    TStyleDef& def = styles.Def();
    // The styles come as one text separated by tabs; empty parts are skipped so that a leading or
    // doubled tab yields no blank name.
    const QStringList builtIn = def.StylesFerlan().split('\t', Qt::SkipEmptyParts);
    // Two empty lists would compare equal and the checks below would prove nothing, so the list
    // must hold something first.
    ASSERT_FALSE(builtIn.isEmpty());
    EXPECT_EQ(StyleNamesOfKind(def, 1, false), builtIn);
    EXPECT_EQ(StyleNamesOfKind(def, 0, false), def.AllStyles().split('\t', Qt::SkipEmptyParts));
    // The flag overrides the family: family 2 normally gives the StylesPerso list, as the next
    // check shows, but here it gives the same list as family 1.
    EXPECT_EQ(StyleNamesOfKind(def, 2, true), builtIn) << "the utility domain offers the built-in styles";
    EXPECT_EQ(StyleNamesOfKind(def, 2, false), def.StylesPerso().split('\t', Qt::SkipEmptyParts));
}

} // namespace
} // namespace fer::edittest
