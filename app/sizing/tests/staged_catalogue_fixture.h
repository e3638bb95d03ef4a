#pragma once
// The calculation fixture on the shipped catalogue folder: the modular
// breakers and the gG fuses loaded as a project names them, an upstream
// object in place.
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/manufacturer_files.h"
#include "calculation/c_amont.h"
#include "services/folders.h"

#include <memory>

namespace fer::calctest {

class StagedCatalogueFixture : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        const QString base = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/");
        Folders().SetRepBase(base);
        window->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
        window->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
        VerifFichiersConstructeurDoc(*window, base);
        window->FAmont = std::make_unique<TCAmont>();
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    QString saved;
};

} // namespace fer::calctest
