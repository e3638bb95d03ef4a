// An import by model keeps the project whole and readable for every kind of
// record a model offers, from a text file and from a workbook, in the window
// and in the import a project's opening runs: a cable route and a UPS it
// makes are read back by the next opening; a row that cannot be written
// refuses the whole import, which then says nothing imported; a board is
// never given a supply's reference; a model that deletes deletes the rows
// its files leave out whatever they rename; names are compared and counted
// as the next opening will hold them; a circuit's installation method is one
// of its standard's; a distribution's feeder or a route's end an import
// changes is calculated again; a renamed circuit stays in the run's dump.
#include "calcrules/method_lists.h"
#include "compare/export_rec.h"
#include "document/project_file_layout.h"
#include "exchange/exchange_project.h"
#include "exchange/import_by_model.h"
#include "exchange/import_summary.h"
#include "exchange/record_names.h"
#include "import_whole_project_fixture.h"
#include "platform/rtl/cp1252.h"
#include "projectwindow/project_repairs.h"
#include "records/held_references.h"
#include "records/rec_kan.h"
#include "services/folders.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

const QStringList kRouteFields = {"GUID", "Tenant", "Aboutissant"};
const QStringList kUpsFields = {"GUIDTab", "RepTab"};

// The project window's exchange, but for the information, which cannot be
// written: a row that cannot be written.
class TInfosNotWritten final : public TExchangeProject {
public:
    explicit TInfosNotWritten(TMDIChild& window) : P(window) {}
    void FillRecordDataset(TJvKprFerDataset& d, TJvKprFerDataset* s, const QStringList* m, int k, bool a) override
    {
        P.FillRecordDataset(d, s, m, k, a);
    }
    std::optional<QString> PrintedText(TJvKprFerDataset& d, platform::TField& f, TJvKprFerDataset* o) override
    {
        return P.PrintedText(d, f, o);
    }
    std::optional<QStringList> FieldValues(const QString& c, const QString& f) override { return P.FieldValues(c, f); }
    void Log(const QString& r, const QString& t, int k) override { P.Log(r, t, k); }
    QString ProjectFolder() const override { return P.ProjectFolder(); }
    int DistributionCount() const override { return P.DistributionCount(); }
    QStringList DistributionMarks() const override { return P.DistributionMarks(); }
    TGestionExchangeHistory& Journal() override { return P.Journal(); }
    std::vector<TScopeNode> ScopeNodes() override { return P.ScopeNodes(); }
    bool CanModify() const override { return P.CanModify(); }
    void BeginLog(const QString& t) override { P.BeginLog(t); }
    void EndLog() override { P.EndLog(); }
    void BeginUndo(const QString& n) override { P.BeginUndo(n); }
    void EndUndo() override { P.EndUndo(); }
    bool UndoImport() override { return P.UndoImport(); }
    TProjectDocument* Document() override { return P.Document(); }
    bool WriteInfos() override { return false; }
    bool WriteOptions() override { return P.WriteOptions(); }
    float TransformerFeederLoad(const TRecCir& f) override { return P.TransformerFeederLoad(f); }
    void CompleteUpstreamData(const QStringList& b, const QStringList& k) override { P.CompleteUpstreamData(b, k); }
    bool DefaultBackupSupply(std::uint8_t n, TRecSource& r) override { return P.DefaultBackupSupply(n, r); }
    bool CreateBackupSupply(const TRecSource& r) override { return P.CreateBackupSupply(r); }
    bool AfterImport() override { return P.AfterImport(); }
    void Progress(const QString& t, int p, int m) override { P.Progress(t, p, m); }

private:
    TProjectExchange P;
};

struct ImportEveryKind : ImportWholeProject {
    int countIn(TProjectDocument& doc, uint8_t tRec)
    {
        TAfrListItems* list = TRecordStore(doc).ListOfRecType(tRec);
        return list ? list->Count() : -1;
    }
    // The line of the exported row whose column `column` holds `key`.
    static int lineOf(const QList<QStringList>& rows, int column, const char* key)
    {
        for (int i = 1; i < rows.size(); ++i)
            if (rows[i].value(column) == QLatin1String(key))
                return i + 1;
        return 0;
    }
    // The box that ended the last run in the window.
    QString endBox() const { return shown.isEmpty() ? QString() : shown.last(); }
    // The report's line "<kind> : repère=<ref> - à recalculer=<Oui|Non>".
    QString recalculation(const char* kind, const char* ref)
    {
        for (const QString& l : Doc().LogDial()->Lines())
            if (l.contains(QStringLiteral("%1 : repère=%2 - à recalculer=").arg(QString::fromUtf8(kind), QLatin1String(ref))))
                return l.section(QLatin1Char('='), -1).trimmed();
        return QString();
    }
};

} // namespace

// A cable route and a UPS made by an import, at the opening as in the
// window, take a place of their own in the project's file: the next opening
// reads them back with every other record, and nothing is lost.
TEST_F(ImportEveryKind, ARouteAndAUpsMadeByAnImportAreReadBackByTheNextOpening)
{
    const QString routes = model({{5, kRouteFields}}, true);
    const QString ups = model({{7, kUpsFields}}, true);
    const int routesBefore = count(kRecChem), upsBefore = count(kRecASI);
    const struct {
        int type;
        bool atOpening;
        const char* end;
        const char* board; // the UPS's board, none: no UPS
    } cases[] = {
        {1, true, "Local 1", "TD1"},
        {2, true, "Local 2", "TGBT"},
        {1, false, "Local 3", nullptr},
        {2, false, "Local 4", nullptr},
    };
    int made = 0, upsMade = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type == 2 ? "workbook" : "CSV") + (c.atOpening ? " at the opening" : " in the window"));
        fileType(routes, c.type);
        writeAs(c.type, {kRouteFields, {"", "TGBT", QString::fromUtf8(c.end)}}, 5);
        QStringList problems = import(routes, c.atOpening);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        EXPECT_EQ(count(kRecChem), routesBefore + ++made) << log().toStdString();
        TRecChem route{};
        ASSERT_TRUE(listRecord<TRecChem>(
            kRecChem, [&](const TRecChem& r) { return r.ChemData.Aboutissant.text() == QString::fromUtf8(c.end); },
            route));
        EXPECT_FALSE(route.ChemData.GUID.isEmpty());
        if (c.board) {
            fileType(ups, c.type);
            writeAs(c.type, {kUpsFields, {board(QLatin1String(c.board)).TabEx.GUID.text(), QLatin1String(c.board)}}, 7);
            problems = import(ups, c.atOpening);
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
            EXPECT_EQ(count(kRecASI), upsBefore + ++upsMade) << log().toStdString();
            TRecASI made{};
            EXPECT_TRUE(listRecord<TRecASI>(
                kRecASI, [&](const TRecASI& a) { return a.AsiData.RepTab.text() == QLatin1String(c.board); }, made));
            EXPECT_EQ(made.AsiData.GUIDTab.text(), board(QLatin1String(c.board)).TabEx.GUID.text());
            EXPECT_TRUE(board(QLatin1String(c.board)).HorsData.ASI_Oui);
        }
        // Every record at a place of the file's records.
        for (const uint8_t kind : {uint8_t(kRecChem), uint8_t(kRecASI)}) {
            TAfrListItems* list = TRecordStore(Doc()).ListOfRecType(kind);
            for (int i = 1; list && i <= list->Count(); ++i)
                EXPECT_GE(list->GetIdx(i)->IdxSeek, kFixedPartSize) << int(kind) << " item " << i;
        }
        const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
        EXPECT_TRUE(again->RecordLosses().isEmpty()) << again->RecordLosses().join('\n').toStdString();
        EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
        EXPECT_EQ(countIn(*again, kRecChem), routesBefore + made);
        EXPECT_EQ(countIn(*again, kRecASI), upsBefore + upsMade);
    }
}

// A row that cannot be written (here the information, which the project
// refuses to write) refuses the whole import: nothing of its files stays,
// nothing is said imported, and the import is undone as one step.
TEST_F(ImportEveryKind, ARowThatCannotBeWrittenRefusesTheWholeImport)
{
    const QStringList circuitFields = {"GUID", "TabAmont", "RepCir", "Longueur"};
    const QString name = model({{0, {"Affaire", "Poste"}}, {4, circuitFields}});
    run(name, 0);
    const QList<QStringList> circuitRows = rowsWith(read(file(4)), 2, "C3", 3, QStringLiteral("61"));
    QList<QStringList> infoRows = read(file(0));
    ASSERT_EQ(infoRows.size(), 2);
    infoRows[1][1] = QStringLiteral("Poste 42");
    const int length = circuit(QStringLiteral("C3")).DataSais.Longueur;
    const QString poste = Doc().FInfos.Poste.text();
    ASSERT_NE(length, 61);
    std::optional<TImpExpModel> m = models->ModelNamed(name);
    ASSERT_TRUE(m);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        m = models->ModelNamed(name);
        writeAs(type, infoRows, 0);
        writeAs(type, circuitRows, 4);
        TInfosNotWritten project(Doc());
        TImportByModel import(project, *models, QStringLiteral("FRA"));
        import.Execute(*m);
        EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Longueur, length) << "nothing of the files is kept";
        EXPECT_EQ(Doc().FInfos.Poste.text(), poste);
        EXPECT_FALSE(import.DataOk);
        EXPECT_TRUE(import.Problems.join('\n').contains(
            QStringLiteral("L'importation est refusée et rien n'en est gardé : un élément n'a pu être écrit")))
            << import.Problems.join('\n').toStdString();
        EXPECT_EQ(import.Updated + import.Created + import.Deleted, 0);
        const QString box = ImportEndText(import.Marks(), import.Problems, import.Deleted);
        EXPECT_TRUE(box.startsWith(QStringLiteral("Importation terminée : rien n'a été importé."))) << box.toStdString();
        EXPECT_FALSE(box.contains(QStringLiteral("Mis à jour"))) << box.toStdString();
    }
}

// An import refused whole says in its end box that nothing was imported:
// none of the records it had written, created or deleted before its end
// check refused it.
TEST_F(ImportEveryKind, AnImportRefusedWholeSaysNothingImportedInItsEndBox)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}}, true, true);
    run(name, 0);
    QList<QStringList> boardRows = read(file(2));
    boardRows.erase(std::remove_if(boardRows.begin(), boardRows.end(),
                                   [](const QStringList& r) { return r.value(1) == QLatin1String("TD1"); }),
                    boardRows.end());
    QList<QStringList> circuitRows = rowsWith(read(file(4)), 2, "C1", 4, QStringLiteral("77"));
    circuitRows << QStringList{"", "TGBT", "C8", "1kW", "10", "", "1", "10", "", "", "1"};
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        writeAs(type, boardRows, 2);
        writeAs(type, circuitRows, 4);
        shown.clear();
        run(name, 1);
        ASSERT_TRUE(log().contains(QStringLiteral("L'importation est refusée"))) << log().toStdString();
        EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C8")), 0);
        const QString box = endBox();
        EXPECT_TRUE(box.contains(QStringLiteral("Importation terminée : rien n'a été importé."))) << box.toStdString();
        for (const char* said : {"Supprimés", "Mis à jour", "Créés"})
            EXPECT_FALSE(box.contains(QString::fromUtf8(said))) << said << "\n" << box.toStdString();
    }
}

// A board is never given the reference of a supply, nor a supply a
// board's (the project keeps one name for one of them): the row's rename is
// refused at its row and field, the record keeps its own name, what else the
// row gives is taken.
TEST_F(ImportEveryKind, ABoardIsNeverGivenTheReferenceOfASupply)
{
    const QString name = model({{2, kBoardFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(2));
    const int line = lineOf(exported, 1, "TD1");
    ASSERT_GT(line, 0);
    ASSERT_EQ(Doc().SourceNormale()->FData.Repere.text(), QStringLiteral("SOURCE"));
    const struct {
        const char* given;
        bool atOpening;
    } cases[] = {{"SOURCE", true}, {" source ", false}, {"Source", true}};
    for (const int type : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.given);
            fileType(name, type);
            QList<QStringList> rows = rowsWith(exported, 1, "TD1", 1, QString::fromUtf8(c.given));
            rows = rowsWith(rows, 1, c.given, 3, QStringLiteral("Atelier nord"));
            writeAs(type, rows, 2);
            const QStringList problems = import(name, c.atOpening);
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0) << log().toStdString();
            EXPECT_EQ(board(QStringLiteral("TD1")).TabData.DesiTab.text().toStdString(), "Atelier nord");
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            const QString said =
                lineSaying(line, {QStringLiteral("du champ RepTab est le repère de la source SOURCE : une distribution ne "
                                                 "porte pas le nom d'une source, la valeur de l'affaire est conservée")});
            EXPECT_FALSE(said.isEmpty()) << log().toStdString();
            if (c.atOpening) {
                EXPECT_TRUE(problems.join('\n').contains(QStringLiteral("est le repère de la source SOURCE")))
                    << problems.join('\n').toStdString();
            }
            undo();
        }
    // Nor is a supply given a distribution's reference.
    const QString supplies = model({{1, {"GUID", "Repere", "TypeGen"}}});
    run(supplies, 0);
    const QList<QStringList> sources = read(file(1));
    const int sourceLine = lineOf(sources, 1, "SOURCE");
    ASSERT_GT(sourceLine, 0);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook: a supply" : "CSV: a supply");
        fileType(supplies, type);
        writeAs(type, rowsWith(sources, 1, "SOURCE", 1, QStringLiteral("td1")), 1);
        import(supplies, false);
        EXPECT_EQ(Doc().SourceNormale()->FData.Repere.text().toStdString(), "SOURCE");
        EXPECT_FALSE(lineSaying(sourceLine, {QStringLiteral("du champ Repere est déjà le repère du tableau TD1 : une source "
                                                            "ne porte pas le nom d'une distribution")})
                         .isEmpty())
            << log().toStdString();
        EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
        undo();
    }
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_GT(again->Tableaux().NoItem(QStringLiteral("TD1")), 0);
}

// With a model that deletes what its files leave out, a circuit the
// circuits' file leaves out is deleted, and said, whatever the boards' file
// renames beside it (the board it was on, renamed, is no longer the name it
// had); the renamed board keeps its other circuits.
TEST_F(ImportEveryKind, ADeletingModelDeletesWhatItsFilesLeaveOutWhateverTheyRename)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}}, false, true);
    run(name, 0);
    const QList<QStringList> boardRows = rowsWith(read(file(2)), 1, "TD1", 1, QStringLiteral("TD2"));
    QList<QStringList> circuitRows = read(file(4));
    circuitRows.erase(std::remove_if(circuitRows.begin(), circuitRows.end(),
                                     [](const QStringList& r) { return r.value(2) == QLatin1String("C7"); }),
                      circuitRows.end());
    const int circuits = Doc().Circuits().Count();
    for (const int type : {1, 2})
        for (const bool atOpening : {false, true}) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook" : "CSV") + (atOpening ? " at the opening" : " in the window"));
            fileType(name, type);
            writeAs(type, boardRows, 2);
            writeAs(type, circuitRows, 4);
            import(name, atOpening);
            EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD2")), 0) << log().toStdString();
            EXPECT_LE(Doc().Circuits().NoItem(QStringLiteral("C7")), 0) << log().toStdString();
            EXPECT_EQ(Doc().Circuits().Count(), circuits - 1);
            EXPECT_EQ(circuit(QStringLiteral("C6")).DataSais.TabAmont.text().toStdString(), "TD2");
            EXPECT_TRUE(log().contains(QStringLiteral("Eléments de l'affaire supprimés dans les circuits")));
            EXPECT_TRUE(log().contains(QStringLiteral("C7\tcircuits : repère=C7"))) << log().toStdString();
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            undo();
            EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C7")), 0);
        }
}

// A mark is counted as the record will hold it once the project is opened
// again, upper-cased and cut to its field: "…WXß" (25 characters) would be
// "…WXSS" and lose its last letter, and then be the mark "…WXS" another row
// gives; it is refused at its row and field, the other taken, and the next
// opening keeps every mark apart.
TEST_F(ImportEveryKind, AMarkIsCountedAndComparedAsTheNextOpeningWillHoldIt)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Longueur"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const QString sharp = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXß"), plain = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXS");
    ASSERT_EQ(sharp.size(), 25);
    QList<QStringList> rows = rowsWith(rowsWith(exported, 2, "C2", 2, sharp), 2, "C3", 2, plain);
    const int c2 = lineOf(exported, 2, "C2");
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        writeAs(type, rows);
        import(name, false);
        EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C2")), 0) << log().toStdString();
        EXPECT_GT(Doc().Circuits().NoItem(plain), 0) << log().toStdString();
        EXPECT_FALSE(lineSaying(c2, {QStringLiteral("du champ RepCir a plus des 25 caractères du champ une fois en "
                                                    "majuscules, comme l'affaire le garde")})
                         .isEmpty())
            << log().toStdString();
        undo();
    }
    writeAs(1, rows);
    fileType(name, 1);
    import(name, true);
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    QSet<QString> marks;
    for (int i = 1; i <= again->Circuits().Count(); ++i)
        marks.insert(RecordNameKey(again->Circuits().GetIdx(i)->Repere.text()));
    EXPECT_EQ(marks.size(), again->Circuits().Count()) << "no two circuits of one mark";
    EXPECT_EQ(again->Circuits().Count(), Doc().Circuits().Count());
}

// A circuit made a feeder of a distribution (6, 7, 9) or a busbar circuit
// (10) names what it feeds or makes: without that name the kind is refused
// at its row and field, a new circuit not made, and the next opening reads
// the project back whole.
TEST_F(ImportEveryKind, ACircuitMadeAFeederOrABusbarCircuitNamesWhatItFeeds)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "TypRecepteur"};
    const QString name = model({{4, fields}}, true);
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int circuits = Doc().Circuits().Count();
    const struct {
        const char* mark;
        const char* kind;
    } cases[] = {{"C1", "9"}, {"C2", "7"}, {"C3", "6"}, {"C4", "10"}, {"C9", "6"}};
    for (const int type : {1, 2})
        for (const bool atOpening : {true, false}) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook" : "CSV") + (atOpening ? " at the opening" : " in the window"));
            QList<QStringList> rows = exported;
            for (const auto& c : cases) {
                rows = rowsWith(rows, 2, c.mark, 3, QLatin1String(c.kind));
                if (QLatin1String(c.mark) == QLatin1String("C9"))
                    rows << QStringList{"", "TGBT", "C9", QLatin1String(c.kind)};
            }
            fileType(name, type);
            writeAs(type, rows);
            import(name, atOpening);
            EXPECT_EQ(Doc().Circuits().Count(), circuits) << log().toStdString();
            for (const auto& c : cases) {
                const int line = QLatin1String(c.mark) == QLatin1String("C9") ? int(rows.size()) : lineOf(exported, 2, c.mark);
                EXPECT_FALSE(lineSaying(line, {QStringLiteral("la valeur '%1' du champ TypRecepteur ferait du circuit")
                                                   .arg(QLatin1String(c.kind))})
                                 .isEmpty())
                    << c.mark << "\n" << log().toStdString();
            }
            EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.TypRecepteur, 1);
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            undo();
        }
    import(name, true);
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordLosses().isEmpty()) << again->RecordLosses().join('\n').toStdString();
    EXPECT_EQ(again->Tableaux().Count(), Doc().Tableaux().Count());
}

// A field a row changes that the project works out again when it writes
// the record (a circuit's design current, its number of receivers, a
// board's protection rating...) is said at its row and field: what the
// import keeps is what its rows say, or a line says otherwise.
TEST_F(ImportEveryKind, AFieldTheProjectWorksOutAgainIsSaidAtItsRowAndField)
{
    const QStringList circuitFields = {"GUID", "TabAmont", "RepCir", "IBC", "PuisCir", "NbRecept", "Rendement"};
    const QStringList boardFields = {"GUID", "RepTab", "InSurchProtN", "PosCirAssN"};
    const QString name = model({{2, boardFields}, {4, circuitFields}});
    run(name, 0);
    const QList<QStringList> boards = read(file(2)), circuits = read(file(4));
    const struct {
        int kind;
        const char* key;
        int column;
        const char* value;
    } cells[] = {{4, "C3", 3, "1"}, {4, "C4", 4, "1500"}, {4, "C5", 5, "3"}, {4, "C6", 6, "230"},
                 {2, "TD1", 2, "400"}, {2, "TD1", 3, "7"}};
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        QList<QStringList> b = boards, c = circuits;
        for (const auto& cell : cells) {
            QList<QStringList>& rows = cell.kind == 2 ? b : c;
            rows = rowsWith(rows, cell.kind == 2 ? 1 : 2, cell.key, cell.column, QLatin1String(cell.value));
        }
        writeAs(type, b, 2);
        writeAs(type, c, 4);
        const QStringList problems = import(name, true);
        // Each cell as the project stores it now, by the export of the same model.
        run(name, 0);
        const QList<QStringList> nowBoards = read(file(2)), nowCircuits = read(file(4));
        int said = 0;
        for (const auto& cell : cells) {
            const QList<QStringList>& now = cell.kind == 2 ? nowBoards : nowCircuits;
            const QStringList& fields = cell.kind == 2 ? boardFields : circuitFields;
            const int line = lineOf(cell.kind == 2 ? boards : circuits, cell.kind == 2 ? 1 : 2, cell.key);
            const int at = lineOf(now, cell.kind == 2 ? 1 : 2, cell.key);
            ASSERT_GT(at, 0);
            const bool kept = now[at - 1].value(cell.column).toDouble() == QString::fromLatin1(cell.value).toDouble();
            const QString line_ = lineSaying(line, {QStringLiteral("du champ %1 n'est pas gardée").arg(fields[cell.column])});
            EXPECT_NE(kept, !line_.isEmpty()) << cell.key << " " << fields[cell.column].toStdString() << " now "
                                              << now[at - 1].value(cell.column).toStdString() << "\n"
                                              << log().toStdString();
            if (!kept) {
                ++said;
                EXPECT_TRUE(problems.join('\n').contains(line_.section(QStringLiteral("Ligne "), 1).prepend("Ligne ")))
                    << problems.join('\n').toStdString();
            }
        }
        EXPECT_GT(said, 0) << "a field the project works out again";
        undo();
    }
}

// A number is held against what the record itself stores (a byte where
// the dataset's field is wider): one it cannot hold is refused at its row
// and field, never stored wrapped; a new circuit whose mark is refused is
// not made, and the other rows are taken.
TEST_F(ImportEveryKind, ANumberTheRecordCannotHoldAndANewRecordWithoutAMarkAreRefusedAtTheirRows)
{
    const QString boards = model({{2, {"GUID", "RepTab", "PosCirAssN"}}});
    run(boards, 0);
    const QList<QStringList> exported = read(file(2));
    const QString circuits = model({{4, {"GUID", "TabAmont", "RepCir", "Longueur"}}}, true);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(boards, type);
        writeAs(type, rowsWith(exported, 1, "TD1", 2, QStringLiteral("1331")), 2);
        import(boards, false);
        // The board as the project stores it, by the export of the same model.
        fileType(boards, 1);
        run(boards, 0);
        EXPECT_EQ(read(file(2)), exported) << "the board stored as it was";
        EXPECT_FALSE(lineSaying(lineOf(exported, 1, "TD1"), {QStringLiteral("du champ PosCirAssN sort des limites du champ")})
                         .isEmpty())
            << log().toStdString();
        undo();
        if (type == 2)
            continue; // "ŉ" has no code page 1252 form: the workbook alone
    }
    fileType(circuits, 2);
    const int count = Doc().Circuits().Count();
    writeAs(2, {{"GUID", "TabAmont", "RepCir", "Longueur"},
                {"", "TGBT", QString::fromUtf8("Nà3uWſÉm-PCxk9Hu9yèNŉŉçuV"), "10"},
                {"", "TGBT", "C8", "12"}});
    import(circuits, false);
    EXPECT_EQ(Doc().Circuits().Count(), count + 1) << log().toStdString();
    EXPECT_GT(Doc().Circuits().NoItem(QStringLiteral("C8")), 0);
    EXPECT_FALSE(lineSaying(2, {QStringLiteral("ligne non importée")}).isEmpty()) << log().toStdString();
    EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
}

// The opening holds in upper case, cut to their field, every reference the
// name rule compares: each field of the list, given a name in lower case
// whose upper case is longer than the field, reads back as HeldReference;
// a designation, which is no reference, as it was typed.
TEST_F(ImportEveryKind, TheOpeningHoldsEachReferenceAsTheNameRuleComparesIt)
{
    const QString given = QStringLiteral("abcdefghijklmnopqrstuvwxß");
    const QString held = HeldReference(given);
    ASSERT_EQ(held, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXS"));
    const auto at = [](auto& rec, const THeldReferenceField& f) -> WideText<26>& {
        return *reinterpret_cast<WideText<26>*>(reinterpret_cast<char*>(&rec) + f.Offset);
    };
    const int c = Doc().Circuits().NoItem(QStringLiteral("C1")), b = Doc().Tableaux().NoItem(QStringLiteral("TD1"));
    TRecCir cir{};
    Doc().Circuits().GetItems(c, cir);
    for (const THeldReferenceField& f : HeldReferenceFields(THeldReferenceRecord::Circuit))
        at(cir, f).setText(given);
    Doc().Circuits().SetItems(c, cir);
    TRecTab tab{};
    Doc().Tableaux().GetItems(b, tab);
    for (const THeldReferenceField& f : HeldReferenceFields(THeldReferenceRecord::Board))
        at(tab, f).setText(given);
    tab.TabData.DesiTab.setText(given);
    Doc().Tableaux().SetItems(b, tab);
    EXPECT_TRUE(UpperCaseReferences(Doc()));
    Doc().Circuits().GetItems(c, cir);
    for (const THeldReferenceField& f : HeldReferenceFields(THeldReferenceRecord::Circuit))
        EXPECT_EQ(at(cir, f).text(), held) << f.Name;
    Doc().Tableaux().GetItems(b, tab);
    for (const THeldReferenceField& f : HeldReferenceFields(THeldReferenceRecord::Board))
        EXPECT_EQ(at(tab, f).text(), held) << f.Name;
    EXPECT_EQ(tab.TabData.DesiTab.text(), given);
}

// A circuit's installation method is one of its standard's methods: one
// the standard does not have ("ZZ", "13") is refused at its row and field,
// the circuit keeps its own; one of its codes in another letter case is
// taken as the standard writes it.
TEST_F(ImportEveryKind, AnInstallationMethodIsOneOfTheStandardsOrRefusedAtItsRow)
{
    // The standard's tables, beside the test's configuration.
    const QString cfg = Folders().Folder(QStringLiteral("CFG"));
    for (const char* f : {"Normes.nrm", "C1510002.pse", "C1510002.cof", "C1510002.dat"})
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/") + QLatin1String(f), cfg + QLatin1String(f));
    const QStringList codes = CodesModePose(Doc());
    ASSERT_FALSE(codes.isEmpty());
    ASSERT_FALSE(codes.contains(QStringLiteral("ZZ"), Qt::CaseInsensitive));
    ASSERT_FALSE(codes.contains(QStringLiteral("13"), Qt::CaseInsensitive));
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "Pose"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int line = lineOf(exported, 2, "C3");
    const QString own = circuit(QStringLiteral("C3")).DataSais.Pose.text();
    QString other;
    for (const QString& c : codes)
        if (c.compare(own, Qt::CaseInsensitive) != 0 && c.toLower() != c) {
            other = c;
            break;
        }
    ASSERT_FALSE(other.isEmpty());
    const struct {
        QString pose;
        QString taken; // empty: refused
    } cases[] = {{QStringLiteral("ZZ"), {}}, {QStringLiteral("13"), {}}, {other.toLower(), other}};
    for (const int type : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE((type == 2 ? "workbook: " : "CSV: ") + c.pose.toStdString());
            fileType(name, type);
            writeAs(type, rowsWith(exported, 2, "C3", 3, c.pose));
            Doc().LogDial()->Clear();
            run(name, 1);
            EXPECT_EQ(circuit(QStringLiteral("C3")).DataSais.Pose.text(), c.taken.isEmpty() ? own : c.taken);
            const QString said = lineSaying(line, {QStringLiteral("la valeur '%1' du champ Pose n'est pas l'une des").arg(c.pose)});
            EXPECT_EQ(said.isEmpty(), !c.taken.isEmpty()) << log().toStdString();
            undo();
        }
}

// A feeder of a board or a route's end an import changes to another
// record's name asks a recalculation of the record; the board, fed then from
// both sides, takes the supply mode "both" its feeders give it, and a row
// that gives it "backup" is refused.
TEST_F(ImportEveryKind, AFeederOrARouteEndAnImportChangesAsksARecalculation)
{
    // C8, a circuit of TGBT, made first.
    const QStringList made = {"GUID", "TabAmont", "RepCir", "TypRecepteur", "RepAval"};
    const QString circuits = model({{4, made}}, true);
    write(file(4), {made, {"", "TGBT", "C8", "1", ""}});
    import(circuits, false);
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("C8")), 0) << log().toStdString();
    // C8 then feeds TD1 as its backup feeder.
    const QStringList boardFields = {"GUID", "RepTab", "CircAmontN", "CircAmontS", "ModeTab"};
    const QString both = model({{2, boardFields}, {4, made}});
    run(both, 0);
    const QList<QStringList> boards = read(file(2));
    const QList<QStringList> feeders = rowsWith(rowsWith(read(file(4)), 2, "C8", 3, QStringLiteral("6")), 2, "C8", 4,
                                                QStringLiteral("TD1"));
    const int line = lineOf(boards, 1, "TD1");
    const struct {
        const char* mode;
        bool refused;
    } cases[] = {{"2", false}, {"3", true}};
    for (const int type : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type == 2 ? "workbook: " : "CSV: ") + c.mode);
            fileType(both, type);
            writeAs(type, rowsWith(rowsWith(boards, 1, "TD1", 3, QStringLiteral("C8")), 1, "TD1", 4, QLatin1String(c.mode)), 2);
            writeAs(type, feeders, 4);
            import(both, false);
            const TRecTab td1 = board(QStringLiteral("TD1"));
            ASSERT_EQ(td1.TabData.CircAmontS.text().toStdString(), "C8") << log().toStdString();
            EXPECT_EQ(recalculation("tableaux", "TD1"), QStringLiteral("Oui")) << log().toStdString();
            EXPECT_EQ(td1.HorsData.ErroneTab, 2);
            const QString said = lineSaying(line, {QStringLiteral("la valeur '%1' du champ ModeTab n'est pas le mode").arg(QLatin1String(c.mode))});
            EXPECT_EQ(said.isEmpty(), !c.refused) << log().toStdString();
            if (c.refused) {
                EXPECT_TRUE(said.contains(QStringLiteral("il est en mode 2"))) << said.toStdString();
            }
            EXPECT_FALSE(log().contains(QStringLiteral("refusée"))) << log().toStdString();
            undo();
        }
    // A route's end.
    const QString routes = model({{5, kRouteFields}}, true);
    write(file(5), {kRouteFields, {"", "TGBT", "Local 1"}});
    import(routes, false);
    run(routes, 0);
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(routes, type);
        writeAs(type, rowsWith(read(file(5)), 2, "Local 1", 2, QStringLiteral("Local 2")), 5);
        import(routes, false);
        EXPECT_EQ(recalculation("chemins de câbles", "TGBT"), QStringLiteral("Oui")) << log().toStdString();
        undo();
    }
}

// The main import tells the end check the renames its rows make: a circuit
// renamed C3 to C30 is asked so, and a project that would not bear the new
// name is held against it.
TEST_F(ImportEveryKind, TheImportTellsTheEndCheckTheRenamesItsRowsMake)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir"};
    const QString name = model({{4, fields}});
    run(name, 0);
    write(file(4), rowsWith(read(file(4)), 2, "C3", 2, QStringLiteral("C30")));
    const QString guid = Doc().Circuits().GetIdx(Doc().Circuits().NoItem(QStringLiteral("C3")))->GUID.text();
    const TProjectRecords before = ProjectRecordsOf(Doc());
    std::optional<TImpExpModel> m = models->ModelNamed(name);
    ASSERT_TRUE(m);
    TProjectExchange project(Doc());
    TImportByModel import(project, *models, QStringLiteral("FRA"));
    import.Execute(*m);
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("C30")), 0) << import.Problems.join('\n').toStdString();
    const TImportAsks asks = import.Asks();
    ASSERT_EQ(asks.Renamed.size(), 1u);
    EXPECT_EQ(asks.Renamed[0].From.Name.toStdString(), "C3");
    EXPECT_EQ(asks.Renamed[0].From.Id, guid);
    EXPECT_EQ(asks.Renamed[0].Name.toStdString(), "C30");
    // The project as it stood does not bear the name asked.
    QStringList said;
    for (const TRecordBreak& b : CheckImportedProject(before, before, asks))
        said << b.Name + QStringLiteral(": ") + b.Why;
    EXPECT_TRUE(said.contains(QStringLiteral("C3: porterait le repère « C3 » et non « C30 », que le fichier lui donne")))
        << said.join('\n').toStdString();
    EXPECT_TRUE(CheckImportedProject(before, ProjectRecordsOf(Doc()), asks).empty());
}

// The run's dump after an import that renamed a circuit holds it under its
// new mark, in the place of the reference's circuit.
TEST_F(ImportEveryKind, ACircuitRenamedByAnImportStaysInTheRunsDump)
{
    const QString name = model({{4, {"GUID", "TabAmont", "RepCir"}}});
    run(name, 0);
    write(file(4), rowsWith(read(file(4)), 2, "C3", 2, QStringLiteral("C30")));
    ExportRecords(nullptr, Doc().FileName(), true, &Doc(), false);
    import(name, true);
    ASSERT_GT(Doc().Circuits().NoItem(QStringLiteral("C30")), 0) << log().toStdString();
    ExportRecords(nullptr, Doc().FileName(), false, &Doc(), false);
    const auto marks = [](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList out;
        for (const QString& l : platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String("RepCir=")))
                out << l.mid(7).section(QLatin1Char(' '), 0, 0);
        return out;
    };
    const QString base = Doc().FileName().chopped(4);
    QStringList expected = marks(base + QStringLiteral(".Ref"));
    ASSERT_TRUE(expected.contains(QStringLiteral("C3")));
    expected.replace(expected.indexOf(QStringLiteral("C3")), QStringLiteral("C30"));
    EXPECT_EQ(marks(base + QStringLiteral(".Tst")), expected);
}

// A board renamed as another row's board under the project's upper case is
// refused at its row, said once: no loop is said beside it.
TEST_F(ImportEveryKind, TwoBoardsOfOneNameAreSaidOnceWithoutALoop)
{
    const QString name = model({{2, kBoardFields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(2));
    const QList<QStringList> rows =
        rowsWith(rowsWith(exported, 1, "TGBT", 1, QStringLiteral("STRASSE")), 1, "TD1", 1, QStringLiteral("straße"));
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type == 2 ? "workbook" : "CSV");
        fileType(name, type);
        writeAs(type, rows, 2);
        import(name, false);
        EXPECT_FALSE(lineSaying(lineOf(exported, 1, "TD1"), {QStringLiteral("est déjà le repère du tableau STRASSE")})
                         .isEmpty())
            << log().toStdString();
        EXPECT_FALSE(log().contains(QStringLiteral("bouclage"))) << log().toStdString();
        EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("STRASSE")), 0);
        EXPECT_GT(Doc().Tableaux().NoItem(QStringLiteral("TD1")), 0);
        undo();
    }
}

// A file the model names that is not there is said, at the opening among
// what the import left out, in the window in its end box.
TEST_F(ImportEveryKind, AFileTheModelNamesThatIsNotThereIsSaid)
{
    const QString name = model({{2, kBoardFields}, {4, kCircuitFields}});
    run(name, 0);
    QFile::remove(file(2));
    const QStringList problems = import(name, true);
    EXPECT_TRUE(problems.join('\n').contains(QStringLiteral("T_TAB.CSV inexistant : rien n'en est importé")))
        << problems.join('\n').toStdString();
    shown.clear();
    import(name, false);
    EXPECT_TRUE(endBox().contains(QStringLiteral("T_TAB.CSV inexistant"))) << endBox().toStdString();
}

// The end check reads every record of the project back as the opening does:
// a record out of the file's records or that the reader would leave out is
// said so.
TEST_F(ImportEveryKind, TheEndCheckReadsEveryRecordBackAsTheOpeningDoes)
{
    const TProjectRecords sample = ProjectRecordsOf(Doc());
    EXPECT_EQ(sample.Records.size(), size_t(Doc().Circuits().Count() + Doc().Tableaux().Count()));
    for (const TCheckedRecord& r : sample.Records)
        EXPECT_TRUE(r.Fault.isEmpty()) << r.Name.toStdString() << ": " << r.Fault.toStdString();
    EXPECT_EQ(sample.Supplies, QStringList{QStringLiteral("SOURCE")});
    // A route without its second end, a circuit whose index lost its place.
    TRecChem route{};
    route.DebR.tRec = kRecChem;
    route.ChemData.Tenant.setText(QStringLiteral("TGBT"));
    ASSERT_GT(TRecordStore(Doc()).AddRecord(*TRecordStore(Doc()).ListOfRecType(kRecChem), &route), 0);
    TIdx* c6 = Doc().Circuits().GetIdx(Doc().Circuits().NoItem(QStringLiteral("C6")));
    ASSERT_TRUE(c6);
    const int32_t place = c6->IdxSeek;
    c6->IdxSeek = 0;
    QStringList faults;
    for (const TCheckedRecord& r : ProjectRecordsOf(Doc()).Records)
        if (!r.Fault.isEmpty())
            faults << r.Name + QStringLiteral(": ") + r.Fault;
    c6->IdxSeek = place;
    EXPECT_EQ(faults, (QStringList{QStringLiteral("C6: ne se relit pas à sa place dans le fichier (octet 0)"),
                                   QStringLiteral("TGBT;: n'a pas ses deux extrémités : il ne serait pas relu")}))
        << faults.join('\n').toStdString();
}

// The conductors, the devices' files, the network and a board's
// transformer figures a row changes: each is kept as the row writes it, or
// a line says at its row and field that it is not; never dropped unsaid.
TEST_F(ImportEveryKind, AConductorDeviceOrNetworkFieldARowChangesIsKeptOrSaidAtItsRowAndField)
{
    const struct {
        int kind;
        const char* record;
        const char* field;
        const char* value;
    } cells[] = {
        {4, "C1", "Cable", "5G4"},         {4, "C1", "Neutre", "1"},      {4, "C1", "PE", "1"},
        {4, "C1", "NBCPHForce", "1"},      {4, "C1", "NBCNForce", "1"},   {4, "C1", "NBCPEForce", "1"},
        {4, "C3", "SNForce", "1"},         {4, "C1", "SPEForce", "1"},    {4, "C1", "SPHForce", "1"},
        {4, "C1", "FicConst", "DiziBoitiers.dug"}, {4, "C1", "FicDTH", "Autre.dth"}, {4, "C5", "Tuc_Tfm", "1"},
        {4, "C1", "TypeReseau", "2"},      {2, "TGBT", "PTrBT", "630"},   {2, "TD1", "PTrBT", "630"},
        {2, "TGBT", "TypeReseau", "2"},    {2, "TGBT", "UccTrBT", "4"},   {2, "TD1", "UccTrBT", "-3.5"},
        {2, "TGBT", "Declencheurs", "110"}, {2, "TD1", "IDispoTab", "778"}, {2, "TGBT", "IDispoTabS", "50"},
        {2, "TD1", "FicConstTN", "DiziBoitiers.dug"}, {2, "TD1", "FicConstTS", "DiziBoitiers.dug"},
        // A section's printed text given a text that is no section.
        {4, "C1", "SPeNorme", "T7édtH=x"},
    };
    for (const auto& cell : cells) {
        const QString field = QLatin1String(cell.field);
        const QStringList fields = cell.kind == 2 ? QStringList{"GUID", "RepTab", field}
                                                  : QStringList{"GUID", "TabAmont", "RepCir", field};
        const int keyColumn = cell.kind == 2 ? 1 : 2, column = int(fields.size()) - 1;
        const QString name = model({{cell.kind, fields}});
        run(name, 0);
        const QList<QStringList> exported = read(file(cell.kind));
        const int line = lineOf(exported, keyColumn, cell.record);
        ASSERT_GT(line, 0) << cell.record;
        ASSERT_NE(exported[line - 1].value(column), QString::fromUtf8(cell.value)) << cell.field << ": not a change";
        for (const int type : {1, 2}) {
            SCOPED_TRACE(std::string(cell.record) + " " + cell.field + (type == 2 ? " workbook at the opening" : " CSV"));
            fileType(name, type);
            writeAs(type, rowsWith(exported, keyColumn, cell.record, column, QString::fromUtf8(cell.value)), cell.kind);
            const QStringList problems = import(name, type == 2);
            const QString lineSaid = lineSaying(line, {QStringLiteral("du champ %1 ").arg(field)});
            // The field as the project stores it now, by the export of the same model.
            fileType(name, 1);
            run(name, 0);
            const QList<QStringList> now = read(file(cell.kind));
            const int at = lineOf(now, keyColumn, cell.record);
            ASSERT_GT(at, 0) << log().toStdString();
            const QString held = now[at - 1].value(column);
            const bool same = held == QString::fromUtf8(cell.value) ||
                              (held.toDouble() == QString::fromLatin1(cell.value).toDouble() &&
                               !held.isEmpty() && held != QLatin1String("0") && held.toDouble() != 0.0);
            EXPECT_NE(same, !lineSaid.isEmpty()) << "holds '" << held.toStdString() << "'\n" << log().toStdString();
            // At the opening a line said is a problem of the run.
            if (type == 2 && !same) {
                EXPECT_TRUE(problems.join('\n').contains(lineSaid)) << problems.join('\n').toStdString();
            }
            undo();
        }
    }
}

// A number written with an exponent ("1.278E+5", as the export writes a
// large figure) is read as that number, in a text file and a workbook.
TEST_F(ImportEveryKind, ANumberWrittenWithAnExponentIsTaken)
{
    const QStringList fields = {"GUID", "TabAmont", "RepCir", "KS2PE"};
    const QString name = model({{4, fields}});
    run(name, 0);
    const QList<QStringList> exported = read(file(4));
    const int line = lineOf(exported, 2, "C1");
    ASSERT_GT(line, 0);
    const struct {
        const char* written;
        double value;
    } cells[] = {{"1.279E+5", 127900}, {"4.601e+4", 46010}, {"2.5E3", 2500}, {"1,5E+2", 150}};
    for (const auto& cell : cells)
        for (const int type : {1, 2}) {
            SCOPED_TRACE(std::string(cell.written) + (type == 2 ? " workbook at the opening" : " CSV"));
            fileType(name, type);
            writeAs(type, rowsWith(exported, 2, "C1", 3, QLatin1String(cell.written)), 4);
            const QStringList problems = import(name, type == 2);
            // Read as that number: kept, or said not kept (the project works
            // the figure out from the PE's section), never unreadable.
            EXPECT_TRUE(lineSaying(line, {QStringLiteral("n'est pas lisible")}).isEmpty()) << log().toStdString();
            const bool kept = float(circuit(QStringLiteral("C1")).CirConformite.KS2PE) == float(cell.value);
            const QString notKept = lineSaying(line, {QStringLiteral("du champ KS2PE n'est pas gardée")});
            EXPECT_NE(kept, !notKept.isEmpty()) << log().toStdString();
            EXPECT_EQ(problems.isEmpty(), notKept.isEmpty() || type == 1) << problems.join('\n').toStdString();
            undo();
        }
}

// The boards keep the order the save writes, which the next opening reads:
// after a rename in the window or at the opening, and after an import the
// end check refuses whole (its undo gives the tabs back as they stood).
TEST_F(ImportEveryKind, TheBoardsKeepTheOrderTheSaveWritesAfterARenameOrARefusedImport)
{
    const auto order = [](TProjectDocument& doc) {
        QStringList names;
        for (int i = 1; i <= doc.Tableaux().Count(); ++i)
            names << doc.Tableaux().GetIdx(i)->Repere.text();
        return names;
    };
    const auto savedOrder = [&] {
        const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
        return order(*again);
    };
    const QString boards = model({{2, {"GUID", "RepTab"}}});
    run(boards, 0);
    const QList<QStringList> exported = read(file(2));
    ASSERT_EQ(order(Doc()), (QStringList{"TGBT", "TD1"}));
    for (const bool atOpening : {false, true}) {
        SCOPED_TRACE(atOpening ? "at the opening" : "in the window");
        writeAs(1, rowsWith(exported, 1, "TGBT", 1, QStringLiteral("TGBX")), 2);
        import(boards, atOpening);
        EXPECT_EQ(order(Doc()), (QStringList{"TGBX", "TD1"})) << log().toStdString();
        EXPECT_EQ(Doc().TabSet1, (QStringList{"TGBX", "TD1"}));
        // The undo gives the name back in its tab's place.
        undo();
        EXPECT_EQ(order(Doc()), (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(Doc().TabSet1, (QStringList{"TGBT", "TD1"}));
        // Saved (without the events that show the tabs) and opened again.
        import(boards, atOpening);
        EXPECT_EQ(savedOrder(), (QStringList{"TGBX", "TD1"}));
        writeAs(1, exported, 2);
        import(boards, atOpening);
        EXPECT_EQ(Doc().TabSet1, (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(savedOrder(), (QStringList{"TGBT", "TD1"}));
    }
    // A deleting model that leaves TD1's feeder out while its circuits' rows
    // name them: the end check refuses the run, whose undo gives TD1 back.
    const QStringList circuitFields = {"GUID", "TabAmont", "RepCir"};
    const QString circuits = model({{4, circuitFields}}, false, true);
    run(circuits, 0);
    QList<QStringList> rows = read(file(4));
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QStringList& r) { return r.value(2) == "C5"; }),
               rows.end());
    for (const bool atOpening : {false, true}) {
        SCOPED_TRACE(atOpening ? "refused at the opening" : "refused in the window");
        writeAs(1, rows, 4);
        import(circuits, atOpening);
        ASSERT_TRUE(log().contains(QStringLiteral("L'importation est refusée"))) << log().toStdString();
        EXPECT_EQ(order(Doc()), (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(Doc().TabSet1, (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(savedOrder(), (QStringList{"TGBT", "TD1"}));
    }
}
