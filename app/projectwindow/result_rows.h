#pragma once
// The rows of the results window for a circuit: each row's label, value,
// style (0 normal, 1 beyond a limit, 2 near a limit, 3 not relevant, -1 a
// heading), whether it is hidden, and the tip of its value, from the
// circuit record and what the project says around it.
#include "records/rec_cir.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

struct TResultRow {
    QString label;
    QString value;
    int style = 0;
    bool hidden = false;
    QString tip;
};

struct TResultContext {
    bool dc = false;           // the normal supply is a battery
    bool earthNetwork = false; // the project's calculation options enable the earth network
    bool vitalStandard = false; // the project's standard has the fire-condition voltage drop
    uint8_t etat = 0;          // the circuit's state (the project's, else the record's)
    QStringList criteria;      // the names of the six sizing criteria, one a line
    QString cable;             // the cable designation as the circuit shows it
    QString errorText;         // the text of the circuit's error number
    QChar decimal = QLatin1Char('.');
};

// The rows of a circuit (kind trCir) in their order.
std::vector<TResultRow> CircuitResultRows(const TRecCir& rec, const TResultContext& ctx);

// A design current in three tiers of decimals: "%.3f A" below 1 A, "%.2f A" below 10 A, else "%.1f A".
QString CurrentText(double amps, QChar decimal);
// The criteria tip of a criterion code ("#2#4!!"): the criteria met and the distance
// marks, under "Critère(s) de limitation:" or, for a red row, "Critère(s) de non conformité:".
QString CriteriaTip(const QString& code, bool red, bool withMarks = true);

} // namespace fer
