// What the drawing of a diagram's text does: played as it is, drawn expanded or suppressed.
#include "mainwindow/folio_text_hook.h"
#include "mainwindow/image_text_fields.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbols.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks what becomes of a text when a symbol is drawn on a diagram. The parameterised cases call
// the decision function alone; the later tests install the program-wide hook and play a real
// metafile through it, then read the text records that the drawing left in a recorded page. Since
// the hook is shared by the program, each test that uses it resets it before and after.
struct FolioCase {
    const char* name;
    const char* text;
    bool withExpander;
    bool dealtWith;
    const char* drawn;
};

// A stand-in expansion: "@DIC12" becomes "Calibre", another table empties the text (dealt with).
QString expand(const QString& text, bool& handled)
{
    // Sets `handled` and returns no text: the reference has been dealt with and nothing is to be
    // drawn for it.
    if (text.contains(QLatin1String("@CIR"))) {
        handled = true;
        return {};
    }
    QString out = text;
    out.replace(QStringLiteral("@DIC12"), QStringLiteral("Calibre"));
    return out;
}

class FolioText : public ::testing::TestWithParam<FolioCase> {};

TEST_P(FolioText, Decision)
{
    const FolioCase& c = GetParam();
    // A default-constructed expander stands for a program that has none to offer.
    const TFolioTextDecision d =
        DecideFolioText(QString::fromUtf8(c.text), c.withExpander ? TImageTextExpander(expand) : TImageTextExpander());
    EXPECT_EQ(d.dealtWith, c.dealtWith);
    EXPECT_EQ(d.drawn, QString::fromUtf8(c.drawn));
}

// "@DIC" has no number, so the expansion above returns it unchanged; a reference still left in the
// text then suppresses it, with dealtWith true and nothing drawn. Without an expander the whole of
// "Prise @DIC12" goes, not just its reference. Only the empty text is left to be played as it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, FolioText,
    ::testing::Values(FolioCase{"EmptyIsPlayed", "", true, false, ""},
                      FolioCase{"PlainTextIsDrawnUnchanged", "Prise", true, true, "Prise"},
                      FolioCase{"ReferenceIsExpanded", "Prise @DIC12", true, true, "Prise Calibre"},
                      FolioCase{"OtherTableDrawsNothing", "@CIR5", true, true, ""},
                      FolioCase{"UnexpandedReferenceIsSuppressed", "@DIC", true, true, ""},
                      FolioCase{"WithoutExpansionReferencesAreSuppressed", "Prise @DIC12", false, true, ""}),
    [](const ::testing::TestParamInfo<FolioCase>& info) { return std::string(info.param.name); });

TEST(FolioTextHook, InstalledHookDecides)
{
    ResetFolioTextHook();
    EXPECT_FALSE(FolioTextHook());
    InstallFolioTextHook(expand);
    ASSERT_TRUE(FolioTextHook());
    EXPECT_EQ(FolioTextHook()(QStringLiteral("@DIC12")).drawn, QStringLiteral("Calibre"));
    ResetFolioTextHook();
}

// The texts a symbol's metafile leaves in a recorded page once played through the hook.
QStringList TextsDrawn(const TSymbole& symbol)
{
    // The drawing is recorded instead of painted on a screen. The canvas lives in the inner block,
    // so it is destroyed before the records are read.
    platform::TMetafile page(400, 400, 96, 96);
    {
        platform::TMetafileCanvas canvas(page);
        symbol.Draw(canvas.painter(), QRect(0, 0, 400, 400), false, Qt::black);
    }
    QStringList texts;
    // Text can be recorded in the wide or in the 8-bit form of the record; both are collected, in
    // drawing order.
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW || r.Type == platform::emr::EXTTEXTOUTA)
            texts << r.Text;
    return texts;
}

TEST(FolioTextHook, SymbolTextsAreDrawnExpandedOrSuppressed)
{
    platform::test_support::app();
    QString error;
    TSymbole symbol;
    // This function and genre decide which line entry 27 gives: here the line of index 6.
    symbol.FsFnc = 1;
    symbol.FGenre = 14;
    symbol.FIsEmpty = false;
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<line x1="0" y1="0" x2="100" y2="100" stroke="black" stroke-width="3"/>
<text x="5" y="20" font-size="10">Prise @DIC12</text>
<text x="5" y="40" font-size="10">Sortie</text>
<text x="5" y="60" font-size="10">@CI 5</text>
<text x="5" y="80" font-size="10">@DIC27</text>
</svg>)";
    auto meta = std::make_shared<platform::TMetafile>();
    ASSERT_TRUE(meta->LoadFromEmf(RenderSvgSymbol(svg, error))) << error.toStdString();
    symbol.FMeta = meta;
    TImageTextSources sources;
    sources.IsTable = [](const QString& sig) { return sig == QLatin1String("CI"); };
    // Only entry 12 has a label. Entry 27 gives an empty one, so the text drawn for it can only
    // come from the pick list.
    sources.DicLabel = [](int n) { return n == 12 ? QStringLiteral("Calibre") : QString(); };
    // Eight lines numbered from 0, so "ligne 6" is the seventh and its text shows directly which
    // index was taken.
    sources.DicPickList = [](int) {
        QStringList lines;
        for (int i = 0; i < 8; ++i)
            lines << QStringLiteral("ligne %1").arg(i);
        return lines;
    };
    ResetFolioTextHook();
    // Without the hook every text is played as written.
    EXPECT_EQ(TextsDrawn(symbol), (QStringList{"Prise @DIC12", "Sortie", "@CI 5", "@DIC27"}));
    InstallFolioTextHook(ImageTextExpander(sources));
    // The reference to another table draws nothing; entry 27 follows the
    // function and genre of the symbol being drawn.
    EXPECT_EQ(TextsDrawn(symbol), (QStringList{"Prise Calibre", "Sortie", "ligne 6"}));
    // Neither the hook nor the metafile is touched here. The changed result shows that the
    // function is read at each drawing; with function 2, entry 27 draws nothing.
    symbol.FsFnc = 2;
    EXPECT_EQ(TextsDrawn(symbol), (QStringList{"Prise Calibre", "Sortie"}));
    ResetFolioTextHook();
    // Resetting the folio hook must also empty the hook of the metafile player, or later drawings
    // would still have their texts changed.
    EXPECT_FALSE(MetafileTextHook());
}

} // namespace
