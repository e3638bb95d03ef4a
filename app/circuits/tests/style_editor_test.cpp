// The style editor's closing rule: a name or an identifier another style
// already has (a built-in short name too) keeps the editor open.
#include "circuits/style_editor_model.h"
#include "circuits/style_service.h"
#include "style_fixture.h"

using namespace fer;
using namespace fer::styletest;

namespace {

// A case gives the texts typed in the editor and the exact message expected back, so a changed
// wording fails as well as a changed decision.
struct TClosingCase {
    const char* label;
    bool newStyle;
    const char* name;
    const char* ident;
    const char* refusal; // empty: accepted
};

class StyleEditorClosing : public StyleFixture, public ::testing::WithParamInterface<TClosingCase> {};

TEST_P(StyleEditorClosing, RefusesNamesOtherStylesHave)
{
    // Both styles go into the library that the owner reads, so their names and identifiers are the
    // ones that can collide.
    auto a = UserStyle(2, QStringLiteral("PA"), QStringLiteral("Prise A"));
    auto b = UserStyle(3, QStringLiteral("EB"), QStringLiteral("Eclairage B"));
    WriteStyles(Library(), {a.get(), b.get()});
    TStyleDef def(nullptr);
    TStyleEditorOwner owner;
    def.ListeStyles(owner.LstStyles, true, 39);
    owner.FileSty = Library();
    owner.StyleDef = &def;
    const TClosingCase& k = GetParam();
    // The edited style is a copy of "PA" / "Prise A". With newStyle false these are its own names
    // and pass, while with newStyle true the stored "Prise A" counts as another style and is
    // refused.
    auto edited = std::make_unique<TStyle>(*a);
    TStyleEditorModel model(*edited, k.newStyle, owner, TStyleEditorSources{});
    model.Show();
    model.SetModified();
    EXPECT_EQ(model.CloseRefusal(QString::fromUtf8(k.name), QString::fromUtf8(k.ident)), QString::fromUtf8(k.refusal));
}

// The message quotes the stored text and not the typed one: "eb" is refused as 'EB'. "PC" collides
// although the library holds no such style, and a name of two spaces counts as no name.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleEditorClosing,
    ::testing::Values(TClosingCase{"NewUnique", true, "Prise 16A", "P16", ""},
                      TClosingCase{"NewSameName", true, "Prise A", "P17", "Le style 'Prise A' existe déjà ! (C101)"},
                      TClosingCase{"NewBuiltInShortName", true, "Prise 20A", "PC", "Le style 'PC' existe déjà ! (C101)"},
                      TClosingCase{"NewSameIdentAnyCase", true, "Prise 20A", "eb", "Le style 'EB' existe déjà ! (C101)"},
                      TClosingCase{"NoName", true, "  ", "P18", "Donnez un nom au style"},
                      TClosingCase{"ModifiedKeepsItsOwnNames", false, "Prise A", "PA", ""},
                      TClosingCase{"ModifiedTakesAnotherName", false, "Eclairage B", "PA",
                                   "Le style 'Eclairage B' existe déjà ! (C101)"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
