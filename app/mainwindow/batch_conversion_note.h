#pragma once
// What a batch run did to the version of its project file: a project of an
// older version written over its file in the current one (at its opening for
// 5.0, at the save asked for otherwise), and where its original was kept.
#include "records/certify.h"

#include <QString>

namespace fer {

// The line that tells it, for the file `fileName` whose header read `before`
// when the run started: the version it was in, the version it holds now, and
// the file that keeps the original (of that version) or that none does.
// Empty when the file's version did not change.
QString BatchConversionNote(const QString& fileName, const TCertify& before);

} // namespace fer
