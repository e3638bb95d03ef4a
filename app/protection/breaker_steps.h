#pragma once
// The trip-unit steps of the breaker in use and the short-circuit settings of
// a breaker fitted to its range and steps.
#include "records/cir_parts.h"
#include "protection/device_files.h"
#include "protection/trip_steps.h"

#include <QString>
#include <functional>
#include <memory>

namespace fer {

// The steps file of the catalogue folder.
QString StepsFilePath(const QString& repBase);

// Asks whether to rebuild the steps file from its text source (the two names).
using TStepsRebuildQuestion = std::function<bool(const QString& stepsFile, const QString& textFile)>;
// Receives the message of a failed rebuild.
using TStepsMessage = std::function<void(const QString& text)>;

// The step tables of a breaker: the project window's steps object is kept,
// switched to the breaker or made anew; none for another kind or a reference
// not in the loaded file. False (the step numbers cleared) when the breaker
// has no step table.
bool LoadCransProt(std::unique_ptr<TCrans>& crans, TProtFiles& pf, int kind, const QString& file, TReglagesCrans& steps,
                   const QString& ref, const TStepsRebuildQuestion& ask = {}, const TStepsMessage& message = {});

// The short-circuit setting of a breaker fitted to its range and steps, with
// its lowest and highest settings and its tolerance coefficient; the setting
// asked for when the breaker is not in the file. Without a reference the
// breaker at position `numPRCC` is taken.
double GetReglagesMagDisj(TProtFiles& pf, TCrans* crans, const QString& file, const QString& ref, int numPRCC, int kind,
                          double ir, double asked, double& coef, double& irmgMin, double& irmgMax);

} // namespace fer
