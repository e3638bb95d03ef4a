#pragma once
// The synoptic: one supply of the project drawn as an organisation chart, the
// supply at the root, its main board under it and under every distribution
// (board, LV/LV transformer, busbar trunking) the distributions its circuits
// feed, each node with the figures of its distribution.
#include "generaldiagram/synoptic_views.h"

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

class QPixmap;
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

    std::set<uint8_t> m_modes;
    int m_baseWidth = 160;
    int m_baseHeight = 90;
};

// The chart's images by node icon (0 supply, 7 board, 9 transformer, 11
// busbar trunking; the others empty) at a size.
std::vector<QPixmap> SynopticImages(int size);

} // namespace fer
