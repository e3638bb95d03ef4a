/*
 * Holds the rules between the rows of the assignment dialog. Changing a value marks its row to be
 * applied, while PressApply toggles the mark alone. Locked rows refuse both, and row 1 drives the
 * lock of row 2 through Row1Changed.
 */
#include "settings/assign_model.h"

#include <cmath>

namespace fer {

TAffecterModel::TAffecterModel(TInit init) : FInit(std::move(init))
{
    FIndice = FInit.indiceCourant;
    FLocked[arModeAlim - 1] = !FInit.secoursExiste;
    FEtendue = FInit.selectionPossible ? 0 : 1;
}

QString TAffecterModel::Caption(int row)
{
    static const char* const captions[kRows] = {
        "Verrouiller l'affaire",
        "Verrouiller les circuits",
        "Forçage de la protection des circuits",
        "Forçage des câbles",
        "Forçage de la protection des tableaux",
        "Indice de révision",
        "Mode d'alimentation",
        "Réseau de terre",
        "Supprimer la consommation des circuits distribution et sous jeux de barre",
    };
    return row >= 1 && row <= kRows ? QString::fromUtf8(captions[row - 1]) : QString();
}

// Must run after each change of row 1's mark. Releasing row 2 does not bring back the mark it
// lost.
void TAffecterModel::Row1Changed()
{
    if (Apply(arVerrouAffaire)) {
        FLocked[arVerrouCircuits - 1] = true;
        FApply[arVerrouCircuits - 1] = false;
    } else {
        FLocked[arVerrouCircuits - 1] = false;
    }
}

void TAffecterModel::PressApply(int row)
{
    if (row < 1 || row > kRows || Locked(row))
        return;
    FApply[size_t(row - 1)] = !FApply[size_t(row - 1)];
    if (row == arVerrouAffaire)
        Row1Changed();
}

void TAffecterModel::ClickTick(int row)
{
    if (row < arVerrouAffaire || row > arForceProtTab || Locked(row))
        return;
    FTicked[size_t(row - 1)] = !FTicked[size_t(row - 1)];
    // Marks rather than toggles: after two clicks the box is clear but the row still applies, so a
    // cleared value can be assigned too.
    Mark(row);
    if (row == arVerrouAffaire)
        Row1Changed();
}

void TAffecterModel::SetIndice(const QString& typed, const std::function<bool(const QString&)>& confirm,
                               const std::function<bool(const QString&)>& create)
{
    const QString text = typed.left(4);
    if (text == FIndice)
        return;
    // An empty index needs no creation, and case is ignored: with "A" in the list, "a" is accepted
    // as typed.
    bool known = text.isEmpty();
    for (const QString& i : FInit.indices)
        known = known || i.compare(text, Qt::CaseInsensitive) == 0;
    if (!known) {
        // `create` runs only after a yes; a missing function counts as a refusal.
        if (confirm && confirm(text) && create && create(text)) {
            FInit.indices << text;
        } else {
            FIndice = FInit.indiceCourant;
            return;
        }
    }
    FIndice = text;
    Mark(arIndice);
}

void TAffecterModel::SetModeAlim(int item)
{
    if (Locked(arModeAlim) || item == FModeAlim)
        return;
    FModeAlim = item;
    Mark(arModeAlim);
}

void TAffecterModel::SetReseauTerre(int item)
{
    if (item == FReseauTerre)
        return;
    FReseauTerre = item;
    Mark(arReseauTerre);
}

void TAffecterModel::SetEtendue(int value)
{
    if (value == 0 && !FInit.selectionPossible)
        return;
    if (value >= 0 && value <= 2)
        FEtendue = value;
}

void TAffecterModel::ColumnWidths(int gridWidth, int scrollBar, int w1, int& w2, int& w3)
{
    const int a = gridWidth - scrollBar - w1;
    const int sum = w2 + w3;
    // Also keeps the division below from a zero sum.
    if (sum <= 0 || sum >= a)
        return;
    // Both columns grow in proportion. With a grid of 560, a bar of 16 and w1 of 60, 484 remain;
    // widths 320 and 120 give f = 44 / 440 = 0.1 and become 352 and 132.
    const double f = double(a - sum) / double(sum);
    w2 = std::max(80, int(std::nearbyint(w2 * (1 + f))));
    w3 = std::max(40, int(std::nearbyint(w3 * (1 + f))));
}

} // namespace fer
