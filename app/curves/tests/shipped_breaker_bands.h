#pragma once
// The tripping band of a breaker of the shipped catalogues (the modular
// breakers at 25 kA and the moulded-case breakers of the stage), read through
// their curve files as the calculation reads them, in amperes.
#include "calcrules/manufacturer_files.h"
#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_curves.h"
#include "protection/setting_curves.h"
#include "records/opt_calcul.h"

#include <QDir>

namespace fer::test {

struct TShippedBreaker {
    int kind;        // 2 modular curve C, 1 moulded-case
    const char* ref; // internal reference
    double rating;   // A
    double magnetic; // short-circuit setting, A (modular: 10 In, the band's top)
};

inline TProtCurves ShippedBand(const TShippedBreaker& dev)
{
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath("share/ferlan/Base") + "/";
    TNameCons nc{};
    nc.PdjFichier.setText("DiziModulaires25kA.dmi");
    nc.DisFichier.setText("DiziBoitiers.dug");
    TDtaCons dta;
    VerifFichiersConstructeur(dta, nc, base);
    TCourbesEnMemoire mem;
    TProtCurvesInput in;
    in.Kind = dev.kind;
    in.File = dev.kind == 1 ? "DiziBoitiers.dug" : "DiziModulaires25kA.dmi";
    in.Ref = dev.ref;
    in.Rating = dev.rating;
    in.UpstreamVoltage = 400;
    if (const TTypDIS* d = DisjoncteurParRef(dta, dev.kind, in.Ref))
        in.Setting = ReglageCourbe(*d, dev.kind, dev.rating, dev.rating, dev.magnetic, 0,
                                   GetKImagPercent(TDefVarSi{}, dev.kind));
    return GetICCTableau(mem, base, dta, in);
}

} // namespace fer::test
