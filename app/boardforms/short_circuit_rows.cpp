/*
 * Works out the display state of the short-circuit rows of one supply, as a map from row name to
 * flags. IkRows takes one of three exclusive paths, transformer, DC or AC, and each returns its
 * own map, built from the conductor code, the conductor flags and the earth-fault current. A row
 * has an entry only if its path touches it, and that entry starts out visible, enabled and
 * collapsed. Nothing is kept between calls.
 */
#include "boardforms/short_circuit_rows.h"

#include <QCoreApplication>
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

QHash<QString, TIkRow> TransformerIkRows(const TIkRowsInput& in)
{
    QHash<QString, TIkRow> rows;
    const auto set = [&](std::initializer_list<const char*> names, bool active) {
        for (const char* name : names) {
            TIkRow& r = rows[QLatin1String(name)];
            r.Enabled = active;
            r.Expanded = active;
        }
    };
    // The three-phase rows are active unless the code is listed here, so code 0 leaves them
    // enabled, whereas the AC path of IkRows greys them for 0.
    const int c = in.Contents;
    set({"dxInspICCMaxTabTri", "dxInspIpTri", "dxInspKAsymTri"}, !(c == 5 || c == 6 || (c >= 8 && c <= 11)));
    set({"dxInspICCMaxTabMono", "dxInspIPMono", "dxInspKAsymMono"}, in.TabAvecN || in.TabAvecPEN);
    // Unlike the test in IkRows, this one does not look at the feeder's earth network.
    const bool fault = !std::isnan(in.IDTab) && in.IDTab > 0 && (in.TabAvecT || in.TabAvecPEN);
    set({"dxInspIDTab", "dxInspIpPE", "dxInspKAsymPE", "dxInspIDMinTab"}, fault);
    set({"dxInspICC1Tab"}, c == 2 || (c >= 4 && c <= 7));
    set({"dxInspIk3Min"}, (c >= 1 && c <= 4) || c == 7);
    set({"dxInspICCMaxTab2", "dxInspIp2", "dxInspKAsym2", "dxInspICC2Tab"}, (c >= 1 && c <= 4) || (c >= 7 && c <= 9));
    return rows;
}

} // namespace

QHash<QString, TIkRow> IkRows(const TIkRowsInput& in)
{
    if (in.Transformer)
        return TransformerIkRows(in);
    QHash<QString, TIkRow> rows;
    const auto row = [&](const char* name) -> TIkRow& { return rows[QLatin1String(name)]; };
    const int c = in.Contents;
    // An earth-fault current that flows through a protective conductor or an earth network.
    const bool p = !std::isnan(in.IDTab) && in.IDTab > 0 && (in.TabAvecT || in.TabAvecPEN || in.FeederEarthNetwork);
    row("dxInspIDMinTab").Visible = p;
    row("dxInspIDMinTab").Enabled = p;
    if (in.DC) {
        // The reference is used up before the next row is added, because inserting into a QHash
        // can invalidate references to its values.
        TIkRow& max = row("dxInspICCMaxTabTri");
        max.Caption = QCoreApplication::translate("TTabForm", "Ik Max");
        for (const char* hidden : {"dxInspIpTri", "dxInspKAsymTri", "dxInspICCMaxTab2", "dxInspIp2", "dxInspKAsym2",
                                   "dxInspICCMaxTabMono", "dxInspIPMono", "dxInspKAsymMono", "dxInspIpPE",
                                   "dxInspKAsymPE", "dxInspICC1Tab", "dxInspIk3Min"})
            row(hidden).Visible = false;
        row("dxInspIDTab").Visible = p;
        row("dxInspIDTab").Enabled = p;
        row("dxInspICC2Tab").Caption = QCoreApplication::translate("TTabForm", "Ik Min");
        return rows;
    }
    // Code 7 passes this test, the single-phase one and the two-phase one; code 8 passes only the
    // two-phase test, and code 5 only the single-phase test.
    const bool threePhase = (c >= 1 && c <= 4) || c == 7;
    for (const char* name : {"dxInspICCMaxTabTri", "dxInspIpTri", "dxInspKAsymTri", "dxInspIk3Min"})
        row(name).Enabled = threePhase;
    row("dxInspICCMaxTabTri").Expanded = threePhase;
    const bool neutral = in.TabAvecN || in.TabAvecPEN;
    for (const char* name : {"dxInspICCMaxTabMono", "dxInspIPMono", "dxInspKAsymMono"})
        row(name).Enabled = neutral;
    row("dxInspICCMaxTabMono").Expanded = neutral;
    row("dxInspIDTab").Visible = p;
    row("dxInspIDTab").Enabled = p;
    row("dxInspIDTab").Expanded = p;
    row("dxInspIpPE").Enabled = p;
    row("dxInspKAsymPE").Enabled = p;
    row("dxInspICC1Tab").Enabled = c == 2 || (c >= 4 && c <= 7);
    const bool twoPhase = (c >= 1 && c <= 4) || (c >= 7 && c <= 9);
    row("dxInspICC2Tab").Enabled = twoPhase;
    row("dxInspICCMaxTab2").Enabled = twoPhase;
    return rows;
}

} // namespace fer
