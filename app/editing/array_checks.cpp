// Checks over the record arrays that enter a project.
#include "editing/array_checks.h"

#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "editing/network_types.h"
#include "platform/window_messages.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

#include <QApplication>

namespace fer {

namespace {

// With no normal source this gives 0, which the checks below compare like any other source kind.
uint8_t NormalNature(const TProjectDocument& doc)
{
    const TSourceData* s = doc.SourceNormale();
    return s ? s->FData.NatSource : 0;
}

} // namespace

// The normal source alone decides; a backup supply is not looked at. The scan stops at the first
// refused record, so a call beeps once at most, and an empty array passes.
bool IsDCAutorise(TProjectDocument& doc, const TCirArray& records)
{
    if (NormalNature(doc) != kSourceBatterie)
        return true;
    for (int i = 0; i < records.Count(); ++i) {
        const uint8_t t = records.Items(i).DebR.tRec;
        if (t == 1 || t == 7 || t == 8 || t == 9) {
            QApplication::beep();
            return false;
        }
    }
    return true;
}

bool IsCircuitsAutorisesCauseTarifJaune(TProjectDocument& doc, const TCirArray& records)
{
    // On a trunking distribution the array passes unchecked, whatever the source.
    if (doc.CurTabIdx().TypeDist == kRecKan || NormalNature(doc) != kSourceBranchementSurveille)
        return true;
    const uint8_t filter = doc.FFiltreStyles;
    for (int i = 0; i < records.Count(); ++i) {
        const TTRec r = records.Items(i);
        const uint8_t t = r.DebR.tRec;
        // Kinds outside 1 to 10 are skipped before the circuit part is read, so an associated
        // circuit (12) or an image (226) cannot cause a refusal.
        if (t < 1 || t > 10)
            continue;
        bool ok = true;
        // Outside the vital filter two booleans must agree: a tc_AutreReferentiel circuit passes
        // under fs_C14100 and is refused under another filter, and the reverse holds for other
        // circuits.
        if (filter == fs_CircuitsVitaux)
            ok = t == 1 || t == 3 || t == 5 || t == 6 || t == 10;
        else
            ok = (r.Cir.CirCalcule == TTypeCalcul::tc_AutreReferentiel) == (filter == fs_C14100);
        if (!ok) {
            QApplication::beep();
            return false;
        }
    }
    return true;
}

void AdapteModesCirArray(TProjectDocument& doc, TCirArray& records)
{
    const int index = doc.CurTabIdx().IdxDist;
    TAfrListItems* list = doc.FCurDistrib.FDistribs;
    const TIdx* dist = list ? list->GetIdx(index) : nullptr;
    // Without an entry for the current distribution there is no mode to follow, so the array stays
    // as it is.
    if (!dist)
        return;
    const uint8_t mode = dist->Distrib.ModeSecTab;
    for (int i = 0; i < records.Count(); ++i) {
        TTRec r = records.Items(i);
        const uint8_t t = r.DebR.tRec;
        if (t < 1 || t > 12)
            continue;
        const uint8_t m = r.Cir.DataSais.ModeCir;
        uint8_t n = m;
        // Modes 1 and 3 impose themselves on a circuit of another mode, while mode 2 changes just
        // a mode 3 circuit with receiver kind 6. On a mode 3 board a circuit in mode 1 becomes 3;
        // a circuit in mode 0 keeps 0 in every case.
        if (mode == 1 && (m == 2 || m == 3))
            n = 1;
        else if (mode == 2 && m == 3 && r.Cir.DataSais.TypRecepteur == 6)
            n = 2;
        else if (mode == 3 && (m == 1 || m == 2))
            n = 3;
        if (n != m) {
            r.Cir.DataSais.ModeCir = n;
            // r is a copy, so the new mode reaches the array through this call.
            records.SetItems(i, r);
        }
    }
}

void MemoModesCirArray(const TCirArray& records, TModeCirArray& modes)
{
    // One slot per record keeps both arrays on the same index. Since 0 marks a record that is no
    // circuit, a circuit's own 0 is stored as 1.
    modes.assign(size_t(records.Count()), 0);
    for (int i = 0; i < records.Count(); ++i) {
        const TTRec r = records.Items(i);
        if (r.DebR.tRec >= 1 && r.DebR.tRec <= 12)
            modes[size_t(i)] = r.Cir.DataSais.ModeCir == 0 ? 1 : r.Cir.DataSais.ModeCir;
    }
}

void ExtractImagesFromCirArray(const TCirArray& records, TCirArray& images)
{
    // Emptied first, so images must not be the same array as records.
    images.Clear();
    for (int i = 0; i < records.Count(); ++i)
        if (records.Items(i).DebR.tRec == 226)
            images.Add(records.Items(i));
}

int ChercheCirAssoJdb(const TCirArray& records, int start)
{
    for (int i = std::max(0, start); i < records.Count(); ++i) {
        const uint8_t t = records.Items(i).DebR.tRec;
        // The sub-busbar test ends the search: for kinds 1, 10, 12, start 0 gives -1 and start 2
        // gives 2.
        if (t == 10)
            return -1;
        if (t == 12)
            return i;
    }
    return -1;
}

bool FiltreCirAssoRefuses(const QStringList& refused, const QString& baseReference)
{
    return refused.isEmpty() || !refused.contains(baseReference, Qt::CaseInsensitive);
}

QString JdbPointInsertion(TProjectDocument& doc, int position, const QString& defaultName)
{
    const intptr_t answer = position > 0 ? SendDocActive(doc, platform::WM_CIRCUIT_BEFORE, 0, position)
                                         : SendDocActive(doc, platform::WM_LAST_CIRCUIT_2, 0, 0);
    if (answer <= 0)
        return defaultName;
    TListCircuits& circuits = doc.Circuits();
    const TIdx* item = nullptr;
    // An answer above kAssocCirBase carries an index into the associated circuits: kAssocCirBase +
    // 3 is item 3, whose RepAval names the base circuit to find.
    if (answer > kAssocCirBase) {
        const TIdx* assoc = doc.CircuitsAsso().GetIdx(int(answer - kAssocCirBase));
        const int base = assoc ? circuits.NoItem(assoc->Cir.RepAval.text()) : 0;
        item = base > 0 ? circuits.GetIdx(base) : nullptr;
    } else {
        item = circuits.GetIdx(int(answer));
    }
    if (!item)
        return defaultName;
    const QString up = item->Cir.JdbAmont.text();
    return up.isEmpty() || item->Recept == 10 ? item->Cir.JdBAval.text() : up;
}

} // namespace fer
