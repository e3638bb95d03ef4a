// Undoing a circuit's creation frees its cable mark's number; undoing its
// deletion takes the number again, as a rebuilt register may have freed it.
#include "editing_fixture.h"

#include "document/auto_names.h"
#include "editing/mark_registers.h"

namespace fer::edittest {
namespace {

struct CableMarkUndo : EditFixture {
    TAutoName* registre = nullptr;
    void SetUp() override
    {
        EditFixture::SetUp();
        Sample();
        window->FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = false;
        registre = window->Circuits().UsedNumbersRepCable();
        ASSERT_TRUE(registre);
        registre->Clear();
        registre->SetNamePrefix(QStringLiteral("W"));
    }
};

TEST_F(CableMarkUndo, TheUndoneCreationOfACircuitFreesItsCableNumber)
{
    window->BeginUndo(QStringLiteral("Nouveau circuit"));
    TRecCir c8 = Cir("C8", "TGBT");
    c8.DataSais.RepereCable.setText(QStringLiteral("W4"));
    ASSERT_GT(Add(c8), 0);
    registre->SetUniqueName(QStringLiteral("W4"), true);
    window->EndUndo();
    ASSERT_GT(Number("C8"), 0);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Number("C8"), 0);
    EXPECT_FALSE(registre->GetUsed(4)) << "no circuit holds W4 any more";
}

TEST_F(CableMarkUndo, TheUndoneDeletionOfACircuitTakesItsCableNumberAgain)
{
    TRecCir c3 = Read("C3");
    c3.DataSais.RepereCable.setText(QStringLiteral("W3"));
    Write("C3", c3);
    window->BeginUndo(QStringLiteral("Suppression"));
    ASSERT_TRUE(window->EffaceCir(uint16_t(Number("C3"))));
    window->EndUndo();
    // The register rebuilt from the circuits left.
    MajRepereCable(*window, true);
    ASSERT_FALSE(registre->GetUsed(3));
    undo->HandleUndoMessage(0);
    ASSERT_GT(Number("C3"), 0);
    EXPECT_EQ(Read("C3").DataSais.RepereCable.text(), "W3");
    EXPECT_TRUE(registre->GetUsed(3)) << "C3 holds W3 again";
}

} // namespace
} // namespace fer::edittest
