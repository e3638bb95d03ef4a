// The marker words, the reading of marker parameters and the naming, version
// and look-up services of the DXF export.
#include "dxfexport/dxf_declare.h"
#include "dxfexport/dxf_markers.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(DxfMarkers, TheWordsKeepTheirPlaces)
{
    // Words are looked up by position, so adding one in the middle would shift those after it; the
    // checks at 0, 18 and 21 would notice.
    ASSERT_EQ(MarkerList().size(), 23);
    EXPECT_EQ(MarkerList().at(0), QStringLiteral("BEGINBLOCK "));
    EXPECT_EQ(MarkerList().at(18), QStringLiteral("ENDDXF "));
    EXPECT_EQ(MarkerList().at(21), QStringLiteral("DRAWTABLE "));
    // Callers append parameters straight to the word, as in DxfMarker(dxfBeginDxf) + "0 0 1", so
    // exactly one closing blank must be there to separate them.
    EXPECT_EQ(DxfMarker(dxfEndDrawTable), QStringLiteral("ENDDRAWTABLE "));
    for (const QString& m : MarkerList())
        EXPECT_TRUE(m.endsWith(QLatin1Char(' ')) && !m.endsWith(QLatin1String("  "))) << m.toStdString();
}

TEST(DxfMarkers, ParametersOfBothForms)
{
    // Parameters separated by line breaks or enclosed in tabs may hold blanks: "Nom du circuit"
    // stays one item. Blanks separate the others, and a separator at the end adds no empty item.
    struct TCase {
        QString text;
        QStringList items;
    } cases[] = {
        {QStringLiteral("BEGINDXF 1200 0 3"), {"1200", "0", "3"}},
        {QStringLiteral("BEGINATTDEF \r\nREF\r\nNom du circuit\r\nC1"), {"REF", "Nom du circuit", "C1"}},
        {QStringLiteral("BEGINATTDEF \r\nREF\r\nNom du circuit\r\n"), {"REF", "Nom du circuit"}},
        {QStringLiteral("BEGINLOGOREF \tC:\\Logos\\mon logo.bmp\t"), {"C:\\Logos\\mon logo.bmp"}},
        {QStringLiteral("BEGINBLOCK \tsome name\t 12 34"), {"some name", "12", "34"}},
        {QStringLiteral("ENDFOLIO "), {}},
        {QStringLiteral("ENDBLOCK UGN12 0 0 "), {"UGN12", "0", "0"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SplitMarkerParams(c.text), c.items) << c.text.toStdString();
}

TEST(DxfMarkers, ACommentEndsAtItsFirstZeroByte)
{
    // The length 25 is given explicitly (17 characters, the zero byte, 7 more); without it the
    // array would stop at the zero and the test would prove nothing.
    EXPECT_EQ(CommentText(QByteArray("CHANGELAYER FOLIO\0garbage", 25)), QStringLiteral("CHANGELAYER FOLIO"));
    EXPECT_EQ(CommentText(QByteArray("CHANGELAYER \xC9T\xC9")), QStringLiteral("CHANGELAYER ÉTÉ"));
}

TEST(DxfDeclare, VersionCodesBothWays)
{
    // 11 and 12 share one code, and numbers such as 0 and 16 fall back to that of 14.
    const std::pair<int, const char*> codes[] = {{14, "AC1014"}, {16, "AC1014"}, {0, "AC1014"}, {11, "AC1009"},
                                                 {12, "AC1009"}, {2, "AC1003"},  {13, "AC1012"}, {21, "AC1021"}};
    for (const auto& [n, code] : codes)
        EXPECT_EQ(ACADVersionCode(n), QLatin1String(code)) << n;
    // The two functions are not inverses: 12 gives AC1009, which reads back as 9, and 13 gives
    // AC1012, which reads back as 12. An empty or unreadable code answers 14.
    EXPECT_EQ(ACADVersionNumber(QStringLiteral("AC1009")), 9);
    EXPECT_EQ(ACADVersionNumber(QStringLiteral("AC1012")), 12);
    EXPECT_EQ(ACADVersionNumber(QString()), 14);
    EXPECT_EQ(ACADVersionNumber(QStringLiteral("ACXX")), 14);
}

TEST(DxfDeclare, BlockNames)
{
    EXPECT_EQ(ValidDXFName(QStringLiteral("Plan 1.2+A/B\\C")), QStringLiteral("Plan_1_2_A_B_C"));
    // Names are cut to 31 characters, the longest that R12 drawings accept.
    EXPECT_EQ(ValidDXFName(QString(40, QLatin1Char('x'))).size(), 31);
    // One character replaces one, so the length holds: œ becomes o, and signs with no plain
    // letter, like ß and °, become an underscore.
    EXPECT_EQ(RemoveAccents(QStringLiteral("Élévation œuvre")), QStringLiteral("Elevation ouvre"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("Straße")), QStringLiteral("Stra_e"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("25 °C")), QStringLiteral("25 _C"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("Plain text 12")), QStringLiteral("Plain text 12"));
    EXPECT_EQ(RemoveAccents(QStringLiteral("ŠšŽžŸ")), QStringLiteral("SsZzY"));
}

TEST(DxfDeclare, LookUpsMeetTheEndsFirst)
{
    TDXFReader dxf;
    for (const char* n : {"B", "A", "C", "A"})
        dxf.AddBlock(QLatin1String(n));
    // Indices start at 1 and 0 means not found. Of the two blocks named A, at 2 and 4, the answer
    // is 4; of the two layers named A, at 1 and 3, it is 1.
    EXPECT_EQ(FindBlock(dxf, QStringLiteral("A")), 4);
    EXPECT_EQ(FindBlock(dxf, QStringLiteral("c")), 3);
    EXPECT_EQ(FindBlock(dxf, QStringLiteral("Z")), 0);
    TDXFReader other;
    for (const char* n : {"A", "B", "A"})
        other.AddLayer(QLatin1String(n), 7, QString());
    EXPECT_EQ(FindLayer(other, QStringLiteral("A")), 1);
    // Layers are told apart by case, styles are not.
    EXPECT_EQ(FindLayer(other, QStringLiteral("a")), 0);
    other.AddStyle(QStringLiteral("ROMANS"), QString());
    EXPECT_EQ(FindStyle(other, QStringLiteral("romans")), 1);
    // "a" differs from "A" for layers, so a fourth one is added, with colour 7. A blank name
    // answers 0 and adds nothing, which the count of 4 confirms.
    EXPECT_EQ(GetOrAddLayer(other, QStringLiteral("a")), 4);
    EXPECT_EQ(GetOrAddLayer(other, QStringLiteral("   ")), 0);
    EXPECT_EQ(other.Layers.Count(), 4);
    EXPECT_EQ(other.Layers.Item(4).LayerColor, 7);
}

TEST(DxfDeclare, AttributeStore)
{
    TAttributs a;
    EXPECT_EQ(a.IndexOfName(QStringLiteral("ref")), -1);
    // Each reference is filled before the next Add, so the test does not depend on references
    // staying valid while the store grows.
    TAttribut& first = a.Add();
    first.FName = QStringLiteral("REF");
    first.FBlockName = QStringLiteral("B1");
    TAttribut& second = a.Add();
    second.FName = QStringLiteral("NOM");
    second.FBlockName = QStringLiteral("B2");
    TAttribut& third = a.Add();
    third.FName = QStringLiteral("LONG");
    third.FBlockName = QStringLiteral("b1");
    EXPECT_EQ(a.IndexOfName(QStringLiteral("ref")), 0);
    EXPECT_EQ(a.IndexOfName(QStringLiteral("B1"), QStringLiteral("long")), 2);
    // Block names compare without case: the entries of "B1" and "b1" both go, leaving only NOM.
    a.ClearBlock(QStringLiteral("B1"));
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a.GetItem(0).FName, QStringLiteral("NOM"));
}
