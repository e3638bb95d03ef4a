#pragma once
// The record grids of the "Base de données" window without their widgets: for
// each kind of fixed-record catalogue file, the columns of its grid (title,
// place of the field in the record, kind of value, pick list) in the order of
// the record's fields, and the text of a cell read from or written into a
// record's bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

enum class TRecordFieldKind { Text, Byte, ShortInt, SmallInt, Word, Integer, Single, Double, Boolean, Real48 };

struct TRecordColumn {
    QString Title;
    int Offset = 0;
    TRecordFieldKind Kind = TRecordFieldKind::Byte;
    int Length = 0;       // characters of a text
    QStringList PickList; // a coded column: the record holds the item's position
    // The trip-unit column of the breaker files: the record holds the code of
    // the list's line (see TripUnitCodes).
    bool TripUnit = false;
};

struct TRecordLayout {
    int Size = 0; // bytes of a record
    std::vector<TRecordColumn> Columns;
};

// The layout of the grid that shows a catalogue kind (kinds 4-24, 26-28 of the
// window), none for a kind without record grid.
const TRecordLayout* RecordLayoutOfKind(int kind);

// The trip-unit codes of the breaker files with their labels, in list order.
struct TTripUnitCode {
    int Code;
    QString Label;
};
const std::vector<TTripUnitCode>& TripUnitCodes();
// The line of a code in the list, −1 for a code absent from it.
int TripUnitLineOfCode(int code);

// The text of a cell; the label for a coded column ("" when its code is not
// an item).
QString RecordCellText(const TRecordColumn& column, const QByteArray& record);
// Writes a cell's text into the record; false (record unchanged) when the text
// is no value of the column (a number that does not read, a label not in the
// pick list). A text longer than its field is cut. The trip-unit column takes
// a code of its list or a label (names repeat: the first line of that name).
bool SetRecordCellText(const TRecordColumn& column, QByteArray& record, const QString& text);
// Every field from column `first` on holds zeros: a row with nothing typed.
bool RecordIsEmptyFrom(const TRecordLayout& layout, const QByteArray& record, int first);

} // namespace fer
