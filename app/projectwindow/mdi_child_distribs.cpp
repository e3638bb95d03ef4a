// Project window: boards, busbar trunkings, UPS units, cable routes and
// revision indices, with the board flags that their changes raise.
#include "projectwindow/mdi_child.h"
#include "projectwindow/board_table_rows.h"
#include "projectwindow/project_lists.h"

#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "catalogues/catalogue_files.h"
#include "document/record_compare.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <cstring>

namespace fer {

namespace {

// The main window's enclosure button follows the current distribution's flag.
void FollowMeAIcon(bool recalculer)
{
    // There may be no main window; the flag then simply isn't shown.
    if (TMainWindowServices* main = MainWindowServices())
        main->SetMeAIcon(recalculer);
}

// Shared read of the LitXxx methods and of the "previous" records in the writes. The record is
// zeroed before the range test, so an index outside 1..Count gives false and an empty record,
// never the caller's earlier content.
template <typename R>
bool ReadOf(TMDIChild& w, TAfrListItems& list, int index, R& rec)
{
    rec = R{};
    if (index < 1 || index > list.Count())
        return false;
    return TRecordStore(w).ReadRecord(list, index, &rec);
}

} // namespace

TAfrListItems& TMDIChild::TableauxItems() { return *FTableaux; }

TAfrListItems& TMDIChild::KanaPrefsItems() { return *FKanaPrefs; }

bool TMDIChild::DistribIsTab(const QString& name) { return FTableaux->IsTab(name); }

bool TMDIChild::DistribIsTransfo(const QString& name) { return FTableaux->IsTransfo(name); }

// Kinds 6 and 9 feed an entry of the board list and kind 7 one of the trunking list; for other
// kinds no distribution refers to the circuit here, and nothing happens.
void TMDIChild::DistribCirRenamed(uint8_t kind, const QString& oldName, const QString& newName)
{
    if (kind == 6 || kind == 9)
        FTableaux->CirRenamed(oldName, newName);
    else if (kind == 7)
        FKanaPrefs->CirRenamed(oldName, newName);
}

// A read counts only if the record carries the same reference as its index item. On a mismatch the
// result is false, but rec still holds what was read.
bool TMDIChild::LitTab(int index, TRecTab& rec)
{
    if (!ReadOf(*this, *FTableaux, index, rec))
        return false;
    return SameRef(rec.TabData.RepTab.text(), FTableaux->GetIdx(index)->Repere.text());
}

bool TMDIChild::LitKan(int index, TRecKan& rec)
{
    return ReadOf(*this, *FKanaPrefs, index, rec) && !rec.KanData.RepKan.isEmpty();
}

// Boards are searched before trunkings, so a reference found in both lists gives the board. With
// an empty or unknown reference the record comes back zeroed.
bool TMDIChild::LitTabKan(const QString& reference, TTRec& rec)
{
    rec = TTRec{};
    if (reference.isEmpty())
        return false;
    // Read in place: the rest of the zeroed record stays zero, as a copy would leave it.
    if (const int t = FTableaux->NoItem(reference); t > 0) {
        // The result of the read is not used: success rests on the reference found in the record.
        ReadOf(*this, *FTableaux, t, rec.Tab);
        return SameRef(rec.Tab.TabData.RepTab, reference);
    }
    if (const int k = FKanaPrefs->NoItem(reference); k > 0) {
        ReadOf(*this, *FKanaPrefs, k, rec.Kan);
        return SameRef(rec.Kan.KanData.RepKan, reference);
    }
    return false;
}

bool TMDIChild::LitAsi(int index, TRecASI& rec)
{
    return ReadOf(*this, *FAsiList, index, rec) && !rec.AsiData.GUIDTab.isEmpty();
}

// The name may be a GUID or a reference. The GUID is tried first, then the reference; an empty
// name skips both searches and gives an empty record.
bool TMDIChild::LitAsi(const QString& name, TRecASI& rec)
{
    int index = name.isEmpty() ? 0 : FAsiList->NoItemByGUID(name);
    if (index <= 0)
        index = name.isEmpty() ? 0 : FAsiList->NoItem(name);
    if (index <= 0) {
        rec = TRecASI{};
        return false;
    }
    return LitAsi(index, rec);
}

bool TMDIChild::LitChem(int item, TRecChem& rec)
{
    // An exception during the read counts as a route that can't be read, so callers have only the
    // result to test. A route lacking either of its two ends is refused as well.
    try {
        return item > 0 && ReadOf(*this, *FChemins, item, rec) && !rec.ChemData.Tenant.isEmpty() &&
               !rec.ChemData.Aboutissant.isEmpty();
    } catch (...) {
        return false;
    }
}

bool TMDIChild::LitIndice(int item, TRecIndice& rec)
{
    try {
        return ReadOf(*this, *FIndices, item, rec) && !rec.Data.Indice.isEmpty();
    } catch (...) {
        return false;
    }
}

// False means only that the store refused the write. An index out of range or a reference mismatch
// gives true although nothing was stored, so a caller can't take true as proof of a write.
bool TMDIChild::EcritTabPrim(int index, TRecTab rec)
{
    if (index < 1 || index > FTableaux->Count())
        return true;
    rec.DebR.Signature = kRecordMark;
    rec.DebR.LibreS = 0;
    // The record type follows the circuit feeding the board: the N side decides if its circuit is
    // found, otherwise the S side. A feeding circuit with Recept 6 gives kRecTab, one with Recept
    // 9 gives kRecTransfo, and a board without a known feeding circuit stays kRecTab.
    uint8_t tRec = kRecTab;
    if (const TIdx* cir = FCircuits->GetIdx(FCircuits->NoItem(rec.TabData.CircAmontN.text())))
        tRec = cir->Recept == 6 ? kRecTab : kRecTransfo;
    else if (const TIdx* cirS = FCircuits->GetIdx(FCircuits->NoItem(rec.TabData.CircAmontS.text())))
        tRec = cirS->Recept == 6 ? kRecTab : kRecTransfo;
    rec.DebR.tRec = tRec;

    const QString repTab = rec.TabData.RepTab.text();
    // Guards the slot: a stale index would otherwise put this board over another one. The user is
    // told and nothing is written.
    if (!SameRef(FTableaux->GetIdx(index)->Repere.text(), repTab)) {
        MessageDlgEx(QStringLiteral("Erreur d'écriture du tableau %1").arg(repTab), mtError, btn(mbOK), 0, HostWidget());
        return true;
    }
    const TCurDist cur = FCurDistrib.FCurTabIdx;
    // Boards and trunkings are numbered separately, so the index alone could designate trunking 3
    // when board 3 is written; the type must match too.
    const bool isCurrent = cur.IdxDist == index && (cur.TypeDist == kRecTab || cur.TypeDist == kRecTransfo);
    bool amontIsCurrent = false, avalIsCurrent = false;
    auto isBoard = [](const TTRec& r) { return r.DebR.tRec == kRecTab || r.DebR.tRec == kRecTransfo; };
    if (isCurrent) {
        // An empty current record is filled first, so that the comparisons below have a reference
        // to work with.
        if (DonDist.Tab.TabData.RepTab.isEmpty())
            std::memcpy(&DonDist, &rec, sizeof rec);
        const QString name = DonDist.Tab.TabData.RepTab.text();
        // Both comparisons are made before DonDist is overwritten, because the edited circuit's
        // copies carry the reference known until now. The two answers are kept for the second
        // refresh after the write.
        amontIsCurrent = isBoard(FRecFer.Amont) && SameRef(FRecFer.Amont.Tab.TabData.RepTab.text(), name);
        avalIsCurrent = isBoard(FRecFer.Aval) && SameRef(FRecFer.Aval.Tab.TabData.RepTab.text(), name);
        std::memcpy(&DonDist, &rec, sizeof rec);
        if (amontIsCurrent)
            FRecFer.Amont = DonDist;
        if (avalIsCurrent)
            FRecFer.Aval = DonDist;
    }
    // While pasting, previous stays zeroed: the record is then compared with an empty board, not
    // with what the slot held.
    TRecTab previous{};
    if (!ProcessingPaste)
        ReadOf(*this, *FTableaux, index, previous);
    // A change of network type goes down to the board's circuits and the boards below.
    if (EditServices.TabMajTypeReseau)
        EditServices.TabMajTypeReseau(rec, previous);
    // The index item takes the network type here, apart from the store write, which is skipped
    // when the records are equal.
    if (rec.TypeReseau != previous.TypeReseau)
        FTableaux->GetIdx(index)->TypeReseau = static_cast<uint8_t>(rec.TypeReseau);
    if (BytesDiffer(rec, previous)) {
        // A write that changes nothing but the stamp gives an earlier state
        // back: it keeps the stamp it brings.
        TRecTab unstamped = rec;
        // With the stamps made equal, any remaining difference is a real one. If only the stamp
        // differs, say 100 brought against 90 stored, the record is written with 100; if anything
        // else differs, it gets the current time. This is settled before the marks below can alter
        // rec.
        unstamped.HorsData.TabModif = previous.HorsData.TabModif;
        const bool stampOnly = !BytesDiffer(unstamped, previous);
        CtrlChangeTabNonCalule2Calcule(previous, rec);
        // Internal changes raise no marks. Otherwise both checks work on full TTRec copies, and
        // the marks they set in "now" must be copied back into rec before the icon and the write
        // use it.
        if (!FModifInterne) {
            TTRec now{}, was{};
            std::memcpy(&now, &rec, sizeof rec);
            std::memcpy(&was, &previous, sizeof previous);
            ArmoireModifie(now, was);
            BornesDistModifies(now, was);
            std::memcpy(&rec, &now, sizeof rec);
        }
        if (SameRef(repTab, FCurDistrib.FName))
            FollowMeAIcon(rec.RecalculerMeA);
        if (!stampOnly)
            rec.HorsData.TabModif = NowAsDateTime();
        // Leaves before the second refresh and the UPS clean-up, so a failed write never deletes
        // the UPS record.
        if (!TRecordStore(*this).WriteRecord(*FTableaux, index, &rec))
            return false;
        // The first copy was taken before the marks and the stamp were settled; this one gives the
        // current distribution and the edited circuit's ends the record as stored.
        if (isCurrent) {
            std::memcpy(&DonDist, &rec, sizeof rec);
            if (amontIsCurrent)
                FRecFer.Amont = DonDist;
            if (avalIsCurrent)
                FRecFer.Aval = DonDist;
        }
        // A board that stops being a UPS loses its UPS record. The previous GUID is used for the
        // search, as it is the one the UPS was stored under.
        if (previous.HorsData.ASI_Oui && !rec.HorsData.ASI_Oui) {
            EffaceASI(previous.TabEx.GUID.text());
            if (avalIsCurrent)
                FRecFer.AvalAsi = TRecASI{};
        }
    }
    // The enclosure data follow even when the record was identical and no write took place.
    MajInfArmoire(*this, rec);
    if (Views.SaveArmoireOfTab)
        Views.SaveArmoireOfTab(rec);
    return true;
}

void TMDIChild::ResolveBoardCatalogues(TRecTab& rec)
{
    // Handles one side of the board, N or S. It leaves the side alone if no circuit feeds it, if
    // its protection is forced, if a catalogue file is already set, if the choice mode is 3, or if
    // no catalogues are loaded; choices already made are thus kept.
    auto side = [&](const auto& amont, bool forced, auto& ficConst, uint8_t modeChoix, uint8_t prot, TDataCompApp& comp,
                    TDataAuxiliaire& aux) {
        if (amont.isEmpty() || forced || !ficConst.isEmpty() || modeChoix == 3 || !FCatalogues)
            return;
        QString file;
        const TOptCalcul calc = FOptCalc;
        FCatalogues->MajFicConst(calc.NameCons, prot, file, true, nullptr);
        ficConst.setText(file);
        QString cde = comp.CdeCodeConstTKR.text(), protCode = comp.ProtCodeConstTKR.text();
        // The auxiliaries are marked only when the lookup reports a change, while both codes are
        // written back in either case.
        if (FCatalogues->MajProtCodeConstTKR(prot, file, cde, protCode, nullptr))
            AuxiliairesModifies(aux);
        comp.CdeCodeConstTKR.setText(cde);
        comp.ProtCodeConstTKR.setText(protCode);
    };
    side(rec.TabData.CircAmontN, rec.NSData.ProtecForceN, rec.NSData.FicConstTN, rec.NSData.ModeChoixProtecN,
         rec.TabData.ProtTabN, rec.DataComplementN, rec.DataAuxiliaireN);
    side(rec.TabData.CircAmontS, rec.NSData.ProtecForceS, rec.NSData.FicConstTS, rec.NSData.ModeChoixProtecS,
         rec.TabData.ProtTabS, rec.DataComplementS, rec.DataAuxiliaireS);
}

void TMDIChild::EcritTab(int index, TRecTab rec)
{
    if (index <= 0)
        return;
    ResolveBoardCatalogues(rec);
    rec.HorsData.ModeTab = 1;
    // ModeTab tells which sides are fed: N alone gives 1, both give 2, S alone gives 3. A board
    // with no feeding circuit also gets 1.
    if (!rec.TabData.CircAmontS.isEmpty())
        rec.HorsData.ModeTab = rec.TabData.CircAmontN.isEmpty() ? 3 : 2;
    // A board the working copy refused keeps its index item as it was.
    if (!EcritTabPrim(index, rec))
        return;
    // The index item follows the board's upstream circuits, mode and state. Its
    // reference stays: after a mismatch, the record must not take over the item
    // of another board.
    if (TIdx* item = FTableaux->GetIdx(index)) {
        item->Distrib.AmontN = rec.TabData.CircAmontN;
        item->Distrib.AmontS = rec.TabData.CircAmontS;
        item->Distrib.ModeSecTab = rec.HorsData.ModeTab;
        item->Etat = rec.HorsData.ErroneTab;
    }
    // Comes after the write and the index update, so the service works on a board already stored.
    ApplykFoist2JdbQ(rec);
}

template <typename R>
void TMDIChild::ApplykFoist2JdbQ(const R& rec)
{
    // The request is taken down before anything else, so it serves one write only, even when no
    // service is there to answer it. It also keeps a write made by the service from starting the
    // same work again.
    const bool ask = FApplykFoist2JdbQ;
    FApplykFoist2JdbQ = false;
    if (!ask || !EditServices.ApplykFoist2Jdb)
        return;
    TTRec copy{};
    std::memcpy(&copy, &rec, sizeof rec);
    EditServices.ApplykFoist2Jdb(copy);
}

// Counterpart of EcritTabPrim for trunkings, without a result: a bad index, an empty reference or
// a mismatch with the index item ends the call with nothing stored.
void TMDIChild::EcritKan(int index, TRecKan rec)
{
    if (index < 1 || index > FKanaPrefs->Count() || rec.KanData.RepKan.isEmpty())
        return;
    rec.DebR.Signature = kRecordMark;
    rec.DebR.LibreS = 0;
    rec.DebR.tRec = kRecKan;
    const QString repKan = rec.KanData.RepKan.text();
    if (!SameRef(FKanaPrefs->GetIdx(index)->Repere.text(), repKan)) {
        MessageDlgEx(QStringLiteral("Erreur d'écriture de la canalisation préfabriquée %1").arg(repKan), mtError,
                     btn(mbOK), 0, HostWidget());
        return;
    }
    const TCurDist cur = FCurDistrib.FCurTabIdx;
    const bool isCurrent = cur.IdxDist == index && cur.TypeDist == kRecKan;
    bool amontIsCurrent = false, avalIsCurrent = false;
    if (isCurrent) {
        const QString name = DonDist.Kan.KanData.RepKan.text();
        amontIsCurrent = FRecFer.Amont.DebR.tRec == kRecKan && SameRef(FRecFer.Amont.Kan.KanData.RepKan.text(), name);
        avalIsCurrent = FRecFer.Aval.DebR.tRec == kRecKan && SameRef(FRecFer.Aval.Kan.KanData.RepKan.text(), name);
        // Zeroed first, so that no bytes of an earlier, longer record remain behind the trunking.
        DonDist = TTRec{};
        std::memcpy(&DonDist, &rec, sizeof rec);
        if (amontIsCurrent)
            FRecFer.Amont = DonDist;
        if (avalIsCurrent)
            FRecFer.Aval = DonDist;
    }
    TRecKan previous{};
    if (!ProcessingPaste)
        ReadOf(*this, *FKanaPrefs, index, previous);
    if (BytesDiffer(rec, previous)) {
        // A write that changes nothing but the stamp keeps the one it brings.
        TRecKan unstamped = rec;
        // Same rule as for boards: the time is renewed only if something other than the stamp
        // differs from the stored record.
        unstamped.HorsData.KanModif = previous.HorsData.KanModif;
        if (BytesDiffer(unstamped, previous))
            rec.HorsData.KanModif = NowAsDateTime();
        // Only the terminals are checked here; the enclosure check applies to boards and
        // transformers.
        if (!FModifInterne) {
            TTRec now{}, was{};
            std::memcpy(&now, &rec, sizeof rec);
            std::memcpy(&was, &previous, sizeof previous);
            BornesDistModifies(now, was);
            std::memcpy(&rec, &now, sizeof rec);
        }
        if (SameRef(repKan, FCurDistrib.FName))
            FollowMeAIcon(rec.RecalculerMeA);
        // The store refreshes the item: reference, upstream circuit, mode, state.
        TRecordStore(*this).WriteRecord(*FKanaPrefs, index, &rec);
    }
    ApplykFoist2JdbQ(rec);
}

// The list is chosen by the reference passed in, boards first, but the write then compares the
// record's own reference with the index item. A record carrying another reference is therefore
// refused with a message; an unknown reference writes nothing.
void TMDIChild::EcritTabKan(const QString& reference, TTRec rec)
{
    if (const int t = FTableaux->NoItem(reference); t > 0) {
        TRecTab tab;
        std::memcpy(&tab, &rec, sizeof tab);
        EcritTab(t, tab);
    } else if (const int k = FKanaPrefs->NoItem(reference); k > 0) {
        TRecKan kan;
        std::memcpy(&kan, &rec, sizeof kan);
        EcritKan(k, kan);
    }
}

void TMDIChild::EcritASIPrim(int index, TRecASI rec)
{
    if (index < 1 || index > FAsiList->Count())
        return;
    rec.DebR.Signature = kRecordMark;
    rec.DebR.LibreS = 0;
    rec.DebR.tRec = kRecASI;
    const QString guid = rec.AsiData.GUIDTab.text();
    // UPS records are matched by GUID, not by reference, since their reference is only a copy of
    // the board's.
    if (!SameRef(FAsiList->GetIdx(index)->GUID.text(), guid)) {
        MessageDlgEx(QStringLiteral("Erreur d'écriture de l'ASI %1").arg(guid), mtError, btn(mbOK), 0, HostWidget());
        return;
    }
    TRecASI previous{};
    if (!ProcessingPaste)
        ReadOf(*this, *FAsiList, index, previous);
    if (BytesDiffer(rec, previous))
        TRecordStore(*this).WriteRecord(*FAsiList, index, &rec);
}

void TMDIChild::EcritAsi(int index, TRecASI rec)
{
    if (index <= 0)
        return;
    TIdx* item = FAsiList->GetIdx(index);
    if (!item)
        return;
    const QString guid = rec.AsiData.GUIDTab.text().left(41);
    // The UPS takes its reference and state from the board with the same GUID. If no board has it,
    // the item keeps the values it had, and the record receives those.
    for (int i = 1; i <= FTableaux->Count(); ++i) {
        const TIdx* tab = FTableaux->GetIdx(i);
        if (!guid.isEmpty() && SameRef(tab->GUID.text(), guid)) {
            item->Repere = tab->Repere;
            item->Etat = tab->Etat;
            break;
        }
    }
    // Must precede EcritASIPrim, which refuses a record whose GUID differs from that of its index
    // item.
    item->GUID.setText(guid);
    rec.AsiData.RepTab = item->Repere;
    rec.AsiData.ErroneTab = item->Etat;
    EcritASIPrim(index, rec);
}

bool TMDIChild::EcritChem(int item, TRecChem rec)
{
    // Exceptions from the store are turned into false, the same answer as for a refused write.
    try {
        rec.DebR.Signature = kRecordMark;
        rec.DebR.tRec = kRecChem;
        // A route or index that is not there, or a failed write, stores nothing.
        return TRecordStore(*this).WriteRecord(*FChemins, item, &rec);
    } catch (...) {
        return false;
    }
}

bool TMDIChild::EcritIndice(int item, TRecIndice rec)
{
    try {
        rec.DebR.Signature = kRecordMark;
        rec.DebR.tRec = kRecIndice;
        // A route or index that is not there, or a failed write, stores nothing.
        return TRecordStore(*this).WriteRecord(*FIndices, item, &rec);
    } catch (...) {
        return false;
    }
}

bool TMDIChild::EffaceASI(const QString& guid)
{
    // An empty GUID is never searched for, so it can't match an item that has none.
    const int index = guid.isEmpty() ? 0 : FAsiList->NoItemByGUID(guid);
    return index > 0 && TRecordStore(*this).DeleteRecord(*FAsiList, index);
}

// Raises the board's enclosure flag when a fed side has changed. The result is true only if this
// call raised it: with the flag already up there is nothing to compare and the answer is false.
bool TMDIChild::ArmoireModifie(TTRec& rec, const TTRec& oldRec)
{
    const uint8_t t = rec.DebR.tRec;
    if ((t != kRecTab && t != kRecTransfo) || rec.Tab.RecalculerMeA)
        return false;
    const TRecTab& r = rec.Tab;
    const TRecTab& o = oldRec.Tab;
    auto sideChanged = [](const TRepereApp& app, const TRepereApp& oldApp, const auto& ref, const auto& oldRef,
                          const auto& f1, const auto& g1, const auto& f2, const auto& g2, const auto& f3,
                          const auto& g3, bool cde, bool oldCde, const TCirDataUnif& u, const TCirDataUnif& v) {
        bool changed = BytesDiffer(app, oldApp) || TextDiffers(ref, oldRef) || TextDiffers(f1, g1) ||
                       TextDiffers(f2, g2) || TextDiffers(f3, g3) || cde != oldCde;
        return changed || BytesDiffer(u, v);
    };
    bool changed = false;
    if (!r.TabData.CircAmontN.isEmpty())
        changed = sideChanged(r.RepereAppN, o.RepereAppN, r.NSData.RefInterneN, o.NSData.RefInterneN,
                              r.NSData.FamProtN1, o.NSData.FamProtN1, r.NSData.FamProtN2, o.NSData.FamProtN2,
                              r.NSData.FamProtN3, o.NSData.FamProtN3, r.DataComplementN.CdeIntegre,
                              o.DataComplementN.CdeIntegre, r.DataUnifN, o.DataUnifN);
    // The S side is compared only when N showed no change and S has a circuit of its own. With
    // "C1" on both sides, only the N fields are examined.
    if (!changed && !r.TabData.CircAmontS.isEmpty() && TextDiffers(r.TabData.CircAmontS, r.TabData.CircAmontN))
        changed = sideChanged(r.RepereAppS, o.RepereAppS, r.NSData.RefInterneS, o.NSData.RefInterneS,
                              r.NSData.FamProtS1, o.NSData.FamProtS1, r.NSData.FamProtS2, o.NSData.FamProtS2,
                              r.NSData.FamProtS3, o.NSData.FamProtS3, r.DataComplementS.CdeIntegre,
                              o.DataComplementS.CdeIntegre, r.DataUnifS, o.DataUnifS);
    if (changed)
        rec.Tab.RecalculerMeA = true;
    return changed;
}

// As with the enclosure flag, a state already at tbs_Recalculer gives false, and true means this
// call set it. Other record types are left unchanged.
bool TMDIChild::BornesDistModifies(TTRec& rec, const TTRec& oldRec)
{
    const uint8_t t = rec.DebR.tRec;
    bool changed = false;
    if (t == kRecTab || t == kRecTransfo || t == kRecJdb) {
        const TRecTab& r = rec.Tab;
        const TRecTab& o = oldRec.Tab;
        if (r.BornesModifies == TBorneState::tbs_Recalculer)
            return false;
        // The diagram data count for boards and transformers but not for kRecJdb, and the
        // terminals of a side count only if a circuit feeds it.
        changed =
            (t != kRecJdb && BytesDiffer(r.Schematique, o.Schematique)) ||
            (!r.TabData.CircAmontN.isEmpty() &&
             (BytesDiffer(r.BornierN, o.BornierN) || r.TypeBorneN != o.TypeBorneN)) ||
            (!r.TabData.CircAmontS.isEmpty() && (BytesDiffer(r.BornierS, o.BornierS) || r.TypeBorneS != o.TypeBorneS));
        if (changed)
            rec.Tab.BornesModifies = TBorneState::tbs_Recalculer;
    } else if (t == kRecKan) {
        const TRecKan& r = rec.Kan;
        const TRecKan& o = oldRec.Kan;
        if (r.BornesModifies == TBorneState::tbs_Recalculer)
            return false;
        changed = BytesDiffer(r.Schematique, o.Schematique) || BytesDiffer(r.Bornier, o.Bornier) ||
                  r.TypeBorne != o.TypeBorne;
        if (changed)
            rec.Kan.BornesModifies = TBorneState::tbs_Recalculer;
    }
    return changed;
}

// Carries a change of network type down to the circuits; with the type unchanged it does nothing.
// EcritTabPrim calls it before the board itself is stored.
void TMDIChild::CtrlChangeTabNonCalule2Calcule(const TRecTab& oldRec, const TRecTab& rec)
{
    if (rec.TypeReseau == oldRec.TypeReseau)
        return;
    if (rec.TypeReseau == TTypeReseau::tr_Norme) {
        // Going to tr_Norme is not enough to restore the circuits: ProtTabN must also leave 15,
        // and the board must have had a feeding circuit. From 15 to 4 with CircAmontN filled, the
        // circuits are restored; from 3 to 4 they are not.
        if (oldRec.TabData.ProtTabN == 15 && rec.TabData.ProtTabN != 15 &&
            (!oldRec.TabData.CircAmontN.isEmpty() || !oldRec.TabData.CircAmontS.isEmpty()))
            SetCirAval2Calcule(rec.TabData.RepTab.text());
    } else if (rec.TypeReseau == TTypeReseau::tr_AutreReferentiel || rec.TypeReseau == TTypeReseau::tr_CirVitaux) {
        SetCirAval2NonCalcule(rec.TabData.RepTab.text());
    }
}

// Puts the circuits below the board back to full calculation, going down through the boards they
// feed with a list of boards still to visit instead of recursion.
void TMDIChild::SetCirAval2Calcule(const QString& repTab)
{
    // Boards already walked are not walked again (a damaged tree may loop).
    std::vector<QString> boards{repTab};
    QStringList seen;
    TRecordStore store(*this);
    while (!boards.empty()) {
        const QString board = boards.back();
        boards.pop_back();
        if (board.isEmpty() || seen.contains(board, Qt::CaseInsensitive))
            continue;
        seen << board;
        for (int i = 1; i <= FCircuits->Count(); ++i) {
            if (!SameRef(FCircuits->GetIdx(i)->Cir.TabAmont.text(), board))
                continue;
            TRecCir c{};
            // Only circuits under the other standard are converted. One that is already calculated
            // is skipped, and the walk doesn't continue through it to the board it feeds.
            if (!store.ReadRecord(*FCircuits, i, &c) || c.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
                continue;
            c.TypeReseau = TTypeReseau::tr_Norme;
            c.CirCalcule = TTypeCalcul::tc_Complet;
            // State 2 has the circuit recalculated, as its earlier results belong to the other
            // calculation type.
            c.DataResult.EtatCir = 2;
            store.WriteRecord(*FCircuits, i, &c);
            // Only kind 6 leads on to another board; circuits of other kinds are converted, but
            // what they feed is not visited.
            if (c.DataSais.TypRecepteur == 6)
                boards.push_back(c.CtrlX2.RepAval.text());
        }
    }
}

// Unlike the way back, this covers only the circuits directly on the board and doesn't go down to
// the boards they feed.
void TMDIChild::SetCirAval2NonCalcule(const QString& repTab)
{
    TRecordStore store(*this);
    for (int i = 1; i <= FCircuits->Count(); ++i) {
        if (!SameRef(FCircuits->GetIdx(i)->Cir.TabAmont.text(), repTab))
            continue;
        TRecCir c{};
        // Circuits already under the other standard need no write, and those with ProtBase 1 or 17
        // keep their calculation type.
        if (!store.ReadRecord(*FCircuits, i, &c) || c.CirCalcule == TTypeCalcul::tc_AutreReferentiel ||
            c.DataSais.ProtBase == 1 || c.DataSais.ProtBase == 17)
            continue;
        c.TypeReseau = TTypeReseau::tr_AutreReferentiel;
        c.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
        c.DataResult.EtatCir = 2;
        store.WriteRecord(*FCircuits, i, &c);
    }
}

} // namespace fer
