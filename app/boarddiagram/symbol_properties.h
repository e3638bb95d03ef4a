#pragma once
// The symbol properties browser without its window: one symbol of a library
// shown by its id with its attributes as words, the sides its continuity
// joins, and the steps through the library by id (ids without a symbol skipped).
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace fer {

class TSymboles;
class TSymbole;

// An id that has no symbol in the library.
class EBibBadSymb : public std::runtime_error {
public:
    EBibBadSymb() : std::runtime_error("Symbole invalide") {}
};

// The sides of a cell that a continuity joins.
struct TSymbolSides {
    bool top = false, bottom = false, left = false, right = false;
};
TSymbolSides ContinuitySides(int continuity);

class TSymbPropModel {
public:
    TSymbPropModel(const TSymboles& library, bool navigation);

    // Shows symbol `id`; EBibBadSymb "Symbole invalide" when it has none.
    void SetIDSymb(uint8_t id);
    uint8_t IDSymb() const { return FIDSymb; }
    const TSymbole* Symbole() const { return m_symbol; }
    bool Navigation() const { return FNavigation; }

    // The attributes shown.
    QString dxID, dxType, dxGenre, dxComplement;

    // The navigation: first and prior while not on id 1, next and last while
    // not on the highest id of the library.
    bool FirstEnabled() const;
    bool PriorEnabled() const { return FirstEnabled(); }
    bool NextEnabled() const;
    bool LastEnabled() const { return NextEnabled(); }
    void First() { ScrollTo(1, -1); }
    void Prior() { ScrollTo(FIDSymb - 1, -1); }
    void Next() { ScrollTo(FIDSymb + 1, 1); }
    void Last() { ScrollTo(255, 1); }
    // The scroll bar moved to `position` (1-255) going `direction` (±1): the
    // first id with a symbol from there, onwards, back from the bound.
    void ScrollTo(int position, int direction);
    // The highest id of the library that has a symbol (0 for none).
    int HighestId() const;

private:
    const TSymboles& FSymboles;
    bool FNavigation = false;
    uint8_t FIDSymb = 0;
    const TSymbole* m_symbol = nullptr;
};

} // namespace fer
