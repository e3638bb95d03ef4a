#include "projectwindow/style_selector.h"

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

} // namespace fer
