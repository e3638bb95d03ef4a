// The pole arrangements the circuit sheet offers and the one kept.
#include "circuitsheet/cab_mode_list.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Checks the two steps that settle a cable's pole arrangement: CabModesMasques turns a context
// into a mask of arrangements not offered, and CabModeRetenu uses that mask to keep or replace the
// current one. The helper here gives each arrangement the bit of its enum value, so a set bit
// means masked. Masks are compared whole, which makes one bit too many fail as surely as one
// missing.
constexpr uint16_t B(TModePol m) { return uint16_t(1u << uint8_t(m)); }

// Fields not given here keep the defaults of TCabModeContext. With the default arguments nothing
// is masked, so a test changes one field and sees that rule alone.
TCabModeContext Context(TContenu contenu = TContenu::tc3PNT, int norme = 1)
{
    TCabModeContext c;
    c.CodeNorme = norme;
    c.Contenu = contenu;
    return c;
}

TEST(CabModeList, EachRuleMasksItsArrangements)
{
    struct Case {
        const char* what;
        TCabModeContext c;
        uint16_t mask;
    };
    // Three rules meet here, but the two-per-pole one decides alone: MULTI_et_T stays out of the
    // expected mask, although the same contents mask it in a later row.
    TCabModeContext deux = Context(TContenu::tc3PN);
    deux.DeuxConParPole = true;
    deux.Torsade = true;
    TCabModeContext torsade = Context(), batterie = Context(), horsCenelec = Context(), sansIsoles = Context();
    torsade.Torsade = true;
    batterie.Batterie = true;
    horsCenelec.Cenelec = false;
    sansIsoles.CondIsoles = false;
    const uint16_t jointSepare = B(TModePol::UNI_Jointif) | B(TModePol::UNI_Separe);
    const Case cases[] = {
        {"all offered", Context(), 0},
        {"two per pole: multi-core only, nothing else", deux,
         uint16_t(B(TModePol::MIXTE) | B(TModePol::UNI_Trefle) | jointSepare | B(TModePol::Cond_Isole) |
                  B(TModePol::mCEP))},
        {"twisted", torsade, jointSepare},
        {"battery", batterie, jointSepare},
        {"not CENELEC", horsCenelec, jointSepare},
        {"no insulated conductors", sansIsoles, B(TModePol::Cond_Isole)},
        {"no PE in the contents", Context(TContenu::tc3PN), B(TModePol::MULTI_et_T)},
        {"a PEN is no separate PE", Context(TContenu::tc3PPEN), B(TModePol::MULTI_et_T)},
        {"single phase with PE", Context(TContenu::tc1PT), 0},
        {"standard 3", Context(TContenu::tc3PNT, 3), B(TModePol::MIXTE)},
        {"standard 37", Context(TContenu::tc3PNT, 37), B(TModePol::MIXTE)},
        {"standard 38", Context(TContenu::tc3PNT, 38), 0},
        {"standard 128", Context(TContenu::tc3PNT, 128), B(TModePol::MIXTE)},
        {"standard 205", Context(TContenu::tc3PNT, 205), B(TModePol::MIXTE)},
        {"standard 206", Context(TContenu::tc3PNT, 206), 0},
        {"standard 227", Context(TContenu::tc3PNT, 227), B(TModePol::MIXTE)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CabModesMasques(k.c), k.mask) << k.what;
}

TEST(CabModeList, AMaskedArrangementGivesWayAndNoneTakesTheFamilysOwn)
{
    TCabModeContext deux = Context();
    deux.DeuxConParPole = true;
    EXPECT_EQ(CabModeRetenu(TModePol::UNI_Trefle, CabModesMasques(deux), TModePol::MULTI, deux), TModePol::MULTI)
        << "two conductors per pole and arrangement 4";
    TCabModeContext torsade = Context();
    torsade.Torsade = true;
    // UNI_Trefle, the family's own arrangement, is not masked here, yet the result is MIXTE: a
    // masked choice does not simply fall back on the family's.
    EXPECT_EQ(CabModeRetenu(TModePol::UNI_Jointif, CabModesMasques(torsade), TModePol::UNI_Trefle, torsade),
              TModePol::MIXTE);
    // The contents mask MULTI_et_T and standard 3 masks MIXTE as well, so the replacement moves on
    // to MULTI.
    TCabModeContext norme = Context(TContenu::tc3PN, 3);
    EXPECT_EQ(CabModeRetenu(TModePol::MULTI_et_T, CabModesMasques(norme), TModePol::MULTI, norme), TModePol::MULTI)
        << "a standard without mixed arrangement";
    const TCabModeContext c = Context();
    EXPECT_EQ(CabModeRetenu(TModePol::UNI_Separe, CabModesMasques(c), TModePol::MULTI, c), TModePol::UNI_Separe)
        << "kept when offered";
    // Rien2 means no choice yet, and then the family's own arrangement is taken, provided the mask
    // leaves it; the last case masks it and gets MIXTE.
    EXPECT_EQ(CabModeRetenu(TModePol::Rien2, CabModesMasques(c), TModePol::Cond_Isole, c), TModePol::Cond_Isole);
    TCabModeContext sansIsoles = Context();
    sansIsoles.CondIsoles = false;
    EXPECT_EQ(CabModeRetenu(TModePol::Rien2, CabModesMasques(sansIsoles), TModePol::Cond_Isole, sansIsoles),
              TModePol::MIXTE)
        << "the family's own arrangement masked too";
}

} // namespace
} // namespace fer
