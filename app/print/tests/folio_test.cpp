// The folio templates: their script and dictionary, the parameters read by
// the printers, the field texts and their boxes, the languages, and a folio
// document of the shipped A4 template printed to PDF and saved as metafiles.
#include "dxfexport/dxf_export.h"
#include "helpers/dxf_export_flag.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "print/folio/folio.h"
#include "print/folio/folio_rows.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/print_globals.h"
#include "print/framework/folio_template_check.h"
#include "print/framework/printer_out_folio.h"
#include "print_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace fer;
using namespace fer::print_test;

namespace {

// Returns the path so that a call can be nested in ImportFromFile. The failure check is an EXPECT
// because gtest's ASSERT macros need a function returning void. An existing file is replaced,
// which the last test uses to edit a template between two imports, and the text is written as
// UTF-8.
QString writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    return path;
}

// FERLAN_STAGE_DIR must be a string literal, joined to the rest of the folder at compile time; the
// tests that use this path need the templates staged there.
QString shippedTemplate(const QString& name) { return QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/") + name; }

struct Folio : PdfPrinterFixture {};

// A right or bottom of -1 is counted from the folio's size: 2100 - 5 = 2095 and 2970 - 5 = 2965.
// The rectangle lives in the parameter text, so SetFreeRect must write back the same
// "left,top,right,bottom" form that FreeRect reads.
TEST_F(Folio, FreeRectOfMinusOneReachesTheFolioEdgesLessFive)
{
    TFolio folio;
    folio.SetSize(2100, 2970);
    folio.FParams.Add(QStringLiteral("@FREERECT=10,20,-1,-1"));
    EXPECT_EQ(folio.FreeRect(), TPageRect(10, 20, 2095, 2965));
    folio.SetFreeRect({1, 2, 3, 4});
    EXPECT_EQ(folio.FParams.Values(QStringLiteral("@FREERECT")), QStringLiteral("1,2,3,4"));
}

// `name` becomes the last part of the test's name, so it must be unique among the cases and made
// of letters and digits.
struct ValuesCase {
    const char* name;
    QString line;
    QStringList values;
};

class ScriptLine : public ::testing::TestWithParam<ValuesCase> {};

// GetValues is static and fills the caller's list: the command or parameter name first, then its
// values with the blanks around them removed.
TEST_P(ScriptLine, SplitsIntoItsWordAndValues)
{
    QStringList list;
    TFolio::GetValues(GetParam().line, list);
    EXPECT_EQ(list, GetParam().values);
}

// A blank ends the first word, a comma does not: "LINETO 10, 20" gives three items, but "@PARAM,a"
// stays one. A comment after a command is dropped, while a line that is a comment from its start
// is kept whole as a single item. A line of blanks gives an empty list, so a caller cannot count
// on a first item.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLine,
    ::testing::Values(ValuesCase{"CommandAndValues", "  LINETO 10, 20\t", {"LINETO", "10", "20"}},
                      ValuesCase{"TrailingComment", "MOVETO 1,2 ; départ", {"MOVETO", "1", "2"}},
                      ValuesCase{"CommentLine", "; un commentaire", {"; un commentaire"}},
                      ValuesCase{"NameAlone", "@PARAM", {"@PARAM"}},
                      ValuesCase{"NameFollowedByAComma", "@PARAM,a", {"@PARAM,a"}},
                      ValuesCase{"Empty", "   ", {}}),
    [](const ::testing::TestParamInfo<ValuesCase>& i) { return std::string(i.param.name); });

// The blank after the name separates it from its value, so "@DebCol 40, 50" is read back as a
// point, and "@SANS,BLANC" is a name as a whole, as in the "@PARAM,a" case above.
TEST_F(Folio, ScriptLinesThatAreNoCommandBecomeParameters)
{
    const QString file = writeFile(this->file("params.inf"), QStringLiteral("BEGIN\n@LargCol 120\n@DebCol 40, 50\n@VIDE\n"
                                                                            "@SANS,BLANC\nEND\n[FRA]\n#TITLE=t\n"));
    TFolio folio;
    folio.ImportFromFile(file);
    EXPECT_EQ(folio.LargCols(), 120);
    EXPECT_EQ(folio.DebCol(), QPoint(40, 50));
    // Values gives an empty string for a parameter without a value, which would look the same as
    // an absent one, so the presence of the name is checked by its index first.
    EXPECT_EQ(folio.FParams.IndexOfName(QStringLiteral("@VIDE")) >= 0, true);
    EXPECT_EQ(folio.FParams.Values(QStringLiteral("@VIDE")), QString());
    EXPECT_GE(folio.FParams.IndexOfName(QStringLiteral("@SANS,BLANC")), 0);
}

TEST_F(Folio, PaletteColoursOfThePenAndNamedColoursAskedOfTheOwner)
{
    const QString file = writeFile(this->file("colours.inf"),
                                   QStringLiteral("BEGIN\nPENCOLOR 25\nLINETO 100,100\nPENCOLOR ROUGE\nLINETO 200,200\nEND\n"
                                                  "[FRA]\n#TITLE=t\n"));
    TFolio folio;
    QStringList asked;
    // Set before the import, because the script is run while it is imported and its colours are
    // asked for then. A number is settled by the palette and never reaches this callback; a name
    // such as ROUGE does.
    folio.FOnGetPenColor = [&](QObject*, const QString& c) -> uint32_t {
        asked << c;
        return 0x0000FF; // red
    };
    folio.ImportFromFile(file);
    EXPECT_EQ(asked, QStringList({"ROUGE"}));
    QVector<uint32_t> pens;
    // A pen may be recorded in either of the two record types. The mask keeps the three colour
    // bytes and drops the high byte, so that both sides compare as plain colours.
    for (const platform::TMetaRecord& r : folio.Metafile().Records())
        if (r.Type == platform::emr::CREATEPEN || r.Type == platform::emr::EXTCREATEPEN)
            pens << (r.Pen.Color & 0xFFFFFF);
    // Entry 25 is taken as the last entry of the palette, 20.
    EXPECT_EQ(pens, QVector<uint32_t>({platform::ColorRef(FolioPaletteColor(20)) & 0xFFFFFF, 0x0000FF}));
}

// The script has a frame rectangle, so the folio is not empty, yet without a language section such
// as "[FRA]" Draw must leave the page without records. The error belongs to loading: it is already
// there before Draw is called.
TEST_F(Folio, ATemplateWithoutLanguageLoadsButDrawsNothingAndIsToldOnce)
{
    const QString file = writeFile(this->file("mute.inf"), QStringLiteral("BEGIN\nFRAMERECT 0,0,100,100\nEND\n[GENERAL]\n#VERSION=4\n"));
    TFolio folio;
    folio.ImportFromFile(file);
    ASSERT_EQ(folio.LoadErrors.size(), 1);
    EXPECT_TRUE(folio.LoadErrors[0].contains(QLatin1String("mute.inf")));
    EXPECT_FALSE(folio.IsEmpty());
    // 254 units to the inch make one unit a tenth of a millimetre, so 2100 × 2970 is an A4 page.
    platform::TMetafile page(2100, 2970, 254, 254);
    {
        platform::TMetafileCanvas c(page);
        folio.Draw(c.canvas(), {0, 0, 2100, 2970});
    }
    EXPECT_TRUE(page.IsEmpty());
    // The version 4 page of a portrait template without size is A4.
    EXPECT_EQ(folio.FFolioWidth, 2100);
    EXPECT_EQ(folio.FFolioHeight, 2970);
}

// Two kinds of failure end in the same list: a command whose number cannot be read, told with the
// template's name, and a background that cannot be drawn, told with the drawing's own name.
TEST_F(Folio, UnreadableTemplatesAndBackgroundsAreToldWithTheFileName)
{
    TFolio folio;
    folio.ImportFromFile(writeFile(file("bad.inf"), QStringLiteral("BEGIN\nLINETO x,1\nEND\n[FRA]\n#TITLE=t\n")));
    ASSERT_FALSE(folio.LoadErrors.isEmpty());
    EXPECT_TRUE(folio.LoadErrors[0].contains(QLatin1String("bad.inf")));
    writeFile(file("fond.dwg"), QStringLiteral("AC1015"));
    TFolio cad;
    cad.ImportFromFile(writeFile(file("cad.inf"), QStringLiteral("BEGIN\nDRAWMETAFILE 0,0,fond.dwg\nEND\n[GENERAL]\n"
                                                                 "#VERSION=4\n[FRA]\n#TITLE=t\n")));
    ASSERT_FALSE(cad.LoadErrors.isEmpty());
    // The errors are joined because the one naming the drawing need not be the first.
    EXPECT_TRUE(cad.LoadErrors.join(QString()).contains(QLatin1String("fond.dwg")));
}

// With nothing loaded there is no current language, marked by -1, and no proportions to keep, so
// SetMapRect gives back the target unchanged.
TEST_F(Folio, MissingFileLeavesAnEmptyFolio)
{
    TFolio folio;
    folio.ImportFromFile(file("absent.inf"));
    EXPECT_TRUE(folio.IsEmpty());
    EXPECT_EQ(folio.FCurrentLanguage, -1);
    EXPECT_EQ(folio.SetMapRect({0, 0, 50, 50}), TPageRect(0, 0, 50, 50));
}

// The height binds. A 2100 × 2970 folio in a target 2100 high is scaled by 2100 / 2970, about 1485
// wide, which leaves about 742 on the left. FCenter has to be set before SetMapRect, which
// computes the place.
TEST_F(Folio, MappingCentresAPortraitFolioInALandscapeTarget)
{
    TFolio folio;
    folio.ImportFromFile(shippedTemplate(QStringLiteral("A4_Portrait.inf")));
    folio.FCenter = true;
    const TPageRect r = folio.SetMapRect({0, 0, 2970, 2100});
    EXPECT_EQ(r.Height(), 2100);
    EXPECT_EQ(r.Left, (2970 - r.Width()) / 2);
    EXPECT_EQ(r.Top, 0);
}

TEST_F(Folio, TheShippedTemplatesHaveTheirFrameLanguagesAndModels)
{
    // Both orientations must satisfy the same checks; the trace names the template in a failure
    // message.
    for (const char* name : {"A4_Portrait.inf", "A4_Paysage.inf"}) {
        SCOPED_TRACE(name);
        TFolio folio;
        folio.ImportFromFile(shippedTemplate(QString::fromLatin1(name)));
        EXPECT_TRUE(folio.LoadErrors.isEmpty()) << folio.LoadErrors.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(folio.FVersion, 4);
        EXPECT_TRUE(folio.FFondFolioPresent);
        EXPECT_EQ(folio.FLanguages.size(), 2);
        EXPECT_TRUE(folio.Models(1));
        EXPECT_TRUE(folio.Models(256));
        // The factor that turns the numbers of a field's format into page units, the same 2.27
        // that the field format tests below pass in.
        EXPECT_DOUBLE_EQ(folio.FFactEchelleTxt, 2.27);
        EXPECT_EQ(folio.FParams.Values(QStringLiteral("@NbreInd")), QStringLiteral("3"));
    }
}

// The texts drawn on a recorded page, with their reference points and the
// character heights of the fonts they are drawn in, in the order drawn.
struct Drawn {
    QString text;
    QPoint at;
    int fontHeight = 0;
};

// The page is played instead of its records being read directly, because a text record does not
// hold its font: the height is known from the font selected at that moment. The callback returns
// true to let a record take effect, which keeps the selected font current, and false for a text
// once it is noted. The small image is there to give the painter a target; its pixels are not
// looked at.
QVector<Drawn> RecordedTexts(const platform::TMetafile& page)
{
    QVector<Drawn> out;
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    platform::PlayMetafile(painter, page, QRectF(0, 0, page.Width(), page.Height()),
                           [&out](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
                               if (r.Type != platform::emr::EXTTEXTOUTW)
                                   return true;
                               // The sign of a font height in GDI tells how it is measured, so the
                               // absolute value is kept for comparing.
                               out << Drawn{r.Text, r.P1, std::abs(player.SelectedFont().Height)};
                               return false;
                           });
    return out;
}

// The texts of a shipped background's title and revision blocks (captions
// and fields), each with its place and character height, in the order drawn.
QStringList TitleBlockTexts(const QString& frame)
{
    // Captions are matched whole, whereas fields are matched by prefix, since a number follows
    // "@CA ", "@IND " or "@ETD ". Texts outside the two sets belong to the particular folio and
    // are left out of the comparison.
    static const QStringList captions = {"#IND",      "#DATEIND", "#MODIF", "#BUREAU", "#CLIENT",   "#TITRE",
                                         "#DOCUMENT", "#DATE",    "#AFFAIRE", "#PLAN", "#REVISION", "#FOLIO"};
    platform::TMetafile mf;
    QString error;
    EXPECT_TRUE(mf.LoadFromFile(frame, &error)) << error.toStdString();
    QStringList texts;
    for (const Drawn& d : RecordedTexts(mf)) {
        // The part before "|" decides whether the text counts, but the entry built below holds the
        // full text, so a different format specification is a difference as well.
        const QString code = d.text.section(QLatin1Char('|'), 0, 0);
        if (captions.contains(code) || code.startsWith(QLatin1String("@CA ")) ||
            code.startsWith(QLatin1String("@IND ")) || code.startsWith(QLatin1String("@ETD ")))
            texts << QStringLiteral("%1 at %2,%3 height %4").arg(d.text).arg(d.at.x()).arg(d.at.y()).arg(d.fontHeight);
    }
    return texts;
}

// Every curve and study folio has the title block of the folio of its
// orientation: the same captions and fields at the same places and sizes.
TEST_F(Folio, TheStudyFoliosHaveTheTitleBlockOfTheirOrientation)
{
    const struct {
        const char* frame;
        const char* reference;
    } frames[] = {
        {"A4_Selectivite_Cadre.emf", "A4_Paysage_Cadre.emf"},
        {"A4_CourbesCircuit_Cadre.emf", "A4_Paysage_Cadre.emf"},
        {"A4_SelectiviteHTBT_Cadre.emf", "A4_Paysage_Cadre.emf"},
        {"A4_InfoArmoire_Cadre.emf", "A4_Paysage_Cadre.emf"},
        {"A4_ArcFlash_Cadre.emf", "A4_Paysage_Cadre.emf"},
        {"A4_FicheCircuit_Cadre.emf", "A4_Portrait_Cadre.emf"},
        {"A4_FicheSource_Cadre.emf", "A4_Portrait_Cadre.emf"},
        {"A4_FicheSourceDC_Cadre.emf", "A4_Portrait_Cadre.emf"},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.frame);
        const QStringList reference = TitleBlockTexts(shippedTemplate(QString::fromLatin1(f.reference)));
        // The expected count keeps the comparison from passing on nothing: a frame that could not
        // be read would give an empty list, and two empty lists are equal.
        ASSERT_EQ(reference.size(), 24) << reference.join(QLatin1Char('\n')).toStdString();
        // Joined with line breaks so that gtest shows which entry differs, not just that the lists
        // do.
        EXPECT_EQ(TitleBlockTexts(shippedTemplate(QString::fromLatin1(f.frame))).join(QLatin1Char('\n')).toStdString(),
                  reference.join(QLatin1Char('\n')).toStdString());
    }
}

// The hook has three outcomes, taken in turn here. A text without "@" is left as it is; with
// ConvertingFolio set, a code is replaced by that folio's language entry; with no folio set, the
// code goes to the fallback.
TEST_F(Folio, CadTextsOfTheFolioDrawingItsBackgroundAreTranslated)
{
    TFolio folio;
    folio.ImportFromFile(shippedTemplate(QStringLiteral("A4_Portrait.inf")));
    QString text = QStringLiteral("#TITRE");
    CadTextSubstitutionHook(text); // no "@": untouched
    EXPECT_EQ(text, QStringLiteral("#TITRE"));
    folio.FLanguages.at(0)->Entries.Add(QStringLiteral("@CLIENT=Client de l'affaire"));
    ConvertingFolio = &folio;
    text = QStringLiteral("@CLIENT");
    CadTextSubstitutionHook(text);
    EXPECT_EQ(text, QStringLiteral("Client de l'affaire"));
    // ConvertingFolio is a global pointing at a local folio: left set, it would outlive the folio
    // and keep the next call from reaching the fallback.
    ConvertingFolio = nullptr;
    QString seen;
    CadTextSubstitutionFallback = [&](QString& t) { seen = t; };
    text = QStringLiteral("@REP");
    CadTextSubstitutionHook(text);
    EXPECT_EQ(seen, QStringLiteral("@REP"));
    // The fallback captures the local `seen` by reference, so it must be cleared before the test
    // returns.
    CadTextSubstitutionFallback = nullptr;
}

TEST_F(Folio, ADxfBackgroundIsDrawnWithItsFieldCodesTranslated)
{
    // A minimal DXF: $INSUNITS 4 declares millimetres, a closed outline of 210 × 297 gives the
    // extent, and one text holds the field code. At ten page units to the millimetre the outline
    // becomes the 2100 × 2970 checked after drawing.
    writeFile(file("fond.dxf"),
              QStringLiteral("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                             "0\nSECTION\n2\nENTITIES\n"
                             "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n210\n20\n0\n"
                             "10\n210\n20\n297\n10\n0\n20\n297\n"
                             "0\nTEXT\n8\n0\n10\n20\n20\n20\n40\n5\n1\n@CLIENT\n"
                             "0\nENDSEC\n0\nEOF\n"));
    TFolio folio;
    folio.ImportFromFile(writeFile(file("cad.inf"), QStringLiteral("BEGIN\nDRAWMETAFILE 0,0,fond.dxf\nEND\n"
                                                                   "[GENERAL]\n#VERSION=4\n[FRA]\n#TITLE=t\n")));
    EXPECT_TRUE(folio.LoadErrors.isEmpty()) << folio.LoadErrors.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(folio.FLanguages.isEmpty());
    // The entry is added after the import and before Draw, so finding its text on the page shows
    // that the codes are translated with the entries as they stand when the folio is drawn.
    folio.FLanguages.at(0)->Entries.Add(QStringLiteral("@CLIENT=Client de l'affaire"));
    EXPECT_TRUE(folio.AcadFile);
    // A CAD background takes a text factor of 1, unlike the 2.27 of the shipped templates.
    EXPECT_DOUBLE_EQ(folio.FFactEchelleTxt, 1.0);
    platform::TMetafile page(2100, 2970, 254, 254);
    {
        platform::TMetafileCanvas c(page);
        folio.Draw(c.canvas(), {0, 0, 2100, 2970});
    }
    EXPECT_TRUE(folio.FFondFolioPresent);
    EXPECT_EQ(folio.GraphicWidth, 2100);
    EXPECT_EQ(folio.GraphicHeight, 2970);
    // Draw must leave no trace of the conversion: a pointer still set would make
    // CadTextSubstitutionHook translate the texts of a later, unrelated drawing with this folio.
    EXPECT_EQ(ConvertingFolio, nullptr);
    EXPECT_FALSE(folio.FConvertingFolio);
    QStringList texts;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Client de l'affaire"))) << texts.join(QLatin1Char('|')).toStdString();
    // Drawn as a picture into a rectangle, too; other files are not.
    platform::TMetafile picture(1000, 1000, 254, 254);
    {
        platform::TMetafileCanvas c(picture);
        EXPECT_TRUE(TFolio::DrawImage(c.canvas(), {0, 0, 500, 500}, file("fond.dxf")));
        EXPECT_FALSE(TFolio::DrawImage(c.canvas(), {0, 0, 500, 500}, file("fond.dwg")));
        // The template exists on disk, so it is refused for its kind and not for being absent.
        EXPECT_FALSE(TFolio::DrawImage(c.canvas(), {0, 0, 500, 500}, file("cad.inf")));
    }
    EXPECT_FALSE(picture.IsEmpty());
}

// ---- field texts

struct FormatCase {
    // `box` counts when `hasBox` is true; the test does not compare it otherwise, so a
    // specification without a box leaves its value open.
    const char* name;
    QString spec;
    bool hasBox;
    TPageRect box;
    bool right;
};

class FieldFormat : public ::testing::TestWithParam<FormatCase> {};

// The reference point 1000,500 and the factor 2.27 are the same for all cases, so the expected
// boxes can be worked out by hand from the numbers of the specification.
TEST_P(FieldFormat, GivesTheBoxOfTheSpecification)
{
    const FormatCase& c = GetParam();
    const TFieldFormat f = ParseFieldFormat(c.spec, 1000, 500, 2.27);
    EXPECT_EQ(f.hasBox, c.hasBox);
    if (c.hasBox) {
        EXPECT_EQ(f.box, c.box);
    }
    EXPECT_EQ(f.right, c.right);
}

// Two numbers are a size from the reference point: 1000 + 300 × 2.27 = 1681 and 500 + 40 × 2.27 =
// 590.8, rounded to 591. Four numbers are a rectangle of their own, to which the point is not
// added: 10, 20, 110, 60 become 23, 45, 250, 136. One or three numbers, or four zeros, give no
// box. The letter R sets `right`, with or without a blank after it.
INSTANTIATE_TEST_SUITE_P(
    Specs, FieldFormat,
    ::testing::Values(FormatCase{"SizeForm", "R 300 40", true, {1000, 500, 1681, 591}, true},
                      FormatCase{"RectangleForm", "10 20 110 60", true, {23, 45, 250, 136}, false},
                      FormatCase{"NumbersRightAfterALetter", "R300 40", true, {1000, 500, 1681, 591}, true},
                      FormatCase{"ThreeNumbersNoBox", "C 1 2 3", false, {}, false},
                      FormatCase{"OneNumberNoBox", "J 5", false, {}, false},
                      FormatCase{"ZeroBoxIsNoBox", "0 0 0 0", false, {}, false},
                      FormatCase{"LetterAloneNoNumber", "C", false, {}, false}),
    [](const ::testing::TestParamInfo<FormatCase>& i) { return std::string(i.param.name); });

// A band of field rows: a row whose fields all print blank goes with its
// labels, the rows below move up into the places of the rows above them; a
// heading (no field) and a row with a value stay.
TEST(BandRows, ARowWithoutValueGoesAndTheRowsBelowMoveUp)
{
    // The key is the row's place; the first flag tells that the row has a field, the second that
    // one of its fields printed something. A row is dropped when the first is true and the second
    // false, as at 380 and 420.
    QMap<int, TBandRow> rows;
    rows[300] = {false, false}; // heading
    rows[340] = {true, true};
    rows[380] = {true, false}; // nothing applies
    rows[420] = {true, false};
    rows[460] = {true, true};
    rows[500] = {false, false}; // heading
    const QHash<int, int> at = CompactRows(rows);
    // The remaining rows take the existing places in order, not a shift by a fixed distance: 460
    // gets the place 380 and the heading at 500 gets 420. Dropped rows have no entry in the
    // result.
    const QHash<int, int> expected{{300, 300}, {340, 340}, {460, 380}, {500, 420}};
    EXPECT_EQ(at, expected);
    // Every row printed: each in its place.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        it->printed = true;
    // A row wrongly dropped would read as -1, which is no row's place, so it cannot pass for one
    // that stayed.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        EXPECT_EQ(CompactRows(rows).value(it.key(), -1), it.key());
}

// Exactly two numbers are needed, the top smaller than the bottom; blanks around them do not
// matter. Anything else gives no band instead of a partly read one, so a caller must test the
// result before using it.
TEST(BandRows, TheBandReadsAsTopAndBottom)
{
    EXPECT_EQ(ParseRowBand(QStringLiteral("290,1220")), std::optional(std::pair(290, 1220)));
    EXPECT_EQ(ParseRowBand(QStringLiteral(" 290 , 1220 ")), std::optional(std::pair(290, 1220)));
    for (const char* bad : {"", "290", "1220,290", "a,b", "1,2,3"})
        EXPECT_FALSE(ParseRowBand(QString::fromLatin1(bad)).has_value()) << bad;
}

// Numbers are gathered back from the end of the text, four at most, which is what a rectangle
// needs: "1 2 3 4 5" loses its 1. In "J-5 7" the reading stops at the minus, so the 5 comes out
// positive.
TEST(FieldText, TrailingNumbersStopAtASign)
{
    EXPECT_EQ(TrailingNumbers(QStringLiteral("J-5 7")), QList<int>({5, 7}));
    EXPECT_EQ(TrailingNumbers(QStringLiteral("1 2 3 4 5")), QList<int>({2, 3, 4, 5}));
    EXPECT_EQ(TrailingNumbers(QStringLiteral("C")), QList<int>());
}

// The texts a field draws on a recorded page.
QVector<Drawn> drawField(TFolio* folio, const QString& oldText, const QString& value, int x = 100, int y = 100)
{
    platform::TMetafile page(2100, 2970, 254, 254);
    {
        // The canvas ends with this scope, before the recorded page is played back.
        platform::TMetafileCanvas c(page);
        QFont f(QStringLiteral("Arial"));
        // The starting font of 40 is the same one the centring test measures with; changing it
        // here alone would break that test's expected place.
        f.setPixelSize(40);
        c.canvas().SetFont(f);
        // `oldText` is the text standing in the template, with its code and format, and `value` is
        // what is printed in its place. A null folio is accepted here, so a field can be tried
        // without a template.
        FolioDrawText(c.canvas(), x, true, folio, nullptr, nullptr, value, oldText, y);
    }
    return RecordedTexts(page);
}

TEST(FieldText, CentredOnTheTemplateTextsWidthWithoutABox)
{
    platform::test_support::app();
    platform::TMetafile scratch(10, 10, 254, 254);
    platform::TMetafileCanvas c(scratch);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(40);
    c.canvas().SetFont(f);
    // The width of the whole template text counts, format included. The value is then moved right
    // by half the difference of the two widths, and the tolerance of 1 covers rounding.
    const int templateWidth = c.canvas().TextWidth(QStringLiteral("@TITRE_LONG|C"));
    const int valueWidth = c.canvas().TextWidth(QStringLiteral("Ab"));
    const QVector<Drawn> d = drawField(nullptr, QStringLiteral("@TITRE_LONG|C"), QStringLiteral("Ab"));
    ASSERT_EQ(d.size(), 1);
    EXPECT_NEAR(d[0].at.x(), 100 + (templateWidth - valueWidth) / 2, 1);
    EXPECT_EQ(d[0].at.y(), 100);
}

TEST(FieldText, OhmsAreDrawnAsTheOmega)
{
    platform::test_support::app();
    const QVector<Drawn> d = drawField(nullptr, QStringLiteral("@R"), QStringLiteral("12 Ohms"));
    // The pieces are put together before the search, since a value with a symbol may be drawn as
    // more than one text.
    QString all;
    for (const Drawn& x : d)
        all += x.text;
    EXPECT_TRUE(all.contains(QChar(0x03A9))) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1String("Ohms")));
}

TEST(FieldText, AValueTooLongShrinksNoFurtherThanTheSmallestHeight)
{
    platform::test_support::app();
    TFolio folio;
    // With this factor "JN 40 10" is a box of about 91 × 23 units, far too narrow for the value,
    // so the shrinking has to be ended by the smallest height and not by a fit.
    folio.FFactEchelleTxt = 2.27;
    const QString value = QStringLiteral("Tableau général basse tension du bâtiment administratif, niveau zéro");
    const QVector<Drawn> d = drawField(&folio, QStringLiteral("@TITRE|JN 40 10"), value);
    ASSERT_FALSE(d.isEmpty());
    const int smallest = MinimumFieldFontHeight(254);
    EXPECT_EQ(smallest, 11);
    EXPECT_GE(d[0].fontHeight, smallest);
    // The height goes down from 40 by two units a step, so it may stop one unit above the smallest
    // height but not two.
    EXPECT_LT(d[0].fontHeight, smallest + 2);
}

// A value fitted to its field's box: grown to the last even step at which it
// is narrower than the box and its line under 1 / 1.8 of the box's height, or
// shrunk to the first at which it fits; with two lines allowed a value much
// too long stops at the first step under 0.8 of the font it started from.
TEST(FieldText, ABoxedValueTakesTheFontStepAtWhichItJustFits)
{
    platform::test_support::app();
    platform::TMetafile scratch(10, 10, 254, 254);
    platform::TMetafileCanvas c(scratch);
    TCanvas& dc = c.canvas();
    // `useGdi` and `noTwoLines` are handed on to FitFontToBox; `grows` selects which of the two
    // stopping rules below the result is held to.
    const struct {
        const char* text;
        int width, height;
        bool useGdi, noTwoLines;
        bool grows;
    } cases[] = {
        {"C12", 900, 400, false, false, true},          {"5G2.5", 3000, 200, false, false, true},
        {"Départ TD15", 2000, 2000, false, false, true}, {"12,74 A", 60, 30, false, false, false},
        {"Tableau général basse tension", 400, 60, false, false, false},
        {"Tableau général basse tension", 400, 60, true, true, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(40);
        dc.SetFont(f);
        TPageRect box(100, 100, 100 + c.width, 100 + c.height);
        // The box is a variable because the call may change it; it is compared with that of the
        // second call further down.
        const bool twoLines = FitFontToBox(dc, box, text, c.useGdi, c.noTwoLines);
        const int h = std::abs(dc.FontHeight());
        EXPECT_FALSE(twoLines) << c.text;
        // Measuring changes the canvas font, so the fitted height is read into `h` before this is
        // used, and the font is set anew before the second fit.
        const auto measure = [&](int height) {
            dc.SetFontHeight(-height);
            const QFontMetricsF m = dc.Metrics();
            return QSizeF(m.horizontalAdvance(text), m.ascent() + m.descent());
        };
        if (c.grows) {
            // Growing needs strict room on both sides, the line taking less than 1 / 1.8 of the
            // height. In a box 400 high, the line must stay under about 222 units.
            const auto roomy = [&](QSizeF e) { return e.width() < c.width && 1.8 * e.height() < c.height; };
            EXPECT_GT(h, 40) << c.text;
            EXPECT_TRUE(roomy(measure(h))) << c.text << " at " << h;
            // One step more must fail, which proves that the growth went on to the last height
            // allowed and did not stop early.
            EXPECT_FALSE(roomy(measure(h + 2))) << c.text << " at " << h + 2;
        } else {
            // Shrinking accepts an exact fit, hence "<=" here where growing uses "<".
            const auto fits = [&](QSizeF e) { return e.width() <= c.width && e.height() <= c.height; };
            EXPECT_LT(h, 40) << c.text;
            EXPECT_TRUE(fits(measure(h))) << c.text << " at " << h;
            // The step just above must not fit, otherwise the font was made smaller than needed.
            EXPECT_FALSE(fits(measure(h + 2))) << c.text << " at " << h + 2;
        }
        EXPECT_EQ((h - 40) % 2, 0) << "two units a step";
        // The same field again (a title block's on the next page): the same font and box.
        QFont again(QStringLiteral("Arial"));
        again.setPixelSize(40);
        dc.SetFont(again);
        TPageRect next(100, 100, 100 + c.width, 100 + c.height);
        // Repeating the call from the same starting font and box must give the same answer, height
        // and box, whether or not the earlier result is reused.
        EXPECT_EQ(FitFontToBox(dc, next, text, c.useGdi, c.noTwoLines), twoLines) << c.text;
        EXPECT_EQ(std::abs(dc.FontHeight()), h) << c.text;
        EXPECT_EQ(next, box) << c.text;
    }
    // Two lines allowed: 38, 36, 34 and 32 are not under 0.8 × 40; 30 is.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(40);
    dc.SetFont(f);
    // A box of 200 × 40 is far too narrow for this value on one line. With two lines allowed the
    // result is true and the height stops at 30, without trying to fit the single line.
    TPageRect box(100, 100, 300, 140);
    EXPECT_TRUE(FitFontToBox(dc, box, QStringLiteral("Tableau général basse tension du bâtiment"), true, false));
    EXPECT_EQ(std::abs(dc.FontHeight()), 30);
}

// An empty field keeps its text in a DXF export, a blank (never a visible
// placeholder), with a format specification or without.
TEST(FieldText, InDxfModeAnEmptyValueIsABlank)
{
    platform::test_support::app();
    // The flag is global, so it is set through a scope object for the length of this test.
    TFlagScope dxf(DxfExportFlag, true);
    const QVector<Drawn> withSpec = drawField(nullptr, QStringLiteral("@X|C"), QString());
    const QVector<Drawn> without = drawField(nullptr, QStringLiteral("@X"), QString());
    ASSERT_FALSE(withSpec.isEmpty());
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(withSpec[0].text, QStringLiteral(" "));
    EXPECT_EQ(without[0].text, QStringLiteral(" "));
}

// The folio given to the drawing belongs to the printer, which is how the drawing learns the
// printer's state. While pages are counted, a field with a value must leave no text record.
TEST(FieldText, NothingIsDrawnWhileThePagesAreCounted)
{
    platform::test_support::app();
    TPrinterOutFolio printer;
    printer.State = psCalcPage;
    EXPECT_TRUE(drawField(printer.Folio(), QStringLiteral("@X"), QStringLiteral("valeur")).isEmpty());
}

// ---- languages and DXF names

struct LocaleCase {
    const char* name;
    QString section;
    int lcid;
};

class SectionLocale : public ::testing::TestWithParam<LocaleCase> {};

// The section name is looked up as a language abbreviation and gives its Windows locale
// identifier, or 0 when it is not one.
TEST_P(SectionLocale, IsTheLocaleOfTheAbbreviation)
{
    EXPECT_EQ(TFolioLanguages::GetLCIDFromExt(GetParam().section), GetParam().lcid);
}

// The case of the letters does not matter. Three letters give a full locale, 1036 for French; two
// give just the primary language, its low ten bits: 1036 & 0x3FF = 12. "FRAN" gives 0 although it
// starts like a known abbreviation, so the length counts.
INSTANTIATE_TEST_SUITE_P(Sections, SectionLocale,
                         ::testing::Values(LocaleCase{"ThreeLetters", "ENG", 2057}, LocaleCase{"French", "fra", 1036},
                                           LocaleCase{"TwoLettersPrimaryLanguage", "FR", 1036 & 0x3FF},
                                           LocaleCase{"FourLettersNever", "FRAN", 0},
                                           LocaleCase{"Unknown", "XYZ", 0}),
                         [](const ::testing::TestParamInfo<LocaleCase>& i) { return std::string(i.param.name); });

TEST(FolioLanguages, CharSetNamesAndTheirSpelling)
{
    EXPECT_EQ(CharSetFromName(QStringLiteral("ANSI_CHRSET")), 0);
    EXPECT_EQ(CharSetFromName(QStringLiteral("ANSI_CHARSET")), 1);
    EXPECT_EQ(CharSetFromName(QStringLiteral("greek_charset")), 161);
    EXPECT_EQ(CharSetFromName(QString()), 1);
}

// The language is stored as 12, the primary part of 1036. "FRA" stands for 1036, which has no
// exact match, and is then found by its low ten bits; German has another primary language and
// gives -1.
TEST(FolioLanguages, AFullAbbreviationFindsALanguageAddedForItsPrimaryLanguage)
{
    TFolioLanguages languages;
    languages.Add(1036 & 0x3FF);
    EXPECT_EQ(languages.IndexOfExt(QStringLiteral("FRA")), 0);
    EXPECT_EQ(languages.IndexOfExt(QStringLiteral("DEU")), -1);
}

// Look-ups alternate with changes to the entries, so anything kept from one look-up to the next
// has to follow the list. The name must match whole, and a line without "=" is not an entry.
TEST(FolioLanguages, AnEntryIsFoundByNameWhateverItsCaseAndAsTheEntriesStandNow)
{
    TFolioLanguage language(nullptr, 1036);
    language.Entries.Add(QStringLiteral("#Titre=Schéma"));
    language.Entries.Add(QStringLiteral("#TITRE=second"));
    language.Entries.Add(QStringLiteral("sans valeur"));
    QString value;
    ASSERT_TRUE(language.Lookup(QStringLiteral("#titre"), value));
    EXPECT_EQ(value, QStringLiteral("Schéma")); // the first of two names that differ only in case
    EXPECT_FALSE(language.Lookup(QStringLiteral("#Tit"), value));
    EXPECT_FALSE(language.Lookup(QStringLiteral("sans valeur"), value));
    // The entries changed after a look-up are those the next one reads.
    language.Entries.Put(0, QStringLiteral("#Autre=1"));
    ASSERT_TRUE(language.Lookup(QStringLiteral("#TITRE"), value));
    EXPECT_EQ(value, QStringLiteral("second"));
    language.Entries.Add(QStringLiteral("#Légende=2"));
    // The accented É must be matched to é, so comparing ASCII letters alone without regard to case
    // would not be enough.
    ASSERT_TRUE(language.Lookup(QStringLiteral("#LÉGENDE"), value));
    EXPECT_EQ(value, QStringLiteral("2"));
    ASSERT_TRUE(language.Lookup(QStringLiteral("#autre"), value));
    EXPECT_EQ(value, QStringLiteral("1"));
    // The switch counts from the next look-up: "#autre", found just before, is no longer found,
    // while the exact spelling still is.
    language.Entries.SetCaseSensitive(true);
    EXPECT_FALSE(language.Lookup(QStringLiteral("#autre"), value));
    EXPECT_TRUE(language.Lookup(QStringLiteral("#Autre"), value));
}

// On a stacked page the layer name starts with the page's last three digits, padded with zeros:
// 1234 gives "234" and 7 gives "007". Pages 234 and 1234 therefore share a prefix. Without
// stacking the name is unchanged.
TEST(FolioLanguages, LayerNamesOfAStackedPage)
{
    EXPECT_EQ(FolioLayerName(QStringLiteral("TEXT"), true, 1234, QStringLiteral("P")), QStringLiteral("234_P_TEXT"));
    EXPECT_EQ(FolioLayerName(QStringLiteral("TEXT"), true, 7, QStringLiteral("P")), QStringLiteral("007_P_TEXT"));
    EXPECT_EQ(FolioLayerName(QStringLiteral("FOLIO"), false, 7, QStringLiteral("P")), QStringLiteral("FOLIO"));
    // Each refused character becomes its own underscore, so the dot and the blank after "Tab" give
    // two. The case below shows the cut at 31 characters.
    EXPECT_EQ(ValidDXFName(QStringLiteral("Tab. 1+2/A\\B")), QStringLiteral("Tab__1_2_A_B"));
    EXPECT_EQ(ValidDXFName(QString(40, QLatin1Char('x'))).size(), 31);
}

TEST(FolioLanguages, TwoFieldsOfOneBlockOpenItOnce)
{
    platform::test_support::app();
    TFlagScope dxf(DxfExportFlag, true);
    TFolio folio;
    // Both fields get the same block name, which makes them attributes of one block.
    folio.FOnGetAttributInfos = [](QObject*, const QString&, TAttribInfos& infos) {
        infos.BlockName = QStringLiteral("CART");
        return true;
    };
    platform::TMetafile page(100, 100);
    {
        platform::TMetafileCanvas c(page);
        FolioDrawText(c.canvas(), 0, false, &folio, nullptr, nullptr, QStringLiteral("a"), QStringLiteral("@TITRE"), 0);
        FolioDrawText(c.canvas(), 0, false, &folio, nullptr, nullptr, QStringLiteral("b"), QStringLiteral("@DATE"), 10);
    }
    int opened = 0;
    // The start of a block is recorded as a metafile comment; the comparison adds 1 for a record
    // that is one and 0 otherwise.
    for (const platform::TMetaRecord& r : page.Records())
        opened += r.Type == platform::emr::GDICOMMENT && r.Data.startsWith("BEGINBLOCKATTRIB ");
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(folio.FBlockAttrib.Count(), 1);
    // The second field joins the list of the block already open, and the attribute names lose
    // their "@".
    EXPECT_EQ(folio.FBlockAttrib.Items(0).FAttribList, QStringList({"TITRE", "DATE"}));
}

// The template of a document's printer as a dossier is built: missing,
// emptied or unreadable it leaves the document's folios out; its frame
// drawing missing or damaged, the folios print without their frame. Each is
// told naming the file and the folios.
TEST_F(Folio, AMissingOrDamagedTemplateIsToldWithTheFoliosItLeavesOut)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString shipped = shippedTemplate(QStringLiteral("A4_FicheCircuit.inf"));
    QFile in(shipped);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    const auto copy = [&](const QString& name, const QByteArray& bytes) {
        QFile out(folder + name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    copy(QStringLiteral("Sain.inf"), text);
    // The frame is copied beside the template under its shipped name, so that Sain.inf is complete
    // and the faults of the other cases come from their own change.
    QFile::copy(shippedTemplate(QStringLiteral("A4_FicheCircuit_Cadre.emf")), folder + "A4_FicheCircuit_Cadre.emf");
    copy(QStringLiteral("Vide.inf"), QByteArray());
    // QByteArray's replace works in place, so it is applied to a copy and `text` stays whole for
    // the next variant. Absent_Cadre.emf is never written, while Abime_Cadre.emf exists but holds
    // 300 bytes that are no metafile: the two ways a frame can fail.
    copy(QStringLiteral("SansCadre.inf"), QByteArray(text).replace("A4_FicheCircuit_Cadre.emf", "Absent_Cadre.emf"));
    copy(QStringLiteral("CadreAbime.inf"), QByteArray(text).replace("A4_FicheCircuit_Cadre.emf", "Abime_Cadre.emf"));
    copy(QStringLiteral("Abime_Cadre.emf"), QByteArray(300, 'x'));
    // A fault in the template itself leaves the folios out; a fault in its frame does not, since
    // they can print without it. `told` is a part of the message, not the whole.
    const struct {
        const char* file;
        bool leftOut;
        const char* told; // empty: nothing to tell
    } cases[] = {
        {"Sain.inf", false, ""},
        {"Absent.inf", true, "est introuvable : les folios « Fiches circuits » ne sont pas imprimés"},
        {"Vide.inf", true, "est endommagé"},
        {"SansCadre.inf", false, "Absent_Cadre.emf"},
        {"CadreAbime.inf", false, "sont imprimés sans leur cadre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TPrinterOutFolio printer;
        printer.SetFolioName(folder + QLatin1String(c.file));
        const TTemplateProblem p = FolioTemplateProblem(printer, QStringLiteral("Fiches circuits"));
        EXPECT_EQ(p.leftOut, c.leftOut);
        // For the sound template the message must be empty; the checks below would look for names
        // in it, so the case ends here.
        if (*c.told == 0) {
            EXPECT_TRUE(p.text.isEmpty()) << p.text.toStdString();
            continue;
        }
        // The message names the template even when the trouble lies in its frame drawing.
        EXPECT_TRUE(p.text.contains(QLatin1String(c.file))) << p.text.toStdString();
        EXPECT_TRUE(p.text.contains(QString::fromUtf8(c.told))) << p.text.toStdString();
        EXPECT_TRUE(p.text.contains(QStringLiteral("Fiches circuits")));
    }
}

// ---- a folio document on the shipped A4 portrait template

TEST_F(Folio, AThreePageFolioDocumentPrintsToPdfAndSavesEachPageAsAMetafile)
{
    TPrinterOutFolio printer;
    printer.Title = QStringLiteral("Folios de test");
    printer.SetFolioName(shippedTemplate(QStringLiteral("A4_Portrait.inf")));
    ASSERT_TRUE(printer.FolioExists());
    ASSERT_TRUE(printer.Folio()->LoadErrors.isEmpty()) << printer.Folio()->LoadErrors.join(QLatin1Char('|')).toStdString();
    // Answers the template's fields while the pages are drawn. `old` still has its format after
    // "|", so the code before it is compared. "@CA 4/@CA 10" is one text holding two codes and is
    // answered as a whole with page and count. Other fields are emptied so that no raw code is
    // printed, and texts without "@" are left alone, which keeps the captions searched for below.
    printer.OnFolioGetText = [&printer](QObject*, const QString& old, QString& value, TCanvas*,
                                        const platform::TMetaRecord*, bool&) {
        const QString field = old.section(QLatin1Char('|'), 0, 0);
        if (field == QLatin1String("@CA 4/@CA 10"))
            value = QStringLiteral("%1/%2").arg(printer.ActualPage()).arg(printer.PageCount);
        else if (field == QLatin1String("@ETD 1"))
            value = QStringLiteral("Hôpital Nord");
        else if (field.startsWith(QLatin1Char('@')))
            value.clear();
    };
    numberedPages(printer, 3, QStringLiteral("Contenu "));
    // The answers object must still be alive when Print runs: it is what accepts the print dialog
    // and names the PDF file.
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("folios.pdf")); });
    ASSERT_TRUE(printer.Print(false, true));
    QString size;
    EXPECT_EQ(pdfPages(file("folios.pdf"), &size), 3);
    // A4 in points: 210 / 25.4 × 72 is about 595 and 297 / 25.4 × 72 about 842.
    EXPECT_EQ(size, QStringLiteral("595 x 842"));
    // The page texts are separated by form feeds. A separator after the last page would add an
    // empty item, so the size is checked as at least 3.
    const QStringList pages = pdfText(file("folios.pdf")).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    for (const char* caption : {"Titre", "N° d'affaire", "Révision", "Bureau d'études", "Folio"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(caption))) << caption;
    // "2/3" on the second page shows that the full count is already known while the pages are
    // drawn.
    EXPECT_TRUE(pages[1].contains(QLatin1String("2/3"))) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QLatin1String("Contenu 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Hôpital Nord")));

    // Each page saved as an enhanced metafile by a composite export reopens with the same texts.
    TCompositePrinterOut dossier;
    // The dossier reuses the printer that has just printed, with its callback and pages, so the
    // fields must get the same answers a second time.
    dossier.AddItem(&printer);
    dossier.FileVers = 1;
    dossier.FileForExp = file("page_");
    ASSERT_TRUE(dossier.SaveToWmfFile());
    // The files are read by index below, so their number is asserted first: one for each page, in
    // page order.
    ASSERT_EQ(dossier.SavedFiles.size(), 3);
    for (int i = 0; i < 3; ++i) {
        platform::TMetafile mf;
        ASSERT_TRUE(mf.LoadFromFile(dossier.SavedFiles[i]));
        const QStringList texts = mf.Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("%1/3").arg(i + 1))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Contenu %1").arg(i + 1)));
        EXPECT_TRUE(texts.contains(QStringLiteral("N° d'affaire")));
    }
}

} // namespace

namespace {

// A background picture of the given physical size (0.01 mm) with one line to (`end`, `end`).
QString writeBackground(const QString& path, int mmWidth, int mmHeight, int end)
{
    // The canvas has to end before the size is set and the file saved. The physical size is given
    // apart from the 800 × 600 drawing surface, so two backgrounds can differ in size, in the end
    // of their line or in both.
    platform::TMetafile picture(800, 600);
    {
        platform::TMetafileCanvas mc(picture);
        mc.canvas().MoveTo(0, 0);
        mc.canvas().LineTo(end, end);
    }
    picture.SetMMSize(mmWidth, mmHeight);
    EXPECT_TRUE(picture.SaveToFile(path));
    return path;
}

} // namespace

TEST_F(Folio, TheBackgroundMeasuredIsTheOneDrawnAndAnEditedOneIsReadAgain)
{
    const QString inf = writeFile(file("fond.inf"), QStringLiteral("BEGIN\nDRAWMETAFILE 0,0,fond.emf\nEND\n[GENERAL]\n"
                                                                   "#VERSION=4\n[FRA]\n#TITLE=t\n"));
    // The script drawn again alone loads the picture from its file: the import must draw the same.
    const auto drawnAlone = [&inf](TFolio& folio) {
        // The bytes are taken before the script is run again, since that replaces the folio's
        // metafile. They are returned so that the drawings of different backgrounds can be
        // compared.
        const QByteArray imported = folio.Metafile().SaveToEmf();
        folio.ImportScriptFromFile(inf);
        EXPECT_EQ(imported, folio.Metafile().SaveToEmf());
        return imported;
    };
    writeBackground(file("fond.emf"), 21000, 29700, 100);
    TFolio folio;
    folio.ImportFromFile(inf);
    EXPECT_TRUE(folio.LoadErrors.isEmpty()) << folio.LoadErrors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(folio.FFondFolioPresent);
    // 21000 hundredths of a millimetre are 210 mm, or 2100 tenths; the height goes from 29700 to
    // 2970 in the same way.
    EXPECT_EQ(folio.GraphicWidth, 2100);
    EXPECT_EQ(folio.GraphicHeight, 2970);
    const QByteArray first = drawnAlone(folio);

    // The file keeps its name and the folio object is the same, so a picture remembered by name
    // alone would still measure 2100 × 2970. Both the measure and the drawing must follow the new
    // content.
    writeBackground(file("fond.emf"), 29700, 21000, 300);
    folio.ImportFromFile(inf);
    EXPECT_EQ(folio.GraphicWidth, 2970);
    EXPECT_EQ(folio.GraphicHeight, 2100);
    EXPECT_NE(drawnAlone(folio), first);

    // A background that no longer reads is told, and nothing of the last one is drawn.
    writeFile(file("fond.emf"), QStringLiteral("not a picture"));
    // The import must clear what the last one found: a flag left true would claim a background
    // that is not there.
    folio.ImportFromFile(inf);
    EXPECT_FALSE(folio.FFondFolioPresent);
    EXPECT_FALSE(folio.LoadErrors.isEmpty());

    // An edited script is run as it now stands.
    writeBackground(file("fond.emf"), 21000, 29700, 100);
    // The first background is restored and the script gains a parameter. The parameter has to be
    // read, yet it draws nothing, so the drawing must again equal `first` byte for byte.
    writeFile(inf, QStringLiteral("BEGIN\n@LargCol 120\nDRAWMETAFILE 0,0,fond.emf\nEND\n[GENERAL]\n#VERSION=4\n[FRA]\n#TITLE=t\n"));
    folio.ImportFromFile(inf);
    EXPECT_EQ(folio.LargCols(), 120);
    EXPECT_EQ(drawnAlone(folio), first);
}
