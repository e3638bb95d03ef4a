/*
 * Fills the import's shared table of callbacks, so that import code holding only a
 * TProjectDocument can reach the project's checks, undo journal, revision indices and supplies.
 * Callbacks that need the project window cast the document to TMDIChild and, when it is not one,
 * do nothing or return false or an empty value; the others work on the document directly. The
 * lambdas capture nothing, so no document is held between calls and one table serves them all. For
 * a backup supply, InitBackupSupply hands out a fresh record and WriteBimSupply takes a record
 * back and stores it.
 */
#include "projectwindow/project_layout_import.h"

#include "catalogues/fer_cables.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "document/source_data.h"
#include "editing/circuit_insertion.h"
#include "helpers/message_dialogs.h"
#include "editing/diagram_order.h"
#include "editing/rename_distrib.h"
#include "exchange/layout/implant_form_model.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/network_check.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/source_bim_mapping.h"
#include "sources/source.h"

namespace fer {

void InstallLayoutImportHost()
{
    // Held by reference: the callbacks must land in the shared table, not in a copy.
    TLayoutImportHost& host = LayoutImportHost();
    host.CheckArbo = [](TProjectDocument& doc) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        return child && child->CheckArbo(true);
    };
    host.VerificationReseau = [](TProjectDocument& doc) {
        if (auto* child = dynamic_cast<TMDIChild*>(&doc))
            VerificationReseau(*child, false);
    };
    host.WriteInfos = [](TProjectDocument& doc) {
        if (auto* child = dynamic_cast<TMDIChild*>(&doc))
            child->EcritInfosAfr();
    };
    host.NewCircuitOfStyle = [](TProjectDocument& doc, const QString& style) { return NewCircuitOfStyle(doc, style); };
    host.RenameDistribution = [](TProjectDocument& doc, const QString& oldName, QString& newName) {
        return RenommeDistribution(doc, oldName, newName);
    };
    host.UndoSteps = [](TProjectDocument& doc) {
        return doc.FProjectUndo ? doc.FProjectUndo->Journal().ListeUndo() : QStringList();
    };
    host.UndoLastStep = [](TProjectDocument& doc) {
        if (!doc.FProjectUndo)
            return false;
        TFerUndo& journal = doc.FProjectUndo->Journal();
        const QStringList recorded = journal.ListeUndo();
        if (recorded.isEmpty())
            return false;
        journal.Undo(1);
        // Success is judged by the journal itself: three steps listed before and two after gives
        // true, an unchanged list gives false.
        return journal.ListeUndo() != recorded;
    };
    host.SortCircuits = [](TProjectDocument& doc, const QString& distribution) {
        TriCirsSuivantSchema(doc, distribution);
    };
    host.RevisionIndices = [](TProjectDocument& doc) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        return child ? child->Indices().ListeIndiceRevision().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                     : QStringList();
    };
    host.IndexObject = [](TProjectDocument& doc, const QString& index) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        if (!child)
            return QString();
        TListIndices& list = child->Indices();
        const int at = list.IndexOf(index);
        // Empty parts are kept, unlike in RevisionIndices, so that positions still match: in
        // "X\r\n\r\nZ" index 3 finds Z, which skipping the blank would put out of reach.
        const QStringList objects = list.ListeObjetRevision().split(QStringLiteral("\r\n"));
        return at >= 1 && at <= objects.size() ? objects.at(at - 1) : QString();
    };
    host.CreateRevisionIndex = [](TProjectDocument& doc, const QString& index, QWidget* owner) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        return child && ShowRevisionIndices(*child, child->Indices(), index, owner);
    };
    host.MetalFamily = [](TProjectDocument& doc, const QString& family, uint8_t ame) {
        return doc.FerCables ? doc.FerCables->GetFamilleMetal(family, ame) : family;
    };
    // The window's own backup source is initialised for the board, then its data copied out; `rec`
    // is untouched when false is returned.
    host.InitBackupSupply = [](TProjectDocument& doc, const QString& board, TRecSource& rec) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        TSource* source = child ? child->Source(false) : nullptr;
        if (!source)
            return false;
        source->FIsNewRec = true;
        source->InitialiseRecSource(board);
        rec = source->FData;
        return true;
    };
    host.WriteBimSupply = [](TProjectDocument& doc, const TRecSource& rec, bool normal, const TSourcesBim& sources) {
        auto* child = dynamic_cast<TMDIChild*>(&doc);
        TSource* source = child ? child->Source(normal) : nullptr;
        if (!source)
            return false;
        // Set before the upstream data is pasted: done afterwards, this assignment would overwrite
        // whatever the paste puts in FData.
        source->FData = rec;
        // A supply fed by another board takes that board's upstream data.
        const uint8_t nature = (normal ? sources.SrcNormale : sources.SrcSecours).SrcNature;
        // Nature 3 pastes the Ik data, nature 4 the R and X data; any other nature keeps the
        // record as given. Refused R and X values only raise the warning: the supply is still
        // written below, and that write alone decides the result.
        if (nature == 3)
            source->CollerDonneesIk(normal ? sources.SrcNormaleIk : sources.SrcSecoursIk);
        else if (nature == 4 && !source->CollerDonnees(normal ? &sources.SrcNormaleRX : &sources.SrcSecoursRX))
            MessageDlgEx(QStringLiteral("Les valeurs R et X de la source %1 sont hors limites : elles ne sont pas "
                                        "reprises.")
                             .arg(rec.Repere.text()),
                         mtWarning, btn(mbOK), 0);
        return doc.EcritSource(normal);
    };
}

} // namespace fer
