// What an import by model does with the names its rows give of other records
// (the board a circuit is on, the distribution it feeds, the busbar it makes)
// and with cells holding control characters, from a CSV file and from a
// workbook alike: a name that matches once letter case and the spaces around
// it are set aside is the record it names, as that record holds it; any other
// is refused at its row and field, the circuit keeping its value and the
// row's other cells taken; a control character anywhere in a cell's text
// leaves that cell unread and is named; no row is skipped without a line, and
// no circuit is lost.
#include "circuits/list_circuits.h"
#include "exchange/impexp_models.h"
#include "import_kinds_fixture.h"
#include "projectwindow/log_dial.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

using namespace fer;
using namespace fer::test;

namespace {

struct ImportNames : ImportKinds {};

const QStringList kFields = {"GUID", "TabAmont", "RepCir", "Longueur", "TypRecepteur", "RepAval", "JdBAval"};
constexpr int kLength = 3;

// Each case changes one cell of a circuit's row (matched by its identifier)
// and gives that row a length of 77 m.
struct NameCase {
    const char* what;
    const char* ref;
    int column;
    QString cell;
    const char* board; // the circuit's board afterwards
    const char* aval;  // the distribution it feeds afterwards; none: not looked at
    bool lengthTaken;
    QStringList said; // the fragments of the row's line; none: nothing said of the row
    // Also from a workbook (where an empty cell at a row's end is no cell: the row says nothing there).
    bool workbook = true;
};

const QString kUnknownBoard =
    QStringLiteral("du champ TabAmont ne nomme aucun tableau ni aucune canalisation préfabriquée de l'affaire, la valeur "
                   "de l'affaire est conservée");

const NameCase kNameCases[] = {
    // A board name that matches once its surrounding spaces or its letter case are set aside is that board.
    {"a trailing space", "C1", 1, QStringLiteral("TGBT "), "TGBT", nullptr, true, {}},
    {"a leading space", "C3", 1, QStringLiteral(" TGBT"), "TGBT", nullptr, true, {}},
    {"lower case", "C1", 1, QStringLiteral("tgbt"), "TGBT", nullptr, true, {}},
    {"another board, as it is spelt there", "C2", 1, QStringLiteral(" td1 "), "TD1", nullptr, true, {}},
    // Any other is refused at its row and field; the row's length is taken.
    {"no such board", "C1", 1, QStringLiteral("TD9"), "TGBT", nullptr, true, {QStringLiteral("la valeur 'TD9' ") + kUnknownBoard}},
    {"a board's name with more", "C1", 1, QStringLiteral("TGBT2"), "TGBT", nullptr, true,
     {QStringLiteral("la valeur 'TGBT2' ") + kUnknownBoard}},
    {"a circuit's mark", "C1", 1, QStringLiteral("C1"), "TGBT", nullptr, true, {QStringLiteral("la valeur 'C1' ") + kUnknownBoard}},
    {"an accented letter", "C1", 1, QStringLiteral("é"), "TGBT", nullptr, true, {QStringLiteral("la valeur 'é' ") + kUnknownBoard}},
    {"a figure", "C1", 1, QStringLiteral("0"), "TGBT", nullptr, true, {QStringLiteral("la valeur '0' ") + kUnknownBoard}},
    {"nothing", "C1", 1, QString(), "TGBT", nullptr, true, {QStringLiteral("la valeur '' ") + kUnknownBoard}},
    // The distribution a feeder feeds, and the busbar only a busbar circuit makes.
    {"a feeder's distribution as it is spelt", "C5", 5, QStringLiteral(" td1"), "TGBT", "TD1", true, {}},
    {"a feeder's distribution that is none", "C5", 5, QStringLiteral("TD9"), "TGBT", "TD1", true,
     {QStringLiteral("la valeur 'TD9' du champ RepAval ne nomme aucun tableau de l'affaire, la valeur de l'affaire est "
                     "conservée")}},
    {"a distribution for a receiver", "C1", 5, QStringLiteral("TD1"), "TGBT", "", true,
     {QStringLiteral("la valeur 'TD1' du champ RepAval ne peut nommer une distribution")}},
    {"a busbar for a feeder", "C5", 6, QStringLiteral("NOPE"), "TGBT", "TD1", true,
     {QStringLiteral("la valeur 'NOPE' du champ JdBAval ne nomme aucun jeu de barres"),
      QStringLiteral("la valeur de l'affaire est conservée")}},
    // No circuit under the distribution it feeds, no distribution left without its feeder, no circuit without its mark.
    {"a feeder put on the board it feeds", "C5", 1, QStringLiteral(" td1"), "TGBT", "TD1", true,
     {QStringLiteral("la valeur 'td1' du champ TabAmont mettrait le circuit C5 sous la distribution qu'il alimente "
                     "(bouclage), la valeur de l'affaire est conservée")}},
    {"a feeder feeding its own board", "C5", 5, QStringLiteral(" tgbt "), "TGBT", "TD1", true,
     {QStringLiteral("la valeur 'tgbt' du champ RepAval est la distribution du circuit C5 ou l'une de celles qui "
                     "l'alimentent (bouclage)")}},
    {"a feeder's distribution emptied", "C5", 5, QString(), "TGBT", "TD1", true,
     {QStringLiteral("la valeur '' du champ RepAval est vide : le circuit alimente TD1, la valeur de l'affaire est "
                     "conservée")},
     false},
    {"a mark emptied", "C1", 2, QStringLiteral(" "), "TGBT", nullptr, true,
     {QStringLiteral("la valeur '' du champ RepCir est vide, la valeur de l'affaire est conservée")}},
    // A text longer than its field is refused whole, never cut.
    {"a mark longer than its field", "C1", 2, QString(40, QLatin1Char('M')), "TGBT", nullptr, true,
     {QStringLiteral("du champ RepCir a plus des "), QStringLiteral("la valeur de l'affaire est conservée")}},
    // A control character anywhere in a cell, a tab aside: the cell is not read.
    {"a vertical tab before a length", "C3", kLength, QStringLiteral("\v77"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ Longueur est illisible"), QStringLiteral("caractère de contrôle U+000B en position 1"),
      QStringLiteral("la valeur de l'affaire est conservée")}},
    {"a form feed after a length", "C3", kLength, QStringLiteral("77\f"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ Longueur est illisible"), QStringLiteral("caractère de contrôle U+000C en position 3")}},
    {"a carriage return inside a length", "C3", kLength, QStringLiteral("7\r7"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ Longueur est illisible"), QStringLiteral("caractère de contrôle U+000D en position 2")}},
    {"a tab inside a length", "C3", kLength, QStringLiteral("4\t7"), "TGBT", nullptr, false,
     {QStringLiteral("du champ Longueur"), QStringLiteral("la valeur de l'affaire est conservée")}},
    {"a vertical tab after a mark", "C3", 2, QStringLiteral("C3\v"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ RepCir"), QStringLiteral("caractère de contrôle U+000B en position 3"),
      QStringLiteral("ligne non importée")}},
    {"a substitute before a mark", "C2", 2, QStringLiteral("\x1a" "C2"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ RepCir"), QStringLiteral("caractère de contrôle U+001A en position 1"),
      QStringLiteral("ligne non importée")}},
    {"a form feed before a board", "C4", 1, QStringLiteral("\fTGBT"), "TGBT", nullptr, false,
     {QStringLiteral("la valeur du champ TabAmont"), QStringLiteral("caractère de contrôle U+000C en position 1"),
      QStringLiteral("ligne non importée")}},
};

} // namespace

TEST_F(ImportNames, ANameOfAnotherRecordIsTheRecordItNamesOrRefusedAtItsRowFromTextAndWorkbook)
{
    const QString name = model({{4, kFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    ASSERT_GE(exported.size(), 8);
    ASSERT_EQ(exported[0], kFields);
    const int circuits = Doc().Circuits().Count();
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const NameCase& c : kNameCases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            if (type == 2 && !c.workbook)
                continue;
            QList<QStringList> rows = exported;
            int line = 0;
            for (int i = 1; i < rows.size(); ++i)
                if (rows[i].value(2) == QLatin1String(c.ref)) {
                    rows[i][kLength] = QStringLiteral("77");
                    rows[i][c.column] = c.cell;
                    line = i + 1;
                }
            ASSERT_GT(line, 1);
            const TRecCir before = circuit(QLatin1String(c.ref));
            ASSERT_EQ(before.DataSais.RepCir.text(), QLatin1String(c.ref));
            writeAs(type, rows);
            Doc().LogDial()->Clear();
            run(name, 1);
            EXPECT_EQ(Doc().Circuits().Count(), circuits) << "no circuit made or lost";
            const TRecCir after = circuit(QLatin1String(c.ref));
            ASSERT_EQ(after.DataSais.RepCir.text(), QLatin1String(c.ref)) << log().toStdString();
            EXPECT_EQ(after.DataSais.TabAmont.text(), QLatin1String(c.board));
            if (c.aval) {
                EXPECT_EQ(after.CtrlX2.RepAval.text(), QLatin1String(c.aval));
            }
            EXPECT_TRUE(after.CtrlX2.JdBAval.text().isEmpty());
            EXPECT_EQ(after.DataSais.Longueur, c.lengthTaken ? 77 : before.DataSais.Longueur);
            if (c.said.isEmpty()) {
                EXPECT_FALSE(saysLine(line)) << log().toStdString();
            } else {
                EXPECT_FALSE(lineSaying(line, c.said).isEmpty()) << log().toStdString();
            }
        }
    }
    // The project the imports left reads back whole, every circuit on its board.
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
    EXPECT_EQ(again->Circuits().Count(), circuits);
    for (int i = 1; i <= again->Circuits().Count(); ++i) {
        const QString board = again->Circuits().GetIdx(i)->Cir.TabAmont.text();
        EXPECT_TRUE(board == QLatin1String("TGBT") || board == QLatin1String("TD1")) << board.toStdString();
    }
}

// Matched by reference, with a model that creates: the board of the key is
// matched by the same rule; a new circuit on a board that is none is not
// made, and said; one on a board spelt otherwise is made on that board.
TEST_F(ImportNames, ARowMatchedByReferenceOrMakingACircuitFindsItsBoardByTheSameRule)
{
    const QStringList fields = {"TabAmont", "RepCir", "Longueur", "TypRecepteur"};
    const QString name = model({{4, fields}}, true);
    const int circuits = Doc().Circuits().Count();
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        const QString made = type == 2 ? QStringLiteral("C12") : QStringLiteral("C10");
        const QList<QStringList> rows = {fields,
                                         {" TGBT", "C1", type == 2 ? "78" : "77", "1"},
                                         {"TD9", "C9", "12", "5"},
                                         {" td1", made, "12", "5"}};
        writeAs(type, rows);
        Doc().LogDial()->Clear();
        run(name, 1);
        EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.Longueur, type == 2 ? 78 : 77);
        EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.TabAmont.text(), QStringLiteral("TGBT"));
        EXPECT_FALSE(saysLine(2)) << log().toStdString();
        EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C9")), 0);
        EXPECT_FALSE(lineSaying(3, {QStringLiteral("la valeur 'TD9' du champ TabAmont ne nomme aucun tableau ni aucune "
                                                   "canalisation préfabriquée de l'affaire, ligne non importée")})
                         .isEmpty())
            << log().toStdString();
        ASSERT_GT(Doc().Circuits().NoItem(made), 0) << log().toStdString();
        EXPECT_EQ(circuit(made).DataSais.TabAmont.text(), QStringLiteral("TD1"));
    }
    EXPECT_EQ(Doc().Circuits().Count(), circuits + 2);
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
    EXPECT_EQ(again->Circuits().Count(), circuits + 2);
}

// A row the import takes nothing of is never passed over in silence: a row
// whose circuit is locked, and a new circuit the checks refuse (no board),
// are said at their rows.
TEST_F(ImportNames, ARowTheChecksRefuseOrALockedCircuitsRowIsSaidAtItsRow)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Longueur", "TypRecepteur"};
    const QString name = model({{4, fields}}, true);
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    TRecCir c4 = circuit(QStringLiteral("C4"));
    const TRecCir old = c4;
    c4.DataSais.Verrou = true;
    ASSERT_TRUE(Doc().EcritCir(QStringLiteral("C4"), c4, &old));
    int c4Line = 0;
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].value(2) == QLatin1String("C4")) {
            rows[i][3] = QString::number(old.DataSais.Longueur + 5);
            c4Line = i + 1;
        }
    ASSERT_GT(c4Line, 1);
    rows << QStringList{"", "", "C20", "12", "5"};
    write(file(4), rows);
    const int circuits = Doc().Circuits().Count();
    Doc().LogDial()->Clear();
    run(name, 1);
    EXPECT_EQ(circuit(QStringLiteral("C4")).DataSais.Longueur, old.DataSais.Longueur);
    EXPECT_EQ(Doc().Circuits().Count(), circuits);
    EXPECT_FALSE(lineSaying(c4Line, {QStringLiteral("C4 non importé (élément verrouillé), ligne non importée")}).isEmpty())
        << log().toStdString();
    EXPECT_FALSE(lineSaying(int(rows.size()), {QStringLiteral("C20 non importé ("), QStringLiteral("ligne non importée")})
                     .isEmpty())
        << log().toStdString();
}

// A circuit an import puts on another busbar of its board is calculated again:
// written with its recalculation asked, and reported so.
TEST_F(ImportNames, ACircuitGivenAnotherUpstreamBusbarIsMarkedForRecalculation)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "JdbAmont", "TypRecepteur", "JdBAval"};
    const QString name = model({{4, fields}}, true);
    // The busbar JDB1 of TGBT, made by a first import.
    write(file(4), {fields, {"", "TGBT", "B1", "", "10", "JDB1"}});
    run(name, 1);
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("B1")), 0) << log().toStdString();
    const TRecCir before = circuit(QStringLiteral("C4"));
    ASSERT_TRUE(before.DataSais.JdbAmont.text().isEmpty());
    ASSERT_EQ(before.DataHors.FlagImporte & 2, 0);
    run(name, 0);
    QList<QStringList> rows = read(file(4));
    for (QStringList& r : rows)
        if (r.value(2) == QLatin1String("C4"))
            r[3] = QStringLiteral("jdb1");
    write(file(4), rows);
    Doc().LogDial()->Clear();
    run(name, 1);
    const TRecCir after = circuit(QStringLiteral("C4"));
    EXPECT_EQ(after.DataSais.JdbAmont.text(), QStringLiteral("JDB1")) << log().toStdString();
    EXPECT_EQ(after.DataHors.FlagImporte & 2, 2) << "written with its recalculation asked";
    EXPECT_EQ(after.DataResult.EtatCir, 2);
    EXPECT_TRUE(log().contains(QStringLiteral("circuits : repère=C4 - à recalculer=Oui"))) << log().toStdString();
}

// A board's feeder is a name of another record too: spelt otherwise it is
// the circuit it names, kept as the board holds it; one that names no
// circuit leaves the row out, said at its row.
TEST_F(ImportNames, ABoardsFeederIsMatchedByTheSameRuleOrItsRowSaid)
{
    const QStringList fields = {"GUID", "RepTab", "CircAmontN", "DesiTab"};
    const QString name = model({{2, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(2));
    ASSERT_EQ(board(QStringLiteral("TD1")).TabData.CircAmontN.text(), QStringLiteral("C5"));
    const int circuits = Doc().Circuits().Count();
    const struct {
        const char* what;
        const char* feeder;
        const char* desi; // the board's designation afterwards; none: the row is not taken
        const char* said;
    } cases[] = {
        {"spelt otherwise", " c5 ", "Atelier nord", nullptr},
        {"no such circuit", "C9", nullptr, "TD1 non importé (Circuit amont Normal inexistant), ligne non importée"},
    };
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            QList<QStringList> rows = exported;
            int line = 0;
            for (int i = 1; i < rows.size(); ++i)
                if (rows[i].value(1) == QLatin1String("TD1")) {
                    rows[i][2] = QLatin1String(c.feeder);
                    rows[i][3] = QStringLiteral("Atelier nord");
                    line = i + 1;
                }
            ASSERT_GT(line, 1);
            const QString before = board(QStringLiteral("TD1")).TabData.DesiTab.text();
            writeAs(type, rows, 2);
            Doc().LogDial()->Clear();
            run(name, 1);
            const TRecTab td1 = board(QStringLiteral("TD1"));
            EXPECT_EQ(td1.TabData.CircAmontN.text(), QStringLiteral("C5"));
            EXPECT_EQ(td1.TabData.DesiTab.text(), c.desi ? QString::fromUtf8(c.desi) : before);
            if (c.said) {
                EXPECT_FALSE(lineSaying(line, {QString::fromUtf8(c.said)}).isEmpty()) << log().toStdString();
            } else {
                EXPECT_FALSE(saysLine(line)) << log().toStdString();
            }
            EXPECT_EQ(Doc().Circuits().Count(), circuits);
        }
    }
    // A row that would give its board the name of another keeps the board's
    // own, said at that row too.
    fileType(name, 1);
    QList<QStringList> rows = exported;
    int line = 0;
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].value(1) == QLatin1String("TD1")) {
            rows[i][1] = QStringLiteral("TGBT");
            line = i + 1;
        }
    write(file(2), rows);
    Doc().LogDial()->Clear();
    run(name, 1);
    EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
    EXPECT_FALSE(lineSaying(line, {QStringLiteral("la valeur 'TGBT' du champ RepTab est déjà le repère du tableau TGBT, la "
                                                  "valeur de l'affaire est conservée")})
                     .isEmpty())
        << log().toStdString();
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
    EXPECT_EQ(again->Circuits().Count(), circuits);
}

// With a model that deletes the records its file does not name, a refused
// row's circuit is never deleted: one refused for the mark it gives (its
// board being none), one whose mark cannot be read but whose identifier
// names it; a row that names no record at all deletes nothing of its kind,
// and says so. A circuit the file truly leaves out is deleted.
TEST_F(ImportNames, ARefusedRowsCircuitIsNeverDeletedAsUnmatched)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Longueur"};
    const QString name = model({{4, fields}}, false, true);
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int circuits = Doc().Circuits().Count();
    const struct {
        const char* what;
        bool byReference; // the identifiers left out of the file
        const char* ref;
        int column;
        QString cell;
        int idColumnToo; // another cell made unreadable (-1: none)
        const char* said;
    } cases[] = {
        {"a board that is none, by reference", true, "C1", 1, QStringLiteral("TD9"), -1,
         "le repère C1 est déjà celui d'un autre circuit de TGBT, ligne non importée"},
        {"a mark that cannot be read, by identifier", false, "C3", 2, QStringLiteral("\x01" "C3"), -1,
         "la valeur du champ RepCir"},
        {"nothing that can be read names the circuit", false, "C4", 2, QStringLiteral("\x01" "C4"), 0,
         "la valeur du champ RepCir"},
    };
    for (const int type : {1, 2}) {
        fileType(name, type);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.what);
            QList<QStringList> rows = exported;
            int line = 0;
            for (int i = 1; i < rows.size(); ++i) {
                if (c.byReference)
                    rows[i][0].clear();
                if (rows[i].value(2) == QLatin1String(c.ref)) {
                    rows[i][c.column] = c.cell;
                    if (c.idColumnToo >= 0)
                        rows[i][c.idColumnToo] = QStringLiteral("\x01") + rows[i][c.idColumnToo];
                    line = i + 1;
                }
            }
            ASSERT_GT(line, 1);
            writeAs(type, rows);
            Doc().LogDial()->Clear();
            run(name, 1);
            EXPECT_EQ(Doc().Circuits().Count(), circuits) << log().toStdString();
            EXPECT_GT(Doc().Circuits().NoItem(QLatin1String(c.ref)), 0);
            EXPECT_FALSE(lineSaying(line, {QString::fromUtf8(c.said)}).isEmpty()) << log().toStdString();
            if (c.idColumnToo >= 0) {
                EXPECT_TRUE(log().contains(QStringLiteral("Les circuits que le fichier ne nomme pas ne sont pas supprimés "
                                                          ": la ligne %1 n'a pu être lue")
                                               .arg(line)))
                    << log().toStdString();
            }
        }
    }
    // A circuit the file leaves out is deleted, as the model asks.
    fileType(name, 1);
    QList<QStringList> rows = exported;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.value(2) == QLatin1String("C6"); }),
               rows.end());
    write(file(4), rows);
    run(name, 1);
    EXPECT_EQ(Doc().Circuits().Count(), circuits - 1);
    EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C6")), 0);
}
