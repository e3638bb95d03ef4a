// The import by model of every record kind on the shipped sample, run from
// the import/export dialog: a value changed in an exported file comes back
// into the project and one undo gives the old one back, kind by kind; rows
// that match nothing create boards, busbar trunking, circuits, cable routes
// and UPS units when the model allows it; a board renamed through its
// identifier takes its circuits along; a board the file no longer names is
// deleted with its feeder when the model asks it; an unknown reference and
// an unreadable value are reported and change nothing.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/dta_cons.h"
#include "circuits/list_circuits.h"
#include "circuits/style_file.h"
#include "circuits/style_service.h"
#include "document/afr_list_items.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/import_form.h"
#include "import_kinds_fixture.h"
#include "exchange/impexp_models.h"
#include "folios/exchange_printed_text.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/project_exchange.h"
#include "projectwindow/project_layout_import.h"
#include "projectwindow/project_undo.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/style_record.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "sample_window_fixture.h"
#include "shipped_data_module.h"

#include <QFile>
#include <QHash>
#include <cstring>
#include <gtest/gtest.h>

#include <functional>

using namespace fer;
using namespace fer::test;

namespace {


// Kinds 3, 5 and 7 are tried in the next test, on records it creates first.
TEST_F(ImportKinds, AChangedValueComesBackAndOneUndoRestoresIt)
{
    // Columns count from 0 in the list of fields. The circuit trip takes the row whose column 2
    // (RepCir) is C3 and sets its column 3 (Longueur) to 61. The two supply trips find their row
    // by TypeGen 1, because the second one changes the reference itself.
    const Trip trips[] = {
        {"informations", 0, {"Affaire", "Poste"}, 0, "", 1, "Poste 42",
         [](ImportKinds& t) { return t.Doc().FInfos.Poste.text(); }},
        {"supply", 1, {"GUID", "Repere", "TypeGen", "PSource"}, 2, "1", 3, "800",
         [](ImportKinds& t) { return QString::number(t.Doc().SourceNormale()->FData.PSource); }},
        {"supply renamed", 1, {"GUID", "Repere", "TypeGen"}, 2, "1", 1, "SRC2",
         [](ImportKinds& t) { return t.board(QStringLiteral("TGBT")).TabData.CircAmontN.text(); }},
        {"board", 2, {"GUID", "RepTab", "CircAmontN", "CircAmontS", "DesiTab"}, 1, "TD1", 4, "Atelier nord",
         [](ImportKinds& t) { return t.board(QStringLiteral("TD1")).TabData.DesiTab.text(); }},
        {"circuit", 4, {"GUID", "TabAmont", "RepCir", "Longueur"}, 2, "C3", 3, "61",
         [](ImportKinds& t) { return QString::number(t.circuit(QStringLiteral("C3")).DataSais.Longueur); }},
        {"options", 6, {"AutomatProt", "kDeclasstTh"}, 0, "", 1, "0,85",
         [](ImportKinds& t) { return QString::number(double(t.Doc().FOptCalc.OptCalcProt.kDeclasstTh), 'f', 2).replace('.', ','); }},
    };
    // Each trip undoes its own import, so the next one starts from the sample's values again.
    for (const Trip& t : trips)
        roundTrip(t);
}

TEST_F(ImportKinds, RowsThatMatchNothingCreateRecordsInOneUndoStep)
{
    // Counts before the import. They serve twice: for the number of records created, and at the
    // end to show that the undo took them all away.
    const int boards = Doc().Tableaux().Count(), kans = Doc().KanaPrefs().Count(),
              circuits = Doc().Circuits().Count(), routes = count(kRecChem), ups = count(kRecASI);
    // The five kinds go in one model because their rows lean on each other: boards and trunking
    // name feeders C8 to C10, which do not exist before the circuit file of the same run gives
    // them.
    const QString name = model({{2, {"GUID", "RepTab", "CircAmontN", "CircAmontS", "DesiTab", "PTrBT"}},
                                {3, {"GUID", "RepKan", "CircAmontKan", "DesiKan"}},
                                {4, {"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval", "Longueur"}},
                                {5, {"GUID", "Tenant", "Aboutissant", "NbLiaisons"}},
                                {7, {"GUIDTab", "RepTab", "ASI_Nbre"}}},
                               true);
    // TR1: an LV/LV transformer whose power its new feeder takes.
    write(file(2), {{"GUID", "RepTab", "CircAmontN", "CircAmontS", "DesiTab", "PTrBT"},
                    {"", "TD9", "C9", "", "Nouveau", ""},
                    {"", "TR1", "C10", "", "Transformateur", "250"}});
    // K1 names C8 as its feeder, and the row of C8 below names K1 as what it feeds; both ends of
    // the link are given.
    write(file(3), {{"GUID", "RepKan", "CircAmontKan", "DesiKan"}, {"", "K1", "C8", "Gaine"}});
    // The receiver kind goes with what the circuit feeds: 7 for the trunking K1, 6 for the board
    // TD9, 9 for the transformer TR1.
    write(file(4), {{"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval", "Longueur"},
                    {"", "TGBT", "C8", "7", "K1", "25"},
                    {"", "TGBT", "C9", "6", "TD9", "35"},
                    {"", "TGBT", "C10", "9", "TR1", "15"}});
    // Both ends of the route are boards the project already has.
    write(file(5), {{"GUID", "Tenant", "Aboutissant", "NbLiaisons"}, {"", "TGBT", "TD1", "3"}});
    // The identifier is left empty, so the board has to be found by its reference TD1.
    write(file(7), {{"GUIDTab", "RepTab", "ASI_Nbre"}, {"", "TD1", "2"}});
    run(name, 1);
    EXPECT_TRUE(log().contains(QStringLiteral("Nouveaux éléments dans les tableaux"))) << log().toStdString();
    EXPECT_EQ(Doc().Tableaux().Count(), boards + 2);
    EXPECT_EQ(Doc().KanaPrefs().Count(), kans + 1);
    // Three circuits and no more: each is named twice, by its own row and by the row of what it
    // feeds, and must still be made once.
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 3);
    // No column of the circuit file gives a consumption. The 250 comes from the PTrBT cell of
    // TR1's row and is written on the feeder with its unit.
    EXPECT_EQ(circuit(QStringLiteral("C10")).DataSais.Consommation.text(), QStringLiteral("250.00kVA"));
    EXPECT_EQ(count(kRecChem), routes + 1);
    EXPECT_EQ(count(kRecASI), ups + 1);
    const TRecTab td9 = board(QStringLiteral("TD9"));
    EXPECT_EQ(td9.TabData.DesiTab.text(), QStringLiteral("Nouveau"));
    EXPECT_EQ(td9.TabData.CircAmontN.text(), QStringLiteral("C9"));
    // Bit 0 of FlagImporte is set on a record the import created. Bit 1, tested further down, goes
    // with a change that asks for a recalculation.
    EXPECT_EQ(td9.HorsData.FlagImporte & 1, 1);
    const TRecCir c9 = circuit(QStringLiteral("C9"));
    EXPECT_EQ(c9.DataSais.TabAmont.text(), QStringLiteral("TGBT"));
    EXPECT_EQ(c9.DataSais.Longueur, 35);
    EXPECT_EQ(c9.DataHors.FlagImporte & 1, 1);
    TRecChem route{};
    EXPECT_TRUE(listRecord<TRecChem>(kRecChem, [](const TRecChem& r) { return r.ChemData.Tenant.text() == QLatin1String("TGBT"); }, route));
    EXPECT_EQ(route.ChemData.NbLiaisons, 3);
    TRecASI asi{};
    EXPECT_TRUE(listRecord<TRecASI>(kRecASI, [](const TRecASI& r) { return r.AsiData.RepTab.text() == QLatin1String("TD1"); }, asi));
    EXPECT_EQ(asi.AsiData.ASI_Nbre, 2);
    // The row gave no identifier, so the import has filled it in from the board found by its
    // reference.
    EXPECT_EQ(asi.AsiData.GUIDTab.text(), board(QStringLiteral("TD1")).TabEx.GUID.text());
    // The board itself must know that it now has a UPS; the new UPS record alone is not enough.
    EXPECT_TRUE(board(QStringLiteral("TD1")).HorsData.ASI_Oui);

    // The created records' values come back too.
    const Trip trips[] = {
        {"busbar trunking", 3, {"GUID", "RepKan", "CircAmontKan", "DesiKan"}, 1, "K1", 3, "Gaine nord",
         [](ImportKinds& t) {
             // Starts as zeros, so that a missing K1 reads as an empty text and fails the
             // comparison.
             TRecKan k{};
             const int i = t.Doc().KanaPrefs().NoItem(QStringLiteral("K1"));
             if (i > 0)
                 TRecordStore(t.Doc()).ReadRecord(t.Doc().KanaPrefsItems(), i, &k);
             return k.KanData.DesiKan.text();
         }},
        {"cable route", 5, {"GUID", "Tenant", "Aboutissant", "NbLiaisons"}, 1, "TGBT", 3, "5",
         [](ImportKinds& t) {
             TRecChem r{};
             t.listRecord<TRecChem>(kRecChem, [](const TRecChem& c) { return c.ChemData.Tenant.text() == QLatin1String("TGBT"); }, r);
             return QString::number(r.ChemData.NbLiaisons);
         }},
        {"UPS", 7, {"GUIDTab", "RepTab", "ASI_Nbre"}, 1, "TD1", 2, "3",
         [](ImportKinds& t) {
             TRecASI r{};
             t.listRecord<TRecASI>(kRecASI, [](const TRecASI& a) { return a.AsiData.RepTab.text() == QLatin1String("TD1"); }, r);
             return QString::number(r.AsiData.ASI_Nbre);
         }},
    };
    // These trips undo themselves, which leaves the creating import as the step the undo below
    // takes back. A trip that left its change in place would make that undo remove the wrong
    // thing.
    for (const Trip& t : trips)
        roundTrip(t);

    // One undo takes every created record away.
    undo();
    EXPECT_EQ(Doc().Tableaux().Count(), boards);
    EXPECT_EQ(Doc().KanaPrefs().Count(), kans);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    EXPECT_EQ(count(kRecChem), routes);
    EXPECT_EQ(count(kRecASI), ups);
}

// A board is named from several places: its own record, the feeder's downstream reference and the
// upstream reference of the circuits it feeds. A renaming has to reach all of them, and so does
// its undo.
TEST_F(ImportKinds, ABoardRenamedThroughItsIdentifierTakesItsCircuitsAlong)
{
    const QString name = model({{2, {"GUID", "RepTab", "CircAmontN", "CircAmontS"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(2));
    // The titles and at least two boards, so that TD1 is not the only board of the file.
    ASSERT_GE(rows.size(), 3);
    QString feeder;
    for (QStringList& r : rows)
        if (r.value(1) == QLatin1String("TD1")) {
            // The identifier is all that links the row to its board once the reference has
            // changed. Without it TD2 would be an unknown board, and this model does not create
            // any.
            ASSERT_FALSE(r.value(0).isEmpty());
            r[1] = QStringLiteral("TD2");
            feeder = r.value(2);
        }
    ASSERT_FALSE(feeder.isEmpty());
    // Gathered before the import, because afterwards no circuit should name TD1 any more and they
    // could not be found that way.
    QStringList under;
    for (int i = 1; i <= Doc().Circuits().Count(); ++i)
        if (Doc().Circuits().GetIdx(i)->Cir.TabAmont.text() == QLatin1String("TD1"))
            under << Doc().Circuits().GetIdx(i)->Repere.text();
    ASSERT_FALSE(under.isEmpty());
    write(file(2), rows);
    run(name, 1);
    // NoItem gives 0 or less for a reference the list does not have.
    EXPECT_LE(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD2")), 0);
    EXPECT_EQ(circuit(feeder).CtrlX2.RepAval.text(), QStringLiteral("TD2"));
    for (const QString& c : under)
        EXPECT_EQ(circuit(c).DataSais.TabAmont.text(), QStringLiteral("TD2")) << c.toStdString();
    undo();
    EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_EQ(circuit(feeder).CtrlX2.RepAval.text(), QStringLiteral("TD1"));
}

TEST_F(ImportKinds, ABoardTheFileNoLongerNamesIsDeletedOnlyWhenTheModelAsksIt)
{
    const QStringList fields = {"GUID", "RepTab", "CircAmontN", "CircAmontS"};
    // The pass without deletion leaves the project unchanged and the other one undoes its import,
    // so both start from the same project.
    for (bool deletion : {false, true}) {
        SCOPED_TRACE(deletion);
        // The deletion flag is part of the model's name, so each pass has a model of its own.
        const QString name = model({{2, fields}}, false, deletion);
        run(name, 0);
        QList<QStringList> rows = read(file(2)), kept;
        for (const QStringList& r : rows)
            if (r.value(1) != QLatin1String("TD1"))
                kept << r;
        // Exactly one row has gone. If TD1 were not in the export, nothing would be missing and
        // the test would prove nothing.
        ASSERT_EQ(kept.size(), rows.size() - 1);
        write(file(2), kept);
        const int circuits = Doc().Circuits().Count();
        run(name, 1);
        if (deletion) {
            EXPECT_LE(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            // Fewer circuits, with no exact number: at least the feeder goes with the board, and
            // the undo must bring back the full count.
            EXPECT_LT(Doc().Circuits().Count(), circuits);
            EXPECT_TRUE(log().contains(QStringLiteral("Eléments de l'affaire supprimés dans les tableaux")));
            undo();
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            EXPECT_EQ(Doc().Circuits().Count(), circuits);
        } else {
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            EXPECT_EQ(Doc().Circuits().Count(), circuits);
            // When the model does not delete, the board left out of the file is still listed in
            // the report, as not treated.
            EXPECT_TRUE(log().contains(QStringLiteral("tableaux : repère=TD1 - motif=Non traité"))) << log().toStdString();
        }
    }
}

// One file carries a bad cell, a good cell and a row that matches nothing. The good one must be
// stored all the same, so a refusal stays with its own row.
TEST_F(ImportKinds, AnUnknownReferenceAndAnUnreadableValueAreReportedAndChangeNothing)
{
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir", "Longueur"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    const int circuits = Doc().Circuits().Count();
    // Read before the import: C3 has to keep its length, and C4 has to end 7 above its own.
    const int c3 = circuit(QStringLiteral("C3")).DataSais.Longueur, c4 = circuit(QStringLiteral("C4")).DataSais.Longueur;
    // Matched by reference: the identifiers removed.
    for (int i = 1; i < rows.size(); ++i) {
        rows[i][0].clear();
        // A point and a comma together make no number in this format, so the cell must be reported
        // and not read as 1234.5 or cut to 1.234.
        if (rows[i][2] == QLatin1String("C3"))
            rows[i][3] = QStringLiteral("1.234,5");
        if (rows[i][2] == QLatin1String("C4"))
            rows[i][3] = QString::number(c4 + 7);
    }
    // C99 exists nowhere in the project and the model does not create, so this row has to be
    // refused.
    rows << QStringList{"", "TGBT", "C99", "12"};
    write(file(4), rows);
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Longueur, c3);
    EXPECT_EQ(circuit(QStringLiteral("C4")).DataSais.Longueur, c4 + 7);
    const QString text = log();
    // The report names the row by its circuit and then its board, the other way round from the
    // columns of the file.
    EXPECT_TRUE(text.contains(QStringLiteral("'C99;TGBT', ligne non importée"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("la valeur '1.234,5' du champ Longueur n'est pas lisible"))) << text.toStdString();
}

TEST_F(ImportKinds, AStyleTheProjectDoesNotKnowGivesWayToTheBuiltInStyleAndUndoGivesTheOldOne)
{
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir", "Style"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    const QString before = circuit(QStringLiteral("C3")).DataSais.Style.text();
    // The undo check at the end needs a style to go back to.
    ASSERT_FALSE(before.isEmpty());
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i][2] == QLatin1String("C3"))
            rows[i][3] = QStringLiteral("Style inconnu");
    write(file(4), rows);
    run(name, 1);
    const QString after = circuit(QStringLiteral("C3")).DataSais.Style.text();
    // The name of the replacing style is left open: it must be neither the unknown one nor empty.
    EXPECT_NE(after, QStringLiteral("Style inconnu"));
    EXPECT_FALSE(after.isEmpty());
    undo();
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Style.text(), before);
}

// The board's voltage and neutral system are given as 0, which stands for "not given". The zeros
// must not be stored, and the board must end with the values it had.
TEST_F(ImportKinds, AnImportedBoardWithoutVoltageOrNeutralTakesThemFromItsFeeder)
{
    const QString name = model({{2, {"GUID", "RepTab", "UsTab", "TabNeutre"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(2));
    const TRecTab before = board(QStringLiteral("TD1"));
    // If the sample had 0 here, the comparison at the end would hold even when the zeros of the
    // file were stored as they are.
    ASSERT_NE(before.TabData.UsTab, 0);
    ASSERT_NE(before.TabData.TabNeutre, 0);
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i][1] == QLatin1String("TD1"))
            rows[i][2] = rows[i][3] = QStringLiteral("0");
    write(file(2), rows);
    run(name, 1);
    const TRecTab after = board(QStringLiteral("TD1"));
    EXPECT_EQ(after.TabData.UsTab, before.TabData.UsTab);
    EXPECT_EQ(after.TabData.TabNeutre, before.TabData.TabNeutre);
}

TEST_F(ImportKinds, ARenamedSupplyLooksItsMainBoardUpAgain)
{
    const QString name = model({{1, {"GUID", "Repere", "TypeGen"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(1));
    // TypeGen 1 marks the normal supply's row; the row cannot be looked for by its reference, as
    // that is what changes.
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i][2] == QLatin1String("1"))
            rows[i][1] = QStringLiteral("SRC2");
    write(file(1), rows);
    // A stale cached number, as a board list changed under it leaves.
    Doc().SourceNormale()->FNumTableau = 99;
    run(name, 1);
    EXPECT_EQ(Doc().SourceNormale()->FData.Repere.text(), QStringLiteral("SRC2"));
    // The expected number is looked up in the board list and not written as a constant, so the
    // test does not depend on the order of the sample's boards.
    EXPECT_EQ(Doc().SourceNormale()->FNumTableau, Doc().Tableaux().NoItem(QStringLiteral("TGBT")));
}

// The section is typed as a text, while the calculation uses a number. The import must store both,
// and mark the conductors as forced so that the imported section counts as chosen.
TEST_F(ImportKinds, AnImportedSectionTextGivesTheSectionAndForcesTheConductors)
{
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir", "SPhNorme"}}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    // What is typed, what must be stored and the section that follows: "16" gets its unit and
    // becomes "16 mm²" with 16.0, and "25 mm²" stays as it is with 25.0.
    const struct {
        const char* text;
        const char* stored;
        float section;
    } cases[] = {{"16", "16 mm²", 16.0f}, {"25 mm²", "25 mm²", 25.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from the rows first exported, so the text of the case before does not
        // stay in the file.
        QList<QStringList> rows = exported;
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i][2] == QLatin1String("C3"))
                rows[i][3] = QString::fromUtf8(c.text);
        write(file(4), rows);
        run(name, 1);
        const TRecCir after = circuit(QStringLiteral("C3"));
        EXPECT_EQ(after.SPhNorme.text(), QString::fromUtf8(c.stored));
        EXPECT_FLOAT_EQ(after.DataForc.SPH, c.section);
        EXPECT_TRUE(after.DataForc.SPHForce);
        // The number of protective conductors is forced along with the phase section, though the
        // file has no column for it.
        EXPECT_TRUE(after.DataForc.NBCPEForce);
        // Puts the circuit back for the next case, whose flags could otherwise be left over from
        // this one.
        undo();
    }
}

// The transformer's power can come from two files at once: its own row in the board file, and its
// feeder's consumption in the circuit file.
TEST_F(ImportKinds, ATransformerFeederWithAConsumptionGivesTheTransformerItsPower)
{
    const QString name = model({{2, {"GUID", "RepTab", "CircAmontN", "CircAmontS", "DesiTab", "PTrBT"}},
                                {4, {"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval", "Consommation"}}},
                               true);
    // TR1 is given 250 here and 40kVA on its feeder, so the two disagree on purpose. TR2 is given
    // 100 and its feeder's cell is empty.
    write(file(2), {{"GUID", "RepTab", "CircAmontN", "CircAmontS", "DesiTab", "PTrBT"},
                    {"", "TR1", "C10", "", "Transformateur", "250"},
                    {"", "TR2", "C11", "", "Transformateur", "100"}});
    write(file(4), {{"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval", "Consommation"},
                    {"", "TGBT", "C10", "9", "TR1", "40kVA"},
                    {"", "TGBT", "C11", "9", "TR2", ""}});
    run(name, 1);
    // The feeder's consumption wins over the transformer's row; without one the row's power stays.
    EXPECT_FLOAT_EQ(board(QStringLiteral("TR1")).BilanData.PTrBT, 40.0f);
    EXPECT_EQ(board(QStringLiteral("TR1")).DebR.tRec, 28);
    EXPECT_EQ(circuit(QStringLiteral("C10")).DataResult.EtatCir, 2);
    EXPECT_FLOAT_EQ(board(QStringLiteral("TR2")).BilanData.PTrBT, 100.0f);
}

// A backup supply is created because a board names it as its backup feed, so the test needs both
// files: the supply's row, and the row of TGBT that mentions GE1.
TEST_F(ImportKinds, ABackupSupplyRowCreatesTheBackupSupplyOfTheBoardItFeedsAndOneUndoRemovesIt)
{
    ASSERT_FALSE(Doc().SecoursExiste());
    const QStringList supplyFields{"GUID", "Repere", "TypeGen", "NatSource", "UTransfo"};
    const QString name = model({{1, supplyFields}, {2, {"GUID", "RepTab", "CircAmontN", "CircAmontS"}}}, true);
    // The export gives the boards with their identifiers, so that one cell can be changed in them.
    // The supply file it writes is replaced whole further down.
    run(name, 0);
    QList<QStringList> boards = read(file(2));
    bool fed = false;
    for (QStringList& r : boards)
        if (r.value(1) == QLatin1String("TGBT")) {
            // Column 3 is CircAmontS, the backup feed. The normal feed in column 2 stays, which is
            // why the board ends up fed by both.
            r[3] = QStringLiteral("GE1");
            fed = true;
        }
    // Without TGBT in the file, GE1 would feed nothing and would not be created, for a reason that
    // has nothing to do with this test.
    ASSERT_TRUE(fed);
    write(file(2), boards);
    // A generator (nature 2).
    write(file(1), {supplyFields, {"", "GE1", "2", "2", "400"}});
    // Taken before the import, which changes the board's mode as a side effect of the new feed.
    const uint8_t modeBefore = board(QStringLiteral("TGBT")).HorsData.ModeTab;
    run(name, 1);

    // Fatal on purpose: the lines below go through the backup supply, which has to exist for that.
    ASSERT_TRUE(Doc().SecoursExiste()) << log().toStdString();
    // A reference into the document, not a copy, so it must not be used after the undo below has
    // removed the supply.
    const TRecSource& backup = Doc().SourceSecours()->FData;
    EXPECT_EQ(backup.Repere.text(), QStringLiteral("GE1"));
    EXPECT_EQ(backup.TypeGen, 2);
    // The supply editor's defaults of a backup generator: its catalogue
    // file, the no-load voltage of its 400 V.
    EXPECT_EQ(backup.NatSource, 2);
    EXPECT_FALSE(backup.FichierSource.isEmpty());
    EXPECT_EQ(backup.UTransfo, 400);
    // The row gives 400 V and no no-load voltage, so a value above 0 shows that the import has
    // worked one out.
    EXPECT_GT(backup.UaVide, 0);
    EXPECT_TRUE(backup.ARecalculer);
    EXPECT_FALSE(backup.GUID.isEmpty());
    // Its main board is fed in both modes.
    EXPECT_EQ(Doc().RepereTGBTS(), QStringLiteral("TGBT"));
    EXPECT_EQ(board(QStringLiteral("TGBT")).HorsData.ModeTab, 2);
    EXPECT_TRUE(log().contains(QStringLiteral("Nouveaux éléments dans les sources"))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("sources : repère=GE1 - à recalculer=Oui")));

    undo();
    // Three things have to go back together: the supply itself, the project's backup main board
    // and the link in TGBT's record. A link left behind would name a supply that is gone.
    EXPECT_FALSE(Doc().SecoursExiste());
    EXPECT_TRUE(Doc().RepereTGBTS().isEmpty());
    EXPECT_TRUE(board(QStringLiteral("TGBT")).TabData.CircAmontS.isEmpty());
    EXPECT_EQ(board(QStringLiteral("TGBT")).HorsData.ModeTab, modeBefore);
    EXPECT_TRUE(TGestionExchangeHistory::Of(&Doc()).Entries().back().IOCanceled);
}

// Here the board is new as well, and its normal feed is empty. The supply and the board depend on
// each other, and both are made in the same run.
TEST_F(ImportKinds, ANewBoardFedOnlyByTheNewBackupSupplyIsItsBackupOnlyMainBoard)
{
    const int boards = Doc().Tableaux().Count();
    const QString name = model(
        {{1, {"GUID", "Repere", "TypeGen", "NatSource"}}, {2, {"GUID", "RepTab", "CircAmontN", "CircAmontS"}}}, true);
    // The files are written without an export first. The sample's own supply and boards are not in
    // them and stay, because the model does not ask for deletion.
    write(file(1), {{"GUID", "Repere", "TypeGen", "NatSource"}, {"", "GE2", "2", "2"}});
    write(file(2), {{"GUID", "RepTab", "CircAmontN", "CircAmontS"}, {"", "TGBTS", "", "GE2"}});
    run(name, 1);
    ASSERT_TRUE(Doc().SecoursExiste()) << log().toStdString();
    EXPECT_EQ(Doc().Tableaux().Count(), boards + 1);
    EXPECT_EQ(Doc().RepereTGBTS(), QStringLiteral("TGBTS"));
    // Mode 3, against 2 for TGBT in the test before: this board has no normal feed, so the backup
    // supply is its only one.
    EXPECT_EQ(board(QStringLiteral("TGBTS")).HorsData.ModeTab, 3);
    // The supply also keeps the number of its main board, and this must be the number of the board
    // just created.
    EXPECT_EQ(Doc().SourceSecours()->FNumTableau, Doc().Tableaux().NoItem(QStringLiteral("TGBTS")));
    // The normal supply's main board is left as it was.
    EXPECT_TRUE(board(QStringLiteral("TGBT")).TabData.CircAmontS.isEmpty());
    undo();
    EXPECT_FALSE(Doc().SecoursExiste());
    EXPECT_EQ(Doc().Tableaux().Count(), boards);
}

TEST_F(ImportKinds, ABackupSupplyRowIsNotCreatedWithoutABoardToFeedOrUnderTheNormalReference)
{
    const QString normal = Doc().SourceNormale()->FData.Repere.text();
    // Three ways for the same kind of row to be refused, each with the piece of the report that
    // tells it from the others.
    const struct {
        const char* what;
        QString ref;
        bool creation;
        QString expected;
    } cases[] = {
        {"no board takes it", QStringLiteral("GE1"), true,
         QStringLiteral("La source de secours GE1 n'alimente aucun tableau : elle n'est pas créée")},
        {"the normal supply's reference", normal, true, QStringLiteral("doit avoir un repère autre que celui")},
        {"the model creates nothing", QStringLiteral("GE1"), false, QStringLiteral("ligne non importée")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name =
            model({{1, {"GUID", "Repere", "TypeGen"}}, {2, {"GUID", "RepTab", "CircAmontS"}}}, c.creation);
        // Two cases use the same model and all three write to the same log, so a message left from
        // the case before could satisfy the check.
        Doc().LogDial()->Clear();
        write(file(1), {{"GUID", "Repere", "TypeGen"}, {"", c.ref, "2"}});
        // TD1's backup feed is empty, so no row of the file is fed by the supply.
        write(file(2), {{"GUID", "RepTab", "CircAmontS"}, {"", "TD1", ""}});
        const QString normalBefore = Doc().SourceNormale()->FData.Repere.text();
        run(name, 1);
        EXPECT_FALSE(Doc().SecoursExiste());
        // The normal supply is never taken for the backup row.
        EXPECT_EQ(Doc().SourceNormale()->FData.Repere.text(), normalBefore);
        // The row says 2. Had it been written on the normal supply, its kind would no longer be 1.
        EXPECT_EQ(Doc().SourceNormale()->FData.TypeGen, 1);
        EXPECT_TRUE(log().contains(c.expected)) << log().toStdString();
        EXPECT_FALSE(log().contains(QStringLiteral("Nouveaux éléments dans les sources")));
        undo();
    }
}


// A project style "Trio" whose second circuit is an associated circuit K1.
void writeTrioStyle(TProjectDocument& doc)
{
    TStyle style{};
    // The record is written whole, so each byte must have a known value before the few fields that
    // matter are set.
    std::memset(&style, 0, sizeof style);
    style.BaseStd = 3;
    style.StyleIdent.setText("Trio");
    style.StyleName.setText("Trio");
    style.ExSchema.m_NbCir = 2;
    // The main circuit's number counts from 1 while Data counts from 0: the main one is Data[0],
    // and Data[1] below is the associated one.
    style.ExSchema.m_CirPrinc = 1;
    style.ExSchema.Data[1].RepCir.setText("K1");
    style.ExSchema.Data[1].TypRecepteur = 11;
    ASSERT_TRUE(WriteStyleRecord(0, ProjectStyleFile(doc), style, &doc));
    // Lists of styles read earlier would not know the new one, so they are dropped to be read
    // again. There may be no global style object yet, in which case there is nothing to drop.
    if (TStyleDef* def = TStyleDef::Global())
        def->ResetStyleLists();
}

TEST_F(ImportKinds, ANewCircuitOfAProjectStyleComesWithTheStylesAssociatedCircuits)
{
    writeTrioStyle(Doc());
    // Gives each associated circuit of C20 as "board/mark>circuit", so that one comparison checks
    // its place, its name, its link and that there is just one.
    const auto associated = [this] {
        QStringList out;
        for (int i = 1; i <= Doc().CircuitsAsso().Count(); ++i) {
            TRecCir a{};
            if (Doc().LitCirAss(i, a) && a.DataSais.TypRecepteur == 11 && a.CtrlX2.RepAval.text() == QLatin1String("C20"))
                out << a.DataSais.TabAmont.text() + QLatin1Char('/') + a.DataSais.RepCir.text() + QLatin1Char('>') +
                           a.CtrlX2.RepAval.text();
        }
        return out;
    };
    const int circuits = Doc().Circuits().Count(), associatedCount = Doc().CircuitsAsso().Count();
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "Style", "Longueur"};
    const QString name = model({{4, fields}}, true);
    // The file has a single row, and nothing in it mentions K1; what comes besides C20 can only
    // come from the style.
    write(file(4), {fields, {"", "TGBT", "C20", "3", "Trio", "18"}});
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    const TRecCir c20 = circuit(QStringLiteral("C20"));
    EXPECT_EQ(c20.DataSais.Style.text(), QStringLiteral("Trio"));
    EXPECT_EQ(c20.DataSais.Longueur, 18);
    EXPECT_EQ(c20.DataHors.FlagImporte & 1, 1);
    // The associated circuit stands on the same board as its main circuit and names it as its
    // downstream reference.
    EXPECT_EQ(associated(), QStringList{"TGBT/K1>C20"});
    EXPECT_TRUE(log().contains(QStringLiteral("Nouveaux éléments dans les circuits"))) << log().toStdString();
    // One undo takes the circuit and its associated circuit away.
    undo();
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    // The associated circuits have a list of their own, so the count of the main list would not
    // show one left behind.
    EXPECT_EQ(Doc().CircuitsAsso().Count(), associatedCount);
    EXPECT_TRUE(associated().isEmpty());
    // A style named as a receiver kind, or no style, builds the circuit alone.
    write(file(4), {fields, {"", "TGBT", "C20", "3", "", "18"}});
    // C20 is free again after the undo, so the same model can create it a second time, now with an
    // empty style cell.
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    EXPECT_TRUE(associated().isEmpty());
    undo();
}

// The style and the file may both give the circuit at one place. The place number is not assumed:
// a first import shows it, is undone, and the real import then uses it.
TEST_F(ImportKinds, AnImportedAssociatedCircuitAtThePlaceTheStyleFillsIsNotAddedTwice)
{
    writeTrioStyle(Doc());
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "Style", "RepAval", "PosCirAss"};
    const QString name = model({{4, fields}}, true);
    // The place the style gives its associated circuit.
    write(file(4), {fields, {"", "TGBT", "C20", "3", "Trio", "", ""}});
    run(name, 1);
    // -1 means not found; the assertion after the loop then stops the test before a wrong place is
    // written in the file.
    int place = -1;
    for (int i = 1; i <= Doc().CircuitsAsso().Count(); ++i) {
        TRecCir a{};
        if (Doc().LitCirAss(i, a) && a.CtrlX2.RepAval.text() == QLatin1String("C20"))
            place = a.DataUnif.PosCirAss;
    }
    ASSERT_GE(place, 0);
    undo();
    std::optional<TImpExpModel> m = models->ModelNamed(name);
    ASSERT_TRUE(m);
    // The model leaves out rows of associated circuits by default. Without this K1 and K2 would
    // not be read, and K1 would be there from the style alone.
    m->CircAsso = true;
    models->Save(*m);
    // With a place of 1, K1 would be given at 1, where the style puts its own, and K2 at 2, where
    // there is nothing yet.
    write(file(4), {fields,
                    {"", "TGBT", "C20", "3", "Trio", "", ""},
                    {"", "TGBT", "K1", "11", "", "C20", QString::number(place)},
                    {"", "TGBT", "K2", "11", "", "C20", QString::number(place + 1)}});
    // Counted after the first import was undone, so it is the sample's own number.
    const int associatedCount = Doc().CircuitsAsso().Count();
    run(name, 1);
    QStringList under;
    for (int i = 1; i <= Doc().CircuitsAsso().Count(); ++i) {
        TRecCir a{};
        if (Doc().LitCirAss(i, a) && a.CtrlX2.RepAval.text() == QLatin1String("C20"))
            under << a.DataSais.RepCir.text();
    }
    // Sorted because the order in the list is not what is tested. A K1 added twice would show as a
    // third entry.
    under.sort();
    // K1 stands at the style's place once; K2, at another place, is imported.
    EXPECT_EQ(under, (QStringList{"K1", "K2"})) << log().toStdString();
    undo();
    EXPECT_EQ(Doc().CircuitsAsso().Count(), associatedCount);
}

TEST_F(ImportKinds, ADeviceForcedWithoutItsReferenceTakesItFromItsFileAfterAnImport)
{
    // Has to stay in scope to the end of the test: the device files are looked for in this folder
    // during the import, well after this line.
    const auto restore = ShippedManufacturerFiles();
    // Device files taken from there from now on.
    Doc().FRecCan.DtaCons = std::make_shared<TDtaCons>();
    // Two breakers of the sample forced by hand as a modular breaker DZBX of
    // 13 A (kind 3) of the shipped file, their reference lost; one of them
    // chosen out of the catalogue (choice mode 3) keeps none.
    struct Forced {
        int index;
        QString ref;
        // The reference expected after the import: the family DZBX and the rating 13 put together.
        // It is compared for the first circuit; the second one must stay without any.
        QString kept;
    };
    std::vector<Forced> forced;
    for (int i = 1; i <= Doc().Circuits().Count() && forced.size() < 2; ++i) {
        TRecCir c{};
        if (!Doc().LitCir(i, c))
            continue;
        const int kind = c.DataSais.ProtBase;
        // Passes over circuits that are not fit to start from: another protection kind than 1 to
        // 5, 10 or 17, no device file, no reference, or a device already chosen out of the
        // catalogue.
        if (!((kind >= 1 && kind <= 5) || kind == 10 || kind == 17) || c.CtrlX1.FicConst.text().trimmed().isEmpty() ||
            c.DataForc.RefInterne.text().trimmed().isEmpty() || c.CtrlX1.ModeChoixProtec == 3)
            continue;
        forced.push_back({i, c.DataSais.RepCir.text(), QStringLiteral("DZBX13")});
        // The record before the change goes to EcritCir together with the new one, so it has to be
        // copied before the first field is set.
        const TRecCir old = c;
        c.DataSais.ProtBase = 3;
        c.CtrlX1.FicConst.setText(QStringLiteral("DiziModulaires25kA.dmi"));
        c.DataForc.ProtFamille1.setText(QStringLiteral("DZBX"));
        c.DataForc.ProtFamille2.setText(QString());
        c.DataForc.ProtFamille3.setText(QString());
        c.DataForc.ProtCalibre = 13;
        c.CtrlX1.ProtNeutre = 2;
        c.DataForc.RefInterne.setText(QString());
        c.DataForc.ProtecForce = true;
        // The circuit has already been added to the list above, so a size of 2 means this is the
        // second one.
        if (forced.size() == 2)
            c.CtrlX1.ModeChoixProtec = 3;
        ASSERT_TRUE(Doc().EcritCir(i, c, false, &old));
    }
    ASSERT_EQ(forced.size(), 2u) << "the sample has two breakers from a file";
    // The incoming device of TD1 likewise.
    {
        const int b = Doc().Tableaux().NoItem(QStringLiteral("TD1"));
        ASSERT_GT(b, 0);
        TRecTab t{};
        ASSERT_TRUE(Doc().LitTab(b, t));
        t.TabData.ProtTabN = 3;
        t.NSData.FicConstTN.setText(QStringLiteral("DiziModulaires25kA.dmi"));
        t.NSData.FamProtN1.setText(QStringLiteral("DZBX"));
        t.NSData.FamProtN2.setText(QString());
        t.NSData.FamProtN3.setText(QString());
        t.NSData.CalProtN = 13;
        t.NSData.PolProtN = 2;
        t.NSData.ModeChoixProtecN = 0;
        t.NSData.ProtecForceN = true;
        t.NSData.RefInterneN.setText(QString());
        Doc().EcritTabKan(QStringLiteral("TD1"), TTRec::from(t));
        // Read back from the document, to be sure the reference is really gone before the import.
        // Otherwise finding it later would prove nothing.
        ASSERT_TRUE(board(QStringLiteral("TD1")).NSData.RefInterneN.text().isEmpty());
    }
    // No field of the model concerns the device, and the file is imported just as it was exported.
    // The reference can therefore not come from a cell.
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir", "Longueur"}}});
    run(name, 0);
    run(name, 1);
    // Reads by position, as the circuits were written by position above; the reference is trimmed
    // because the stored text may be padded.
    const auto ref = [this](const Forced& f) {
        TRecCir c{};
        Doc().LitCir(f.index, c);
        return c.DataForc.RefInterne.text().trimmed();
    };
    EXPECT_EQ(ref(forced[0]), forced[0].kept) << forced[0].ref.toStdString();
    EXPECT_TRUE(ref(forced[1]).isEmpty()) << forced[1].ref.toStdString();
    EXPECT_EQ(board(QStringLiteral("TD1")).NSData.RefInterneN.text().trimmed(), QStringLiteral("DZBX13"));
    // Inside the import's undo step.
    undo();
    EXPECT_TRUE(ref(forced[0]).isEmpty());
}

TEST_F(ImportKinds, AFieldThatPrintsBlankForItsCircuitIsReadBackBlankAndAsksNoRecalculation)
{
    // The starting cos φ means something for motors (receiver kinds 1, 3, 5) only.
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "CosPhiD"};
    const QString name = model({{4, fields}});
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    QString motor, other;
    for (int i = 1; i < rows.size(); ++i) {
        const int kind = rows[i][3].toInt();
        // Points at whichever of the two slots the circuit belongs to, so the first motor and the
        // first other receiver are kept by the same lines.
        QString& pick = kind == 1 || kind == 3 || kind == 5 ? motor : other;
        // The flag must be 0 to begin with, or the recalculation bit tested at the end could be an
        // old one. Kinds above 10 are left out, among them 11, the associated circuits.
        if (pick.isEmpty() && kind >= 1 && kind <= 10 && circuit(rows[i][2]).DataHors.FlagImporte == 0) {
            pick = rows[i][2];
            rows[i][4] = QStringLiteral("0,55");
        }
    }
    ASSERT_FALSE(motor.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    write(file(4), rows);
    run(name, 1);
    // Compared with a tolerance, as 0.55 has no exact binary value.
    EXPECT_NEAR(circuit(motor).CtrlX2.CosPhiD, 0.55, 1e-6);
    EXPECT_EQ(circuit(motor).DataHors.FlagImporte & 2, 2);
    // The same 0,55 was written in this row. It must be dropped without a trace: the value stays 0
    // and no recalculation is asked for a circuit that has not changed.
    EXPECT_EQ(circuit(other).CtrlX2.CosPhiD, 0.0f) << other.toStdString();
    EXPECT_EQ(circuit(other).DataHors.FlagImporte & 2, 0) << other.toStdString();
    undo();
}

TEST_F(ImportKinds, ASizingCriterionKeepsItsCodeThroughAnImport)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Critere"};
    const QString name = model({{4, fields}});
    // From the circuit's reference to its criterion, for the circuits that have one; a blank
    // criterion could not show a loss.
    QHash<QString, QString> before;
    for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
        TRecCir c{};
        if (Doc().LitCir(i, c) && !c.DataResult.Critere.text().trimmed().isEmpty())
            before.insert(c.DataSais.RepCir.text(), c.DataResult.Critere.text());
    }
    ASSERT_FALSE(before.isEmpty()) << "the sample is calculated";
    run(name, 0);
    // The file goes back in untouched, so any difference found below is made by the exchange
    // itself.
    run(name, 1);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const TRecCir c = circuit(it.key());
        // Its printed label is not a code: the criterion stays, nothing to recalculate.
        EXPECT_EQ(c.DataResult.Critere.text(), it.value()) << it.key().toStdString();
        EXPECT_EQ(c.DataHors.FlagImporte & 2, 0) << it.key().toStdString();
    }
}

// Two circuits are put in the same state and one of them is changed by the file. What happens to
// C3 and not to C4 is then the effect of being written.
TEST_F(ImportKinds, AWrittenCircuitIsRedrawnAndHasItsBreakingCapacityVerified)
{
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir", "Longueur"}}});
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    // C3 and C4 without the verification and with their diagram drawn; only C3 changes.
    for (const char* ref : {"C3", "C4"}) {
        const int i = Doc().Circuits().NoItem(QLatin1String(ref));
        ASSERT_GT(i, 0);
        TRecCir c{};
        ASSERT_TRUE(Doc().LitCir(i, c));
        // The verification is expected for a circuit that has a calculated protection. The
        // sample's circuits have to meet this, or the flag would stay off for another reason.
        ASSERT_NE(c.DataSais.ProtBase, 15);
        ASSERT_TRUE(c.CirCalcule == TTypeCalcul::tc_Complet || c.CirCalcule == TTypeCalcul::tc_Protection);
        const TRecCir old = c;
        c.IsVerifIcu = false;
        // Clears the bit of value 8 and keeps the others: 15 becomes 7. The import has to set it
        // again for the circuit it writes.
        c.DataUnif.WfStPage &= std::uint8_t(~8u);
        ASSERT_TRUE(Doc().EcritCir(i, c, false, &old));
    }
    // The new length is taken from the project and raised by 5, so it surely differs from the
    // stored one and the row counts as a change.
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i][2] == QLatin1String("C3"))
            rows[i][3] = QString::number(circuit(QStringLiteral("C3")).DataSais.Longueur + 5);
    write(file(4), rows);
    run(name, 1);
    EXPECT_TRUE(circuit(QStringLiteral("C3")).IsVerifIcu);
    EXPECT_EQ(circuit(QStringLiteral("C3")).DataUnif.WfStPage & 8, 8);
    // C4's row is in the file too, but with its old values. A row that changes nothing must not
    // touch the record.
    EXPECT_FALSE(circuit(QStringLiteral("C4")).IsVerifIcu);
    undo();
    EXPECT_FALSE(circuit(QStringLiteral("C3")).IsVerifIcu);
}

TEST_F(ImportKinds, AProtectionImportedAsAnotherKindTakesTheProjectsFilesOfThatKind)
{
    const auto restore = ShippedManufacturerFiles();
    // A copy of the project's file names, so the comparisons below do not follow a change made by
    // the import.
    const TNameCons nc = Doc().FOptCalc.NameCons;
    // With an empty name, a device file that was merely cleared would look like the right one.
    ASSERT_FALSE(nc.PdmFichier.text().isEmpty());
    ASSERT_FALSE(nc.FusFichier.text().isEmpty());
    ASSERT_FALSE(nc.IntFichier.text().isEmpty());
    // C4 names a breaker file of its kind other than the project's: it suits, it stays.
    const QString otherDug = SameRef(nc.DisFichier.text(), QStringLiteral("DiziBoitiers.dug"))
                                 ? QStringLiteral("DiziCompacts.dug")
                                 : QStringLiteral("DiziBoitiers.dug");
    {
        const int i = Doc().Circuits().NoItem(QStringLiteral("C4"));
        ASSERT_GT(i, 0);
        TRecCir c{};
        ASSERT_TRUE(Doc().LitCir(i, c));
        const TRecCir old = c;
        // Kind 1 and choice mode 0 make C4 a breaker chosen from a file, in a file that is not the
        // project's own, so a needless replacement would show.
        c.DataSais.ProtBase = 1;
        c.CtrlX1.ModeChoixProtec = 0;
        c.CtrlX1.FicConst.setText(otherDug);
        ASSERT_TRUE(Doc().EcritCir(i, c, false, &old));
    }
    const TRecTab td1 = board(QStringLiteral("TD1"));
    const TRecCir c3 = circuit(QStringLiteral("C3"));
    ASSERT_FALSE(td1.TabData.CircAmontN.isEmpty());
    // These conditions make sure that the kinds and files really have to change. If the sample
    // already had them, the checks after the import would hold without it.
    ASSERT_NE(td1.TabData.ProtTabN, 5);
    ASSERT_NE(td1.NSData.ModeChoixProtecN, 3);
    ASSERT_NE(c3.DataSais.ProtBase, 7);
    ASSERT_NE(c3.CtrlX1.ModeChoixProtec, 3);
    ASSERT_FALSE(SameRef(td1.NSData.FicConstTN.text(), nc.PdmFichier.text()));
    ASSERT_FALSE(SameRef(c3.CtrlX1.FicConst.text(), nc.FusFichier.text()));

    const QString name = model({{2, {"GUID", "RepTab", "CircAmontN", "CircAmontS", "ProtTabN"}},
                                {4, {"GUID", "TabAmont", "RepCir", "ProtBase", "Longueur"}}});
    run(name, 0);
    QList<QStringList> boards = read(file(2));
    QList<QStringList> circuits = read(file(4));
    for (int i = 1; i < boards.size(); ++i)
        if (boards[i][1] == QLatin1String("TD1"))
            boards[i][4] = QStringLiteral("5");
    for (int i = 1; i < circuits.size(); ++i) {
        if (circuits[i][2] == QLatin1String("C3"))
            circuits[i][3] = QStringLiteral("7");
        // C4's row changes a length and leaves the protection kind alone. The circuit is therefore
        // written, and its own file must survive that.
        if (circuits[i][2] == QLatin1String("C4"))
            circuits[i][4] = QString::number(circuit(QStringLiteral("C4")).DataSais.Longueur + 3);
    }
    write(file(2), boards);
    write(file(4), circuits);
    run(name, 1);

    // The board's incoming motor breaker names the project's motor breakers.
    const TRecTab td1After = board(QStringLiteral("TD1"));
    EXPECT_EQ(td1After.TabData.ProtTabN, 5);
    // The file gave a new kind and no file name; the name follows from the kind.
    EXPECT_EQ(td1After.NSData.FicConstTN.text(), nc.PdmFichier.text());
    // The circuit's fuse names the project's fuses and, second, its switches.
    const TRecCir c3After = circuit(QStringLiteral("C3"));
    EXPECT_EQ(c3After.DataSais.ProtBase, 7);
    EXPECT_EQ(c3After.CtrlX1.FicConst.text(), nc.FusFichier.text());
    EXPECT_EQ(c3After.CtrlX1.FicDTH.text(), nc.IntFichier.text());
    EXPECT_EQ(circuit(QStringLiteral("C4")).CtrlX1.FicConst.text(), otherDug);

    // One undo gives the old records back.
    undo();
    const TRecTab td1Undone = board(QStringLiteral("TD1"));
    EXPECT_EQ(td1Undone.TabData.ProtTabN, td1.TabData.ProtTabN);
    EXPECT_EQ(td1Undone.NSData.FicConstTN.text(), td1.NSData.FicConstTN.text());
    const TRecCir c3Undone = circuit(QStringLiteral("C3"));
    EXPECT_EQ(c3Undone.DataSais.ProtBase, c3.DataSais.ProtBase);
    EXPECT_EQ(c3Undone.CtrlX1.FicConst.text(), c3.CtrlX1.FicConst.text());
    // The second file was set by the import though no column names it, so the undo has to restore
    // it too.
    EXPECT_EQ(c3Undone.CtrlX1.FicDTH.text(), c3.CtrlX1.FicDTH.text());
}

} // namespace

// A row the model would make a new circuit of, under a mark the project holds
// on another board, is refused at its row; a row refused so leaves its
// circuit where it is, also when the model deletes the records the file does
// not name.
TEST_F(ImportKinds, AMarkOfAnotherBoardIsRefusedForANewCircuitAndItsCircuitIsNeverDeleted)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "Longueur"};
    // Creation and deletion are both on, the most demanding case: a refused row must neither make
    // a circuit nor let its own be deleted as missing.
    const QString name = model({{4, fields}}, true, true);
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int circuits = Doc().Circuits().Count();
    // The messages and checks below rest on C2 standing on TGBT, so that TD1 is another board.
    ASSERT_EQ(circuit(QStringLiteral("C2")).DataSais.TabAmont.text(), QStringLiteral("TGBT"));
    // A new C2 on TD1 (no identifier, another board), and C7 renamed C2.
    QList<QStringList> rows = exported;
    // The row keeps C7's identifier, so it is still a row for C7, now with a reference that
    // another circuit has.
    for (QStringList& r : rows)
        if (r.value(2) == QLatin1String("C7"))
            r[2] = QStringLiteral("C2");
    // Written in lower case: references that differ only by case count as the same, so this is C2
    // again.
    rows << QStringList{"", "TD1", "c2", "5", "12"};
    write(file(4), rows);
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits) << "nothing created, nothing deleted";
    EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C7")), 0) << "C7, refused, is not deleted as unmatched";
    EXPECT_EQ(circuit(QStringLiteral("C2")).DataSais.TabAmont.text(), QStringLiteral("TGBT"));
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("Ligne %1 : le repère c2 est déjà celui d'un autre circuit de TGBT, ligne non "
                                             "importée")
                                  .arg(rows.size())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("circuits : repère=C7 - motif=Repère dupliqué"))) << text.toStdString();
    // A free mark is taken: a new circuit.
    rows.removeLast();
    rows << QStringList{"", "TD1", "C8", "5", "12"};
    write(file(4), rows);
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 1);
    EXPECT_EQ(circuit(QStringLiteral("C8")).DataSais.TabAmont.text(), QStringLiteral("TD1"));
}

// The same import from a workbook whose cells cannot all be read: a
// consumption whose shared text is missing is refused at its row and field
// (never read as empty), as a length is; the sheets not read are said.
TEST_F(ImportKinds, AWorkbookCellThatCannotBeReadIsRefusedAtItsRowAndField)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Consommation", "Longueur"};
    const QString name = model({{4, fields}});
    std::optional<TImpExpModel> m = models->ModelNamed(name);
    ASSERT_TRUE(m);
    m->tTypFic = 2;
    models->Save(*m);
    // Snapshots to compare with: a refused cell must leave its field as it is here.
    const TRecCir c1 = circuit(QStringLiteral("C1")), c2 = circuit(QStringLiteral("C2"));
    ASSERT_FALSE(c1.DataSais.Consommation.text().isEmpty());
    // Rows 2 and 3: C1 with its consumption a shared text the workbook
    // lacks, C2 with its length a number that is none.
    const QString sheet =
        QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>GUID</t></is></c></row>"
                       "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>TGBT</t></is></c>"
                       "<c r=\"C2\" t=\"inlineStr\"><is><t>C1</t></is></c><c r=\"D2\" t=\"s\"><v>7</v></c>"
                       "<c r=\"E2\"><v>36</v></c></row>"
                       "<row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>TGBT</t></is></c>"
                       "<c r=\"C3\" t=\"inlineStr\"><is><t>C2</t></is></c><c r=\"E3\"><v>x7</v></c></row>");
    // T_CI is the name the model gives the circuit file, here with a workbook's extension.
    zipped(dir.filePath(QStringLiteral("T_CI.XLSX")),
           {{QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
            {QStringLiteral("xl/workbook.xml"),
             QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Feuil1\"/><sheet name=\"Autres\"/>"
                            "</sheets></workbook>")},
            {QStringLiteral("xl/worksheets/sheet1.xml"),
             QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>%1</sheetData></worksheet>").arg(sheet)},
            {QStringLiteral("xl/worksheets/sheet2.xml"),
             QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                            "</sheetData></worksheet>")},
            {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("<?xml version=\"1.0\"?><sst><si><t>x</t></si></sst>")}});
    run(name, 1);
    EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.Consommation.text(), c1.DataSais.Consommation.text());
    EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.Longueur, 36) << "the row's other cells are taken";
    // The row of C2 has no other value to take, so the circuit stays as it was.
    EXPECT_EQ(circuit(QStringLiteral("C2")).DataSais.Longueur, c2.DataSais.Longueur);
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("Ligne 2 : la valeur du champ Consommation est illisible (cellule D2 de la "
                                             "feuille 'Feuil1' (ligne 2, colonne 4) : texte partagé n° 7 absent du "
                                             "classeur), la valeur de l'affaire est conservée")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ligne 3 : la valeur du champ Longueur est illisible (cellule E3")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("la feuille 'Autres' (1 ligne(s) de valeurs) n'est pas lue")))
        << text.toStdString();
}

// A control character in a cell of a text file leaves that cell unread and
// never joins the rest of its row to it: in a value, the project's value is
// kept and the row's other cells are taken; in a key (the mark, the board,
// the identifier), the row is not imported at all.
TEST_F(ImportKinds, AControlCharacterInACellIsRefusedAtItsRowAndFieldAndTheRowKeepsItsCells)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Consommation", "Longueur"};
    const QString name = model({{4, fields}});
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    // Column 3 is a plain value, columns 0 to 2 are keys. The length given beside the bad cell
    // shows what became of the row: 77 has to be stored, 78 to 80 must not be.
    const struct {
        const char* ref;
        int column; // the cell given U+0001 in front
        int length; // given in the same row
        bool taken; // the row's length taken
        const char* said;
    } cases[] = {
        {"C1", 3, 77, true,
         "Ligne %1 : la valeur du champ Consommation est illisible (colonne 4 : caractère de contrôle U+0001 en position "
         "1), la valeur de l'affaire est conservée"},
        {"C2", 2, 78, false,
         "Ligne %1 : la valeur du champ RepCir (colonne 3 : caractère de contrôle U+0001 en position 1) est illisible, "
         "ligne non importée"},
        {"C3", 0, 79, false,
         "Ligne %1 : la valeur du champ GUID (colonne 1 : caractère de contrôle U+0001 en position 1) est illisible, "
         "ligne non importée"},
        {"C4", 1, 80, false,
         "Ligne %1 : la valeur du champ TabAmont (colonne 2 : caractère de contrôle U+0001 en position 1) est "
         "illisible, ligne non importée"},
    };
    QHash<QString, TRecCir> before;
    QHash<QString, int> lineOf;
    for (const auto& c : cases) {
        before.insert(QLatin1String(c.ref), circuit(QLatin1String(c.ref)));
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i].value(2) == QLatin1String(c.ref)) {
                // Matters most for C2, whose reference cell is the one spoiled: the row could
                // still be matched by its identifier, and must be refused nevertheless.
                ASSERT_FALSE(rows[i][0].isEmpty()) << "matched by identifier";
                // Put in front of the text, so the report must give position 1 whatever the cell
                // holds.
                rows[i][c.column].prepend(QChar(1));
                rows[i][4] = QString::number(c.length);
                lineOf.insert(QLatin1String(c.ref), i + 1);
            }
        ASSERT_TRUE(lineOf.contains(QLatin1String(c.ref))) << c.ref;
    }
    write(file(4), rows);
    const int circuits = Doc().Circuits().Count();
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    const QString text = log();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        const TRecCir now = circuit(QLatin1String(c.ref)), was = before.value(QLatin1String(c.ref));
        EXPECT_EQ(now.DataSais.Consommation.text(), was.DataSais.Consommation.text());
        // For the three refused rows this also shows that a valid cell next to a spoiled key is
        // not stored.
        EXPECT_EQ(now.DataSais.Longueur, c.taken ? c.length : was.DataSais.Longueur);
        EXPECT_EQ(now.DataSais.TabAmont.text(), was.DataSais.TabAmont.text());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said).arg(lineOf.value(QLatin1String(c.ref))))) << text.toStdString();
    }
}

// What a circuit's row gives that the project cannot hold as given is said at
// its row and field: an upstream busbar that its distribution does not have
// (a busbar a later row makes is one it has) leaves the circuit's, and a
// consumption beyond the largest the calculation takes is brought back to it.
TEST_F(ImportKinds, AnUnknownUpstreamBusbarIsRefusedAndATooLargeConsumptionBroughtBackAtTheirRows)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Consommation", "JdbAmont", "TypRecepteur", "JdBAval"};
    const QString name = model({{4, fields}}, true);
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    // C4 and C2 stand on TGBT, C6 on TD1. JDB1 will be a busbar of TGBT, so it is right for C4 and
    // unknown for C6, though the name exists in the project. 1e40kW is a readable number, so it is
    // brought back to the limit and not refused.
    const struct {
        const char* ref;
        int column;
        const char* given;
        const char* kept; // the circuit's value afterwards
        const char* said; // none: nothing said of the row
    } cases[] = {
        {"C4", 4, "JDB1", "JDB1", nullptr},
        {"C2", 4, "NOPE", "", "la valeur 'NOPE' du champ JdbAmont ne nomme aucun jeu de barres de TGBT, la valeur de "
                              "l'affaire est conservée"},
        {"C6", 4, "JDB1", "", "la valeur 'JDB1' du champ JdbAmont ne nomme aucun jeu de barres de TD1, la valeur de "
                              "l'affaire est conservée"},
        {"C3", 3, "1e40kW", "999999kW", "la valeur '1e40kW' du champ Consommation est ramenée à 999999kW, la plus "
                                        "grande admise"},
    };
    QHash<QString, int> lineOf;
    for (const auto& c : cases)
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i].value(2) == QLatin1String(c.ref)) {
                rows[i][c.column] = QString::fromUtf8(c.given);
                lineOf.insert(QLatin1String(c.ref), i + 1);
            }
    // The busbar JDB1 of TGBT, made by the last row.
    rows << QStringList{"", "TGBT", "B1", "", "", "10", "JDB1"};
    // B1 is the last row, after those that use its busbar. C4 can be accepted only if the names
    // are checked once all the rows are known.
    write(file(4), rows);
    const auto valueOf = [this](const char* ref, int column) {
        const TRecCir c = circuit(QLatin1String(ref));
        return column == 4 ? c.DataSais.JdbAmont.text() : c.DataSais.Consommation.text();
    };
    run(name, 1);
    // If B1 were not created, the case of C4 would have no busbar to find and its failure would
    // say little.
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("B1")), 0);
    const QString text = log();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        ASSERT_TRUE(lineOf.contains(QLatin1String(c.ref)));
        EXPECT_EQ(valueOf(c.ref, c.column), QString::fromUtf8(c.kept));
        const QString line = QStringLiteral("Ligne %1 : ").arg(lineOf.value(QLatin1String(c.ref)));
        if (c.said) {
            EXPECT_TRUE(text.contains(line + QString::fromUtf8(c.said))) << text.toStdString();
        } else {
            // Not even a remark is expected: an accepted reference leaves no line in the report.
            EXPECT_FALSE(text.contains(line)) << text.toStdString();
        }
    }
    EXPECT_EQ(circuit("C4").DataSais.TabAmont.text(), QStringLiteral("TGBT"));
}

// A model without associated circuits leaves out the rows of associated
// circuits, each named at its line; a circuit of the project such a row
// names, by its identifier or by its reference, is not deleted as unmatched
// when the model deletes what the file does not name.
TEST_F(ImportKinds, ARowLeftOutAsAnAssociatedCircuitsIsNamedAtItsLineAndItsCircuitIsNotDeleted)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Style", "TypRecepteur", "Longueur"};
    // Deletion is on, so a circuit whose row is merely left out is at risk of being taken for one
    // the file does not name.
    const QString name = model({{4, fields}}, false, true);
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int circuits = Doc().Circuits().Count();
    const TRecCir before = circuit(QStringLiteral("C3"));
    for (bool byGuid : {true, false}) {
        SCOPED_TRACE(byGuid ? "by identifier" : "by reference");
        QList<QStringList> rows = exported;
        QStringList lines;
        for (int i = 1; i < rows.size(); ++i) {
            // Cleared on each row and not just on the two changed ones, so the whole file is
            // matched by reference in this pass.
            if (!byGuid)
                rows[i][0].clear();
            if (rows[i][2] == QLatin1String("C3") || rows[i][2] == QLatin1String("C4")) {
                // Receiver kind 11 makes the row one of an associated circuit. The length 77 is a
                // marker that must not reach the project.
                rows[i][3].clear();
                rows[i][4] = QStringLiteral("11");
                rows[i][5] = QStringLiteral("77");
                // Kept as line numbers of the file, in order, since the report lists them joined
                // by commas.
                lines << QString::number(i + 1);
            }
        }
        ASSERT_EQ(lines.size(), 2);
        write(file(4), rows);
        // The two passes expect almost the same report, so the first one's lines must not answer
        // for the second.
        Doc().LogDial()->Clear();
        run(name, 1);
        EXPECT_EQ(Doc().Circuits().Count(), circuits);
        for (const char* ref : {"C3", "C4"})
            EXPECT_GT(Doc().Circuits().NoItem(QLatin1String(ref)), 0) << ref;
        EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Longueur, before.DataSais.Longueur);
        // The kind 11 of the row must not be stored either, or C3 would turn from a circuit into
        // an associated one.
        EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.TypRecepteur, before.DataSais.TypRecepteur);
        EXPECT_TRUE(log().contains(QStringLiteral("2 ligne(s) de circuits associés non importée(s) (lignes %1) : le modèle "
                                                  "n'importe pas les circuits associés")
                                       .arg(lines.join(QStringLiteral(", ")))))
            << log().toStdString();
        EXPECT_FALSE(log().contains(QStringLiteral("Eléments de l'affaire supprimés dans les circuits"))) << log().toStdString();
    }
    // A circuit the file no longer names at all is still deleted.
    QList<QStringList> rows;
    for (const QStringList& r : exported)
        if (r.value(2) != QLatin1String("C3"))
            rows << r;
    write(file(4), rows);
    run(name, 1);
    EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C3")), 0);
    // Exactly one fewer: the protection of left-out rows must not stop a real deletion, and
    // nothing else may go with it.
    EXPECT_EQ(Doc().Circuits().Count(), circuits - 1);
}
