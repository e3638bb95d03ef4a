// The LV network's editors in the dialog's model beyond the standard, the
// earthing and the voltage: the frequency, the harmonic rate, a battery's
// end of discharge and earthed mid-point, the conventional touch-voltage
// limit, the sizing criteria of the link and the peak currents of an
// upstream board.
#include "sources/source_form_model.h"

#include "document/project_document.h"
#include "sources/source_form_rules.h"

#include <cmath>

namespace fer {

std::vector<TValeurListe> TGenFormModel::Frequences() const
{
    // A battery is a direct-current supply; every other one is of the standard's networks.
    if (FRec.NatSource == 8)
        return {{3, QStringLiteral("Continu")}};
    return {{1, QStringLiteral("50 Hz")}, {2, QStringLiteral("60 Hz")}};
}

void TGenFormModel::SetFrequence(int code)
{
    if (code == FRec.Frequence || LibelleDe(Frequences(), code).isEmpty() || Verrouille() ||
        !MiseEnPage().Enabled(QStringLiteral("dxFrequence")))
        return;
    FRec.Frequence = uint8_t(code);
    // The HV data no longer come from the HV box program.
    FRecHT.ckBoxHT = 0;
    Change();
}

int TGenFormModel::TauxHarmoMax() const { return genform::EstNormeC15100Actuelle(CodeNorme()) ? 85 : 100; }

void TGenFormModel::SetTauxHarmo(int percent)
{
    if (percent < TauxHarmoMin() || percent > TauxHarmoMax() || percent == FRec.TauxHarmo || Verrouille())
        return;
    FRec.TauxHarmo = uint8_t(percent);
    Change();
}

void TGenFormModel::SetFinDecharge(int volts)
{
    if (FRec.NatSource != 8 || volts < 0 || volts > 32767 || volts == FRec.UnFinDech || Verrouille())
        return;
    // Out of its range (or above the discharge voltage) it is 95 % of it.
    FRec.UnFinDech = int16_t(volts);
    MajUTransfo();
    Change();
}

void TGenFormModel::SetTensionDC(const QString& texte, QString& message)
{
    message.clear();
    if (FRec.NatSource != 8 || Verrouille())
        return;
    // The end of discharge follows the new voltage.
    const int16_t fin = FRec.UnFinDech;
    FRec.UnFinDech = 0;
    SetTensionTexte(texte, message);
    if (FRec.UnFinDech == 0)
        FRec.UnFinDech = fin;
}

void TGenFormModel::SetPointMilieuDC(bool on)
{
    if (on == bool(FRec.WithPtMilieuDC) || Verrouille() || !MiseEnPage().Enabled(QStringLiteral("dxWithPtMilieuDC")))
        return;
    FRec.WithPtMilieuDC = on;
    Change();
}

std::vector<TValeurListe> TGenFormModel::ValeursULMaxi() const
{
    // A battery's limits are those of direct current.
    if (FRec.NatSource == 8)
        return {{3, QStringLiteral("120 V")}, {4, QStringLiteral("60 V")}};
    return {{1, QStringLiteral("50 V")}, {2, QStringLiteral("25 V")}};
}

void TGenFormModel::SetULMaxi(int code)
{
    if (code == FRec.ULMaxi || LibelleDe(ValeursULMaxi(), code).isEmpty() || Verrouille())
        return;
    FRec.ULMaxi = uint8_t(code);
    Change();
}

void TGenFormModel::SetCritere(TCritere c, bool on)
{
    Bool8& champ = c == TCritere::Surcharges ? FRec.IsCalcSI : c == TCritere::CourtsCircuits ? FRec.IsCalcCC : FRec.IsCalcDU;
    if (on == bool(champ) || Verrouille())
        return;
    champ = on;
    Change();
}

void TGenFormModel::SetCourantCrete(bool triphase, double amperes)
{
    if (!std::isfinite(amperes) || amperes < 0 || amperes > 1e7 || Verrouille())
        return;
    if (triphase) {
        if (float(amperes) == FRec.Ip3SecHT)
            return;
        FRec.Ip3SecHT = float(amperes);
    } else {
        if (amperes == FRec.Ip1SecHT)
            return;
        FRec.Ip1SecHT = amperes;
    }
    Change();
}

} // namespace fer
