/*
 * Switches the sheet and route grids between the coloured and the classic look, and sets their
 * alternating row colours. GridOf finds the live grid and gives null for other views, when no
 * FontGrid callback is set, or when the widget is of another type; the callers all cope with null.
 * The look is kept both in the grid and in the project's options, whereas row colours go to the
 * grids only.
 */
#include "projectwindow/grid_appearance.h"

#include "controls/fspread8.h"
#include "controls/spread8_settings.h"
#include "projectwindow/mdi_child.h"

namespace fer {

namespace {

TCustomFSpread8* GridOf(const TMDIChild& doc, TShowVision view)
{
    if (view != TShowVision::tvTableur && view != TShowVision::tvChemins)
        return nullptr;
    return doc.Views.FontGrid ? dynamic_cast<TCustomFSpread8*>(doc.Views.FontGrid(view)) : nullptr;
}

} // namespace

bool SpreadStyleChange(TMDIChild& doc, TShowVision view, bool colour)
{
    if (view != TShowVision::tvTableur && view != TShowVision::tvChemins)
        return false;
    if (TCustomFSpread8* grid = GridOf(doc, view); grid && grid->Style())
        grid->Style()->SetAppearenceStyle(colour ? TAppearanceStyle::asEnhanced : TAppearanceStyle::asClassic);
    // The options are copied, one flag is changed and the set goes back through SetOptGen, even
    // when no grid exists yet.
    TPreferencesAfr prefs = doc.FOptGen;
    (view == TShowVision::tvTableur ? prefs.OptGrids.GridAppearence : prefs.OptGrids.GridAppearenceCh) = colour;
    doc.SetOptGen(prefs);
    return true;
}

void ApplyRowColours(TMDIChild& doc, uint32_t odd, uint32_t even)
{
    for (TShowVision view : {TShowVision::tvTableur, TShowVision::tvChemins}) {
        TCustomFSpread8* grid = GridOf(doc, view);
        if (!grid)
            continue;
        TColor backOdd = 0, foreOdd = 0, backEven = 0, foreEven = 0;
        grid->GetOddEvenRowColor(backOdd, foreOdd, backEven, foreEven);
        // Unchanged backgrounds cause no repaint.
        if (backOdd != TColor(odd) || backEven != TColor(even)) {
            grid->SetOddEvenRowColor(TColor(odd), foreOdd, TColor(even), foreEven);
            // The grid and its cell view painted again at once.
            grid->update();
            for (QWidget* child : grid->findChildren<QWidget*>())
                child->update();
        }
    }
}

bool GridInColour(const TMDIChild& doc, TShowVision view)
{
    // The live grid decides; the stored flag answers only without one.
    if (TCustomFSpread8* grid = GridOf(doc, view); grid && grid->Style())
        return grid->Style()->AppearenceStyle() != TAppearanceStyle::asClassic;
    if (view == TShowVision::tvChemins)
        return doc.FOptGen.OptGrids.GridAppearenceCh;
    return doc.FOptGen.OptGrids.GridAppearence;
}

} // namespace fer
