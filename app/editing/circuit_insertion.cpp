// Insertion of circuits from a record array, the distributions they feed, and
// the new circuit of the editing bar.
#include "editing/circuit_insertion.h"

#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/array_checks.h"
#include "editing/assoc_positions.h"
#include "editing/content_propagation.h"
#include "editing/current_distrib_ops.h"
#include "editing/edit_rules.h"
#include "editing/sheet_services.h"
#include "helpers/rec_array.h"
#include "platform/window_messages.h"
#include "records/style_record.h"
#include "records/tt_rec.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// Kinds 6 and 9 own a TRecTab in the board list, kind 7 a TRecKan in the trunking list.
bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// Three-phase contents with a neutral or PEN conductor, from which a phase-to-neutral voltage can
// be taken.
bool FourWire(TContenu c) { return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN; }

bool SinglePhase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

// The type tag tells which member of TTRec to read, Kan or Tab; callers test it before touching
// either.
bool IsKan(const TTRec& r) { return r.DebR.tRec == kRecKan; }

// A new record in the list at 1-based `index` (its slot from the free chain,
// its name from the list's register); the position, 0 on failure.
int InsertRecordAt(TProjectDocument& doc, TAfrListItems& list, int index, void* rec)
{
    TRecordStore store(doc);
    // AddRecord puts the record at the end and returns its position; the list is then reordered to
    // bring it to the place asked for.
    const int added = store.AddRecord(list, rec);
    if (added <= 0)
        return 0;
    // An index outside the list is brought to its nearest end, so it never makes the insertion
    // fail.
    const int at = std::clamp(index, 1, added);
    if (at == added)
        return added;
    // The new order lists the old positions. With 5 records and index 3, the new one is at 6 and
    // the order is 1, 2, 6, 3, 4, 5.
    std::vector<int> order;
    order.reserve(size_t(added));
    for (int i = 1; i < at; ++i)
        order.push_back(i);
    order.push_back(added);
    for (int i = at; i < added; ++i)
        order.push_back(i);
    list.Reorder(order);
    return at;
}

// The upstream record of a circuit: the current distribution's, else read.
TTRec UpstreamOf(TProjectDocument& doc, const TRecCir& cir)
{
    // The loaded record of the current distribution is used without a read. For another one, a
    // failed read is not reported and the record may stay blank, with voltage 0.
    if (SameRef(doc.FCurDistrib.FName, cir.DataSais.TabAmont.text()))
        return doc.DonDist;
    TTRec amont{};
    doc.LitTabKan(cir.DataSais.TabAmont.text(), amont);
    return amont;
}

int16_t NoLoad(TProjectDocument& doc, int16_t us, float factor)
{
    const TEditRules& rules = EditRules();
    // Without the calculation rule installed, the no-load voltage is simply the voltage given.
    return rules.CalculTensionVide ? rules.CalculTensionVide(us, factor) : us;
}

// A circuit record of style `style` (its kind's defaults when the style is unknown).
TRecCir CircuitOfStyle(TProjectDocument& doc, const QString& style)
{
    TRecCir rec{};
    TEditStyles styles(doc);
    TStyleDef* def = &styles.Def();
    auto st = std::make_unique<TStyle>();
    bool known = false;
    try {
        // A style counts as known only when it is found with a base kind from 1 to 10; an
        // exception during the lookup is treated like an unknown style.
        known = def->GetStyle(style, *st) && st->BaseStd >= 1 && st->BaseStd <= 10;
    } catch (const std::exception&) {
        known = false;
    }
    if (known) {
        def->InitCirWithStylePrim(*st, AllStyleValues(), rec, true, false, false);
        if (rec.DataSais.TypRecepteur == 0)
            rec.DataSais.TypRecepteur = st->BaseStd;
    } else {
        // Kind 5 is the fallback, both when the name lookup throws and when it gives a kind
        // outside 1 to 10. The factors are then set to 1 and the power factor to 0.85, since the
        // blank record holds zeros.
        uint8_t kind = 5;
        try {
            kind = def->Style2TypRecepteur(style);
        } catch (const std::exception&) {
        }
        rec.DataSais.TypRecepteur = kind >= 1 && kind <= 10 ? kind : 5;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.kUtil = rec.DataSais.KFoison = rec.DataSais.KSimult = 1.0f;
        rec.DataSais.CosPhi = 0.85f;
    }
    // Set after both branches, as the record type must follow whichever kind was settled on.
    rec.DebR.tRec = rec.DataSais.TypRecepteur;
    rec.DataSais.Style.setText(style.left(25));
    // Covers a known style that carries no receiver count.
    if (rec.DataSais.NbRecept <= 0)
        rec.DataSais.NbRecept = 1;
    return rec;
}

} // namespace

// A distribution takes its upstream voltage unless it hangs on a single-phase busbar of a supply
// with neutral, where the phase-to-neutral voltage applies: 400 / 1.732 = 230.9, rounded to 231.
int16_t NewDistribVoltage(int16_t upstreamUs, TContenu upstreamContent, bool onBusbar, TContenu busbarContent)
{
    if (onBusbar && FourWire(upstreamContent) && SinglePhase(busbarContent))
        return int16_t(std::nearbyint(double(upstreamUs) / std::sqrt(3.0)));
    return upstreamUs;
}

// The whole downstream record is blanked first, so nothing of an earlier circuit remains; for
// kinds other than 6, 7 and 9 it stays blank. Name, voltage and contents are left for
// InsereDistAval.
void InitDistAval(TProjectDocument& doc, const TRecCir& recCir, uint8_t modeCir)
{
    TTRec& aval = doc.FRecFer.Aval;
    aval = TTRec{};
    const uint8_t kind = recCir.DataSais.TypRecepteur;
    const TOptCalcul& opt = doc.FOptCalc;
    (void)opt;
    if (kind == 6 || kind == 9) {
        TRecTab& t = aval.Tab;
        t.DebR.tRec = kind == 9 ? kRecTransfo : kRecTab;
        t.HorsData.ModeTab = modeCir;
        t.TabData.kFoistT = 1.0f;
        t.IsCalcSI = t.IsCalcDU = t.IsCalcCI = t.IsCalcCC = true;
    } else if (kind == 7) {
        TRecKan& k = aval.Kan;
        k.DebR.tRec = kRecKan;
        k.HorsData.ModeKan = modeCir;
        k.KanData.KFoistK = 1.0f;
    }
}

// Completes `aval` in place and stores it. The circuit must already name its distribution in
// RepAval, since that name finds or creates the record. The circuit may change too: its receiver
// count can be reduced to 1, so the caller has to write it again.
void InsereDistAval(TProjectDocument& doc, TRecCir& cir, const TRecTab& oldAval, bool avalOK, TTRec& aval)
{
    const uint8_t kind = cir.DataSais.TypRecepteur;
    if (!FeedsDistribution(kind))
        return;
    const TTRec amont = UpstreamOf(doc, cir);
    const bool amontKan = IsKan(amont);
    const int16_t upUs = amontKan ? amont.Kan.KanData.UsKan : amont.Tab.TabData.UsTab;
    const TContenu upContent = amontKan ? amont.Kan.KanData.ContenuKan : amont.Tab.HorsData.ContenuTab;
    const uint8_t upNeutre = amontKan ? amont.Kan.KanData.KanNeutre : amont.Tab.TabData.TabNeutre;
    const QString jdb = cir.DataSais.JdbAmont.text();
    TContenu busbarContent = TContenu::tcNeant;
    // The busbar's contents serve only to choose the voltage; when the busbar or its record is not
    // found they stay empty and the upstream voltage is kept.
    if (!jdb.isEmpty())
        if (const int b = doc.Circuits().SearchJdb(cir.DataSais.TabAmont.text(), jdb); b > 0) {
            TRecCir bar{};
            if (doc.LitCir(b, bar))
                busbarContent = bar.DataSais.CabContenu;
        }
    const QString name = cir.CtrlX2.RepAval.text();
    const QString mark = cir.DataSais.RepCir.text();
    // A supply mode outside 1 to 3 is treated as 1.
    const uint8_t mode = cir.DataSais.ModeCir >= 1 && cir.DataSais.ModeCir <= 3 ? cir.DataSais.ModeCir : 1;
    const float coefVide = doc.FRecCan.DefVar.COEF_U_VIDE;
    TRecordStore store(doc);
    if (kind == 7) {
        TRecKan& k = aval.Kan;
        k.DebR.tRec = kRecKan;
        TAfrListItems& list = doc.KanaPrefsItems();
        // The former name is tried first, so that a renamed distribution is overwritten in its
        // place and not added a second time under the new name.
        int place = list.NoItem(oldAval.TabData.RepTab.text());
        if (place <= 0)
            place = list.NoItem(name);
        k.HorsData.ModeKan = mode;
        // Only a distribution that is neither loaded nor in the list gets starting values, and
        // most fields are filled only when still 0 or empty, so a copied record keeps its own.
        if (!avalOK && place <= 0) {
            k.IsRaccToLEP = true;
            // Must come before the default of 1 below, which applies only while the type is still
            // 0.
            if (cir.DataSais.NbRecept > 1)
                k.KanData.TypDistrKan = 4;
            if (k.KanData.UsKan == 0)
                k.KanData.UsKan = NewDistribVoltage(upUs, upContent, !jdb.isEmpty(), busbarContent);
            // Derived from the voltage settled just above, so the two lines cannot be swapped.
            k.KanData.U0Kan = NoLoad(doc, k.KanData.UsKan, coefVide);
            k.KanData.KanNeutre = upNeutre;
            k.HorsData.ErroneKan = 2;
            if (k.KanData.RepKan.text().isEmpty())
                k.KanData.RepKan.setText(name.left(25));
            k.KanData.CircAmontKan.setText(mark.left(25));
            if (!(k.KanData.KFoistK > 0))
                k.KanData.KFoistK = 1.0f;
            if (k.KanData.KTKan == 0)
                k.KanData.KTKan = 1;
            if (k.KanData.PoseKan == 0)
                k.KanData.PoseKan = 1;
            if (k.KanData.TypDistrKan == 0)
                k.KanData.TypDistrKan = 1;
            // Depends on the installation method, whose default has to be in place first: method 1
            // gives 1.0, any other 0.8.
            if (k.KanData.KNKan == 0)
                k.KanData.KNKan = k.KanData.PoseKan == 1 ? 1.0f : 0.8f;
            k.KanData.ContenuKan = cir.DataSais.CabContenu;
        }
        // Phases are derived from the contents, so this waits until the contents are final.
        DerivePhasesFromContents(aval);
        if (place > 0)
            store.WriteRecord(list, place, &k);
        else
            store.AddRecord(list, &k);
        return;
    }
    TRecTab& t = aval.Tab;
    t.DebR.tRec = kind == 9 ? kRecTransfo : kRecTab;
    TAfrListItems& list = doc.TableauxItems();
    // Same search as for a trunking: former name, then present name.
    int place = list.NoItem(oldAval.TabData.RepTab.text());
    if (place <= 0)
        place = list.NoItem(name);
    // Completes the N side without replacing an upstream circuit already named. A protection kind
    // outside 1 to 20 becomes 15, and a ProtUCN outside 1 to 7 becomes 1.
    const auto setN = [&] {
        if (t.TabData.CircAmontN.text().isEmpty())
            t.TabData.CircAmontN.setText(mark.left(25));
        if (t.TabData.ProtTabN < 1 || t.TabData.ProtTabN > 20)
            t.TabData.ProtTabN = 15;
        if (t.TabData.ProtUCN < 1 || t.TabData.ProtUCN > 7)
            t.TabData.ProtUCN = 1;
    };
    // The same rules for the S side.
    const auto setS = [&] {
        if (t.TabData.CircAmontS.text().isEmpty())
            t.TabData.CircAmontS.setText(mark.left(25));
        if (t.TabData.ProtTabS < 1 || t.TabData.ProtTabS > 20)
            t.TabData.ProtTabS = 15;
        if (t.TabData.ProtUCS < 1 || t.TabData.ProtUCS > 7)
            t.TabData.ProtUCS = 1;
    };
    // In mode 1 the circuit feeds the N side only. If a board had C1 on both sides, N keeps C1 and
    // S is emptied with its protection, so the mode computed below is 1. A different circuit on S
    // is left there, and the mode becomes 2. Mode 3 mirrors this.
    if (mode == 1) {
        setN();
        if (SameRef(t.TabData.CircAmontN.text(), t.TabData.CircAmontS.text())) {
            t.TabData.CircAmontS.clear();
            t.TabData.ProtTabS = t.TabData.ProtUCS = 0;
        }
    } else if (mode == 3) {
        setS();
        if (SameRef(t.TabData.CircAmontN.text(), t.TabData.CircAmontS.text())) {
            t.TabData.CircAmontN.clear();
            t.TabData.ProtTabN = t.TabData.ProtUCN = 0;
        }
    } else {
        // One circuit feeds both sides here, so both must carry the same protection: the N side's
        // if valid, else the S side's, else the default. With N at 0 and S at 4, both become 4.
        const uint8_t prot = (t.TabData.ProtTabN >= 1 && t.TabData.ProtTabN <= 20)   ? t.TabData.ProtTabN
                             : (t.TabData.ProtTabS >= 1 && t.TabData.ProtTabS <= 20) ? t.TabData.ProtTabS
                                                                                      : 15;
        const uint8_t uc = (t.TabData.ProtUCN >= 1 && t.TabData.ProtUCN <= 7)   ? t.TabData.ProtUCN
                           : (t.TabData.ProtUCS >= 1 && t.TabData.ProtUCS <= 7) ? t.TabData.ProtUCS
                                                                                : 1;
        if (t.TabData.CircAmontN.text().isEmpty())
            t.TabData.CircAmontN.setText(mark.left(25));
        if (t.TabData.CircAmontS.text().isEmpty())
            t.TabData.CircAmontS.setText(mark.left(25));
        t.TabData.ProtTabN = t.TabData.ProtTabS = prot;
        t.TabData.ProtUCN = t.TabData.ProtUCS = uc;
    }
    if (!avalOK && place <= 0) {
        // A circuit making a new board feeds that single board, whereas a trunking above accepts
        // several receivers and records it in its distribution type.
        if (cir.DataSais.NbRecept > 1)
            cir.DataSais.NbRecept = 1;
        // A voltage already present is kept; InsertCirAt sets it to 0 on copied boards so that it
        // is computed here from their new upstream.
        if (t.TabData.UsTab == 0)
            t.TabData.UsTab = NewDistribVoltage(upUs, upContent, !jdb.isEmpty(), busbarContent);
        t.TabData.TabNeutre = upNeutre;
        t.HorsData.ErroneTab = 2;
        t.IsRaccToLEP = true;
        if (t.TabData.RepTab.text().isEmpty())
            t.TabData.RepTab.setText(name.left(25));
        if (!(t.TabData.kFoistT > 0 && t.TabData.kFoistT <= 1))
            t.TabData.kFoistT = 1.0f;
        if (kind == 9) {
            if (t.HorsData.ContenuTab == TContenu::tcNeant)
                t.HorsData.ContenuTab = cir.DataSais.CabContenu;
            // A consumption text that gives no power above 0 leaves the transformer at 1, so its
            // power is never 0.
            const double power = TransfoPowerKva(cir.DataSais.Consommation.text());
            t.BilanData.PTrBT = power > 0 ? float(power) : 1.0f;
            if (t.BilanData.UccTrBT == 0)
                t.BilanData.UccTrBT = t.TypeTransfo != 0 ? 2.0f : 5.0f;
        } else if (t.HorsData.ContenuTab == TContenu::tcNeant) {
            t.HorsData.ContenuTab = cir.DataSais.CabContenu;
        }
    }
    // The mode is read back from the sides actually filled, not from the circuit: both give 2, S
    // alone 3, and N alone or neither 1.
    const bool n = !t.TabData.CircAmontN.text().isEmpty(), s = !t.TabData.CircAmontS.text().isEmpty();
    t.HorsData.ModeTab = n && s ? 2 : (s ? 3 : 1);
    // Needs the final voltage, so it follows the block above; a stored no-load voltage survives
    // only for a loaded distribution.
    if (t.TabData.U0Tab == 0 || !avalOK)
        t.TabData.U0Tab = NoLoad(doc, t.TabData.UsTab, coefVide);
    if (!(t.UVideTransfo > 0)) {
        // For codes 81 to 199 and those above 220 the no-load voltage is 1.05 times the nominal
        // one, passed through the same rule; for the rest it equals U0Tab, which must therefore be
        // set before.
        const uint8_t code = doc.FRecCan.DefVar.CODE_NORME;
        t.UVideTransfo = ((code >= 81 && code <= 199) || code > 220) ? NoLoad(doc, t.TabData.UsTab, 1.05f)
                                                                      : t.TabData.U0Tab;
    }
    DerivePhasesFromContents(aval);
    // An existing record is overwritten at its position; only an unknown one is added.
    if (place > 0)
        store.WriteRecord(list, place, &t);
    else
        store.AddRecord(list, &t);
}

// Works in two passes: ordinary circuits with the distributions they feed, then associated
// circuits, which need the new marks of their bases. Returns the number of circuits inserted,
// distributions not counted. The ordinary records go back into `records` with their new
// references, which CirNew relies on.
int InsertCirAt(TProjectDocument& doc, TCirArray& records, int posit)
{
    const QString dist = doc.FCurDistrib.FName;
    if (dist.isEmpty() || records.Count() == 0)
        return 0;
    TListCircuits& circuits = doc.Circuits();
    TIdx* distItem = nullptr;
    // The name is sought among the boards, then among the trunkings; past this test `distItem` is
    // not null.
    const bool distKan = !doc.TableauxItems().Dic().TryGetIdx(dist, distItem) || !distItem;
    if (distKan && (!doc.KanaPrefsItems().Dic().TryGetIdx(dist, distItem) || !distItem))
        return 0;
    // A battery supply takes no motor, trunking, capacitor bank or transformer.
    if (!IsDCAutorise(doc, records))
        return 0;
    const uint8_t distMode = distItem->Distrib.ModeSecTab >= 1 ? distItem->Distrib.ModeSecTab : 1;
    const TTRec distRec = doc.DonDist;
    int pos = 0; // a negative posit: before the first circuit of the list
    if (posit >= 0) {
        // Position 0 means after the circuit GetFirstLastCirInTab finds for the distribution. When
        // none is found, or the position lies beyond the list, the end of the list is used. After
        // the increment below, 4 inserts at 5 and a negative position at 1.
        pos = posit > 0 ? posit : circuits.GetFirstLastCirInTab(dist, false);
        if (pos <= 0 || pos > circuits.Count())
            pos = circuits.Count();
    }
    ++pos;
    int inserted = 0;
    bool hasOrdinary = false;
    QHash<QString, QString> newRefs;     // old circuit reference -> new one
    QHash<QString, QString> newAvals;    // old downstream reference -> new one
    for (int k = 0; k < records.Count(); ++k) {
        const TTRec item = records.Items(k);
        const uint8_t kind = item.Cir.DataSais.TypRecepteur;
        // Distribution records are passed over here, being taken up with the feeder just before
        // them; associated circuits wait for the second pass.
        if (item.DebR.tRec < 1 || item.DebR.tRec > 10 || kind < 1 || kind > 10)
            continue;
        hasOrdinary = true;
        TRecCir rec = item.Cir;
        const QString oldRep = rec.DataSais.RepCir.text();
        const QString oldAval = rec.CtrlX2.RepAval.text();
        // A circuit of a distribution copied along with it follows the new name: once TD1 has
        // become TD7, a circuit of "td1" goes to TD7, and one of an unknown board to the current
        // distribution. Keys are in upper case so that letter case does not matter, and a feeder
        // has to precede its circuits in the array.
        const QString ownTab = newAvals.value(rec.DataSais.TabAmont.text().toUpper());
        rec.DataSais.TabAmont.setText((ownTab.isEmpty() ? dist : ownTab).left(25));
        const QString target = rec.DataSais.TabAmont.text();
        const QString jdb = rec.DataSais.JdbAmont.text();
        // A busbar reference is kept when the target already has that busbar, including one
        // inserted earlier in this loop, or when a later item makes it; otherwise it would point
        // to nothing and is cleared.
        if (!jdb.isEmpty() && circuits.SearchJdb(target, jdb) <= 0) {
            bool later = false;
            for (int j = k + 1; j < records.Count() && !later; ++j)
                later = records.Items(j).Cir.DataSais.TypRecepteur == 10 &&
                        SameRef(records.Items(j).Cir.CtrlX2.JdBAval.text(), jdb);
            if (!later)
                rec.DataSais.JdbAmont.clear();
        }
        rec.DataResult.EtatCir = 2;
        // Cleared marks are named afresh when the record is added; a feeder also loses its
        // distribution's name, which is then built from the new mark.
        if (!doc.FConserverRepere) {
            rec.DataSais.RepCir.clear();
            if (FeedsDistribution(kind))
                rec.CtrlX2.RepAval.clear();
        }
        uint8_t mode = distMode;
        // A circuit on a busbar takes the supply mode of the circuit making that busbar, ahead of
        // the distribution's mode.
        if (const int bar = circuits.SearchJdb(target, rec.DataSais.JdbAmont.text()); bar > 0)
            if (const TIdx* b = circuits.GetIdx(bar); b && b->Cir.ModeCir >= 1)
                mode = b->Cir.ModeCir;
        rec.DataSais.ModeCir = mode;
        // Limited to circuits placed directly on the current distribution, because `distRec`
        // describes that one and not a distribution copied with them.
        if (doc.EditServices.AffectPolNwCir && ownTab.isEmpty()) {
            if (distKan)
                doc.EditServices.AffectPolNwCir(rec, distRec.Kan.HorsData.KanPhase, distRec.Kan.KanData.KanNeutre, false,
                                                distRec.Kan.HorsData.KanAvecPEN);
            else
                doc.EditServices.AffectPolNwCir(rec, distRec.Tab.HorsData.TabPhase, distRec.Tab.TabData.TabNeutre,
                                                distRec.DebR.tRec == kRecTransfo && rec.DataSais.JdbAmont.text().isEmpty(),
                                                distRec.Tab.HorsData.TabAvecPEN);
        }
        rec.DataUnif.WfStPage |= 8;
        // The record is handed over by address and comes back with its mark, so everything that
        // reads RepCir has to stay below this line.
        const int at = InsertRecordAt(doc, circuits, pos, &rec);
        if (at <= 0)
            continue;
        if (TIdx* idx = circuits.GetIdx(at))
            idx->Etat = 2;
        if (FeedsDistribution(kind)) {
            if (rec.CtrlX2.RepAval.text().isEmpty())
                rec.CtrlX2.RepAval.setText(circuits.NommerDistribution(rec.DataSais.RepCir.text(), kind).left(25));
            TTRec aval{};
            // A feeder's distribution is the item that directly follows it in the array; without
            // one, a blank distribution is built.
            const TTRec next = k + 1 < records.Count() ? records.Items(k + 1) : TTRec{};
            if (next.DebR.tRec >= kRecTab && next.DebR.tRec <= kRecTransfo) {
                aval = next;
                // The name and upstream circuits of the copied distribution are cleared so that
                // InsereDistAval fills them from the new feeder and does not keep those of the
                // source.
                if (IsKan(aval)) {
                    aval.Kan.KanData.RepKan.clear();
                    aval.Kan.HorsData.ModeKan = mode;
                    aval.Kan.KanData.CircAmontKan.clear();
                } else {
                    aval.Tab.TabData.RepTab.clear();
                    aval.Tab.HorsData.ModeTab = mode;
                    aval.Tab.TabData.CircAmontN.clear();
                    aval.Tab.TabData.CircAmontS.clear();
                    aval.Tab.TabData.UsTab = 0;
                }
            } else {
                InitDistAval(doc, rec, mode);
                aval = doc.FRecFer.Aval;
            }
            InsereDistAval(doc, rec, TRecTab{}, false, aval);
            TRecordStore store(doc);
            // The circuit was stored before its distribution had a name and before its receiver
            // count was settled, so it is written a second time.
            store.WriteRecord(circuits, at, &rec);
            if (!oldAval.isEmpty())
                newAvals.insert(oldAval.toUpper(), rec.CtrlX2.RepAval.text());
        }
        if (!oldRep.isEmpty())
            newRefs.insert(oldRep.toUpper(), rec.DataSais.RepCir.text());
        TTRec written = TTRec::from(rec);
        records.SetItems(k, written);
        // Advances only after a successful insertion, which keeps the circuits in the order of the
        // array without gaps.
        ++pos;
        ++inserted;
    }
    // Associated circuits, linked to their base circuits.
    const int baseAtPoint = posit > 0 ? posit : posit < 0 ? 0 : circuits.GetFirstLastCirInTab(dist, false);
    TRecCir pointRec{};
    if (baseAtPoint > 0)
        doc.LitCir(baseAtPoint, pointRec);
    QStringList bases;
    for (int k = 0; k < records.Count(); ++k) {
        const TTRec item = records.Items(k);
        if (item.DebR.tRec != 11 && item.DebR.tRec != 12)
            continue;
        TRecCir rec = item.Cir;
        QString base;
        // With ordinary circuits present, the base is the new mark of the one the associated
        // circuit named before. If that one was not inserted, the item is skipped without a
        // message; the warning is for an array of associated circuits alone.
        if (hasOrdinary)
            base = newRefs.value(rec.CtrlX2.RepAval.text().toUpper());
        else
            base = pointRec.DataSais.RepCir.text();
        if (base.isEmpty()) {
            if (!hasOrdinary && records.Count() > 0)
                doc.Warning(QString(), QStringLiteral("Impossible d'insérer des circuits associés sans circuit de base. (C96)"),
                            296, mtWarning);
            continue;
        }
        TIdx* baseItem = nullptr;
        circuits.Dic().TryGetIdx(base, baseItem);
        // An associated circuit sits in its base's distribution, which may be a copied one and not
        // the current one.
        rec.DataSais.TabAmont.setText((baseItem ? baseItem->Cir.TabAmont.text() : dist).left(25));
        rec.CtrlX2.RepAval.setText(base.left(25));
        if (!doc.FConserverRepere)
            rec.DataSais.RepCir.clear();
        TRecordStore store(doc);
        // Each base is noted once, however many associated circuits it receives, so its positions
        // are checked a single time below.
        if (store.AddRecord(doc.CircuitsAsso(), &rec) > 0) {
            ++inserted;
            if (!bases.contains(base))
                bases << base;
        }
    }
    // Run once all associated circuits are stored, so that the check sees the complete set for
    // each base.
    for (const QString& base : bases) {
        TIdx* baseItem = nullptr;
        if (circuits.Dic().TryGetIdx(base, baseItem) && baseItem)
            CheckPosCirAssoOf(doc, baseItem->Cir.TabAmont.text(), base);
    }
    // The circuit index is rebuilt before the views are told to refresh, as they would otherwise
    // read the old order.
    BuildIdxCir(doc);
    if (inserted > 0) {
        doc.SetAffModified(true);
        SendDocActive(doc, platform::WM_REFRESH_VIEW, doc.ProcessingPaste ? 0 : 1, -1);
    }
    return inserted;
}

TRecCir NewCircuitOfStyle(TProjectDocument& doc, const QString& style) { return CircuitOfStyle(doc, style); }

// Returns the list position of the new circuit, or 0 when no distribution is current, the style is
// blank or the insertion fails.
int CirNew(TProjectDocument& doc, const QString& style, int afterCircuit)
{
    if (doc.FCurDistrib.FName.isEmpty() || style.trimmed().isEmpty())
        return 0;
    // Opened after the checks, so a refused call starts no step; it stays in scope until the
    // method returns.
    TEditStep step(doc, QStringLiteral("Nouveau circuit"));
    int after = afterCircuit;
    // Without a circuit given, the active row of the sheet decides. Row 0 and rows beyond the
    // table are ignored, and InsertCirAt then receives the value as passed: 0 for the end of the
    // distribution, negative for the front of the list.
    if (after <= 0) {
        const intptr_t row = SendDocActive(doc, platform::WM_ACTIVE_ROW, 0, 0);
        const std::vector<int32_t>& rows = doc.CirDistrib();
        if (row >= 1 && size_t(row) < rows.size())
            after = rows[size_t(row)];
    }
    TCirArray records;
    records.Add(TTRec::from(CircuitOfStyle(doc, style.trimmed())));
    const int before = doc.Circuits().Count();
    if (InsertCirAt(doc, records, after) <= 0 || doc.Circuits().Count() == before)
        return 0;
    // The mark is read from the array because InsertCirAt has put the stored record, with its
    // final mark, back there.
    const int no = doc.Circuits().NoItem(records.Items(0).Cir.DataSais.RepCir.text());
    // The tree needs rebuilding only when the circuit brought a distribution with it.
    if (doc.RebuildTreeView && FeedsDistribution(records.Items(0).Cir.DataSais.TypRecepteur))
        doc.RebuildTreeView();
    return no;
}

} // namespace fer
