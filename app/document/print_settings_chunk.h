#pragma once
// The print settings of a project as its file's print-settings chunk holds them.
#include "records/opt_print_afr.h"

#include <QByteArray>

namespace fer {

// The settings the chunk's payload gives: a payload shorter than the record
// (a damaged or older file) fills its first bytes and leaves the rest zero;
// bytes past the record are not read.
TOptPrintAfr PrintSettingsFromChunk(const QByteArray& payload);

} // namespace fer
