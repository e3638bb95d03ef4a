#pragma once
// The description rows of a board's incoming device: its technology (a
// breaker's, or a switch's) and its current limiter, laid out by device kind.
#include <QString>
#include <QStringList>

namespace fer {

struct TDescriptionRows {
    bool TechnologieVisible = false;      // a breaker's technology
    bool TechnologieInterVisible = false; // a switch's
    bool LimiteurVisible = true;
    bool LimiteurEnabled = false;
};

TDescriptionRows DescriptionRowsLayout(int kind);
// The technology of a breaker as its catalogue names it (code n is entry
// n - 1 of `technologies`); empty for none.
QString TechnologieText(int kind, int code, const QStringList& technologies);

} // namespace fer
