/*
 * Switches the document's automatic choice on for the life of a session, and at its end puts back
 * the options and whatever SaveWorkingRecords copied. The copy of the calculation record doubles
 * as the sign that a save took place.
 */
#include "protection/choice_list_session.h"

#include "document/project_document.h"

namespace fer {

TChoiceListSession::TChoiceListSession(TProjectDocument& doc, const TRecCir& callerCir)
    : m_doc(doc), m_callerCir(callerCir), m_memOptCalc(doc.FOptCalc)
{
    TOptCalcul options = doc.FOptCalc;
    options.OptCalcProt.AutomatProt = true;
    doc.SetOptCalcTemp(options);
}

void TChoiceListSession::SaveWorkingRecords()
{
    m_memRecCan = std::make_unique<TRecCan>(m_doc.FRecCan);
    m_memRecFer = std::make_unique<TRecFer>(m_doc.FRecFer);
    if (m_doc.Amont())
        m_memAmont = std::make_unique<TCAmont>(static_cast<const TCAmont&>(*m_doc.Amont()));
    if (m_doc.AmontS())
        m_memAmontS = std::make_unique<TCAmont>(static_cast<const TCAmont&>(*m_doc.AmontS()));
}

TChoiceListSession::~TChoiceListSession()
{
    if (m_memRecCan) {
        // Shown before the working records are put back.
        if (m_doc.Views.ShowResults)
            m_doc.Views.ShowResults(m_callerCir);
        m_doc.FRecCan = *m_memRecCan;
        m_doc.FRecFer = *m_memRecFer;
        // Copied into the object the document gives now; a side without one is skipped.
        if (m_memAmont && m_doc.Amont())
            static_cast<TCAmont&>(*m_doc.Amont()) = *m_memAmont;
        if (m_memAmontS && m_doc.AmontS())
            static_cast<TCAmont&>(*m_doc.AmontS()) = *m_memAmontS;
    }
    m_doc.SetOptCalcTemp(m_memOptCalc);
}

} // namespace fer
