/*
 * Builds the entries of the style selector, fills the combo box with them and reads the choice
 * back. Each row carries its value as item data, so callers work with values and not with row
 * numbers, which differ between the full and the short list.
 */
#include "projectwindow/style_selector.h"

#include <QComboBox>
#include <exception>

namespace fer {

std::vector<TStyleKindItem> StyleKindItems()
{
    return {{QStringLiteral("Tous les styles"), 0},   {QStringLiteral("Styles de base"), 1},
            {QStringLiteral("Styles modifiables"), 2}, {QStringLiteral("Styles de l'affaire"), 3},
            {QStringLiteral("Styles favoris"), 4},     {QStringLiteral("Gérer les favoris ..."), 5}};
}

std::vector<TStyleKindItem> StyleKindFallbackItems()
{
    return {{QStringLiteral("Styles de base"), 1}, {QStringLiteral("Styles de l'affaire"), 3}};
}

int StyleKindRow(const std::vector<TStyleKindItem>& items, int kind)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].value == kind)
            return int(i);
    return 0;
}

namespace {

void Fill(QComboBox& combo, const std::vector<TStyleKindItem>& items)
{
    // Clearing first lets the short list replace a full one that was only partly added.
    combo.clear();
    for (const TStyleKindItem& item : items)
        combo.addItem(item.caption, item.value);
}

} // namespace

void SetUpStyleSelector(QComboBox& combo, uint8_t& activeKind, const std::function<void()>& enablePerso)
{
    // Clearing, adding and selecting would each emit index changes; listeners must not react to a
    // half-filled selector.
    const QSignalBlocker quiet(&combo);
    try {
        const std::vector<TStyleKindItem> items = StyleKindItems();
        Fill(combo, items);
        combo.setCurrentIndex(StyleKindRow(items, activeKind));
        if (enablePerso)
            enablePerso();
    } catch (const std::exception&) {
        Fill(combo, StyleKindFallbackItems());
        // Row 0 of the short list has value 1, which is what activeKind receives below.
        combo.setCurrentIndex(0);
        activeKind = 1;
    }
}

int StyleSelectorValue(const QComboBox& combo)
{
    const QVariant v = combo.currentData();
    // -1 keeps "no row" apart from 0, the value of the first entry.
    return v.isValid() ? v.toInt() : -1;
}

} // namespace fer
