#include "circuitsheet/protection_choice_list.h"

#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/upstream_protection_data.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/breaker_auto_choice.h"
#include "protection/device_file_slots.h"
#include "protection/protection_settings.h"
#include "protection/switch_choice.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cmath>

#include <initializer_list>

namespace fer {

namespace {

bool Disjoncteur(int protBase)
{
    for (int k : {1, 2, 3, 4, 5, 6, 10, 17})
        if (protBase == k)
            return true;
    return false;
}

// While the list is offered: the project's automatic choice off, the list
// service watched for a choice; both put back however the calculation ends.
struct TListeOfferte {
    TProjectDocument& doc;
    bool automat;
    TBreakerListService service;
    bool montree = false;
    bool prise = false;
    explicit TListeOfferte(TProjectDocument& d)
        : doc(d), automat(d.FOptCalc.OptCalcProt.AutomatProt), service(BreakerChoiceListService())
    {
        doc.FOptCalc.OptCalcProt.AutomatProt = false;
        if (service)
            BreakerChoiceListService() = [this](TProjectDocument& on, TBreakerListRequest& request, bool& selected) {
                montree = true;
                const bool answered = service(on, request, selected);
                prise = prise || (answered && selected);
                return answered;
            };
    }
    ~TListeOfferte()
    {
        doc.FOptCalc.OptCalcProt.AutomatProt = automat;
        BreakerChoiceListService() = service;
    }
    TListeOfferte(const TListeOfferte&) = delete;
    TListeOfferte& operator=(const TListeOfferte&) = delete;
};

} // namespace

bool ChoixDisjoncteurParListe(TCirFormModel& model, uint8_t modeAvant)
{
    TRecCir& r = model.RecCir;
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() ||
        !Disjoncteur(r.DataSais.ProtBase) || !BreakerChoiceListService())
        return false;
    // 1. The circuit as it was, to give back when no breaker is taken.
    const TRecCir avant = r;
    const bool modifie = model.FModified;
    bool prise = false;
    {
        TListeOfferte liste(model.CurDoc);
        model.BtnCalculClick();
        prise = liste.prise;
    }
    if (!prise) {
        r = avant;
        r.CtrlX1.ModeChoixProtec = modeAvant;
        model.FModified = modifie;
        model.UpdateEtatCir();
        return false;
    }
    // A breaker of another reference has no admissible energy of its own; the
    // same breaker keeps the one it had.
    const bool autre =
        r.DataForc.RefInterne.text().compare(avant.DataForc.RefInterne.text(), Qt::CaseInsensitive) != 0;
    r.I2tAdm = autre ? 0.0 : double(avant.I2tAdm);
    r.CtrlX1.ModeChoixProtec = 1;
    model.SetModified(true);
    return true;
}

bool IsInterrupteurParListe(int protBase)
{
    return protBase == 7 || protBase == 11 || protBase == 16 || (protBase >= 18 && protBase <= 20);
}

bool ChoixInterrupteurParListe(TCirFormModel& model, uint8_t modeAvant, TPoleList& polesPossibles)
{
    TRecCir& r = model.RecCir;
    TProjectDocument& doc = model.CurDoc;
    if (!model.FInitialized || doc.GetModifInterdite() || !IsInterrupteurParListe(r.DataSais.ProtBase))
        return false;
    // 1. The circuit as it was, to give back when no switch is taken.
    const TRecCir avant = r;
    const bool modifie = model.FModified;
    const bool force = r.DataForc.ProtecForce;
    const bool verrou = r.DataSais.Verrou;
    auto rendre = [&] {
        r = avant;
        r.CtrlX1.ModeChoixProtec = modeAvant;
        model.FModified = modifie;
        return false;
    };
    // 2, 4. The upstream data read again; the trip class of a motor start.
    const TDonneesAmontProt amont = SetDataAmontProt(model);
    polesPossibles = amont.PolesPossibles;
    if (!force && !verrou) {
        const TSourceData* src = doc.SourceNormale();
        r.Categorie = uint8_t(GetTypeDeclDemarrage(src && src->FData.Frequence == 3, r.CtrlX2.CosPhiD,
                                                   r.CtrlX2.IDsurIN));
    }
    // 5. The pole arrangement: the first one allowed, unless the device is
    // forced or the arrangement, one of those allowed, may be kept (a choice
    // by model before, no automatic choice, or a circuit not to recalculate).
    TCirCtrlX1 x1 = r.CtrlX1;
    const bool gardable = modeAvant == 1 || !doc.FOptCalc.OptCalcProt.AutomatProt || r.DataResult.EtatCir != 2;
    if (x1.ProtNeutre == 0)
        x1.ProtNeutre = polesPossibles[0];
    else if (!force && ((x1.ModeChoixProtec != 3 && !gardable) || !IsInTab8(polesPossibles, x1.ProtNeutre)))
        x1.ProtNeutre = polesPossibles[0];
    // 7. The list offered in the choice by model: a circuit out of the
    // catalogues before has no switch of its own to keep.
    x1.ModeChoixProtec = modeAvant == 3 ? 1 : modeAvant;
    r.CtrlX1 = x1;
    MajFichiersProtCir(doc, r);
    const TCAmont* up = doc.Amont();
    TSwitchChoiceArgs args;
    args.TempCol = up ? std::clamp<int>(up->FData.IdxTempInterA, 1, 11) : 5;
    args.U = int32_t(std::lround(amont.UnCir));
    args.Schema = up ? up->FSchemaA : 0;
    if (up)
        args.Options = up->FOptionsDistr;
    for (int i = 1; i <= 8; ++i)
        args.Poles.set(i, polesPossibles[size_t(i - 1)]);
    args.Courant = double(r.DataResult.IBC) * double(r.DataHors.KSurC) - 0.00001;
    args.ShowList = true;
    args.Normal = r.DataSais.ModeCir == 1 || r.DataSais.ModeCir == 2;
    TRecTab sansTableau{};
    QString ref = r.DataForc.RefInterne.text();
    if (!ChoixInterrupteur(doc, r, sansTableau, args, ref) || verrou)
        return rendre();
    // The switch chosen wrote its own family texts (with its fuses') into the
    // circuit: the calculation's last ones belong to another device.
    r.CtrlX1.ModeChoixProtec = 1;
    r.ConfHarmoV5.CalBlocCoupure = float(r.DataForc.ProtCalibre);
    model.EstARecalculer();
    model.SetModified(true);
    return true;
}

} // namespace fer
