/*
 * Picks a circuit's colour from its state and its calculation results. GetCirColor settles which
 * theme applies, leaves theme 0 and numbers above 4 to the base document, and hands themes 1 to 4
 * to ThemeCirColor, which reads only its arguments. Within a theme the tests run from the most to
 * the least specific and the first match decides, so their order matters.
 */
#include "projectwindow/circuit_colours.h"

#include "calculation/small_routines.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"

namespace fer {

uint32_t ThemeCirColor(const TThemeColours& c, const TRecCir& rec, uint8_t state, int theme, uint32_t colorEtat)
{
    const QString critere = rec.DataResult.Critere.text();
    // The first criterion present, in the order of the table; none leaves the default.
    const auto premier = [&](std::initializer_list<std::pair<int, uint32_t>> order) {
        // The list order is the priority: in theme 1, a text matching both criteria 6 and 2 gets
        // ColorForcOp, since 6 is listed first.
        for (const auto& [n, colour] : order)
            if (IsCritere(n, critere))
                return colour;
        return colorEtat;
    };
    switch (theme) {
    case 1:
        if (state == 0) {
            if (critere.isEmpty())
                return c.ColorInOp;
            if (critere.contains(QLatin1Char('-')))
                return c.Color1Op;
            return premier({{6, c.ColorForcOp}, {5, c.ColorMiniOp}, {2, c.ColorInOp}, {1, c.ColorCcOp},
                            {3, c.ColorCiOp}, {4, c.ColorDuOp}});
        }
        return state == 4 || state == 8 ? c.ColorNconfOp : c.ColorNcalcOp;
    case 2:
        // State 4 with an empty criterion skips this block and gets ColorInOp below. Criterion 5
        // is not in this list, so a text matching only 5 gets colorEtat.
        if (state == 4 && !critere.isEmpty()) {
            if (critere.contains(QLatin1Char('-')))
                return c.Color1NC;
            return premier({{6, c.ColorForc}, {2, c.ColorIN}, {1, c.ColorCC}, {3, c.ColorCI}, {4, c.ColorDU}});
        }
        if (state == 0)
            return c.ColorConfNC;
        if (state == 4)
            return c.ColorInOp;
        if (state == 8)
            return c.ColorProtNC;
        return c.ColorNcalc;
    case 3: {
        if (state != 0)
            return colorEtat;
        const QString sel = rec.DataResult.Selectivite.text();
        // ProtBase 15 counts as total whatever the text, even "0". Otherwise "1" or "1+" also
        // needs SelTherm at 1: "1" with SelTherm 0 ends up partial, as does an empty text.
        const bool total = ((sel == QLatin1String("1") || sel == QLatin1String("1+")) && rec.CtrlX1.SelTherm == 1) ||
                           rec.DataSais.ProtBase == 15;
        if (total)
            return c.ColorIKTHTotalOp;
        return sel == QLatin1String("0") ? c.ColorIKTHNullOp : c.ColorIKTHPartialOp;
    }
    case 4:
        if (state != 0)
            return colorEtat;
        switch (rec.CtrlX1.SelectDiff) {
        case 4: return c.ColorDifferentialTotalOp;
        case 3: return c.ColorDifferentialPartialOp;
        case 1:
        case 2: return c.ColorDifferentialNullOp;
        default: return c.ColorDifferentialNotapplicableOp;
        }
    default:
        return colorEtat;
    }
}

uint32_t TMDIChild::GetCirColor(const TRecCir& rec, uint8_t state, int theme) const
{
    const TMainWindowServices* s = MainWindowServices();
    // A negative theme asks for the one on display, or theme 0 without a main window.
    if (theme < 0)
        theme = s ? s->DisplayTheme() : 0;
    if (theme <= 0 || theme > 4)
        return TProjectDocument::GetCirColor(rec, state, 0);
    // Stands in for the services when an explicit theme 1 to 4 is asked for without a main window.
    const TMainWindowServices defaults;
    const TMainWindowServices& services = s ? *s : defaults;
    return ThemeCirColor(services.ThemeColours(), rec, state, theme, services.ColorEtat());
}

} // namespace fer
