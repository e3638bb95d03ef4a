#include "projectwindow/search_row_save.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "editing/delete_distrib.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <cstring>

namespace fer {

namespace {

// One undo step, closed also when a write raises.
struct TUndoStep {
    TMDIChild& doc;
    TUndoStep(TMDIChild& d, const QString& name) : doc(d) { doc.BeginUndo(name); }
    ~TUndoStep() { doc.EndUndo(); }
};

bool CarriesHarmonics(const TRecCir& rec)
{
    const int content = int(rec.DataSais.CabContenu);
    return content == 2 || content == 4 || content == 7;
}

} // namespace

TFoundRowSave SaveFoundCircuitRow(TMDIChild& doc, TFoundCircuitRow& row, const TCreateIndex& createIndex)
{
    // 1. One step for the row.
    const TUndoStep step(doc, QStringLiteral("Saisie circuit"));
    // 2. A circuit no longer in the project: the row goes.
    const int no = doc.Circuits().NoItem(row.Repere);
    if (no <= 0)
        return TFoundRowSave::Removed;
    // 3. A locked circuit keeps its values.
    TRecCir rec{};
    if (!doc.LitCir(no, rec))
        return TFoundRowSave::Removed;
    if (rec.DataSais.Verrou)
        return TFoundRowSave::Locked;
    // 4. An index the project does not have is created first, or refused.
    // An empty cell changes no index.
    const QString index = row.Indice.trimmed().left(4);
    bool applyIndex = !index.isEmpty();
    if (applyIndex && doc.Indices().IndexOf(index) <= 0) {
        applyIndex = createIndex && createIndex(index) && doc.Indices().IndexOf(index) > 0;
        if (!applyIndex)
            row.Indice = rec.CtrlX2.Indice.text();
    }
    // 5. The row's values.
    const TRecCir old = rec;
    if (applyIndex)
        rec.CtrlX2.Indice.setText(index);
    rec.DataSais.zDesiCir.setText(row.Designation.left(50));
    if (CarriesHarmonics(rec) && row.Harmonique >= 0 && row.Harmonique <= 255 &&
        rec.DataSais.TypeHarmoniq != uint8_t(row.Harmonique)) {
        rec.DataSais.TypeHarmoniq = uint8_t(row.Harmonique);
        rec.DataResult.EtatCir = 2;
    }
    // 6. Written when anything differs; the view shows it.
    if (std::memcmp(&rec, &old, sizeof rec) == 0)
        return TFoundRowSave::Unchanged;
    if (!doc.EcritCir(no, rec, false, &old))
        return TFoundRowSave::Unchanged;
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, 0);
    return TFoundRowSave::Saved;
}

bool SaveFoundDistributionRow(TMDIChild& doc, const QString& repere, const QString& designation,
                              const QString& plan)
{
    const TUndoStep step(doc, QStringLiteral("Saisie distribution"));
    const QString desi = designation.left(50);
    const QString number = plan.left(20);
    const bool locked = IsDistribVerrouille(doc, repere);
    // The designation and plan number of a board or trunking record; true when either changed.
    const auto take = [&desi, &number](auto& designation, TTabOptions& options) {
        bool changed = false;
        if (designation.text().compare(desi, Qt::CaseInsensitive) != 0) {
            designation.setText(desi);
            changed = true;
        }
        if (options.NumeroPlan.text() != number) {
            options.NumeroPlan.setText(number);
            changed = true;
        }
        return changed;
    };
    TListTableaux& boards = doc.Tableaux();
    if (const int i = boards.NoItem(repere); i > 0) {
        if (locked)
            return true;
        TRecTab rec{};
        boards.GetItems(i, rec);
        if (take(rec.TabData.DesiTab, rec.TabOptions))
            doc.EcritTab(i, rec);
        return true;
    }
    TListKanaPrefs& kans = doc.KanaPrefs();
    if (const int i = kans.NoItem(repere); i > 0) {
        if (locked)
            return true;
        TRecKan rec{};
        kans.GetItems(i, rec);
        if (take(rec.KanData.DesiKan, rec.TabOptions))
            doc.EcritKan(i, rec);
        return true;
    }
    return false;
}

} // namespace fer
