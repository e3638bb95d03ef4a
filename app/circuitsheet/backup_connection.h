#pragma once
// The normal board a backup feeder of the circuit sheet joins ("Tableau
// raccordé"): a circuit that feeds a board from the backup supply may feed an
// existing normal board, then fed by both its feeders, or a new backup-only
// board. The choice is asked of the project window; once confirmed the
// downstream board record is prepared and the connection waits until the
// circuit is written back. No widget.
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace fer {

class TCirFormModel;
class TProjectDocument;

// What the docked board form holds for the choice: its board record, the mark
// it was opened with, the number of the normal board chosen (0 or less a new
// board) and the last answer (0 none yet, 1 refused or cancelled, 2 confirmed).
struct TRaccordNSForm {
    TRecTab DataTab{};
    QString RepTabDeb;
    int iTabNARac = 0;
    uint8_t bRacNSOK = 0;
};

// The connection request (the project window's direct backup connection):
// `nwRep` is set back to `oldRep` on a refusal; 2 confirmed, else 1.
using TRattacheSecoursDirect = std::function<uint8_t(const QString& oldRep, QString& nwRep, int16_t usTabARac,
                                                     TContenu polTabARac, uint8_t neuTabARac, int& tabNARac,
                                                     bool tabOk)>;

// The selector is shown for a circuit feeding a board from the backup supply.
bool RaccordNSVisible(uint8_t typRecepteur, uint8_t modeCir);

// The entries of the selector: the normal boards a backup supply of the form's
// board may feed, then the form's board itself (" (Nouveau tableau)" when it
// does not exist yet).
QStringList ListeRaccordNS(TProjectDocument& doc, const TRaccordNSForm& form);

// The board an entry names: the text before " (Nouveau tableau)" (any case).
QString NomTableauRaccordNS(const QString& entry);

// The selector changed to `text` by the user. The request's refusal, or an
// error it raises, puts `text` back to the form's initial mark and leaves the
// sheet's modified flag and calculation state as they were; `warn` then
// tells a board that must be calculated first. Confirmed: the connection is
// pending in the document, the circuit feeds the named board and the
// document's downstream board record is prepared (a new backup-only board,
// or the normal board read by its name, fed by both feeders) with the
// form's backup protection. True when confirmed.
bool RaccordNSChange(TCirFormModel& model, QString& text, TRaccordNSForm& form,
                     const TRattacheSecoursDirect& rattache, const std::function<void(const QString&)>& warn);

// The project window's direct connection as the request.
TRattacheSecoursDirect RattacheSecoursDuDocument(TProjectDocument& doc);

} // namespace fer
