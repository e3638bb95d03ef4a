#pragma once
// The rows of the results window for a circuit: each row's label, value,
// style (0 normal, 1 beyond a limit, 2 near a limit, 3 not relevant, -1 a
// heading), whether it is hidden, and the tip of its value, from the
// circuit record and what the project says around it.
#include "protection/selectivity_text.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

// What the results window shows: a circuit, a board, an LV/LV transformer, a
// busbar trunking, the main link of a supply, an associated circuit.
enum class TResultats : uint8_t { trNone, trCir, trTab, trTr, trKan, trSrc, trCirAss };

struct TResultRow {
    QString label;
    QString value;
    int style = 0;
    bool hidden = false;
    QString tip;      // of the value
    QString labelTip; // of the label: what the row is
};

struct TResultContext {
    bool dc = false;            // the normal supply is a battery
    bool earthNetwork = false;  // the project's calculation options enable the earth network
    bool vitalStandard = false; // the project's standard has the fire-condition voltage drop
    uint8_t etat = 0;           // the circuit's state (the project's, else the record's)
    QStringList criteria;       // the names of the six sizing criteria, one a line
    QString cable;              // the cable designation as the circuit shows it
    QString errorText;          // the text of the circuit's error number
    QChar decimal = QLatin1Char('.');
    bool touchVoltage = false; // the project's standard computes the touch voltage
    bool upsUpstream = false;  // a UPS was found upstream on one of the supplies
    bool sourceLink = false;   // the circuit is the main link of a supply
    bool prices = false;       // the project shows prices, in its currency
    QString currency;
    // Pick lists of coded values, one entry a line, code 1 on the first line.
    QStringList ulMaxi;               // conventional touch-voltage limits
    QStringList typeCalcSel;          // how the selectivity was established
    QStringList modeSelI, modeSelDDR; // the most unfavourable mode of the selectivity
    QStringList selTherm;             // thermal selectivity (and the association)
    QStringList selectDiff;           // residual-current selectivity
    QStringList selectivite;          // the words of a selectivity text: none, total, functional, by curves
    QStringList magnetique;           // trip units
    QStringList neutres;              // earthing systems
};

// The entry of a coded value in its pick list (code 1 on the first line); empty outside the list.
QString PickEntry(const QStringList& list, int code);
// The tip of a selectivity row: none, a partial limit, a reinforced or a maker-checked part.
QString SelectivityTip(const QString& text);
// The tip of the association row: simple, or reinforced up to the bracketed breaking capacity.
QString AssociationTip(const QString& text);

// The rows of a circuit (kind trCir) in their order.
std::vector<TResultRow> CircuitResultRows(const TRecCir& rec, const TResultContext& ctx);
// The rows of an associated circuit: its conductors and consumption.
std::vector<TResultRow> AssociatedCircuitRows(const TRecCir& rec, const TResultContext& ctx);
// The rows of a board (the feeder's state in `ctx.etat`): the upstream drop and the
// short-circuit currents at its busbars, per supply that feeds it (a heading row
// before each block when both do).
std::vector<TResultRow> BoardResultRows(const TRecTab& tab, bool normal, bool backup, const TResultContext& ctx);
// The rows of an LV/LV transformer: power, short-circuit voltage, earthing system,
// secondary voltage, then the short-circuit currents as for a board.
std::vector<TResultRow> TransformerResultRows(const TRecTab& tab, const TRecCir& feeder, bool normal, bool backup,
                                              const TResultContext& ctx);
// The rows of a busbar trunking: the currents at its head and end, the drops, IN and Iz.
std::vector<TResultRow> BusbarResultRows(const TRecKan& kan, const TResultContext& ctx);
// The rows of a supply's main link.
std::vector<TResultRow> SourceResultRows(const TRecCir& link, const TResultContext& ctx);
// A price rounded to 1/10000 with the project's currency; empty when not positive.
QString CircuitPrice(float price, const TResultContext& ctx);

// The label tips of the eight short-circuit rows, maxima then minima (three-phase,
// two-phase, single-phase, fault); on a DC supply only "maximale" and "minimale".
QStringList ShortCircuitLabelTips(bool dc);
// A design current in three tiers of decimals: "%.3f A" below 1 A, "%.2f A" below 10 A, else "%.1f A".
QString CurrentText(double amps, QChar decimal);
// The criteria tip of a criterion code ("#2#4!!"): the criteria met and the distance
// marks, under "Critère(s) de limitation:" or, for a red row, "Critère(s) de non conformité:".
QString CriteriaTip(const QString& code, bool red, bool withMarks = true);

} // namespace fer
