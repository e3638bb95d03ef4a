// The HV page's descriptive editors in the dialog's model: the substation's
// reference and standard, the protection's manufacturer, model, reference
// and tripping curve, and the HV cable's reference, family, codes, count and
// section. They describe the HV side; only the curve is calculated with.
#include "sources/source_form_model.h"

#include <cmath>

namespace fer {

QString TGenFormModel::TexteHT(TTexteHT t) const
{
    const TRecSelectiviteHT& h = FRecHT;
    switch (t) {
    case TTexteHT::ReperePoste: return h.ReperePosteHT.text();
    case TTexteHT::Norme: return h.NormeHT.text();
    case TTexteHT::FabricantProtection: return h.ProtHT.FabProtHT.text();
    case TTexteHT::ModeleProtection: return h.ProtHT.ModelProtHT.text();
    case TTexteHT::RepereProtection: return h.ProtHT.RepereProtHT.text();
    case TTexteHT::RepereCable: return h.CableHT.RepereCblHT.text();
    case TTexteHT::FamilleCable: return h.CableHT.FamilleCableHT.text();
    }
    return {};
}

// The new text is compared after trimming, so blanks added round an unchanged text modify nothing.
// Import flags are cleared by field: the manufacturer and the model clear ckFerlanHT, the standard
// clears neither flag, and the others, the protection's reference included, clear ckBoxHT.
void TGenFormModel::SetTexteHT(TTexteHT t, const QString& texte)
{
    TRecSelectiviteHT& h = FRecHT;
    const QString v = texte.trimmed();
    if (v == TexteHT(t) || Verrouille())
        return;
    // Each text is cut to a fixed length before it is stored: 30 characters for the cable's
    // family, 50 for the others.
    switch (t) {
    case TTexteHT::ReperePoste: h.ReperePosteHT.setText(v.left(50)); break;
    case TTexteHT::Norme: h.NormeHT.setText(v.left(50)); break;
    case TTexteHT::FabricantProtection: h.ProtHT.FabProtHT.setText(v.left(50)); break;
    case TTexteHT::ModeleProtection: h.ProtHT.ModelProtHT.setText(v.left(50)); break;
    case TTexteHT::RepereProtection: h.ProtHT.RepereProtHT.setText(v.left(50)); break;
    case TTexteHT::RepereCable: h.CableHT.RepereCblHT.setText(v.left(50)); break;
    case TTexteHT::FamilleCable: h.CableHT.FamilleCableHT.setText(v.left(30)); break;
    }
    // The protection's data are no longer the imported ones; the
    // substation's and the cable's no longer the HV box program's.
    if (t == TTexteHT::FabricantProtection || t == TTexteHT::ModeleProtection)
        h.ckFerlanHT = 0;
    else if (t != TTexteHT::Norme)
        h.ckBoxHT = 0;
    FModified = true;
    Synchronise();
}

// The numbers are the values stored in TypeCourbeProtHT. SetTypeCourbeProtHT also uses this list
// as its range check, so a curve added here becomes accepted there.
std::vector<TValeurListe> TGenFormModel::CourbesProtHT()
{
    return {{0, QStringLiteral("Non définie")},        {1, QStringLiteral("Temps indépendant")},
            {2, QStringLiteral("Inverse")},            {3, QStringLiteral("Très inverse")},
            {4, QStringLiteral("Extrêmement inverse")}, {5, QStringLiteral("Inverse long")}};
}

// Refused unless the protection is a pht_Disj. The label lookup limits the code to those listed, 0
// to 5, so the cast to uint8_t loses nothing. This setter ends in Change(), unlike the descriptive
// ones, which set FModified and call Synchronise().
void TGenFormModel::SetTypeCourbeProtHT(int courbe)
{
    if (courbe == FRecHT.ProtHT.TypeCourbeProtHT || LibelleDe(CourbesProtHT(), courbe).isEmpty() || Verrouille() ||
        FRecHT.ProtHT.NatProtHT != TNatProtHT::pht_Disj)
        return;
    FRecHT.ProtHT.TypeCourbeProtHT = uint8_t(courbe);
    FRecHT.ckFerlanHT = 0;
    Change();
}

// The lists differ in length: code 3 is valid for the insulation, but has no label for the
// arrangement or the core and is refused there.
std::vector<TValeurListe> TGenFormModel::CodesCableHT(TCodeCableHT c)
{
    switch (c) {
    case TCodeCableHT::Isolant:
        return {{0, QStringLiteral("Non défini")}, {1, QStringLiteral("PR")}, {2, QStringLiteral("PE")},
                {3, QStringLiteral("EPR")}};
    case TCodeCableHT::Disposition:
        return {{0, QStringLiteral("Non défini")}, {1, QStringLiteral("Unipolaire")}, {2, QStringLiteral("Tripolaire")}};
    case TCodeCableHT::Ame:
        return {{0, QStringLiteral("Non défini")}, {1, QStringLiteral("Cuivre")}, {2, QStringLiteral("Aluminium")}};
    }
    return {};
}

void TGenFormModel::SetCodeCableHT(TCodeCableHT c, int code)
{
    TRecCableHT& cable = FRecHT.CableHT;
    // A reference into FRecHT, so the checks and the assignment below act on the stored field
    // itself.
    uint8_t& champ = c == TCodeCableHT::Isolant       ? cable.IsolantCableHT
                     : c == TCodeCableHT::Disposition ? cable.DisposiCableHT
                                                      : cable.AmeCableHT;
    if (code == champ || LibelleDe(CodesCableHT(c), code).isEmpty() || Verrouille() || cable.LongueurCableHT <= 0)
        return;
    champ = uint8_t(code);
    FRecHT.ckBoxHT = 0;
    FModified = true;
    Synchronise();
}

// Takes both values or neither: one out of range refuses the pair, and so does a cable without
// length. The limit of 99 keeps the count within its uint8_t; isfinite is needed because a NaN
// would pass the two range comparisons.
void TGenFormModel::SetConducteursCableHT(int nombre, double section)
{
    TRecCableHT& cable = FRecHT.CableHT;
    if (nombre < 1 || nombre > 99 || !std::isfinite(section) || section < 0 || section > 10000 || Verrouille() ||
        cable.LongueurCableHT <= 0)
        return;
    // The section is narrowed to float before comparing, as it is when stored; otherwise a value
    // such as 0.1 would look changed each time.
    if (nombre == cable.NbrCondHT && float(section) == cable.SCableHT)
        return;
    cable.NbrCondHT = uint8_t(nombre);
    cable.SCableHT = float(section);
    FRecHT.ckBoxHT = 0;
    FModified = true;
    Synchronise();
}

} // namespace fer
