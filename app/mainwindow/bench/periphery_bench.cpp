// Times what the interface languages and the system information cost: the
// field labels of ten languages read from a label database, the quick-entry
// sheet of a board of 5,000 circuits relabelled in another language, and the
// system information window's pages filled.
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_columns.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "mainwindow/sys_infos_form.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/sample_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "records/tt_rec.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace fer;
using namespace fer::bench;

namespace {

// Measures three separate things in one run: label lookups, the relabelling of a full quick-entry
// sheet, and the filling of the system information pages. WriteLabelDatabase first makes a
// database in a temporary folder, which the lookups read directly and the print module is then
// pointed at for the sheet. The sheet belongs to a copy of the sample project whose board TGBT is
// filled up with records from Circuit. Failed lookups raise failures and give exit code 1, while a
// sample or sheet that cannot be had ends the run with code 2.
const QStringList kLanguages = {QStringLiteral("FRA"), QStringLiteral("ENG"), QStringLiteral("DEU"),
                                QStringLiteral("ESP"), QStringLiteral("ITA"), QStringLiteral("NLD"),
                                QStringLiteral("POR"), QStringLiteral("PLK"), QStringLiteral("CSY"),
                                QStringLiteral("RUS")};

// A label database of the ten languages: the shipped lists' rows of each
// language, and for a language they lack the French rows relabelled.
int WriteLabelDatabase(const QString& file)
{
    platform::SqlConnection shipped(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"));
    shipped.open();
    platform::SqlConnection c(file);
    c.setCreateIfMissing(true);
    c.open();
    int rows = 0;
    // One transaction spans both tables, their indexes and all inserts, so the rows are committed
    // together at the end instead of one by one.
    platform::SqlTransaction t(c);
    for (const char* table : {"FieldList_Orvo", "FieldList_Users"}) {
        const QString name = QLatin1String(table);
        c.execute(QStringLiteral("CREATE TABLE %1 (TableName TEXT, FieldName TEXT, Label TEXT, PickList TEXT, "
                                 "Description TEXT, Language TEXT)")
                      .arg(name));
        // The key order is language, table, field, matching a lookup that knows all three.
        c.execute(QStringLiteral("CREATE INDEX %1_key ON %1 (Language, TableName, FieldName)").arg(name));
        for (const QString& language : kLanguages) {
            const QString sql = QStringLiteral("SELECT TableName, FieldName, Label, PickList, Description FROM %1 "
                                               "WHERE Language = ?")
                                    .arg(name);
            platform::SqlRecordset own = shipped.select(sql, {language});
            // A language without rows of its own in this list borrows the French ones. This is
            // decided for each list apart, so a language can be shipped in one and borrowed in the
            // other.
            const bool relabel = own.isEmpty();
            platform::SqlRecordset source = relabel ? shipped.select(sql, {QStringLiteral("FRA")}) : own;
            for (source.first(); !source.eof(); source.next()) {
                const QString label = source.asString(2);
                // A borrowed label gets the language code as a suffix, so "X" becomes "X DEU" and
                // can be told from the French one. Blank labels are left as they are, so a field
                // without a label does not seem to have gained one.
                c.execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?)").arg(name),
                          {source.asString(0), source.asString(1),
                           relabel && !label.trimmed().isEmpty() ? label + QLatin1Char(' ') + language : label,
                           source.asString(3), source.asString(4), language});
                ++rows;
            }
        }
    }
    t.commit();
    return rows;
}

// Starts from a zeroed record and sets only the fields below; tab is the board that feeds the
// circuit.
TRecCir Circuit(const QString& tab)
{
    TRecCir r{};
    r.DebR.tRec = 2;
    r.DataSais.TabAmont.setText(tab);
    r.DataSais.TypRecepteur = 2;
    r.DataSais.ModeCir = 1;
    r.DataSais.NbRecept = 1;
    r.DataSais.CabContenu = TContenu::tcPNT;
    r.DataSais.Style.setText(QStringLiteral("Prise de courant"));
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The staged catalogues and tables, not those of the build root.
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    // Answers each dialog that reaches the hook with Yes, so that the run does not stop to wait
    // for a user.
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    QTemporaryDir dir;
    const QString labelFile = dir.filePath(QStringLiteral("labels.fbt"));
    const int rows = WriteLabelDatabase(labelFile);
    std::printf("label database: %d rows in %lld languages\n", rows, static_cast<long long>(kLanguages.size()));

    // The labels of every language read, both lists (median of 11 fresh reads).
    {
        // The connection lives only in this block and is gone before the print module opens the
        // same database.
        platform::SqlConnection db(labelFile);
        db.open();
        std::vector<double> runs;
        for (int run = 0; run < 11; ++run) {
            // A new TFieldLabels for each run, so labels held by the previous object cannot
            // shorten the next reading. It is made before the clock starts.
            TFieldLabels labels(db);
            const auto t0 = Clock::now();
            int found = 0;
            for (const QString& language : kLanguages)
                for (const TFieldList list : {TFieldList::flOrvo, TFieldList::flUsers})
                    found += labels.Lookup(list, TFieldColumn::fcLabel, QStringLiteral("CI"), QStringLiteral("Longueur"),
                                           true, language)
                                     .isEmpty()
                                 ? 0
                                 : 1;
            runs.push_back(Ms(Clock::now() - t0));
            // Ten languages times two lists make 20 lookups, and each must give a label that is
            // not empty. Without this check a database lacking labels could pass as a fast one.
            if (found != 2 * int(kLanguages.size()))
                std::printf("  a language has no label of the length (%d found)\n", found), ++failures;
        }
        Report("field labels of 10 languages read (median of 11)", Median(runs), 100);
    }

    // The program's data module on that database, in French.
    std::unique_ptr<TPrintModule1> own;
    // Makes a data module only if the program has none yet. own then keeps it alive, and the
    // global pointer is only a view of it, which is why it is cleared at the end.
    if (!PrintModule1()) {
        own = std::make_unique<TPrintModule1>();
        SetPrintModule1(own.get());
    }
    TPrintModule1& module = *PrintModule1();

    TProjectWindow window;
    if (!OpenSampleCopy(dir, window))
        return 2;
    // The module's connections are closed before the database name changes, so that the open below
    // goes to the label database.
    module.CloseAll();
    module.TranslateDataBase.setDatabaseName(labelFile);
    module.TranslateDataBase.open();
    module.FCurrentLanguageShort = QStringLiteral("FRA");
    TMDIChild& w = window.Document();
    auto* sheet = dynamic_cast<TSRapide*>(w.FWorks[0]);
    if (!sheet || !sheet->SpreadCircuits)
        return 2;
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    {
        TCirArray records;
        // One entry of CirDistrib is not counted as a circuit, hence the - 1. With 11 entries
        // there, 10 count and 4,990 records are added to reach 5,000.
        while (int(w.CirDistrib().size()) - 1 + records.Count() < 5000)
            records.Add(TTRec::from(Circuit(QStringLiteral("TGBT"))));
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, records, 0);
    }
    // TGBT is already current, so another board is selected in between to make the return to it a
    // real change after the insertion.
    SetCurrentDistribution(w, QStringLiteral("TD1"));
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    std::printf("project: %d circuits, the sheet on %d rows\n", w.Circuits().Count(), sheet->Rows().Count());

    // The language switched, the sheet's columns and pick lists defined again
    // and its rows shown again in it; then back to French.
    TCustomFSpread8& grid = *sheet->SpreadCircuits;
    // French comes last, so the module ends in the language it was set to before. Each switch is
    // timed once, without a median.
    for (const QString& language : {QStringLiteral("ENG"), QStringLiteral("FRA")}) {
        const auto t0 = Clock::now();
        module.FCurrentLanguageShort = language;
        DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
        // The board itself has not changed; the handler is called directly with the current index
        // to show the rows again under the new columns.
        sheet->AfterChangeCurTab(w.CurTabIdx());
        const double ms = Ms(Clock::now() - t0);
        // Items counts from 0 while the qc column numbers count from 1. The heading is printed for
        // the reader to compare and is not checked.
        const QString title = grid.Columns()->Items(qcLongueur - 1)->Text();
        std::printf("  %s: the length column headed \"%s\"\n", qPrintable(language), qPrintable(title));
        Report(language == QLatin1String("ENG") ? "quick entry of 5,000 circuits relabelled in English"
                                                : "... and in French again",
               ms, 200);
    }

    // The system information pages, each filled once.
    {
        TSysInfosInputs in;
        in.programFolder = QStringLiteral(FERLAN_STAGE_DIR "/bin");
        in.appName = QStringLiteral("Pravelo");
        in.baseFolder = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base");
        in.version = QStringLiteral("5.16.0");
        // The time covers making the window as well as selecting its six pages, 0 to 5.
        const auto t0 = Clock::now();
        TFrmSysInfos form(nullptr, in);
        for (int node = 0; node <= 5; ++node)
            form.SelectPage(node);
        Report("system information window made and its pages filled", Ms(Clock::now() - t0), 300);
    }
    module.CloseAll();
    // Clears the global pointer before own destroys the module at the end of main, so it is not
    // left pointing at a dead object. A module that was there before is left in place.
    if (own)
        SetPrintModule1(nullptr);
    return failures == 0 ? 0 : 1;
}
