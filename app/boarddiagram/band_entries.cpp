/*
 * Applies one value from the circuit band to the circuit of a diagram column.
 * AppliqueSaisieBandeau refuses columns, locked circuits and receiver types that cannot take the
 * entry, reads the record, changes it and returns true only if the change went through. A style
 * goes through ApplyStyle, which leaves the work to the project's editing services; the other
 * kinds edit the record directly and end in Write, which sends associated and ordinary circuits to
 * different lists.
 */
#include "boarddiagram/band_entries.h"

#include "boarddiagram/board_model.h"
#include "catalogues/puis_std.h"
#include "document/auto_names.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_columns.h"
#include "document/project_document.h"
#include "editing/sheet_services.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

#include <bitset>

namespace fer {

namespace {

// The circuit written back: an associated circuit at its place in its list,
// another circuit at its number.
bool Write(TBoardDiagram& model, const TUserData& column, TRecCir& rec, const TRecCir& old)
{
    TProjectDocument& doc = model.Doc;
    if (column.IsAssociated())
        return doc.EcritCirAss(int(column.wNoCir) - kAssocCirBase, rec);
    // Found by its reference, not by the column's number; without a number above 0 nothing is
    // written.
    const int no = doc.Circuits().NoItem(rec.DataSais.RepCir.text());
    return no > 0 && doc.EcritCir(no, rec, true, &old);
}

// The distributions below marked to be calculated again; a warning shown.
void MarkBelow(TProjectDocument& doc, const TRecCir& rec, uint8_t modeCir)
{
    // The service is optional: when it is not set, nothing is marked or shown.
    if (!doc.EditServices.DistribARecalc)
        return;
    const QString warning = rec.DataSais.TypRecepteur == 10
                                ? doc.EditServices.DistribARecalc(rec.DataSais.TabAmont.text(),
                                                                  rec.CtrlX2.JdBAval.text(), false, rec.DataSais.ModeCir)
                                : doc.EditServices.DistribARecalc(rec.CtrlX2.RepAval.text(), QString(), false, modeCir);
    if (!warning.isEmpty())
        MessageDlgEx(warning, mtWarning, mbOK, 0);
}

bool ApplyStyle(TBoardDiagram& model, TRecCir rec, const TRecCir& source, bool isNew)
{
    TProjectDocument& doc = model.Doc;
    const TEditServices& services = doc.EditServices;
    if (!services.ChangeStyleCir)
        return false;
    TCirArray records;
    records.Add(TTRec::from(rec));
    int k = 0;
    if (isNew && services.PrepSaisCir && !services.PrepSaisCir(0, records, k))
        return false;
    // The style gives its values but for the circuit's identity and its entries.
    std::bitset<256> fromStyle;
    fromStyle.set();
    for (const int c : {int(qcRepere), int(qcStyle), int(qcConsommation), int(qcLongueur), int(qcDesignation),
                        int(qcLieu), int(qcJdb)})
        fromStyle.reset(size_t(c));
    // A new circuit takes every column from the style, the seven left out above included.
    if (isNew)
        fromStyle.set();
    // Its own step closes inside the caller's.
    return services.ChangeStyleCir(records, k, fromStyle, source.DataSais.Style.text(), isNew, true);
}

} // namespace

bool AppliqueSaisieBandeau(TBoardDiagram& model, int kind, const TRecCir& source, int col)
{
    TProjectDocument& doc = model.Doc;
    const int n = model.SymbScr.Count();
    // 1. A column of the diagram, or the empty one after the last.
    if (col < 1 || col > n + 1)
        return false;
    // 2-3. The circuit of the column; a locked one stays as it is.
    TRecCir rec{};
    if (col == n + 1) {
        if (kind != kBandStyle)
            return false;
        // No circuit exists here yet, so the band's own record serves as the starting point.
        rec = source;
        return ApplyStyle(model, rec, source, true);
    }
    const TUserData column = model.SymbScr.At(col - 1);
    if (col <= model.FNbIdxArr && !column.IsAssociated())
        return false;
    if (column.wNoCir == 0 || model.GetCurrentCir(col, rec) != 0 || rec.DataSais.RepCir.isEmpty())
        return false;
    if (rec.DataSais.Verrou)
        return false;
    // Taken before any change: EcritCir is given it beside the new record, and the length entry
    // compares against it.
    const TRecCir old = rec;
    const uint8_t receiver = rec.DataSais.TypRecepteur;
    // 4. By kind.
    switch (kind) {
    case kBandStyle: return ApplyStyle(model, rec, source, false);
    case kBandConsommation: {
        if (receiver == 12)
            return false;
        const QString consumption = source.DataSais.Consommation.text();
        // The same text again ends here, before the circuit is marked or a warning can appear.
        if (rec.DataSais.Consommation.text() == consumption)
            return false;
        rec.DataResult.EtatCir = 2;
        // Type 11, or a project without PuisStd, stores the text as it is; otherwise UpdatePStd
        // gets the record and the text.
        if (receiver == 11 || !doc.PuisStd) {
            rec.DataSais.Consommation.setText(consumption);
            if (receiver != 11 && doc.EditServices.SetIB)
                doc.EditServices.SetIB(rec);
        } else {
            doc.PuisStd->UpdatePStd(rec, consumption);
        }
        // Associated circuits are kept in a list of their own, so no state is set in Circuits for
        // them.
        if (!column.IsAssociated())
            doc.Circuits().SetEtatCir(rec, 2, doc.Circuits().NoItem(rec.DataSais.RepCir.text()));
        MarkBelow(doc, rec, source.DataSais.ModeCir);
        if (!Write(model, column, rec, old))
            return false;
        if (!column.IsAssociated())
            MajDisponible(doc, rec, true);
        return true;
    }
    case kBandLongueur: {
        if (receiver == 10 || receiver == 12)
            return false;
        rec.DataResult.EtatCir = 2;
        rec.DataSais.Longueur = source.DataSais.Longueur;
        if (rec.DataSais.Longueur == 0) {
            // No length, no cable: its mark goes back to the free ones.
            if (TAutoName* names = doc.Circuits().UsedNumbersRepCable())
                names->SetUniqueName(rec.DataSais.RepereCable.text(), false);
            // Cleared last, since the mark is needed above to free it.
            rec.DataSais.RepereCable.clear();
        } else if (old.DataSais.Longueur == 0) {
            // Only on going from zero to a length: 0 to 25 gets a mark, 25 to 30 keeps the one it
            // has.
            doc.SetRepCable(rec);
        }
        // With a single receiver, the distance to the first one is the whole length.
        if (rec.DataSais.NbRecept == 1)
            rec.DataSais.Dist1erRecep = rec.DataSais.Longueur;
        if (!column.IsAssociated())
            doc.Circuits().SetEtatCir(rec, 2, doc.Circuits().NoItem(rec.DataSais.RepCir.text()));
        return Write(model, column, rec, old);
    }
    case kBandDesignation:
        // At most 50 characters are kept; a designation marks nothing for recalculation.
        rec.DataSais.zDesiCir.setText(source.DataSais.zDesiCir.text().left(50));
        return Write(model, column, rec, old);
    default: return false;
    }
}

} // namespace fer
