// The renaming passes whose names others refer to (circuits, busbars,
// associated circuits, distributions) and the steps that carry the working
// lists back into the project and its records.
#include "projectwindow/rename_objects.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "projectwindow/auto_rename.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>

namespace fer {

namespace {

// A mark that differs only in case counts as unchanged, so what refers to it is then left alone.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Copies only when the texts differ, case included, and reports it. The apply steps use the result
// to write just the records that really changed.
template <std::size_t N>
bool Take(WideText<N>& field, const WideText<N>& from)
{
    if (field.text() == from.text())
        return false;
    field = from;
    return true;
}

} // namespace

// ---------------------------------------------------------------- circuits

void TRenameRun::RenameCircuits()
{
    Log(QStringLiteral("Circuits renommés pour la distibution %1"));
    SetCirPrefixes();
    // The project lists keep the old marks for the whole pass, while new ones go to the working
    // lists. References are matched on the project side on purpose: if Q1 becomes Q2 and then the
    // former Q2 becomes Q3, a reference to Q1 already reads Q2 in the working list and would
    // wrongly move on to Q3.
    TListCircuits& projectCirs = FDoc.Circuits();
    TListCircuits& projectAsso = FDoc.CircuitsAsso();
    // The working lists run parallel to the project's: index i here is position i + 1 for GetIdx
    // and LitCir.
    for (size_t i = 0; i < FListeCirs.size(); ++i) {
        TIdx& item = FListeCirs[i];
        if (!SameRef(item.Cir.TabAmont, FCurDistrib))
            continue;
        TRecCir rec{};
        // A circuit whose record can't be read keeps its mark, just like a locked one.
        if (!FDoc.LitCir(int(i + 1), rec) || IsLockedForRename(rec, false))
            continue;
        const QString oldMark = item.Repere.text();
        const QString newMark = CirNames(item.Recept).GetUniqueName().left(25);
        item.Repere.setText(newMark);
        if (Same(newMark, oldMark))
            continue;
        // With this option the busbar fed by a circuit of kind 10 bears the circuit's own mark, so
        // the downstream name moves with it.
        if (item.Recept == 10 && FRepereJdbIdentiqueCir)
            item.Cir.JdBAval.setText(newMark);
        // What refers to the old mark, as the project still has it.
        for (size_t j = 0; j < FListeCirs.size(); ++j)
            if (SameRef(projectCirs.GetIdx(int(j + 1))->Cir.JdbAmont, oldMark))
                FListeCirs[j].Cir.JdbAmont.setText(newMark);
        for (size_t j = 0; j < FListeCirsAsso.size(); ++j) {
            if (!SameRef(projectAsso.GetIdx(int(j + 1))->Cir.RepAval, oldMark))
                continue;
            FListeCirsAsso[j].Cir.RepAval.setText(newMark);
            // An item of kind 12 is the busbar itself in the associated list. It takes the mark as
            // its own name, to stay equal to the JdBAval set on its circuit.
            if (FListeCirsAsso[j].Recept == 12 && FRepereJdbIdentiqueCir)
                FListeCirsAsso[j].Repere.setText(newMark);
        }
        // A board can name the circuit on either of its two upstream fields, so both are tested;
        // trunkings are matched on AmontN alone.
        for (size_t j = 0; j < FListeTableaux.size(); ++j) {
            const TIdx* board = FDoc.Tableaux().GetIdx(int(j + 1));
            if (SameRef(board->Distrib.AmontN, oldMark))
                FListeTableaux[j].Distrib.AmontN.setText(newMark);
            if (SameRef(board->Distrib.AmontS, oldMark))
                FListeTableaux[j].Distrib.AmontS.setText(newMark);
        }
        for (size_t j = 0; j < FListeKanaPrefs.size(); ++j)
            if (SameRef(FDoc.KanaPrefs().GetIdx(int(j + 1))->Distrib.AmontN, oldMark))
                FListeKanaPrefs[j].Distrib.AmontN.setText(newMark);
    }
}

// ---------------------------------------------------------------- busbars

void TRenameRun::RenameJdb()
{
    Log(QStringLiteral("Jeux de barres renommés pour la distibution %1"));
    // The names in use on this distribution have to be in the register before the loop draws the
    // first free one.
    FillJdbNumbers(FCurDistrib);
    TListCircuits& projectCirs = FDoc.Circuits();
    TListCircuits& projectAsso = FDoc.CircuitsAsso();
    for (size_t i = 0; i < FListeCirs.size(); ++i) {
        const TIdx& circuit = FListeCirs[i];
        if (circuit.Recept != 10 || !SameRef(circuit.Cir.TabAmont, FCurDistrib))
            continue;
        TIdx* found = nullptr;
        // The busbar's item is found by its name and its board together, as the same busbar name
        // may occur on several boards. A circuit without a matching item is passed over.
        if (!projectAsso.Dic().TryGetIdx(TListCircuits::AssocKey(circuit.Cir.JdBAval.text(), FCurDistrib), found))
            continue;
        // PositionOf counts from 1, so zero or less means not found, and the working item sits at
        // position - 1.
        const int position = projectAsso.PositionOf(found);
        if (position <= 0)
            continue;
        TIdx& busbar = FListeCirsAsso[size_t(position - 1)];
        const QString oldName = busbar.Repere.text();
        // Either the circuit's mark or the next free name, cut to 25 characters before it is
        // stored or registered, so that both hold the same text.
        const QString newName =
            (FRepereJdbIdentiqueCir ? circuit.Repere.text() : FJdbNames->GetUniqueName().trimmed()).left(25);
        busbar.Repere.setText(newName);
        // Registered even when the name stays the same or comes from the circuit's mark; otherwise
        // a later busbar could draw it again.
        FJdbNames->SetUniqueName(newName, true);
        if (Same(newName, oldName))
            continue;
        for (size_t j = 0; j < FListeCirs.size(); ++j) {
            const TIdx* project = projectCirs.GetIdx(int(j + 1));
            // Busbar names are matched inside the distribution only. A busbar of the same name on
            // another board is a different one and keeps its references.
            if (!SameRef(project->Cir.TabAmont, FCurDistrib))
                continue;
            // Circuits of kind 10 name the busbar they feed, and any circuit can name the one it
            // hangs from; a circuit may need both changes.
            if (project->Recept == 10 && SameRef(project->Cir.JdBAval, oldName))
                FListeCirs[j].Cir.JdBAval.setText(newName);
            if (SameRef(project->Cir.JdbAmont, oldName))
                FListeCirs[j].Cir.JdbAmont.setText(newName);
        }
        for (size_t j = 0; j < FListeCirsAsso.size(); ++j) {
            const TIdx* project = projectAsso.GetIdx(int(j + 1));
            if (SameRef(project->Cir.TabAmont, FCurDistrib) && SameRef(project->Cir.JdbAmont, oldName))
                FListeCirsAsso[j].Cir.JdbAmont.setText(newName);
        }
    }
}

// ------------------------------------------------------ associated circuits

void TRenameRun::RenameOneCirAsso(int position)
{
    TListCircuits& list = FDoc.CircuitsAsso();
    TRecCir rec{};
    // Read first: on failure neither the index nor the dictionary has been touched, though the
    // position keeps its old mark.
    if (!FDoc.LitCirAss(position, rec))
        return;
    const QString newMark = FUsedNumbersRepAsso->GetUniqueName().left(25);
    rec.DataSais.RepCir.setText(newMark);
    TIdx* item = list.GetIdx(position);
    // The dictionary key is built from the mark and the board. The item is taken out while it
    // still bears the old mark and put back under the new key, so that lookups by name go on
    // finding it.
    list.Dic().RemoveItem(item);
    item->Repere.setText(newMark);
    list.Dic().Add(TListCircuits::AssocKey(newMark, item->Cir.TabAmont.text()), item);
    // Unlike the other passes, this one writes the project at once. The working copy gets the mark
    // too, so that both lists agree.
    FListeCirsAsso[size_t(position - 1)].Repere.setText(newMark);
    FDoc.EcritCirAss(position, rec);
}

void TRenameRun::RenameCirAsso()
{
    Log(QStringLiteral("Circuits associés renommés pour la distibution %1"));
    FUsedNumbersRepAsso->FillUsedNumbers(FCurDistrib);
    TListCircuits& list = FDoc.CircuitsAsso();
    // An unreadable record is treated like a locked one: its mark stays.
    auto exempt = [this](int position) {
        TRecCir rec{};
        return !FDoc.LitCirAss(position, rec) || IsLockedForRename(rec, false);
    };
    // Numbers are drawn in the order of PosCirAss, not of the list. The sort is stable, so
    // circuits with equal positions keep their list order.
    auto byPosition = [&list](std::vector<int>& positions) {
        std::stable_sort(positions.begin(), positions.end(), [&list](int a, int b) {
            return list.GetIdx(a)->Cir.PosCirAss < list.GetIdx(b)->Cir.PosCirAss;
        });
    };
    // The incoming line's associated circuits.
    QString amontN, amontS;
    bool distribution = true;
    // The name is looked up among the boards first, then among the trunkings. For a trunking
    // amontS stays empty.
    if (const int t = FDoc.Tableaux().NoItem(FCurDistrib); t > 0) {
        amontN = FDoc.Tableaux().GetIdx(t)->Distrib.AmontN.text();
        amontS = FDoc.Tableaux().GetIdx(t)->Distrib.AmontS.text();
    } else if (const int k = FDoc.KanaPrefs().NoItem(FCurDistrib); k > 0) {
        amontN = FDoc.KanaPrefs().GetIdx(k)->Distrib.AmontN.text();
    } else {
        // Neither a board nor a trunking: there is no incoming line to handle, but the outgoing
        // circuits below are still processed.
        distribution = false;
    }
    // When the circuit upstream is locked, the associated circuits of the incoming line keep their
    // marks as well.
    if (distribution && !UpstreamLocked(amontN, amontS)) {
        std::vector<int> positions;
        // The array gives positions shifted by kAssocCirBase; taking the base off gives the
        // position counted from 1 that GetIdx and LitCirAss expect.
        for (const uint16_t p : list.GetCirAssoTabArr(true, FCurDistrib))
            positions.push_back(int(p) - kAssocCirBase);
        byPosition(positions);
        for (const int p : positions)
            if (!exempt(p))
                RenameOneCirAsso(p);
    }
    // Those of the outgoing circuits, circuit by circuit.
    for (size_t i = 0; i < FListeCirs.size(); ++i) {
        const TIdx& circuit = FListeCirs[i];
        if (!SameRef(circuit.Cir.TabAmont, FCurDistrib))
            continue;
        TRecCir rec{};
        // A locked circuit protects its associated circuits too: none of them is renamed, even if
        // it isn't locked itself.
        if (!FDoc.LitCir(int(i + 1), rec) || IsLockedForRename(rec, false))
            continue;
        std::vector<int> positions;
        for (int p = 1; p <= list.Count(); ++p) {
            const TIdx* item = list.GetIdx(p);
            // Kind 12 is left out because those items are busbars, which RenameJdb names from
            // another register.
            if (item->Recept != 12 && SameRef(item->Cir.TabAmont, FCurDistrib) &&
                SameRef(item->Cir.RepAval, circuit.Repere.text()) && !exempt(p))
                positions.push_back(p);
        }
        byPosition(positions);
        for (const int p : positions)
            RenameOneCirAsso(p);
    }
}

// ------------------------------------------------------------ distributions

QString TRenameRun::NewDistribName(uint8_t kind)
{
    // Two prefixes equal apart from outer spaces would give the same names to boards and
    // trunkings, so both kinds must then share one numbering.
    const bool shared = FTabNames->NamePrefix().trimmed() == FKanNames->NamePrefix().trimmed();
    // Numbers start at 1 and gaps are filled: with 1, 2 and 4 used, the result is 3.
    auto firstFree = [](const TAutoName& names) {
        int n = 1;
        while (names.GetUsed(n))
            ++n;
        return n;
    };
    int number = 0;
    if (!shared) {
        number = kind == 7 ? firstFree(*FKanNames) : firstFree(*FTabNames);
    } else {
        // One numbering for both: the smallest number free in both registers.
        number = 1;
        // With boards using 1 and 2 and trunkings using 3, the next number is 4 for either kind.
        while (FTabNames->GetUsed(number) || FKanNames->GetUsed(number))
            ++number;
    }
    // The number is marked in the register of its own kind only. That is enough for a shared
    // numbering, since the search above asks both registers. Because FormName comes first, a name
    // that can't be formed uses up no number.
    TAutoName& names = kind == 7 ? *FKanNames : *FTabNames;
    const QString name = names.FormName(number).trimmed(); // raises when no name fits
    names.SetUsed(number, true);
    return name;
}

void TRenameRun::TrackCurrentDistrib(const QString& oldName, const QString& newName)
{
    // The current distribution is followed once per run. If it goes from T1 to T2 and the former
    // T2 then becomes T3, the name tracked must stay T2; without the flag it would jump to T3.
    if (FCurrentDistribUpdated || !Same(oldName, FCurrentDistrib))
        return;
    FCurrentDistrib = newName;
    FCurrentDistribUpdated = true;
}

QString TRenameRun::RenameDistrib()
{
    // The caller gets back the name the distribution bears after the call, which is the old one on
    // each early return.
    QString newName = FCurDistrib;
    Log(QStringLiteral("Distributions renommés pour la distibution %1"));
    SetCirPrefixes();
    TIdx* item = nullptr;
    const TIdx* project = nullptr;
    uint8_t kind = 6;
    // Kind 6 stands for a board and 7 for a trunking. The kind chosen here decides which register
    // numbers the name.
    int position = FDoc.Tableaux().NoItem(FCurDistrib);
    if (position > 0) {
        item = &FListeTableaux[size_t(position - 1)];
        project = FDoc.Tableaux().GetIdx(position);
    } else if ((position = FDoc.KanaPrefs().NoItem(FCurDistrib)) > 0) {
        item = &FListeKanaPrefs[size_t(position - 1)];
        project = FDoc.KanaPrefs().GetIdx(position);
        kind = 7;
    }
    if (!item)
        return newName;
    // A trunking has no second upstream circuit to check, so an empty name is passed for it.
    if (UpstreamLocked(project->Distrib.AmontN.text(), kind == 6 ? project->Distrib.AmontS.text() : QString()))
        return newName;
    const QString oldName = item->Repere.text();
    newName = oldName;
    // A distribution fed by a source keeps its name; no number is drawn for it.
    if (IsFedBySource(oldName, *item))
        return newName;
    const QString fresh = NewDistribName(kind).left(25);
    item->Repere.setText(fresh);
    if (Same(fresh, oldName))
        return fresh;
    TrackCurrentDistrib(oldName, fresh);
    FDoc.MajFSection(oldName, fresh, 3);
    // The feeding circuits are searched in the working list by the upstream marks of the working
    // item, so the two sides of the lookup come from the same state. An upstream name without a
    // circuit is ignored.
    for (const QString& upstream : {item->Distrib.AmontN.text(), item->Distrib.AmontS.text()})
        if (const int c = WorkIndexOf(FListeCirs, upstream); c >= 0)
            FListeCirs[size_t(c)].Cir.RepAval.setText(fresh);
    // Matched on the project's old board names, so that a circuit moved to a new name earlier in
    // the run isn't taken for one of a board that used to bear that name.
    for (size_t j = 0; j < FListeCirs.size(); ++j)
        if (SameRef(FDoc.Circuits().GetIdx(int(j + 1))->Cir.TabAmont, oldName))
            FListeCirs[j].Cir.TabAmont.setText(fresh);
    for (size_t j = 0; j < FListeCirsAsso.size(); ++j)
        if (SameRef(FDoc.CircuitsAsso().GetIdx(int(j + 1))->Cir.TabAmont, oldName))
            FListeCirsAsso[j].Cir.TabAmont.setText(fresh);
    return fresh;
}

// ---------------------------------------------------------------- apply

namespace {

// Every associated-circuit record brought into line with its index item.
void AlignAssociated(TMDIChild& doc, bool withJdbAmont)
{
    // Relies on the index already holding the new names: the apply steps copy the working lists
    // back before they call this.
    TListCircuits& list = doc.CircuitsAsso();
    for (int j = 1; j <= list.Count(); ++j) {
        const TIdx* item = list.GetIdx(j);
        TRecCir rec{};
        if (!doc.LitCirAss(j, rec))
            continue;
        bool changed = Take(rec.CtrlX2.RepAval, item->Cir.RepAval);
        // Take stands to the left of the || so that it runs even when an earlier field changed;
        // the other way round, the copy would be skipped.
        changed = Take(rec.DataSais.RepCir, item->Repere) || changed;
        if (withJdbAmont)
            changed = Take(rec.DataSais.JdbAmont, item->Cir.JdbAmont) || changed;
        if (changed)
            doc.EcritCirAss(j, rec);
    }
}

} // namespace

void TRenameRun::ApplyCirRenames()
{
    // The copies come first because the loops below read the new values from the project's own
    // index items, not from the working lists.
    CopyBack(FListeTableaux, FDoc.Tableaux(), false);
    CopyBack(FListeKanaPrefs, FDoc.KanaPrefs(), false);
    CopyBack(FListeCirs, FDoc.Circuits(), false);
    CopyBack(FListeCirsAsso, FDoc.CircuitsAsso(), true);
    // The index items have just been overwritten, so whatever was grouped by board has to be built
    // again.
    FDoc.Circuits().InvalidateBoardIndex();
    FDoc.CircuitsAsso().InvalidateBoardIndex();
    TListCircuits& list = FDoc.Circuits();
    bool marksChanged = false;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec))
            continue;
        // Kept before any field changes, as EcritCir is given the former state along with the new
        // record.
        const TRecCir old = rec;
        bool changed = Take(rec.DataSais.JdbAmont, item->Cir.JdbAmont);
        if (Take(rec.DataSais.RepCir, item->Repere)) {
            changed = marksChanged = true;
            // For a circuit of kind 10 the busbar name is held twice in the record, as downstream
            // busbar and as receiver mark; both are set together.
            if (item->Recept == 10) {
                rec.CtrlX2.JdBAval = item->Cir.JdBAval;
                rec.CtrlX2.RepRecept = item->Cir.JdBAval;
            }
        }
        if (changed)
            FDoc.EcritCir(i, rec, true, &old);
    }
    // Associated records refer to circuits by mark, so they are gone through only if at least one
    // circuit mark changed.
    if (marksChanged)
        AlignAssociated(FDoc, false);
    for (int t = 1; t <= FDoc.Tableaux().Count(); ++t) {
        const TIdx* item = FDoc.Tableaux().GetIdx(t);
        TRecTab rec{};
        if (!FDoc.LitTab(t, rec))
            continue;
        bool changed = Take(rec.TabData.CircAmontN, item->Distrib.AmontN);
        changed = Take(rec.TabData.CircAmontS, item->Distrib.AmontS) || changed;
        if (changed)
            FDoc.EcritTab(t, rec);
    }
    for (int k = 1; k <= FDoc.KanaPrefs().Count(); ++k) {
        const TIdx* item = FDoc.KanaPrefs().GetIdx(k);
        TRecKan rec{};
        if (FDoc.LitKan(k, rec) && Take(rec.KanData.CircAmontKan, item->Distrib.AmontN))
            FDoc.EcritKan(k, rec);
    }
}

void TRenameRun::ApplyJdbRenames()
{
    CopyBack(FListeCirs, FDoc.Circuits(), false);
    CopyBack(FListeCirsAsso, FDoc.CircuitsAsso(), true);
    TListCircuits& list = FDoc.Circuits();
    bool anyChanged = false;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec))
            continue;
        const TRecCir old = rec;
        bool changed = false;
        // Tested for every circuit, whatever its kind. The receiver mark repeats the busbar name
        // and has to follow it.
        if (rec.CtrlX2.JdBAval.text() != item->Cir.JdBAval.text()) {
            rec.CtrlX2.JdBAval = item->Cir.JdBAval;
            rec.CtrlX2.RepRecept = item->Cir.JdBAval;
            changed = true;
        }
        changed = Take(rec.DataSais.JdbAmont, item->Cir.JdbAmont) || changed;
        if (changed) {
            FDoc.EcritCir(i, rec, true, &old);
            anyChanged = true;
        }
    }
    // Here the associated circuits' upstream busbar is carried over too, since busbar names are
    // what this pass changes.
    if (anyChanged)
        AlignAssociated(FDoc, true);
}

void TRenameRun::ApplyDistribRenames()
{
    CopyBack(FListeTableaux, FDoc.Tableaux(), false);
    CopyBack(FListeKanaPrefs, FDoc.KanaPrefs(), false);
    CopyBack(FListeCirs, FDoc.Circuits(), false);
    CopyBack(FListeCirsAsso, FDoc.CircuitsAsso(), true);
    FDoc.Circuits().InvalidateBoardIndex();
    FDoc.CircuitsAsso().InvalidateBoardIndex();
    TListCircuits& list = FDoc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* item = list.GetIdx(i);
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec))
            continue;
        const TRecCir old = rec;
        bool changed = false;
        // Only for these receiver kinds does the record take the distribution name downstream,
        // again in two fields. For other kinds RepAval in the index is left out of the record.
        if ((item->Recept == 6 || item->Recept == 7 || item->Recept == 9) &&
            rec.CtrlX2.RepAval.text() != item->Cir.RepAval.text()) {
            rec.CtrlX2.RepAval = item->Cir.RepAval;
            rec.CtrlX2.RepRecept = item->Cir.RepAval;
            changed = true;
        }
        changed = Take(rec.DataSais.TabAmont, item->Cir.TabAmont) || changed;
        if (changed)
            FDoc.EcritCir(i, rec, true, &old);
    }
    TListCircuits& asso = FDoc.CircuitsAsso();
    for (int j = 1; j <= asso.Count(); ++j) {
        TRecCir rec{};
        if (FDoc.LitCirAss(j, rec) && Take(rec.DataSais.TabAmont, asso.GetIdx(j)->Cir.TabAmont))
            FDoc.EcritCirAss(j, rec);
    }
    for (int t = 1; t <= FDoc.Tableaux().Count(); ++t) {
        // The record still bears its old name: read whatever it holds.
        TRecTab rec{};
        FDoc.LitTab(t, rec);
        // An empty name means that nothing usable was read, and such a record must not be written
        // back. The result of LitTab isn't the test here, unlike for the trunkings below.
        if (!rec.TabData.RepTab.isEmpty() && Take(rec.TabData.RepTab, FDoc.Tableaux().GetIdx(t)->Repere))
            FDoc.EcritTab(t, rec);
    }
    for (int k = 1; k <= FDoc.KanaPrefs().Count(); ++k) {
        TRecKan rec{};
        if (FDoc.LitKan(k, rec) && Take(rec.KanData.RepKan, FDoc.KanaPrefs().GetIdx(k)->Repere))
            FDoc.EcritKan(k, rec);
    }
}

} // namespace fer
