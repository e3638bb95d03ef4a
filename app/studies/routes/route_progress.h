#pragma once
// Progress of a route calculation on the main window's progress bar: shown at
// most every 50 ms, pending events let through at the same pace (the stop key),
// hidden at the end.
#include "document/project_document.h"
#include "document/record_write_batch.h"

#include <QElapsedTimer>
#include <QString>

namespace fer {

class TRouteCalc;

// A route calculation running: InProgress set and StopCalc cleared for its
// length, both cleared at its end (an exception included); the records it
// reads come through one view of the working copy meanwhile, and those it
// writes are kept in memory and written at its end (or before a question).
class TRouteRun {
public:
    explicit TRouteRun(TRouteCalc& calc);
    ~TRouteRun();
    TRouteRun(const TRouteRun&) = delete;
    TRouteRun& operator=(const TRouteRun&) = delete;

private:
    TRouteCalc& FCalc;
    TRecordReads FReads;
    TRecordWriteBatch FWrites;
};

class TRouteProgress {
public:
    TRouteProgress(TRouteCalc& calc, const QString& text, int max);
    ~TRouteProgress();
    TRouteProgress(const TRouteProgress&) = delete;
    TRouteProgress& operator=(const TRouteProgress&) = delete;
    void Step(int position);

private:
    TRouteCalc& FCalc;
    QString FText;
    int FMax;
    QElapsedTimer FShown;
};

} // namespace fer
