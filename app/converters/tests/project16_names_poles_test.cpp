// The 16-bit era's catalogue names and device poles as a 5.1 project holds
// them: each catalogue extension takes its own new one, and the poles of a
// device follow its kind on each side of the small devices' last kind.
#include "converters/v16/fer_file16.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

l16::Ecran2 Board16()
{
    l16::Ecran2 t{};
    t.DebR.tRec = 26;
    return t;
}

l16::Ecran4 Circuit16()
{
    l16::Ecran4 c{};
    c.DebR.tRec = 1;
    return c;
}

l51::TRecTab Converted(const l16::Ecran2& old)
{
    l51::TRecTab out{};
    TFerFile16::Tab16To32(old, out);
    return out;
}

l51::TRecCir Converted(const l16::Ecran4& old)
{
    l51::TRecCir out{};
    TFerFile16::Cir16To32(old, out);
    return out;
}

} // namespace

TEST(Project16Names, EachCatalogueExtensionTakesItsOwn)
{
    const struct {
        const char *old, *now;
    } cases[] = {
        {"DISJ.dis", "DISJ.DUG"}, {"MOD.dm1", "MOD.DMI"},  {"MOD.dm2", "MOD.DMD"}, {"MOT.djm", "MOT.DMT"},
        {"DEM.dma", "DEM.DST"},   {"FUS.fus", "FUS.FSB"},  {"INT.isr", "INT.ITR"}, {"mot.DJM", "mot.DMT"},
        {"DEM.DMA", "DEM.DST"},   {"NOEXT", "NOEXT"},      {"A.b.dma", "A.b.DST"}, {"ABC.dm2", "ABC.DMD"},
        {"abc.FUS", "abc.FSB"},   {"ABC.xyz", "ABC.xyz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFerFile16::ChangeExtension(c.old), QByteArray(c.now)) << c.old;
}

// A board whose normal device is a motor protection and whose backup device
// is a motor starter, and a circuit naming both, keep each its own catalogue.
TEST(Project16Names, ABoardAndACircuitNamingAMotorProtectionAndAStarterConvertEachToItsOwn)
{
    l16::Ecran2 t = Board16();
    SetPText(t.TabData.repTab, "TGBT");
    SetPText(t.NSData.FicConstTN, "MOTEUR.djm");
    SetPText(t.NSData.FicConstTS, "DEMAR.dma");
    const l51::TRecTab board = Converted(t);
    EXPECT_EQ(PText(board.NSData.FicConstTN), QByteArray("MOTEUR.DMT"));
    EXPECT_EQ(PText(board.NSData.FicConstTS), QByteArray("DEMAR.DST"));

    l16::Ecran4 c = Circuit16();
    SetPText(c.DataSais.repCir, "M1");
    SetPText(c.CtrlX1.FicConst, "DEMAR.dma");
    SetPText(c.CtrlX1.FicDTH, "MOTEUR.djm");
    const l51::TRecCir circuit = Converted(c);
    EXPECT_EQ(PText(circuit.CtrlX1.FicConst), QByteArray("DEMAR.DST"));
    EXPECT_EQ(PText(circuit.CtrlX1.FicDTH), QByteArray("MOTEUR.DMT"));
}

// Kinds 1 to 10 are the small devices (3, 2 or 4 poles by the network), the
// larger kinds take the large devices' codes (9, 8 or 10); kind 10 is the
// last small one, on a board as on a circuit.
TEST(Project16Poles, TheLastSmallKindTakesTheSmallDevicesCodes)
{
    const struct {
        int kind;
        TContenu contents;
        int boardPoles, circuitPoles;
    } cases[] = {
        {1, TContenu::tc3PT, 3, 3},   {10, TContenu::tc3PT, 3, 3},   {12, TContenu::tc3PT, 9, 9},
        {10, TContenu::tc3P, 3, 3},   {12, TContenu::tc3PPEN, 9, 9}, {10, TContenu::tcPNT, 2, 2},
        {12, TContenu::tcPNT, 8, 8},  {10, TContenu::tc2P, 2, 2},    {12, TContenu::tcPN, 8, 8},
        {10, TContenu::tc3PNT, 4, 4}, {12, TContenu::tc3PNT, 10, 10}, {9, TContenu::tc3PNT, 4, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " contents " << int(k.contents));
        l16::Ecran2 t = Board16();
        t.TabData.protTabN = std::uint8_t(k.kind);
        t.TabData.protTabS = std::uint8_t(k.kind);
        t.HorsData.ContenuTab = std::uint8_t(k.contents);
        const l51::TRecTab board = Converted(t);
        EXPECT_EQ(board.NSData.PolProtN, k.boardPoles);
        EXPECT_EQ(board.NSData.PolProtS, k.boardPoles);
        EXPECT_EQ(board.NSData.ModeChoixProtecN, 1);

        l16::Ecran4 c = Circuit16();
        c.DataSais.ProtBase = std::uint8_t(k.kind);
        c.DataSais.cabContenu = std::uint8_t(k.contents);
        const l51::TRecCir circuit = Converted(c);
        EXPECT_EQ(circuit.CtrlX1.ProtNeutre, k.circuitPoles);
    }
}
