// The choice of a busbar trunking type from a small catalogue built in code.
#include "link_fixture.h"

#include "catalogues/dta_cons.h"
#include "records/rec_cir.h"
#include "sizing/sizing_services.h"
#include "sizing/trunking_choice.h"

namespace fer::sizingtest {
namespace {

// Fills a four-item catalogue and replaces the list dialog with a recorder. Items are addressed by
// their position counted from 1, so index 2 is KA160 and index 4 is KA400.
class TrunkingChoice : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        auto cons = std::make_shared<TDtaCons>();
        // 100 A half neutral, 160 A full neutral, 250 A double neutral, 400 A full neutral without PEN.
        const struct {
            const char* famille;
            double iadm;
            int fnc;
            float pn;
        } items[] = {{"KA100", 100, 1, 1}, {"KA160", 160, 2, 1}, {"KA250", 250, 3, 1}, {"KA400", 400, 2, 0}};
        std::vector<TTypKan> types;
        for (const auto& it : items) {
            TTypKan t{};
            t.Famille.setText(it.famille);
            t.Calibre = it.iadm;
            t.Iadm = it.iadm;
            t.fnc = uint8_t(it.fnc);
            t.i2t_ne = t.i2t_pe = 1;
            t.i2t_pn = it.pn;
            t.rb1_pn = it.pn;
            t.k_pse_ct = 0.9f;
            t.k_pse_ve = 0.7f;
            t.met_con = 2;
            types.push_back(t);
        }
        cons->Kan.Assign(std::move(types));
        can().DtaCons = cons;
        can().DefVar.IsDemiNeAutorSansDecl = false;
        // Stands in for the user: it records what the list was asked to show, then returns the row
        // in answer. With answer left at 0 it returns false, as when nothing is chosen, and num
        // stays untouched.
        ChoixListe() = [this](TProjectDocument&, int kind, int& num, const QString& liste, const QString& colonnes,
                              const QString& titre) {
            listed = liste;
            this->kind = kind;
            this->titre = titre;
            if (answer < 1)
                return false;
            num = answer;
            return true;
        };
    }
    void TearDown() override
    {
        // The service holds a lambda that captured this fixture, so it is cleared before the
        // fixture is destroyed; a later call would otherwise reach a dead object.
        ChoixListe() = nullptr;
        LinkFixture::TearDown();
    }
    TKanaCritere Critere(double ir, TContenu c = TContenu::tc3PNT, int harmo = 1)
    {
        TKanaCritere k;
        k.ir = ir;
        k.contenu = c;
        k.typeHarmonique = harmo;
        return k;
    }
    QString listed, titre;
    int kind = 0, answer = 0;
};

TEST_F(TrunkingChoice, FitByCurrentNeutralAndHarmonics)
{
    float kn = 1;
    struct Case {
        double ir, ig;
        int harmo, index;
        bool fits;
    };
    // Under harmonics 2 the half-neutral KA100 must carry twice the current: 2 × 40 = 80 A fits, 2
    // × 60 = 120 A does not. Under harmonics 3, an ig of 260 passes on the double neutral although
    // it exceeds the 250 A rating, while 170 fails on KA160.
    const Case cases[] = {
        {90, 0, 1, 1, false},  // half neutral without neutral protection 6
        {150, 0, 1, 2, true},  // full neutral
        {170, 0, 1, 2, false}, // above its current
        {40, 0, 2, 1, true},   // harmonics 2, half neutral: A ≥ 2 × Ir
        {60, 0, 2, 1, false},
        {200, 260, 3, 3, true}, // double neutral
        {150, 170, 3, 2, false},
    };
    for (const Case& c : cases) {
        TKanaCritere k = Critere(c.ir, TContenu::tc3PNT, c.harmo);
        k.ig = c.ig;
        EXPECT_EQ(KanaConvient(*window, kn, k, c.index), c.fits) << c.ir << " " << c.harmo << " " << c.index;
    }
    TKanaCritere pen = Critere(300, TContenu::tc3PPEN);
    // Starting from 0.5 shows that the call sets the coefficient to 1 even when it refuses the
    // item. The 300 A is below the item's 400 A, so current is not the reason for the refusal.
    kn = 0.5f;
    EXPECT_FALSE(KanaConvient(*window, kn, pen, 4)) << "3P+PEN on an item without a PEN bar";
    EXPECT_EQ(kn, 1.0f);
}

TEST_F(TrunkingChoice, PositionCoefficients)
{
    // The first number selects the coefficient: 1 gives no reduction, 2 reads k_pse_ct and 3 reads
    // k_pse_ve. A position beyond the catalogue falls back to a fixed value.
    EXPECT_EQ(GetKPoseKana(*window, 1, 2, 1), 1.0f);
    EXPECT_EQ(GetKPoseKana(*window, 2, 2, 1), 0.9f);
    EXPECT_EQ(GetKPoseKana(*window, 3, 2, 1), 0.7f);
    EXPECT_EQ(GetKPoseKana(*window, 2, 600, 1), 0.8f) << "outside the catalogue";
    EXPECT_EQ(GetMetalKana(*window, 2, 1), 2);
    EXPECT_EQ(GetMetalKana(*window, 501, 1), 0);
    EXPECT_EQ(CoefNeutreKana(1, 100), 50);
    EXPECT_EQ(CoefNeutreKana(3, 100), 200);
}

TEST_F(TrunkingChoice, ForcedFamilyFitsOrIsKeptWithCode13)
{
    float kn = 1, kNeu = 1;
    QString liste;
    int index = 0;
    TKanaChoix choix;
    choix.avecMessages = true;
    choix.force = true;
    // Written in lower case to show that the family is matched without regard to case.
    choix.famille = "ka160";
    choix.i2k = 1.45 * 150;
    ChoixTypeKana(*window, kn, liste, Critere(0), choix, index, kNeu);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_TRUE(shown.isEmpty());
    // I2 / 1.45 is now 300 A, above the 160 A of the forced item. The item is kept and stays the
    // sole candidate, and the mismatch is told by the code and one message.
    choix.i2k = 1.45 * 300;
    ChoixTypeKana(*window, kn, liste, Critere(0), choix, index, kNeu);
    EXPECT_EQ(can().IErrDon, 13);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(can().IdxOfArrayCEP, 1);
    EXPECT_EQ(can().ArrayNumCEP[0], 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La Cana. Préf. sélectionnée ne correspond pas aux critères requis."));
}

TEST_F(TrunkingChoice, ListOfTheFittingItems)
{
    float kn = 1, kNeu = 1;
    QString liste;
    int index = 0;
    TKanaChoix choix;
    choix.avecMessages = true;
    choix.i2k = 1.45 * 150;
    ChoixTypeKana(*window, kn, liste, Critere(0), choix, index, kNeu);
    EXPECT_EQ(liste, "KA160\t160.000000 A\tNe\r\nKA400\t400.000000 A\tNe\r\n");
    // This array turns a row of the list, counted from 0, into a catalogue position counted from
    // 1. Rows and positions differ because items that do not fit are left out.
    EXPECT_EQ(can().ArrayNumCEP[0], 2);
    EXPECT_EQ(can().ArrayNumCEP[1], 4);
    EXPECT_EQ(index, 2);
    choix.i2k = 1.45 * 1000;
    ChoixTypeKana(*window, kn, liste, Critere(0), choix, index, kNeu);
    EXPECT_EQ(can().IErrDon, 13);
    EXPECT_TRUE(shown.last().contains("Aucune Cana. Préf. n'a été trouvée avec les critères de calcul."));
}

TEST_F(TrunkingChoice, CircuitFeedingATrunkingTakesTheChosenItem)
{
    TRecKan kan{};
    kan.DebR.tRec = 27;
    kan.KanData.LongKan = 50;
    window->FRecFer.Aval = TTRec::from(kan);
    rec.DataSais.TypRecepteur = 7;
    rec.DataResult.IBC = 140;
    rec.IsCalcSI = true;
    rec.CirConformite.I2Prot = float(1.45 * 150);
    // The second row of the list is KA400, whose catalogue position is 4. The call returns that
    // position, not the row.
    answer = 2;
    bool ok = false;
    EXPECT_EQ(ChoixCanaPrefabriquee(*window, rec, ok), 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kind, 40);
    EXPECT_EQ(titre, "Choix canalisation préfabriquée");
    const TRecKan& k = window->FRecFer.Aval.Kan;
    EXPECT_EQ(k.KanData.RefKan.text(), "KA400");
    EXPECT_TRUE(k.KanData.KanForce) << "a position above 1 forces the type";
    EXPECT_EQ(k.ResultKan.INKan, 400);
    EXPECT_EQ(k.KanReferencePGO.text(), "?KanPGO 400A");
    EXPECT_EQ(k.MetalCEP, 2);
}

} // namespace
} // namespace fer::sizingtest
