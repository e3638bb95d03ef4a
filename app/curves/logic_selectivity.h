#pragma once
// Logic selectivity between a circuit's breaker (or a board's incoming one,
// turned into a circuit record) and its upstream breaker.
#include "records/def_var_si.h"
#include "curves/clearing_time.h"

#include <QString>
#include <functional>

namespace fer {

// Receives a finding of the check: an error, or an information.
using TSelLogicMessage = std::function<void(const QString& text, bool isError)>;

// The upstream breaker of the backup side: its kind and device file.
struct TSelLogicUpstream {
    int kind = 0;
    QString file;
};

// Both breakers from one device file (with `backup`, the backup side's
// upstream breaker too) and a breaker whose catalogue record
// offers logic selectivity. Under the catalogue code "SCH" the times decide:
// the tripping time T read on the circuit's characteristic at its
// short-circuit setting (with the magnetic tolerance of the standard), the
// opening time and the circuit's delays T3 and T2 (ms; 0 or below take their
// defaults and come back filled).
bool IsSelLogicPossible(const TCurveFiles& files, const TDefVarSi& norme, const TRecCir& rec, int upstreamKind,
                        const QString& upstreamFile, double& t3, double& t2, const TSelLogicMessage& message,
                        const TSelLogicUpstream* backup = nullptr);

// The same on a project window: its files and standard; the findings go to
// its warnings for the circuit (errors, else information).
bool IsSelLogicPossible(TProjectDocument& doc, const TRecCir& rec, int upstreamKind, const QString& upstreamFile,
                        double& t3, double& t2, const TSelLogicUpstream* backup = nullptr);

} // namespace fer
