#include "circuits/list_circuits.h"

#include "project/record_types.h"
#include "project/records/rec_cir.h"

namespace fer {

namespace {
constexpr int kAssocOffset = 32767;
constexpr int kMaxCircuits = 32766;
} // namespace

TListCircuits::TListCircuits(TAfrListOwner* owner, bool associated)
    : TAfrRecordList(owner, kMaxCircuits, associated ? kRecCirAss : kRecCirFirst), FAssociated(associated)
{
}

QString TListCircuits::AssocKey(const QString& repere, const QString& tableau)
{
    return repere + QLatin1Char('\t') + tableau;
}

int TListCircuits::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecCir*>(value);
    uint8_t kind = rec->DataSais.TypRecepteur;
    if (kind < kRecCirFirst || kind > kRecCirAssJdb)
        kind = (rec->DebR.tRec >= kRecCirFirst && rec->DebR.tRec <= kRecCirAssJdb) ? rec->DebR.tRec : TypeRec();
    const QString repere = rec->DataSais.RepCir.text();
    const QString tabAmont = rec->DataSais.TabAmont.text();
    TIdx* item = IndexRecord(index, aSeek, value, kind, repere, rec->CirEx.GUID.text(),
                             FAssociated ? AssocKey(repere, tabAmont) : repere);
    auto& c = item->Cir;
    c.TabAmont.setText(tabAmont);
    c.JdbAmont.setText(rec->DataSais.JdbAmont.text());
    c.JdBAval.setText(rec->CtrlX2.JdBAval.text());
    c.RepAval.setText(rec->CtrlX2.RepAval.text());
    c.ModeCir = rec->DataSais.ModeCir;
    c.Indice.setText(rec->CtrlX2.Indice.text());
    c.VitalCir = static_cast<uint8_t>(rec->CirVital.VitalCir);
    c.VitalDureeFonct = rec->CirVital.VitalDureeFonct;
    item->TypeReseau = static_cast<uint8_t>(rec->TypeReseau);
    item->Etat = rec->DataResult.EtatCir;
    return Count();
}

int TListCircuits::NoItem(const QString& repere, const QString& tableau)
{
    SetSearchItem(repere);
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Repere.text(), repere) && SameRef(item->Cir.TabAmont.text(), tableau))
            return FAssociated ? i + kAssocOffset : i;
    }
    return 0;
}

} // namespace fer
