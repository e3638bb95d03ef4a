/*
 * Fills the table that StudyServices() returns with lambdas forwarding to the calculation,
 * editing, undo and synoptic code, and gives a project window its silent phase balancing.
 * InstallStudies does both for the window it receives, but the table is filled by the first call
 * and left alone by later ones. Each entry receives the document as an argument and captures
 * nothing, so the same table serves whichever window is being worked on.
 */
#include "projectwindow/studies_install.h"

#include "boardforms/transformer_feeder_load.h"
#include "calcrules/displayed_powers.h"
#include "calcrules/network_levels.h"
#include "editing/delete_distrib.h"
#include "editing/recalc_marks.h"
#include "editing/sheet_services.h"
#include "generaldiagram/synoptic_chart.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "sources/source_form_model.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/common/study_services.h"

#include "platform/orgchart/org_chart.h"

namespace fer {

namespace {

// Null when the document is not a project window; the services below test for it before using the
// result.
TMDIChild* Child(TProjectDocument& doc) { return dynamic_cast<TMDIChild*>(&doc); }

void InstallServices()
{
    TStudyServices& s = StudyServices();
    // A set GetUnDistrib marks the whole table as filled, so a second window assigns nothing
    // again.
    if (s.GetUnDistrib)
        return;
    s.GetUnDistrib = [](TProjectDocument& doc, const TRecCir& rec, const QString& name) {
        return GetUnDistrib(doc, rec, name);
    };
    s.TensionReseauTab = [](TProjectDocument& doc, TRecTab& rec) { TensionReseauTab(doc, rec); };
    s.TensionReseauKan = [](TProjectDocument& doc, TRecKan& rec) { TensionReseauKan(doc, rec); };
    s.CurDistSigmaI = [](TProjectDocument& doc) { CurDistSigmaI(doc); };
    s.MajConsoTrBT = [](TProjectDocument& doc, const TRecCir& cir, TRecTab* aval) {
        return MajConsoTrBT(doc, cir, aval);
    };
    s.IsDistribVerrouille = [](TProjectDocument& doc, const QString& repere) {
        return IsDistribVerrouille(doc, repere);
    };
    s.PuissanceStandard = [](TProjectDocument& doc, const TRecSource& rec) {
        // A negative PUisN falls back to the source's own PSource. Zero counts as an answer and is
        // returned as it is.
        const int p = ListePuissancesSource(&doc, rec).PUisN;
        return p >= 0 ? p : int(rec.PSource);
    };
    s.DistribARecalc = [](TProjectDocument& doc, const QString& repere, uint8_t modeCir) {
        // Raised before the call, so DistribARecalc already finds the flag set.
        doc.FDistribARecalculer = true;
        QString erreur;
        DistribARecalc(doc, repere, QString(), modeCir, false, erreur, false);
    };
    // The levels of the distributions are numbered into their index items.
    s.DerNiveau = [](TProjectDocument& doc) { return TIndexNS(doc).FDerNiv; };
    // A document without an undo object counts as zero entries, and UndoLast does nothing for it.
    s.UndoCount = [](TProjectDocument& doc) { return doc.FProjectUndo ? doc.FProjectUndo->Journal().Count() : 0; };
    s.UndoLast = [](TProjectDocument& doc) {
        if (doc.FProjectUndo)
            doc.FProjectUndo->HandleUndoMessage(0);
    };
    s.SrcNormaleActive = [](TProjectDocument& doc) {
        TMDIChild* child = Child(doc);
        // A document that is not a project window counts as running on its normal source.
        return !child || child->SrcNormaleActive();
    };
    s.RefreshSynoptic = [](TProjectDocument& doc) {
        TMDIChild* child = Child(doc);
        TSynoptiqueFrm* synoptic = child ? child->FLSynoptiqueFrm : nullptr;
        // A chart that is absent or hidden is not rebuilt.
        if (!synoptic || !synoptic->dxOrgChart1 || !synoptic->dxOrgChart1->isVisible())
            return;
        synoptic->Modif = true;
        synoptic->InitOrgChart();
    };
    // Only sets the flag on the form, whether or not its chart is visible; the chart itself is
    // rebuilt by RefreshSynoptic.
    s.MarkSynoptic = [](TProjectDocument& doc, bool rebuilding) {
        TMDIChild* child = Child(doc);
        if (TSynoptiqueFrm* synoptic = child ? child->FLSynoptiqueFrm : nullptr)
            synoptic->Modif = rebuilding;
    };
}

} // namespace

void InstallStudies(TMDIChild& window)
{
    InstallServices();
    // The save's balancing: silent, every option off.
    window.EquilibrerPhases = [](TProjectDocument& doc) { return EquilibreSilencieux(doc); };
}

} // namespace fer
