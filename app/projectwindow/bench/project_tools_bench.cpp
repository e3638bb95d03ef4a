// Times the project tools on a generated project of 5,000 circuits on 50
// boards three deep (TGBT, 7 boards under it, 6 under each of those): a
// revision index and an earth network assigned to every circuit, each undone,
// every mark of the project erased, and every circuit, cable and board of the
// project named again by the naming rules, undone.
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/three_deep_project.h"
#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/assignments.h"
#include "editing/current_distrib_ops.h"
#include "editing/erase_marks.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/rename_objects.h"
#include "records/tt_rec.h"
#include "sources/source.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace fer;
using namespace fer::bench;

namespace {

// An assignment to every circuit of the project in one undo step.
int AssignToAll(TMDIChild& w, const QString& step, const std::function<bool(TRecCir&, int32_t)>& affect)
{
    int changed = 0;
    // One pair of BeginUndo and EndUndo encloses the whole loop, so that the single Undo(1) in
    // main takes back the assignment of every circuit at once.
    w.BeginUndo(step);
    // Circuits are numbered from 1 to Count() inclusive. A record that LitCir cannot read is
    // skipped by the short circuit of &&, so affect is not handed an unfilled one, and the result
    // counts only the calls that returned true.
    for (int i = 1; i <= w.Circuits().Count(); ++i) {
        TRecCir rec{};
        if (w.LitCir(i, rec) && affect(rec, i))
            ++changed;
    }
    w.EndUndo();
    return changed;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable while QApplication is constructed, so it has to be set first; the
    // bench then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    // Declared before w and undo, the folder is destroyed after them, so the files they are given
    // there outlast both.
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        // The window's temporary file starts as a zeroed fixed part, in place before any record is
        // generated. The braces close f, which flushes these bytes before the window goes on with
        // the file.
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    w.FNormale = TSource::CreateNormale(&w);
    w.FNormale->FData.Repere.setText("SRC");
    w.SetDocState(tsOperational);
    w.FConserverRepere = true;
    GenerateThreeDeep(w);
    w.FConserverRepere = false;
    // Made once the project stands, so that the steps undone below are those of the tools and not
    // those of the generation.
    TProjectUndo undo(w, dir.filePath("afr.und"));
    std::printf("project: %d circuits, %d boards\n", w.Circuits().Count(), w.Tableaux().Count());
    SetTabName(w, "TGBT");

    auto t0 = Clock::now();
    int changed = AssignToAll(w, QStringLiteral("Indice de révision"),
                              [&w](TRecCir& rec, int32_t i) { return AffecterIndiceRev(w, rec, i, QStringLiteral("B")); });
    Report("revision index B given to every circuit", Ms(Clock::now() - t0), 1000);
    std::printf("  %d circuits changed\n", changed);
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 500);

    // Switched on before the clock starts and outside the undo step, so that neither the time nor
    // the undo covers the option itself.
    w.FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    t0 = Clock::now();
    changed = AssignToAll(w, QStringLiteral("Réseau de terre du circuit"),
                          [&w](TRecCir& rec, int32_t i) { return AffecterReseauTerre(w, rec, i, 2); });
    Report("bare-copper earth network given to every circuit", Ms(Clock::now() - t0), 1000);
    std::printf("  %d circuits changed\n", changed);
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 500);

    // Every circuit carries marks of each kind, then the whole project's are erased.
    {
        // The marks are written straight to the store, ahead of the clock and outside any undo
        // step. Circuit 12, for example, gets cable W12, protection Q12 and terminal 12 of block
        // X1.
        TRecordStore store(w);
        for (int i = 1; i <= w.Circuits().Count(); ++i) {
            TRecCir rec{};
            w.LitCir(i, rec);
            rec.DataSais.RepereCable.setText(QStringLiteral("W%1").arg(i));
            rec.ReperesApp.RepereProt.setText(QStringLiteral("Q%1").arg(i));
            rec.Bornier.NumBornier.setText(QStringLiteral("X1"));
            rec.Bornier.BorneNum.setText(QString::number(i));
            store.WriteRecord(w.Circuits(), i, &rec);
        }
    }
    TEraseMarks every;
    every.Recepteurs = every.Cables = every.Protections = every.Borniers = every.Bornes = true;
    every.Etendue = 1;
    every.SpareLocked = true;
    t0 = Clock::now();
    w.BeginUndo(QStringLiteral("Suppression des repères"));
    DelReperes(w, every);
    w.EndUndo();
    Report("every mark of the project erased", Ms(Clock::now() - t0), 500);
    // The last circuit is read again as a sample: it carried a cable mark, W and its number, so an
    // empty one shows that the erasure reached the end of the list. This step is not undone, and
    // the naming below starts from the erased marks.
    TRecCir last{};
    w.LitCir(w.Circuits().Count(), last);
    if (!last.DataSais.RepereCable.isEmpty())
        std::printf("  the marks were not erased\n"), ++failures;

    // "Repérer" over the whole project: circuits named after their board with
    // two digits, cables as their circuits, boards numbered again.
    {
        // A reference, so these settings go into the window's own options, where the naming run
        // finds them.
        TOptPrefix& p = w.FOptGen.OptPrefix;
        p.PrefixBase.PrefixCirs.setText("-");
        p.PrefixBase.CirUseDistName = true;
        p.PrefixBase.PrefixFormat = 2;
        p.PrefixBase.PrefixTableaux.setText("TD");
        p.PrefixEquip.CableIdentiqueCir = true;
        for (int i = 1; i <= w.Circuits().Count(); ++i) {
            TRecCir rec{};
            // The record is read before it is changed, so that writing it back keeps its other
            // fields. The lengths are set outside the undo step that follows, which holds the
            // renaming alone.
            w.LitCir(i, rec);
            rec.DataSais.Longueur = 25;
            TRecordStore(w).WriteRecord(w.Circuits(), i, &rec);
        }
    }
    TRenameChoice rename;
    rename.Circuits = rename.Cables = rename.Distribs = true;
    rename.Etendue = 1;
    // The name is kept by value for the check after the undo, when circuit 1 is fetched again and
    // has to show the same text.
    const QString firstBefore = w.Circuits().GetIdx(1)->Repere.text();
    t0 = Clock::now();
    w.BeginUndo(QStringLiteral("Renommer"));
    {
        // The braces destroy run before EndUndo, so that its whole life, destructor included,
        // falls within the undo step and the measured time.
        TRenameRun run(w, rename);
        run.RenameObject();
    }
    w.EndUndo();
    Report("circuits, cables and boards of the whole project named again", Ms(Clock::now() - t0), 2000);
    std::printf("  first circuit %s -> %s\n", qPrintable(firstBefore), qPrintable(w.Circuits().GetIdx(1)->Repere.text()));
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 1000);
    if (w.Circuits().GetIdx(1)->Repere.text() != firstBefore)
        std::printf("  the renaming was not undone\n"), ++failures;

    // The equipment marks of every board's diagram columns, by circuit rank.
    w.FOptGen.OptPrefix.PrefixMateriel.PrefixDisj.setText("Q");
    w.FOptGen.OptPrefix.PrefixMateriel.MethodeNommage = TMethodeNommage::mnRangCir;
    // Each circuit gets a protective device before the clock starts, so that the run has something
    // to name on all of them.
    for (int i = 1; i <= w.Circuits().Count(); ++i) {
        TRecCir rec{};
        w.LitCir(i, rec);
        rec.DataSais.ProtBase = 1; // a breaker
        TRecordStore(w).WriteRecord(w.Circuits(), i, &rec);
    }
    // A fresh choice instead of the earlier one, which would carry its request for circuits,
    // cables and boards into this run.
    TRenameChoice equipment;
    equipment.Protections = true;
    equipment.Etendue = 1;
    t0 = Clock::now();
    w.BeginUndo(QStringLiteral("Renommer"));
    {
        TRenameRun run(w, equipment);
        run.RenameObject();
    }
    w.EndUndo();
    Report("equipment marks of the whole project named again", Ms(Clock::now() - t0), 2000);
    // Read before the undo, which takes the marks away again. The protection marks were erased
    // earlier, so a mark found here comes from this run.
    TRecCir named{};
    w.LitCir(w.Circuits().Count(), named);
    std::printf("  last circuit's breaker: %s\n", qPrintable(named.ReperesApp.RepereProt.text()));
    if (named.ReperesApp.RepereProt.isEmpty())
        std::printf("  the devices were not named\n"), ++failures;
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 1000);
    // The comma expressions above raise failures along with their message, so one failed check is
    // enough for exit code 1.
    return failures == 0 ? 0 : 1;
}
