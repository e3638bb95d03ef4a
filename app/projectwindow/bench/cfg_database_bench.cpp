// cfg_database_bench [folder]
// Times, on a catalogue of 5,000 cables and a project of 2,000 circuits:
//  1. the configuration database made from the model plus the cable-table check (target 200 ms);
//  2. GetPertesJouleRec for 2,000 circuits without a study row (target 1 s);
//  3. FillRecordDataset of the circuits (kind 4, target 1 s).
// The work folder is Folder (default: a new temporary folder).
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "projectwindow/mdi_child.h"
#include "catalogues/project_cfg_database.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "document/cfg_side_files.h"
#include "curves/joule_loss_records.h"
#include "projectwindow/record_datasets_io.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "sources/source.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace fer;

namespace {

// Builds a cable catalogue, a configuration database and a window of 2,000 circuits, then prints
// how long three kinds of work on them take. BenchDocument is the minimal document handed to
// OpenProjectCfgDatabase: it owns the connection it is given and answers the other questions with
// constants, as a new, unmodified document. The loss studies and datasets work instead on a
// TMDIChild with its own working file and its own copy of the model. The catalogue must exist
// before its folder is set, and the circuits before the loss studies are read. The timings do not
// affect the exit status.
class BenchDocument : public TCfgDocument {
public:
    std::unique_ptr<platform::SqlConnection> connection;
    QString name;
    platform::SqlConnection* CfgConnection() override { return connection.get(); }
    // Takes ownership: a connection already held is destroyed when the new one replaces it.
    void SetCfgConnection(std::unique_ptr<platform::SqlConnection> c) override { connection = std::move(c); }
    QString GetDBNameCFG() override { return name; }
    bool GetIsNewFile() const override { return true; }
    bool GetFileUpdated() const override { return false; }
    // The flag is dropped, so GetFileUpdated keeps answering false whatever is set.
    void SetFileUpdated(bool) override {}
    bool GetIsModeCompare() const override { return false; }
    TTypeDoc GetTypDoc() const override { return Doc_Afr; }
    TCertify GetOrigineVersion() const override { return TCertify{}; }
    TOptPertesJoule GetOptPertesJoule() const override { return TOptPertesJoule{}; }
    bool Warning(const QString&, const QString&, int, TMsgDlgType) override { return true; }
    bool CheckTablePuissanceStd(bool) override { return false; }
    bool CheckTableClasseConso(bool) override { return false; }
};

void makeCatalogue(const QString& file)
{
    platform::SqlConnection c(file);
    // Has to come before open, since the catalogue file does not exist yet in a new folder.
    c.setCreateIfMissing(true);
    c.open();
    c.executeScript(QStringLiteral(
        "CREATE TABLE CablesTable (ID INTEGER, CodeFabricant TEXT(10), Famille TEXT(30), Nom TEXT(50), "
        "Section SINGLE, NbConducteurs SMALLINT, Ame BYTE, Isolant TEXT(10), R20 SINGLE, X SINGLE, Diametre SINGLE, "
        "Masse SINGLE, Prix CURRENCY, CPR TEXT(10), Note MEMO TEXT);"
        "CREATE TABLE CablesNormeTable (IDSection INTEGER, Section SINGLE, Nom TEXT(10));"
        "CREATE TABLE ConstCablesTable (ID INTEGER, Fabricant TEXT(30));"
        "CREATE TABLE CPRCables (Fabricant TEXT(30), FamilleCable TEXT(30), ClasseCPR TEXT(10));"
        "CREATE TABLE FRType (Fabricant TEXT(30), FamilleCable TEXT(30));"));
    // One transaction covers the inserts of all the tables and is committed once at the end. It is
    // declared after the connection, so it is destroyed before it.
    platform::SqlTransaction t(c);
    // The remainders spread the rows over 40 families, 30 sections (0 to 43.5) and 1 to 5
    // conductors. Row 31, for example, is in Famille 31 with section 1.5 and 2 conductors.
    for (int i = 1; i <= 5000; ++i)
        c.execute(QStringLiteral("INSERT INTO CablesTable VALUES (?, 'GEN', ?, ?, ?, ?, 1, 'PR', 0.1, 0.08, 12.5, "
                                 "0.4, 2.5, 'Cca', ?)"),
                  {i, QStringLiteral("Famille %1").arg(i % 40), QStringLiteral("Cable %1").arg(i), 1.5 * (i % 30),
                   i % 5 + 1, QStringLiteral("Note %1").arg(i)});
    for (int i = 1; i <= 40; ++i)
        c.execute(QStringLiteral("INSERT INTO CablesNormeTable VALUES (?, ?, ?)"), {i, 1.5 * i, QString::number(i)});
    c.execute(QStringLiteral("INSERT INTO ConstCablesTable VALUES (1, 'Générique')"));
    c.execute(QStringLiteral("INSERT INTO CPRCables VALUES ('GEN', 'U1000', 'Cca')"));
    c.execute(QStringLiteral("INSERT INTO FRType VALUES ('GEN', 'FR')"));
    t.commit();
}

// A time equal to the target still counts as ok. The verdict is printed and not returned, so a
// SLOW line has to be looked for in the output.
void report(const char* what, qint64 ms, qint64 target)
{
    std::printf("%-60s %6lld ms (target %lld ms) %s\n", what, static_cast<long long>(ms),
                static_cast<long long>(target), ms <= target ? "ok" : "SLOW");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScopedDialogAnswers answers;
    QTemporaryDir tmp;
    // A folder given as argument keeps its files after the run, while the temporary one is deleted
    // with tmp.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
    QDir().mkpath(root + QStringLiteral("/Config"));
    QDir().mkpath(root + QStringLiteral("/work"));
    const QString model = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/bin/ModelAfr.cfg");
    makeCatalogue(root + QStringLiteral("/Config/Pravelo.cdb"));
    SetCatalogueDatabasesFolder(root + QStringLiteral("/Config"));

    // 1. Configuration database from the model and the cable tables.
    BenchDocument doc;
    const QString working = root + QStringLiteral("/work/bench.tmp");
    // In a kept folder an earlier run may have left this file; it is removed so that the timed
    // call starts without one.
    QFile::remove(GetCfgFileName(working));
    doc.name = GetCfgFileName(working);
    QElapsedTimer timer;
    timer.start();
    bool inclus = false;
    OpenProjectCfgDatabase(doc, working, QString(), inclus, model);
    report("configuration database from the model + CheckCableTables", timer.elapsed(), 200);

    // The project window with 2,000 circuits.
    TMDIChild window;
    window.SetTmpFileName(root + QStringLiteral("/work/afr.tmp"));
    {
        // The working file starts as a zero-filled fixed part, which the circuit records come
        // after. The inner block closes the file, and so flushes it, before AddRecord works on it.
        QFile f(window.TmpFileName());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    window.FNormale = TSource::CreateNormale();
    window.FSecours = TSource::CreateSecours();
    window.SetDocState(tsOperational);
    window.FConserverRepere = true;
    window.Circuits().UsedCirNumbers()->DefaultNames().SetNamePrefix("C");
    for (int i = 1; i <= 2000; ++i) {
        TRecCir c{};
        c.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        // Boards TD0 to TD19 receive 100 circuits each.
        c.DataSais.TabAmont.setText(QStringLiteral("TD%1").arg(i % 20));
        c.DataSais.TypRecepteur = uint8_t(1 + i % 9);
        c.DataSais.ModeCir = 1;
        // The GUID is the key under which the loss studies are looked up below, so it must differ
        // for each circuit.
        c.CirEx.GUID.setText(QStringLiteral("{%1-bench}").arg(i));
        c.BorneIRVE.IrveDescription.setText(QStringLiteral("Point; de; charge"));
        TRecordStore(window).AddRecord(window.Circuits(), &c);
    }
    // QFile::copy does not overwrite an existing file, hence the removal first.
    QFile::remove(GetCfgFileName(window.TmpFileName()));
    QFile::copy(model, GetCfgFileName(window.TmpFileName()));
    // QFile::copy carries the permissions of the model over, and an installed model may be
    // read-only; the owner is given write access so that rows can be added to the copy.
    QFile::setPermissions(GetCfgFileName(window.TmpFileName()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // 2. Joule-loss studies read for circuits that have none.
    timer.restart();
    // Positions start at 1. The kind is computed again with the formula used when the circuits
    // were created, which matches as long as position i holds circuit Ci.
    for (int i = 1; i <= window.Circuits().Count(); ++i) {
        TPertesJoule pj{};
        GetPertesJouleRec(window, window.Circuits().GetIdx(i)->GUID.text(), uint8_t(1 + i % 9), pj);
    }
    report("GetPertesJouleRec for 2,000 circuits without rows", timer.elapsed(), 1000);
    timer.restart();
    // Same calls as the first pass, now with the rows present, so the two loops cannot be swapped
    // or merged without changing what they measure.
    for (int i = 1; i <= window.Circuits().Count(); ++i) {
        TPertesJoule pj{};
        GetPertesJouleRec(window, window.Circuits().GetIdx(i)->GUID.text(), uint8_t(1 + i % 9), pj);
    }
    report("GetPertesJouleRec for the same circuits, rows present", timer.elapsed(), 1000);

    // 3. The circuits into their datasets.
    auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    auto conf = CreateRecordDataset(QStringLiteral("CirConf"));
    timer.restart();
    FillRecordDataset(window, *cirs, conf.get(), nullptr, 4, false, false);
    report("FillRecordDataset kind 4 (2,000 circuits)", timer.elapsed(), 1000);
    // The row counts show that the filling really handled the circuits, which the time alone would
    // not tell.
    std::printf("rows: %d circuits, %d compliance parts\n", cirs->RecordCount(), conf->RecordCount());
    CloseCatalogueDatabases();
    return 0;
}
