// Project window: reading, writing and deleting circuits with the consequences
// of a change (phase balancing, revision index, board flags).
#include "projectwindow/mdi_child.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/project_lists.h"

#include "catalogues/liste_cir_classe_conso.h"
#include "curves/sel_crb_frm.h"
#include "helpers/fer_exceptions.h"
#include "services/main_window_services.h"
#include "helpers/message_dialogs.h"
#include "document/record_compare.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace fer {

namespace {

QString F3(double v) { return QString::asprintf("%.3f", v); }

// Whether two values differ once written with three decimals. Equal values of the
// same sign write the same text: only others are written.
bool DiffersAt3(double a, double b)
{
    if (a == b && std::signbit(a) == std::signbit(b))
        return false;
    return F3(a) != F3(b);
}

// Two contents that differ only by the protective conductor.
bool SameButProtective(TContenu a, TContenu b)
{
    using C = TContenu;
    auto pair = [&](C x, C y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(C::tc3PT, C::tc3P) || pair(C::tc3PNT, C::tc3PN) || pair(C::tc3PNT, C::tc3PPEN) ||
           pair(C::tc3PN, C::tc3PPEN) || pair(C::tcPNT, C::tcPN) || pair(C::tc2PT, C::tc2P);
}

bool DescriptiveChange(const TRecCir& r, const TRecCir& o)
{
    return TextDiffers(r.DataSais.zDesiCir, o.DataSais.zDesiCir) || TextDiffers(r.DataSais.RepCir, o.DataSais.RepCir) ||
           TextDiffers(r.DataSais.Style, o.DataSais.Style) || BytesDiffer(r.Textes, o.Textes) ||
           BytesDiffer(r.IdArticlesAppareils, o.IdArticlesAppareils);
}

bool CalculationChange(const TRecCir& r, const TRecCir& o)
{
    // The parts are read in place (they are byte-aligned), not copied.
    const TCirDataSais &s = r.DataSais, &t = o.DataSais;
    const TCirResultForc &f = r.DataForc, &g = o.DataForc;
    const TCirResultats &x = r.DataResult, &y = o.DataResult;
    const TCirCtrlX1 &c1 = r.CtrlX1, &d1 = o.CtrlX1;
    const TCirCtrlX2 &c2 = r.CtrlX2, &d2 = o.CtrlX2;
    using C = TContenu;
    if (TextDiffers(s.TabAmont, t.TabAmont) || DiffersAt3(x.IBC, y.IBC) || TextDiffers(s.JdbAmont, t.JdbAmont) ||
        s.CabContenu != t.CabContenu || s.NbRecept != t.NbRecept || s.Longueur != t.Longueur ||
        s.ProtBase != t.ProtBase || s.ProtUC != t.ProtUC || s.DistOrigine != t.DistOrigine || s.ModeCir != t.ModeCir ||
        TextDiffers(s.PtRecepteur, t.PtRecepteur) || TextDiffers(s.TypCable, t.TypCable) || s.AmeCable != t.AmeCable ||
        s.CabMode != t.CabMode || TextDiffers(s.Pose, t.Pose) || s.Dist1erRecep != t.Dist1erRecep ||
        DiffersAt3(s.DUmax, t.DUmax) || DiffersAt3(s.KT, t.KT) || DiffersAt3(s.KN, t.KN) || DiffersAt3(s.KexP, t.KexP) ||
        DiffersAt3(s.KFoison, t.KFoison) || s.TypRecepteur != t.TypRecepteur || f.NBCPH != g.NBCPH || f.SPH != g.SPH)
        return true;
    const C content = s.CabContenu;
    if ((content == C::tc3PNT || content == C::tc3PN || content == C::tcPNT || content == C::tcPN) &&
        (f.NBCN != g.NBCN || f.SN != g.SN))
        return true;
    if (!(content == C::tc3P || content == C::tc3PN || content == C::tcPN || content == C::tc2P) &&
        (f.NBCPE != g.NBCPE || f.SPE != g.SPE))
        return true;
    return !f.RefInterne.equals(g.RefInterne) || DiffersAt3(f.ProtCalibre, g.ProtCalibre) ||
           DiffersAt3(f.INSUR, g.INSUR) || DiffersAt3(f.INCC, g.INCC) || x.NbCab != y.NbCab ||
           TextDiffers(c1.FicConst, d1.FicConst) || c1.Tempo != d1.Tempo || DiffersAt3(c1.zzIrDiff, d1.zzIrDiff) ||
           c1.zzTempoDiff != d1.zzTempoDiff || DiffersAt3(s.CosPhi, t.CosPhi) || DiffersAt3(s.kUtil, t.kUtil) ||
           c2.ULMaxi != d2.ULMaxi;
}

// Terminals and cables as they were leave the board's terminal mark as it is.
bool TerminalsChanged(const TRecCir& rec, const TRecCir& oldRec)
{
    return BytesDiffer(rec.Bornier, oldRec.Bornier) || rec.TypeBorne != oldRec.TypeBorne ||
           rec.DataResult.NbCab != oldRec.DataResult.NbCab ||
           TextDiffers(rec.DataResult.Cable, oldRec.DataResult.Cable) ||
           TextDiffers(rec.DataResult.Neutre, oldRec.DataResult.Neutre) ||
           TextDiffers(rec.DataResult.PE, oldRec.DataResult.PE);
}

// What the enclosure shows of the circuit as it was leaves the board's
// drawing mark as it is. The parts are read in place (they are byte-aligned),
// not copied.
bool EnclosureChanged(const TRecCir& rec, const TRecCir& oldRec)
{
    const TCirDataUnif &u = rec.DataUnif, &v = oldRec.DataUnif;
    const TCirResultForc &f = rec.DataForc, &g = oldRec.DataForc;
    const TCirResultats &x = rec.DataResult, &y = oldRec.DataResult;
    const TCirDataSais &s = rec.DataSais, &o = oldRec.DataSais;
    return std::memcmp(u.Symboles, v.Symboles, sizeof u.Symboles) != 0 ||
           std::memcmp(u.IdArticles, v.IdArticles, sizeof u.IdArticles) != 0 ||
           BytesDiffer(rec.IdArticlesAppareils, oldRec.IdArticlesAppareils) ||
           BytesDiffer(rec.Appareil2Data, oldRec.Appareil2Data) || BytesDiffer(rec.ReperesApp, oldRec.ReperesApp) ||
           TextDiffers(f.RefInterne, g.RefInterne) || TextDiffers(f.RefInterneDTH, g.RefInterneDTH) ||
           TextDiffers(f.ProtFamille1, g.ProtFamille1) || TextDiffers(f.ProtFamille2, g.ProtFamille2) ||
           TextDiffers(f.ProtFamille3, g.ProtFamille3) ||
           bool(rec.DataComplement.CdeIntegre) != bool(oldRec.DataComplement.CdeIntegre) ||
           !s.RepereCable.equals(o.RepereCable) || x.NbCab != y.NbCab || !x.Cable.equals(y.Cable) ||
           !x.Neutre.equals(y.Neutre) || !x.PE.equals(y.PE) || s.Longueur != o.Longueur ||
           !s.TypCable.equals(o.TypCable) || s.AmeCable != o.AmeCable || s.CabMode != o.CabMode ||
           !s.Pose.equals(o.Pose) || !rec.CableCodeConstTKR.equals(oldRec.CableCodeConstTKR);
}

// Whether the distribution named `reference` leaves both marks of a written
// circuit as they are (found as LitTabKan finds it): not found, or of a kind
// that bears neither, or bearing both already (a calculation run writes
// every circuit of a board after the first one marked it). Only the few bytes
// looked at are read; false when they cannot be read in place, and the
// board is then read whole.
bool BoardMarksSet(TMDIChild& doc, const QString& reference)
{
    if (reference.isEmpty())
        return true;
    TAfrListItems* list = &doc.TableauxItems();
    int index = list->NoItem(reference);
    std::size_t nameAt = offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab);
    if (index <= 0) {
        list = &doc.KanaPrefsItems();
        index = list->NoItem(reference);
        nameAt = offsetof(TRecKan, KanData) + offsetof(TKanData, RepKan);
        if (index <= 0)
            return true;
    }
    char head[offsetof(TRecKan, KanData) + offsetof(TKanData, RepKan) + sizeof(WideText<26>)];
    static_assert(sizeof head >= offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab) + sizeof(WideText<26>));
    if (!list->ReadStoredPart(index, 0, int32_t(nameAt + sizeof(WideText<26>)), head))
        return false;
    WideText<26> name;
    std::memcpy(&name, head + nameAt, sizeof name);
    if (!SameRef(name, reference))
        return true;
    const uint8_t t = uint8_t(head[offsetof(TDebRec, tRec)]);
    std::size_t redrawAt = 0, terminalsAt = 0;
    if (t == kRecTab || t == kRecTransfo || t == kRecJdb) {
        redrawAt = offsetof(TRecTab, RecalculerMeA);
        terminalsAt = offsetof(TRecTab, BornesModifies);
    } else if (t == kRecKan) {
        redrawAt = offsetof(TRecKan, RecalculerMeA);
        terminalsAt = offsetof(TRecKan, BornesModifies);
    } else {
        return true;
    }
    static_assert(offsetof(TRecTab, BornesModifies) - offsetof(TRecTab, RecalculerMeA) < 16 &&
                  offsetof(TRecKan, BornesModifies) - offsetof(TRecKan, RecalculerMeA) < 16);
    uint8_t marks[16];
    const auto size = int32_t(terminalsAt - redrawAt + 1);
    if (!list->ReadStoredPart(index, int32_t(redrawAt), size, marks))
        return false;
    const bool redraw = marks[0] != 0;
    const auto terminals = static_cast<TBorneState>(marks[terminalsAt - redrawAt]);
    return redraw && terminals == TBorneState::tbs_Recalculer;
}

} // namespace

bool TMDIChild::LitCir(const QString& repCir, TRecCir& rec)
{
    const int item = FCircuits->NoItem(repCir);
    if (item < 1) {
        rec = TRecCir{};
        return false;
    }
    return LitCir(item, rec);
}

bool TMDIChild::LitCir(int item, TRecCir& rec)
{
    rec = TRecCir{};
    if (item <= 0)
        return false;
    TRecordStore store(*this);
    try {
        if (item >= kAssocCirBase) {
            if (item - kAssocCirBase >= 1 && item - kAssocCirBase <= FCircuitsAsso->Count())
                store.ReadRecord(*FCircuitsAsso, item - kAssocCirBase, &rec);
        } else if (item <= FCircuits->Count()) {
            store.ReadRecord(*FCircuits, item, &rec);
        }
    } catch (const EFerError& e) {
        ShowMessageEx(e.message());
        rec = TRecCir{};
    }
    // A rate of 0 is no conversion, as on writing: a price read as 0 would be
    // written back as 0.
    const float rate = TauxConv();
    if (rate != 1.0f && rate != 0.0f && rec.DataResult.PrixLiaison < 1e10f)
        rec.DataResult.PrixLiaison = rec.DataResult.PrixLiaison * rate;
    return !rec.DataSais.RepCir.isEmpty();
}

float TMDIChild::PrixLiaisonStocke(float prix) const
{
    // A price of 1e10 or more is read as stored: it is written back as it is.
    const float rate = TauxConv();
    if (rate != 1.0f && rate != 0.0f && prix < 1e10f)
        return prix / rate;
    return prix;
}

bool TMDIChild::LitCirAss(int item, TRecCir& rec)
{
    if (item > kAssocCirBase)
        item -= kAssocCirBase;
    if (item < 1 || item > FCircuitsAsso->Count()) {
        rec = TRecCir{};
        return false;
    }
    return LitCir(item + kAssocCirBase, rec);
}

bool TMDIChild::LitCirLocal(int row, TRecCir& rec)
{
    if (row < 1 || row >= int(FCurDistrib.FPCirDist.size())) {
        rec = TRecCir{};
        return false;
    }
    return LitCir(FCurDistrib.FPCirDist[size_t(row)], rec);
}

bool TMDIChild::EcritCir(const QString& repCir, const TRecCir& rec, const TRecCir* oldRec)
{
    const int index = FCircuits->NoItem(repCir);
    if (index < 1)
        return false;
    return EcritCir(index, rec, true, oldRec);
}

bool TMDIChild::EcritCirAss(int index, const TRecCir& rec)
{
    return EcritCir(index > kMaxCirNumber ? index : index + kAssocCirBase, rec, true, &rec);
}

bool TMDIChild::EcritCir(int index, TRecCir rec, bool controlEquilibre, const TRecCir* oldRec)
{
    if (index <= 0 || rec.DataSais.RepCir.isEmpty())
        return false;
    // The slot that the record goes to. A record that does not match its index
    // item is refused before anything else is touched: the item of the other
    // circuit keeps its state and revision index, as its record does.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool circuitList = (kind >= 1 && kind <= 10) || index < kAssocCirBase;
    TAfrListItems& list = circuitList ? *FCircuits : *FCircuitsAsso;
    const int number = circuitList ? index : index - kAssocCirBase;
    const TIdx* item = list.GetIdx(number);
    if (!item || (!circuitList && index <= kAssocCirBase))
        return false;
    if (!item->Repere.equals(rec.DataSais.RepCir, Qt::CaseInsensitive)) {
        MessageDlgEx(QStringLiteral("Erreur d'écriture du circuit %1").arg(rec.DataSais.RepCir.text()), mtError,
                     btn(mbOK), 0, HostWidget());
        return false;
    }
    TRecordStore store(*this);
    // 1. The record as it was: the caller's when given (only read, never copied).
    std::optional<TRecCir> read;
    if (!oldRec) {
        read.emplace();
        if (index <= FCircuits->Count() && index < kAssocCirBase) {
            store.ReadRecord(*FCircuits, index, &*read);
        } else if (index > kAssocCirBase && index - kAssocCirBase <= FCircuitsAsso->Count()) {
            const TIdx* item = FCircuitsAsso->GetIdx(index - kAssocCirBase);
            if (item && item->Recept == rec.DataSais.TypRecepteur)
                store.ReadRecord(*FCircuitsAsso, index - kAssocCirBase, &*read);
        }
    }
    const TRecCir& old = oldRec ? *oldRec : *read;
    // 2. Calculation state into the record and the index item.
    if (index < kAssocCirBase)
        FCircuits->SetEtatCir(rec, rec.DataResult.EtatCir, index);
    // 3. Prices go back to the base currency.
    rec.DataResult.PrixLiaison = PrixLiaisonStocke(rec.DataResult.PrixLiaison);
    // 4. Header.
    rec.DebR.Signature = kRecordMark;
    rec.DebR.LibreS = 0;
    rec.DebR.tRec = kind >= 1 && kind <= 12 ? kind : 0;

    if (BytesDiffer(rec, old)) {
        // 5. Phase balancing and the board's flags.
        const TCirDataSais &s = rec.DataSais, &t = old.DataSais;
        const bool contentChanged = s.CabContenu != t.CabContenu && !SameButProtective(s.CabContenu, t.CabContenu);
        const bool balance = TextDiffers(s.JdbAmont, t.JdbAmont) || contentChanged ||
                             ((s.ModeCir == 3) != (t.ModeCir == 3)) || TextDiffers(s.Consommation, t.Consommation) ||
                             s.NbRecept != t.NbRecept || s.KSimult != t.KSimult;
        if (balance)
            FaEquilibrer = true;
        // The board is read whole only when a mark it does not bear yet is to be set.
        if ((TerminalsChanged(rec, old) || EnclosureChanged(rec, old)) &&
            !BoardMarksSet(*this, rec.DataSais.TabAmont.text())) {
            TCircuitBoardRead board;
            BornesCirModifies(rec, old, board);
            ArmoireCirModifie(rec, old, board);
        }
        // 6-7. What changed, and the stamps that follow.
        const bool calc = CalculationChange(rec, old);
        if (calc || DescriptiveChange(rec, old)) {
            rec.DataHors.CirModifDonn = NowAsDateTime();
            if (controlEquilibre && calc)
                FaEquilibrer = true;
            if (rec.CtrlX2.Indice.equals(old.CtrlX2.Indice) && !rec.CtrlX2.Indice.equals(FInfos.IndiceG)) {
                const QString current = FInfos.IndiceG.text();
                rec.CtrlX2.Indice.setText(current);
                if (index < kAssocCirBase)
                    if (TIdx* slot = FCircuits->GetIdx(index))
                        slot->Cir.Indice.setText(current);
            }
        }
    }

    // 8. Storing (the slot and its reference were checked above).
    TRecCir stored{};
    if (circuitList) {
        if (!NoControleChildAss && EditServices.UpdateChildAss)
            EditServices.UpdateChildAss(number);
        // As the associated circuits' update left it.
        const bool storedRead = store.ReadRecord(list, number, &stored);
        // A distance already 0 stays 0: the upstream board is only looked up otherwise.
        if (rec.DataSais.DistOrigine != 0) {
            const QString tab = rec.DataSais.TabAmont.text();
            if (tab.isEmpty() || DistIsTab(tab))
                rec.DataSais.DistOrigine = 0;
        }
        if (BytesDiffer(rec, stored)) {
            rec.DataHors.CirModif = NowAsDateTime();
            return store.WriteRecord(list, number, &rec, storedRead ? &stored : nullptr);
        }
        return true;
    }
    const bool storedRead = store.ReadRecord(list, number, &stored);
    if (BytesDiffer(rec, stored))
        return store.WriteRecord(list, number, &rec, storedRead ? &stored : nullptr);
    return true;
}

bool TMDIChild::EffaceCir(const QString& repCir)
{
    const int no = FCircuits->NoItem(repCir);
    if (no <= 0)
        return false;
    return EffaceCir(static_cast<uint16_t>(no));
}

bool TMDIChild::EffaceCir(uint16_t no) { return EffaceCir(no, false, true, true, false); }

bool TMDIChild::EffaceCir(uint16_t no, bool setCurTab, bool toutEffacer, bool forceDel, bool inDragDrop)
{
    if (no == 0)
        return true;
    if (no >= kAssocCirBase)
        return FCircuitsAsso->Efface(no, setCurTab, inDragDrop, forceDel, toutEffacer);
    return FCircuits->Efface(no, setCurTab, inDragDrop, forceDel, toutEffacer);
}

bool TMDIChild::EffacerCircuitLieAsk(const TRecCir& recCir)
{
    const QString linked = recCir.LinkedCir.text();
    if (linked.isEmpty())
        return true;
    int no = FCircuits->NoItemByGUID(linked);
    if (no <= 0) {
        no = FCircuitsAsso->NoItemByGUID(linked);
        if (no > 0)
            no += kAssocCirBase;
    }
    if (no <= 0)
        return false;
    TRecCir other{};
    LitCir(no, other);
    const QString mine = recCir.DataSais.RepCir.text(), theirs = other.DataSais.RepCir.text();
    const QString question =
        QStringLiteral("Le circuit %1 en cours de suppression, il est lié au circuit %2\rSupprimer le circuit %3 ?")
            .arg(mine, theirs, theirs);
    if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, HostWidget()) == mrYes)
        EffaceCir(static_cast<uint16_t>(no), false, true, true, false);
    return true;
}

bool TMDIChild::EffaceCirRecord(uint16_t no)
{
    if (no == 0)
        return true;
    const TDocState state = FDocState;
    FDocState = tsInitialize;
    bool deleted = false;
    TRecCir rec{};
    TRecordStore store(*this);
    try {
        if (no < kAssocCirBase) {
            if (store.ReadRecord(*FCircuits, no, &rec))
                deleted = store.DeleteRecord(*FCircuits, no);
            if (deleted)
                EffaceCirAssDe(rec);
        } else if (store.ReadRecord(*FCircuitsAsso, no - kAssocCirBase, &rec)) {
            deleted = store.DeleteRecord(*FCircuitsAsso, no - kAssocCirBase);
        }
    } catch (...) {
        FDocState = state;
        throw;
    }
    if (deleted && rec.DataSais.ClasseConso != 0 && ListeCirClasseConso) {
        // The class loses the circuit: its simultaneity coefficients are shared again.
        ListeCirClasseConso->PrepareListe(rec, false);
        TRecCir gone = rec;
        gone.DataSais.ClasseConso = 0;
        gone.DataSais.RepCir.clear();
        TShowVision view = TShowVision::tvNone;
        if (FShowGrid == TShowVision::tvTableur || FShowGrid == TShowVision::tvUnifTab ||
            FShowGrid == TShowVision::tvUnifGen)
            view = FShowGrid;
        if (ListeCirClasseConso->GestionClasseConso(view, gone, false))
            ListeCirClasseConso->ApplyCoeffSimultaneite();
    }
    if (deleted)
        SetRecalculerMeA(rec.DataSais.TabAmont.text(), true);
    FDocState = state;
    if (deleted) {
        SetAffModified(true);
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind == 6 || kind == 7 || kind == 9) {
            if (DelNotUpdateTreeView)
                FRebuildTreeViewLater = true;
            else if (RebuildTreeView)
                RebuildTreeView();
        }
    }
    return deleted;
}

void TMDIChild::EffaceCirAssDe(const TRecCir& recCir)
{
    // The associated circuits of a circuit (on its board, naming it as their
    // downstream item) go with it: left behind they would name no circuit.
    const QString board = recCir.DataSais.TabAmont.text();
    const QString repCir = recCir.DataSais.RepCir.text();
    if (repCir.isEmpty())
        return;
    TRecordStore store(*this);
    for (int i = FCircuitsAsso->Count(); i >= 1; --i) {
        const TIdx* item = FCircuitsAsso->GetIdx(i);
        if (item && SameRef(item->Cir.TabAmont.text(), board) && SameRef(item->Cir.RepAval.text(), repCir))
            store.DeleteRecord(*FCircuitsAsso, i);
    }
}

void TMDIChild::EffacerCircuitLie(const TRecCir& recCir)
{
    const QString linked = recCir.LinkedCir.text();
    if (linked.isEmpty())
        return;
    if (const int no = FCircuits->NoItemByGUID(linked); no > 0 && EffaceCir(static_cast<uint16_t>(no)))
        return;
    if (const int no = FCircuitsAsso->NoItemByGUID(linked); no > 0)
        EffaceCir(static_cast<uint16_t>(no + kAssocCirBase));
}

void TMDIChild::SetCurrentCir(const TRecCir& rec)
{
    fer::SetCurrentCir(*this, rec);
    if (SelCrbFrm && SelCrbFrm->IsVisible())
        SelCrbFrm->SetRecCir(rec);
}

void TMDIChild::EcritTabKanInterne(const QString& reference, const TTRec& rec)
{
    FModifInterne = true;
    try {
        EcritTabKan(reference, rec);
    } catch (...) {
        FModifInterne = false;
        throw;
    }
    FModifInterne = false;
}

void TMDIChild::SetRecalculerMeA(const QString& repereDist, bool value)
{
    if (FModifInterne || repereDist.isEmpty())
        return;
    TTRec dist{};
    const uint8_t amontType = FRecFer.Amont.DebR.tRec;
    const bool amont = (amontType == kRecTab || amontType == kRecTransfo) &&
                       SameRef(FRecFer.Amont.Tab.TabData.RepTab.text(), repereDist);
    if (amont)
        if (TMainWindowServices* main = MainWindowServices())
            main->SetMeAIcon(value);
    // The flag is set on the board as the working copy holds it: the window's
    // copy of the upstream board is not refreshed by every write of that board
    // (only while it is the current distribution), and writing it back would
    // undo the changes made since it was read.
    if (!LitTabKan(repereDist, dist)) {
        if (!amont)
            return;
        dist = FRecFer.Amont;
    }
    const uint8_t t = dist.DebR.tRec;
    const bool isTab = t == kRecTab || t == kRecTransfo;
    const bool current = isTab ? bool(dist.Tab.RecalculerMeA) : bool(dist.Kan.RecalculerMeA);
    if (current == value)
        return;
    if (isTab)
        dist.Tab.RecalculerMeA = value;
    else
        dist.Kan.RecalculerMeA = value;
    EcritTabKanInterne(repereDist, dist);
    if (TTRec written{}; amont && LitTabKan(repereDist, written))
        FRecFer.Amont = written;
}

bool TMDIChild::GetRecalculerMeA(const QString& repereDist)
{
    TTRec dist{};
    if (SameRef(repereDist, FCurDistrib.FName))
        dist = FRecFer.Amont;
    else
        LitTabKan(repereDist, dist);
    return DistIsTab(repereDist) ? bool(dist.Tab.RecalculerMeA) : bool(dist.Kan.RecalculerMeA);
}

namespace {

// The circuit's board as `board` holds it, read first when it does not;
// nullptr when the board is not found.
TTRec* BoardOf(TMDIChild& doc, const TRecCir& rec, TMDIChild::TCircuitBoardRead& board)
{
    if (!board.Rec) {
        board.Rec.emplace();
        board.Found = doc.LitTabKan(rec.DataSais.TabAmont.text(), *board.Rec);
    }
    return board.Found ? &*board.Rec : nullptr;
}

} // namespace

void TMDIChild::BornesCirModifies(const TRecCir& rec, const TRecCir& oldRec, TCircuitBoardRead& board)
{
    // Terminals and cables as they were leave the board unread.
    if (!TerminalsChanged(rec, oldRec))
        return;
    TTRec* read = BoardOf(*this, rec, board);
    if (!read)
        return;
    TTRec& dist = *read;
    const uint8_t t = dist.DebR.tRec;
    TBorneState state = TBorneState::tbs_Recalculer;
    if (t == kRecTab || t == kRecTransfo || t == kRecJdb)
        state = dist.Tab.BornesModifies;
    else if (t == kRecKan)
        state = dist.Kan.BornesModifies;
    if (state == TBorneState::tbs_Recalculer)
        return;
    if (t == kRecKan)
        dist.Kan.BornesModifies = TBorneState::tbs_Recalculer;
    else
        dist.Tab.BornesModifies = TBorneState::tbs_Recalculer;
    const QString tab = rec.DataSais.TabAmont.text();
    EcritTabKanInterne(tab, dist);
    board.Rec.reset(); // as written, the board is read again
}

void TMDIChild::ArmoireCirModifie(const TRecCir& rec, const TRecCir& oldRec, TCircuitBoardRead& board)
{
    // What the enclosure shows of the circuit as it was leaves the board unread.
    if (!EnclosureChanged(rec, oldRec))
        return;
    TTRec* read = BoardOf(*this, rec, board);
    if (!read)
        return;
    TTRec& dist = *read;
    const uint8_t t = dist.DebR.tRec;
    if (t != kRecTab && t != kRecKan && t != kRecTransfo && t != kRecJdb)
        return;
    const bool isKan = t == kRecKan;
    if (isKan ? bool(dist.Kan.RecalculerMeA) : bool(dist.Tab.RecalculerMeA))
        return;
    if (isKan)
        dist.Kan.RecalculerMeA = true;
    else
        dist.Tab.RecalculerMeA = true;
    EcritTabKanInterne(rec.DataSais.TabAmont.text(), dist);
    board.Rec.reset();
    if (TMainWindowServices* main = MainWindowServices())
        main->UpdateMenuItems();
}

} // namespace fer
