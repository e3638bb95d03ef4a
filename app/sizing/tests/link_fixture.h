#pragma once
// A circuit on the shipped default standard's installation tables with the
// shipped catalogue's copper XLPE family listed (1.5 to 300 mm²), ready for
// the link sizing's criteria.
#include "calcrules/tests/sizing_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/theoretical_section.h"

namespace fer::sizingtest {

using calctest::SizingFixture;

class LinkFixture : public SizingFixture {
protected:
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
