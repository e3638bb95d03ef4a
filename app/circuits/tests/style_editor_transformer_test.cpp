// The transformer rules of the style editor: the circuit's first attribute
// follows the transformer type and the UPS of the board style.
#include "circuits/style_editor_model.h"
#include "style_fixture.h"

using namespace fer;
using namespace fer::styletest;

namespace {

class StyleEditorTransformer : public StyleFixture {
protected:
    std::unique_ptr<TStyle> style = UserStyle(9, QStringLiteral("TR"), QStringLiteral("Transfo BT"));
    TStyleEditorOwner owner;
};

// Attribute 0: no UPS; 1: with a UPS; 3: an isolating transformer; 4: a
// separate neutral (type 2). Choosing the type keeps the UPS of a board style
// that has one unless the type takes the attribute itself.
TEST_F(StyleEditorTransformer, TheTypeChosenGivesTheAttributeAndKeepsTheUps)
{
    const struct {
        bool ups;
        std::uint8_t type;
        std::uint8_t attr1;
    } cases[] = {{false, 0, 0}, {true, 0, 1}, {false, 1, 3}, {true, 1, 3}, {false, 2, 4}, {true, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "UPS " << c.ups << " type " << int(c.type));
        TStyle edited = *style;
        edited.ReceptTab.AvecASI = c.ups;
        edited.ReceptTab.TypeTransfo = c.type;
        edited.Circuit.Attr1 = 2;
        TStyleEditorModel model(edited, true, owner, TStyleEditorSources{});
        model.Show();
        model.TypeTrChanged();
        EXPECT_EQ(model.Style().Circuit.Attr1, c.attr1);
        EXPECT_EQ(bool(model.Style().ReceptTab.AvecASI), c.ups) << "the UPS box stays as it was";
    }
}

// The UPS box and the attribute agree both ways.
TEST_F(StyleEditorTransformer, TheUpsBoxSetsTheAttributeAndTheAttributeTheBox)
{
    TStyle edited = *style;
    TStyleEditorModel model(edited, true, owner, TStyleEditorSources{});
    model.Show();
    model.AsiTrClicked(true);
    EXPECT_EQ(model.Style().Circuit.Attr1, 1);
    model.Style().ReceptTab.TypeTransfo = 1;
    model.AsiTrClicked(false);
    EXPECT_EQ(model.Style().Circuit.Attr1, 3) << "back to the isolating transformer";
    model.Style().Circuit.Attr1 = 2;
    model.Attr1Changed();
    EXPECT_TRUE(model.Style().ReceptTab.AvecASI);
    model.Style().Circuit.Attr1 = 0;
    model.Attr1Changed();
    EXPECT_FALSE(model.Style().ReceptTab.AvecASI);
    EXPECT_EQ(model.Style().ReceptTab.TypeTransfo, 0);
}

} // namespace
