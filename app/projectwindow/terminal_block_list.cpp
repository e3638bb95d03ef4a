/*
 * Collects the names of the terminal blocks one distribution uses, sorted without regard to case
 * and each held once. MakeListeBorniers empties the list and the register, reads the
 * distribution's record and its circuits through the owner, and passes each wired block to
 * AjouteBornier, which marks the name in the register and keeps the order.
 */
#include "projectwindow/terminal_block_list.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <algorithm>

namespace fer {

namespace {

inline constexpr uint8_t kRecBornier = 134;

} // namespace

TListeBorniers::TListeBorniers(TProjectDocument* owner) : FOwner(owner), FDefaultName(kRecBornier) {}

int TListeBorniers::IndexOf(const QString& name) const
{
    for (int i = 0; i < FNames.size(); ++i)
        if (FNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TListeBorniers::AjouteBornier(const QString& nomBornier)
{
    // Marked before the duplicate test, so the register knows the name even when the list already
    // holds it.
    FDefaultName.SetUniqueName(nomBornier, true);
    if (IndexOf(nomBornier) >= 0)
        return;
    // The search needs FNames sorted by this same comparison. Adding "X2" to "", "X1", "x3" puts
    // it at 2 and moves "x3" to 3, so block numbers hold only until the next insertion.
    const auto at = std::lower_bound(FNames.begin(), FNames.end(), nomBornier, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    FNames.insert(at, nomBornier);
}

QString TListeBorniers::NewBornier()
{
    const QString name = FDefaultName.GetUniqueName();
    AjouteBornier(name);
    return name;
}

void TListeBorniers::MajPrefixe()
{
    if (!FOwner)
        return;
    FDefaultName.SetNamePrefix(FOwner->FOptGen.OptPrefix.PrefixMateriel.PrefixBornier.text());
    FDefaultName.SetPrefixFormat(FOwner->FOptGen.OptPrefix.PrefixBase.PrefixFormat);
}

void TListeBorniers::MakeListeBorniers(const QString& distribution)
{
    // 1. Only the empty name, the register's numbers freed.
    FNames.clear();
    FDefaultName.Clear();
    // The empty name sorts before all others, so later insertions leave it at 0.
    FNames << QString();
    if (!FOwner)
        return;
    TProjectDocument& doc = *FOwner;
    // 2. The distribution's record; the current one's copy when it is the current one.
    TTRec rec{};
    // DonDist stands for the distribution only once a record is loaded in it, which a nonzero tRec
    // shows.
    if (SameRef(doc.FCurDistrib.FName, distribution) && doc.DonDist.DebR.tRec != 0)
        rec = doc.DonDist;
    else
        doc.LitTabKan(distribution, rec);
    // 3. Its wired incoming blocks, by the board's supply mode.
    auto add = [this](const TBorniers& b) {
        if (b.CablageBorne)
            AjouteBornier(b.NumBornier.text());
    };
    const uint8_t current = doc.CurTabIdx().TypeDist;
    if (current == kRecTab || current == kRecTransfo) {
        const QString n = rec.Tab.TabData.CircAmontN.text(), s = rec.Tab.TabData.CircAmontS.text();
        // In mode 2 the second block counts only when two different circuits feed the board: "C1"
        // and "C2" add both blocks, "C1" twice or one empty reference adds BornierN alone.
        const bool separate = !n.isEmpty() && !s.isEmpty() && !SameRef(n, s);
        switch (rec.Tab.HorsData.ModeTab) {
        case 1: add(rec.Tab.BornierN); break;
        case 2:
            add(rec.Tab.BornierN);
            if (separate)
                add(rec.Tab.BornierS);
            break;
        case 3: add(rec.Tab.BornierS); break;
        default: break;
        }
    } else {
        add(rec.Kan.Bornier);
    }
    // 4. Those of its circuits, then of its associated circuits.
    for (TListCircuits* list : {&doc.Circuits(), &doc.CircuitsAsso()}) {
        for (int i = 1; i <= list->Count(); ++i) {
            // The index is tested first, so full records are read only for circuits of this
            // distribution.
            if (!SameRef(list->GetIdx(i)->Cir.TabAmont, distribution))
                continue;
            TRecCir cir{};
            const bool read = list == &doc.Circuits() ? doc.LitCir(i, cir) : doc.LitCirAss(i, cir);
            if (read)
                add(cir.Bornier);
        }
    }
}

} // namespace fer
