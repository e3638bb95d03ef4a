#pragma once
// The traffic between the rows of the quick-entry sheet and the circuits of
// the current distribution, without the window: a row read from its circuit,
// a row completed with its defaults, a changed row saved (the new row below
// the last circuit creates a circuit of its style), a row deleted.
#include "circuits/quick_entry_columns.h"

#include <QString>
#include <bitset>
#include <functional>
#include <optional>

namespace fer {

class TProjectDocument;

using TEmptyCols = std::bitset<256>;

class TQuickEntryRows {
public:
    explicit TQuickEntryRows(TProjectDocument& doc) : FDoc(doc) {}

    // Circuits of the current distribution: rows 1..Count; the entry row is Count + 1.
    int Count() const;
    bool IsCircuitRow(int row) const { return row >= 1 && row <= Count(); }
    // The circuit shown on `row` (all zero and false for another row).
    bool ReadRow(int row, TRecCir& rec) const;

    // Completes the row's buffer before it is saved: mark and style when empty
    // (bits 1 and 2 of `empty`), a mark of another circuit refused (C98), the
    // receiver kind of the style, the counts and distances a kind implies, zero
    // coefficients raised to their lower bound. On the entry row the style
    // gives every value the user has not typed (a column still holding what
    // the style laid there counts as not typed), as a new circuit of that
    // style would have it. False on a read-only project.
    bool CompleteRow(int row, uint8_t* buffer, TEmptyCols& empty);
    // Saves a changed row: a circuit row through the circuit commit in the step
    // "Saisie circuit <mark>" (nothing when nothing changed; a wrong upstream
    // busbar refused, nothing written), the entry row as a new circuit of its
    // style, a row whose style changed as a circuit of the new style. True when saved.
    bool SaveRow(int row, const uint8_t* buffer, uint16_t len);
    bool DeleteRow(int row);

    // The empty columns of a row's values.
    static TEmptyCols EmptyColumnsOf(const TRecCir& rec);
    // The columns whose values differ between two rows.
    static TEmptyCols ChangedColumnsOf(const TCirDataSais& a, const TCirDataSais& b);
    // The text a cell keeps when it is left with `typed` (it held `old` when it
    // was entered): the number of receivers must be a whole number above 0,
    // the utilisation factor 0 or more, cos phi above 0; a refused value puts
    // the old one back when that one was valid, else "1". Other columns keep
    // what was typed.
    static QString CheckedCellText(int col, const QString& typed, const QString& old);

    // What leaving a cell with `typed` gives: the text the cell keeps and the
    // message that tells the user why (empty when accepted as typed). Beside
    // the counts and factors above: a consumption must read as a number above
    // 0 with a known unit (at most 999999, a larger one is brought down to
    // it); a circuit row's mark may be neither empty nor another circuit's
    // or a supply's (C98, `warning` then set: it is a message box).
    struct TCellCheck {
        QString kept;
        QString message;
        bool warning = false;
    };
    TCellCheck CheckCell(int col, int row, const QString& typed, const QString& old) const;
    // The consumption check alone (no project needed).
    static TCellCheck CheckConsumption(const QString& typed, const QString& old);
    // The status-line text of a typed value the column's cell type refused.
    static QString RefusedValueMessage(int col);

    // Messages shown (warnings and refusals); by default a message box.
    std::function<void(const QString&)> OnWarning;
    // Short messages for the status line; by default the main window's.
    std::function<void(const QString&)> OnStatus;
    void Status(const QString& text) const;
    // A text paste runs: no warning on a duplicate mark.
    bool Pasting = false;
    // While a style is given to selected circuits: the style values the row
    // being saved takes (none: its values stay; a row that has the style
    // already takes them again when there are any).
    std::optional<TEmptyCols> StyleValues;
    // The last upstream busbar refused ("Jeu de barres amont incorrect").
    QString RefusedBusbar;
    // Rows saved since the count was last cleared.
    int SavedRows = 0;
    // A new circuit made from `carried` (its style and the values it holds)
    // put at row `row`: before the circuit of that row, after the last one
    // on the entry row. False when none was made.
    bool InsertCircuitAtRow(const TRecCir& carried, int row);
    // Undoes the project's last undo step (installed by the project window).
    static std::function<void(TProjectDocument&)> UndoLastStep;

    // A refusal shown as a message box (or to OnWarning).
    void Warn(const QString& text) const;

private:
    bool CreateFromRow(const TRecCir& rec, const TEmptyCols& empty);
    bool ChangeStyle(int row, const TRecCir& stored, const TRecCir& typed);
    bool BusbarAccepted(const TRecCir& rec, const TRecCir& old);
    // The consumption classes follow a changed class, busbar, load or
    // simultaneity; true when other circuits of the class changed.
    bool ConsumptionClassStep(TRecCir& rec, const TRecCir& old);
    QString DistName() const;
    // The values of style `style` for the columns of `columns`, laid into `rec`.
    void ApplyStyleValues(TRecCir& rec, const QString& style, const TEmptyCols& columns) const;

    TProjectDocument& FDoc;
    int FSaving = 0;
    // The entry row being typed: its columns whose values the user has not
    // typed (the grid's defaults or the style's), the style that gave them and
    // the row as its last completion left it.
    int FEntryRow = 0;
    TEmptyCols FEntryAuto;
    QString FEntryStyle;
    std::optional<TCirDataSais> FEntryLaid;
};

} // namespace fer
