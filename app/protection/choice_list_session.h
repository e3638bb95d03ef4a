#pragma once
// What a choice list keeps while it is shown inside a calculation: the
// document's automatic-choice option is on (installed without marking the
// project modified), and, when the list simulates candidates, the working
// records (calculation record, circuit being calculated, upstream data of
// both sides) are saved at the opening. When the list ends, however it ends,
// the results window shows the caller's circuit again and everything saved
// is put back.
#include "calculation/c_amont.h"
#include "document/rec_can.h"
#include "document/rec_fer.h"
#include "records/opt_calcul.h"
#include "records/rec_cir.h"

#include <memory>

namespace fer {

class TProjectDocument;

class TChoiceListSession {
public:
    TChoiceListSession(TProjectDocument& doc, const TRecCir& callerCir);
    ~TChoiceListSession();
    TChoiceListSession(const TChoiceListSession&) = delete;
    TChoiceListSession& operator=(const TChoiceListSession&) = delete;

    // Saves the working records (the list simulates candidates).
    void SaveWorkingRecords();
    bool Saved() const { return bool(m_memRecCan); }

private:
    TProjectDocument& m_doc;
    const TRecCir& m_callerCir;
    TOptCalcul m_memOptCalc{};
    std::unique_ptr<TRecCan> m_memRecCan;
    std::unique_ptr<TRecFer> m_memRecFer;
    std::unique_ptr<TCAmont> m_memAmont, m_memAmontS;
};

} // namespace fer
