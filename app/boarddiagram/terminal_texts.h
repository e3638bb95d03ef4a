#pragma once
// Where the texts of a terminal go: the terminal block's name and the
// terminal's number, placed beside the terminal's circle by the project's
// two position options.
#include <QString>
#include <QVector>

namespace fer {

struct TTerminalText {
    QString text;
    bool number = false; // the terminal's number alone (else the name, maybe with the number)
    bool right = false;  // starts at the right of the circle, else ends at its left
};

// A number "a-b" whose part after the first dash is a whole number reads
// "a...b" (every dash becomes three dots); any other number is unchanged.
QString TerminalNumberText(const QString& number);

// The texts of a terminal for the block-name position `posBornier` (0 none,
// 1 left, else right) and the number position `posBorne` (0 or above 4 the
// name alone, 1 the number under the name, 2 after it, 3 the number on the
// left, 4 on the right; with no name position only 3 and 4 write the
// number). With EN 61082 marking a name followed by a number takes ":"; an
// empty name or number becomes one blank. In a DXF export any position set
// counts as the right (the name) and 4 (the number): each text stands alone.
QVector<TTerminalText> TerminalTexts(QString name, QString number, int posBornier, int posBorne, bool en61082,
                                     bool dxf);

} // namespace fer
