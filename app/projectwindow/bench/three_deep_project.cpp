/*
 * Builds the boards and circuits in memory and appends them to the document's lists through one
 * record store. Circuit and Board each fill a zeroed record, and GenerateThreeDeep links them by
 * name alone: a feeder's RepAval names the board it feeds, and that board's CircAmontN names the
 * feeder. Each feeder is added just before its board, and the receiver circuits come last, dealt
 * over the boards in turn.
 */
#include "projectwindow/bench/three_deep_project.h"

#include "document/record_store.h"
#include "document/record_types.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"

#include <QStringList>

namespace fer::bench {

TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind, TContenu c)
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
    // The GUID is the name in braces, such as {F1_2}, so it is unique only as long as the circuit
    // names are.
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

void GenerateThreeDeep(TMDIChild& w, int circuits)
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
    // The count starts from the circuits already in the list, so the 7 + 42 = 49 feeders are part
    // of the total: from an empty list, 5,000 leaves 4,951 to add. C1 goes to TGBT, C2 to TD1, C9
    // to TD1_1 and C51 to TGBT again.
    int placed = w.Circuits().Count();
    for (int k = 0; placed < circuits; ++k, ++placed)
        add(Circuit(QStringLiteral("C%1").arg(++n), all[k % all.size()], 2));
}

} // namespace fer::bench
