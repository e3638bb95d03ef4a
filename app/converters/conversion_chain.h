#pragma once
// Older project files: the header probe and the conversion of a working copy
// to the current layout, one version at a time. Conversions of the record
// layouts are not available yet: a file of another version is refused with a
// message and its working copy left as it was.
#include "document/records/certify.h"

#include <QString>

namespace fer {

enum class TFileGeneration { Current, Older, Unknown };
TFileGeneration GenerationOf(const TCertify& header);

struct TConversionResult {
    bool ok = false;        // the working copy is in the current layout
    bool converted = false; // a conversion changed it
    QString message;        // why it was refused
};

// Brings the working copy of `fileName` (with `header`) to the current layout.
TConversionResult LectureAffaireV5(const TCertify& header, const QString& fileName, const QString& workingCopy);

} // namespace fer
