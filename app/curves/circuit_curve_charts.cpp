// The compositions of the charts of one circuit: which curve records go into
// the chart, in which order and role, with which colour and label; the
// generic curves of devices without catalogue curve; the fault-current
// labels, the title and the status message.
#include "curves/circuit_curve_charts.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/print_module.h"
#include "curves/prot_graph_data.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_curves.h"
#include "protection/selectivity_text.h"
#include "records/rec_cir.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Draws a circuit's time-current, I²t and limitation charts. Each drawing entry point picks a
// status message, reads the device data into local records, and hands them to a composition that
// lays the curves on the chart, then the message is painted over the result. The compositions
// share one state object holding the chart, the last composed devices and the pen attributes, so
// they cannot run interleaved. Curves also pass through the document's calculation record, which
// the entry points clear or refill before composing. The chart is built once and reused until it
// is freed, so its creation settings outlive a single draw.
constexpr std::uint32_t kNavy = 0x800000, kBlue = 0xFF0000, kTeal = 0x808000, kGrey = 0x808080, kRed = 255,
                        kGreen = 0x008000, kBlack = 0;

// The state the compositions share, one at a time.
struct TUnit {
    // Kept between draws; creation settings such as margins and rectangle stay those of the first
    // call until FreeCourbesChart drops it.
    std::unique_ptr<TOrvoChart> Chart;
    // Copies of the devices last composed. AddIkLabels reads its currents from here, not from
    // parameters, so they must be set before it runs.
    TProtGraphData Circuit, Upstream, Added;
    // Working data of the generic curves: filled in the maximum pass and read again in the minimum
    // pass of the same composition.
    TGraphData WorkUpstream, WorkCircuit;
    // The pen that Ajoute hands to the chart with a curve. Colour, label and generic flags must be
    // set before the call they are meant for.
    TAttributsCrbe Attributs;
    // A depth rather than a flag, so nested THVLVCurvesScope objects work: the effect ends when
    // the outermost one is destroyed.
    int HVLV = 0;
    bool FolioSel = false, FolioI2t = false, FolioLim = false;
};

// The state is built on the first call and lives until the program ends, so the chart in it
// survives from one draw to the next.
TUnit& U()
{
    static TUnit u;
    return u;
}

// Kinds 0 and 11 to 15 have no curve to lay. Kind 15 doubles as the marker for "no device":
// setting it on a device switches off its blocks in ComposeSelectivite.
bool Drawn(int kind) { return kind != 0 && !(kind >= 11 && kind <= 15); }
// Kinds for which a curve may be computed from the settings when the catalogue gives none.
bool GenericCapable(int kind) { return (kind >= 1 && kind <= 6) || kind == 10 || kind == 17; }
bool WithRelay(int kind) { return kind == 6 || kind == 8 || kind == 9; }

// Scales a margin given at 96 dpi to the device's own resolution: 40 pixels become 60 at 144 dpi.
// Without a canvas or a paint device, 96 dpi is assumed and the value is unchanged.
int ScreenMargin(const TChartTarget& t, int pixels)
{
    const int dpi = t.Canvas && t.Canvas->painter().device() ? t.Canvas->painter().device()->logicalDpiY() : 96;
    return platform::MulDiv(pixels, dpi, 96);
}

// Returns the held chart, creating it if there is none. The arguments count only at creation: to
// change target, rectangle, margins or smoothing, call FreeCourbesChart first.
TOrvoChart& DrawnChart(const TChartTarget& t, const platform::TRect& rect, bool fixed, bool noSecondary, bool lisser,
                       int margeH, bool displayGrid)
{
    TUnit& u = U();
    if (!u.Chart) {
        TAttributsGril a;
        InitGrilleAttributs(a, t.Folio != nullptr, noSecondary);
        const int margeB = t.Folio ? 90 : ScreenMargin(t, 40);
        u.Chart = std::make_unique<TOrvoChart>(t, a, fixed, t.Folio != nullptr, QPoint(0, 0), lisser, margeB, 10,
                                               margeH, 120, displayGrid, rect);
    }
    return *u.Chart;
}

// Adds a device curve in a role with the shared attributes.
void Ajoute(TOrvoChart& chart, const TProtGraphData& device, TDataCourbe curve, int role)
{
    // An absent curve is skipped silently, so callers need not test whether a record was read.
    if (!IsCourbeValide(curve))
        return;
    // The curve is a by-value copy, so setting its role leaves the caller's record as it was.
    curve.Crbe = std::uint8_t(role);
    chart.Add(device.TypeProt, device, curve, U().Attributs);
}

// A relay curve, labelled with the relay.
void AjouteRelais(TOrvoChart& chart, TProtGraphData device, const TDataCourbe& curve, int role)
{
    // Three conditions: the kind has a separate relay, the record has a number, and the curve has
    // a name that is not blank.
    if (!WithRelay(device.TypeProt) || curve.Num <= 0 || curve.Nom.text().trimmed().isEmpty())
        return;
    // Only the copy is changed, so the label names the relay's family while the device's own
    // curves keep theirs.
    device.Familles = device.FamilleRth;
    Ajoute(chart, device, curve, role);
}

// Colours are laid out blue-green-red as in GDI, hence 0xFF0000 for blue and 255 for red. Grey
// overrides the colour asked for, which is how a chart whose selectivity cannot be judged is
// dimmed.
void SetColor(std::uint32_t color, bool grey)
{
    TAttributsCrbe& a = U().Attributs;
    a.Color = a.BaseColor = grey ? kGrey : color;
}

// Fallback wordings for when the dictionary has no label. An unknown key gives an empty string,
// which callers treat as no message.
QString Builtin(const QString& key)
{
    if (key == QLatin1String("I2tNonTraitee"))
        return QStringLiteral("Type de protection non traité ou hors catalogue.");
    if (key == QLatin1String("SelNonTraitee"))
        return QStringLiteral("Sélectivité par superposition de courbes non traitée");
    if (key == QLatin1String("SelNoConforme"))
        return QStringLiteral("Protection non conforme ou circuit non calculé.");
    if (key == QLatin1String("SelParTab"))
        return QStringLiteral("La sélectivité est définie par les tables");
    if (key == QLatin1String("CrbesAbsentes"))
        return QStringLiteral("Des courbes sont absentes: La sélectivité par superposition de courbes est impossible.");
    return QString();
}

// The selectivity fault current (kA) at the first receiver (mode 2) or at the circuit's end.
double IkSelecGraf(const TRecCir& rec, int mode)
{
    const TSelecGraf& g = rec.SelecGraf;
    if (mode == 2)
        return std::max({double(g.Ik3_PremRec.IkMax), double(g.Ik2_PremRec.IkMax), double(g.Ik1_PremRec.IkMax)});
    return std::max({double(g.Ik3_Aval.IkMax), double(g.Ik2_Aval.IkMax), double(g.Ik1_Aval.IkMax)});
}

// Sets the canvas font; callers wrap it in SaveDC and RestoreDC. An empty family keeps the
// canvas's current one, as done on a folio.
void FontFor(const TChartTarget& t, platform::TCanvas& c, double points, bool bold, const QString& family)
{
    QFont f = c.Font();
    if (!family.isEmpty())
        f.setFamily(family);
    const double size = t.Folio ? points * t.Folio->FontScale() : points;
    // Qt rejects point sizes of zero or less, so a strongly reduced folio is held at 1 point.
    f.setPointSizeF(std::max(size, 1.0));
    f.setBold(bold);
    f.setItalic(false);
    c.SetFont(f);
}

} // namespace

// Gives the owning pointer itself, which may be null until a composition has created the chart.
std::unique_ptr<TOrvoChart>& GCourbesChart() { return U().Chart; }

void FreeCourbesChart() { U().Chart.reset(); }

// Refreshed by ComposeSelectivite and ComposeLimitation; ComposeI2t leaves it as it was.
const TProtGraphData& ComposedCircuitDevice() { return U().Circuit; }
// After a composition with onlyCircuit, the kind here is 15 whatever device was passed in.
const TProtGraphData& ComposedUpstreamDevice() { return U().Upstream; }

// While such an object lives, ComposeSelectivite also lays the upstream maximum curves on a run
// that does not draw, which otherwise leaves them out.
THVLVCurvesScope::THVLVCurvesScope() { ++U().HVLV; }
THVLVCurvesScope::~THVLVCurvesScope() { --U().HVLV; }

// Sets the grid's look. FontSize is written only in the opaque case: a transparent grid keeps the
// size already in the structure.
void InitGrilleAttributs(TAttributsGril& a, bool transparent, bool noSecondaryGrid)
{
    a.EpDiv = 1;
    a.EpAxes = 1;
    a.CoulDiv = kGrey;
    a.CoulSubDiv = 0xC0C0C0;
    a.CoulAxes = kBlack;
    a.CoulCont = kBlack;
    a.FontName = QStringLiteral("Arial Narrow");
    a.GrafBackColor = 0xFFFFFF;
    if (transparent) {
        a.BackColor = 0xFFFFFF;
        a.IsTransparent = true;
    } else {
        a.BackColor = 0xC0C0C0;
        a.FontSize = 8;
        a.IsTransparent = false;
    }
    a.FontStyle = 0;
    a.DecDiv = 5;
    a.MaxOrdonnee = 5000;
    a.WithQuadrilSec = !noSecondaryGrid;
}

// The dictionary's label wins over the built-in text, so a message may appear in either wording.
// Code that recognises a message must therefore compare with both.
QString TexteCourbes(const QString& key)
{
    const QString label = LabelOfDicField(key);
    return label.trimmed().isEmpty() ? Builtin(key) : label;
}

// Tells whether curves can decide the selectivity. False comes with a message naming the obstacle;
// true leaves the message alone, except when the tables decide.
bool TexteSelectiviteCir(TProjectDocument& doc, const TRecCir& rec, QString& message)
{
    const TCAmont* a = doc.Amont();
    // No upstream data counts as kind 15, and so ends in the "not dealt with" answer below.
    const int up = a ? a->FData.ProtA : 15;
    const int kind = rec.DataSais.ProtBase;
    if ((up >= 11 && up <= 15) || (kind >= 11 && kind <= 15)) {
        message = TexteCourbes(QStringLiteral("SelNonTraitee"));
        return false;
    }
    // Tested after the kinds, so a circuit with both problems reports the unsupported device, not
    // its state.
    const int etat = rec.DataResult.EtatCir;
    if (etat == 2 || etat == 16) {
        message = TexteCourbes(QStringLiteral("SelNoConforme"));
        return false;
    }
    // A message together with a true result: the text is informative, and DrawCourbesCir exempts
    // it from greying the curves.
    if (rec.CirConformite.TypeCalcSel == 1)
        message = TexteCourbes(QStringLiteral("SelParTab"));
    return true;
}

namespace {

// A protection kind's name as the kind lists give it; empty without them.
QString NomTypeProtection(int kind)
{
    // Kinds count from 1 and the list from 0, so kind 3 reads entry 2. A kind beyond the list
    // gives an empty name, which EntreParentheses then leaves out together with its brackets.
    const QStringList kinds = OrvoPickList(QStringLiteral("CI"), QStringLiteral("ProtBase"));
    return kind >= 1 && kind <= kinds.size() ? kinds.at(kind - 1).trimmed() : QString();
}

QString EntreParentheses(const QString& s) { return s.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s); }

// Matches the whole text, in either the built-in or the dictionary wording, ignoring case. A
// message already completed with its reason no longer matches.
bool IsSelNonTraitee(const QString& message)
{
    const QString m = message.trimmed();
    return !m.isEmpty() && (m.compare(Builtin(QStringLiteral("SelNonTraitee")), Qt::CaseInsensitive) == 0 ||
                            m.compare(TexteCourbes(QStringLiteral("SelNonTraitee")).trimmed(), Qt::CaseInsensitive) == 0);
}

} // namespace

// Gives the first reason that applies, in this order: the circuit's device, the absence of an
// upstream device, the upstream kind, then the breaking capacities. Later tests rely on the
// earlier ones having failed, so the order matters.
QString RaisonSelNonTraitee(TProjectDocument& doc, const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    if (kind == 15 || kind == 0)
        return QStringLiteral("le circuit n'a pas d'appareil de protection");
    if (kind >= 11 && kind <= 14)
        return QStringLiteral("l'appareil du circuit%1 ne déclenche pas sur surintensité")
            .arg(EntreParentheses(NomTypeProtection(kind)));
    const TCAmont* amont = doc.Amont();
    // Here missing upstream data give 0, handled together with 15 as "no upstream protection".
    const int up = amont ? amont->FData.ProtA : 0;
    const QString repere = amont ? amont->FData.RepereA.trimmed() : QString();
    if (up == 0 || up == 15) {
        const QString tableau = rec.DataSais.TabAmont.text().trimmed();
        return tableau.isEmpty() ? QStringLiteral("aucune protection en amont du circuit")
                                 : QStringLiteral("aucune protection en amont du circuit (le tableau %1 n'a pas "
                                                  "d'appareil d'arrivée)")
                                       .arg(tableau);
    }
    const QString amontNomme = repere.isEmpty() ? QStringLiteral("la protection amont")
                                                : QStringLiteral("la protection amont %1").arg(repere);
    // The mark brings its own leading space, so both parts can drop out cleanly: with mark Q1 and
    // no known kind name the text reads "l'appareil amont Q1 ne déclenche pas...".
    if (up >= 11 && up <= 14)
        return QStringLiteral("l'appareil amont%1%2 ne déclenche pas sur surintensité")
            .arg(repere.isEmpty() ? QString() : QStringLiteral(" ") + repere, EntreParentheses(NomTypeProtection(up)));
    const TSourceData* normal = doc.SourceNormale();
    const bool batterie = normal && normal->FData.NatSource == 8;
    // With source nature 8 the upstream breaking capacity is not blamed, and the reason falls
    // through to the circuit's own protection.
    if (!batterie && amont && !(amont->FData.IcuNomA > 0))
        return QStringLiteral("le pouvoir de coupure de %1 n'est pas connu").arg(amontNomme);
    return QStringLiteral("le pouvoir de coupure de la protection du circuit n'est pas connu");
}

// Looks at the circuit's state alone, unlike TexteSelectiviteCir: the I²t chart does not depend on
// the kinds of the two devices.
bool TexteSelNonConforme(const TRecCir& rec, QString& message)
{
    const int etat = rec.DataResult.EtatCir;
    if (etat == 2 || etat == 16) {
        message = TexteCourbes(QStringLiteral("SelNoConforme"));
        return false;
    }
    return true;
}

// Lays both devices' curves, and an added circuit's, in fixed roles: 0 to 3 upstream, 4 to 7
// circuit, 8 to 11 added. Maximum curves come first with labels, minimum curves after without. A
// run that does not draw lays just the circuit's maximum and the upstream's minimum curves with
// their relays, plus the upstream maximum inside a THVLVCurvesScope, then builds the chart.
void ComposeSelectivite(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& circuit, int modeSelI,
                        bool grey, bool copyOnlyAll, bool copyGrid, bool withReticule, bool onlyCircuit, int mouseY,
                        int mouseX, bool draw, const platform::TRect& rect, const TProtGraphData& added,
                        const TProtGraphData& upstream)
{
    TUnit& u = U();
    u.Circuit = circuit;
    u.Upstream = upstream;
    u.Added = added;
    if (target.Draws())
        u.FolioSel = target.Folio != nullptr;
    const bool displayGrid = !onlyCircuit;
    // Kind 15 makes Drawn false, which disables the upstream blocks below without further tests.
    if (onlyCircuit)
        u.Upstream.TypeProt = 15;
    const bool copy = target.MetafileCopy;
    // A held chart is kept as it is. A new one gets a canvas only when something will be painted.
    if (!u.Chart) {
        if (draw && target.Draws())
            DrawnChart(target, rect, onlyCircuit || copy, onlyCircuit || copy, false, 60, displayGrid);
        else
            u.Chart = std::make_unique<TOrvoChart>(false);
    }
    TOrvoChart& chart = *u.Chart;
    // The chart's own canvas decides, not the target alone: if the held chart was created without
    // one, a call asking to draw only builds the curves.
    const bool drawing = draw && chart.Canvas() != nullptr;
    chart.Clear();
    chart.FWithReticule = withReticule;
    chart.FExtrapoler = true;
    chart.GridMut().FCopyGrid = copyGrid;
    chart.FCopyOnlyAllCrbe = copyOnlyAll;
    TAttributsCrbe& a = u.Attributs;
    // Starts from defaults so that nothing remains from the previous composition, such as a colour
    // or the generic flag.
    a = TAttributsCrbe{};
    if (drawing) {
        chart.FNatureCrbe = 0;
        chart.Etiquettes().Clear();
        a.LineWidth = 2;
        a.PtWidth = 4;
        a.WithLine = true;
        a.LineStyle = 0;
        a.StylePt = 0;
        a.AffEtiq = true;
        a.IsTransparent = onlyCircuit || copy;
        a.PenMode = 0;
    }
    const TCAmont* amont = doc.Amont();
    TRecCan& can = doc.FRecCan;
    // Copies, because a generic curve may be written into them; the document's upstream data must
    // stay as read.
    TDataCourbe tcMinA = amont ? amont->DonCrbeTCMinA : TDataCourbe{};
    TDataCourbe tcMaxA = amont ? amont->DonCrbeTCMaxA : TDataCourbe{};
    const TDataCourbe rthMaxA = amont ? amont->DonCrbeRthMaxA : TDataCourbe{};
    const TDataCourbe rthMinA = amont ? amont->DonCrbeRthMinA : TDataCourbe{};
    // A curve is generic when its record has no number and the kind allows one. When drawing, a
    // record that carries a name is not replaced even without a number.
    const auto generic = [drawing](const TDataCourbe& c, int kind) {
        return c.Num <= 0 && (!drawing || c.Nom.text().trimmed().isEmpty()) && GenericCapable(kind);
    };
    // Both answers are fixed here, before any curve is computed. The circuit's generic curve is
    // written into the very record tested, so testing again in the minimum pass could give another
    // result.
    const bool upGeneric = generic(tcMinA, u.Upstream.TypeProt);
    const bool cirGeneric = generic(can.DonCrbeTCMax, u.Circuit.TypeProt);
    // Upstream maximum curves.
    if ((drawing || u.HVLV > 0) && Drawn(u.Upstream.TypeProt)) {
        SetColor(kNavy, grey);
        a.IsGeneric = upGeneric;
        if (upGeneric) {
            Prot2GraphData(u.Upstream, u.WorkUpstream);
            GraphData2DataCourbe(u.WorkUpstream, tcMaxA);
        }
        Ajoute(chart, u.Upstream, tcMaxA, 1);
        a.IsGeneric = false;
        AjouteRelais(chart, u.Upstream, rthMaxA, 2);
    }
    // Circuit maximum curves.
    if (Drawn(u.Circuit.TypeProt)) {
        SetColor(kBlue, grey);
        a.IsGeneric = cirGeneric;
        if (cirGeneric) {
            Prot2GraphData(u.Circuit, u.WorkCircuit);
            // Written into the calculation record itself, where it stays after the call.
            // DrawCourbesCir clears the record first, or the next circuit could find this curve.
            GraphData2DataCourbe(u.WorkCircuit, can.DonCrbeTCMax);
        }
        Ajoute(chart, u.Circuit, can.DonCrbeTCMax, 5);
        a.IsGeneric = false;
        AjouteRelais(chart, u.Circuit, can.DonCrbeRthMax, 6);
    }
    // Added circuit maximum curves.
    TProtGraphData addedShown = u.Added;
    // Zeroed in the copy handed to the chart only; AddIkLabels still reads the added circuit's
    // currents from the shared state.
    addedShown.IkMaxAv = addedShown.IkMaxAm = addedShown.IkMinAv = 0;
    if (drawing && !onlyCircuit && Drawn(u.Added.TypeProt)) {
        SetColor(kTeal, grey);
        Ajoute(chart, addedShown, can.DonCrbeTCMaxEx, 9);
        AjouteRelais(chart, addedShown, can.DonCrbeRthMaxEx, 11);
    }
    a.IsGeneric = false;
    // The maximum curve has already carried the label, so the minimum curves go without and a
    // device is not named twice.
    a.AffEtiq = false;
    // Circuit minimum curves.
    if (drawing && Drawn(u.Circuit.TypeProt)) {
        SetColor(kBlue, grey);
        a.IsGeneric = cirGeneric;
        // WorkCircuit is ready here: drawing implies that the maximum pass ran under the same kind
        // test and the same generic flag.
        if (cirGeneric)
            GraphData2DataCourbeMin(u.WorkCircuit, can.DonCrbeTCMin);
        Ajoute(chart, u.Circuit, can.DonCrbeTCMin, 4);
        a.IsGeneric = false;
        AjouteRelais(chart, u.Circuit, can.DonCrbeRthMin, 7);
    }
    // Upstream minimum curves.
    if (Drawn(u.Upstream.TypeProt)) {
        SetColor(kNavy, grey);
        a.IsGeneric = upGeneric;
        if (upGeneric) {
            // If the upstream maximum pass was skipped, WorkUpstream still holds another
            // composition's data and must be filled now.
            if (!(drawing || u.HVLV > 0))
                Prot2GraphData(u.Upstream, u.WorkUpstream);
            GraphData2DataCourbeMin(u.WorkUpstream, tcMinA);
        }
        Ajoute(chart, u.Upstream, tcMinA, 0);
        a.IsGeneric = false;
        AjouteRelais(chart, u.Upstream, rthMinA, 3);
    }
    // Added circuit minimum curves.
    if (drawing && !onlyCircuit && Drawn(u.Added.TypeProt)) {
        SetColor(kTeal, grey);
        Ajoute(chart, addedShown, can.DonCrbeTCMinEx, 8);
        AjouteRelais(chart, addedShown, can.DonCrbeRthMinEx, 10);
    }
    // Enough for reading limits and times off the curves; scale, labels and title are needed only
    // on a painted chart.
    if (!drawing) {
        chart.BuildCourbes();
        return;
    }
    // Set again on each draw, since a held chart keeps the transparency it was created with.
    TAttributsGril g = chart.GetAttributs();
    g.IsTransparent = onlyCircuit || copy;
    chart.SetAttributs(g);
    // The scale laid for the labels, drawn with the curves (the grid's texts once).
    chart.GridMut().FToDrawGrid = displayGrid;
    chart.ResizeGrille(false);
    // Must follow ResizeGrille, because labels are placed through the grid's scale, and come
    // before PaintGraph, which paints them.
    AddIkLabels(grey);
    chart.PaintGraph(mouseX, mouseY);
    QString title;
    // Mode 3 titles the chart as branch S and mode 1 as branch N; other modes get no title.
    if (modeSelI == 3)
        title = QStringLiteral("Sélectivité branche %1").arg(QStringLiteral("S"));
    else if (modeSelI == 1)
        title = QStringLiteral("Sélectivité branche %1").arg(QStringLiteral("N"));
    if (!title.isEmpty())
        DrawChartTitle(target, chart.RecGrid(), 0, title);
}

// Places the fault-current labels from the devices in the shared state. Device currents are in
// amperes and the axis is in kA, hence the divisions by 1000. A current of zero gets no label.
void AddIkLabels(bool grey)
{
    TUnit& u = U();
    if (!u.Chart || !u.Chart->Canvas())
        return;
    TOrvoChart& chart = *u.Chart;
    const TChartGrid& g = chart.Grid();
    const TProtGraphData& cir = u.Circuit;
    // The labels' spacing in pixels of the screen, scaled to a folio's page.
    const double m = chart.Folio() ? g.FFactZoomV : 1;
    const QString idAm = cir.IsPseudoChroMxAm ? QStringLiteral("IkMax Lim. Am=") : QStringLiteral("IkMax Am=");
    const QString idAv = cir.IsPseudoChroMxAv ? QStringLiteral("IkMax Lim. Av=") : QStringLiteral("IkMax Av=");
    const QString idMin = cir.IsPseudoChroMiAv ? QStringLiteral("IkMin Lim. Av=") : QStringLiteral("IkMin Av=");
    const int fontSize = g.FAttributs.FontSize;
    // The height of one label row. With font size 8 on screen this is 14 pixels; a folio
    // multiplies it by its zoom.
    const int step = int(std::lround((fontSize + 6) * m));
    // The first row sits one font height above ordinate 0.0013, near the foot of the chart. Window
    // y grows downwards, so subtracting a step moves up.
    int y = g.GetYToWinY(0.0013) - int(std::lround(fontSize * m));
    const auto label = [&](const QString& ident, double ka, int atY, std::uint32_t color) {
        TChartText& t = chart.Etiquettes().Add();
        const int x = g.GetXToWinX(ka);
        t.FPosition = QPoint(x, atY);
        t.FIsTranparent = true;
        t.FWithBorder = false;
        t.FCorner = TCornerPos::psTopLeft;
        t.FColor = color;
        t.FFontSize = 7;
        t.FAligned = true;
        t.FFontStyle = 0;
        t.FWithLinking = true;
        t.Lines << TOrvoChart::FormatVal(ident, QStringLiteral("kA"), ka);
        // Same x as the label, so the link from label to target stands upright at the current's
        // place on the axis.
        t.FCible = QPoint(x, g.GetYToWinY(10000));
    };
    const std::uint32_t ink = grey ? kGrey : kBlack;
    // Row of the circuit's last downstream label, reused for the added circuit's minimum. Starting
    // at y = 500 with a step of 14, the rows are 500 for the minimum, 486 for the downstream and
    // 472 for the upstream maximum; the added minimum then goes on 486 and the added maximum on
    // 458.
    int lastCirY = y;
    if (cir.IkMinAv > 0) {
        label(idMin, cir.IkMinAv / 1000, y, ink);
        lastCirY = y;
    }
    if (cir.IkMaxAv > 0) {
        y -= step;
        label(idAv, cir.IkMaxAv / 1000, y, ink);
        lastCirY = y;
    }
    if (cir.IkMaxAm > 0) {
        y -= step;
        label(idAm, u.Upstream.IkMaxAm / 1000, y, ink);
    }
    const TProtGraphData& add = u.Added;
    // Compared in whole amperes, so 1500.3 against 1500.4 counts as equal and adds no label. The
    // added circuit's value shows only when it is the lower one.
    if (add.IkMinAv > 0 && std::nearbyint(add.IkMinAv) < std::nearbyint(cir.IkMinAv))
        label(idMin, add.IkMinAv / 1000, lastCirY, kTeal);
    if (add.IkMaxAv > 0 && std::nearbyint(add.IkMaxAv) < std::nearbyint(cir.IkMaxAv)) {
        y -= step;
        label(idAv, add.IkMaxAv / 1000, y, kTeal);
    }
}

// Draws the device's curves with the thermal withstand lines of the neutral, protective and phase
// conductors. It does nothing without a drawing target, and it leaves the shared device copies
// untouched.
void ComposeI2t(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& device, bool withReticule,
                int mouseY, int mouseX, const TRecCir& rec, const platform::TRect& rect)
{
    TUnit& u = U();
    u.FolioI2t = target.Folio != nullptr;
    if (!target.Draws())
        return;
    TOrvoChart& chart = DrawnChart(target, rect, false, false, true, 70, true);
    chart.Clear();
    chart.Etiquettes().Clear();
    chart.FExtrapoler = false;
    chart.FWithReticule = withReticule;
    chart.FNatureCrbe = 0;
    TAttributsCrbe& a = u.Attributs;
    a = TAttributsCrbe{};
    a.LineWidth = 2;
    a.PtWidth = 4;
    a.WithLine = true;
    a.Color = a.BaseColor = kNavy;
    const TRecCan& can = doc.FRecCan;
    Ajoute(chart, device, can.DonCrbeTCMax, 5);
    AjouteRelais(chart, device, can.DonCrbeRthMax, 6);
    // Receiver types 10 and 11, or a cable without length, leave the device's curves alone on the
    // chart: there is no conductor to check.
    if (rec.DataSais.TypRecepteur != 10 && rec.DataSais.TypRecepteur != 11 && rec.DataSais.Longueur > 0) {
        a.AffEtiq = true;
        a.LineWidth = 2;
        // Counts the offsets given to lines that would otherwise lie on each other; each line
        // carries its own in Decaler.
        int n = 0;
        // A conductor line is two points at ordinate 1 whose abscissas are its current bounds:
        // TPointCourbe takes y first, then x. The withstand itself travels in the TGraphData.
        const auto line = [&](double p1, double p2, const TGraphData& data) {
            TDataCourbe c{};
            c.fnc = 22;
            c.PtData.set(1, TPointCourbe{1, p1});
            c.PtData.set(2, TPointCourbe{1, p2});
            chart.Add(c, a, data);
        };
        const TSelecGraf& sg = rec.SelecGraf;
        const TCirConformite& conf = rec.CirConformite;
        TGraphData neutre;
        double neutreP1 = 0, neutreP2 = 0;
        const bool withNeutre = conf.KS2NE > 1 &&
                                std::max(sg.Ik1_PremRec.IkMax, sg.Ik1_Aval.IkMax) > 0;
        if (withNeutre) {
            // With neutral protection 6 the withstand is divided by 0.5 squared: a KS2NE of 100
            // becomes 400.
            const double d = rec.CtrlX1.ProtNeutre == 6 ? 0.5 : 1;
            neutre.WithSurch = true;
            // Compares total sections, number of cores times section. One 16 core for both neutral
            // and phase gives equal totals, so the neutral is shifted by 1; a neutral of 8 against
            // 16 keeps offset 0.
            if (double(rec.DataForc.NBCN) * rec.DataForc.SN == double(rec.DataForc.NBCPH) * rec.DataForc.SPH)
                ++n;
            neutre.Decaler = n;
            const int contenu = int(rec.DataSais.CabContenu);
            double iz = (contenu == 5 || contenu == 6) ? conf.InSurchToler : rec.ConfHarmoV5.IzNeAvecTol;
            // The neutral's current with tolerance never exceeds the phase's.
            if (iz > conf.InSurchToler)
                iz = conf.InSurchToler;
            neutre.IzWithTol = iz;
            neutre.K2S2 = conf.KS2NE / d / d;
            // Content 7 has a combined conductor, so this line is captioned PEN and the separate
            // PE line further down is left out.
            neutre.Repere = contenu == 7 ? QStringLiteral("PEN") : QStringLiteral("Ne");
            neutre.TypeCond = 2;
            neutreP1 = std::max(sg.Ik1_PremRec.IkMax, sg.Ik1_Aval.IkMax) * 1000.0;
            neutreP2 = rec.CtrlX1.ICC1;
            line(neutreP1, neutreP2, neutre);
        }
        // Values 2 to 5 and 7 of ProtUC rule out the protective conductor's line, whatever its
        // withstand.
        const bool ucOk = !(rec.DataSais.ProtUC >= 2 && rec.DataSais.ProtUC <= 5) && rec.DataSais.ProtUC != 7;
        const bool pe = (conf.KS2PE > 1 || rec.CtrlX1.zzTempoDiff > 0) && ucOk;
        const auto protective = [&](const QString& caption) {
            double p1 = std::max(sg.If_Premrec.IkMax, sg.If_Aval.IkMax) * 1000.0;
            // If the upper current is not more than 1 A above the lower, it is raised by 10 % to
            // give the line some length: 500 against 500 becomes 550. A zero current stays zero
            // and is dropped by the next test.
            if (std::nearbyint(p1) - std::nearbyint(rec.CtrlX1.ID) <= 1)
                p1 *= 1.1;
            if (!(p1 > 0))
                return;
            TGraphData data;
            data.K2S2 = conf.KS2PE;
            data.IzWithTol = conf.InSurchToler;
            data.WithSurch = false;
            // A withstand different from both phase and neutral puts the line elsewhere, so no
            // offset is needed. If it equals either, the next free offset is taken: 2 when the
            // neutral already used 1.
            if (conf.KS2PH != conf.KS2PE && conf.KS2NE != conf.KS2PE)
                data.Decaler = 0;
            else
                data.Decaler = ++n;
            data.TypeCond = 3;
            data.Repere = caption;
            line(p1, rec.CtrlX1.ID, data);
        };
        if (static_cast<int>(rec.ReseauTerre.TypeResTerre) != 0 && SectionCuResTerre(doc, rec.ReseauTerre) > 0 && pe) {
            // The answer 1, 2 or 3 selects the caption; another answer leaves it empty, but the
            // line is still laid.
            const int which = SectionTerreSuffisante(rec.ReseauTerre);
            protective(which == 1 ? QStringLiteral("CPP1") : which == 2 ? QStringLiteral("CPP2")
                                                         : which == 3 ? QStringLiteral("CP")
                                                                      : QString());
        } else if (int(rec.DataSais.CabContenu) != 7 && pe) {
            protective(QStringLiteral("PE"));
        }
        if (conf.KS2PH > 1) {
            // The phase line's upper current is sought in the Ik3 values, then Ik2, then Ik1,
            // stopping at the first positive one. If none is positive, no phase line is laid.
            double p1 = std::max(sg.Ik3_PremRec.IkMax, sg.Ik3_Aval.IkMax);
            if (!(p1 > 0))
                p1 = std::max(sg.Ik2_PremRec.IkMax, sg.Ik2_Aval.IkMax);
            if (!(p1 > 0))
                p1 = std::max(sg.Ik1_Amont.IkMax, sg.Ik1_Aval.IkMax);
            if (p1 > 0) {
                TGraphData ph;
                ph.WithSurch = true;
                ph.IzWithTol = conf.InSurchToler;
                ph.K2S2 = conf.KS2PH;
                ph.Repere = QStringLiteral("Ph");
                ph.TypeCond = 1;
                line(p1 * 1000, rec.CtrlX1.ICC2Min, ph);
            }
        } else if (withNeutre) {
            // Without a phase withstand, the neutral's data are reused under the phase's caption
            // and type. The neutral line was already added, so changing the structure here serves
            // only this second one.
            neutre.Repere = QStringLiteral("Ph");
            neutre.TypeCond = 1;
            neutre.Decaler = 0;
            line(neutreP1, neutreP2, neutre);
        }
    }
    chart.PaintGraph(mouseX, mouseY);
}

// Draws the let-through curve, I²t or peak current against prospective current, extended up to the
// fault current if needed, with the receiver's admissible I²t as a limit.
void ComposeLimitation(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& circuit,
                       bool withReticule, bool isI2t, int mouseY, int mouseX, const platform::TRect& rect,
                       const TProtGraphData& upstream)
{
    TUnit& u = U();
    u.Circuit = circuit;
    u.Upstream = upstream;
    // Emptied so that AddIkLabels does not show the added circuit of an earlier selectivity chart.
    // The devices are stored even if nothing is drawn.
    u.Added = TProtGraphData{};
    u.FolioLim = target.Folio != nullptr;
    if (!target.Draws())
        return;
    TOrvoChart& chart = DrawnChart(target, rect, true, false, false, 60, true);
    chart.Clear();
    chart.FExtrapoler = true;
    chart.FWithReticule = withReticule;
    chart.FNatureCrbe = isI2t ? 4 : 5;
    chart.Etiquettes().Clear();
    TAttributsCrbe& a = u.Attributs;
    a = TAttributsCrbe{};
    a.LineWidth = 2;
    a.PtWidth = 4;
    a.WithLine = true;
    a.Color = a.BaseColor = kBlue;
    a.IsGeneric = true;
    a.AffEtiq = true;
    TRecCan& can = doc.FRecCan;
    // A copy: the scaling below must not touch the record, and the record is itself overwritten
    // further down for the receiver's limit.
    TDataCourbe e = isI2t ? can.DonCrbeI2t : can.DonCrbeIp;
    int n = 0;
    // Points count from 1 to 12 and the curve ends at the first one without two positive
    // coordinates, which a logarithmic scale could not show. Afterwards n is the last usable
    // point, or 0.
    while (n < 12 && e.PtData.at(n + 1).y > 0 && e.PtData.at(n + 1).x > 0)
        ++n;
    if (isI2t)
        for (int k = 1; k <= n; ++k) {
            TPointCourbe p = e.PtData.at(k);
            p.y *= double(circuit.KpI2t);
            e.PtData.set(k, p);
        }
    // The let-through curves: the value against the prospective current (kA).
    TDataCourbe shown = e;
    shown.fnc = isI2t ? 4 : 5;
    Ajoute(chart, circuit, shown, 5);
    const double ikAm = circuit.IkMaxAm / 1000;
    // The curve stops short of the fault current, so a red segment carries it on from its last
    // point.
    if (e.Num > 0 && n > 0 && e.PtData.at(n).x < ikAm) {
        TDataCourbe red = shown;
        // Clears the copied points, leaving just the two ends of the extension.
        for (int k = 1; k <= 12; ++k)
            red.PtData.set(k, TPointCourbe{0, 0});
        red.PtData.set(1, e.PtData.at(n));
        const int prev = DernierPointCourbe(e, n);
        const TPointCourbe pn = e.PtData.at(n);
        const TPointCourbe pp = prev > 0 ? e.PtData.at(prev) : pn;
        // Prolongs the line through the last two points on logarithmic scales: through 100 at 10
        // kA and 400 at 20 kA it reaches 1600 at 40 kA.
        red.PtData.set(2, TPointCourbe{InterpoleLogLog(pp.y, pn.y, pp.x, pn.x, ikAm), ikAm});
        // The red pen without label is for the extension alone; the saved attributes are put back
        // right after it.
        TAttributsCrbe keep = a;
        a.Color = a.BaseColor = kRed;
        a.AffEtiq = false;
        Ajoute(chart, circuit, red, 5);
        a = keep;
    }
    if (isI2t && circuit.I2tAdmRec > 0) {
        TProtGraphData adm = circuit;
        adm.Repere = QStringLiteral("I²t Max adm. récepteur=");
        // The limit's value stands where the family name would: 50000 reads "50,0 kA²s (Tol.
        // 20%)". The point is replaced by a comma because asprintf ignores the locale.
        adm.Familles = QString::asprintf("%0.1f kA²s (Tol. %d%%)", double(circuit.I2tAdmRec) / 1000, 20)
                           .replace(u'.', u',');
        // Factors of 1: the admissible value is a limit as it stands, not a curve to scale.
        adm.KpI2t = adm.KUI2t = 1;
        // The calculation record now carries the limit line instead of the device's I²t curve.
        // Code that needs that curve afterwards must read it again.
        can.DonCrbeI2t = TDataCourbe{};
        can.DonCrbeI2t.fnc = 12;
        // Used only if no curve was laid; otherwise the last curve's final current sets how far
        // the limit runs.
        double lastCurrent = circuit.Calibre / 10;
        if (chart.Count() > 0) {
            const TCourbes& lastCurve = chart.Items(chart.Count() - 1);
            const int l = lastCurve.GetLastPointData();
            lastCurrent = lastCurve.DataCrbes().PtData.at(l).x;
        }
        // Both points have the same ordinate, so the limit is a horizontal line.
        can.DonCrbeI2t.PtData.set(1, TPointCourbe{double(circuit.I2tAdmRec) / 1000, circuit.Calibre / 10});
        can.DonCrbeI2t.PtData.set(2, TPointCourbe{double(circuit.I2tAdmRec) / 1000, 1000 * lastCurrent});
        a.Color = a.BaseColor = kGreen;
        Ajoute(chart, adm, can.DonCrbeI2t, 5);
    }
    // The scale laid for the labels, drawn with the curves (the grid's texts once).
    chart.GridMut().FToDrawGrid = true;
    chart.ResizeGrille(false);
    AddIkLabels(false);
    chart.PaintGraph(mouseX, mouseY);
}

// Writes a bold line in the rectangle's top right corner. Rows stack through `line`: with a text
// height of 20 and no zoom, row 0 starts 5 below the top and row 1 at 27. An empty text draws
// nothing.
void DrawChartTitle(const TChartTarget& target, const platform::TRect& rect, std::uint32_t format,
                    const QString& text, int line)
{
    platform::TCanvas* c = target.Canvas;
    if (!c || text.isEmpty())
        return;
    const double points = 10 * (target.Folio ? target.Folio->FontScale() : 1);
    // On a folio reduced this far the text would be unreadable, so it is left out.
    if (points < 2)
        return;
    c->SaveDC();
    FontFor(target, *c, 10, true, target.Folio ? QString() : QStringLiteral("Arial"));
    c->SetTextColor(Qt::black);
    c->SetBkMode(platform::gdi::TRANSPARENT);
    platform::TRect r{0, 0, 1, 1};
    // Only measures the text; its width is needed to set the left edge, as the line is anchored on
    // the right.
    c->DrawText(text, r, platform::gdi::DT_CALCRECT | platform::gdi::DT_NOPREFIX);
    const int w = r.Width(), h = r.Height();
    // Its gaps in pixels of the screen, scaled to a folio's page.
    const double z = target.Folio ? target.Folio->RatioY() : 1;
    const int gap = int(std::lround(5 * z));
    const int top = rect.Top + gap + line * (h + int(std::lround(2 * z)));
    platform::TRect at{rect.Right - gap - w, top, rect.Right - gap, top + h};
    c->DrawText(text, at, format | platform::gdi::DT_NOPREFIX);
    c->RestoreDC();
}

// Writes the status message in red, centred in the band above the grid. An empty text draws
// nothing.
void DrawChartMessage(const TChartTarget& target, const platform::TRect& rect, const QString& text)
{
    platform::TCanvas* c = target.Canvas;
    if (!c || text.isEmpty())
        return;
    c->SaveDC();
    FontFor(target, *c, target.Folio ? 12 : 10, false, target.Folio ? QString() : QStringLiteral("Arial"));
    c->SetTextColor(Qt::red);
    c->SetBkMode(platform::gdi::TRANSPARENT);
    // Height used when no chart exists. Otherwise the band is two text lines on a folio, or the
    // space down to the grid's top on screen.
    int bottom = rect.Top + 25;
    const TOrvoChart* chart = U().Chart.get();
    if (chart) {
        if (target.Folio)
            bottom = rect.Top + 2 * int(std::ceil(c->Metrics().height()));
        else
            bottom = chart->Grid().Top;
    }
    // Keeps the box at least one pixel high, even if the grid starts at the rectangle's top.
    platform::TRect box{rect.Left, rect.Top, rect.Right, std::max(bottom, rect.Top + 1)};
    // The text wraps inside the box, so it is cut at twice the width: roughly what two lines can
    // hold.
    const QString shown = c->painter().fontMetrics().elidedText(text, Qt::ElideRight, box.Width() * 2);
    c->DrawText(shown, box,
                platform::gdi::DT_CENTER | platform::gdi::DT_VCENTER | platform::gdi::DT_WORDBREAK |
                    platform::gdi::DT_NOPREFIX);
    c->RestoreDC();
}

// ---------------------------------------------------------------- entry points

namespace {

// The curves' "not dealt with" text followed by why.
void CompleteSelNonTraitee(TProjectDocument& doc, const TRecCir& rec, QString& message)
{
    // Other messages pass unchanged. The completed text no longer matches, so a second call would
    // not add the reason twice.
    if (IsSelNonTraitee(message))
        message = message.trimmed() + QStringLiteral(" : ") + RaisonSelNonTraitee(doc, rec) + QLatin1Char('.');
}

// The backup upstream data stand for the upstream data while a chart of a
// circuit on the backup branch draws.
class TUpstreamSwap {
public:
    // Without backup data nothing is exchanged, and m_swapped remembers that, so the destructor
    // stays in step.
    TUpstreamSwap(TProjectDocument& doc, bool swap) : m_doc(doc), m_swapped(swap && doc.AmontS() != nullptr)
    {
        if (m_swapped)
            m_doc.EchangeAmonts();
    }
    // A second exchange puts the normal data back, on every way out of the drawing function.
    ~TUpstreamSwap()
    {
        if (m_swapped)
            m_doc.EchangeAmonts();
    }
    // A copy would exchange the data once more when destroyed, leaving the branches the wrong way
    // round.
    TUpstreamSwap(const TUpstreamSwap&) = delete;
    TUpstreamSwap& operator=(const TUpstreamSwap&) = delete;

private:
    TProjectDocument& m_doc;
    bool m_swapped;
};

bool IsBlank(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

// Reads both devices and the optional added circuit, settles the message, composes the chart, then
// writes message and verdict. The returned value tells whether curves can decide the selectivity;
// later messages, such as missing curves, do not change it.
bool DrawCourbesCir(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool copyOnlyAll, bool copyGrid, bool withReticule, bool onlyCircuit, int numCirEx, int mouseY,
                    int mouseX, bool draw, const TRecCir& rec)
{
    // Comes before any reading of upstream data and lasts to the end of the function, so data,
    // curves and message concern the same branch.
    const TUpstreamSwap swap(doc, draw && rec.ModeSelI == 3);
    TRecCan& can = doc.FRecCan;
    // Emptied because ComposeSelectivite takes a record without number as a call for a generic
    // curve, and may have written one here for the previous circuit.
    can.DonCrbeTCMin = can.DonCrbeTCMax = can.DonCrbeRthMin = can.DonCrbeRthMax = TDataCourbe{};
    TProtGraphData up, cir, added;
    QString message;
    const bool result = TexteSelectiviteCir(doc, rec, message);
    GetProtGraphDataAmont(doc, rec, up, message);
    GetProtGraphData(doc, rec, cir, draw, true, true, message);
    // A number below 1 means no added circuit. That case and a failed read both set kind 15, which
    // keeps its curves off the chart.
    if (numCirEx < 1) {
        added.TypeProt = 15;
    } else {
        can.DonCrbeTCMaxEx = can.DonCrbeTCMinEx = can.DonCrbeRthMaxEx = can.DonCrbeRthMinEx = TDataCourbe{};
        TRecCir other{};
        if (doc.LitCir(numCirEx, other))
            GetProtGraphData(doc, other, added, draw, true, false, message);
        else
            added.TypeProt = 15;
    }
    if (target.Folio && rec.DataSais.Longueur == rec.DataSais.Dist1erRecep && rec.DataSais.TypRecepteur >= 2 &&
        rec.DataSais.TypRecepteur <= 5 && rec.CtrlX1.zzLongSel > 0)
        target.Folio->SetSelectiveLengthCaption(
            QStringLiteral("%1 %2 m").arg(QStringLiteral("Sélectif à partir de")).arg(rec.CtrlX1.zzLongSel).left(50));
    const TCAmont* amont = doc.Amont();
    // Reported only if nothing more specific has been said already.
    if (draw && IsBlank(message) && (!cir.HasCurve || !amont || !amont->FData.CrbesTCOkA))
        message = TexteCourbes(QStringLiteral("CrbesAbsentes"));
    CompleteSelNonTraitee(doc, rec, message);
    // Any message dims the curves except the one saying that the tables decide, recognised in both
    // its wordings. This is settled before the relay test below, so a missing relay curve adds a
    // message without greying the chart.
    const bool grey = !IsBlank(message) &&
                      message.trimmed().compare(Builtin(QStringLiteral("SelParTab")), Qt::CaseInsensitive) != 0 &&
                      message.trimmed().compare(TexteCourbes(QStringLiteral("SelParTab")).trimmed(),
                                                Qt::CaseInsensitive) != 0;
    ComposeSelectivite(doc, target, cir, rec.ModeSelI, grey, copyOnlyAll, copyGrid, withReticule, onlyCircuit, mouseY,
                       mouseX, draw, rect, added, up);
    if (draw && IsBlank(message)) {
        // Kinds 8 and 9 need their relay's curve for the comparison to be complete; a blank name
        // means it was not found.
        const bool relaisCir = (cir.TypeProt == 8 || cir.TypeProt == 9) && IsBlank(can.DonCrbeRthMax.Nom.text());
        const bool relaisAmont =
            amont && (up.TypeProt == 8 || up.TypeProt == 9) && IsBlank(amont->DonCrbeRthMaxA.Nom.text());
        if (relaisCir || relaisAmont)
            message = TexteCourbes(QStringLiteral("CrbesAbsentes"));
    }
    if (draw && !IsBlank(message))
        DrawChartMessage(target, rect, message);
    // The verdict under the branch title, on screen and on the folio alike.
    if (draw && !grey && !onlyCircuit && Drawn(up.TypeProt) && GCourbesChart()) {
        // The branch title takes the first row in modes 1 and 3, so the verdict moves to the
        // second; otherwise it takes the first.
        const bool branche = rec.ModeSelI == 1 || rec.ModeSelI == 3;
        DrawChartTitle(target, GCourbesChart()->RecGrid(), 0, VerdictCourbesCir(rec), branche ? 1 : 0);
    }
    return result;
}

QString VerdictCourbesCir(const TRecCir& rec)
{
    // The circuit hides its diagnosis: the empty text makes DrawChartTitle draw nothing.
    if (rec.IsDiagSelMasq)
        return QString();
    return TexteVerdictSelectivite(rec.DataResult.Selectivite.text(), rec.CtrlX1.LimSelect);
}

// Prepares the I²t chart from the circuit's own device or, if it has none that trips on a curve,
// from the upstream one.
bool DrawCourbesI2t(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool withReticule, int mouseY, int mouseX, const TRecCir& rec)
{
    QString message;
    const bool result = TexteSelNonConforme(rec, message);
    if (!result) {
        // No chart is painted in this case, so the area is wiped before the message is written.
        if (platform::TCanvas* c = target.Canvas)
            c->FillRect(rect, Qt::white);
        DrawChartMessage(target, rect, message);
        return false;
    }
    TRecCan& can = doc.FRecCan;
    can.DonCrbeTCMin = can.DonCrbeTCMax = can.DonCrbeRthMin = can.DonCrbeRthMax = TDataCourbe{};
    TProtGraphData device;
    const int kind = rec.DataSais.ProtBase;
    const bool own = kind != 0 && !(kind >= 11 && kind <= 15);
    if (own) {
        GetProtGraphData(doc, rec, device, true, false, true, message);
    } else {
        GetProtGraphDataAmont(doc, rec, device, message);
        if (const TCAmont* a = doc.Amont()) {
            // ComposeI2t reads its curves from the calculation record, so the upstream curves are
            // copied into the circuit's places there.
            can.DonCrbeTCMax = a->DonCrbeTCMaxA;
            can.DonCrbeTCMin = a->DonCrbeTCMinA;
            can.DonCrbeRthMax = a->DonCrbeRthMaxA;
            can.DonCrbeRthMin = a->DonCrbeRthMinA;
            can.DonCrbeIp = a->DonCrbeIpA;
            can.DonCrbeI2t = a->DonCrbeI2tA;
        }
        // The device is the upstream one, but the minimum fault current has to be that of this
        // circuit.
        device.IkMinAv = GetIccMinCir(doc, rec);
    }
    // Mode 2 takes the current at the first receiver when it lies part of the way along: 20 on a
    // length of 50. At distance 0 or 50 the current at the circuit's end is used.
    const int mode = rec.DataSais.Dist1erRecep != 0 && rec.DataSais.Dist1erRecep != rec.DataSais.Longueur ? 2 : 3;
    // IkSelecGraf answers in kA, while the device data are in amperes.
    device.IkMaxAv = device.IkMaxAm = IkSelecGraf(rec, mode) * 1000;
    ComposeI2t(doc, target, device, withReticule, mouseY, mouseX, rec, rect);
    return result;
}

// Prepares the limitation chart. Unlike the I²t chart, it is composed even if the selectivity
// check fails; the message is then written over it.
bool DrawCourbesSel(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool withReticule, bool isI2t, int mouseY, int mouseX, const TRecCir& rec)
{
    QString message;
    const bool result = TexteSelectiviteCir(doc, rec, message);
    TProtGraphData up, cir;
    GetProtGraphDataAmont(doc, rec, up, message);
    GetProtGraphData(doc, rec, cir, true, true, true, message);
    const int kind = rec.DataSais.ProtBase;
    if (kind == 0 || (kind >= 11 && kind <= 15)) {
        if (const TCAmont* a = doc.Amont()) {
            // A circuit without its own tripping device shows the upstream's limitation curves,
            // and takes its family names below so that the labels match them.
            doc.FRecCan.DonCrbeI2t = a->DonCrbeI2tA;
            doc.FRecCan.DonCrbeIp = a->DonCrbeIpA;
        }
        cir.Familles = up.Familles;
        cir.FamilleRth = up.FamilleRth;
    }
    ComposeLimitation(doc, target, cir, withReticule, isI2t, mouseY, mouseX, rect, up);
    CompleteSelNonTraitee(doc, rec, message);
    // Messages that accompany a true result, such as selectivity by tables, are not shown on this
    // chart.
    if (!result)
        DrawChartMessage(target, rect, message);
    return result;
}

} // namespace fer
