#include "calcrules/guide_c15500.h"

#include "document/project_document.h"

namespace fer {

bool IsGuideC15500(const TProjectDocument& doc)
{
    QString ref = doc.FRecCan.DefVar.RefCalculIk.text();
    ref.remove(QLatin1Char(' '));
    ref.remove(QLatin1Char('-'));
    return ref.contains(QLatin1String("C15500"), Qt::CaseInsensitive);
}

void ParamGuideC15500(const TProjectDocument& doc, bool& flag1, bool& flag2, bool& flag3, double valeur, TypPol cabPol,
                      TModePol cabMode, TContenu contenu)
{
    flag1 = flag2 = flag3 = false;
    if (!IsGuideC15500(doc))
        return;
    if (cabMode == TModePol::MIXTE)
        cabMode = cabPol == UNIPOL ? TModePol::UNI_Trefle : cabPol == TSEPAREE ? TModePol::MULTI_et_T : TModePol::MULTI;
    const bool avecPE = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tcPNT ||
                        contenu == TContenu::tc3PPEN || contenu == TContenu::tc2PT || contenu == TContenu::tc1PT;
    if (!avecPE)
        return;
    if (cabMode == TModePol(0) || contenu == TContenu::tc3PPEN || valeur != 1) {
        flag1 = flag2 = true;
        return;
    }
    flag2 = true;
    flag3 = cabMode != TModePol::UNI_Separe;
}

} // namespace fer
