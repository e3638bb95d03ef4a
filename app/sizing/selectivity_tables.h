#pragma once
// Selectivity read without curves: two breakers in the makers' selectivity
// tables (".sel", with the sub-selectivity by setting ".sbs"), two fuses by
// their ratings; and the loading of the selectivity tables for the upstream
// device a circuit is evaluated against.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
class TCAmont;
struct TRecCir;

// The row of a pair of breakers in the selectivity tables: their table codes
// and the ratings the table holds for (the makers give their tables for
// breakers set at their rating).
struct TLigneSel {
    int NoAmont = 0, NoAval = 0;
    double CalibreAmont = 0, CalibreAval = 0; // A
};

// The row of the circuit's breaker under the upstream breaker: `given` when
// set, else the upstream device's code and rating and those of the circuit's
// breaker read in its device file. False when either code is missing.
bool LigneSelectivite(TProjectDocument& doc, const TRecCir& rec, const TLigneSel* given, TLigneSel& row);

// The selectivity tables of the project window can answer (found, of the
// same maker as the circuit's device, not empty).
bool TablesSelectiviteUtilisables(TProjectDocument& doc);

// Loads the selectivity tables of the circuit's device file behind the
// upstream device `amont` (the tables of another upstream are forgotten
// first, so they never answer for this pair).
void ChargeTablesSelectivite(TProjectDocument& doc, const TRecCir& rec, const TCAmont& amont);

// One lookup. Code 1 selective up to `Limite` (A; the reinforced
// coordination's limit when the choice found one), 2 not selective (the limit
// is then the first given current, else the second, kA), 3 the table has no
// solution for the pair.
struct TResTableSel {
    double Limite = 0;
    uint8_t Code = 3;
    bool VerifierReglageAmont = false; // the answer holds for the upstream rating, not its setting
};
TResTableSel SelectiviteTableCoord(TProjectDocument& doc, const TRecCir& rec, const TLigneSel& row, double limite1,
                                   double limite2);

// The short-circuit selectivity of two breakers by the tables: sets
// TypeSelCC and LimSelect, `suffixe` "+" for a limit of the reinforced
// coordination. True when the curves are still needed.
bool SelectiviteParTables(TProjectDocument& doc, TRecCir& rec, QString& suffixe, const TLigneSel& row);

// Two fuses: selective when their ratings are far enough apart (the rating
// tables, else the ratio of the ratings).
void SelectiviteFusibles(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
