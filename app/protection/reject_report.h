#pragma once
// The message that tells why breakers were rejected by a choice: one text of
// one or more lines logged under the circuit's or board's mark.
#include "helpers/msg_dlg_type.h"

#include <QString>
#include <QStringList>
#include <bitset>
#include <cstdint>
#include <functional>

namespace fer {

// Reject reasons of a breaker choice (0 to 255): 1 one-pole IT capacity,
// 2 setting range, 3 optimum poles, 4 poles, 5 breaking capacity, 6 short-time
// delay, 7 residual-current device, 8 its sensitivity, 9 its delay, 11 breaking
// block or trip-unit rating, 13 short-circuit setting range, 14 thermal setting
// range, 16 short-time delay among all candidates, 17 forced residual-current
// device not required, 18 cheaper breakers without the exact poles, 20 poles or
// one-pole capacity, 51 making capacity, 52 arc-fault detection.
using TRaisonsRejet = std::bitset<256>;

// Logs a text under a mark with a dialog type and a help topic.
using TRejectLog = std::function<void(const QString& mark, const QString& text, TMsgDlgType type, int help)>;

struct TRejectReport {
    QStringList Lines;
    TMsgDlgType Type = mtWarning;
    bool Logged = false;
    std::int32_t Result = 0; // 50 when main lines were written or no candidate is left
};

// Builds the message and logs it when it is to be shown.
TRejectReport RapportRejetsDisj(const TRejectLog& log, bool afficherTout, bool toujoursAfficher, const QString& repere,
                                TRaisonsRejet raisons, std::int32_t nbCandidats, bool sansListe, bool avecListe,
                                bool force);

} // namespace fer
