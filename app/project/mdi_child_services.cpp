// Project window: the current distribution and small services of the views.
#include "project/mdi_child.h"
#include "project/project_lists.h"

#include "project/record_store.h"
#include "project/record_types.h"

namespace fer {

// Makes a distribution current: its name is looked up first, then the circuits fed by that name,
// and ChargeCurTab finally reads its record. When the index has no item, the name and the circuit
// list stay empty.
void TMDIChild::SetCurTabIdx(const TCurDist& value)
{
    FCurDistrib.FCurTabIdx = value;
    FCurDistrib.FPCirDist.clear();
    FCurDistrib.FName.clear();
    TAfrListItems* list = FTableaux.get();
    if (value.TypeDist == kRecKan)
        list = FKanaPrefs.get();
    if (const TIdx* item = list->GetIdx(value.IdxDist))
        FCurDistrib.FName = item->Repere.text();
    // An empty name is skipped, since circuits without an upstream board could otherwise match it.
    // Circuits 2 and 5 fed from the board give the list {2, 5}.
    if (!FCurDistrib.FName.isEmpty())
        for (int i = 1; i <= FCircuits->Count(); ++i)
            if (SameRef(FCircuits->GetIdx(i)->Cir.TabAmont.text(), FCurDistrib.FName))
                FCurDistrib.FPCirDist.push_back(i);
    ChargeCurTab();
}

bool TMDIChild::CurTabIdxIsTab() const
{
    return FCurDistrib.FCurTabIdx.IdxDist > 0 && FCurDistrib.FCurTabIdx.TypeDist != kRecKan;
}

// Turns a position in the current distribution, counted from 0, into a circuit number, counted
// from 1. With {2, 5}, item 1 gives 5; 0 means no such circuit.
int TMDIChild::NoCirLoc2Gbl(int item) const
{
    if (item < 0 || item >= int(FCurDistrib.FPCirDist.size()))
        return 0;
    return FCurDistrib.FPCirDist[size_t(item)];
}

bool TMDIChild::ChargeCurTab()
{
    const TCurDist cur = FCurDistrib.FCurTabIdx;
    if (cur.IdxDist <= 0)
        return false;
    TRecordStore store(*this);
    if ((cur.TypeDist == kRecTab || cur.TypeDist == kRecTransfo) && cur.IdxDist <= FTableaux->Count()) {
        // The record is cleared first so that nothing of the previous distribution remains in it.
        DonDist = TTRec{};
        store.ReadRecord(*FTableaux, cur.IdxDist, &DonDist);
    } else if (cur.TypeDist == kRecKan && cur.IdxDist <= FKanaPrefs->Count()) {
        DonDist = TTRec{};
        store.ReadRecord(*FKanaPrefs, cur.IdxDist, &DonDist);
    }
    FRecFer.Amont = DonDist;
    return MajAmont(nullptr, false);
}

// FAmontS exists after the call only for a circuit in mode 2, and is made anew on each such call,
// while FAmont is made once and reused.
bool TMDIChild::MajAmont(TRecCir* rec, bool fromSource)
{
    FAmontS.reset();
    if (rec && rec->DataSais.ModeCir == 2) {
        // The backup side is gathered as if the circuit were fed by the backup only.
        rec->DataSais.ModeCir = 3;
        try {
            FAmontS = CAmontFactory()();
            FAmontS->GetAllData(*this, rec, fromSource);
        } catch (...) {
            // rec belongs to the caller, so its mode is put back before the exception goes on.
            rec->DataSais.ModeCir = 2;
            throw;
        }
        rec->DataSais.ModeCir = 2;
    }
    if (!FAmont)
        FAmont = CAmontFactory()();
    return FAmont->GetAllData(*this, rec, fromSource);
}

bool TMDIChild::DistIsTab(const QString& reference)
{
    return !reference.isEmpty() && FTableaux->NoItem(reference) > 0;
}

bool TMDIChild::DistIsKan(const QString& reference)
{
    return !reference.isEmpty() && FKanaPrefs->NoItem(reference) > 0;
}

// Works backwards over the file name and stops at the folder separator. The last dot or bracket is
// kept and earlier ones become underscores: "a.b[1].afr" gives "a_b_1_.afr".
QString TMDIChild::NettoieNomFichier(const QString& fileName)
{
    QString result = fileName;
    bool kept = false;
    for (int i = int(result.size()) - 1; i >= 0; --i) {
        const QChar c = result[i];
        if (c == u'\\' || c == u'/')
            break;
        if (c == u'.' || c == u'[' || c == u']') {
            if (kept)
                result[i] = u'_';
            kept = true;
        }
    }
    return result;
}

QString TMDIChild::CouleurValeur(uint8_t a, uint8_t b, double value)
{
    if (a == b)
        return QStringLiteral("clGrayText");
    // The digits read blue, green, red, so this colour is orange.
    return value >= 0 ? QStringLiteral("clWindow") : QStringLiteral("$0080FF");
}

} // namespace fer
