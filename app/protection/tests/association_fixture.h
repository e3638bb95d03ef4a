#pragma once
// Records shared by the tests of the breaker choice behind an upstream
// breaker: a modular breaker of one rating and the upstream breaker of the
// same maker over a 400 V three-phase board.
#include "calculation/c_amont.h"
#include "projectwindow/mdi_child.h"
#include "records/device_records.h"
#include "records/rec_tab.h"

#include <QString>
#include <memory>

namespace fer::testing {

// A modular breaker (kind 2) of rating `in`, offering the pole arrangement of
// flag index `poleFlag` (2 for 2P1D, 6 for 4P4D), magnetic range 5-10 In,
// breaking `pdc` kA at every voltage.
inline TTypDIS ModularBreaker(const char* ref, const char* family, double in, int poleFlag, double pdc)
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.RefCoupure.setText(family);
    d.Technologie = 2;
    d.Calibre = d.CaliBlocCoupure = d.IrThMin = in;
    for (int c = 1; c <= 11; ++c)
        d.CalibreDec.set(c, in);
    d.Poles.set(poleFlag, Bool8{1});
    d.IrmgMin = 5 * in;
    d.IrmgMax = 10 * in;
    d.TypeDecl = 1;
    for (int c = 1; c <= 8; ++c)
        d.PdcNom.set(c, pdc), d.PdcIT.set(c, pdc);
    return d;
}

// The 400 V three-phase board TD1 as the upstream record, the automatic choice
// with coordination, and an upstream modular breaker of file `file` (TN) of
// association number `noAsso`.
inline void UpstreamBreakerOfTheSameMaker(TMDIChild& window, const QString& file, int noAsso)
{
    TRecTab board{};
    board.TabData.RepTab.setText("TD1");
    board.HorsData.ModeTab = 1;
    board.DebR.tRec = 26;
    board.TabData.UsTab = 400;
    board.HorsData.TabPhase = TPhase::TetraPh;
    window.FRecFer.Amont = TTRec::from(board);
    window.FOptCalc.OptCalcProt.AutomatProt = true;
    window.FOptCalc.OptCalcProt.AvecCoord = true;
    window.FAmont = std::make_unique<TCAmont>();
    window.FAmont->FSchemaA = 3;
    window.FAmont->FData.FicProtA = file;
    window.FAmont->FData.ProtA = 2;
    window.FAmont->FData.ProtCCA = 2;
    window.FAmont->FDataDisjA.NoAsso = noAsso;
}

} // namespace fer::testing
