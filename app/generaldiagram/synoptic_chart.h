#pragma once
// The synoptic: one supply of the project drawn as an organisation chart, the
// supply at the root, its main board under it and under every distribution
// (board, LV/LV transformer, busbar trunking) the distributions its circuits
// feed, each node with the figures of its distribution.
#include "generaldiagram/synoptic_views.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

class QAction;
class QMenu;
class QPixmap;
class QPoint;
class QWidget;

namespace platform {
class TOrgChart;
class TOcNode;
} // namespace platform

namespace fer {

class TProjectDocument;

// Node kinds: the receiver kind of the feeding circuit, or a supply.
inline constexpr int kNodeBoard = 6;
inline constexpr int kNodeTrunking = 7;
inline constexpr int kNodeTransformer = 9;
inline constexpr int kNodeSupply = 29;

// The figures of one node.
struct TNodeRec {
    QString NameDist;
    int TypeDist = 0;
    int IndexDist = 0; // 1-based in the board (6, 9) or trunking (7) list; 0 a supply
    float IAutorise = 0, IDispo = 0, SigmaI = 0;
    bool DistIsCalc = false;
    int NbCirTotal = 0, NbCirNonCalc = 0;
    float I1Tab = 0, I2Tab = 0, I3Tab = 0;
    float Desequilibre = 0;
};

// The unbalance in percent of three phase currents: the largest difference
// over the largest current; 0 when no current flows.
float PhaseUnbalance(float i1, float i2, float i3);

// The hint of a node in a view: its name on the first line, then its
// figures (currents with two decimals); none for a supply in the state and
// phase views, nor when no phase current flows, nor in the standard view.
QString SynopticHint(const TNodeRec& rec, TSynopticView view);

class TSynoptiqueFrm {
public:
    TSynoptiqueFrm(TProjectDocument& doc, QWidget* chartParent);
    ~TSynoptiqueFrm();
    TSynoptiqueFrm(const TSynoptiqueFrm&) = delete;
    TSynoptiqueFrm& operator=(const TSynoptiqueFrm&) = delete;

    // Rebuilds the chart; `name` (when given) becomes the root's supply. The
    // node selected before is selected again when it is still there.
    void InitOrgChart(const QString* name = nullptr);
    // Selects the node of a distribution below the root; false when absent.
    bool SelectNode(const QString& tabName);
    // The zoom in percent: the boxes' size follows.
    void SetadvtrckbrZoomPosition(int value);
    // The figures of a node again from the project.
    void RefreshNodeData(platform::TOcNode& node);

    // The view the nodes are drawn in; the chart repaints.
    void SetView(TSynopticView view);
    // The settings of the analysis views changed: the chart repaints.
    void SettingsChanged();
    // The report of the current view over the nodes below the root, depth
    // first (each node before its children); empty for the standard view.
    QStringList Verify() const;
    // The records of the nodes below the root, depth first.
    std::vector<TNodeRec> NodesBelowRoot() const;
    TSynopticView FView = TSynopticView::Standard;
    TSynopticSettings FSettings;

    // ---- the chart's commands (synoptic_commands.cpp)
    // Searches the typed name (kept upper case as the last search) below the
    // root and selects it; false when absent.
    bool SearchDistribution(const QString& typed);
    // Edits a node: a supply in its dialog, a distribution through the
    // circuit sheet of the circuit feeding it (none: it becomes current);
    // the node's figures and name follow.
    void ActEditExecute(platform::TOcNode& node);
    // Asks for the name, searches it, tells when it is not there.
    void ActRechercherExecute();
    // Whether the selected node may be deleted, renamed or given a new
    // distribution: a distribution (not a supply) of a project that may be
    // modified, not locked.
    bool DistributionCommandsAllowed() const;
    // Deletes the selected node's distribution after the project's own
    // confirmation, as the step "Supprimer <name>"; true when it went.
    bool ActSupprimerExecute();
    // A node's distribution renamed from `oldName` to the node's text, as the
    // step "Saisie distribution <old>"; nothing while the synoptic itself
    // changes the project. The node takes the name the distribution bears.
    bool RenameNode(platform::TOcNode& node, const QString& oldName);
    // A new distribution of kind 6 (board), 9 (LV/LV transformer) or 7
    // (busbar trunking) under the selected node, as the step "Création
    // circuit"; its node is added under the selected one. True when made.
    bool CreateDistrib(int kind);
    // The chart drawn left to right (horizontal) or top-down.
    void SetHorizontal(bool horizontal);
    // Fit to page: the zoom back to 100 first; the zoom panel follows.
    void SetFitToPage(bool fit);
    // Whether `dragged` may hang on `target`'s distribution (its feeding
    // circuit accepted there by the project); FNumCir is that circuit.
    bool AcceptDrop(platform::TOcNode& dragged, platform::TOcNode& target);
    // A dragged node dropped on `target`: its feeding circuit moved there in
    // the step "Déplacer" (the chart then shows it there), or the chart
    // built again from the project when refused.
    bool EndDrag(platform::TOcNode& dragged, platform::TOcNode* target);
    // The actions' enabled state from the selection.
    void UpdateActions();
    // The pointer over `node` (null: none): its hint shown at `globalPos`
    // when the node differs from the last one any synoptic showed.
    void ChartMouseMove(platform::TOcNode* node, const QPoint& globalPos);

    QMenu* PopupMenu1 = nullptr;
    QAction *ActEdit = nullptr, *ActAtteindre = nullptr, *ActRechercher = nullptr, *ActEditerAlertes = nullptr;
    QAction *ActOrgVert = nullptr, *ActOrgHoriz = nullptr, *ActToutDeployer = nullptr, *ActToutReplier = nullptr;
    QAction *ActAjuster = nullptr, *ActNouveauTab = nullptr, *ActNouveauTransfo = nullptr;
    QAction *ActNouveauCanalisation = nullptr, *ActRenommer = nullptr, *ActSupprimer = nullptr;
    QAction *ActGraphStd = nullptr, *ActDistribCalcule = nullptr, *ActGrapheConso = nullptr, *ActRepartPhase = nullptr;
    // What the project window does for the chart: reach a node's
    // distribution, show the current view's alerts, follow a view chosen
    // from the menu, enable its zoom panel (unset: nothing).
    std::function<void(platform::TOcNode& node)> OnReachNode;
    std::function<void()> OnEditAlerts;
    std::function<void(TSynopticView view)> OnViewChosen;
    std::function<void(bool enabled)> OnZoomPanelEnabled;
    // Opens the board or busbar-trunking form of a distribution (one fed by
    // no circuit); true when it was changed. Unset: nothing opens.
    std::function<bool(const QString& distribution)> OnInfoDistrib;
    QString FShearchNameName;
    int FNumCir = -1;

    static TNodeRec* NodeRec(platform::TOcNode& node);
    static const TNodeRec* NodeRec(const platform::TOcNode& node);

    platform::TOrgChart* dxOrgChart1 = nullptr;
    TProjectDocument& FCurDoc;
    QString FSourceName;
    bool FNormale = true;
    bool Modif = false;
    bool FInCreate = false;
    int FadvtrckbrZoomPosition = 100;
    float FISource = 0;

private:
    void BuildBranch(QString name, platform::TOcNode* parent, int kind, std::vector<QString>& path);
    platform::TOcNode* AddDistribNode(const QString& name, platform::TOcNode* parent, int kind);
    void RefreshSourceData(platform::TOcNode& node);
    platform::TOcNode* FindBelowRoot(const QString& name) const;
    bool IsSupplyName(const QString& name) const;
    void ApplyNodeSize();
    void BuildActions();
    int FeedingCircuit(const TNodeRec& rec) const;

    std::set<uint8_t> m_modes;
    int m_baseWidth = 160;
    int m_baseHeight = 90;
};

// The chart's images by node icon (0 supply, 7 board, 9 transformer, 11
// busbar trunking; the others empty) at a size.
std::vector<QPixmap> SynopticImages(int size);

} // namespace fer
