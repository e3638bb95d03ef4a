#include "protection/reduced_neutral_rules.h"

#include "calcrules/conductor_checks.h"
#include "calcrules/theoretical_section.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <algorithm>

namespace fer {

TReducedNeutralRules ReducedNeutralRules(TProjectDocument& doc)
{
    TReducedNeutralRules rules;
    TProjectDocument* d = &doc;
    rules.CoefParalleles = [d](const TRecCir& rec) {
        return GetCoefParalleles(*d, rec.DataForc.NBCPH, rec.DataHors.AvecCoefDes, rec.DataResult.Critere.text());
    };
    rules.SectionNeutreInsuffisante = [d](const TRecCir& rec, double coef) {
        return IsSectionNeutreInsuffisante(*d, rec, coef);
    };
    // The section rule applies the fire-safety factor itself: it gets the
    // circuit's KN × KT, not the caller's k that already holds it.
    rules.SectionTheorique = [d](const TRecCir& rec, double current, double) -> double {
        const double k = double(rec.DataSais.KN) * rec.DataSais.KT;
        const int n = std::max<int>(1, rec.DataForc.NBCPH);
        const float theo = CalculSectionTheoIz(*d, SectionTheoInputCir(*d, rec, n, k, current));
        if (!(theo > 0) || !d->FerCables)
            return 0.0;
        int err = d->FRecCan.IErrDon;
        const double section = d->FerCables->Sections().GetSectionNormeReel(theo, &err);
        if (err == 4)
            err = 0; // a section above the list is no error of this question
        d->FRecCan.IErrDon = err;
        return section;
    };
    rules.SectionReduiteAutorisee = [d](const TRecCir& rec, double section) {
        const int n = std::max<int>(1, rec.DataForc.NBCPH);
        return IsSectionReduiteAutorisee(*d, n, rec.CtrlX1.ProtNeutre, rec.DataSais.TypRecepteur, section) &&
               VerifSectionNPE(*d, rec, n, false, rec.DataForc.SN);
    };
    return rules;
}

} // namespace fer
