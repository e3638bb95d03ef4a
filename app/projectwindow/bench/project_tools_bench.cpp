// Times the project tools on a generated project of 5,000 circuits on 50
// boards three deep (TGBT, 7 boards under it, 6 under each of those): a
// revision index and an earth network assigned to every circuit, each undone,
// and every mark of the project erased.
#include "projectwindow/bench/bench_goals.h"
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
#include "records/tt_rec.h"
#include "sources/source.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace fer;
using namespace fer::bench;

namespace {

TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind, TContenu c = TContenu::tcPNT)
{
    TRecCir r{};
    r.DebR.tRec = kind;
    r.DataSais.RepCir.setText(rep);
    r.DataSais.TabAmont.setText(tab);
    r.DataSais.TypRecepteur = kind;
    r.DataSais.ModeCir = 1;
    r.DataSais.NbRecept = 1;
    r.DataSais.CabContenu = c;
    r.DataSais.Style.setText(QStringLiteral("Prise de courant"));
    r.CirEx.GUID.setText(QStringLiteral("{%1}").arg(rep));
    return r;
}

TRecTab Board(const QString& rep, const QString& feeder)
{
    TRecTab t{};
    t.DebR.tRec = kRecTab;
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(feeder);
    t.TabData.UsTab = 400;
    t.TabData.U0Tab = 410;
    t.HorsData.ModeTab = 1;
    t.HorsData.ContenuTab = TContenu::tc3PNT;
    t.HorsData.TabPhase = TPhase::TetraPh;
    return t;
}

// 50 boards three deep, 100 circuits each (the feeders of the boards below among them).
void Generate(TMDIChild& w)
{
    TRecordStore store(w);
    int n = 0;
    const auto add = [&](TRecCir c) { store.AddRecord(w.Circuits(), &c); };
    TRecTab tgbt = Board("TGBT", "SRC");
    store.AddRecord(w.Tableaux(), &tgbt);
    QStringList level2, level3;
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("TD%1").arg(i);
        TRecCir f = Circuit(QStringLiteral("F%1").arg(i), "TGBT", 6, TContenu::tc3PNT);
        f.CtrlX2.RepAval.setText(name);
        add(f);
        TRecTab b = Board(name, f.DataSais.RepCir.text());
        store.AddRecord(w.Tableaux(), &b);
        level2 << name;
        for (int j = 1; j <= 6; ++j) {
            const QString sub = QStringLiteral("TD%1_%2").arg(i).arg(j);
            TRecCir g = Circuit(QStringLiteral("F%1_%2").arg(i).arg(j), name, 6, TContenu::tc3PNT);
            g.CtrlX2.RepAval.setText(sub);
            add(g);
            TRecTab s = Board(sub, g.DataSais.RepCir.text());
            store.AddRecord(w.Tableaux(), &s);
            level3 << sub;
        }
    }
    const QStringList all = QStringList{"TGBT"} + level2 + level3;
    int placed = w.Circuits().Count();
    for (int k = 0; placed < 5000; ++k, ++placed)
        add(Circuit(QStringLiteral("C%1").arg(++n), all[k % all.size()], 2));
}

} // namespace

namespace {

// An assignment to every circuit of the project in one undo step.
int AssignToAll(TMDIChild& w, const QString& step, const std::function<bool(TRecCir&, int32_t)>& affect)
{
    int changed = 0;
    w.BeginUndo(step);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    w.FNormale = TSource::CreateNormale(&w);
    w.FNormale->FData.Repere.setText("SRC");
    w.SetDocState(tsOperational);
    w.FConserverRepere = true;
    Generate(w);
    w.FConserverRepere = false;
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
    TRecCir last{};
    w.LitCir(w.Circuits().Count(), last);
    if (!last.DataSais.RepereCable.isEmpty())
        std::printf("  the marks were not erased\n"), ++failures;
    return failures == 0 ? 0 : 1;
}
