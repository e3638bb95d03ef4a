#pragma once
// A circuit on the shipped default standard's installation tables with the
// shipped catalogue's copper XLPE family listed (1.5 to 300 mm²), ready for
// the link sizing's criteria.
#include "calcrules/tests/sizing_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/theoretical_section.h"

namespace fer::sizingtest {

using calctest::SizingFixture;

// The upstream distribution of the circuit being sized, in the record the
// calculation reads it from (also its older copy while there is one).
template <class D>
auto MetAmontCopie(D& doc, const TTRec& amont, int) -> decltype(doc.FRecCan.Amont = amont, void())
{
    doc.FRecCan.Amont = amont;
}
template <class D>
void MetAmontCopie(D&, const TTRec&, long)
{
}

class LinkFixture : public SizingFixture {
protected:
    void SetAmont(const TRecTab& board)
    {
        window->FRecFer.Amont = TTRec::from(board);
        MetAmontCopie(*window, window->FRecFer.Amont, 0);
    }
    void SetUp() override
    {
        SizingFixture::SetUp();
        QString name = "C1510002";
        ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                          QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
        can().CabPol = MULTIPOL;
        can().MaxCondParalManu = 20;
        can().MaxCondParalAuto = 3;
        can().SecMax = float(cables().SMaxFileReel());
        can().ToleranceIth = 1;
        rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1;
        rec.DataHors.KDesequil = 1;
        rec.DataSais.TypeHarmoniq = 1;
        rec.IsCalcSI = true;
    }
};

} // namespace fer::sizingtest
