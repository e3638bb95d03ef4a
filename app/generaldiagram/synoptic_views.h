#pragma once
// The views of the synoptic: how a node is coloured and what it writes under
// its name in the distribution-state, phase and consumption views, the
// lines of each view's verification report, and the settings of the three
// analysis views kept per user.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QPixmap;
class QRectF;

namespace fer {

struct TNodeRec;

enum class TSynopticView { Standard, EtatDist, RepartPhase, Consommation };

// The stored settings (colours as 0xBBGGRR), in their stored order.
struct TSynopticSettings {
    uint32_t ClrIAutorise = 0x00FF00;
    uint32_t ClrIDispo = 0x00FFFF;
    uint32_t ClrIConso = 0xFFFF00;
    uint32_t ClrDispoNegatif = 0xD7D7FF;
    bool SizeSuivantISource = true;
    bool DispDispoNegatif = false;
    uint32_t ClrDistribCalculee = 0xFFFFFF;
    uint32_t ClrDistribErronee = 0xD7D7FF;
    uint32_t ClrDistribCalcCirErrones = 0xEAD5B9;
    uint32_t ClrPhase1 = 0x00FF00;
    uint32_t ClrPhase2 = 0xFFFF00;
    uint32_t ClrPhase3 = 0x00FFFF;
    int ValDesequilibre = 0;
    uint32_t ClrDesequilibre = 0xD7D7FF;
};

// The settings' key under the program's dialog settings ("...\Dialogs\SynoptiqueForm").
QString SynopticSettingsKey();
// Read from `key` (the defaults for what is not stored) and written back.
TSynopticSettings LoadSynopticSettings(const QString& key = SynopticSettingsKey());
bool SaveSynopticSettings(const TSynopticSettings& settings, const QString& key = SynopticSettingsKey());

// The colour of a node in a view; none: the window colour. `isRoot`: the
// supply at the root, `supplyToRecalc` its record asks for a calculation.
std::optional<uint32_t> NodeColour(TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec, bool isRoot,
                                   bool supplyToRecalc);
// The values a node writes in a view (empty for the standard view or a phase
// node without current).
QString NodeValuesText(TSynopticView view, const TNodeRec& rec, bool isSupply);

// The caption of a view's report.
QString ReportCaption(TSynopticView view);
// A line of a view's report for a node and its kind (0 warning, 1 error, 2 information).
struct TReportLine {
    QString Repere, Text;
    int Kind = 2;
};
std::optional<TReportLine> VerifyLine(TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec);
// The whole report as plain lines: the project's name and the date heading,
// the accepted unbalance for the phase view, one line per node (the nodes
// below the root, depth first), and the closing rule.
QStringList VerifyReport(TSynopticView view, const TSynopticSettings& s, const QString& projectName,
                         const QString& when, const std::vector<TNodeRec>& nodes);

// Draws a node of an analysis view: its box in the view's colour, the bars
// and values, then the icon and the name over them.
void DrawSynopticNode(QPainter& painter, TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec,
                      const QRectF& rect, bool isRoot, bool supplyToRecalc, float supplyCurrent, bool selected,
                      const QPixmap* icon, const QString& name);

} // namespace fer
