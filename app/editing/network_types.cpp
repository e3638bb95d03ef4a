// Networks of boards and circuits under a monitored-power utility connection.
#include "editing/network_types.h"

#include "editing/array_checks.h"

#include "boards/board_list.h"
#include "calcrules/distributor_link.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/edit_rules.h"
#include "helpers/protection_kinds.h"
#include "records/tt_rec.h"

#include <QSet>

namespace fer {

namespace {

// Stands for "no protection found yet": the upstream searches start from this code and go on
// climbing for as long as they meet it.
constexpr uint8_t kProtNone = 15;
const QString kMotifLiaison = MotifLiaisonDistributeur();

uint8_t NatSource(const TProjectDocument& doc, bool normal)
{
    const TSourceData* s = normal ? doc.SourceNormale() : doc.SourceSecours();
    return s ? s->FData.NatSource : 0;
}

bool UtilityNormal(const TProjectDocument& doc) { return NatSource(doc, true) == kSourceBranchementSurveille; }

TFiltreStyles Filter(const TProjectDocument& doc) { return TFiltreStyles(doc.FFiltreStyles); }
// The filter is state shared through the document. Several functions below return one answer and
// leave another here, so a caller that reads the filter depends on which of them ran last.
void SetFilter(TProjectDocument& doc, TFiltreStyles f) { doc.FFiltreStyles = f; }

// The board record of `name`: the current distribution's when it is that one,
// else read through the board list; false for an unknown board.
bool BoardRecord(TProjectDocument& doc, const QString& name, TRecTab& rec)
{
    // The current distribution is answered from DonDist, so changes held there count even if the
    // stored record differs.
    if (doc.DonDist.DebR.tRec != kRecKan && !name.isEmpty() &&
        SameRef(doc.DonDist.Tab.TabData.RepTab.text(), name)) {
        rec = doc.DonDist.Tab;
        return true;
    }
    TIdx* item = nullptr;
    if (name.isEmpty() || !doc.TableauxItems().Dic().TryGetIdx(name, item))
        return false;
    TTRec r{};
    // Trunking is refused because its data sits in the Kan part of the record, and the Tab part
    // would be meaningless to the caller. `rec` is left untouched on failure.
    if (!doc.LitTabKan(name, r) || r.DebR.tRec == kRecKan)
        return false;
    rec = r.Tab;
    return true;
}

// The board's feeder in normal (backup) supply, read; false when none.
bool Feeder(TProjectDocument& doc, const QString& board, bool normal, TRecCir& rec)
{
    const int no = doc.Tableaux().NoCirAlimTab(board, normal);
    return no > 0 && doc.LitCir(no, rec);
}

const TIdx* CircuitItem(TProjectDocument& doc, const QString& mark)
{
    const int no = mark.isEmpty() ? 0 : doc.Circuits().NoItem(mark);
    return no > 0 ? doc.Circuits().GetIdx(no) : nullptr;
}

const TIdx* BoardItem(TProjectDocument& doc, const QString& name)
{
    TIdx* item = nullptr;
    // A dictionary hit counts only if the item really bears the requested name.
    return !name.isEmpty() && doc.TableauxItems().Dic().TryGetIdx(name, item) && SameRef(item->Repere, name) ? item
                                                                                                           : nullptr;
}

// The circuit's board, the current distribution when it names none.
QString BoardOf(const TProjectDocument& doc, const TRecCir& cir)
{
    const QString tab = cir.DataSais.TabAmont.text();
    return tab.isEmpty() ? doc.FCurDistrib.FName : tab;
}

// The busbar a circuit hangs from, or its own for a busbar without upstream one.
QString BusbarOf(const TRecCir& cir)
{
    const QString up = cir.DataSais.JdbAmont.text();
    if (cir.DataSais.TypRecepteur == 10 && up.isEmpty())
        return cir.CtrlX2.JdBAval.text();
    return up;
}

// The busbar where a new circuit goes: the one at the active view's insertion
// point (the circuit's place in the list, else the view's last circuit).
QString InsertionBusbar(TProjectDocument& doc, const TRecCir& cir)
{
    const int position = cir.DataSais.RepCir.isEmpty() ? 0 : doc.Circuits().NoItem(cir.DataSais.RepCir.text());
    return JdbPointInsertion(doc, position, BusbarOf(cir));
}

// Bit k stands for kind k, and a set bit masks it. Kinds 1 to 5, 7 to 9 and 13 to 15 end up
// masked; 6 and 10 end up offered even if the caller had masked them. Starting from 0, the mask
// becomes 58302.
void AddBoardKinds(TStyleMask& masked)
{
    for (int k = 1; k <= 10; ++k)
        masked |= TStyleMask(1) << k;
    for (int k = 13; k <= 15; ++k)
        masked |= TStyleMask(1) << k;
    masked &= ~(TStyleMask(1) << 6);
    masked &= ~(TStyleMask(1) << 10);
}

// Has to run after AddBoardKinds, which would mask kinds 1, 3 and 5 again. The 58302 that function
// builds from an empty mask becomes 58260 here.
void OfferVitalKinds(TStyleMask& masked)
{
    for (int k : {1, 3, 5})
        masked &= ~(TStyleMask(1) << k);
}

// Marks a circuit as part of the utility's link.
void MarkLiaisonDistributeur(TProjectDocument& doc, TRecCir& rec)
{
    rec.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    rec.RefCalculIz.clear();
    rec.RefCalculIk.setText(doc.FRecCan.DefVar.RefCalculIk.text().left(25));
    rec.MotifNonCalcul.setText(kMotifLiaison.left(50));
    rec.PosThermique = 4;
    InitLiaisonDistributeur(doc, rec, false);
    // Read after InitLiaisonDistributeur, so the check applies to the protection that call leaves.
    // A protection outside the accepted codes is replaced by kProtNone: code 7 stays on a circuit
    // of kind 10 but is dropped on one of kind 6.
    const uint8_t p = rec.DataSais.ProtBase;
    if (rec.DataSais.TypRecepteur == 6 && p != 1 && p != 11 && p != kProtNone)
        rec.DataSais.ProtBase = kProtNone;
    else if (rec.DataSais.TypRecepteur == 10 && p != 1 && p != 7 && p != 11 && p != kProtNone)
        rec.DataSais.ProtBase = kProtNone;
}

} // namespace

// Type 4 gives no filter here, whereas TabIsC14100 and FiltreStylesTypeReseau treat it like type
// 3. A value above 4 leaves the current filter in place.
void TypeReseauToFiltreStyle(TProjectDocument& doc, uint8_t typeReseau)
{
    switch (typeReseau) {
    case 0:
    case 1:
    case 4: SetFilter(doc, fs_Aucun); break;
    case 2: SetFilter(doc, fs_C14100); break;
    case 3: SetFilter(doc, fs_CircuitsVitaux); break;
    default: break;
    }
}

// Not a full inverse of TypeReseauToFiltreStyle: types 0 and 4 both became fs_Aucun there, so they
// come back as tr_Norme.
TTypeReseau FiltreStyleToTypeReseau(const TProjectDocument& doc)
{
    switch (Filter(doc)) {
    case fs_CircuitsVitaux: return TTypeReseau::tr_CirVitaux;
    case fs_C14100: return TTypeReseau::tr_AutreReferentiel;
    default: return TTypeReseau::tr_Norme;
    }
}

// Answers from the type recorded on the board when there is one, and sets the matching filter on
// the way. Type 0 means undetermined, and the answer is then worked out from the sources, the
// board's protection and its feeder. With `pourFiltreStyle` that work may climb to the boards
// upstream.
bool TabIsC14100(TProjectDocument& doc, const QString& tabName, bool pourFiltreStyle)
{
    TRecTab rec{};
    if (!BoardRecord(doc, tabName, rec))
        return false;
    switch (uint8_t(rec.TypeReseau)) {
    case 1: SetFilter(doc, fs_Aucun); return false;
    case 2: SetFilter(doc, fs_C14100); return true;
    case 3:
    case 4: SetFilter(doc, fs_CircuitsVitaux); return true;
    case 0: break;
    default: return false;
    }
    bool result = false;
    const uint8_t prot = rec.TabData.ProtTabN;
    const QString n = rec.TabData.CircAmontN.text(), s = rec.TabData.CircAmontS.text();
    if (!n.isEmpty() && UtilityNormal(doc)) {
        // The protection makes the board a candidate, and a readable feeder must confirm it. With
        // code 11 and no readable feeder the answer stays true; with a feeder under ordinary
        // calculation it turns false.
        result = prot == 7 || prot == 11 || prot == kProtNone;
        TRecCir feeder{};
        const bool hasFeeder = Feeder(doc, tabName, true, feeder);
        if (hasFeeder && result)
            result = feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
        if (!result && pourFiltreStyle && hasFeeder) {
            // These calls come back into TabIsC14100 for the feeder's own board, one level up, so
            // the question climbs the supply chain until a board gives an answer. `e` is what
            // protects the feeder from upstream, `j` the feeder's own protection; a 1 or 17 in
            // either ends the attempt.
            const uint8_t e = ProtAmontPourDomaineTarifJaune(doc, feeder, true, false, false);
            const uint8_t j = ProtAmontPourDomaineTarifJaune(doc, feeder, true, true, false);
            if (e != 1 && e != 17 && j != 1 && j != 17) {
                const TIdx* item = CircuitItem(doc, feeder.DataSais.RepCir.text());
                const QString upper = item ? item->Cir.TabAmont.text() : QString();
                TRecCir upFeeder{};
                // Without a normal feeder the upper board is the top of the chain, and the board
                // below it belongs to the domain whatever `e` is; code 11 also selects the
                // vital-circuits filter.
                if (!Feeder(doc, upper, true, upFeeder)) {
                    if (e == 11)
                        SetFilter(doc, fs_CircuitsVitaux);
                    result = true;
                } else {
                    // The call serves for the filter it leaves in the document, which decides the
                    // result on the next line; the mask it fills is thrown away.
                    TStyleMask ignored = 0;
                    FiltreStylesDomaineC14100(doc, ignored, upFeeder);
                    result = Filter(doc) == fs_CircuitsVitaux;
                }
            }
        }
    }
    // Backup is considered when the normal supply gave no, and only through a circuit of its own:
    // if both supplies name the same circuit, the normal test has already settled the matter.
    if (!result && NatSource(doc, false) == kSourceBranchementSurveille && !s.isEmpty() && !SameRef(s, n)) {
        result = prot == 7 || prot == 11 || prot == kProtNone;
        TRecCir feeder{};
        if (result && Feeder(doc, tabName, false, feeder))
            result = feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    }
    return result;
}

bool CurTabIsC14100(TProjectDocument& doc) { return TabIsC14100(doc, doc.FCurDistrib.FName, false); }

bool TabCirAlimIsC14100(TProjectDocument& doc, const QString& tabName)
{
    const QString name = tabName.isEmpty() ? doc.FCurDistrib.FName : tabName;
    TRecTab rec{};
    if (!BoardRecord(doc, name, rec))
        return false;
    bool result = false;
    if (UtilityNormal(doc)) {
        TRecCir feeder{};
        // A feeder that is missing or cannot be read counts as a yes, so a board supplied without
        // any circuit is reported as belonging to the domain. The backup test further down follows
        // the same rule.
        result = !Feeder(doc, name, true, feeder) || feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    }
    if (!result && NatSource(doc, false) == kSourceBranchementSurveille &&
        !SameRef(rec.TabData.CircAmontN.text(), rec.TabData.CircAmontS.text())) {
        TRecCir feeder{};
        result = !Feeder(doc, name, false, feeder) || feeder.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    }
    return result;
}

// The busbar's recorded type takes precedence over the board's. Without a monitored normal supply,
// or under a distribution that is not a board, the answer stays 1.
TTypeReseau TypeReseauAlimCir(TProjectDocument& doc, const TRecCir& rec)
{
    uint8_t result = 1;
    if (UtilityNormal(doc)) {
        const QString tab = rec.DataSais.TabAmont.text();
        const int b = doc.Circuits().SearchJdb(tab, rec.DataSais.JdbAmont.text());
        if (const TIdx* busbar = b > 0 ? doc.Circuits().GetIdx(b) : nullptr)
            result = busbar->TypeReseau;
        else if (doc.DistribIsTab(tab)) {
            const TIdx* board = BoardItem(doc, tab);
            result = board ? board->TypeReseau : 0;
        }
    }
    // For an undetermined type the filter of an earlier call is kept. ControlCircuitNonCalc
    // depends on this: its case 0 is reached with a filter that was already active.
    if (result != 0)
        TypeReseauToFiltreStyle(doc, result);
    return TTypeReseau(result);
}

TTypeReseau TypeReseauDistribution(TProjectDocument& doc, const QString& repere)
{
    const TTypeReseau t = doc.DistribIsTab(repere) ? TypeReseauTableau(doc, repere, false) : TTypeReseau::tr_Norme;
    // Needed although TypeReseauTableau also sets the filter, because that function can return
    // early, for instance with a recorded type, without touching it.
    TypeReseauToFiltreStyle(doc, uint8_t(t));
    return t;
}

TTypeReseau TypeReseauTableau(TProjectDocument& doc, const QString& repTab, bool aDeterminer)
{
    const TIdx* item = BoardItem(doc, repTab);
    if (!UtilityNormal(doc) || !item)
        return TTypeReseau::tr_Norme;
    const uint8_t stored = item->TypeReseau;
    // `aDeterminer` forces a fresh computation; otherwise a recorded type is returned as it is and
    // the filter does not change.
    if (!aDeterminer && stored != 0)
        return TTypeReseau(stored);
    TRecTab rec{};
    if (!BoardRecord(doc, repTab, rec) || rec.HorsData.ModeTab == 3)
        return TTypeReseau::tr_Norme;
    uint8_t result = stored;
    const uint8_t prot = rec.TabData.ProtTabN;
    // A main board is judged on its own protection alone: 1 or 17 gives type 1, 11 gives 3,
    // kProtNone gives 2. Another code keeps the recorded type.
    if (doc.TabIsTGBTN(repTab)) {
        if (prot == 1 || prot == 17)
            result = 1;
        else if (prot == 11)
            result = 3;
        else if (prot == kProtNone)
            result = 2;
    } else {
        TRecCir feeder{};
        if (Feeder(doc, repTab, true, feeder)) {
            // Keep both calls ahead of the test: besides returning a protection they can change
            // the document's filter, and when no code 1 is found the type is derived from that
            // filter.
            const uint8_t e = ProtAmontPourDomaineTarifJaune(doc, feeder, true, false, false);
            const uint8_t j = ProtAmontPourDomaineTarifJaune(doc, feeder, true, true, false);
            if (prot == 1 || feeder.DataSais.ProtBase == 1 || e == 1 || j == 1)
                result = 1;
            else
                result = uint8_t(FiltreStyleToTypeReseau(doc));
        }
    }
    TypeReseauToFiltreStyle(doc, result);
    return TTypeReseau(result);
}

bool TabMajTypeReseau(TProjectDocument& doc, TRecTab& rec)
{
    const TTypeReseau before = rec.TypeReseau;
    // The closing step runs whatever leaves the computation.
    struct Close {
        // Held by reference so that the destructor sees the final type, while `before` is a copy
        // of the initial one. The destructor changes the check flags and not the type, so the
        // value returned at the end is unaffected.
        TRecTab& rec;
        TTypeReseau before;
        ~Close()
        {
            // The flags are reset on the change to this type, not on later runs, so flags altered
            // afterwards survive as long as the type stays the same.
            if (rec.TypeReseau != before && rec.TypeReseau == TTypeReseau::tr_AutreReferentiel) {
                rec.IsCalcSI = false;
                rec.IsCalcDU = false;
                rec.IsCalcCI = false;
                rec.IsCalcCC = false;
                rec.IsVerifIcu = true;
            }
        }
    } close{rec, before};
    const QString n = rec.TabData.CircAmontN.text();
    const uint8_t prot = rec.TabData.ProtTabN;
    if (!UtilityNormal(doc) || n.isEmpty()) {
        rec.TypeReseau = TTypeReseau::tr_Norme;
    } else if (doc.TabIsTGBTN(rec.TabData.RepTab.text())) {
        if (prot == 1 || prot == 17)
            rec.TypeReseau = TTypeReseau::tr_Norme;
        else if (prot == 11)
            rec.TypeReseau = TTypeReseau::tr_CirVitaux;
        else if (prot == kProtNone)
            rec.TypeReseau = TTypeReseau::tr_AutreReferentiel;
    } else {
        TRecCir feeder{};
        const int no = doc.Circuits().NoItem(n);
        if (no <= 0 || !doc.LitCir(no, feeder)) {
            rec.TypeReseau = TTypeReseau::tr_Norme;
        } else {
            uint8_t a = uint8_t(feeder.TypeReseau);
            // A feeder with no recorded type takes the type of the busbar or board it hangs from,
            // provided its board is known. This lookup also updates the document's filter.
            if (a == 0 && BoardItem(doc, feeder.DataSais.TabAmont.text()))
                a = uint8_t(TypeReseauAlimCir(doc, feeder));
            // The feeder's type sets the frame and the board's protection refines it. Under a
            // feeder of type 3, protection 1 gives tr_Norme, 11 gives tr_CirVitaux and kProtNone
            // passes the 3 on; with another code the board keeps the type it had.
            if (a == 0 || a == 1)
                rec.TypeReseau = TTypeReseau::tr_Norme;
            else if (a == 2 || a == 3) {
                if (prot == 1)
                    rec.TypeReseau = TTypeReseau::tr_Norme;
                else if (prot == 11)
                    rec.TypeReseau = TTypeReseau::tr_CirVitaux;
                else if (prot == kProtNone)
                    rec.TypeReseau = TTypeReseau(a);
            } else if (a == 4)
                rec.TypeReseau = TTypeReseau::tr_CirVitauxNorme;
        }
    }
    return rec.TypeReseau != before;
}

bool IsCirCalculComplet(const TProjectDocument& doc, const TRecCir& rec)
{
    const bool allChecks = rec.IsCalcSI && rec.IsCalcDU && rec.IsCalcCI && rec.IsCalcCC;
    if (allChecks && (rec.IsVerifIcu || NatSource(doc, true) == kSourceBatterie))
        return true;
    const uint8_t prot = rec.DataSais.ProtBase;
    // True for a breaker whose breaking capacity is not verified. Such a circuit escapes the
    // refusal below, but is then complete only with CirVariateur set, or as kind 10 with CirAttr1
    // at 1. A circuit without a breaker is refused if CI and CC are both on while SI is off, yet
    // accepted once CC is off.
    const bool b = !rec.IsVerifIcu && IsBreakerKind(prot);
    if (!b && rec.IsCalcCC && rec.IsCalcCI)
        return false;
    if (rec.CirVariateur)
        return true;
    if (!IsBreakerKind(prot))
        return true;
    return rec.DataSais.TypRecepteur == 10 && rec.CirAttr1 == 1;
}

bool ControlCircuitNonCalc(TProjectDocument& doc, TRecCir& rec, bool initialize)
{
    bool result = false;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool onBoard = doc.DistribIsTab(doc.FCurDistrib.FName);
    if ((kind == 6 || kind == 10) && onBoard) {
        // Must come before the filter is read below, since this call sets it from the type of the
        // feeding busbar or board.
        const uint8_t t = uint8_t(TypeReseauAlimCir(doc, rec));
        const bool other = rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
        // Acts when the circuit's marking and the filter disagree. A circuit already marked as the
        // utility's link under an active filter is left alone, and so is an ordinary circuit
        // without a filter; the function then returns false.
        if (other != (Filter(doc) != fs_Aucun)) {
            if (Filter(doc) == fs_Aucun) {
                rec.TypeReseau = TTypeReseau::tr_Norme;
                const TOptCalc& o = doc.FOptCalc.OptCalc;
                // Without `initialize` the circuit keeps its own check flags, and these decide
                // between complete and partial calculation.
                if (initialize) {
                    rec.IsCalcSI = o.IsCalcSI;
                    rec.IsCalcDU = o.IsCalcDU;
                    rec.IsCalcCI = o.IsCalcCI;
                    rec.IsCalcCC = o.IsCalcCC;
                    rec.IsVerifIcu = o.IsVerifIcu && NatSource(doc, true) != kSourceBatterie;
                }
                const bool all = rec.IsCalcSI && rec.IsCalcDU && rec.IsCalcCI && rec.IsCalcCC;
                if (all && (rec.IsVerifIcu || NatSource(doc, true) == kSourceBatterie)) {
                    rec.CirCalcule = TTypeCalcul::tc_Complet;
                    rec.MotifNonCalcul.clear();
                } else {
                    rec.CirCalcule = TTypeCalcul::tc_Partiel;
                    // For a partial calculation the reason is erased only if it is the link's own
                    // text; a reason given for something else is kept.
                    if (rec.MotifNonCalcul.text() == kMotifLiaison)
                        rec.MotifNonCalcul.clear();
                }
                if (rec.CirCalcule == TTypeCalcul::tc_Complet && !IsCirCalculComplet(doc, rec))
                    rec.CirCalcule = TTypeCalcul::tc_Partiel;
                rec.RefCalculIz.setText(doc.FRecCan.DefVar.RefCalculIz.text().left(25));
                rec.RefCalculIk.setText(doc.FRecCan.DefVar.RefCalculIk.text().left(25));
            } else {
                const uint8_t prot = rec.DataSais.ProtBase;
                switch (t) {
                case 0: {
                    const uint8_t e = ProtAmontPourDomaineTarifJaune(doc, rec, true, false, false);
                    const uint8_t j = ProtAmontPourDomaineTarifJaune(doc, rec, true, true, false);
                    // Compares a code with the circuit's own protection and with both upstream
                    // answers. If 1 and 10 are absent from the three, the circuit is part of the
                    // utility's link. If 10 is present the type is tr_CirVitaux, and with 1 alone
                    // it is tr_CirVitauxNorme.
                    const auto any = [&](uint8_t v) { return prot == v || e == v || j == v; };
                    if (!any(1) && !any(10)) {
                        MarkLiaisonDistributeur(doc, rec);
                    } else {
                        rec.TypeReseau = TTypeReseau::tr_CirVitaux;
                        if (!any(10))
                            rec.TypeReseau = TTypeReseau::tr_CirVitauxNorme;
                    }
                    break;
                }
                case 1: rec.TypeReseau = TTypeReseau::tr_Norme; break;
                case 2:
                    MarkLiaisonDistributeur(doc, rec);
                    rec.TypeReseau = TTypeReseau::tr_AutreReferentiel;
                    break;
                // Under a vital-circuits supply, protection 1 ends the link and brings back a
                // complete calculation, 10 gives the mixed type, and other codes extend the link
                // to this circuit.
                case 3:
                    rec.TypeReseau = TTypeReseau::tr_CirVitaux;
                    if (prot == 1) {
                        rec.TypeReseau = TTypeReseau::tr_Norme;
                        rec.CirCalcule = TTypeCalcul::tc_Complet;
                        rec.MotifNonCalcul.clear();
                    } else if (prot == 10) {
                        rec.TypeReseau = TTypeReseau::tr_CirVitauxNorme;
                    } else {
                        MarkLiaisonDistributeur(doc, rec);
                    }
                    break;
                case 4: rec.TypeReseau = TTypeReseau::tr_CirVitauxNorme; break;
                default: break;
                }
            }
            // Within this block the marking can be present here only if a case above has just set
            // it, so the check flags are cleared once for those cases.
            if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel) {
                rec.IsCalcSI = false;
                rec.IsCalcDU = false;
                rec.IsCalcCI = false;
                rec.IsCalcCC = false;
                rec.IsVerifIcu = false;
                rec.RefCalculIz.clear();
                rec.RefCalculIk.setText(doc.FRecCan.DefVar.RefCalculIk.text().left(25));
                rec.MotifNonCalcul.setText(kMotifLiaison.left(50));
            }
            result = true;
        }
        // An undetermined supply type is 0 as well, in which case the circuit's type remains to be
        // determined.
        if (rec.TypeReseau == TTypeReseau::tr_Inconnu)
            rec.TypeReseau = TTypeReseau(t);
    } else if (rec.TypeReseau == TTypeReseau::tr_Inconnu) {
        rec.TypeReseau = TTypeReseau::tr_Norme;
    }
    const TEditRules& rules = EditRules();
    if (rules.AppliqueOptionSansCalcCC)
        rules.AppliqueOptionSansCalcCC(doc, rec);
    // Done between the two rule hooks: it can override a flag left by the first, and the second
    // then checks the final flags. Changes made from here on do not show in the returned value.
    if (const TCAmont* amont = doc.Amont(); amont && amont->FData.IsAlimVariatA)
        rec.IsVerifIcu = false;
    if (rules.CoherenceCirCalcule)
        rules.CoherenceCirCalcule(doc, rec);
    return result;
}

void AffectPolarite(TProjectDocument& doc, bool alimParT, TContenu polCab, QString& repPh)
{
    if (doc.GetModifInterdite() || NatSource(doc, true) == kSourceBatterie) {
        repPh.clear();
        return;
    }
    const int c = int(polCab);
    const qsizetype n = repPh.size();
    // Drops a phase text whose length does not suit the polarity. For polarity 5 or 6 a single
    // phase is kept, while two or three are cleared.
    if ((n == 1 && ((c >= 1 && c <= 4) || (c >= 7 && c <= 9))) || (n == 2 && c >= 1 && c <= 6) ||
        (n == 3 && (c == 5 || c == 6 || c == 8 || c == 9)) || n > 3)
        repPh.clear();
    const TTRec& up = doc.FRecFer.Amont;
    const QString s = alimParT ? up.Tab.HorsData.RepartiPhase.text() : up.Kan.HorsData.RepartiPhase.text();
    // The upstream distribution's phases replace the circuit's own where they leave no choice.
    // With polarity 5 and "123" upstream, a circuit on "2" keeps it and one on "12", cleared
    // above, gets "1"; with "3" upstream either one gets "3".
    if ((c >= 1 && c <= 4) || ((c == 5 || c == 6) && s.size() < 3) || ((c == 8 || c == 9) && s.size() == 2))
        repPh = s;
    else if (!repPh.isEmpty())
        repPh = repPh.left(4);
    else
        repPh = (c == 5 || c == 6) ? QStringLiteral("1") : QStringLiteral("12");
}

// Finds the protection that covers a circuit by climbing first the busbars of its board, then the
// distributions above, until a code other than kProtNone turns up. The same kProtNone is returned
// when the circuit lies outside the domain, so callers cannot tell the two cases apart. The
// opening check can also change the document's filter.
uint8_t ProtAmontPourDomaineTarifJaune(TProjectDocument& doc, const TRecCir& rec, bool pourFiltreStyle,
                                       bool surCircuit, bool pourControle)
{
    uint8_t answer = kProtNone;
    const QString b = BoardOf(doc, rec);
    if (!UtilityNormal(doc) || !TabIsC14100(doc, b, true))
        return answer;
    // The circuit's own mode comes first and 0 defers to the document's option. Mode 3 makes the
    // climb follow backup protections and backup feeders.
    uint8_t mode = rec.DataSais.ModeCir;
    if (mode == 0)
        mode = doc.FOptGen.OptAffiche.TypeArbo;
    if (surCircuit) {
        answer = rec.DataSais.ProtBase;
        // For a control, a circuit not marked as the utility's link counts as protected by code 1:
        // a protection of 7 under complete calculation is returned as 1.
        if (pourControle && answer != 1 && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
            answer = 1;
        return answer;
    }
    TListCircuits& circuits = doc.Circuits();
    // For the style filter a circuit that is itself a busbar without an upstream one starts the
    // climb from its own busbar; otherwise the climb starts from the upstream busbar.
    QString busbar = pourFiltreStyle ? BusbarOf(rec) : rec.DataSais.JdbAmont.text();
    QSet<QString> seen;
    // Busbars already visited are remembered in upper case, so a loop in the data ends the climb.
    // A busbar outside the utility's link ends it too, with code 1.
    while (answer == kProtNone && !busbar.isEmpty() && !seen.contains(busbar.toUpper())) {
        seen.insert(busbar.toUpper());
        const int no = circuits.SearchJdb(b, busbar);
        TRecCir jdb{};
        if (no <= 0 || !doc.LitCir(no, jdb))
            break;
        answer = jdb.CirCalcule == TTypeCalcul::tc_AutreReferentiel ? jdb.DataSais.ProtBase : uint8_t(1);
        busbar = jdb.DataSais.JdbAmont.text();
    }
    // The walk up the distributions from the circuit's board.
    QString dist = b;
    seen.clear();
    while (answer == kProtNone && !dist.isEmpty() && !seen.contains(dist.toUpper())) {
        seen.insert(dist.toUpper());
        TTRec r{};
        if (!doc.LitTabKan(dist, r))
            break;
        if (!TabIsC14100(doc, b, false))
            return 1;
        const bool kan = r.DebR.tRec == kRecKan;
        // Trunking is passed through as unprotected, and the climb goes on to its feeder. A board
        // on kProtNone, fed by a circuit also on kProtNone from a board on 11, gives 11.
        answer = kan ? uint8_t(kProtNone) : (mode == 3 ? r.Tab.TabData.ProtTabS : r.Tab.TabData.ProtTabN);
        if (answer != kProtNone)
            break;
        const QString feeder = kan                ? r.Kan.KanData.CircAmontKan.text()
                               : mode == 3 ? r.Tab.TabData.CircAmontS.text()
                                           : r.Tab.TabData.CircAmontN.text();
        TRecCir f{};
        if (feeder.isEmpty() || !doc.LitCir(feeder, f))
            break;
        answer = f.DataSais.ProtBase;
        dist = f.DataSais.TabAmont.text();
    }
    return answer;
}

TFiltreStyles TypeFiltreStylesPourDomaineTarifJaune(TProjectDocument& doc, const TRecCir& rec, bool surCircuit)
{
    if (!UtilityNormal(doc) || !TabIsC14100(doc, BoardOf(doc, rec), true))
        return fs_Aucun;
    const uint8_t j = ProtAmontPourDomaineTarifJaune(doc, rec, true, surCircuit, true);
    if (j == 1 || doc.CurTabIdx().IdxDist <= 0)
        return fs_Aucun;
    // Codes 10 and 11 select the vital circuits; the rest, including kProtNone when the climb
    // found nothing, select fs_C14100.
    return j == 10 || j == 11 ? fs_CircuitsVitaux : fs_C14100;
}

// The result says whether recorded types were enough to decide. True with the filter at fs_Aucun
// means no restriction; false means the busbar or board has no usable type and the caller must
// work it out another way.
bool FiltreStylesTypeReseau(TProjectDocument& doc, TStyleMask& masked, const TRecCir& cir)
{
    SetFilter(doc, fs_Aucun);
    const QString board = BoardOf(doc, cir);
    if (!UtilityNormal(doc) || !doc.DistribIsTab(board))
        return true;
    // A replaced circuit is judged where it hangs, a new one where it will be inserted.
    const QString busbar = doc.FIsReplaceCir ? cir.DataSais.JdbAmont.text() : InsertionBusbar(doc, cir);
    uint8_t type = 0;
    if (!busbar.isEmpty()) {
        const int no = doc.Circuits().SearchJdb(board, busbar);
        const TIdx* item = no > 0 ? doc.Circuits().GetIdx(no) : nullptr;
        type = item ? item->TypeReseau : 0;
    } else {
        const TIdx* item = BoardItem(doc, board);
        if (!item)
            return false;
        type = item->TypeReseau;
    }
    switch (type) {
    case 1: return true;
    case 2: SetFilter(doc, fs_C14100); break;
    case 3:
    case 4: SetFilter(doc, fs_CircuitsVitaux); break;
    default: return false;
    }
    AddBoardKinds(masked);
    if (Filter(doc) == fs_CircuitsVitaux)
        OfferVitalKinds(masked);
    return true;
}

void FiltreStylesDomaineC14100(TProjectDocument& doc, TStyleMask& masked, const TRecCir& cir)
{
    SetFilter(doc, fs_Aucun);
    if (!UtilityNormal(doc))
        return;
    // The mask is tried on a copy, and the caller's own is updated once the recorded types have
    // given an answer.
    TStyleMask probe = masked;
    if (FiltreStylesTypeReseau(doc, probe, cir)) {
        masked = probe;
        return;
    }
    SetFilter(doc, fs_Aucun);
    const QString board = BoardOf(doc, cir);
    if (!doc.DistribIsTab(board) || !TabIsC14100(doc, board, true))
        return;
    const QString busbar = doc.FIsReplaceCir ? cir.DataSais.JdbAmont.text() : BusbarOf(cir);
    if (!busbar.isEmpty()) {
        const int no = doc.Circuits().SearchJdb(board, busbar);
        TRecCir jdb{};
        // A busbar outside the utility's link ends the work here, with the caller's mask
        // unchanged.
        if (no > 0 && doc.LitCir(no, jdb) && jdb.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
            return;
    }
    const uint8_t j = ProtAmontPourDomaineTarifJaune(doc, cir, true, false, true);
    if ((j == 0 || j == 7 || j == 10 || j == 11 || j == kProtNone) && doc.CurTabIdx().IdxDist > 0) {
        TRecTab cur{};
        if (BoardRecord(doc, doc.FCurDistrib.FName, cur)) {
            // Kinds are masked according to the protection of the current distribution, while the
            // filter depends on `j` alone.
            const uint8_t p = cur.TabData.ProtTabN;
            if (p == 7 || p == 10 || p == 11 || p == kProtNone)
                AddBoardKinds(masked);
        }
        SetFilter(doc, fs_C14100);
    }
    // Comes last so that the vital circuits win over fs_C14100 set just above, and so that their
    // kinds are offered again after the masking. With `j` at 11, a current board on kProtNone and
    // an empty mask, the mask goes to 58302 and then to 58260.
    if (j == 10 || j == 11) {
        OfferVitalKinds(masked);
        SetFilter(doc, fs_CircuitsVitaux);
    }
}

} // namespace fer
