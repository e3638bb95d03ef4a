// The import/export by model on the shipped sample: "Circuits CSV" writes
// the circuits file with its title row, one row per circuit and the model's
// columns, logs it and journals the export; a run cancelled in the choice of
// operation writes nothing and journals nothing.
#include "exchange/exchange_history.h"
#include "exchange/forms/export_options_form.h"
#include "exchange/forms/import_form.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/cp1252.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/project_exchange.h"
#include "projectwindow/project_undo.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "projectwindow/editing_bar.h"
#include "sample_window_fixture.h"
#include "shipped_data_module.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace fer;
using namespace fer::test;

namespace {

struct ProjectExchange : SampleWindowTest {
    std::unique_ptr<TShippedDataModule> module;
    void SetUp() override
    {
        SampleWindowTest::SetUp();
        module = std::make_unique<TShippedDataModule>(QStringLiteral("FRA"));
    }
    void TearDown() override
    {
        module.reset();
        SampleWindowTest::TearDown();
    }
    // Runs the model with the operation chosen (0 export, 1 import, -1 cancel).
    void run(const QString& name, int operation)
    {
        RunExchangeModel(Doc(), name, operation);
    }
    QStringList lines(const QString& file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = f.readAll();
        EXPECT_TRUE(data.endsWith("\r\n"));
        QStringList out = platform::fromCp1252(data).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    void write(const QString& file, const QStringList& rows)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(platform::toCp1252(rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // The length of circuit `ref`, -1 when the project has none of that name.
    int length(const QString& ref)
    {
        const std::optional<TRecCir> rec = find(ref);
        return rec ? rec->DataSais.Longueur : -1;
    }
    // The circuit `ref` as the project holds it, none when it has none of that name.
    std::optional<TRecCir> find(const QString& ref)
    {
        TListCircuits& list = Doc().Circuits();
        for (int i = 1; i <= list.Count(); ++i) {
            TRecCir rec;
            list.GetItems(i, rec);
            if (rec.DataSais.RepCir.text() == ref)
                return rec;
        }
        return std::nullopt;
    }
    // The export's rows with `ref`'s Longueur (column 5) set to `value`.
    QStringList withLength(const QStringList& rows, const QString& ref, const QString& value)
    {
        return withCell(rows, ref, 4, value);
    }
    // The export's rows with `ref`'s cell `column` (0-based) set to `value`.
    QStringList withCell(const QStringList& rows, const QString& ref, int column, const QString& value)
    {
        QStringList out = rows;
        for (QString& row : out) {
            QStringList cells = row.split(QLatin1Char(';'));
            if (cells.value(2) == ref) {
                cells[column] = value;
                row = cells.join(QLatin1Char(';'));
            }
        }
        return out;
    }
    TRecCir circuit(const QString& ref) { return find(ref).value_or(TRecCir{}); }
    QString log() { return Doc().LogDial()->Lines().join(QLatin1Char('\n')); }
};

} // namespace

TEST_F(ProjectExchange, CircuitsCsvWritesTheCircuitsAndJournalsTheExport)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList rows = lines(file);
    ASSERT_EQ(rows.size(), 1 + Doc().Circuits().Count()) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;"
                                      "RepAval;JdBAval;ModeCir"));
    for (const QString& row : rows)
        EXPECT_EQ(row.count(QLatin1Char(';')), 10) << row.toStdString();
    bool c3 = false;
    for (const QString& row : rows)
        c3 = c3 || row.split(QLatin1Char(';')).value(2) == QLatin1String("C3");
    EXPECT_TRUE(c3);
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&Doc()).Entries();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].IOType, TIOType::ioExportText);
    EXPECT_EQ(journal[0].IOModele.text(), QStringLiteral("Circuits CSV"));
    EXPECT_EQ(journal[0].IOStatus, 1);
    EXPECT_FALSE(journal[0].IOPartiel);
    const QStringList log = Doc().LogDial()->Lines();
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(
        QStringLiteral("Exportation du fichier '%1' d'après le modèle: Circuits CSV").arg(file)));
}

TEST_F(ProjectExchange, ARunCancelledInTheChoiceWritesNothing)
{
    run(QStringLiteral("Circuits CSV"), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Circuits.CSV"))));
    EXPECT_EQ(TGestionExchangeHistory::Of(&Doc()).NbEntryOf(kAllIOTypes), 0);
}

TEST_F(ProjectExchange, TheExportReadBackChangesTheLengthInOneUndoStep)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const int before = length(QStringLiteral("C3"));
    ASSERT_GT(before, 0);
    const QStringList exported = lines(file);
    write(file, withLength(exported, QStringLiteral("C3"), QStringLiteral("60")));
    run(QStringLiteral("Circuits CSV"), 1);
    EXPECT_EQ(length(QStringLiteral("C3")), 60);
    EXPECT_TRUE(Doc().LogDial()->Lines().join(QLatin1Char('\n')).contains(
        QStringLiteral("Rapport d'importation du fichier '%1' d'après le modèle: Circuits CSV").arg(file)));
    std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&Doc()).Entries();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1].IOType, TIOType::ioImportText);
    EXPECT_FALSE(journal[1].IOCanceled);
    // One undo brings every record back and cancels the import's entry.
    Doc().FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(length(QStringLiteral("C3")), before);
    journal = TGestionExchangeHistory::Of(&Doc()).Entries();
    EXPECT_TRUE(journal[1].IOCanceled);
    EXPECT_FALSE(journal[0].IOCanceled);
}

TEST_F(ProjectExchange, CellsTheFieldCannotHoldAreReadAsTheRulesSay)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const int before = length(QStringLiteral("C3"));
    const QStringList exported = lines(file);
    struct Case {
        const char* cell;
        int expected; // -1: unchanged
    } cases[] = {{"12,9", 12}, {"12.9", 12}, {"1.234,5", -1}};
    for (const Case& c : cases) {
        write(file, withLength(exported, QStringLiteral("C3"), QString::fromLatin1(c.cell)));
        run(QStringLiteral("Circuits CSV"), 1);
        EXPECT_EQ(length(QStringLiteral("C3")), c.expected < 0 ? before : c.expected) << c.cell;
        write(file, exported);
        run(QStringLiteral("Circuits CSV"), 1);
        EXPECT_EQ(length(QStringLiteral("C3")), before);
    }
}

TEST_F(ProjectExchange, AShorterFileNeverBlanksTheColumnsItLacks)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const int before = length(QStringLiteral("C3"));
    // The rows cut after RepCir: the length column is missing.
    QStringList cut;
    for (const QString& row : lines(file))
        cut << row.section(QLatin1Char(';'), 0, 2);
    write(file, cut);
    run(QStringLiteral("Circuits CSV"), 1);
    EXPECT_EQ(length(QStringLiteral("C3")), before);
}

TEST_F(ProjectExchange, AFieldAddedInTheOptionsIsAColumnOfTheNextExport)
{
    QString added;
    ExportOptionsHook = [&](TOptionExportFrm& options) {
        ASSERT_GT(options.TL_Cat->topLevelItemCount(), 0);
        QTreeWidgetItem* field = options.TL_Cat->topLevelItem(0)->child(0);
        ASSERT_NE(field, nullptr);
        added = field->data(0, Qt::UserRole + 1).toString();
        field->setSelected(true);
        EXPECT_TRUE(options.BtnAdd->isEnabled());
        options.AddSelected();
        options.accept();
    };
    ShowImport(&Doc(), nullptr, [&](TImportFrm& form) {
        form.SetModelExport(QStringLiteral("Circuits CSV"));
        EXPECT_TRUE(form.BtnDetails->isEnabled());
        form.BtnDetails->click();
        form.ChoixExportImport = [] { return 0; };
        form.ExecModelExecute();
        return 1;
    });
    ExportOptionsHook = {};
    ASSERT_FALSE(added.isEmpty());
    const QStringList rows = lines(dir.filePath(QStringLiteral("Circuits.CSV")));
    ASSERT_FALSE(rows.isEmpty());
    const QStringList titles = rows[0].split(QLatin1Char(';'));
    EXPECT_EQ(titles.size(), 12) << rows[0].toStdString();
    EXPECT_EQ(titles.value(11), added);
}

// The silent run of a model: nothing without a name, nothing said for an
// unknown one run with action 0, the unknown model said otherwise; an export
// of a project never saved refused; a known model run as an export.
TEST_F(ProjectExchange, ASilentRunNamesWhatItCannotDo)
{
    QStringList shown;
    platform::AnswerDialogsWith(shown, 0);
    EXPECT_FALSE(ImportExportAveugle(Doc(), QString(), kAveugleExport, nullptr));
    EXPECT_FALSE(ImportExportAveugle(Doc(), QStringLiteral("Inconnu"), 0, nullptr));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(ImportExportAveugle(Doc(), QStringLiteral("Inconnu"), kAveugleExport, nullptr));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Le modèle d'exportation \"Inconnu\" n'existe pas")))
        << shown[0].toStdString();

    EXPECT_TRUE(ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleExport, nullptr));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Circuits.CSV"))));
    EXPECT_EQ(TGestionExchangeHistory::Of(&Doc()).NbEntryOf(TIOType::ioExportText), 1);

    const TTypeVers saved = Doc().FVersInitiale;
    Doc().FVersInitiale = tv_NewDoc;
    shown.clear();
    EXPECT_FALSE(ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleExport, nullptr));
    Doc().FVersInitiale = saved;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Veuillez enregistrer l'affaire pour pouvoir l'exporter")));
    EXPECT_EQ(TGestionExchangeHistory::Of(&Doc()).NbEntryOf(TIOType::ioExportText), 1);
    platform::DialogTestHook::reset();
}

// A model run as it is stored writes nothing into the models' database (an
// installation's may be read-only for its users); one changed in the
// dialog before it runs is kept.
TEST_F(ProjectExchange, AModelRunAsItIsStoredWritesNothingIntoTheModelsDatabase)
{
    TPrintModule1* module = PrintModule1();
    ASSERT_NE(module, nullptr);
    if (!module->TranslateDataBase.isOpen())
        module->TranslateDataBase.open();
    const auto changes = [&] {
        platform::SqlRecordset rs = module->TranslateDataBase.select(QStringLiteral("SELECT total_changes()"));
        return rs.eof() ? qint64(-1) : rs.value(0).toLongLong();
    };
    const qint64 before = changes();
    ASSERT_GE(before, 0);
    QStringList shown;
    platform::AnswerDialogsWith(shown, 0);
    EXPECT_TRUE(ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleExport, nullptr));
    EXPECT_EQ(changes(), before);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();

    // The same model with its file type changed in the dialog is saved before it runs.
    int storedType = -1;
    ShowImport(&Doc(), nullptr, [&](TImportFrm& form) {
        form.SetModelExport(QStringLiteral("Circuits CSV"));
        form.CbType->setCurrentIndex(0);
        form.ChoixExportImport = [] { return 0; };
        form.ExecModelExecute();
        return 1;
    });
    EXPECT_GT(changes(), before);
    platform::SqlRecordset rs = module->TranslateDataBase.select(
        QStringLiteral("SELECT tTypFic FROM ModeleImportExport WHERE ID = 1"));
    if (!rs.eof())
        storedType = int(rs.value(0).toLongLong());
    EXPECT_EQ(storedType, 0);
    platform::DialogTestHook::reset();
}

// The import a project's opening runs without its dialog: one that takes its
// whole file says nothing, one that refuses a value ends with the box that
// names it, as the dialog's import does, and hands its lines on.
TEST_F(ProjectExchange, ASilentImportThatRefusesAValueSaysSoInABox)
{
    ASSERT_TRUE(ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleExport, nullptr));
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList exported = lines(file);
    ASSERT_GE(exported.size(), 2);
    const struct {
        const char* what;
        bool damaged;
    } cases[] = {{"the whole file taken", false}, {"a consumption refused", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList rows = exported;
        if (c.damaged) {
            QStringList cells = rows[1].split(QLatin1Char(';'));
            ASSERT_GT(cells.size(), 3);
            cells[3].prepend(QChar(1));
            rows[1] = cells.join(QLatin1Char(';'));
        }
        write(file, rows);
        QStringList shown, problems;
        platform::AnswerDialogsWith(shown, 0);
        ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleAuto, nullptr, false, &problems);
        platform::DialogTestHook::reset();
        if (!c.damaged) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems[0].startsWith(QStringLiteral("Ligne 2 : la valeur du champ Consommation est illisible")))
            << problems[0].toStdString();
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(shown[0].contains(problems[0])) << shown[0].toStdString();
    }
}

// The checks that end an import (the tree, the network) keep their findings
// in the import's log: a source without its GUID gets one and says so there,
// with the log window hidden, and no message box opens during the run (the
// box that ends it is the only one).
TEST_F(ProjectExchange, TheChecksAfterAnImportReportInTheLogNotInABox)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(Doc().FNormale);
    Doc().FNormale->FData.GUID.setText(QString());
    TLogDial* log = Doc().LogDial();
    ASSERT_NE(log, nullptr);
    log->IsShown = [] { return false; };
    QStringList shown;
    platform::AnswerDialogsWith(shown, 0);
    run(QStringLiteral("Circuits CSV"), 1);
    platform::DialogTestHook::reset();
    log->IsShown = {};
    // The box that ends the run is the only one.
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Importation terminée"))) << shown[0].toStdString();
    EXPECT_FALSE(Doc().FNormale->FData.GUID.text().isEmpty());
    EXPECT_TRUE(log->Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Création du GUID")));
    EXPECT_FALSE(log->LogOnly);
}

// Every kind of bad value into each kind of field of the model: a number that
// is not one (empty, "inf", "NaN", "abc", NUL bytes, too large for its
// storage), a code out of its list, a receiver kind that would move a circuit
// into the associated circuits' list. Each is named at its row and field in
// the report, the record keeps its value, and the project saved and opened
// again reads without a repair.
TEST_F(ProjectExchange, EveryBadValueIsNamedAtItsRowAndLeavesTheFieldAsItWas)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList exported = lines(file);
    const TRecCir before = circuit(QStringLiteral("C1"));
    ASSERT_EQ(before.DataSais.TypRecepteur, 1);
    ASSERT_GT(before.DataSais.Longueur, 0);
    int c1Line = 0;
    for (int i = 0; i < exported.size(); ++i)
        if (exported[i].split(QLatin1Char(';')).value(2) == QLatin1String("C1"))
            c1Line = i + 1;
    ASSERT_GT(c1Line, 1);
    const struct {
        int column;
        const char* field;
        QString cell;
    } cases[] = {
        {4, "Longueur", QStringLiteral("inf")},
        {4, "Longueur", QStringLiteral("NaN")},
        {4, "Longueur", QStringLiteral("abc")},
        {4, "Longueur", QString()},
        {4, "Longueur", QString(2, QChar(0))},
        {4, "Longueur", QStringLiteral("99999999999")},
        {4, "Longueur", QStringLiteral("40000")},
        {7, "ProtCalibre", QStringLiteral("1e400")},
        {7, "ProtCalibre", QStringLiteral("-inf")},
        {6, "TypRecepteur", QStringLiteral("12")},
        {6, "TypRecepteur", QStringLiteral("13")},
        {6, "TypRecepteur", QStringLiteral("0")},
        {6, "TypRecepteur", QStringLiteral("x")},
        {10, "ModeCir", QStringLiteral("7")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.cell.toStdString() + "'");
        Doc().LogDial()->Clear();
        write(file, withCell(exported, QStringLiteral("C1"), c.column, c.cell));
        run(QStringLiteral("Circuits CSV"), 1);
        const TRecCir after = circuit(QStringLiteral("C1"));
        EXPECT_EQ(after.DataSais.Longueur, before.DataSais.Longueur);
        EXPECT_EQ(after.DataSais.TypRecepteur, before.DataSais.TypRecepteur);
        EXPECT_EQ(after.DataSais.ModeCir, before.DataSais.ModeCir);
        EXPECT_EQ(after.DataForc.ProtCalibre, before.DataForc.ProtCalibre);
        // A cell holding control characters (NUL bytes) is named as a cell not read.
        EXPECT_TRUE(log().contains(QStringLiteral("Ligne %1 : la valeur ").arg(c1Line)) &&
                    log().contains(QStringLiteral(" du champ %1 ").arg(QLatin1String(c.field))))
            << log().toStdString();
    }
    // An associated circuit's kind, in a model without associated circuits: the row is left out, and said.
    Doc().LogDial()->Clear();
    write(file, withCell(exported, QStringLiteral("C1"), 6, QStringLiteral("11")));
    run(QStringLiteral("Circuits CSV"), 1);
    EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.TypRecepteur, before.DataSais.TypRecepteur);
    EXPECT_TRUE(log().contains(QStringLiteral("1 ligne(s) de circuits associés non importée(s) (ligne %1)").arg(c1Line)))
        << log().toStdString();
    // The file the imports left reads back whole.
    Doc().LogDial()->Clear();
    write(file, withCell(exported, QStringLiteral("C1"), 6, QStringLiteral("12")));
    run(QStringLiteral("Circuits CSV"), 1);
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
    EXPECT_EQ(again->Circuits().Count(), Doc().Circuits().Count());
}

// The same circuit named by two rows: the first is taken and the second said;
// a circuit renamed to the mark of another of its board is refused at its row.
TEST_F(ProjectExchange, TwoRowsOfOneCircuitAndARenamingOntoAnotherAreSaid)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList exported = lines(file);
    const int before = length(QStringLiteral("C2"));
    QString c2;
    for (const QString& row : exported)
        if (row.split(QLatin1Char(';')).value(2) == QLatin1String("C2"))
            c2 = row;
    ASSERT_FALSE(c2.isEmpty());
    QStringList twice = withLength(exported, QStringLiteral("C2"), QStringLiteral("61"));
    twice << withLength({c2}, QStringLiteral("C2"), QStringLiteral("62")).constFirst();
    write(file, twice);
    run(QStringLiteral("Circuits CSV"), 1);
    EXPECT_EQ(length(QStringLiteral("C2")), 61);
    EXPECT_TRUE(log().contains(QStringLiteral("Ligne %1 : 'C2' est déjà importé par la ligne").arg(twice.size())))
        << log().toStdString();
    // C3 renamed "C2", on the same board.
    const int c3 = length(QStringLiteral("C3"));
    ASSERT_NE(before, -1);
    write(file, withCell(exported, QStringLiteral("C3"), 2, QStringLiteral("C2")));
    run(QStringLiteral("Circuits CSV"), 1);
    EXPECT_EQ(length(QStringLiteral("C3")), c3);
    EXPECT_TRUE(log().contains(QStringLiteral("le repère C2 est déjà celui d'un autre circuit de TGBT")))
        << log().toStdString();
}

// A circuit's mark is the project's, whatever its board: a row that gives a
// circuit the mark of another circuit, of its board or of another, is
// refused at its row and the circuit stays as it was; a free mark is taken.
TEST_F(ProjectExchange, AMarkTheProjectHoldsOnAnyBoardIsRefusedAtItsRow)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList exported = lines(file);
    ASSERT_EQ(circuit(QStringLiteral("C7")).DataSais.TabAmont.text(), QStringLiteral("TD1"));
    ASSERT_EQ(circuit(QStringLiteral("C2")).DataSais.TabAmont.text(), QStringLiteral("TGBT"));
    int c7Line = 0;
    for (int i = 0; i < exported.size(); ++i)
        if (exported[i].split(QLatin1Char(';')).value(2) == QLatin1String("C7"))
            c7Line = i + 1;
    ASSERT_GT(c7Line, 1);
    const struct {
        const char* mark;
        const char* holder; // the board of the circuit holding the mark; none: taken
    } cases[] = {
        {"C2", "TGBT"},
        {"c2", "TGBT"},
        {"C6", "TD1"},
        {"C5", "TGBT"},
        {"C99", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        Doc().LogDial()->Clear();
        const int circuits = Doc().Circuits().Count();
        const TRecCir before = circuit(QStringLiteral("C7"));
        write(file, withCell(exported, QStringLiteral("C7"), 2, QString::fromLatin1(c.mark)));
        run(QStringLiteral("Circuits CSV"), 1);
        EXPECT_EQ(Doc().Circuits().Count(), circuits);
        if (c.holder) {
            EXPECT_TRUE(find(QStringLiteral("C7")).has_value()) << "the circuit keeps its mark";
            EXPECT_EQ(circuit(QStringLiteral("C7")).DataSais.Longueur, before.DataSais.Longueur);
            EXPECT_TRUE(log().contains(QStringLiteral("Ligne %1 : le repère %2 est déjà celui d'un autre circuit de %3, "
                                                      "ligne non importée")
                                           .arg(c7Line)
                                           .arg(QLatin1String(c.mark), QLatin1String(c.holder))))
                << log().toStdString();
        } else {
            EXPECT_FALSE(find(QStringLiteral("C7")).has_value());
            ASSERT_TRUE(find(QStringLiteral("C99")).has_value());
            EXPECT_EQ(circuit(QStringLiteral("C99")).DataSais.TabAmont.text(), QStringLiteral("TD1"));
        }
    }
    // The project saved reads back without a repair.
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
}

// The four-row import of the window: two circuits changed, one whose only
// value is refused, one unknown. It ends with a box that names what was
// updated and what was refused, and the way to the report; the report lists
// the changed circuits only; the editing bar shows the selected circuit as
// imported; a second import adds no repair line of its own.
TEST_F(ProjectExchange, AnImportInTheWindowEndsWithItsBox)
{
    run(QStringLiteral("Circuits CSV"), 0);
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    const QStringList exported = lines(file);
    const auto rowOf = [&](const QString& ref) {
        for (const QString& row : exported)
            if (row.split(QLatin1Char(';')).value(2) == ref)
                return row;
        return QString();
    };
    auto* sheet = dynamic_cast<TSRapide*>(Doc().ActiveWorkView());
    ASSERT_TRUE(sheet && Doc().EditServices.AffectSelectorCir);
    sheet->SpreadCircuits->SetActiveCell({1, 1});
    Doc().EditServices.AffectSelectorCir(1, 0);
    ASSERT_EQ(Doc().CurrentCir().DataSais.RepCir.text(), QStringLiteral("C1"));
    ASSERT_EQ(w->EditingBar()->Consumption()->text(), QStringLiteral("2.2kW"));
    const int c6 = length(QStringLiteral("C6"));
    QStringList four{exported[0]};
    four << withCell({rowOf(QStringLiteral("C1"))}, QStringLiteral("C1"), 3, QStringLiteral("3kW"));
    four << withLength({rowOf(QStringLiteral("C3"))}, QStringLiteral("C3"), QStringLiteral("50"));
    four << withLength({rowOf(QStringLiteral("C6"))}, QStringLiteral("C6"), QStringLiteral("abc"));
    four << QStringLiteral(";TD1;C8;2kW;12;;5;16;;;1");
    write(file, four);
    Doc().LogDial()->Clear();
    // A supply without its identifier gets one at the first import only.
    ASSERT_TRUE(Doc().FNormale);
    Doc().FNormale->FData.GUID.setText(QString());
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        QStringList shown;
        platform::AnswerDialogsWith(shown, mrOk);
        run(QStringLiteral("Circuits CSV"), 1);
        platform::DialogTestHook::reset();
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
        const QString box = shown[0];
        if (pass == 1) {
            EXPECT_TRUE(box.contains(QStringLiteral("Mis à jour : circuits C1, C3"))) << box.toStdString();
        } else {
            EXPECT_TRUE(box.startsWith(QStringLiteral("Importation terminée"))) << box.toStdString();
            EXPECT_FALSE(box.contains(QStringLiteral("Mis à jour"))) << "nothing changed the second time";
        }
        EXPECT_TRUE(box.contains(QStringLiteral("Refusé ou laissé de côté (2)"))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("Ligne 4 : la valeur 'abc' du champ Longueur")));
        EXPECT_TRUE(box.contains(QStringLiteral("Ligne 5 : aucun élément de l'affaire ne correspond à 'C8;TD1'")));
        EXPECT_TRUE(box.contains(QStringLiteral("Affichage › Rapport de calcul")));
    }
    EXPECT_EQ(circuit(QStringLiteral("C1")).DataSais.Consommation.text(), QStringLiteral("3kW"));
    EXPECT_EQ(length(QStringLiteral("C3")), 50);
    EXPECT_EQ(length(QStringLiteral("C6")), c6);
    EXPECT_FALSE(find(QStringLiteral("C8")).has_value());
    // The report of the first run: C1 and C3 imported, C6 not (its row changed nothing).
    const QStringList logged = Doc().LogDial()->Lines();
    const QString report = logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("circuits : repère=C1 - à recalculer=Oui"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("circuits : repère=C3 - à recalculer=Oui")));
    EXPECT_FALSE(report.contains(QStringLiteral("circuits : repère=C6 - à recalculer"))) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("Création du GUID")), 1) << report.toStdString();
    // The bar shows the imported consumption of the selected circuit.
    EXPECT_EQ(w->EditingBar()->Consumption()->text(), QStringLiteral("3kW"));
    // The identifier the supply got is the project's: saved and read back.
    const QString guid = Doc().FNormale->FData.GUID.text();
    ASSERT_FALSE(guid.isEmpty());
    const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
    ASSERT_TRUE(again->FNormale);
    EXPECT_EQ(again->FNormale->FData.GUID.text(), guid);
}

// A file the import cannot take (more rows of values than a project may
// hold) is said once: by the box that ends the run, at a project's opening
// and from the dialog alike, and it is the run's problem.
TEST_F(ProjectExchange, AFileOverTheRowLimitIsSaidOnceByTheBoxThatEndsTheRun)
{
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir\r\n");
        f.write(QByteArray(";TGBT;C1;2.2kW;35;;1;13;;;1\r\n").repeated(65537));
    }
    const int length = this->length(QStringLiteral("C1"));
    const QString limit = QStringLiteral("il a plus de 65536 lignes de valeurs");
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "at the opening" : "from the dialog");
        QStringList shown, problems;
        platform::AnswerDialogsWith(shown, mrOk);
        if (opening)
            ImportExportAveugle(Doc(), QStringLiteral("Circuits CSV"), kAveugleAuto, nullptr, false, &problems);
        else
            run(QStringLiteral("Circuits CSV"), 1);
        platform::DialogTestHook::reset();
        ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(shown[0].count(limit), 1) << shown[0].toStdString();
        if (opening) {
            ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(problems[0].contains(limit));
        }
        EXPECT_EQ(this->length(QStringLiteral("C1")), length);
    }
}
