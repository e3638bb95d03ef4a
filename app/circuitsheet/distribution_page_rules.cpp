/*
 * Fills in the distributions around a circuit before their forms are shown, and decides the state
 * of the two navigation buttons. The Prepare functions copy the circuit's mark and location into
 * the downstream record and complete its unset values. On the upstream side, ModeTabAmont derives
 * a feeding mode that FeederOfTabAmont turns into a circuit mark. For the buttons,
 * DistribButtonsContext reads the project once into a plain structure, and the two button
 * functions decide from that structure alone.
 */
#include "circuitsheet/distribution_page_rules.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/project_views.h"
#include "document/source_data.h"
#include "services/main_window_services.h"

namespace fer {

uint8_t PrepareTabAval(const TRecCir& cir, TRecTab& board)
{
    const uint8_t mode = cir.DataSais.ModeCir;
    // A backup-only feeder leaves the board's record untouched.
    if (mode != 3) {
        board.TabData.PtTab = cir.DataSais.PtRecepteur;
        board.TabData.CircAmontN = cir.DataSais.RepCir;
        if (mode == 2)
            board.TabData.CircAmontS = cir.DataSais.RepCir;
    }
    if (mode == 3)
        return 3;
    // A mode 1 circuit on a board that already has a backup feeder gives 2, since the board now
    // has both; without one it gives 1.
    if (!board.TabData.CircAmontS.isEmpty())
        return 2;
    return mode;
}

bool PrepareKanAval(const TRecCir& cir, TRecKan& kan, const QString& kanFile, const QString& kasFile)
{
    TKanData& k = kan.KanData;
    k.CircAmontKan = cir.DataSais.RepCir;
    // An unset kind is the first one before the file is chosen by kind: the
    // trunking's catalogue file then matches the kind it gets.
    if (k.TypDistrKan == 0)
        k.TypDistrKan = 1;
    // Kind 0 has become 1 by now and takes `kanFile`, while kind 5 takes `kasFile`. A name made
    // only of spaces counts as missing.
    if (k.FicConstKan.text().trimmed().isEmpty())
        k.FicConstKan.setText(k.TypDistrKan >= 1 && k.TypDistrKan <= 4 ? kanFile : kasFile);
    if (k.KTKan == 0)
        k.KTKan = 1;
    if (k.PoseKan == 0)
        k.PoseKan = 1;
    if (k.ContenuKan == TContenu::tcNeant)
        k.ContenuKan = cir.DataSais.CabContenu;
    // Must come after PoseKan has its default: an unset installation becomes 1 and gives 1.0, any
    // other value gives 0.8.
    if (k.KNKan == 0)
        k.KNKan = k.PoseKan == 1 ? 1.0f : 0.8f;
    // The length has no default; the caller learns from the result whether one was entered.
    return k.LongKan > 0;
}

void PrepareTrAval(bool init, const TRecCir& cir, TRecTab& transfo, float minPower, uint8_t neutre)
{
    if (init) {
        transfo.TabData.RepTab = cir.DataSais.RepCir;
        // Kind 2 keeps its own power and short-circuit voltage; kind 0 gets 5 and kind 1 gets 2.
        if (transfo.TypeTransfo != 2) {
            transfo.BilanData.PTrBT = minPower;
            transfo.BilanData.UccTrBT = transfo.TypeTransfo != 0 ? 2.0f : 5.0f;
        }
        transfo.TabData.TabNeutre = neutre;
    }
    transfo.TabData.CircAmontN = cir.DataSais.RepCir;
    transfo.TabData.PtTab = cir.DataSais.PtRecepteur;
    // In other modes a backup feeder already in the record is kept.
    if (cir.DataSais.ModeCir == 2)
        transfo.TabData.CircAmontS = transfo.TabData.CircAmontN;
}

bool TrAvalIncomplet(const TRecCir& cir, const TRecTab& transfo)
{
    // One missing voltage is enough: U0Tab at 230 with UsTab at 0 is incomplete.
    return cir.DataSais.TypRecepteur == 9 && (transfo.TabData.U0Tab == 0 || transfo.TabData.UsTab == 0);
}

uint8_t ModeTabAmont(const TRecTab& board)
{
    const bool n = !board.TabData.CircAmontN.text().trimmed().isEmpty();
    const bool s = !board.TabData.CircAmontS.text().trimmed().isEmpty();
    if (n && s)
        return 2;
    if (n)
        return 1;
    // Also the result for a board with no feeder at all; FeederOfTabAmont then returns an empty
    // mark.
    return 3;
}

QString FeederOfTabAmont(const TRecTab& board, uint8_t mode)
{
    // A board fed by both (mode 2) gives its normal feeder.
    return (mode == 3 ? board.TabData.CircAmontS : board.TabData.CircAmontN).text().trimmed();
}

TDistribButtonsContext DistribButtonsContext(TProjectDocument& doc, const TRecCir& rec, bool amontEdited)
{
    const auto same = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; };
    TDistribButtonsContext c;
    TListCircuits& circuits = doc.Circuits();
    const int no = circuits.IndexOf(rec.DataSais.RepCir.text());
    // Positions in the list start at 1, so only a value above 0 means found.
    c.CircuitInList = no > 0;
    c.GeneralDiagram = doc.ShowGrid() == TShowVision::tvUnifGen;
    c.AmontEdited = amontEdited;
    // The callback may be unset, which counts as the synoptic not being shown.
    c.SynopticActive = doc.Views.SynopticGroupShown && doc.Views.SynopticGroupShown();
    c.FromWorkView = doc.ShowGrid() != TShowVision::tvNone;
    c.Kind = rec.DataSais.TypRecepteur;
    c.RepAval = rec.CtrlX2.RepAval.text();
    // Stops at the first match. An empty receiver mark matches nothing, not even circuits whose
    // board is empty too.
    for (int i = 1; i <= circuits.Count() && !c.AvalHasCircuits; ++i)
        c.AvalHasCircuits = !c.RepAval.isEmpty() && same(circuits.GetIdx(i)->Cir.TabAmont.text(), c.RepAval);
    if (const TIdx* item = no > 0 ? circuits.GetIdx(no) : nullptr; item && c.Kind == 10)
        c.BusbarFed = circuits.JdbAlimCir(*item) > 0;
    const QString dist = doc.FCurDistrib.FName;
    const int board = dist.isEmpty() ? 0 : doc.Tableaux().NoItem(dist);
    // Trunkings are searched only when no board has the name, so a board wins over a trunking of
    // the same name.
    const int kan = board > 0 || dist.isEmpty() ? 0 : doc.KanaPrefs().NoItem(dist);
    const TIdx* d = board > 0 ? doc.Tableaux().GetIdx(board) : kan > 0 ? doc.KanaPrefs().GetIdx(kan) : nullptr;
    c.DistribFound = d != nullptr;
    if (d) {
        c.AmontN = d->Distrib.AmontN.text();
        c.AmontS = d->Distrib.AmontS.text();
    }
    const TMainWindowServices* main = MainWindowServices();
    // Without main window services the normal supply is assumed.
    c.NormalSelected = !main || main->SourceSelectorIndex() == 0;
    if (const TSourceData* n = doc.SourceNormale())
        c.SourceN = n->FData.Repere.text();
    if (const TSourceData* b = doc.SourceSecours())
        c.SourceS = b->FData.Repere.text();
    c.JdbAmont = rec.DataSais.JdbAmont.text();
    const auto boardOf = [&circuits](const QString& feeder) {
        const TIdx* f = feeder.isEmpty() ? nullptr : circuits.GetIdx(circuits.IndexOf(feeder));
        return f ? f->Cir.TabAmont.text() : QString();
    };
    c.FeederBoardN = boardOf(c.AmontN);
    c.FeederBoardS = boardOf(c.AmontS);
    return c;
}

TDistribButtonState DistribAvalButton(const TDistribButtonsContext& c)
{
    TDistribButtonState state;
    if (c.CircuitInList) {
        // The general diagram ignores the synoptic and the work view, and also accepts kind 10: a
        // fed busbar enables the button there but not in other views, where only kinds 6, 7 and 9
        // count.
        if (c.GeneralDiagram)
            state.Enabled = !c.AmontEdited && ((FeedsDistribution(c.Kind) && c.AvalHasCircuits) ||
                                               (c.Kind == 10 && c.BusbarFed));
        else
            state.Enabled = !c.SynopticActive && c.FromWorkView && !c.AmontEdited && FeedsDistribution(c.Kind) &&
                            c.AvalHasCircuits;
    }
    state.Hint = QStringLiteral("Distribution aval:");
    if (state.Enabled)
        state.Hint += QLatin1Char('\n') + c.RepAval;
    return state;
}

TDistribButtonState DistribAmontButton(const TDistribButtonsContext& c)
{
    const auto same = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; };
    TDistribButtonState state;
    if (c.DistribFound) {
        // A distribution whose normal feeder is the supply's own mark hangs directly on the
        // source, so there is no circuit to go up to.
        if (c.NormalSelected)
            state.Enabled = !c.SynopticActive && c.FromWorkView && !c.AmontEdited && !same(c.AmontN, c.SourceN);
        else
            state.Enabled = !same(c.AmontS, c.SourceS);
    }
    state.Hint = QStringLiteral("Distribution amont:");
    if (state.Enabled) {
        QString upstream = c.JdbAmont;
        if (upstream.isEmpty()) {
            // The normal pair is also the fallback when there is no backup feeder. With the normal
            // supply selected, feeder "C12" on board "T1" gives "T1/C12"; if the normal feeder is
            // empty and a backup exists, the backup pair is named.
            const bool normal = (c.NormalSelected && !c.AmontN.isEmpty()) || c.AmontS.isEmpty();
            upstream = normal ? c.FeederBoardN + QLatin1Char('/') + c.AmontN : c.FeederBoardS + QLatin1Char('/') + c.AmontS;
        }
        state.Hint += QLatin1Char('\n') + upstream;
    }
    return state;
}

} // namespace fer
