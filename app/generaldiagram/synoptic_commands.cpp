// The commands of the synoptic chart: search, orientation, fit, new, rename
// and delete of distributions, and distributions moved by dragging a node.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "editing/circuit_entry_prep.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/delete_distrib.h"
#include "editing/diagram_order.h"
#include "editing/rename_distrib.h"
#include "generaldiagram/synoptic_chart.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/orgchart/org_chart.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace fer {

using platform::TOcNode;

namespace {

// Sets a flag for a scope and clears it whatever happens.
class TFlagScope {
public:
    // The flag is held by reference, so it must outlive the guard. The destructor writes false
    // rather than the earlier value, so a second guard on the same flag would clear it while the
    // first is still in scope.
    explicit TFlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~TFlagScope() { m_flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& m_flag;
};

// FeedingCircuit tests 27 as the record type of a trunking. Both values lead ActEditExecute to the
// trunking list instead of the board list.
bool IsTrunking(int kind) { return kind == kNodeTrunking || kind == 27; }

} // namespace

// The typed name is stored before the search, so a name that isn't found is kept too and is
// proposed again the next time the dialog opens.
bool TSynoptiqueFrm::SearchDistribution(const QString& typed)
{
    FShearchNameName = typed.toUpper();
    return SelectNode(FShearchNameName);
}

void TSynoptiqueFrm::ActRechercherExecute()
{
    bool ok = false;
    const QString typed = platform::GetText(dxOrgChart1, QStringLiteral("Recherche"),
                                            QStringLiteral("Distribution à rechercher :"), QLineEdit::Normal,
                                            FShearchNameName, &ok);
    // Cancelling leaves the last searched name as it was.
    if (!ok)
        return;
    // The message quotes FShearchNameName, which SearchDistribution has just set, so the user sees
    // the upper-case form that was really searched: "tgbt" is reported as "TGBT".
    if (!SearchDistribution(typed))
        MessageDlgEx(QStringLiteral("La distribution %1 n'a pas été trouvée").arg(FShearchNameName), mtInformation,
                     mbOK, 0);
}

bool TSynoptiqueFrm::DistributionCommandsAllowed() const
{
    TOcNode* node = dxOrgChart1->Selected();
    const TNodeRec* rec = node ? NodeRec(*node) : nullptr;
    // No selection, a node without a record and a supply are all refused here, so the lock test
    // below always has a distribution name to work on.
    if (!rec || rec->TypeDist == kNodeSupply || FCurDoc.ModifInterdite())
        return false;
    return !IsDistribVerrouille(FCurDoc, rec->NameDist);
}

// The project deletes first and the chart follows only on success, so a refusal or an exception
// leaves the node in place.
bool TSynoptiqueFrm::ActSupprimerExecute()
{
    TOcNode* node = dxOrgChart1->Selected();
    const TNodeRec* rec = node ? NodeRec(*node) : nullptr;
    if (!rec || !DistributionCommandsAllowed())
        return false;
    // While this flag is set, RenameNode refuses to touch the project and puts the old text back.
    const TFlagScope creating(FInCreate);
    // Taken as a copy, together with wasCurrent on the next line, because both are needed after
    // the project and the chart have changed.
    const QString name = rec->NameDist;
    const bool wasCurrent = SameRef(FCurDoc.FCurDistrib.FName, name);
    bool deleted = false;
    {
        TEditStep step(FCurDoc, QStringLiteral("Supprimer ") + name);
        try {
            deleted = EffaceDistrib(FCurDoc, name, false);
        } catch (const std::exception&) {
            deleted = false;
        }
        if (deleted) {
            // The parent is read while the node still exists; after Delete below, node must not be
            // used. A supply parent is not refreshed.
            TOcNode* parent = node->Parent();
            if (parent) {
                const TNodeRec* p = NodeRec(*parent);
                if (p && p->TypeDist != kNodeSupply)
                    RefreshNodeData(*parent);
            }
            dxOrgChart1->Delete(node);
            // Once the node is gone the chart's own selection decides which distribution becomes
            // current. With nothing selected, no new one is set here.
            if (wasCurrent)
                if (TOcNode* next = dxOrgChart1->Selected(); next && NodeRec(*next))
                    SetCurrentDistribution(FCurDoc, NodeRec(*next)->NameDist);
        }
    }
    Modif = true;
    UpdateActions();
    return deleted;
}

// On entry node.Text already holds the typed name and the record still has the former one. Editing
// "T1" into "T2" leaves both at "T2" when the project accepts, and both at "T1" when it refuses or
// throws.
bool TSynoptiqueFrm::RenameNode(TOcNode& node, const QString& oldName)
{
    TNodeRec* rec = NodeRec(node);
    if (FInCreate || !rec) {
        // The typed text is undone, so the chart does not show a name the project has not taken.
        node.Text = oldName;
        return false;
    }
    const TFlagScope creating(FInCreate);
    QString newName = node.Text;
    bool renamed = false;
    {
        TEditStep step(FCurDoc, QStringLiteral("Saisie distribution ") + oldName);
        try {
            renamed = RenommeDistribution(FCurDoc, oldName, newName);
        } catch (const std::exception&) {
            renamed = false;
        }
    }
    // The node shows the name the distribution bears afterwards.
    rec->NameDist = renamed ? newName : oldName;
    node.Text = rec->NameDist;
    dxOrgChart1->viewport()->update();
    Modif = true;
    return renamed;
}

// The new distribution comes into being through a circuit: one of the kind's style is prepared,
// inserted into the selected distribution, and the name it feeds becomes the new node. A supply
// can't be the parent, since DistributionCommandsAllowed refuses it.
bool TSynoptiqueFrm::CreateDistrib(int kind)
{
    TOcNode* node = dxOrgChart1->Selected();
    const TNodeRec* parentRec = node ? NodeRec(*node) : nullptr;
    if (!parentRec || !DistributionCommandsAllowed())
        return false;
    const QString parentName = parentRec->NameDist;
    // Declared outside the inner block because the node is added after the edit step has closed.
    TRecCir made{};
    bool ok = false;
    {
        // 1. A circuit of the built-in style of the kind.
        TRecCir rec = NewCircuitOfStyle(FCurDoc, TStyleDef::BuiltInStyleName(kind, false));
        // 2. One step; the window's current distribution follows afterwards.
        TEditStep step(FCurDoc, QStringLiteral("Création circuit"));
        FCurDoc.FDiffereMajCurdistPost = true;
        TCirArray records;
        records.Add(TTRec::from(rec));
        // Declared after the step, so it is destroyed before it: the flag is already clear when
        // the step closes.
        const TFlagScope creating(FInCreate);
        try {
            // 3. The project completes the new circuit.
            int k = 0;
            if (PrepSaisCir(FCurDoc, 0, records, k)) {
                // 4. Inserted into the selected node's distribution.
                Modif = true;
                // The switch is skipped when the parent is already the current distribution. If
                // switching fails, ok stays false and nothing is inserted.
                if (SameRef(FCurDoc.FCurDistrib.FName, parentName) || SetCurrentDistribution(FCurDoc, parentName)) {
                    records.Items(0).Cir.DataSais.TabAmont.setText(parentName);
                    ok = InsertCirAt(FCurDoc, records, 0) > 0;
                    if (ok)
                        made = records.Items(0).Cir;
                }
            }
        } catch (const std::exception&) {
            ok = false;
        }
    }
    // 5. The new distribution's node under the selected one.
    if (ok) {
        // Read from the record as it stands after insertion, as is the node's kind below. With an
        // empty name no node is added, yet the method still returns true because the circuit was
        // inserted.
        const QString aval = made.CtrlX2.RepAval.text();
        if (!aval.isEmpty()) {
            node->HasChildren = true;
            AddDistribNode(aval, node, made.DataSais.TypRecepteur);
            node->Expand(false);
        }
        if (FCurDoc.RebuildTreeView)
            FCurDoc.RebuildTreeView();
    }
    UpdateActions();
    return ok;
}

void TSynoptiqueFrm::SetHorizontal(bool horizontal)
{
    dxOrgChart1->SetRotated(horizontal);
    // The actions are null until BuildActions has run; it creates both, so one test covers the
    // two. In Qt a click on the entry already checked unchecks it, and setting both marks here
    // puts that right. setChecked does not emit triggered, so this method is not called again.
    if (ActOrgHoriz) {
        ActOrgHoriz->setChecked(horizontal);
        ActOrgVert->setChecked(!horizontal);
    }
}

// Only switching the fit on resets the zoom; switching it off leaves the value at 100.
void TSynoptiqueFrm::SetFitToPage(bool fit)
{
    if (fit) {
        FadvtrckbrZoomPosition = 100;
        if (TMainWindowServices* main = MainWindowServices())
            main->SetTrackZoom(100);
        ApplyNodeSize();
    }
    // Must come before the setChecked below: the toggled handler of ActAjuster compares the new
    // mark with Zoom() and calls this method again only when they differ.
    dxOrgChart1->SetZoom(fit);
    if (ActAjuster)
        ActAjuster->setChecked(fit);
    // The panel gets the opposite of fit, as a manual zoom has no place while the chart is fitted
    // to the page.
    if (OnZoomPanelEnabled)
        OnZoomPanelEnabled(!fit);
}

// Goes from the distribution's name to its record, from there to the name of its feeding circuit,
// and then to that circuit's number. An unknown distribution, an empty circuit name and a circuit
// that isn't found all give -1, so a valid result is 1 or more.
int TSynoptiqueFrm::FeedingCircuit(const TNodeRec& rec) const
{
    TTRec dist{};
    if (!FCurDoc.LitTabKan(rec.NameDist, dist))
        return -1;
    QString circuit;
    // A trunking record has a single feeding circuit field; for the other records FNormale chooses
    // between the N and the S field.
    if (dist.recordType() == 27)
        circuit = dist.Kan.KanData.CircAmontKan.text();
    else
        circuit = FNormale ? dist.Tab.TabData.CircAmontN.text() : dist.Tab.TabData.CircAmontS.text();
    const int no = circuit.isEmpty() ? 0 : FCurDoc.Circuits().NoItem(circuit);
    return no > 0 ? no : -1;
}

// Runs while the pointer moves over the nodes and once more from EndDrag. It leaves the circuit
// number in FNumCir, which is meaningful only after a true result.
bool TSynoptiqueFrm::AcceptDrop(TOcNode& dragged, TOcNode& target)
{
    FNumCir = -1;
    const TNodeRec* rec = NodeRec(dragged);
    const TNodeRec* to = NodeRec(target);
    // Equality is tested here because the walk below starts at the target's parent. With A above
    // B, dragging A onto B is refused when the walk up from B meets A.
    if (&dragged == &target || !rec || !to || rec->TypeDist == kNodeSupply)
        return false;
    // A node never goes below itself.
    for (TOcNode* p = target.Parent(); p; p = p->Parent())
        if (p == &dragged)
            return false;
    FNumCir = FeedingCircuit(*rec);
    // A distribution fed by no circuit can't be moved, since a move consists in rewriting its
    // feeding circuit.
    if (FNumCir <= 0)
        return false;
    TRecCir cir{};
    // The lock is read only when the circuit could be loaded; a locked circuit stays where it is.
    if (!FCurDoc.LitCir(FNumCir, cir) || cir.DataSais.Verrou)
        return false;
    // Without the AcceptAmont service, a drop that passed the tests above is accepted.
    return !FCurDoc.EditServices.AcceptAmont ||
           FCurDoc.EditServices.AcceptAmont(cir, to->NameDist, QString(), false, false);
}

bool TSynoptiqueFrm::EndDrag(TOcNode& dragged, TOcNode* target)
{
    // The order matters: AcceptDrop comes last because it needs a target and sets the FNumCir used
    // below. A drop on the present parent changes nothing, so the chart is not rebuilt for it.
    if (!target || target == dragged.Parent() || !AcceptDrop(dragged, *target)) {
        // The chart shows the project as it is.
        if (target != dragged.Parent())
            InitOrgChart();
        // InitOrgChart rebuilds the chart, so neither node may be used after it.
        return false;
    }
    const QString parentName = NodeRec(*target)->NameDist;
    // Read before Move, which gives the dragged node another parent.
    TOcNode* oldParent = dragged.Parent();
    {
        TEditStep step(FCurDoc, QStringLiteral("Déplacer"));
        TRecCir old{};
        if (FCurDoc.LitCir(FNumCir, old)) {
            // The changes go into a copy, since the untouched record is still needed for OldCur
            // and for EcritCir.
            TRecCir rec = old;
            FCurDoc.FRecFer.OldCur = old;
            // At most 25 characters are kept: a name of 30 loses its last 5.
            rec.DataSais.TabAmont.setText(parentName.left(25));
            rec.DataSais.JdbAmont.setText(QString());
            rec.DataResult.EtatCir = 2;
            FCurDoc.FDistribARecalculer = true;
            // The entry service writes the circuit when it is set; otherwise the record is written
            // directly at FNumCir.
            if (FCurDoc.EditServices.EcritCirSais)
                FCurDoc.EditServices.EcritCirSais(rec, -1, false, true);
            else
                FCurDoc.EcritCir(FNumCir, rec, false, &old);
        }
        if (FCurDoc.RebuildTreeView)
            FCurDoc.RebuildTreeView();
        // The chart follows only after the circuit is written, and the refreshes come last because
        // RefreshNodeData reads the figures from the project.
        dxOrgChart1->Move(&dragged, target);
        if (const TNodeRec* p = NodeRec(*target); p && p->TypeDist != kNodeSupply)
            RefreshNodeData(*target);
        // The board it left counts one circuit less.
        if (const TNodeRec* p = oldParent ? NodeRec(*oldParent) : nullptr; p && p->TypeDist != kNodeSupply)
            RefreshNodeData(*oldParent);
        dragged.ForEach([this](TOcNode& n) { RefreshNodeData(n); });
        Modif = true;
    }
    dxOrgChart1->viewport()->update();
    return true;
}

// Which editor opens depends on the node: the supply's dialog, the sheet of the feeding circuit,
// or the form of the distribution itself. The edit may rename things, so the name is read again
// from the project at the end.
void TSynoptiqueFrm::ActEditExecute(TOcNode& node)
{
    TNodeRec* rec = NodeRec(node);
    if (!rec)
        return;
    const TFlagScope creating(FInCreate);
    // A copy, because InitOrgChart receives its address further down while it sets the root's
    // supply.
    const QString root = FSourceName;
    try {
        if (rec->TypeDist == kNodeSupply || IsSupplyName(rec->NameDist)) {
            // 1. The supply's dialog, then its figures and all below.
            FCurDoc.EditSource(FNormale);
            RefreshNodeData(node);
            // The edited node is passed over since it was refreshed just above.
            node.ForEach([this, &node](TOcNode& n) {
                if (&n != &node)
                    RefreshNodeData(n);
            });
        } else {
            // 2. The circuit feeding the distribution, else the distribution itself.
            const int no = FeedingCircuit(*rec);
            TRecCir feeder{};
            // A feeding circuit that can't be read is treated like none: the distribution itself
            // is opened.
            if (no > 0 && FCurDoc.LitCir(no, feeder)) {
                // The circuit belongs to the distribution upstream, so that one is made current
                // before its sheet opens: for T2 fed from T1, T1 becomes current.
                SetCurrentDistribution(FCurDoc, feeder.DataSais.TabAmont.text());
                if (FCurDoc.SaisCir)
                    FCurDoc.SaisCir(no);
            } else {
                SetCurrentDistribution(FCurDoc, rec->NameDist);
                if (OnInfoDistrib)
                    OnInfoDistrib(rec->NameDist);
            }
            // 3. The figures around it.
            if (TOcNode* parent = node.Parent()) {
                RefreshNodeData(node);
                if (const TNodeRec* p = NodeRec(*parent); p && p->TypeDist != kNodeSupply)
                    RefreshNodeData(*parent);
            } else {
                // A node without a parent is the root, so the whole chart is built again. The
                // nodes are then new, which is why the method returns before rec or node is used
                // again; Modif is set here because the line below is not reached.
                InitOrgChart(&root);
                SelectNode(FCurDoc.FCurDistrib.FName);
                Modif = true;
                return;
            }
        }
    } catch (const std::exception&) {
        // What was changed stays; the node reads its name again below.
    }
    // 4. The node shows the name the project gives it now.
    Modif = true;
    if (rec->TypeDist == kNodeSupply) {
        const TSourceData* source = FNormale ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
        if (source)
            rec->NameDist = source->FData.Repere.text();
    } else if (rec->IndexDist > 0) {
        // The item is found by its index because the old name may no longer exist. The kind must
        // choose the list, since board 3 and trunking 3 are different distributions.
        const TIdx* item = IsTrunking(rec->TypeDist) ? FCurDoc.KanaPrefs().GetIdx(rec->IndexDist)
                                                     : FCurDoc.Tableaux().GetIdx(rec->IndexDist);
        // A missing item or an empty name leaves the node's name unchanged.
        if (item && !item->Repere.text().isEmpty())
            rec->NameDist = item->Repere.text();
    }
    node.Text = rec->NameDist;
    dxOrgChart1->viewport()->update();
}

void TSynoptiqueFrm::UpdateActions()
{
    // BuildActions creates the menu after the actions, so a menu that exists means the action
    // pointers used below are set.
    if (!PopupMenu1)
        return;
    const bool selected = dxOrgChart1->Selected() != nullptr;
    ActEdit->setEnabled(selected);
    ActAtteindre->setEnabled(selected);
    // The standard view has no report, so there are no alerts to show.
    ActEditerAlertes->setEnabled(FView != TSynopticView::Standard);
    const bool allowed = DistributionCommandsAllowed();
    // A disabled QAction ignores its shortcuts too, so this also holds back the keys, not just the
    // menu entries.
    for (QAction* a : {ActNouveauTab, ActNouveauTransfo, ActNouveauCanalisation, ActRenommer, ActSupprimer})
        a->setEnabled(allowed);
}

// The chart must exist already: it is the Qt parent of the actions and the menu, which are
// destroyed with it. The handlers capture this, so the form must be alive whenever one of them
// runs.
void TSynoptiqueFrm::BuildActions()
{
    QWidget* owner = dxOrgChart1;
    const auto action = [owner](const char* name, const QString& caption, const QString& keys,
                                const std::function<void()>& run) {
        auto* a = new QAction(caption, owner);
        a->setObjectName(QString::fromLatin1(name));
        // Adding the action to the chart lets its keys work while the menu is closed; the context
        // set here limits them to when the chart or one of its children has the focus.
        if (!keys.isEmpty()) {
            a->setShortcut(QKeySequence(keys));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            owner->addAction(a);
        }
        // run is captured by copy, because the parameter is a reference that may be gone long
        // before the action is triggered.
        QObject::connect(a, &QAction::triggered, owner, [run] { run(); });
        return a;
    };
    // The selection is looked up when the action runs, not when it is built; with nothing selected
    // the command does nothing.
    const auto selected = [this](const std::function<void(TOcNode&)>& run) {
        return [this, run] {
            if (TOcNode* n = dxOrgChart1->Selected())
                run(*n);
        };
    };
    ActEdit = action("ActEdit", QStringLiteral("Editer ..."), QStringLiteral("Ctrl+Alt+E"),
                     selected([this](TOcNode& n) { ActEditExecute(n); }));
    ActAtteindre = action("ActAtteindre", QStringLiteral("Atteindre la distribution"), QStringLiteral("Ctrl+Alt+A"),
                          selected([this](TOcNode& n) {
                              if (OnReachNode)
                                  OnReachNode(n);
                          }));
    ActRechercher = action("ActRechercher", QStringLiteral("Rechercher..."), QStringLiteral("Ctrl+Alt+R"),
                           [this] { ActRechercherExecute(); });
    ActEditerAlertes = action("ActEditerAlertes", QStringLiteral("Editer les alertes"), {}, [this] {
        if (OnEditAlerts)
            OnEditAlerts();
    });
    ActOrgVert = action("ActOrgVert", QStringLiteral("Synoptique vertical"), {}, [this] { SetHorizontal(false); });
    ActOrgHoriz = action("ActOrgHoriz", QStringLiteral("Synoptique horizontal"), {}, [this] { SetHorizontal(true); });
    // These two belong to no action group; SetHorizontal keeps exactly one of them checked.
    ActOrgVert->setCheckable(true);
    ActOrgHoriz->setCheckable(true);
    ActOrgVert->setChecked(true);
    ActToutDeployer = action("ActToutDeployer", QStringLiteral("Tout développer"), {}, [this] {
        dxOrgChart1->FullExpand();
    });
    ActToutReplier = action("ActToutReplier", QStringLiteral("Tout réduire"), {}, [this] {
        dxOrgChart1->FullCollapse();
    });
    // The triggered handler is empty because the work hangs on toggled. A click checks the entry
    // while Zoom() is still false, so SetFitToPage(true) runs; its own setChecked(true) then
    // changes nothing and the chain ends.
    ActAjuster = action("ActAjuster", QStringLiteral("Ajuster à la page"), {}, [] {});
    ActAjuster->setCheckable(true);
    QObject::connect(ActAjuster, &QAction::toggled, owner, [this](bool on) {
        if (on != dxOrgChart1->Zoom())
            SetFitToPage(on);
    });
    ActNouveauTab = action("ActNouveauTab", QStringLiteral("Nouveau tableau"), QStringLiteral("Ctrl+Alt+T"),
                           [this] { CreateDistrib(kNodeBoard); });
    ActNouveauTransfo = action("ActNouveauTransfo", QStringLiteral("Nouveau transformateur"),
                               QStringLiteral("Ctrl+Alt+F"), [this] { CreateDistrib(kNodeTransformer); });
    ActNouveauCanalisation = action("ActNouveauCanalisation", QStringLiteral("Nouvelle canalisation préfabriquée"),
                                    QStringLiteral("Ctrl+Alt+K"), [this] { CreateDistrib(kNodeTrunking); });
    // This only opens the editor in the node. OnEditing may refuse it, and the new name reaches
    // the project through OnEdited and RenameNode.
    ActRenommer = action("ActRenommer", QStringLiteral("Renommer la distribution"), QStringLiteral("Ctrl+Alt+N"),
                         selected([this](TOcNode& n) { dxOrgChart1->ShowEditor(&n); }));
    // setShortcuts below replaces the whole list, which is why Ctrl+Alt+X is given there a second
    // time beside Delete.
    ActSupprimer = action("ActSupprimer", QStringLiteral("Supprimer la distribution"), QStringLiteral("Ctrl+Alt+X"),
                          [this] { ActSupprimerExecute(); });
    // The Delete key on the chart deletes too (when it may).
    ActSupprimer->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Alt+X")), QKeySequence(Qt::Key_Delete)});
    // A QActionGroup is exclusive by default, so choosing one view unchecks the others.
    auto* views = new QActionGroup(owner);
    const auto view = [&](const char* name, const char* caption, TSynopticView v) {
        // The view is set before OnViewChosen is called, so the project window finds the new one
        // in FView.
        QAction* a = action(name, QString::fromUtf8(caption), {}, [this, v] {
            SetView(v);
            if (OnViewChosen)
                OnViewChosen(v);
        });
        a->setCheckable(true);
        views->addAction(a);
        return a;
    };
    ActGraphStd = view("ActGraphStd", "Graphe standard", TSynopticView::Standard);
    ActDistribCalcule = view("ActDistribCalcule", "Etat des distributions", TSynopticView::EtatDist);
    ActGrapheConso = view("ActGrapheConso", "Graphe des consommations", TSynopticView::Consommation);
    ActRepartPhase = view("ActRepartPhase", "Répartition des phases", TSynopticView::RepartPhase);
    // Matches the initial FView. Setting the mark does not emit triggered, so SetView is not
    // called here.
    ActGraphStd->setChecked(true);

    PopupMenu1 = new QMenu(owner);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({ActEdit, ActAtteindre, ActRechercher, ActEditerAlertes});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({ActOrgVert, ActOrgHoriz});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({ActToutDeployer, ActToutReplier, ActAjuster});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({ActNouveauTab, ActNouveauTransfo, ActNouveauCanalisation, ActRenommer, ActSupprimer});
    QMenu* graphs = PopupMenu1->addMenu(QStringLiteral("Graphes"));
    graphs->addActions({ActGraphStd, ActDistribCalcule, ActGrapheConso, ActRepartPhase});

    // Without this policy Qt does not emit customContextMenuRequested.
    dxOrgChart1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dxOrgChart1, &QWidget::customContextMenuRequested, owner, [this](const QPoint& at) {
        TMainWindowServices* main = MainWindowServices();
        // While a dialog is open the menu stays closed, and the main window is asked to deal with
        // its dialogs instead.
        if (main && main->GetIsDlgEnCours()) {
            main->PostRameneDialogues();
            return;
        }
        // Refreshed just before the menu shows, since the project or a lock may have changed since
        // the last selection.
        UpdateActions();
        PopupMenu1->popup(dxOrgChart1->viewport()->mapToGlobal(at));
    });
    dxOrgChart1->OnDragOver = [this](TOcNode* dragged, TOcNode* target) {
        return dragged && target && AcceptDrop(*dragged, *target);
    };
    // A missing target is passed on, because EndDrag then rebuilds the chart from the project.
    dxOrgChart1->OnEndDrag = [this](TOcNode* dragged, TOcNode* target) {
        if (dragged)
            EndDrag(*dragged, target);
    };
    dxOrgChart1->OnEditing = [this](TOcNode*) { return DistributionCommandsAllowed(); };
    dxOrgChart1->OnEdited = [this](TOcNode* node, const QString& old) {
        if (node)
            RenameNode(*node, old);
    };
}

} // namespace fer
