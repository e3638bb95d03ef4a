#pragma once
// The Joule-loss studies of a project's circuits: one row of table PertesJoule
// of the project's configuration database per circuit GUID, or the study of
// the Joule-loss form while it is open and initialised. GUIDs go in as bound
// values. Database errors (missing table, lock) are raised (ESqlError).
#include "records/joule_losses.h"
#include "records/opt_calcul.h"

#include <QHash>
#include <QString>
#include <cstdint>

namespace fer {

class TCfgDocument;

// The study of a circuit. Without a row, one is created from the project's
// Joule-loss options (enabled when the project enables studies and the flag of
// the receiver type is set). The cost curves are computed from the loss curves.
void GetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec);
// The study of a circuit as GetPertesJouleRec gives it, without storing
// anything: a circuit without a row gets the defaults a new row would take.
void ReadPertesJouleRec(TCfgDocument& document, const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec);
// The studies of every circuit read at once (one query), for a walk through
// all the circuits: each then given as ReadPertesJouleRec gives it. While the
// form is open and initialised, or when the table cannot be read whole, each
// study is read by ReadPertesJouleRec itself.
class TJouleLossStudies {
public:
    explicit TJouleLossStudies(TCfgDocument& document);
    void Read(const QString& cirGuid, uint8_t typRecepteur, TPertesJoule& rec) const;

private:
    TCfgDocument& m_document;
    bool m_read = false;
    TOptPertesJoule m_options{};
    QHash<QString, TPertesJoule> m_studies;
};
// Stores the study in the circuit's row (a new row when it has none).
void SavePertesJoule(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec);
// Stores the study (Store set, or no form open), else hands it to the open
// and initialised form; with a form open but not initialised nothing is stored.
void SetPertesJouleRec(TCfgDocument& document, const QString& cirGuid, const TPertesJoule& rec, bool store);
// A copy of the source circuit's row for the new circuit; nothing without a source row.
void CopyPertesJoule(TCfgDocument& document, const QString& sourceGuid, const QString& newGuid);

} // namespace fer
