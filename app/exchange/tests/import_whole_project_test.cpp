// An import by model keeps every record unless a row asks otherwise, in the
// window and in the import a project's opening runs, from a CSV file and
// from a workbook alike: a board renamed takes its circuits and its feeder
// along; what would leave the project with a record lost, misplaced, named
// as another or on a loop is refused, at its row where a row can be refused
// alone, else the whole import, undone and said record by record; a circuit
// moved to another distribution is calculated again.
#include "circuits/list_circuits.h"
#include "exchange/impexp_models.h"
#include "exchange/record_names.h"
#include "import_whole_project_fixture.h"
#include "projectwindow/log_dial.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;


// A board renamed through its identifier, beside the circuits' file as it
// was exported: the board's circuits and its feeder follow its new name, in
// the window and at the opening; one undo gives the old name back.
TEST_F(ImportWholeProject, ABoardRenamedBesideItsCircuitsFileTakesItsCircuitsAndItsFeederAlong)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}});
    run(name, 0);
    const QList<QStringList> boardRows = read(file(2)), circuitRows = read(file(4));
    const auto before = circuits();
    ASSERT_EQ(before.value("C6").first, QStringLiteral("TD1"));
    ASSERT_EQ(before.value("C5").second, QStringLiteral("TD1"));
    const struct {
        const char* what;
        const char* renamed;
        bool atOpening;
    } cases[] = {
        {"renamed in the window", "TD2", false},
        {"renamed at the opening", "TD2", true},
        {"renamed with an accented letter at the opening", "Établi", true},
        {"renamed in lower case in the window", "atelier", false},
    };
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            const QString renamed = QString::fromUtf8(c.renamed);
            writeAs(type, rowsWith(boardRows, 1, "TD1", 1, renamed), 2);
            writeAs(type, circuitRows, 4);
            shown.clear();
            const QStringList problems = import(name, c.atOpening);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString() << log().toStdString();
            EXPECT_LE(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            ASSERT_GT(Doc().Tableaux().NoItem(renamed), 0) << log().toStdString();
            const auto after = circuits();
            EXPECT_EQ(after.size(), before.size());
            for (auto it = before.begin(); it != before.end(); ++it) {
                const bool onTd1 = it.value().first == QLatin1String("TD1");
                EXPECT_EQ(after.value(it.key()).first, onTd1 ? renamed : it.value().first) << it.key().toStdString();
            }
            EXPECT_EQ(after.value("C5").second, renamed);
            EXPECT_FALSE(shownSays("a été réparée"));
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            undo();
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            EXPECT_TRUE(circuits() == before);
        }
    }
    // The project the import leaves reads back whole (a save ends the undo steps).
    import(name, true);
    readsBackWhole(int(before.size()));
}

// The main board renamed beside a circuits' file of one row, at the opening:
// no circuit is lost, the supply's main board is the renamed one.
TEST_F(ImportWholeProject, TheMainBoardRenamedBesideAOneRowCircuitsFileKeepsEveryCircuit)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}});
    run(name, 0);
    const QList<QStringList> boardRows = read(file(2)), circuitRows = read(file(4));
    const auto before = circuits();
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        writeAs(type, rowsWith(boardRows, 1, "TGBT", 1, QStringLiteral("TGBT2")), 2);
        writeAs(type, circuitRows.mid(0, 2), 4);
        const QStringList problems = import(name, true);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        EXPECT_EQ(Doc().RepereTGBTN(), QStringLiteral("TGBT2"));
        const auto after = circuits();
        EXPECT_EQ(after.size(), before.size());
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()).first,
                      it.value().first == QLatin1String("TGBT") ? QStringLiteral("TGBT2") : it.value().first)
                << it.key().toStdString();
        undo();
        EXPECT_EQ(Doc().RepereTGBTN(), QStringLiteral("TGBT"));
    }
    import(name, true);
    readsBackWhole(int(before.size()));
}

// A board the boards' file leaves out, with a model that deletes what its
// files do not name, while the circuits' file names its circuits: deleting
// the board would take them with it. The whole import is refused, undone,
// and the lost circuits named; nothing of the files is kept.
TEST_F(ImportWholeProject, AnImportThatWouldLoseARecordARowNamedIsRefusedWholeAndUndone)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}}, false, true);
    run(name, 0);
    QList<QStringList> boardRows = read(file(2));
    boardRows.erase(std::remove_if(boardRows.begin(), boardRows.end(),
                                   [](const QStringList& r) { return r.value(1) == QLatin1String("TD1"); }),
                    boardRows.end());
    const QList<QStringList> circuitRows = rowsWith(read(file(4)), 2, "C1", 4, QStringLiteral("77"));
    const auto before = circuits();
    const int c1Length = circuit(QStringLiteral("C1")).DataSais.Longueur;
    ASSERT_NE(c1Length, 77);
    const size_t entries = TGestionExchangeHistory::Of(&Doc()).Entries().size();
    for (const int type : {1, 2})
        for (const bool atOpening : {false, true}) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook" : "CSV") +
                         (atOpening ? " at the opening" : " in the window"));
            fileType(name, type);
            writeAs(type, boardRows, 2);
            writeAs(type, circuitRows, 4);
            const QStringList problems = import(name, atOpening);
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
            EXPECT_TRUE(circuits() == before);
            EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.Longueur, c1Length) << "nothing of the files is kept";
            for (const char* lost :
                 {"Le circuit C6 ne serait plus dans l'affaire, alors qu'aucune ligne ne le supprime",
                  "Le circuit C7 ne serait plus dans l'affaire, alors qu'aucune ligne ne le supprime",
                  "L'importation est refusée et rien n'en est gardé"}) {
                EXPECT_TRUE(log().contains(QString::fromUtf8(lost))) << log().toStdString();
                if (atOpening) {
                    EXPECT_TRUE(problems.join('\n').contains(QString::fromUtf8(lost)))
                        << problems.join('\n').toStdString();
                }
            }
            // Journalled, and cancelled by its undo.
            const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&Doc()).Entries();
            ASSERT_GT(journal.size(), entries);
            EXPECT_TRUE(journal.back().IOCanceled);
        }
    // A board whose circuits the file does not name goes with them, as the model asks.
    fileType(name, 1);
    write(file(2), boardRows);
    QFile::remove(file(4));
    import(name, false);
    EXPECT_LE(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C6")), 0);
    EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
}

// A board's feeder that the checks find (a circuit of the project) but that
// does not feed it, from below: refused whole, undone, each record said.
TEST_F(ImportWholeProject, ABoardFedByACircuitThatDoesNotFeedItIsRefusedWholeAndUndone)
{
    const QString name = model({{2, kBoardFields}});
    run(name, 0);
    const QList<QStringList> rows = read(file(2));
    const struct {
        const char* feeder;
        QStringList said;
    } cases[] = {
        {" c7 ",
         {"Le tableau TD1 serait alimenté par le circuit « C7 », qui ne l'alimente pas",
          "Le circuit C5 alimenterait « TD1 », qui ne le compte pas parmi ses circuits amont",
          "Le tableau TD1 serait alimenté depuis sa propre arborescence (bouclage)"}},
        {"C4",
         {"Le tableau TD1 serait alimenté par le circuit « C4 », qui ne l'alimente pas",
          "Le circuit C5 alimenterait « TD1 », qui ne le compte pas parmi ses circuits amont"}},
    };
    for (const int type : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.feeder);
            fileType(name, type);
            writeAs(type, rowsWith(rows, 1, "TD1", 2, QString::fromUtf8(c.feeder)), 2);
            import(name, false);
            EXPECT_EQ(board(QStringLiteral("TD1")).TabData.CircAmontN.text().toStdString(), "C5");
            EXPECT_EQ(circuit(QStringLiteral("C5")).CtrlX2.RepAval.text().toStdString(), "TD1");
            EXPECT_TRUE(log().contains(QStringLiteral("L'importation est refusée et rien n'en est gardé")));
            for (const QString& said : c.said)
                EXPECT_TRUE(log().contains(said)) << said.toStdString() << "\n" << log().toStdString();
        }
}

// A UPS's board and a route's end are taken as the records they name spell them.
TEST_F(ImportWholeProject, AUpsBoardAndARouteEndAreTakenAsTheRecordsTheyNameSpellThem)
{
    const QString name =
        model({{5, {"GUID", "Tenant", "Aboutissant", "NbLiaisons"}}, {7, {"GUIDTab", "RepTab", "ASI_Nbre"}}}, true);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        const int routes = count(kRecChem);
        writeAs(type, {{"GUID", "Tenant", "Aboutissant", "NbLiaisons"}, {"", "Local technique", "TD1", "3"}}, 5);
        writeAs(type, {{"GUIDTab", "RepTab", "ASI_Nbre"}, {"", " td1 ", "2"}}, 7);
        import(name, false);
        writeAs(type, {{"GUID", "Tenant", "Aboutissant", "NbLiaisons"}, {"", " local TECHNIQUE", "Atelier", "1"}}, 5);
        writeAs(type, {{"GUIDTab", "RepTab", "ASI_Nbre"}, {"", "TD9", "2"}}, 7);
        import(name, false);
        EXPECT_EQ(count(kRecChem), routes + 2) << log().toStdString();
        TRecChem route{};
        EXPECT_TRUE(listRecord<TRecChem>(
            kRecChem, [](const TRecChem& r) { return r.ChemData.Aboutissant.text() == QLatin1String("Atelier"); },
            route));
        EXPECT_EQ(route.ChemData.Tenant.text().toStdString(), "Local technique");
        TRecASI ups{};
        EXPECT_TRUE(listRecord<TRecASI>(
            kRecASI, [](const TRecASI&) { return true; }, ups));
        EXPECT_EQ(ups.AsiData.RepTab.text().toStdString(), "TD1");
        EXPECT_EQ(ups.AsiData.GUIDTab.text(), board(QStringLiteral("TD1")).TabEx.GUID.text());
        undo();
        undo();
    }
}

// Two marks that the project's upper case makes one ("STRASSE" and
// "straße"): the second is refused at its row, the circuit keeps its mark,
// and the next opening renames nothing.
TEST_F(ImportWholeProject, TwoMarksTheProjectsUpperCaseMakesOneAreRefusedAtTheRowOfTheSecond)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Longueur"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const struct {
        const char* what;
        const char* c2;
        const char* c3;
        const char* refused; // the mark refused at C3's row
        bool csv;            // in code page 1252
    } cases[] = {
        {"ß beside SS", "STRASSE", "straße", "straße", true},
        {"SS beside ß", "straße", "STRASSE", "STRASSE", true},
        {"a ligature", "FILTRE", "ﬁltre", "ﬁltre", false},
    };
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            if (type == 1 && !c.csv)
                continue;
            int c3Line = 0;
            QList<QStringList> rows = exported;
            for (int i = 1; i < rows.size(); ++i) {
                if (rows[i].value(2) == QLatin1String("C2"))
                    rows[i][2] = QString::fromUtf8(c.c2);
                if (rows[i].value(2) == QLatin1String("C3")) {
                    rows[i][2] = QString::fromUtf8(c.c3);
                    c3Line = i + 1;
                }
            }
            writeAs(type, rows);
            import(name, false);
            EXPECT_GT(Doc().Circuits().NoItem(QString::fromUtf8(c.c2)), 0) << log().toStdString();
            EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C3")), 0) << "C3 keeps its mark" << log().toStdString();
            EXPECT_FALSE(
                lineSaying(c3Line, {QStringLiteral("le repère %1 est déjà celui d'un autre circuit de TGBT, ligne "
                                                   "non importée")
                                        .arg(QString::fromUtf8(c.refused))})
                    .isEmpty())
                << log().toStdString();
            undo();
            EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C2")), 0);
        }
    }
    // What the import let in, the next opening keeps apart: nothing renamed.
    import(name, false);
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("FILTRE")), 0);
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
    EXPECT_GT(again->Circuits().NoItem(QStringLiteral("C3")), 0);
    EXPECT_GT(again->Circuits().NoItem(QStringLiteral("FILTRE")), 0);
}

// A circuit an import moves to another distribution is calculated again:
// written with its recalculation asked, and reported so.
TEST_F(ImportWholeProject, ACircuitMovedToAnotherDistributionIsMarkedForRecalculation)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> rows = read(file(4));
    const struct {
        const char* mark;
        const char* to;
    } cases[] = {{"C4", "TD1"}, {"C6", "tgbt"}};
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.mark);
            const TRecCir before = circuit(QLatin1String(c.mark));
            ASSERT_EQ(before.DataHors.FlagImporte & 2, 0);
            writeAs(type, rowsWith(rows, 2, c.mark, 1, QString::fromUtf8(c.to)));
            import(name, false);
            const TRecCir after = circuit(QLatin1String(c.mark));
            EXPECT_TRUE(SameRecordName(after.DataSais.TabAmont.text(), QString::fromUtf8(c.to))) << log().toStdString();
            EXPECT_EQ(after.DataHors.FlagImporte & 2, 2) << "written with its recalculation asked";
            EXPECT_EQ(after.DataResult.EtatCir, 2);
            EXPECT_TRUE(
                log().contains(QStringLiteral("circuits : repère=%1 - à recalculer=Oui").arg(QLatin1String(c.mark))))
                << log().toStdString();
            undo();
        }
    }
}

// Loops looked for on the tree as the rows leave it. On a project with two
// more distributions, TD2 fed by C8 from TGBT and TD3 fed by C9 from TD1:
// two rows that each move a feeder under the other's board, and one row
// whose distribution fed comes before its board and that gives a circuit
// both, each harmless alone; the row that would close the loop is refused,
// and the project keeps no loop.
TEST_F(ImportWholeProject, ALoopTheRowsWouldCloseTogetherIsRefusedAtTheRowThatClosesIt)
{
    const QStringList boards = {"GUID", "RepTab", "CircAmontN"};
    const QStringList made = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval"};
    const QString create = model({{2, boards}, {4, made}}, true);
    write(file(2), {boards, {"", "TD2", "C8"}, {"", "TD3", "C9"}});
    write(file(4), {made, {"", "TGBT", "C8", "6", "TD2"}, {"", "TD1", "C9", "6", "TD3"}});
    import(create, false);
    ASSERT_EQ(circuit(QStringLiteral("C8")).CtrlX2.RepAval.text().toStdString(), "TD2") << log().toStdString();
    ASSERT_EQ(circuit(QStringLiteral("C9")).DataSais.TabAmont.text().toStdString(), "TD1");
    ASSERT_EQ(board(QStringLiteral("TD3")).TabData.CircAmontN.text().toStdString(), "C9");
    QFile::remove(file(2));
    const QString moves = model({{4, {"GUID", "RepAval", "TabAmont", "RepCir"}}});
    run(moves, 0);
    const QList<QStringList> exported = read(file(4));
    const auto lineOf = [&exported](const char* mark) {
        for (int i = 1; i < exported.size(); ++i)
            if (exported[i].value(3) == QLatin1String(mark))
                return i + 1;
        return 0;
    };
    struct Cell {
        const char* mark;
        int column;
        const char* value;
    };
    const struct {
        const char* what;
        std::vector<Cell> cells;
        const char* refusedAt;
        QString refusal;
        // Each circuit's board and distribution fed afterwards.
        std::vector<std::array<const char*, 3>> after;
    } cases[] = {
        {"two feeders, each under the other's board",
         {{"C5", 2, "TD2"}, {"C8", 2, "td1"}},
         "C8",
         QStringLiteral("la valeur 'td1' du champ TabAmont mettrait le circuit C8 sous la distribution qu'il alimente "
                        "(bouclage), la valeur de l'affaire est conservée"),
         {{"C5", "TD2", "TD1"}, {"C8", "TGBT", "TD2"}}},
        {"a distribution fed before the board that closes the loop",
         {{"C8", 1, "td1"}, {"C8", 2, "TD3"}},
         "C8",
         QStringLiteral("la valeur 'td1' du champ RepAval est la distribution du circuit C8 ou l'une de celles qui "
                        "l'alimentent (bouclage), la valeur de l'affaire est conservée"),
         {{"C8", "TD3", "TD2"}, {"C9", "TD1", "TD3"}}},
    };
    for (const int type : {1, 2}) {
        fileType(moves, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            QList<QStringList> rows = exported;
            for (const Cell& cell : c.cells)
                rows = rowsWith(rows, 3, cell.mark, cell.column, QString::fromUtf8(cell.value));
            writeAs(type, rows);
            import(moves, false);
            EXPECT_FALSE(lineSaying(lineOf(c.refusedAt), {c.refusal}).isEmpty()) << log().toStdString();
            for (const auto& [mark, on, feeds] : c.after) {
                const TRecCir r = circuit(QLatin1String(mark));
                EXPECT_EQ(r.DataSais.TabAmont.text().toStdString(), on) << mark;
                EXPECT_EQ(r.CtrlX2.RepAval.text().toStdString(), feeds) << mark;
            }
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            undo();
            EXPECT_EQ(circuit(QStringLiteral("C5")).DataSais.TabAmont.text().toStdString(), "TGBT");
            EXPECT_EQ(circuit(QStringLiteral("C8")).DataSais.TabAmont.text().toStdString(), "TGBT");
        }
    }
}

// A name given for a record of the project alone (its kind not imported) is
// matched by the same rule as one of the rows: "straße" names the board
// STRASSE, which the project's own lists would not find.
TEST_F(ImportWholeProject, ANameOfTheProjectAloneIsMatchedAsTheProjectUpperCasesIt)
{
    const QString boards = model({{2, kBoardFields}});
    run(boards, 0);
    write(file(2), rowsWith(read(file(2)), 1, "TD1", 1, QStringLiteral("STRASSE")));
    import(boards, false);
    ASSERT_GT(Doc().Tableaux().NoItem(QStringLiteral("STRASSE")), 0) << log().toStdString();
    const QString moves = model({{4, {"GUID", "TabAmont", "RepCir"}}});
    run(moves, 0);
    const QList<QStringList> rows = rowsWith(read(file(4)), 2, "C1", 1, QStringLiteral("Straße"));
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(moves, type);
        writeAs(type, rows);
        import(moves, false);
        EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.TabAmont.text().toStdString(), "STRASSE") << log().toStdString();
        undo();
    }
}
