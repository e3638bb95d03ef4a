// The symbol properties browser: the attributes as words, the sides a
// continuity joins, the steps through a library whose ids have gaps.
#include "boarddiagram/symbol_properties.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "platform/testing/test_application.h"
#include "symbols/symbol_labels.h"
#include "symbols/symbols.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A library of the given ids: (id, function, kind, complement, continuity).
std::unique_ptr<TSymboles> Library(const std::vector<std::tuple<int, int, int, int, int>>& symbols)
{
    auto lib = std::make_unique<TSymboles>(true);
    for (const auto& [id, fnc, genre, compl_, cont] : symbols) {
        auto s = std::make_unique<TSymbole>();
        // The numeric id travels as decimal text: id 5 becomes the name "5" and the GUID "{5}".
        // Ids may leave gaps, which the stepping tests rely on.
        s->FName = QString::number(id);
        s->FGUID = QStringLiteral("{%1}").arg(id);
        s->FsFnc = fnc;
        s->FGenre = genre;
        s->FCompl = compl_;
        s->FCont = cont;
        // The library takes ownership here, so `s` is empty afterwards and its fields must be set
        // before.
        lib->Add(std::move(s));
    }
    return lib;
}

TEST(SymbolProperties, AttributesAreShownAsWordsAndAnIdWithoutSymbolIsRefused)
{
    const auto lib = Library({{1, 1, 35, 1, 16}, {2, 3, 0, 2, 16}, {3, 0, 2, 2, 38}, {4, 7, 16, 1, 16}});
    TSymbPropModel m(*lib, false);
    m.SetIDSymb(1);
    EXPECT_EQ(m.dxID, QStringLiteral("1"));
    // The word follows the function alone: function 1 with kind 35 reads "Protection" here, while
    // the palette files the same pair under its commands.
    EXPECT_EQ(m.dxType, QStringLiteral("Protection"));
    EXPECT_EQ(m.dxGenre, QStringLiteral("Variateur"));
    EXPECT_EQ(m.dxComplement, QStringLiteral("Normal"));
    // A kind of 0 leaves the kind empty; the complement of a receiver of no kind is still named.
    m.SetIDSymb(2);
    EXPECT_EQ(m.dxType, QStringLiteral("Récepteur"));
    EXPECT_TRUE(m.dxGenre.isEmpty());
    EXPECT_EQ(m.dxComplement, QStringLiteral("Tenant"));
    m.SetIDSymb(3);
    EXPECT_EQ(m.dxGenre, QStringLiteral("Supprimable"));
    EXPECT_EQ(m.dxComplement, QStringLiteral("Continuité Double"));
    // A command has no kind labels.
    m.SetIDSymb(4);
    EXPECT_EQ(m.dxType, QStringLiteral("Commande"));
    EXPECT_TRUE(m.dxGenre.isEmpty());
    EXPECT_THROW(m.SetIDSymb(9), EBibBadSymb);
    // The refused id 9 leaves the model on symbol 4, so a caller that catches EBibBadSymb still
    // has a valid symbol shown.
    EXPECT_EQ(m.IDSymb(), 4);
    // Navigation off: no step is offered.
    EXPECT_FALSE(m.FirstEnabled());
    EXPECT_FALSE(m.NextEnabled());
}

TEST(SymbolProperties, TheSidesOfAContinuityAreThoseItsBitsJoin)
{
    // Several bits may be set at once, and their sides add up. 38 is 32 + 4 + 2: bit 2 alone joins
    // left and right, as its own case shows, so the bottom comes from the other two, and neither
    // of them brings in the top.
    struct Case {
        int cont;
        bool top, bottom, left, right;
    } cases[] = {{38, false, true, true, true}, {16, true, true, false, false}, {2, false, false, true, true},
                 {1, true, false, true, false}, {0, false, false, false, false}};
    for (const Case& c : cases) {
        const TSymbolSides s = ContinuitySides(c.cont);
        EXPECT_EQ(s.top, c.top) << c.cont;
        EXPECT_EQ(s.bottom, c.bottom) << c.cont;
        EXPECT_EQ(s.left, c.left) << c.cont;
        EXPECT_EQ(s.right, c.right) << c.cont;
    }
}

TEST(SymbolProperties, StepsPassOverMissingIdsAndStopAtTheHighestOne)
{
    // Ids 3 and 4 are missing on purpose. A step from 2 must land on 5, and a step back from 5
    // must land on 2. With three symbols but a highest id of 5, a limit taken from the count would
    // end the walk too early.
    const auto lib = Library({{1, 0, 1, 1, 16}, {2, 0, 1, 1, 16}, {5, 0, 1, 1, 16}});
    TSymbPropModel m(*lib, true);
    m.SetIDSymb(2);
    EXPECT_TRUE(m.NextEnabled());
    m.Next();
    EXPECT_EQ(m.IDSymb(), 5);
    // The highest id, not the number of symbols, ends the steps forward.
    EXPECT_FALSE(m.NextEnabled());
    EXPECT_FALSE(m.LastEnabled());
    EXPECT_TRUE(m.PriorEnabled());
    // Tried from 6 to 255 and back: 5 again.
    m.Next();
    // Next may be called although NextEnabled is false: it finds nothing higher and leaves the
    // symbol as it was.
    EXPECT_EQ(m.IDSymb(), 5);
    m.Prior();
    EXPECT_EQ(m.IDSymb(), 2);
    m.First();
    EXPECT_EQ(m.IDSymb(), 1);
    EXPECT_FALSE(m.FirstEnabled());
    m.Last();
    EXPECT_EQ(m.IDSymb(), 5);
    EXPECT_EQ(m.HighestId(), 5);
}

TEST(SymbolProperties, TheDialogShowsTheStepsOnlyWithNavigationAndWalksTheLibrary)
{
    platform::test_support::app();
    const auto lib = Library({{1, 1, 3, 1, 16}, {2, 0, 1, 1, 38}, {5, 6, 1, 2, 16}});
    TSymbPropForm plain(nullptr, *lib, false);
    plain.ShowSymbol(2);
    plain.show();
    // A child widget reports itself visible only once its window is shown, so show() comes first.
    // Without it these two checks would pass whatever the navigation flag was.
    EXPECT_FALSE(plain.ScrollBar1->isVisible());
    EXPECT_FALSE(plain.BtnNext->isVisible());
    EXPECT_EQ(plain.dxID->text(), QStringLiteral("2"));
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Propriétés du symbole"));
    // grab() renders the widget and so runs the drawing of symbol 2. No pixel is compared.
    plain.PaintBox1->grab();

    TSymbPropForm form(nullptr, *lib, true);
    form.ShowSymbol(2);
    form.show();
    EXPECT_TRUE(form.ScrollBar1->isVisible());
    form.BtnNext->click();
    EXPECT_EQ(form.dxID->text(), QStringLiteral("5"));
    EXPECT_EQ(form.dxType->text(), QStringLiteral("Source"));
    EXPECT_EQ(form.dxComplement->text(), QStringLiteral("Auto Transfo"));
    // The scroll bar carries the id and not the rank: symbol 5 is the third of the library, yet
    // the value is 5.
    EXPECT_EQ(form.ScrollBar1->value(), 5);
    EXPECT_FALSE(form.BtnNext->isEnabled());
    form.BtnFirst->click();
    EXPECT_EQ(form.dxID->text(), QStringLiteral("1"));
    EXPECT_EQ(form.dxGenre->text(), QStringLiteral("Disjoncteur Courbe C"));
    // Dragged to 4: on to 5, the next id that way; then to 3: back to 2.
    form.ScrollBar1->setValue(4);
    EXPECT_EQ(form.dxID->text(), QStringLiteral("5"));
    // The direction decides where a missing id leads. From 1, the value 4 lies ahead and gives 5;
    // from 5, the value 3 lies behind and gives 2, where a search forward would have given 5
    // again.
    form.ScrollBar1->setValue(3);
    EXPECT_EQ(form.dxID->text(), QStringLiteral("2"));
}

// A value without a label gives an empty text and no error, so callers can show the result as it
// is.
TEST(SymbolLabels, KindsAndComplementsAreNamedByFunctionAndKind)
{
    EXPECT_EQ(SymbolFunctionLabel(5), QStringLiteral("Accessoire protection/commande"));
    EXPECT_TRUE(SymbolFunctionLabel(8).isEmpty());
    EXPECT_EQ(SymbolKindLabel(3, 10), QStringLiteral("Tout"));
    // Function 4 has no label for this kind, yet its complements are named below: a complement
    // label does not need a kind label.
    EXPECT_TRUE(SymbolKindLabel(4, 1).isEmpty());
    EXPECT_EQ(SymbolKindLabel(6, 10), QStringLiteral("Arrivée Onduleur"));
    EXPECT_TRUE(SymbolKindLabel(6, 11).isEmpty());
    EXPECT_EQ(SymbolComplementLabel(3, 5, 12), QStringLiteral("Borne IRVE"));
    EXPECT_EQ(SymbolComplementLabel(3, 9, 6), QStringLiteral("Tenant Changement SLT"));
    // The same complement number reads differently under another function: 2 is "Tenant" here,
    // "Auto Transfo" for function 6, kind 1, and "Continuité Double" for function 0, kind 2.
    EXPECT_EQ(SymbolComplementLabel(3, 1, 2), QStringLiteral("Tenant"));
    EXPECT_EQ(SymbolComplementLabel(4, 3, 13), QStringLiteral("Compteur d'énergie + TC"));
    EXPECT_TRUE(SymbolComplementLabel(6, 2, 1).isEmpty());
    EXPECT_EQ(SymbolComplementLabel(5, 0, 5), QStringLiteral("Relais indépendant"));
}

} // namespace
