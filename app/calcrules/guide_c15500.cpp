#include "calcrules/guide_c15500.h"

#include "document/project_document.h"

#include <cstring>

namespace fer {

bool IsGuideC15500(const TProjectDocument& doc)
{
    // The reference's code page bytes, spaces and hyphens left out, searched for
    // the edition's name in either letter case: the same answer as the text
    // with those removed and searched, without building it at every asking
    // (the sizing asks at every trial). Of the code page's characters only
    // 'C' and 'c' match the letter, and none but ' ' and '-' are left out.
    const auto& field = doc.FRecCan.DefVar.RefCalculIk;
    const std::size_t len = field.length();
    char kept[sizeof field.bytes];
    std::size_t n = 0;
    for (std::size_t i = 0; i < len; ++i)
        if (field.bytes[i] != ' ' && field.bytes[i] != '-')
            kept[n++] = field.bytes[i];
    constexpr char kDigits[] = "15500";
    constexpr std::size_t kName = sizeof kDigits; // the letter and the five digits
    for (std::size_t at = 0; at + kName <= n; ++at)
        if ((kept[at] == 'C' || kept[at] == 'c') && std::memcmp(kept + at + 1, kDigits, kName - 1) == 0)
            return true;
    return false;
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
