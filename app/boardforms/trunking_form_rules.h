#pragma once
// Field rules of the busbar trunking form that need no window: the mark,
// the contents a feeder allows, the distance of the first device and the
// taps pulled back within a shortened run.
#include <QSet>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

// The fields of a trunking whose change needs no recalculation.
QString KanFieldsNoRecalc();

struct TRepKanValidation {
    QString display;   // the mark the editor keeps
    QString errorText; // shown in the information box; empty when accepted
    bool modified = false;
};
// A typed trunking mark: tabs become blanks, the text is trimmed, empty
// gives the mark at opening; the mark at opening (any case) changes
// nothing; a mark a supply, board or trunking uses is refused (T3).
TRepKanValidation ValideRepKan(const QString& typed, const QString& repKanDeb,
                               const std::function<bool(const QString&)>& used);

// The contents codes hidden in the trunking's contents list for a feeder of
// contents `feeder`, the standard code and whether the feeder uses an earth network.
QSet<int> HiddenKanContents(int feeder, int codeNorme, bool earthNetwork);

// "Distance 1er app.": shown only for a distributed-load trunking (type 4)
// whose feeder has several receivers; otherwise 0; never beyond the run.
bool LPremAppVisible(int typDistr, int receivers);
int16_t LPremAppOf(int typDistr, int receivers, int16_t lPremApp, int16_t longKan);

// The distance from the origin of a circuit tapped on the trunking after a
// validation in recalculation mode: the end of the run for a transport
// trunking (types 1, 3); for the others the end of the run only when the
// tap lies outside it.
int16_t TapDistance(int typDistr, int16_t distOrigine, int16_t longKan);

// The faults of the "Ik/ΔU" page and the trunking contents that carry them:
// three-phase 1-4 and 7, two-phase 1-4 and 7-9, single-phase 2 and 4-7,
// earth fault 1, 2, 5, 7, 9 and 11.
enum class TKanFault { Tri, Bi, Mono, Earth };
bool KanContentsCarry(TKanFault fault, int contents);
// A short-circuit row is in the normal style when its value is above 0 (or
// not a number) and the contents carry its fault; else greyed.
bool KanIkRowActive(TKanFault fault, int contents, double value);

// The panels of the "Ik/ΔU" page: the values at the end of the run for a
// transport trunking (types 1, 3), at its head for the others; the normal
// supply in modes 1 and 2, the backup supply in modes 2 and 3.
struct TKanIkPanels {
    bool Transport = false, Comb = false;
    bool Normal = false, Backup = false;
};
TKanIkPanels KanIkPanels(int typDistr, int modeKan);

// The specific EV-charging link (type 5): its catalogue files are ".kas"
// files, its laying a method code.
bool KanIsIrveLink(int typDistr);

// The method codes of a tab-separated list of allowed methods (a leading tab
// dropped), and the texts the laying editor shows for them: each code padded
// with blanks to 4 characters, then its designation.
QStringList KasLayingCodes(const QString& tabbed);
QStringList KasLayingDescriptions(const QStringList& codes, const QStringList& designations);

// The ambient temperatures a link's temperature coefficient may stand for.
constexpr int kKanTempMin = -30;
constexpr int kKanTempMax = 90;
// Two coefficients equal once rounded to 4 decimals.
bool SameKanCoefficient(double a, double b);

} // namespace fer
