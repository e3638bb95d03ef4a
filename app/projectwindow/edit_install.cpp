// Installs the editing logic's services in a project window.
#include "projectwindow/edit_install.h"

#include "circuits/style_chooser_project.h"
#include "circuits/style_reprise_hook.h"
#include "editing/style_change.h"
#include "projectwindow/posted_terminal_actions.h"
#include "projectwindow/posted_terminal_actions.h"
#include "projectwindow/style_reprise.h"
#include "projectwindow/distribution_flags_transfer.h"
#include "document/record_types.h"

#include "calcrules/downstream_walk.h"
#include "catalogues/puis_std.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/overload_position.h"
#include "calcrules/tensions_vide.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_rows.h"
#include "circuits/style_service.h"
#include "editing/content_propagation.h"
#include "editing/delete_distrib.h"
#include "editing/distribution_rows_hook.h"
#include "projectwindow/board_table_rows.h"
#include "editing/diversity_factor.h"
#include "editing/edit_rules.h"
#include "editing/network_types.h"
#include "editing/recalc_marks.h"
#include "editing/style_change.h"
#include "editing/array_checks.h"
#include "editing/assoc_positions.h"
#include "editing/circuit_entry_prep.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_selection.h"
#include "controls/works.h"
#include "editing/supply_modes.h"
#include "projectwindow/calculation_kind.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/selected_circuit.h"
#include "projectwindow/working_copy_scope.h"

namespace fer {

namespace {

// Fills the rule table that the editing code calls through. The functions capture nothing and
// receive the document as an argument, so one installation serves every project window.
void InstallRules()
{
    TEditRules& rules = EditRules();
    // The first rule set below doubles as the mark that the table is filled; later calls leave it
    // as it is.
    if (rules.DecodeSchemaLiaison)
        return;
    rules.DecodeSchemaLiaison = [](uint8_t kind, TContenu contenu, const QString& repPhIn, TPhase& phase, bool& neutre,
                                   bool& pe, bool& pen, QString& repPh) {
        // The editing side expects separate output parameters, so the returned structure is
        // unpacked field by field. A field added to it has to be passed on here as well.
        const TSchemaLiaison s = fer::DecodeSchemaLiaison(kind, contenu, repPhIn);
        phase = s.phase;
        neutre = s.neutre;
        pe = s.pe;
        pen = s.pen;
        repPh = s.repPh;
    };
    rules.GetTensionsCir = [](TProjectDocument& doc, const TRecCir& rec, TContenu contenuAval, const TTRec& amont,
                              int16_t& uTransfoVide, int16_t& u0, int16_t& us) {
        fer::GetTensionsCir(doc, rec, contenuAval, amont, uTransfoVide, u0, us);
    };
    rules.CalculTensionVide = [](int16_t u, float factor) { return fer::CalculTensionVide(u, factor); };
    rules.ParcourtAval = [](TProjectDocument& doc, const QString& reference) { fer::ParcourtAval(doc, reference); };
    rules.AppliqueOptionSansCalcCC = [](TProjectDocument& doc, TRecCir& rec) { fer::AppliqueOptionSansCalcCC(doc, rec); };
    rules.CoherenceCirCalcule = [](const TProjectDocument& doc, TRecCir& rec) { fer::CoherenceCirCalcule(doc, rec); };
    rules.SetCirCalculeType = [](const TProjectDocument& doc, TTypeCalcul kind, TRecCir& rec) {
        return fer::SetCirCalculeType(doc, kind, rec);
    };
    rules.ApplyOptCalcCir = [](TProjectDocument& doc, const TTRec& distrib, bool paramChanged) {
        return fer::ApplyOptCalcCir(doc, distrib, paramChanged);
    };
}

// The style choosers read the project window's grouping flag and masked kinds.
void InstallStyleChooserProject()
{
    TStyleChooserProject& hooks = StyleChooserProject();
    // Hands out the address of the window's own flag, so the chooser can change it as well as read
    // it. The address is valid only while the window exists, and is null when the document is not
    // a project window.
    hooks.Grouping = [](TProjectDocument& doc) -> bool* {
        auto* window = dynamic_cast<TMDIChild*>(&doc);
        return window ? &window->FChoixStyleGrouping : nullptr;
    };
    // The set is returned by value; a document that is not a project window gives an empty one, so
    // no kind is masked.
    hooks.ForbiddenKinds = [](const TProjectDocument& doc) {
        const auto* window = dynamic_cast<const TMDIChild*>(&doc);
        return window ? window->FStylesInterdits : std::set<uint8_t>();
    };
}

// The work views ask the project window whether a circuit takes a style's values.
void InstallRepriseStyle()
{
    RepriseStyleHook() = [](TProjectDocument& doc, const QString& style, const QString& cir, bool selection,
                            bool& canceled) {
        // Reset at once, so that a value left over from an earlier call is not taken for a
        // cancellation.
        canceled = false;
        auto* window = dynamic_cast<TMDIChild*>(&doc);
        // Without a project window there is nothing to ask: all 256 bits come back set, not
        // cancelled.
        if (!window)
            return std::bitset<256>().set();
        try {
            return RepriseStyle(*window, style, cir, selection);
        } catch (const ERepriseStyle&) {
            // The exception is turned into the canceled flag with no bit set. The caller has to
            // test the flag, since an empty result alone does not tell a cancellation apart. Other
            // exceptions pass through.
            canceled = true;
            return std::bitset<256>();
        }
    };
}

// The rows a deleted distribution leaves in the project's configuration database.
void InstallDistributionRows()
{
    // Both hooks need the project window and do nothing for any other kind of document.
    TDistributionRowsHooks& hooks = DistributionRowsHooks();
    hooks.DeleteArmoireByGUID = [](TProjectDocument& doc, const QString& guid) {
        if (auto* window = dynamic_cast<TMDIChild*>(&doc))
            EffaceArmoire(*window, guid);
    };
    hooks.DeleteFoliosOfDistrib = [](TProjectDocument& doc, const QString& guid) {
        if (auto* window = dynamic_cast<TMDIChild*>(&doc))
            EffaceFoliosDistrib(*window, guid);
    };
}

} // namespace

// Connects the editing logic to one project window. The first part sets hooks shared by all
// windows, which find their window from the document they are given. The second part fills the
// window's own services, whose functions hold a reference to it; a copy of them must not be called
// after the window is gone.
void InstallEditing(TMDIChild& window)
{
    InstallRules();
    InstallDistributionRows();
    InstallStyleChooserProject();
    InstallRepriseStyle();
    // This is a static member, so each window installed sets it again with the same function. A
    // document without an undo object or with an empty journal is left alone; otherwise exactly
    // one step is undone.
    TQuickEntryRows::UndoLastStep = [](TProjectDocument& doc) {
        if (doc.FProjectUndo && doc.FProjectUndo->Journal().Count() > 0)
            doc.FProjectUndo->Journal().Undo(1);
    };
    // The terminal-block actions the distribution forms post, carried out at their validation.
    SetDefaultPostEditHandler([](TProjectDocument& doc, const std::vector<TPostedAction>& actions) {
        // Actions posted for a document that is not a project window are dropped.
        if (auto* child = dynamic_cast<TMDIChild*>(&doc))
            CarryOutPostedActions(*child, actions);
    });
    TEditServices& s = window.EditServices;
    s.DistribARecalc = [&window](const QString& tab, const QString& aval, bool force, uint8_t modeCir) {
        (void)force;
        // The commit asks for the marks of what it changed: the switch is on for this call.
        window.FDistribARecalculer = true;
        // The walk only rewrites records in their slots: they are read from a mapping.
        const TWorkingCopyOpen open(window, true);
        // The text filled in by the walk is the service's result. With aval empty the walk gets
        // only the board; otherwise it also gets the busbar named by aval.
        QString erreur;
        const bool busbar = !aval.isEmpty();
        DistribARecalc(window, tab, busbar ? aval : QString(), modeCir, false, erreur, false);
        return erreur;
    };
    s.AffectCabContenu = [&window] { AffectCabContenu(window); };
    s.AffectPolarite = [&window](TRecCir& rec) {
        // The phase marking is worked on as a QString and then written back into the record's text
        // field; without the write-back, a change to it would be lost. The flag passed is true
        // unless the current distribution is of the type kRecKan.
        QString repPh = rec.DataHors.RepPh.text();
        AffectPolarite(window, window.CurTabIdx().TypeDist != kRecKan, rec.DataSais.CabContenu, repPh);
        rec.DataHors.RepPh.setText(repPh);
    };
    s.UpdateChildAss = [&window](int no) { UpdateChildAss(window, no); };
    // A view's selection calculated (message 1386): the elements of the
    // circuits not calculated become 0 in the run's own copy.
    s.CalculerCircuits = [&window](const std::vector<int32_t>& circuits) {
        std::vector<int32_t> numbers = circuits;
        window.CalculerCircuits(numbers);
    };
    s.EffaceTab = [&window](int index, uint8_t type, bool forceDel) { return EffaceTab(window, index, type, forceDel); };
    // The service's signature passes a second record, which is not needed here and is ignored.
    s.TabMajTypeReseau = [&window](TRecTab& rec, const TRecTab&) { TabMajTypeReseau(window, rec); };
    s.TypeReseauAlimCir = [&window](const TRecCir& rec) { return uint8_t(TypeReseauAlimCir(window, rec)); };
    // This one is set on the window itself, not among the editing services.
    window.TabIsC14100 = [&window](const QString& tab) { return TabIsC14100(window, tab, false); };
    s.ApplykFoist2Jdb = [&window](const TTRec& rec) { ApplykFoist2Jdb(window, rec); };
    // The records and kPos go through by reference, so what ChangeStyleCir changes in them reaches
    // the caller.
    s.ChangeStyleCir = [&window](TCirArray& records, int& kPos, const std::bitset<256>& setB, const QString& style,
                                 bool bNew, bool bStyle) {
        return ChangeStyleCir(window, records, kPos, setB, style, bNew, bStyle);
    };
    s.ChgtReceptPossible = [&window](uint8_t kind, uint8_t mode, const TRecCir& rec, uint8_t& erreur) {
        return ChgtReceptPossible(window, kind, mode, rec, erreur);
    };
    s.PrepSaisCir = [&window](int no, TCirArray& records, int& kPosCir) {
        return PrepSaisCir(window, no, records, kPosCir);
    };
    s.InsertCirAt = [&window](TCirArray& records, int posit) { return InsertCirAt(window, records, posit); };
    // The only condition tested for this permission is the one of
    // IsCircuitsAutorisesCauseTarifJaune.
    s.CircuitsAutorises = [&window](const TCirArray& records) {
        return IsCircuitsAutorisesCauseTarifJaune(window, records);
    };
    s.AcceptAmont = [&window](const TRecCir& rec, const QString& newAmont, const QString& newJdb, bool informe,
                              bool isNewCir) { return window.AcceptAmont(rec, newAmont, newJdb, informe, isNewCir); };
    // The record is taken by value, so whatever the window does to it while writing does not reach
    // the caller's record.
    s.EcritCirSais = [&window](TRecCir rec, int row, bool verifierTabKan, bool controleIB) {
        window.EcritCirSais(rec, row, verifierTabKan, controleIB);
    };
    // The styles are opened for this call and released on return. Any standard exception, whether
    // from opening them or from the lookup, becomes kind 0.
    s.Style2TypRecepteur = [&window](const QString& style) -> uint8_t {
        try {
            TEditStyles styles(window);
            return styles.Def().Style2TypRecepteur(style);
        } catch (const std::exception&) {
            return 0;
        }
    };
    // The design current from the consumption, through the project's standard powers.
    s.SetIB = [&window](TRecCir& rec) {
        // While the project has no standard powers the record keeps the current it had.
        if (window.PuisStd)
            window.PuisStd->SetIB(rec, false);
    };
    // The circuit of a row of the active view (0: its active row) becomes the
    // selected one; the four low flag bits all set force the refresh.
    s.AffectSelectorCir = [&window](int row, int flags) { AffectSelectorCir(window, row, flags); };
    // The window's function is tested at each call and not at installation, so it may be assigned
    // later; until then the style is empty.
    s.GetSelectorStyle = [&window] { return window.GetSelectorStyle ? window.GetSelectorStyle() : QString(); };
    s.MaJModeDist = [&window](const QString& distrib, uint8_t mode) { MaJModeDist(window, distrib, mode); };
    // A feeder names the distribution it feeds, a busbar circuit its own board
    // and its busbar: the circuit's board comes from its index item.
    s.MaJModeArbo = [&window](const QString& dist, const QString& jdbAmont, const QString& repCir, uint8_t modeCir,
                              const QString& jdbAval) {
        // A busbar named by jdbAval means that dist is the board holding it, so dist goes in the
        // board's place and the fed distribution is left empty.
        if (!jdbAval.isEmpty()) {
            MaJModeArbo(window, QString(), dist, jdbAval, modeCir, repCir, jdbAmont);
            return;
        }
        // For a feeder, dist is the distribution fed. If "C5" on board "T1" feeds "T2", the call
        // receives "T2" as the distribution and "T1", read from the index item of "C5", as the
        // board. A circuit not in the list gives an empty board name, and the call is still made.
        const int no = window.Circuits().NoItem(repCir);
        const TIdx* item = no > 0 ? window.Circuits().GetIdx(no) : nullptr;
        MaJModeArbo(window, dist, item ? item->Cir.TabAmont.text() : QString(), QString(), modeCir, repCir, jdbAmont);
    };
}

} // namespace fer
