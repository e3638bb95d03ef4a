/*
 * Holds the browser's current symbol and its attributes as words, and finds the next id that has a
 * symbol by trying SetIDSymb until it stops throwing.
 */
#include "boarddiagram/symbol_properties.h"

#include "symbols/symbol_labels.h"
#include "symbols/symbols.h"

#include <algorithm>

namespace fer {

// Each of the six low bits joins two sides and so appears in two masks: 16 is in 25 and 52 and
// joins top and bottom, 2 is in 7 and 42 and joins left and right.
TSymbolSides ContinuitySides(int continuity)
{
    return {(continuity & 25) != 0, (continuity & 52) != 0, (continuity & 7) != 0, (continuity & 42) != 0};
}

TSymbPropModel::TSymbPropModel(const TSymboles& library, bool navigation) : FSymboles(library), FNavigation(navigation)
{
}

void TSymbPropModel::SetIDSymb(uint8_t id)
{
    const TSymbole& symbol = FSymboles.GetSymb(id);
    // Thrown before any member changes, so a failed try in ScrollTo leaves the previous symbol
    // shown.
    if (symbol.FName.isEmpty())
        throw EBibBadSymb();
    FIDSymb = id;
    m_symbol = &symbol;
    dxID = symbol.FName;
    dxType = SymbolFunctionLabel(symbol.FsFnc);
    dxGenre = SymbolKindLabel(symbol.FsFnc, symbol.FGenre);
    dxComplement = SymbolComplementLabel(symbol.FsFnc, symbol.FGenre, symbol.FCompl);
}

bool TSymbPropModel::FirstEnabled() const { return FNavigation && FIDSymb != 1; }

bool TSymbPropModel::NextEnabled() const { return FNavigation && FIDSymb != HighestId(); }

int TSymbPropModel::HighestId() const
{
    int highest = 0;
    for (int i = 0; i < FSymboles.Count(); ++i)
        highest = std::max<int>(highest, FSymboles.Get(i).Id());
    return highest;
}

void TSymbPropModel::ScrollTo(int position, int direction)
{
    int p = std::clamp(position, 1, 255);
    int step = direction < 0 ? -1 : 1;
    // Every position at most twice: once each way.
    for (int tries = 0; tries < 2 * 255; ++tries) {
        try {
            SetIDSymb(uint8_t(p));
            return;
        } catch (const EBibBadSymb&) {
            // With symbols 1, 2 and 5, going up from 200 fails as far as 255, turns round and
            // stops at 5.
            if ((step > 0 && p == 255) || (step < 0 && p == 1))
                step = -step;
            p += step;
        }
    }
}

} // namespace fer
