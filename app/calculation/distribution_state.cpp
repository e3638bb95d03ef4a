/*
 * Answers with a distribution's own state when it is not 0, else with the state one step up, at
 * the feeding circuit or the supply. GetEtatDistribution finds the item and chooses the side or
 * sides to look at; EtatAmont reads each one. Nothing is stored or recalculated here.
 */
#include "calculation/distribution_state.h"

#include "document/idx.h"
#include "document/project_document.h"

namespace fer {

namespace {

// A feeder that is empty or not in the circuit list counts as 0, unlike a distribution not found,
// which gives 16.
uint8_t EtatAmont(TProjectDocument& doc, const QString& amont, const TSourceData* source)
{
    if (amont.isEmpty())
        return 0;
    if (source && SameRef(amont, source->FData.Repere.text()))
        return source->ARecalculerSrc() ? 2 : 0;
    TAfrListItems* circuits = doc.CircuitList();
    const int n = circuits ? circuits->NoItem(amont) : 0;
    const TIdx* e = n > 0 ? circuits->GetIdx(n) : nullptr;
    return e ? e->Etat : 0;
}

} // namespace

uint8_t GetEtatDistribution(TProjectDocument& doc, uint8_t modeCir, const QString& repDist)
{
    try {
        const QString ref = repDist.isEmpty() ? doc.FCurDistrib.FName : repDist;
        if (ref.isEmpty())
            return 16;
        const TIdx* e = nullptr;
        bool kan = false;
        if (const int n = doc.TableauxItems().NoItem(ref); n > 0) {
            e = doc.TableauxItems().GetIdx(n);
        } else if (const int k = doc.KanaPrefsItems().NoItem(ref); k > 0) {
            e = doc.KanaPrefsItems().GetIdx(k);
            kan = true;
        }
        if (!e)
            return 16;
        if (e->Etat != 0)
            return e->Etat;
        const QString amontN = e->Distrib.AmontN.text(), amontS = e->Distrib.AmontS.text();
        const uint8_t modeTab = e->Distrib.ModeSecTab;
        if (kan || modeTab == 1)
            return EtatAmont(doc, amontN, doc.SourceNormale());
        if (modeTab == 3)
            return EtatAmont(doc, amontS, doc.SourceSecours());
        if (modeTab != 2)
            return 0;
        if (modeCir == 255)
            modeCir = doc.FOptGen.OptAffiche.TypeArbo;
        if (modeCir == 1)
            return EtatAmont(doc, amontN, doc.SourceNormale());
        if (modeCir == 3)
            return EtatAmont(doc, amontS, doc.SourceSecours());
        // States 2 and 16 win before any comparison, the normal side first: 8 and 2 give 2, 2 and
        // 16 give 2, while 4 and 8 give 8.
        const uint8_t n = EtatAmont(doc, amontN, doc.SourceNormale());
        const uint8_t s = SameRef(amontN, amontS) ? n : EtatAmont(doc, amontS, doc.SourceSecours());
        if (n == 2 || n == 16)
            return n;
        if (s == 2 || s == 16 || s > n)
            return s;
        return n;
    } catch (...) {
        // An exception during the lookup is reported as state 16 and does not reach the caller.
        return 16;
    }
}

} // namespace fer
