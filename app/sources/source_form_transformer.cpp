// The transformer's or the generator's data typed in the dialog's model:
// Ukr (or X'd), PkrT, Rt and Xt, X0, X''d and T', the zero-sequence Xt0 and
// Ukr0, and the transformer's coupling. Each is taken only where the layout
// shows and enables its editor.
#include "sources/source_form_model.h"

#include <cmath>

namespace fer {

namespace {

using TDonnee = TGenFormModel::TDonneeTransfo;

// The editor, the bounds, and the least change the dialog shows (its
// decimals: two of %, kW and mΩ, whole ms).
struct TChamp {
    const char* editeur;
    double min, max, pas;
};

TChamp Champ(TDonnee d)
{
    switch (d) {
    case TDonnee::Ucc: return {"dxUccOuXd", 0.1, 100, 0.005};
    case TDonnee::Pkrt: return {"dxPkrT", 0, 10000, 0.005};
    case TDonnee::Rt: return {"dxRt", 0, 10, 0.000005};
    case TDonnee::Xt: return {"dxXt", 0, 10, 0.000005};
    case TDonnee::Xo: return {"dxXo", 0, 100, 0.005};
    case TDonnee::XSubt: return {"dxXSubt", 0, 100, 0.005};
    case TDonnee::Trans: return {"dxTrans", 0, 32767, 0.5};
    case TDonnee::Xt0: return {"dxXt0", 0, 10, 0.000005};
    case TDonnee::Ukr0: return {"dxUkr0", 0.1, 100, 0.005};
    }
    return {"", 0, 0, 0};
}

} // namespace

double TGenFormModel::DonneeTransfo(TDonneeTransfo d) const
{
    switch (d) {
    case TDonnee::Ucc: return FRec.UccOuXd;
    case TDonnee::Pkrt: return FRec.Pkrt;
    case TDonnee::Rt: return FRec.Rt;
    case TDonnee::Xt: return FRec.Xt;
    case TDonnee::Xo: return FRec.Xo;
    case TDonnee::XSubt: return FRec.XSubt;
    case TDonnee::Trans: return FRec.Trans;
    case TDonnee::Xt0: return FRec.Xt0;
    case TDonnee::Ukr0: return FRec.Ukr0;
    }
    return 0;
}

void TGenFormModel::SetDonneeTransfo(TDonneeTransfo d, double valeur)
{
    const TChamp c = Champ(d);
    if (!std::isfinite(valeur) || valeur < c.min || valeur > c.max || Verrouille())
        return;
    const genform::TMiseEnPage m = MiseEnPage();
    if (!m.Visible(QLatin1String(c.editeur)) || !m.Enabled(QLatin1String(c.editeur)))
        return;
    // A change is what shows as another value.
    if (std::abs(valeur - DonneeTransfo(d)) < c.pas)
        return;
    const float v = float(valeur);
    switch (d) {
    case TDonnee::Ucc: FRec.UccOuXd = v; break;
    case TDonnee::Pkrt: FRec.Pkrt = v; break;
    case TDonnee::Rt: FRec.Rt = v; break;
    case TDonnee::Xt: FRec.Xt = v; break;
    case TDonnee::Xo: FRec.Xo = v; break;
    case TDonnee::XSubt: FRec.XSubt = v; break;
    case TDonnee::Trans: FRec.Trans = int16_t(std::lround(valeur)); break;
    case TDonnee::Xt0: FRec.Xt0 = v; break;
    case TDonnee::Ukr0: FRec.Ukr0 = v; break;
    }
    Change();
}

std::vector<TValeurListe> TGenFormModel::Couplages() const
{
    static const std::vector<TValeurListe> tous{{1, QStringLiteral("Dyn")},
                                                {2, QStringLiteral("Yyn")},
                                                {3, QStringLiteral("Dzn")},
                                                {4, QStringLiteral("YNyn")}};
    // YNyn only under the standards that define it.
    const int code = CodeNorme();
    std::vector<TValeurListe> l;
    for (const TValeurListe& v : tous)
        if (v.first != 4 || code == 96 || code == 110 || v.first == FRec.CouplageTr)
            l.push_back(v);
    return l;
}

void TGenFormModel::SetCouplageTr(int couplage)
{
    if (couplage == FRec.CouplageTr || LibelleDe(Couplages(), couplage).isEmpty() || Verrouille() ||
        !MiseEnPage().Visible(QStringLiteral("dxCouplageTr")))
        return;
    FRec.CouplageTr = uint8_t(couplage);
    // The HV data are no longer the imported ones.
    FRecHT.ckFerlanHT = 0;
    // Under the standards of YNyn its Ukr is 4 %.
    const int code = CodeNorme();
    if ((code == 96 || code == 110) && couplage == 4)
        FRec.UccOuXd = 4;
    Change();
}

} // namespace fer
