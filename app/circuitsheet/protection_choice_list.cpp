#include "circuitsheet/protection_choice_list.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "protection/breaker_auto_choice.h"
#include "records/rec_cir.h"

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

} // namespace fer
