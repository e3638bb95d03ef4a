// The synoptic chart of a supply.
#include "generaldiagram/synoptic_chart.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "controls/images_module.h"
#include "controls/theme_icon.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/drawing_helpers.h"
#include "platform/orgchart/org_chart.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fer {

using platform::TOcNode;
using platform::TOcShape;
using platform::TOrgChart;

namespace {

// The results are positions in the list SynopticImages builds, which fills exactly slots 0, 7, 9
// and 11. A new icon number needs a picture there too.
int IconOfKind(int kind)
{
    switch (kind) {
    case kNodeSupply: return 0;
    case kNodeTrunking:
    case 27: return 11;
    case kNodeTransformer:
    case 28: return 9;
    default: return 7;
    }
}

// The product is taken in double, so it cannot overflow an int, and the quotient is rounded to the
// nearest: 90 * 120 / 96 = 112.5 gives 113. A zero divisor returns the first value unchanged.
int MulDiv(int a, int b, int c) { return c == 0 ? a : int(std::lround(double(a) * b / c)); }

} // namespace

// The widest gap between two phases as a percentage of the highest current: 10, 8 and 6 A give 4 /
// 10, so 40.
float PhaseUnbalance(float i1, float i2, float i3)
{
    const float m = std::max({i1, i2, i3});
    // Without a positive current there is nothing to divide by and the result is 0. A NaN maximum
    // is let through on purpose of the second test, and the result is then NaN.
    if (!(m > 0) && !std::isnan(m))
        return 0;
    const float d = std::max({std::fabs(i1 - i2), std::fabs(i1 - i3), std::fabs(i2 - i3)});
    return d / m * 100.0f;
}

std::vector<QPixmap> SynopticImages(int size)
{
    // Twelve slots let the icon numbers serve directly as positions; the slots without an icon
    // stay null pixmaps.
    std::vector<QPixmap> images(12);
    const std::pair<int, const char*> icons[] = {
        {0, "ferlan-source-normal"}, {7, "ferlan-single-line-board"}, {9, "ferlan-lv-link"}, {11, "ferlan-busbar"}};
    // Only the four pictures are asked of the shared list: a list not drawn
    // yet is not drawn for them.
    const TImagesModule* module = ImagesModule();
    const QString list = QStringLiteral("ILBibSmall");
    const bool shared = module && module->HasList(list);
    for (const auto& [index, theme] : icons) {
        // The choice is made picture by picture, so a shared list that is too short still supplies
        // the pictures it has, and the theme icons fill in the others.
        if (shared && index < module->PictureCount(list))
            images[size_t(index)] = QPixmap::fromImage(module->Picture(list, index).scaled(size, size));
        else
            images[size_t(index)] = ThemeIcon(QString::fromLatin1(theme)).pixmap(size, size);
    }
    return images;
}

TSynoptiqueFrm::TSynoptiqueFrm(TProjectDocument& doc, QWidget* chartParent) : FCurDoc(doc)
{
    dxOrgChart1 = new TOrgChart(chartParent);
    dxOrgChart1->setObjectName(QStringLiteral("dxOrgChart1"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    dxOrgChart1->setFont(font);
    const int dpi = TImagesModule::ScreenDpi();
    // The base sizes are in pixels for the screen at 100 % zoom. They must be set before
    // ApplyNodeSize, which multiplies them by the zoom.
    m_baseHeight = MulDiv(90, dpi, 96);
    m_baseWidth = MulDiv(160, dpi, 96);
    ApplyNodeSize();
    FSettings = LoadSynopticSettings();
    BuildActions();
    // The selected box: a pale tint of the highlight over the colour of a
    // window's content (the blend treats each component alike, so the byte
    // order is its own).
    const QPalette palette = dxOrgChart1->palette();
    dxOrgChart1->SelectedColor = QColor::fromRgb(
        QRgb(PaleColor(palette.base().color().rgb() & 0xFFFFFFu, palette.highlight().color().rgb() & 0xFFFFFFu)));
    dxOrgChart1->SelectedTextColor = palette.windowText().color();
    dxOrgChart1->OnMouseMove = [this](TOcNode* node, const QPoint& at) { ChartMouseMove(node, at); };
    dxOrgChart1->OnDrawNode = [this](QPainter& painter, const TOcNode& node, const QRectF& rect, bool selected) {
        const TNodeRec* rec = NodeRec(node);
        // A box without a record has no figures to show, so it gets the default drawing in the
        // other views as well.
        if (FView == TSynopticView::Standard || !rec) {
            dxOrgChart1->DrawDefault(painter, node, rect, selected);
            return;
        }
        // The root is recognised by having no parent and by bearing the source name, because a
        // supply can also appear lower down when a circuit leads to it.
        const bool root = !node.Parent() && SameRef(node.Text, FSourceName);
        const TSourceData* source = FNormale ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
        const bool toRecalc = source && source->FData.ARecalculer;
        const std::vector<QPixmap>& images = dxOrgChart1->Images();
        // The image list is replaced at each zoom change, so the icon is looked up at each
        // drawing, and a position outside the list simply draws no icon.
        const QPixmap* icon = node.ImageIndex >= 0 && node.ImageIndex < int(images.size())
                                  ? &images[size_t(node.ImageIndex)]
                                  : nullptr;
        DrawSynopticNode(painter, FView, FSettings, *rec, rect, root, toRecalc, FISource, selected, icon, node.Text);
    };
}

void TSynoptiqueFrm::SetView(TSynopticView view)
{
    // The records already hold the figures of the different views, so changing view needs a
    // repaint and no rebuilding of the tree.
    FView = view;
    dxOrgChart1->viewport()->update();
}

void TSynoptiqueFrm::SettingsChanged() { dxOrgChart1->viewport()->update(); }

std::vector<TNodeRec> TSynoptiqueFrm::NodesBelowRoot() const
{
    std::vector<TNodeRec> out;
    if (dxOrgChart1->Count() == 0)
        return out;
    TOcNode* root = dxOrgChart1->Root(0);
    // Records are copied out, so the result stays valid when the chart is cleared. The root,
    // normally the supply, is left out of the report.
    root->ForEach([&](TOcNode& n) {
        if (&n == root)
            return;
        if (const TNodeRec* r = NodeRec(n))
            out.push_back(*r);
    });
    return out;
}

QStringList TSynoptiqueFrm::Verify() const
{
    if (FView == TSynopticView::Standard)
        return {};
    const QString when = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    return VerifyReport(FView, FSettings, FCurDoc.FileName(), when, NodesBelowRoot());
}

TSynoptiqueFrm::~TSynoptiqueFrm()
{
    if (dxOrgChart1)
        dxOrgChart1->OnMouseMove = {};
}

// The pointer form of any_cast returns null when the node holds no TNodeRec, instead of throwing;
// callers test for that.
TNodeRec* TSynoptiqueFrm::NodeRec(TOcNode& node) { return std::any_cast<TNodeRec>(&node.Data); }
const TNodeRec* TSynoptiqueFrm::NodeRec(const TOcNode& node) { return std::any_cast<TNodeRec>(&node.Data); }

void TSynoptiqueFrm::ApplyNodeSize()
{
    // Multiplying before dividing keeps the integer result exact enough: a base of 160 at zoom 75
    // gives 120, whereas 75 / 100 first would give 0.
    dxOrgChart1->SetNodeSize(m_baseWidth * FadvtrckbrZoomPosition / 100, m_baseHeight * FadvtrckbrZoomPosition / 100);
    // The icon follows the screen and then the zoom, with a floor of 8: at 96 dots per inch and
    // zoom 40, 16 becomes 6 and is raised to 8.
    const int icon = std::max(8, MulDiv(MulDiv(16, TImagesModule::ScreenDpi(), 96), FadvtrckbrZoomPosition, 100));
    dxOrgChart1->SetImages(SynopticImages(icon));
}

void TSynoptiqueFrm::SetadvtrckbrZoomPosition(int value)
{
    // The size is left alone while the chart's own Zoom mode is on, and the refused value is not
    // remembered for later.
    if (value == FadvtrckbrZoomPosition || dxOrgChart1->Zoom() || value <= 0)
        return;
    FadvtrckbrZoomPosition = value;
    ApplyNodeSize();
}

bool TSynoptiqueFrm::IsSupplyName(const QString& name) const
{
    const TSourceData* normal = FCurDoc.SourceNormale();
    const TSourceData* backup = FCurDoc.SourceSecours();
    return (normal && SameRef(name, normal->FData.Repere.text())) ||
           (backup && !backup->FData.Repere.text().isEmpty() && SameRef(name, backup->FData.Repere.text()));
}

TOcNode* TSynoptiqueFrm::FindBelowRoot(const QString& name) const
{
    if (dxOrgChart1->Count() == 0)
        return nullptr;
    TOcNode* root = dxOrgChart1->Root(0);
    TOcNode* found = nullptr;
    root->ForEach([&](TOcNode& n) {
        // The walk goes on after a match, so the test on found is what keeps the first of several
        // boxes with the same name.
        if (!found && &n != root && SameRef(n.Text, name))
            found = &n;
    });
    return found;
}

void TSynoptiqueFrm::InitOrgChart(const QString* name)
{
    TOcNode* before = dxOrgChart1->Selected();
    // The name is copied before Clear, since the selection has to be found again among new nodes;
    // the old pointer must not be used after that call.
    const QString selected = before ? before->Text : QString();
    const bool wasExpanded = before && before->Expanded();
    dxOrgChart1->Clear();
    // A null name rebuilds the chart for the supply already shown.
    if (name)
        FSourceName = *name;
    const TSourceData* normal = FCurDoc.SourceNormale();
    FNormale = normal && SameRef(FSourceName, normal->FData.Repere.text().left(26));
    // A circuit in mode 2 hangs on both supplies and so belongs to either tree. This set and
    // FNormale must be ready before BuildBranch, which filters circuits with the one and reads
    // figures according to the other.
    m_modes = FNormale ? std::set<uint8_t>{1, 2} : std::set<uint8_t>{2, 3};
    try {
        std::vector<QString> path;
        BuildBranch(FSourceName, nullptr, kNodeBoard, path);
    } catch (const std::exception&) {
        // What was built stays shown.
    }
    dxOrgChart1->FullExpand();
    if (!selected.isEmpty())
        SelectNode(selected);
    TOcNode* now = dxOrgChart1->Selected();
    // The focus is taken when the earlier box was expanded or when the selection is now another
    // one, and only if the chart accepts focus.
    if (now && (wasExpanded || !SameRef(now->Text, selected)) && dxOrgChart1->focusPolicy() != Qt::NoFocus)
        dxOrgChart1->setFocus();
}

bool TSynoptiqueFrm::SelectNode(const QString& tabName)
{
    // The root is not searched, so asking for the supply's own name returns false unless a lower
    // box bears it; the selection then stays as it was.
    TOcNode* found = FindBelowRoot(tabName);
    if (!found)
        return false;
    dxOrgChart1->SetSelected(found);
    dxOrgChart1->MakeVisible(found);
    return true;
}

// Adds the box for a name, then calls itself for each distribution fed from it. The path holds
// only the names between the root and the current box, in order. The name is taken by value
// because a supply's name is replaced by that of the distribution it feeds.
void TSynoptiqueFrm::BuildBranch(QString name, TOcNode* parent, int kind, std::vector<QString>& path)
{
    if (name.isEmpty())
        return;
    if (IsSupplyName(name)) {
        TOcNode* supply = dxOrgChart1->Add(parent);
        TNodeRec rec;
        rec.NameDist = name;
        rec.TypeDist = kNodeSupply;
        // The record must be attached before RefreshSourceData, which finds it through the node
        // and does nothing without one.
        supply->Data = rec;
        supply->Text = name;
        supply->ImageIndex = IconOfKind(kNodeSupply);
        supply->Shape = TOcShape::RoundRect;
        RefreshSourceData(*supply);
        // The supply's box becomes the parent, and the walk goes on with the distribution behind
        // it in the same call.
        name = FCurDoc.TableauxItems().TabSuivCir(name);
        parent = supply;
        if (name.isEmpty())
            return;
        // When that distribution already has a box, the branch ends at the supply, so its boards
        // are not drawn a second time.
        if (FindBelowRoot(name))
            return;
    }
    // A board met again on its own feeding path: the loop ends the branch.
    const bool loop = std::any_of(path.begin(), path.end(), [&](const QString& n) { return SameRef(n, name); });
    // The repeated board still gets a box, as a leaf: if A feeds B and B feeds A, the branch reads
    // A, B, A and stops.
    TOcNode* node = AddDistribNode(name, parent, kind);
    if (loop)
        return;
    TListCircuits& circuits = FCurDoc.Circuits();
    node->HasChildren = circuits.TabAlimCir(name) > 0;
    // Leaving here spares a pass over the complete circuit list for a distribution that feeds
    // nothing.
    if (!node->HasChildren)
        return;
    path.push_back(name);
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        const uint8_t mode = item ? item->Cir.ModeCir : 0;
        // A missing entry is given mode 0, which neither supply's set contains.
        if (!item || mode > 7 || !m_modes.count(mode))
            continue;
        if (!SameRef(item->Cir.TabAmont.text(), name))
            continue;
        const int recept = item->Recept;
        // Only circuits that end in another distribution carry the tree further; the others get no
        // box and show up only in the counts.
        if (recept != kNodeBoard && recept != kNodeTrunking && recept != kNodeTransformer)
            continue;
        BuildBranch(item->Cir.RepAval.text(), node, recept, path);
    }
    // Removing the name on the way back keeps the path to ancestors only. A board fed from two
    // sister branches is therefore drawn under both and not mistaken for a loop.
    path.pop_back();
}

TOcNode* TSynoptiqueFrm::AddDistribNode(const QString& name, TOcNode* parent, int kind)
{
    TOcNode* node = dxOrgChart1->Add(parent);
    TNodeRec rec;
    rec.NameDist = name;
    rec.TypeDist = kind;
    const bool trunking = kind == kNodeTrunking || kind == 27;
    // The index is a position in either the trunking list or the board list, so it has a meaning
    // only together with TypeDist; RefreshNodeData picks the list by the same kinds.
    rec.IndexDist = trunking ? FCurDoc.KanaPrefsItems().NoItem(name) : FCurDoc.TableauxItems().NoItem(name);
    node->Data = rec;
    node->Text = name;
    node->ImageIndex = IconOfKind(kind);
    RefreshNodeData(*node);
    if (TOcNode* selected = dxOrgChart1->Selected(); selected && selected != node) {
        const TNodeRec* s = NodeRec(*selected);
        if (s && s->TypeDist != kNodeSupply)
            RefreshNodeData(*selected);
    }
    return node;
}

// Reads the figures of a box again from the project, taking the normal or the backup results
// according to FNormale. When the index falls outside its list the currents keep their earlier
// values, while the unbalance, the state and the circuit counts are still worked out.
void TSynoptiqueFrm::RefreshNodeData(TOcNode& node)
{
    TNodeRec* r = NodeRec(node);
    if (!r)
        return;
    if (r->TypeDist == kNodeSupply) {
        RefreshSourceData(node);
        return;
    }
    const bool board = r->TypeDist == kNodeBoard || r->TypeDist == kNodeTransformer || r->TypeDist == 26 ||
                       r->TypeDist == 28;
    const bool trunking = r->TypeDist == kNodeTrunking || r->TypeDist == 27;
    // Positions start at 1, so an index of 0 reads no record.
    if (board && r->IndexDist > 0 && r->IndexDist <= FCurDoc.Tableaux().Count()) {
        TRecTab t{};
        FCurDoc.Tableaux().GetItems(r->IndexDist, t);
        if (FNormale) {
            r->IAutorise = t.BilanData.IAutoriseTab;
            r->IDispo = t.BilanData.IDispoTab;
            r->SigmaI = t.BilanData.SigmaITab;
            r->I1Tab = t.ITotalDistEquil.IPh1N;
            r->I2Tab = t.ITotalDistEquil.IPh2N;
            r->I3Tab = t.ITotalDistEquil.IPh3N;
        } else {
            r->IAutorise = t.BilanSecours.IAutoriseTabS;
            r->IDispo = t.BilanSecours.IDispoTabS;
            r->SigmaI = t.BilanSecours.SigmaITabS;
            r->I1Tab = t.ITotalDistEquil.IPh1S;
            r->I2Tab = t.ITotalDistEquil.IPh2S;
            r->I3Tab = t.ITotalDistEquil.IPh3S;
        }
    } else if (trunking && r->IndexDist > 0 && r->IndexDist <= FCurDoc.KanaPrefs().Count()) {
        TRecKan k{};
        FCurDoc.KanaPrefs().GetItems(r->IndexDist, k);
        if (FNormale) {
            r->IAutorise = k.ResultKan.IAutoriseKan;
            r->IDispo = k.ResultKan.IDispoKan;
            r->SigmaI = k.ResultKan.SigmaIKan;
            r->I1Tab = k.ITotalDistEquil.IPh1N;
            r->I2Tab = k.ITotalDistEquil.IPh2N;
            r->I3Tab = k.ITotalDistEquil.IPh3N;
        } else {
            r->IAutorise = k.BilanSecours.IAutoriseKanS;
            r->IDispo = k.BilanSecours.IDispoKanS;
            r->SigmaI = k.BilanSecours.SigmaIKanS;
            r->I1Tab = k.ITotalDistEquil.IPh1S;
            r->I2Tab = k.ITotalDistEquil.IPh2S;
            r->I3Tab = k.ITotalDistEquil.IPh3S;
        }
    }
    // This has to follow the reading of the three phase currents above, from which it is computed.
    r->Desequilibre = PhaseUnbalance(r->I1Tab, r->I2Tab, r->I3Tab);
    // Only state 0 counts as calculated; the non-conformity states 4 and 8 do not.
    r->DistIsCalc = GetEtatDistribution(FCurDoc, 0, r->NameDist) == 0;
    int notCalculated = 0;
    // One call gives both counts: the total as its result and the circuits not calculated through
    // the second argument.
    r->NbCirTotal = FCurDoc.Circuits().GetNbCirs(r->NameDist, notCalculated);
    r->NbCirNonCalc = notCalculated;
}

void TSynoptiqueFrm::RefreshSourceData(TOcNode& node)
{
    TNodeRec* r = NodeRec(node);
    if (!r)
        return;
    const TSourceData* source = FNormale ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
    if (!source)
        return;
    const TRecSource& d = source->FData;
    // The product is also kept in FISource, which the drawing callback passes on for every box: 2
    // and 400 give 800.
    FISource = float(d.NbSourceMax) * float(d.InConso);
    r->IAutorise = FISource;
    // For a supply this field carries the number of sources, not of circuits, and SynopticHint
    // leaves it out.
    r->NbCirTotal = d.NbSources;
    r->NbCirNonCalc = 0;
    r->IDispo = r->SigmaI = 0;
    r->I1Tab = r->I2Tab = r->I3Tab = 0;
    r->Desequilibre = 0;
}

// Builds the tip as the name, followed on new lines by the figures of the view. A view that sets
// no text leaves the name alone, as the standard one does.
QString SynopticHint(const TNodeRec& rec, TSynopticView view)
{
    const bool supply = rec.TypeDist == kNodeSupply;
    const auto amps = [](float v) { return QString::asprintf("%.2f", double(v)); };
    QString text;
    switch (view) {
    case TSynopticView::Consommation:
        text = supply ? QStringLiteral("I autorisé : %1 A").arg(amps(rec.IAutorise))
                      : QStringLiteral("I autorisé : %1 A\nI consommé : %2 A\nI disponible: %3 A")
                            .arg(amps(rec.IAutorise), amps(rec.SigmaI), amps(rec.IDispo));
        break;
    case TSynopticView::EtatDist:
        if (supply)
            break;
        text = rec.DistIsCalc && rec.NbCirNonCalc != 0
                   ? QStringLiteral("Nb de circuits : %1\nNb de circuits non calculés : %2")
                         .arg(rec.NbCirTotal)
                         .arg(rec.NbCirNonCalc)
                   : QStringLiteral("Nb de circuits : %1").arg(rec.NbCirTotal);
        break;
    case TSynopticView::RepartPhase:
        // Currents of 1e-10 A or less on all three phases count as none, and the tip then shows
        // just the name.
        if (!supply && (rec.I1Tab > 1e-10f || rec.I2Tab > 1e-10f || rec.I3Tab > 1e-10f))
            text = QStringLiteral("Phase 1: %1 A\nPhase 2: %2 A\nPhase 3: %3 A")
                       .arg(amps(rec.I1Tab), amps(rec.I2Tab), amps(rec.I3Tab));
        break;
    default: break;
    }
    return text.isEmpty() ? rec.NameDist : rec.NameDist + QLatin1Char('\n') + text;
}

namespace {
// The node whose hint was composed last, shared by every synoptic window
// (compared only, never read).
const void* s_lastHintNode = nullptr;
} // namespace

void TSynoptiqueFrm::ChartMouseMove(TOcNode* node, const QPoint& globalPos)
{
    // Moves inside one box stop here, so the tip is not shown again at every pixel. Leaving for an
    // empty place passes null, which clears the tip below.
    if (node == s_lastHintNode)
        return;
    s_lastHintNode = node;
    // The old tip is removed before the record is looked at, so a box without one does not keep
    // its neighbour's text.
    dxOrgChart1->setToolTip(QString());
    QToolTip::hideText();
    const TNodeRec* rec = node ? NodeRec(*node) : nullptr;
    if (!rec)
        return;
    const QString hint = SynopticHint(*rec, FView);
    dxOrgChart1->setToolTip(hint);
    // The tip appears at once at the pointer, without the usual hover delay.
    QToolTip::showText(globalPos, hint, dxOrgChart1);
}

} // namespace fer
