#pragma once
// The items of the project window's style selector: which families of styles
// the library window lists.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;

namespace fer {

struct TStyleKindItem {
    QString caption;
    int value;
};

// The value of "Gérer les favoris ...".
inline constexpr int kManageFavourites = 5;

// The full list, values 0 to 5 ("Gérer les favoris ..." opens the favourites).
std::vector<TStyleKindItem> StyleKindItems();

// The short list used when the full one cannot be set up: base styles and
// project styles.
std::vector<TStyleKindItem> StyleKindFallbackItems();

// The row of `items` whose value is `kind`; the first row when none has it.
int StyleKindRow(const std::vector<TStyleKindItem>& items, int kind);

// Fills the selector with the full list (each row's value as its data) and
// selects `activeKind`, then runs `enablePerso` (the personal styles follow the
// supply). When any of this fails the selector gets the short list, its first
// row selected, and `activeKind` becomes 1.
void SetUpStyleSelector(QComboBox& combo, uint8_t& activeKind, const std::function<void()>& enablePerso);

// The value of the selector's current row, -1 without one.
int StyleSelectorValue(const QComboBox& combo);

} // namespace fer
