#include "circuits/list_circuits.h"

#include "document/record_types.h"
#include "document/records/rec_cir.h"

#include <QSet>

namespace fer {

namespace {
constexpr int kAssocOffset = 32767;
constexpr int kMaxCircuits = 32766;
} // namespace

TListCircuits::TListCircuits(TAfrListOwner* owner, bool associated)
    : TAfrRecordList(owner, kMaxCircuits, associated ? kRecCirAss : kRecCirFirst), FAssociated(associated)
{}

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

void TListCircuits::SetEtatCir(TRecCir& rec, uint8_t etatCir, int index)
{
    uint8_t etat = etatCir;
    if (!FAssociated && rec.DataSais.TypRecepteur == 10) {
        for (const int i : CircuitsBelowBusbar(*this, rec.DataSais.TabAmont.text(), rec.CtrlX2.JdBAval.text())) {
            if (GetIdx(i)->Recept != 10)
                continue;
            const uint8_t below = GetIdx(i)->Etat;
            if (below == 16)
                etat = 16;
            else if (below == 2 && etat != 16)
                etat = 2;
        }
    }
    rec.DataResult.EtatCir = etat;
    if (TIdx* item = GetIdx(index))
        item->Etat = etat;
}

std::vector<int> CircuitsBelowBusbar(TAfrListItems& circuits, const QString& board, const QString& jdb)
{
    std::vector<int> found;
    QSet<QString> seen;
    std::vector<QString> busbars{jdb};
    while (!busbars.empty()) {
        const QString bar = busbars.back();
        busbars.pop_back();
        if (bar.isEmpty() || seen.contains(bar.toUpper()))
            continue;
        seen.insert(bar.toUpper());
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* item = circuits.GetIdx(i);
            if (!SameRef(item->Cir.TabAmont.text(), board) || !SameRef(item->Cir.JdbAmont.text(), bar))
                continue;
            found.push_back(i);
            if (item->Recept == 10)
                busbars.push_back(item->Cir.JdBAval.text());
        }
    }
    return found;
}

} // namespace fer
