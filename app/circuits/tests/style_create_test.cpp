// Styles made from circuits: names, values, the diagram of the associated
// circuits, and the program's library.
#include "circuit_style_fixture.h"
#include "circuits/style_list.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "style_fixture.h"

#include <cstring>

using namespace fer;
using namespace fer::styletest;

namespace {

// Each test prepares circuits in the project, calls CreateStyle and then reads the written record
// back from the style file, so the checks cover what was stored and not just what was computed.
class StyleCreate : public circuittest::CircuitStyleFixture {
protected:
    void SetUp() override
    {
        CircuitStyleFixture::SetUp();
        // The naming test below expects generated identifiers to start with this prefix.
        window->FOptGen.OptPrefix.PrefixBase.PrefixStyles.setText("ST");
    }
    void TearDown() override
    {
        // The dialog hook is shared by all TStyleDef objects and a test may set it to a lambda
        // that refers to its local variables, so it must be emptied before the next test.
        TStyleDef::NamingDialog = {};
        CircuitStyleFixture::TearDown();
    }
    // Reads the record at a position counted from 1. A failed read is reported without stopping
    // the test, and the caller then gets the zeroed record.
    TStyle ReadStyle(const QString& file, int position)
    {
        TStyle s;
        std::memset(&s, 0, sizeof s);
        EXPECT_TRUE(ReadStyleRecord(position, file, s));
        return s;
    }
};

TEST_F(StyleCreate, AssociatedCircuitsEndInTheDiagramInTheirOrderAroundTheMainCircuit)
{
    TRecCir main = Circuit("C1", "TD1", 5);
    main.DataSais.Style.setText("Divers");
    main.DataSais.zDesiCir.setText("Pompe de relevage");
    main.DataUnif.Symboles[0] = 4;
    main.Textes.Texte36.setText("principal");
    Add(main);
    // The associated circuits are added out of order on purpose. Sorted by their last argument,
    // AM1 at -1 comes before the main circuit, and A1 at 1 and A2 at 2 come after it.
    Add(Associated("A2", "TD1", "C1", 2));
    Add(Associated("AM1", "TD1", "C1", -1));
    // This one belongs to C9, so it must not be counted: the diagram has four circuits, not five.
    Add(Associated("AX", "TD1", "C9", 1));
    // The lower-case "c1" must still be recognised as the main circuit C1.
    Add(Associated("A1", "TD1", "c1", 1));
    TStyleDef def(window.get());
    ASSERT_TRUE(def.CreateStyle(main, nullptr, false));
    const TStyle s = ReadStyle(def.FileStyle(), 1);
    EXPECT_EQ(s.BaseStd, 5);
    EXPECT_EQ(s.ExSchema.m_NbCir, 4);
    // The position of the main circuit counts from 1 while Data counts from 0, so position 2 is
    // Data[1].
    EXPECT_EQ(s.ExSchema.m_CirPrinc, 2);
    EXPECT_EQ(s.ExSchema.Data[0].RepCir.text(), "AM1");
    EXPECT_EQ(s.ExSchema.Data[1].TypRecepteur, 5);
    EXPECT_EQ(s.ExSchema.Data[1].TypeColRecept, 5);
    EXPECT_EQ(s.ExSchema.Data[1].Textes.Texte36.text(), "principal");
    // The first index is the circuit and the second its symbol, here the first symbol of the main
    // circuit.
    EXPECT_EQ(s.ExSchema.Symboles[1][0], 4);
    EXPECT_EQ(s.ExSchema.Data[2].RepCir.text(), "A1");
    EXPECT_EQ(s.ExSchema.Data[3].RepCir.text(), "A2");
    // the new style is listed, and its file goes through a read and a write unchanged
    TStylesLst list;
    list.LoadFromFile(def.FileStyle(), {});
    // The list puts the new style last: it is number 16 and index 15, although it is the first
    // record of its file.
    ASSERT_EQ(list.Count(), 16);
    const QString copy = dir.filePath("copy.sty");
    ASSERT_TRUE(WriteStyleRecord(0, copy, list.GetItem(15).FRec));
    EXPECT_EQ(ReadAll(copy), ReadAll(def.FileStyle()));
    // The file is a header of 8 bytes followed by one record of fixed size.
    EXPECT_EQ(ReadAll(copy).size(), 8 + kStyleRecordSize);
}

TEST_F(StyleCreate, ACircuitWithoutAssociatedCircuitsGivesAOneCircuitDiagram)
{
    TRecCir main = Circuit("C1", "TD1", 2);
    main.DataSais.Style.setText("Prises bureau");
    main.DataSais.Longueur = 25;
    main.DataSais.ProtBase = 3;
    main.DataHors.MinProt = 20;
    Add(main);
    TStyleDef def(window.get());
    ASSERT_TRUE(def.CreateStyle(main, nullptr, false));
    const TStyle s = ReadStyle(def.FileStyle(), 1);
    // The main circuit counts itself, so the smallest diagram has one circuit and its position is
    // 1.
    EXPECT_EQ(s.ExSchema.m_NbCir, 1);
    EXPECT_EQ(s.ExSchema.m_CirPrinc, 1);
    EXPECT_EQ(s.StyleIdent.text(), "Prises bureau");
    EXPECT_EQ(s.StyleName.text(), "Prises bureau") << "an empty designation: the full name is the identifier";
    EXPECT_EQ(s.StyleBase.text(), "Prise de courant");
    EXPECT_EQ(s.Cable.Long, 25);
    EXPECT_EQ(s.Protection.TypProt, 3);
    EXPECT_DOUBLE_EQ(s.Protection.CalMin, 20);
    EXPECT_EQ(s.Cable.InitLong, 2) << "the init modes stay those of the base style";
    // the service's lists know it at once
    EXPECT_EQ(StName2NoAbs("Prises bureau", def.AllStyles(), true), 16);
}

TEST_F(StyleCreate, NamesAlreadyUsedGetTwoNewNamesFromTheRegister)
{
    TRecCir main = Circuit("C1", "TD1", 2);
    main.DataSais.Style.setText("PC");
    main.DataSais.zDesiCir.setText("Moteur");
    Add(main);
    TStyleDef def(window.get());
    ASSERT_TRUE(def.CreateStyle(main, nullptr, false));
    const TStyle s = ReadStyle(def.FileStyle(), 1);
    EXPECT_NE(s.StyleIdent.text(), "PC");
    EXPECT_NE(s.StyleName.text(), "Moteur");
    EXPECT_TRUE(s.StyleIdent.text().startsWith("ST"));
    // Both names are replaced, and the register must not give the same new name twice.
    EXPECT_NE(s.StyleIdent.text(), s.StyleName.text());
}

TEST_F(StyleCreate, ABoardFedOnTheBackupSideKeepsTheBackupProtection)
{
    TRecCir main = Circuit("C1", "TD1", 6);
    main.DataSais.Style.setText("Tableau secours");
    // With this mode the style must take its protection from ProtTabS, 9, and not from ProtTabN,
    // 2. The two values differ so that a wrong source shows.
    main.DataSais.ModeCir = 3;
    Add(main);
    TRecTab tab{};
    tab.TabData.ProtTabN = 2;
    tab.TabData.ProtTabS = 9;
    tab.TabData.ProtUCS = 4;
    tab.TabData.kFoistT = 0.6f;
    tab.Schematique.BarreTerre = true;
    tab.BornierS.CablageBorne = true;
    TStyleDef def(window.get());
    ASSERT_TRUE(def.CreateStyle(main, &tab, false));
    const TStyle s = ReadStyle(def.FileStyle(), 1);
    EXPECT_EQ(s.ReceptTab.TypProt, 9);
    EXPECT_EQ(s.ReceptTab.ProtUC, 4);
    EXPECT_FLOAT_EQ(s.ReceptTab.KFoison, 0.6f);
    EXPECT_TRUE(s.ReceptTab.BarreTerre);
    EXPECT_TRUE(s.ReceptTab.BornierArrive);
}

TEST_F(StyleCreate, WithoutAProjectNothingIsCreated)
{
    TStyleDef def(nullptr);
    TRecCir main = Circuit("C1", "TD1", 2);
    EXPECT_FALSE(def.CreateStyle(main, nullptr, false));
    // The library file still holds just its header, so the refusal came before any write.
    EXPECT_EQ(ReadAll(LibraryFile()), StyleFileHeader());
}

TEST_F(StyleCreate, AStyleWhoseIdentifierTheLibraryHasAsksForNewNames)
{
    auto taken = UserStyle(2, "Prises atelier");
    auto other = UserStyle(2, "Atelier B");
    // Two records after the header: a style added later takes position 3.
    WriteAll(LibraryFile(), StyleFileHeader() + Bytes(*taken) + Bytes(*other));
    TStyleDef library(nullptr);
    // The global object stands for the program's library. Passing true as the last argument of
    // CreateStyle sends the style there as well as to the project.
    TStyleDef::SetGlobal(&library);
    TRecCir main = Circuit("C1", "TD1", 2);
    // The name differs from the first library style in case alone and must still count as taken.
    main.DataSais.Style.setText("prises ATELIER");
    Add(main);
    TStyleDef def(window.get());
    int asked = 0;
    TStyleDef::NamingDialog = [&](TStyle&, const QString& file, int number) {
        ++asked;
        EXPECT_EQ(file, LibraryFile());
        EXPECT_EQ(number, -1);
        // False cancels the copy to the library and nothing more: CreateStyle still succeeds and
        // the project keeps its style.
        return false;
    };
    ASSERT_TRUE(def.CreateStyle(main, nullptr, true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadAll(LibraryFile()).size(), 8 + 2 * kStyleRecordSize) << "cancelled: the library is unchanged";
    EXPECT_EQ(ReadAll(def.FileStyle()).size(), 8 + kStyleRecordSize) << "the project keeps the style";
    // This second dialog supplies a free name and accepts. It does not touch the counter, which
    // therefore stays at 1; the name read at position 3 shows that it ran.
    TStyleDef::NamingDialog = [&](TStyle& s, const QString&, int) {
        s.StyleIdent.setText("Prises atelier 2");
        s.StyleName.setText("Prises atelier 2");
        return true;
    };
    TRecCir second = Circuit("C2", "TD1", 2);
    second.DataSais.Style.setText("Atelier B");
    Add(second);
    ASSERT_TRUE(def.CreateStyle(second, nullptr, true));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ReadAll(LibraryFile()).size(), 8 + 3 * kStyleRecordSize);
    EXPECT_EQ(ReadStyle(LibraryFile(), 3).StyleIdent.text(), "Prises atelier 2");
    TStyleDef::SetGlobal(nullptr);
}

} // namespace
