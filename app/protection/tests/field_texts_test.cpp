// Texts of coded protection fields and the rows of the switch choice list.
#include "protection/field_texts.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The labels database as the pick lists give it.
QString Lists(const QString& field, const QString&)
{
    if (field == "ProtNeutreDisj")
        return "11=1P1D\r\n1=2P1D\r\n2=2P2D\r\n3=3P3D\r\n5=4P3D\r\n4=4P4D\r\n6=4P3D+N/2\r\n12=4P3D+N>";
    if (field == "ProtNeutreFus")
        return "7=1P\r\n8=2P\r\n9=3P\r\n10=4P\r\n13=3P+N>";
    if (field == "Fonction")
        return "1=Interrupteur-sectionneur\r\n2=Interrupteur";
    if (field == "Techno")
        return "1=Modulaire\r\n2=Boîtier moulé";
    if (field == "TypeDDR")
        return "1=AC\r\n2=A\r\n3=B";
    return {};
}

} // namespace

TEST(FieldTexts, PoleListsAndLabelsByKind)
{
    EXPECT_EQ(PoleListField(1), "ProtNeutreDisj");
    EXPECT_EQ(PoleListField(17), "ProtNeutreDisj");
    for (int kind : {7, 8, 9, 11, 12, 13, 14, 16, 18, 19, 20})
        EXPECT_EQ(PoleListField(kind), "ProtNeutreFus") << kind;
    EXPECT_EQ(CreateListNameValueChamp(2, "FR", Lists)->Count(), 8);
    EXPECT_EQ(CreateListNameValueChamp(11, "FR", Lists)->GetAValue(13), "3P+N>");
    struct Case {
        int code, kind;
        bool fileType;
        const char* text;
    } cases[] = {
        {6, 2, true, "4P3D+N/2"},  // a breaker file shows the whole label
        {6, 2, false, "4P"},       // otherwise its first two characters
        {13, 11, true, "3P"},      // switching devices always two
        {13, 7, true, "3P+N>"},
        {99, 2, false, "???"},     // not in the list: never cut
        {99, 11, true, "???"},
        // A switch or fuse-switch chosen from its file holds the file's breaker
        // arrangement: shown as the arrangement without trip units.
        {4, 11, true, "4P"},
        {1, 11, false, "2P"},
        {11, 7, true, "1P"},
        {12, 16, true, "4P"},
        {3, 14, true, "3P"},
        {0, 11, true, "???"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTexteValeurChamp(c.code, c.kind, c.fileType, "FR", Lists), c.text) << c.code << " " << c.kind;
    // Without the labels database.
    EXPECT_EQ(GetTexteValeurChamp(6, 2, true, "FR", {}), "???");
}

TEST(FieldTexts, RowOfASwitchCandidate)
{
    TTypInter inter{};
    inter.RefCoupure.setText("DZI");
    inter.RefDecl.setText("63");
    inter.RefDR.setText("30mA");
    inter.Fonction = 1;
    inter.Techno = 1;
    inter.Calibre = 63;
    inter.Icm.set(4, 2.5);
    inter.NbPole = 4; // 4P4D shows as 4P on a switch
    inter.IsCoupVis = true;
    inter.IsCoupOmni = true;
    inter.TypeDDR = 2;
    inter.IDiffMin = 30;
    inter.IDiffMax = 300;
    inter.TempoMin = 0;
    inter.TempoMax = 500;
    TInterCandidatRow row;
    row.LimAssoIcm = 6.26;
    row.TypeAssoIcm = 2;
    row.LimAssoIcw = 3;
    row.Number = 7;
    EXPECT_EQ(LigneInterCandidat(inter, row, 11, 4, false, "FR", Lists),
              "DZI 63 30mA\tInterrupteur-sectionneur\tModulaire\t63\t2.5\t[6.3]\t4P\t1\t0\t1\tA\t30-300\t0-500\t0\t0\t0\t7\r\n");
    // A battery supply has no making capacity column; the short-time current
    // stands for a missing making one, in parentheses unless it covers.
    row.LimAssoIcm = 0;
    row.TypeAssoIcw = 1;
    inter.IDiffMax = 0;
    inter.NbPole = 11;
    const QStringList cells = LigneInterCandidat(inter, row, 11, 4, true, "FR", Lists).split('\t');
    ASSERT_EQ(cells.size(), 17);
    EXPECT_EQ(cells[4], "-");
    EXPECT_EQ(cells[5], "(3.0)");
    EXPECT_EQ(cells[6], "1P");
    EXPECT_EQ(cells[11], "");
    EXPECT_EQ(cells[12], "");
    // Another kind keeps its pole code.
    inter.NbPole = 9;
    EXPECT_EQ(LigneInterCandidat(inter, row, 7, 4, false, "FR", Lists).split('\t')[6], "3P");
}
