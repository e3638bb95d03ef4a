#pragma once
// The items of the project window's style selector: which families of styles
// the library window lists.
#include <QString>
#include <vector>

namespace fer {

struct TStyleKindItem {
    QString caption;
    int value;
};

// The full list, values 0 to 5 ("Gérer les favoris ..." opens the favourites).
std::vector<TStyleKindItem> StyleKindItems();

// The short list used when the full one cannot be set up: base styles and
// project styles.
std::vector<TStyleKindItem> StyleKindFallbackItems();

// The row of `items` whose value is `kind`; the first row when none has it.
int StyleKindRow(const std::vector<TStyleKindItem>& items, int kind);

} // namespace fer
