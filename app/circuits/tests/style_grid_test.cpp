// The style grid: the diagram entries of a style in the columns of a grid,
// the rules of its cable rows, its kind cell and its labels.
#include "circuits/style_grid.h"
#include "circuits/style_names.h"
#include "services/folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace fer;

namespace {

// Small lists with known places, so that a stored code can be checked against the text it must
// show.
TStyleGridLists Lists()
{
    TStyleGridLists l;
    l.families = {QStringLiteral("U1000R2V (90°C)"), QStringLiteral("H07RN-F (60°C)")};
    l.cprClasses = {QStringLiteral("Aucune"), QStringLiteral("Cca"), QStringLiteral("Dca")};
    l.materials = {QStringLiteral("Cuivre"), QStringLiteral("Aluminium")};
    l.contents = {QStringLiteral("3P+T"), QStringLiteral("3P+N+T"), QStringLiteral("3P")};
    for (auto& a : l.attributes)
        a = {QStringLiteral("Sans objet"), QStringLiteral("Un"), QStringLiteral("Deux")};
    return l;
}

// Two entries with the first as principal: Data[0] is the principal circuit and Data[1] the
// associated one.
std::unique_ptr<TStyle> Style(uint8_t kind)
{
    auto s = std::make_unique<TStyle>();
    std::memset(s.get(), 0, sizeof(TStyle));
    s->BaseStd = kind;
    s->ExSchema.m_NbCir = 2;
    s->ExSchema.m_CirPrinc = 1;
    return s;
}

TEST(StyleGrid, AnEntryGoesIntoItsColumnAndComesBackTheSame)
{
    auto style = Style(1);
    // Data counts from 0 and grid columns from 1, so entry 1 goes with column 2 in the exchanges
    // below.
    TDataExt& e = style->ExSchema.Data[1];
    e.RepCir.setText(QStringLiteral("KM1"));
    e.Designation.setText(QStringLiteral("Contacteur de la pompe"));
    e.NbRecept = 2;
    e.TypeColRecept = e.TypRecepteur = 12;
    e.TypeCable.setText(QStringLiteral("H07RN-F (60°C)"));
    e.CodeCPR = 2;
    e.AmeCable = 1;
    e.LongueurCir = 120;
    e.CabContenu = 3;
    e.RepPh.setText(QStringLiteral("123"));
    e.Cable.setText(QStringLiteral("4G2.5"));
    e.Textes.Texte[3].setText(QStringLiteral("zone B"));
    e.Img.x0 = 40;
    e.Attr2 = 1;
    TStyleGrid grid(2);
    // The lists must be in the cells before the exchange, which turns codes into their texts.
    grid.InitStyleSpreadCells(Lists());
    // The third argument gives the direction: 2 fills the column from the style, 1 writes the
    // column back to it.
    grid.EchangeDataExtSpread(2, *style, 2, false);
    EXPECT_EQ(grid.Text(2, sgRepere), "KM1");
    EXPECT_EQ(grid.Text(2, sgTypeRecepteur), "Associé Jdb");
    // CodeCPR 2 counts from 0 in Aucune, Cca, Dca. AmeCable 1 gives "Cuivre" and not "Aluminium",
    // because an empty item stands at 0 in that list.
    EXPECT_EQ(grid.Text(2, sgClasseCPR), "Dca");
    EXPECT_EQ(grid.Text(2, sgAme), "Cuivre") << "the core list begins with an empty item";
    EXPECT_EQ(grid.Text(2, sgPhases), "123");
    EXPECT_EQ(grid.Text(2, sgCable), "4G2.5");
    EXPECT_TRUE(grid.Text(2, sgCablePhases).isEmpty());

    TDataExt before = e;
    // With the entry cleared, whatever matches afterwards must have come back from the grid,
    // including values such as Img.x0 that the checks above do not read. The comparison covers the
    // bytes of the whole entry.
    std::memset(&e, 0, sizeof e);
    grid.EchangeDataExtSpread(2, *style, 1, false);
    EXPECT_EQ(std::memcmp(&before, &e, sizeof e), 0);
}

TEST(StyleGrid, TheKindCellOfAnAssociatedEntryIsLockedButForASubBusbarStyle)
{
    for (uint8_t kind : {1, 5, 6, 9, 10, 11}) {
        auto style = Style(kind);
        TStyleGrid grid(2);
        grid.InitStyleSpreadCells(Lists());
        grid.EchangeDataExtSpread(2, *style, 2, false);
        EXPECT_EQ(grid.Cell(2, sgTypeRecepteur).locked, kind != 10) << int(kind);
        // The last argument marks the principal circuit; its kind cell shows the built-in name of
        // the style's own kind.
        grid.EchangeDataExtSpread(1, *style, 2, true);
        EXPECT_EQ(grid.Text(1, sgTypeRecepteur), BuiltInStyleName(kind, false)) << int(kind);
    }
}

TEST(StyleGrid, AForcingOtherThanOneLocksTheForcingCell)
{
    auto style = Style(1);
    TStyleGrid grid(1);
    grid.InitStyleSpreadCells(Lists());
    // The zeroed style has no forcing, so the cell is locked. The lock is worked out again at each
    // fill, which is why the second exchange opens it.
    grid.EchangeDataExtSpread(1, *style, 2, true);
    EXPECT_TRUE(grid.Cell(1, sgForcageCPR).locked);
    style->ExSchema.Data[0].CodeCPRForce = true;
    grid.EchangeDataExtSpread(1, *style, 2, true);
    EXPECT_FALSE(grid.Cell(1, sgForcageCPR).locked);
}

// Row 19 is the whole cable, rows 20-22 its conductors one by one: entering
// one side empties the other, and the column reads the side that is filled.
TEST(StyleGrid, TheWholeCableAndItsConductorsExcludeEachOther)
{
    auto style = Style(1);
    // An old value lets the write-back below show that the conductor text replaces it.
    style->ExSchema.Data[0].Cable.setText(QStringLiteral("ancien"));
    TStyleGrid grid(1);
    grid.InitStyleSpreadCells(Lists());
    grid.SetText(1, sgCable, QStringLiteral("5G6"));
    // Setting a text does not apply the exclusion; this call does, and it must be given the row
    // just entered.
    grid.CtrlExclusiveRows(1, sgCable);
    EXPECT_EQ(grid.Cell(1, sgCable).shade, TCellShade::Window);
    EXPECT_EQ(grid.Cell(1, sgNeutre).shade, TCellShade::Face);
    grid.SetText(1, sgCablePhases, QStringLiteral("3x95"));
    grid.CtrlExclusiveRows(1, sgCablePhases);
    EXPECT_TRUE(grid.Text(1, sgCable).isEmpty());
    EXPECT_EQ(grid.Cell(1, sgCable).shade, TCellShade::Face);
    EXPECT_EQ(grid.Cell(1, sgPE).shade, TCellShade::Window);
    // The whole-cable row is empty by now, so the write-back takes the conductor's "3x95".
    grid.EchangeDataExtSpread(1, *style, 1, true);
    EXPECT_EQ(style->ExSchema.Data[0].Cable.text(), "3x95");

    // Emptying a conductor row gives the four rows the window shade back.
    grid.SetText(1, sgNeutre, QString());
    // The phases row still holds "3x95": emptying one conductor row is enough to restore the
    // shades, whatever the others contain.
    grid.CtrlExclusiveRows(1, sgNeutre);
    for (int row = sgCable; row <= sgPE; ++row)
        EXPECT_EQ(grid.Cell(1, row).shade, TCellShade::Window) << row;

    // Both rows empty: the cable stays as it was.
    grid.SetText(1, sgCablePhases, QString());
    grid.EchangeDataExtSpread(1, *style, 1, true);
    EXPECT_EQ(style->ExSchema.Data[0].Cable.text(), "3x95");
}

TEST(StyleGrid, ThePhasesAContentAllows)
{
    // The list opens and closes with a tab, so a lone tab means no choice. Content 12 gives that,
    // and so does 40; content 8 allows the pairs of phases.
    const struct {
        int contenu;
        const char* list;
    } cases[] = {{0, "\t1\t2\t3\t12\t23\t13\t123\t"}, {1, "\t123\t"},       {4, "\t123\t"},  {7, "\t123\t"},
                 {8, "\t12\t23\t13\t"},            {9, "\t12\t23\t13\t"}, {5, "\t1\t2\t3\t"}, {11, "\t1\t2\t3\t"},
                 {12, "\t"},                        {40, "\t"}};
    for (const auto& c : cases)
        EXPECT_EQ(ListePhasesOfContenu(c.contenu), QString::fromLatin1(c.list)) << c.contenu;
}

TEST(StyleGrid, LabelsTakeTheAttributeCaptionsAndOnlyTheLongGridHasBoldSections)
{
    // The initial 99 proves that a short grid clears the vector and does not merely leave it
    // alone.
    std::vector<int> bold{99};
    const QStringList labels = StyleGridLabels(
        StyleGridLabelText(), [](const QString& ref) { return QStringLiteral("<%1>").arg(ref); },
        {QStringLiteral("Fonction"), QStringLiteral("Détail"), QStringLiteral("Option")}, &bold);
    ASSERT_EQ(labels.size(), kStyleGridRows);
    // Rows count from 1 and the labels from 0, hence the minus one. References such as @@CI116 go
    // through the callback, and the three captions replace the attribute labels.
    EXPECT_EQ(labels.at(sgPrincipal - 1), "Circuit principal");
    EXPECT_EQ(labels.at(sgCablePhases - 1), "· Phases");
    EXPECT_EQ(labels.at(sgTexte36 - 1), "<@@CI116>");
    EXPECT_EQ(labels.at(sgAttr3 - 1), "Option");
    EXPECT_TRUE(bold.empty());

    QString longText = StyleGridLabelText();
    // One more label is added for each row the long grid has beyond the short one; reaching that
    // length is what brings the bold rows. The callback and the captions may be empty.
    for (int i = kStyleGridRows; i < kAssocGridRows; ++i)
        longText += QStringLiteral("\t ligne");
    const QStringList longLabels = StyleGridLabels(longText, {}, {}, &bold);
    EXPECT_EQ(longLabels.size(), kAssocGridRows);
    EXPECT_EQ(bold, (std::vector<int>{2, 7, 11, 15, 17, 32, 38, 39}));
}

TEST(StyleGrid, NumbersAreHeldToTheirRowsBoundsAndAReferenceIsUpperCase)
{
    TStyleGrid grid(1);
    // 40 is held to the row's upper bound of 25, a text that is no number becomes 0, and "B21x" is
    // cut to its first three characters.
    grid.SetText(1, sgNbCables, QStringLiteral("40"));
    EXPECT_EQ(grid.Text(1, sgNbCables), "25");
    grid.SetText(1, sgLongueur, QStringLiteral("abc"));
    EXPECT_EQ(grid.Text(1, sgLongueur), "0");
    grid.SetText(1, sgRepere, QStringLiteral("q1-a"));
    EXPECT_EQ(grid.Text(1, sgRepere), "Q1-A");
    grid.SetText(1, sgModePose, QStringLiteral("B21x"));
    EXPECT_EQ(grid.Text(1, sgModePose), "B21");
}

} // namespace
