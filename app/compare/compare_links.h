#pragma once
// What the comparison window finds for a row, kept apart from the window:
// the circuit a row of a CIR section belongs to (its mark and upstream board,
// read from the test dump's lines), the element a row of another section
// belongs to (its nearest title), the title row of an element the general
// diagram names, the hint of a cell, and the search box's history.
#include "compare/dump_comparison.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace fer {

// A title's value cut before " ¨ " (the style that follows the circuit's mark), trimmed.
QString TitleMark(const QString& value);
// The dump's title value of a circuit: its mark, " ¨ " between blanks, the style in parentheses.
QString CircuitTitle(const QString& mark, const QString& style);

struct TCompareCircuit {
    QString Board; // upstream board
    QString Mark;
};
// The circuit of a row of a CIR section: a difference row by its line
// number in `testLines`, a title row by the first "RepCir" line of the same
// mark; none when the lines do not hold it.
std::optional<TCompareCircuit> CircuitOfRow(const TDiffRow& row, const QStringList& testLines);
// The element of the nearest title row at or above `row` (its value trimmed);
// empty when there is none.
QString ElementOfRow(const QList<TDiffRow>& rows, int row);
// The first title row from row 1 on whose value equals `name` exactly; −1 when none.
int FindTitleRow(const QList<TDiffRow>& rows, const QString& name);

// The field-label table of a section: "CI" for CIR, else the section in capitals.
QString LabelTable(const QString& section);
// The look-ups of the hint: a field's label, the pick list of a field (one entry a line).
struct THintLookups {
    std::function<QString(const QString& table, const QString& field)> Label;
    std::function<QStringList(const QString& table, const QString& field)> PickList;
};
// The label of a row's field: in its section's table (then "CONF" for a
// circuit); the field name when there is none.
QString FieldLabel(const TDiffRow& row, const THintLookups& lookups);
// The sections of the dump lines a field's lines are in, in the order they
// first come ("Signature=..." lines start the sections).
QStringList SectionsOfField(const QStringList& lines, const QString& field);
// The label of a field known by its name alone (the lists of known
// differences and of field selection): the label tables of `sections` are
// asked first, then the others in the dumps' order (PAR, GEN, CI, CONF, TAB,
// ASI, KAN); the first that knows the field gives it, the field name when
// none does.
QString FieldLabelOfName(const QString& field, const QStringList& sections, const THintLookups& lookups);
// The hint of a cell of a row; `differenceGrid` for the difference grid
// (its column 3 is the test value). Empty when none is shown.
QString CellHint(const TDiffRow& row, int column, bool differenceGrid, const THintLookups& lookups);

// The search box's history after Enter with `text`: a text already there (trimmed) is kept
// in its place, another goes first; at most 10 entries, the oldest dropped.
// The index of the text in the history (−1 for an empty text).
int AddToSearchHistory(QStringList& history, const QString& text);

} // namespace fer
