// Contents of feeding circuits carried into their distributions and down the
// tree.
#include "editing/content_propagation.h"

#include "boards/current_sums.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/distrib_walk.h"
#include "editing/edit_rules.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

// Carries a change of cable contents from a feeding circuit into the distribution it feeds, then
// on to the circuits below. Two walks call each other: one goes through the circuits of a
// distribution, the other through those of a busbar inside a board. Each circuit gets its polarity
// again, is written if that changed something, and the walk goes deeper only through changed
// circuits. A TDistribWalk shared by the whole descent stops it from going round a loop of
// distributions. The rule and service hooks are optional, and a step whose hook is unset is left
// out.
bool IsBoardRec(const TTRec& r) { return r.DebR.tRec == kRecTab || r.DebR.tRec == kRecTransfo; }
bool IsKanRec(const TTRec& r) { return r.DebR.tRec == kRecKan; }
// Kinds 6 and 9 are looked up among the boards and 7 among the trunkings, as TabSuivCirMode does.
// Kind 10 is not included because it feeds a busbar within the same board and goes through
// WalkBusbar.
bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

bool IsMonoOrBi(TContenu c)
{
    // Tests the numeric values of TContenu, so renumbering that enum would change the answer here
    // and in IsThreePhase. The two sets don't overlap.
    const int v = int(c);
    return v == 5 || v == 6 || (v >= 8 && v <= 11);
}

bool IsThreePhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

QString DistName(const TTRec& r)
{
    // Whatever isn't a trunking is read as a board, so callers check the record type before
    // relying on the name.
    return IsKanRec(r) ? r.Kan.KanData.RepKan.text() : r.Tab.TabData.RepTab.text();
}

// The distribution a circuit feeds: its downstream mark, else the list's answer.
QString AvalOf(TProjectDocument& doc, const TRecCir& rec)
{
    const QString aval = rec.CtrlX2.RepAval.text();
    // The circuit's own mark counts only if a board or trunking of that name exists; a mark left
    // from a removed distribution falls back to the list.
    if (!aval.isEmpty() && (doc.TableauxItems().Dic().ItemExists(aval) || doc.KanaPrefsItems().Dic().ItemExists(aval)))
        return aval;
    return doc.TabSuivCir(rec.DataSais.RepCir.text());
}

// Phase data and voltages of a distribution from its contents.
void DeriveFromContents(TProjectDocument& doc, TTRec& dist, const TRecCir& feeder, const TTRec& amont)
{
    const TEditRules& rules = EditRules();
    if (IsKanRec(dist)) {
        TRecKan& k = dist.Kan;
        // The phase data is derived first, so it already matches the new contents when the
        // voltages are asked for.
        DerivePhasesFromContents(dist);
        if (rules.GetTensionsCir) {
            // A trunking has no field for the no-load voltage: it starts at 0 and its result is
            // dropped, unlike the board case below.
            int16_t uVide = 0, u0 = k.KanData.U0Kan, us = k.KanData.UsKan;
            rules.GetTensionsCir(doc, feeder, k.KanData.ContenuKan, amont, uVide, u0, us);
            k.KanData.U0Kan = u0;
            k.KanData.UsKan = us;
        }
        return;
    }
    TRecTab& t = dist.Tab;
    DerivePhasesFromContents(dist);
    if (rules.GetTensionsCir) {
        int16_t uVide = t.UVideTransfo, u0 = t.TabData.U0Tab, us = t.TabData.UsTab;
        rules.GetTensionsCir(doc, feeder, t.HorsData.ContenuTab, amont, uVide, u0, us);
        t.UVideTransfo = uVide;
        t.TabData.U0Tab = u0;
        t.TabData.UsTab = us;
    }
}

// The distribution takes the feeder's contents (a transformer only a single-
// or two-phase one over its three-phase contents; with `upsCheck` a board with
// a UPS keeps its own).
void TakeContents(TProjectDocument& doc, TTRec& dist, const TRecCir& feeder, const TTRec& amont, bool upsCheck)
{
    const TContenu c = feeder.DataSais.CabContenu;
    if (IsKanRec(dist)) {
        dist.Kan.KanData.ContenuKan = c;
    } else if (!upsCheck || !dist.Tab.HorsData.ASI_Oui) {
        // Kind 9 feeds a transformer. Contents 5 over 3 are taken, but 1 over 2 are not, and the
        // transformer keeps its own. Other kinds pass their contents on without this test.
        if (feeder.DataSais.TypRecepteur != 9 || (IsMonoOrBi(c) && IsThreePhase(dist.Tab.HorsData.ContenuTab)))
            dist.Tab.HorsData.ContenuTab = c;
    }
    // Phases and voltages are derived again even when the distribution kept its own contents.
    DeriveFromContents(doc, dist, feeder, amont);
}

void WalkDistribution(TProjectDocument& doc, const TTRec& amont, const TTRec& aval, TDistribWalk& walk);
void WalkBusbar(TProjectDocument& doc, const TTRec& amont, const TRecCir& aCir, TDistribWalk& walk);

void WriteChangedCircuit(TProjectDocument& doc, int no, TRecCir& rec)
{
    // Called once the new contents are in `rec`; the current has to be worked out before the
    // record is written, or the stored value would belong to the old contents.
    rec.DataUnif.WfStPage |= 8;
    // The content (or the voltage) decides the formula of the design current.
    if (doc.EditServices.SetIB)
        doc.EditServices.SetIB(rec);
    doc.EcritCir(no, rec, true, &rec);
}

void WalkDistribution(TProjectDocument& doc, const TTRec& amont, const TTRec& aval, TDistribWalk& walk)
{
    const QString avalName = DistName(aval);
    // An unnamed distribution, or one the walk refuses to enter, ends this branch.
    if (avalName.isEmpty() || !walk.Enter(avalName))
        return;
    const bool board = IsBoardRec(aval);
    if (!board && !IsKanRec(aval))
        return;
    TListCircuits& circuits = doc.Circuits();
    const int count = circuits.Count();
    for (int i = 1; i <= count; ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, avalName))
            continue;
        TRecCir rec{};
        // The record is read afresh on each turn, so changes written by a deeper walk are seen
        // when the loop reaches that circuit.
        if (!doc.LitCir(i, rec))
            continue;
        const TContenu before = rec.DataSais.CabContenu;
        bool changed = false;
        if (board) {
            const TRecTab& t = aval.Tab;
            const bool transfo = aval.DebR.tRec == kRecTransfo;
            // The fourth argument is true only for a circuit connected directly to a transformer,
            // with no busbar named above it.
            if (doc.EditServices.AffectPolNwCir)
                doc.EditServices.AffectPolNwCir(rec, t.HorsData.TabPhase, t.TabData.TabNeutre,
                                                transfo && rec.DataSais.JdbAmont.text().isEmpty(),
                                                t.HorsData.TabAvecPEN);
            // A voltage difference is enough, even with equal contents: for a transformer against
            // the downstream record held in FRecFer, and for a board against `amont`.
            changed = rec.DataSais.CabContenu != before ||
                      (transfo && doc.FRecFer.Aval.Tab.TabData.U0Tab != t.TabData.U0Tab) ||
                      (IsBoardRec(amont) && amont.Tab.TabData.U0Tab != t.TabData.U0Tab);
        } else {
            const TRecKan& k = aval.Kan;
            if (doc.EditServices.AffectPolNwCir)
                doc.EditServices.AffectPolNwCir(rec, k.HorsData.KanPhase, k.KanData.KanNeutre, false,
                                                k.HorsData.KanAvecPEN);
            changed = rec.DataSais.CabContenu != before || ServiceVoltagesDiffer(amont, aval);
        }
        // An unchanged circuit ends its branch, so nothing beneath it is read or written.
        if (!changed)
            continue;
        WriteChangedCircuit(doc, i, rec);
        if (!FeedsDistribution(rec.DataSais.TypRecepteur))
            continue;
        const QString below = AvalOf(doc, rec);
        TTRec dist{};
        if (below.isEmpty() || !doc.LitTabKan(below, dist))
            continue;
        // Tested before TakeContents, since otherwise a distribution already visited would be
        // overwritten with new contents before the loop was noticed.
        if (walk.Seen(below)) {
            walk.Enter(below); // the loop is said; nothing is written past it
            continue;
        }
        // The UPS test is off here, so a board with a UPS further down takes the feeder's
        // contents. `amont` is still the record the walk began with, and it is passed on unchanged
        // at every level.
        TakeContents(doc, dist, rec, amont, false);
        doc.EcritTabKanInterne(below, dist);
        WalkDistribution(doc, amont, dist, walk);
    }
}

void WalkBusbar(TProjectDocument& doc, const TTRec& amont, const TRecCir& aCir, TDistribWalk& walk)
{
    // Either the record type or the receiver kind may mark the circuit as feeding a busbar; only
    // when neither is 10 is there nothing to do.
    if (aCir.DebR.tRec != 10 && aCir.DataSais.TypRecepteur != 10)
        return;
    const QString tab = aCir.DataSais.TabAmont.text();
    const QString jdb = aCir.CtrlX2.JdBAval.text();
    // The key joins board and busbar, so busbars with the same name in two boards count as two
    // places and neither blocks the other.
    if (jdb.isEmpty() || !walk.Enter(tab + QStringLiteral("\t") + jdb))
        return;
    TPhase ph = TPhase::TriPh;
    const bool hasPhase = PhaseOfContenu(aCir.DataSais.CabContenu, ph);
    const bool pen = aCir.DataSais.CabContenu == TContenu::tc3PPEN;
    // Contents that settle no phase leave the circuits with the phase of the board above, or
    // three-phase when `amont` isn't a board.
    if (!hasPhase)
        ph = IsBoardRec(amont) ? amont.Tab.HorsData.TabPhase : TPhase::TriPh;
    const uint8_t neutre = IsBoardRec(amont) ? amont.Tab.TabData.TabNeutre : 0;
    TListCircuits& circuits = doc.Circuits();
    const int count = circuits.Count();
    for (int i = 1; i <= count; ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, tab) || !SameRef(item->Cir.JdbAmont, jdb))
            continue;
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const TContenu before = rec.DataSais.CabContenu;
        if (doc.EditServices.AffectPolNwCir)
            doc.EditServices.AffectPolNwCir(rec, ph, neutre, false, pen);
        // Only the contents decide here; voltages are not compared as they are in
        // WalkDistribution.
        if (rec.DataSais.CabContenu == before)
            continue;
        WriteChangedCircuit(doc, i, rec);
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind == 10) {
            // The nested busbar is found through this circuit's own downstream mark, with the same
            // board above and the same walk.
            WalkBusbar(doc, amont, rec, walk);
            continue;
        }
        if (!FeedsDistribution(kind))
            continue;
        const QString below = AvalOf(doc, rec);
        TTRec dist{};
        if (below.isEmpty() || !doc.LitTabKan(below, dist))
            continue;
        if (walk.Seen(below)) {
            walk.Enter(below);
            continue;
        }
        bool distChanged = false;
        if (IsKanRec(dist)) {
            distChanged = dist.Kan.KanData.ContenuKan != rec.DataSais.CabContenu;
            dist.Kan.KanData.ContenuKan = rec.DataSais.CabContenu;
            TPhase kp = dist.Kan.HorsData.KanPhase;
            // The phase is replaced only when the new contents name one; otherwise the trunking
            // keeps its present phase.
            if (distChanged && PhaseOfContenu(dist.Kan.KanData.ContenuKan, kp))
                dist.Kan.HorsData.KanPhase = kp;
            if (distChanged)
                dist.Kan.HorsData.KanAvecPEN = dist.Kan.KanData.ContenuKan == TContenu::tc3PPEN;
        } else {
            TRecTab board = dist.Tab;
            // The rule gets a copy of the board, so only the contents it returns can reach `dist`.
            // Supply mode 3 is the one TabSuivCirMode uses when the normal supply isn't asked for.
            const TContenu c = GetPolariteAmont(doc, board, rec.DataSais.CabContenu, rec.DataSais.ModeCir == 3);
            distChanged = c != dist.Tab.HorsData.ContenuTab;
            if (distChanged) {
                dist.Tab.HorsData.ContenuTab = c;
                TPhase tp = dist.Tab.HorsData.TabPhase;
                if (PhaseOfContenu(c, tp))
                    dist.Tab.HorsData.TabPhase = tp;
                dist.Tab.HorsData.TabAvecPEN = c == TContenu::tc3PPEN;
            }
        }
        // A distribution that already had these contents is neither written nor walked.
        if (!distChanged)
            continue;
        doc.EcritTabKanInterne(below, dist);
        WalkDistribution(doc, amont, dist, walk);
    }
}

} // namespace

void DerivePhasesFromContents(TTRec& dist)
{
    const TEditRules& rules = EditRules();
    // Without the decoding rule the record keeps all its phase data.
    if (!rules.DecodeSchemaLiaison)
        return;
    TPhase ph{};
    bool n = false, pe = false, pen = false;
    QString rep;
    if (IsKanRec(dist)) {
        TRecKan& k = dist.Kan;
        // The present phase goes in as the starting value and comes back through the same
        // variable, while the three conductor flags start false. The first argument, 7 here and 6
        // for a board, matches the receiver kinds.
        ph = k.HorsData.KanPhase;
        rules.DecodeSchemaLiaison(7, k.KanData.ContenuKan, k.HorsData.RepartiPhase.text(), ph, n, pe, pen, rep);
        k.HorsData.KanPhase = ph;
        k.HorsData.KanAvecN = n;
        k.HorsData.KanAvecT = pe;
        k.HorsData.KanAvecPEN = pen;
        k.HorsData.RepartiPhase.setText(rep);
        return;
    }
    TRecTab& t = dist.Tab;
    ph = t.HorsData.TabPhase;
    rules.DecodeSchemaLiaison(6, t.HorsData.ContenuTab, t.HorsData.RepartiPhase.text(), ph, n, pe, pen, rep);
    t.HorsData.TabPhase = ph;
    t.HorsData.TabAvecN = n;
    t.HorsData.TabAvecT = pe;
    t.HorsData.TabAvecPEN = pen;
    t.HorsData.RepartiPhase.setText(rep);
}


// Returns false and leaves `phase` untouched for contents not listed, so a caller can load its
// present value first. Three phases with PEN count as four-pole here, like three phases with
// neutral.
bool PhaseOfContenu(TContenu contenu, TPhase& phase)
{
    switch (contenu) {
    case TContenu::tc3PT:
    case TContenu::tc3P:
        phase = TPhase::TriPh;
        return true;
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN:
        phase = TPhase::TetraPh;
        return true;
    case TContenu::tcPNT:
    case TContenu::tcPN:
        phase = TPhase::MonoPh;
        return true;
    case TContenu::tc2P:
    case TContenu::tc2PT:
        phase = TPhase::BiPh;
        return true;
    default:
        return false;
    }
}

bool ServiceVoltagesDiffer(const TTRec& amont, const TTRec& aval)
{
    const int16_t up = IsKanRec(amont) ? amont.Kan.KanData.UsKan : amont.Tab.TabData.UsTab;
    const int16_t down = IsKanRec(aval) ? aval.Kan.KanData.UsKan : aval.Tab.TabData.UsTab;
    return up != down;
}

QString TabSuivCirMode(TProjectDocument& doc, const QString& repere, bool isNorm)
{
    // An empty mark, an unknown circuit or a receiver that feeds no distribution all give an empty
    // name.
    if (repere.isEmpty())
        return {};
    TIdx* item = nullptr;
    if (!doc.Circuits().Dic().TryGetIdx(repere, item) || !item)
        return {};
    const uint8_t mode = isNorm ? 1 : 3;
    if (item->Recept == 6 || item->Recept == 9)
        return doc.TableauxItems().TabSuivCirMode(repere, isNorm, mode);
    if (item->Recept == 7)
        return doc.KanaPrefsItems().TabSuivCirMode(repere, isNorm, mode);
    return {};
}

void AffectCabContenu(TProjectDocument& doc, TTRec* recDistr)
{
    // Taken by value, so the writes below can't alter the circuit that drives the walk.
    const TRecCir c = doc.FRecFer.DonEcranCir;
    const uint8_t kind = c.DataSais.TypRecepteur;
    TDistribWalk walk(doc);
    if (FeedsDistribution(kind)) {
        TTRec own{};
        TTRec* dist = recDistr;
        const QString name = AvalOf(doc, c);
        // With a record passed in, the changes go into that record and it isn't written here, so
        // storing it is left to the caller. Without one, the distribution is read by name, changed
        // and written before its circuits are walked.
        if (!dist) {
            if (name.isEmpty() || !doc.LitTabKan(name, own))
                return;
            dist = &own;
        }
        TakeContents(doc, *dist, c, doc.FRecFer.Amont, true);
        if (!recDistr)
            doc.EcritTabKanInterne(name, *dist);
        // The same record stands on both sides, so at this first level the comparisons between
        // `amont` and `aval` find no difference. Further down, `amont` remains this distribution
        // while `aval` changes.
        WalkDistribution(doc, *dist, *dist, walk);
    } else if (kind == 10) {
        TTRec board{};
        if (doc.LitTabKan(c.DataSais.TabAmont.text(), board))
            WalkBusbar(doc, board, c, walk);
    }
}

// Each call starts a new walk, so places visited by an earlier call don't stop this one.
void AffectPolCirAval(TProjectDocument& doc, const TTRec& amont, const TTRec& aval)
{
    TDistribWalk walk(doc);
    WalkDistribution(doc, amont, aval, walk);
}

void AffectPolCirAvalJdb(TProjectDocument& doc, const TTRec& amont, const TRecCir& aCir)
{
    TDistribWalk walk(doc);
    WalkBusbar(doc, amont, aCir, walk);
}

} // namespace fer
