/*
 * Turns calculated records into the label and value rows of the results grid, for boards,
 * transformers, busbar trunking, source links and associated circuits. Most builders lay down a
 * fixed list of labels first and then write values into it by position, so a label list and the
 * indexes that fill it have to change together. Boards and transformers share one block of eight
 * short-circuit rows, laid out once per supply. A source link takes most of its rows from the
 * circuit builder and adds its own. Calculated short-circuit values are written when Shown accepts
 * the state in the context; otherwise the labels come back with those values empty.
 */
#include "projectwindow/result_rows.h"

#include "projectwindow/result_format.h"

#include <algorithm>
#include <cmath>

namespace fer {

using namespace result_format;

namespace {

// A "-" label makes a hidden row that still takes its place. The DC lists use it to keep the same
// positions as the AC lists, so one set of indexes serves both.
std::vector<TResultRow> Labelled(const QStringList& labels)
{
    std::vector<TResultRow> rows(size_t(labels.size()));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        rows[size_t(i)].label = labels[i];
        if (labels[i] == QLatin1String("-"))
            rows[size_t(i)].hidden = true;
    }
    return rows;
}

// Style -1 sets a heading apart from a row that merely lacks a value: the grid greys the label of
// an empty row only when its style is 0 or more.
TResultRow Heading(const QString& text)
{
    TResultRow r;
    r.label = text;
    r.style = -1;
    return r;
}

// The values at a board's busbars for one supply.
struct TBoardSide {
    // SideOf fills this by position and all the members are floats, so reordering them without
    // reordering both of its lists would compile and swap results silently.
    float du, ik3, ik2, ik1, ifMax, ik3Min, ik2Min, ik1Min, ifMin;
};

// Gathers one supply's values from the several parts of the record that hold them: NSData,
// CalculASI, TabEx and the record itself. The two lists must stay parallel, the N fields in the
// first and the S fields in the second.
TBoardSide SideOf(const TRecTab& t, bool normal)
{
    const TTabNSData n = t.NSData;
    const TCalculASI asi = t.CalculASI;
    if (normal)
        return {n.DUamontTabN, n.ICCMaxTabTriN, t.TabEx.Ik2MaxN, n.ICCMaxTabMonoN, n.IDTabN,
                asi.Ik3MinN,   t.Ik2MinN,       n.ICC1TabN,      t.IfMinN};
    return {n.DUamontTabS, n.ICCMaxTabTriS, t.TabEx.Ik2MaxS, n.ICCMaxTabMonoS, n.IDTabS,
            asi.Ik3MinS,   t.Ik2MinS,       n.ICC1TabS,      t.IfMinS};
}

// The eight short-circuit rows of a board or transformer side; `first` is the
// row of its three-phase maximum.
void ShortCircuitRows(std::vector<TResultRow>& rows, size_t first, const TBoardSide& v, TContenu c,
                      const TResultContext& ctx)
{
    const QChar dec = ctx.decimal;
    // NaN is tested first because NaN > 0 is false and would leave the row blank. It is reported
    // in style 1 (red) even where the conductors do not allow the row. Zero, negative or
    // disallowed values leave the row empty.
    const auto amps = [&](size_t i, double value, bool allowed) {
        if (std::isnan(value)) {
            rows[i].value = QStringLiteral("NAN");
            rows[i].style = 1;
        } else if (value > 0 && allowed) {
            rows[i].value = Num("%.0f A", value, dec);
        }
    };
    // DC reuses the fields of the AC results: ik3 gives Ik Max and ik2Min gives Ik Min. The
    // offsets 0, 3, 5 and 7 are the four entries that are not "-" in the DC labels, and no
    // conductor test applies.
    if (ctx.dc) {
        amps(first, v.ik3, true);
        amps(first + 3, v.ifMax, true);
        amps(first + 5, v.ik2Min, true);
        amps(first + 7, v.ifMin, true);
        return;
    }
    amps(first, v.ik3, ThreePhase(c));
    amps(first + 1, v.ik2, TwoPhase(c));
    amps(first + 2, v.ik1, WithNeutral(c));
    amps(first + 3, v.ifMax, true);
    amps(first + 4, v.ik3Min, ThreePhase(c));
    // This has to follow the amps call, which may set style 1 itself. The value stays readable,
    // but both it and its label turn grey.
    if (!ctx.upsUpstream)
        rows[first + 4].style = 3;
    amps(first + 5, v.ik2Min, TwoPhase(c));
    amps(first + 6, v.ik1Min, WithNeutral(c));
    amps(first + 7, v.ifMin, true);
}

// Both lists must keep eight entries in this order, since ShortCircuitRows addresses them by
// offset from the first.
QStringList ShortCircuitLabels(bool dc)
{
    return dc ? QStringList{"Ik Max", "-", "-", "Ief Max", "-", "Ik Min", "-", "Ief Min"}
              : QStringList{"Ik3 Max", "Ik2 Max", "Ik1 Max", "Ief Max", "Ik3 Min", "Ik2 Min", "Ik1 Min", "Ief Min"};
}

QString Price(float price, const TResultContext& ctx)
{
    // Written as a negated test so that NaN, like zero or a negative price, gives an empty text.
    if (!(price > 0))
        return QString();
    // Rounding in double to four decimals drops the float's tail before the two-decimal format:
    // 12.3f widens to about 12.30000019 and comes back as 12.3.
    const double rounded = std::round(double(price) * 10000.0) / 10000.0;
    return Num("%.2f", rounded, ctx.decimal) + QLatin1Char(' ') + ctx.currency;
}

} // namespace

// One supply gives 9 rows, the voltage drop and eight currents. With both, each block gains a
// heading: the headings are rows 0 and 10, and the voltage drops rows 1 and 11.
std::vector<TResultRow> BoardResultRows(const TRecTab& tab, bool normal, bool backup, const TResultContext& ctx)
{
    const bool both = normal && backup;
    QStringList block = QStringList{QStringLiteral("ΔU total")} + ShortCircuitLabels(ctx.dc);
    std::vector<TResultRow> rows;
    const auto addBlock = [&](bool side, const QString& heading) {
        if (both)
            rows.push_back(Heading(heading));
        // Taken after the heading, so it points at the voltage drop row. An index is kept rather
        // than a reference because the vector grows with the push_back calls that follow.
        const size_t first = rows.size();
        for (const TResultRow& r : Labelled(block))
            rows.push_back(r);
        if (!Shown(ctx.etat))
            return;
        const TBoardSide v = SideOf(tab, side);
        // Unlike the currents, the voltage drop has no test for a positive value, so a zero is
        // displayed.
        rows[first].value = Num("%.2f %%", v.du, ctx.decimal);
        ShortCircuitRows(rows, first + 1, v, tab.HorsData.ContenuTab, ctx);
    };
    // With neither flag set the normal block is still produced, so the list is never empty.
    if (both || normal || !backup)
        addBlock(true, QStringLiteral("Source normale"));
    if (backup)
        addBlock(false, QStringLiteral("Source secours"));
    return rows;
}

// Rows are appended instead of indexed because the head of the list varies: one row when
// TypeTransfo is 2, two otherwise. The head rows are filled whatever the state; the short-circuit
// values depend on it.
std::vector<TResultRow> TransformerResultRows(const TRecTab& tab, const TRecCir& feeder, bool normal, bool backup,
                                              const TResultContext& ctx)
{
    const bool consommation = tab.TypeTransfo == 2;
    const QChar dec = ctx.decimal;
    std::vector<TResultRow> rows;
    const auto add = [&](const char* label, const QString& value) {
        TResultRow r;
        r.label = QString::fromUtf8(label);
        r.value = value;
        rows.push_back(r);
    };
    if (consommation) {
        add("Consommation", Designation(feeder.DataSais.Consommation.text(), dec));
    } else {
        add("Puissance Transfo. BT/BT", Num("%.2f kVA", tab.BilanData.PTrBT, dec));
        add("Ukr", Num("%.2f %%", tab.BilanData.UccTrBT, dec));
    }
    add("Schéma liaison terre", PickEntry(ctx.neutres, tab.TabData.TabNeutre));
    add("Tension secondaire", QStringLiteral("%1 V").arg(tab.TabData.UsTab));
    const bool both = normal && backup;
    const auto addBlock = [&](bool side, const QString& heading, bool withValues) {
        if (both)
            rows.push_back(Heading(heading));
        const size_t first = rows.size();
        for (const TResultRow& r : Labelled(ShortCircuitLabels(ctx.dc)))
            rows.push_back(r);
        if (withValues && Shown(ctx.etat))
            ShortCircuitRows(rows, first, SideOf(tab, side), tab.HorsData.ContenuTab, ctx);
    };
    // The first block is laid out whatever the flags, and `normal` decides whether it receives
    // values. With the backup supply alone, the eight labels appear without values or heading.
    addBlock(true, QStringLiteral("Source normal"), normal);
    if (both)
        addBlock(false, QStringLiteral("Source secours"), true);
    return rows;
}

// Both label lists have 16 entries, and the last four (voltage drops, IN, Iz) sit at the same
// positions in AC and DC, so they are filled by common code.
std::vector<TResultRow> BusbarResultRows(const TRecKan& kan, const TResultContext& ctx)
{
    const QStringList labels = ctx.dc ? QStringList{"Ik Max tête", "Ik Max extrémité",
                                                    "-",           "-",
                                                    "-",           "-",
                                                    "-",           "-",
                                                    "-",           "Ik Min extrémité",
                                                    "-",           "Ief Max extrémité",
                                                    "ΔU tête",     "ΔU extrémité",
                                                    "IN",          "Iz"}
                                      : QStringList{"Ik3 Max tête",
                                                    "Ik3 Max extrémité",
                                                    "Ik2 Max tête",
                                                    "Ik2 Max extrémité",
                                                    "Ik1 Max tête",
                                                    "Ik1 Max extrémité",
                                                    "Ief Max tête",
                                                    "Ief Max extrémité",
                                                    "Ik3 Min extrémité",
                                                    "Ik2 Min extrémité",
                                                    "Ik1 Min extrémité",
                                                    "Ief extrémité",
                                                    "ΔU tête",
                                                    "ΔU extrémité",
                                                    "IN",
                                                    "Iz"};
    std::vector<TResultRow> rows = Labelled(labels);
    if (!Shown(ctx.etat))
        return rows;
    const QChar dec = ctx.decimal;
    const TResultKan r = kan.ResultKan;
    const uint8_t mode = kan.HorsData.ModeKan;
    // A current of the normal supply, of the backup one, or for both the worse
    // of the two (the larger maximum, the smaller minimum); a side the record
    // does not hold counts as the normal one.
    const auto pick = [&](float n, float s, bool maximum) -> double {
        // With mode 2 and currents of 850 and 620, a maximum gives 850 and a minimum 620. If
        // either side is 0 the minimum is 0, and amps then leaves the row empty.
        if (mode == 3)
            return s;
        if (mode == 2)
            return maximum ? std::max(n, s) : std::min(n, s);
        return n;
    };
    const TContenu c = kan.KanData.ContenuKan;
    // Row numbers are 1-based here, so row 1 is rows[0]. A NaN fails the test and leaves the row
    // empty, without the marker that board rows get.
    const auto amps = [&](int row, double v, bool allowed) {
        if (v > 0 && allowed)
            rows[size_t(row - 1)].value = Num("%.0f A", v, dec);
    };
    if (ctx.dc) {
        amps(1, r.ICCMTeteTriKan, true);
        amps(2, r.ICCMExtrTriKan, true);
        amps(10, pick(kan.Ik2MinKN, kan.Ik2MinKS, false), true);
        amps(12, pick(kan.IfMaxExtrKN, kan.IfMaxExtrKS, true), true);
    } else {
        amps(1, r.ICCMTeteTriKan, ThreePhase(c));
        amps(2, r.ICCMExtrTriKan, ThreePhase(c));
        amps(4, pick(kan.Ik2MaxExtrKN, kan.Ik2MaxExtrKS, true), TwoPhase(c));
        amps(5, r.ICCMTeteMonoKan, WithNeutral(c));
        amps(6, r.ICCMExtrMonoKan, WithNeutral(c));
        amps(7, pick(kan.IfMaxTeteKN, kan.IfMaxTeteKS, true), true);
        amps(8, pick(kan.IfMaxExtrKN, kan.IfMaxExtrKS, true), true);
        amps(10, pick(kan.Ik2MinKN, kan.Ik2MinKS, false), TwoPhase(c));
        // For this row and the next, the normal side is in ResultKan while the backup side is in
        // the record itself.
        amps(11, pick(r.ICC1Kan, kan.Ik1KS, false), WithNeutral(c));
        amps(12, pick(r.IDKan, kan.IfKS, false), true);
    }
    // Direct indexes are 0-based, so rows[12] is the thirteenth label, "ΔU tête". These four are
    // written even when zero.
    rows[12].value = Num("%.2f %%", r.DUamontK, dec);
    rows[13].value = Num("%.2f %%", r.DUavalK, dec);
    rows[14].value = Num("%.2f A", r.INKan, dec);
    rows[15].value = Num("%.2f A", r.IZKan, dec);
    return rows;
}

std::vector<TResultRow> SourceResultRows(const TRecCir& link, const TResultContext& ctx)
{
    const QStringList labels =
        ctx.dc ? QStringList{"Câble",  "-", "PE",       "Réseau terre", "Critère",     "In source",   "Ib",      "-",
                             "STH",    "-", "ΔU total", "Ik Max",       "-",           "-",           "Ief Max", "-",
                             "Ik Min", "-", "Ief Min",  "Uʟ/Uc",        "Déclencheur", "Prix liaison"}
               : QStringList{"Câble",   "Neutre",    "PE ou PEN",   "Réseau terre", "Critère",  "In source",
                             "Ib",      "Ib neutre", "STH",         "STH neutre",   "ΔU total", "Ik3 Max",
                             "Ik2 Max", "Ik1 Max",   "Ief Max",     "Ik3 Min",      "Ik2 Min",  "Ik1 Min",
                             "Ief",     "Uʟ/Uc",     "Déclencheur", "Prix liaison"};
    std::vector<TResultRow> rows = Labelled(labels);
    // Besides the "-" fillers, DC also hides four rows that do have a label: 1, 3, 9 and 11.
    if (ctx.dc)
        for (int n : {1, 2, 3, 8, 9, 10, 11, 13, 14, 16, 18})
            rows[size_t(n - 1)].hidden = true;
    if (!ctx.earthNetwork)
        rows[3].hidden = rows[19].hidden = true;
    if (!Shown(ctx.etat))
        return rows;
    // The rows a source link shares with a circuit follow the circuit's rules.
    TResultContext circuit = ctx;
    circuit.sourceLink = true;
    const std::vector<TResultRow> c = CircuitResultRows(link, circuit);
    // Pairs of 1-based rows, this list's first and the circuit list's second: {15, 19} copies
    // c[18] into rows[14]. Rows 5, 6, 21 and 22 are absent because they are filled below. A row
    // inserted in the circuit list shifts the second numbers.
    static const int fromCircuit[][2] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {7, 7},   {8, 8},
                                         {9, 9},   {10, 10}, {11, 14}, {12, 16}, {13, 17}, {14, 18},
                                         {15, 19}, {16, 20}, {17, 21}, {18, 22}, {19, 23}, {20, 25}};
    for (const auto& [to, from] : fromCircuit) {
        // Label and hidden flag are not copied, so what was hidden above for DC or for the earth
        // network stays hidden.
        TResultRow& r = rows[size_t(to - 1)];
        r.value = c[size_t(from - 1)].value;
        r.style = c[size_t(from - 1)].style;
        r.tip = c[size_t(from - 1)].tip;
    }
    // Replaces the style just copied from the circuit: the cable is red in state 4 when it has a
    // text, and plain in any other case.
    rows[0].style = ctx.etat == 4 && !rows[0].value.isEmpty() ? 1 : 0;
    if (link.IsCalcSI) {
        rows[4].value = ctx.criteria.size() > 1 ? ctx.criteria[1] : QString();
        rows[4].tip = CriteriaTip(QStringLiteral("#2"), false);
    }
    const float in = link.CirConformite.IrthForce;
    rows[5].value = CurrentText(in, ctx.decimal);
    if (link.IsCalcCC)
        rows[20].value = PickEntry(ctx.magnetique, link.DataResult.Magnetique);
    rows[21].hidden = !ctx.prices;
    if (ctx.prices)
        rows[21].value = Price(link.DataResult.PrixLiaison, ctx);
    return rows;
}

// Values are filled without looking at the state. A cable text in the context takes precedence
// over the one in the record.
std::vector<TResultRow> AssociatedCircuitRows(const TRecCir& rec, const TResultContext& ctx)
{
    std::vector<TResultRow> rows = Labelled({"Câble", "Neutre", "PE ou PEN", "Consommation"});
    rows[0].value = Designation(ctx.cable.isEmpty() ? rec.DataResult.Cable.text() : ctx.cable, ctx.decimal);
    rows[1].value = Designation(rec.DataResult.Neutre.text(), ctx.decimal);
    rows[2].value = Designation(rec.DataResult.PE.text(), ctx.decimal);
    rows[3].value = Designation(rec.DataSais.Consommation.text(), ctx.decimal);
    return rows;
}

// Makes the file-local price rule available to other files, so that circuits and source links
// format prices alike.
QString CircuitPrice(float price, const TResultContext& ctx) { return Price(price, ctx); }

} // namespace fer
