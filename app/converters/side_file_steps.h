#pragma once
// The side-file conversions of each version step, chosen by the version they
// start from: settings files by revision, style files by style version, and
// the pre-read of an older project's access data and standard.
#include "converters/converter_context.h"
#include "converters/side_files.h"
#include "records/certify.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>

namespace fer {

// The settings head of a file of version 5 and `revision` brought one step
// forward; false, image unchanged, for a revision this build does not convert.
bool ConvertCfgStep(int revision, QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// A style file of `version` brought one style version forward; false for a
// version this build does not convert.
bool ConvertStyStep(int version, const QString& fileName, QString* error);
// Whether a project file of version 5 and `revision` has a pre-read here.
bool HasNormeInfos(int revision);
bool ReadNormeInfosOf(int revision, int indice, QIODevice& file, TNormeInfos& out);

} // namespace fer
