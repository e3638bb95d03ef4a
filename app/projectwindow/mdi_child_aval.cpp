// Project window: the board or busbar trunking fed by a circuit, loaded for an
// edit and updated from the circuit; the display sizes of the preferences.
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"

#include "document/record_store.h"
#include "document/record_types.h"
#include "catalogues/print_module_datasets.h"
#include "projectwindow/log_dial.h"

#include <cstring>

namespace fer {

namespace {

// The state of a distribution fed by a circuit of state `etatCir`.
uint8_t DownstreamState(uint8_t erroneous, uint8_t etatCir)
{
    // States 0 and 16 are kept whatever the circuit's state is. Any other becomes 2 when the
    // circuit is at 0, 4 or 8: a 1 fed by a circuit at 4 gives 2, fed by a circuit at 3 it stays
    // 1.
    if (erroneous == 0 || erroneous == 16)
        return erroneous;
    return (etatCir == 0 || etatCir == 4 || etatCir == 8) ? 2 : erroneous;
}

// The first match in list order wins. AmontS is not compared in a trunking list. The pointer
// returned is the list's own item, not a copy.
const TIdx* FeederOf(TAfrListItems& list, const QString& repCir)
{
    for (int i = 1; i <= list.Count(); ++i)
        if (SameRef(list.GetIdx(i)->Distrib.AmontN.text(), repCir) ||
            (list.TypeRec() != kRecKan && SameRef(list.GetIdx(i)->Distrib.AmontS.text(), repCir)))
            return list.GetIdx(i);
    return nullptr;
}

} // namespace

bool TMDIChild::ChargeAval(uint8_t typeRecepteur, const QString& repCir)
{
    // Cleared before the search, so that a circuit feeding nothing does not keep the distribution
    // loaded before it.
    FRecFer.Aval = TTRec{};
    const TIdx* found = nullptr;
    if (typeRecepteur == 6 || typeRecepteur == 9)
        found = FeederOf(*FTableaux, repCir);
    else if (typeRecepteur == 7)
        found = FeederOf(*FKanaPrefs, repCir);
    if (PrintDatasets)
        PrintDatasets->CloseDistribDatasets();
    // Finding nothing is a failure only for types 6, 7 and 9. A type 3, say, is never searched for
    // and returns true with Aval empty.
    if (!found)
        return !(typeRecepteur == 6 || typeRecepteur == 7 || typeRecepteur == 9);
    return LitAval(found->Repere.text());
}

bool TMDIChild::LitAval(const QString& reference)
{
    if (!LitTabKan(reference, FRecFer.Aval))
        return false;
    // Reached only after a successful read: a failed one leaves the earlier OldAval in place.
    FRecFer.OldAval = FRecFer.Aval;
    // The record type is tested before the Tab part is looked at, since Aval may hold a trunking
    // instead.
    const uint8_t t = FRecFer.Aval.DebR.tRec;
    if ((t == kRecTab || t == kRecTransfo) && FRecFer.Aval.Tab.HorsData.ASI_Oui)
        LitAsi(FRecFer.Aval.Tab.TabEx.GUID.text(), FRecFer.AvalAsi);
    if (PrintDatasets) {
        PrintDatasets->CloseDistribDatasets();
        PrintDatasets->OpenDistribDataset(FRecFer.Aval);
    }
    return true;
}

// Reading by item number fills Aval alone: OldAval, AvalAsi and the print datasets stay as they
// were. Aval receives what was read even when the result is false, and other types give false
// here, where ChargeAval gives true.
bool TMDIChild::LitAval(int item, uint8_t typeRecepteur)
{
    FRecFer.Aval = TTRec{};
    if (typeRecepteur == 6 || typeRecepteur == 9) {
        TRecTab t{};
        const bool ok = LitTab(item, t);
        std::memcpy(&FRecFer.Aval, &t, sizeof t);
        return ok;
    }
    if (typeRecepteur == 7) {
        TRecKan k{};
        const bool ok = LitKan(item, k);
        std::memcpy(&FRecFer.Aval, &k, sizeof k);
        return ok;
    }
    return false;
}

// zAval is a copy: the changes made here reach the stored record and the index item, not the
// caller's record.
void TMDIChild::EcritTabAval(int index, const TRecCir& rec, const TRecTab& zOldAval, TRecTab zAval)
{
    TIdx* item = FTableaux->GetIdx(index);
    if (!item)
        return;
    ResolveBoardCatalogues(zAval);
    if (rec.DataSais.ModeCir == 2)
        zAval.TabData.CircAmontS = zAval.TabData.CircAmontN;
    zAval.TabData.PtTab = rec.DataSais.PtRecepteur;

    const TTabData n = zAval.TabData, o = zOldAval.TabData;
    // With an earlier content, a change of content or of one of the four protection fields
    // redraws. From tcNeant these are ignored and only a thermal position other than that of
    // OldCur counts.
    const bool redraw = zOldAval.HorsData.ContenuTab != TContenu::tcNeant
                            ? (zAval.HorsData.ContenuTab != zOldAval.HorsData.ContenuTab || n.ProtTabN != o.ProtTabN ||
                               n.ProtUCN != o.ProtUCN || n.ProtTabS != o.ProtTabS || n.ProtUCS != o.ProtUCS)
                            : rec.PosThermique != FRecFer.OldCur.PosThermique;
    if (redraw) {
        std::memset(zAval.DataUnifN.Symboles, 0, sizeof zAval.DataUnifN.Symboles);
        std::memset(zAval.DataUnifS.Symboles, 0, sizeof zAval.DataUnifS.Symboles);
        zAval.DataUnifN.WfStPage = 8;
        zAval.DataUnifS.WfStPage = 8;
    }
    // Codes 2, 3 and 4 impose their value over the one present. Code 5 fills in 500 only for a 0,
    // so a 100 stays 100. Codes 1, 6 and 7 clear it, and any other code leaves it alone.
    switch (n.ProtUCN) {
    case 2: zAval.NSData.IrDiffTN = 300; break;
    case 3: zAval.NSData.IrDiffTN = 30; break;
    case 4: zAval.NSData.IrDiffTN = 10; break;
    case 5:
        if (zAval.NSData.IrDiffTN == 0)
            zAval.NSData.IrDiffTN = 500;
        break;
    case 1:
    case 6:
    case 7: zAval.NSData.IrDiffTN = 0; break;
    default: break;
    }
    // The new state is worked out from the record's old one, then put in both the index item and
    // the record so that the two agree.
    item->Etat = DownstreamState(zAval.HorsData.ErroneTab, rec.DataResult.EtatCir);
    zAval.HorsData.ErroneTab = item->Etat;
    // Every type but 6 is stored as a transformer, so the caller must come here only for a board
    // or a transformer.
    zAval.DebR.tRec = rec.DataSais.TypRecepteur == 6 ? kRecTab : kRecTransfo;
    TTRec any{};
    std::memcpy(&any, &zAval, sizeof zAval);
    EcritTabKan(item->Repere.text(), any);
}

void TMDIChild::EcritKanAval(int index, const TRecCir& rec, const TRecKan& zOldAval, TRecKan zAval)
{
    TIdx* item = FKanaPrefs->GetIdx(index);
    if (!item)
        return;
    zAval.KanData.CircAmontKan = rec.DataSais.RepCir;
    if (EditServices.AffecterIAutoriseKan)
        EditServices.AffecterIAutoriseKan(zAval, rec);
    // Unlike for a board, a trunking whose earlier content was tcNeant keeps its symbols.
    if (zOldAval.KanData.ContenuKan != TContenu::tcNeant && zAval.KanData.ContenuKan != zOldAval.KanData.ContenuKan) {
        std::memset(zAval.DataUnif.Symboles, 0, sizeof zAval.DataUnif.Symboles);
        zAval.DataUnif.WfStPage = 8;
    }
    item->Distrib.ModeSecTab = rec.DataSais.ModeCir;
    zAval.HorsData.ModeKan = rec.DataSais.ModeCir;
    // FeederOf compares this field: it is what lets ChargeAval find the trunking again from its
    // circuit.
    item->Distrib.AmontN = rec.DataSais.RepCir;
    item->Etat = DownstreamState(zAval.HorsData.ErroneKan, rec.DataResult.EtatCir);
    zAval.HorsData.ErroneKan = item->Etat;
    TTRec any{};
    std::memcpy(&any, &zAval, sizeof zAval);
    EcritTabKan(item->Repere.text(), any);
}

void TMDIChild::AjusteOptAffiche()
{
    // The sizes fit the area that shows the document; without a window they stay as stored.
    if (const QWidget* host = HostWidget()) {
        // The sizes are corrected on a copy and handed over together by SetOptGen.
        TPreferencesAfr prefs = FOptGen;
        const int w = host->width(), h = host->height();
        // Sizes from 6 up to the full extent are kept. With a height of 900, a panel of 4 or 950
        // becomes 300, while 6 and 900 stay.
        if (prefs.OptAffiche.HostBottomPanelHeight < 6 || prefs.OptAffiche.HostBottomPanelHeight > h)
            prefs.OptAffiche.HostBottomPanelHeight = static_cast<int16_t>(h / 3);
        if (prefs.OptAffiche.HostRightPanelWidth < 6 || prefs.OptAffiche.HostRightPanelWidth > w)
            prefs.OptAffiche.HostRightPanelWidth = static_cast<int16_t>(w / 3);
        if (prefs.OptAffiche.GraphWinSize < 6 || prefs.OptAffiche.GraphWinSize > w)
            prefs.OptAffiche.GraphWinSize = w / 5;
        SetOptGen(prefs);
    }
    // Done with or without a window: a value other than 1 or 3 falls back to 1.
    if (FOptGen.OptAffiche.TypeArbo != 1 && FOptGen.OptAffiche.TypeArbo != 3)
        FOptGen.OptAffiche.TypeArbo = 1;
}

void TMDIChild::InDebug(const QString& msg)
{
    if (!LogDial())
        return;
    // The flag is put back to its earlier value, not to false, on both the normal and the
    // exception path, so a message raised while it was already set does not clear it.
    const bool calAval = FRecFer.CalAval;
    FRecFer.CalAval = true;
    try {
        if (Printing())
            Warning(QStringLiteral("Debug Print"), msg, 0, mtWarning);
        else
            Warning(QStringLiteral("Debug"), msg, 0, mtInformation);
    } catch (...) {
        FRecFer.CalAval = calAval;
        throw;
    }
    FRecFer.CalAval = calAval;
}

} // namespace fer
