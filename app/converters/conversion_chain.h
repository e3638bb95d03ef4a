#pragma once
// Older project files: the steps that bring a working copy from its file
// version to the current one, one version at a time. A step either only
// changes the header or runs the converter of its version; converters of the
// record layouts that are not available answer false and say why, so such a
// file is refused with a message and its working copy never half converted.
#include "records/certify.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace fer {

enum class TFileGeneration { Current, Older, Unknown };
TFileGeneration GenerationOf(const TCertify& header);
// -1, 0 or 1 as the header's (Version, Revision, Indice) compares with the current version.
int CompareWithCurrentVersion(const TCertify& header);
// "version.revision.index".
QString VersionText(const TCertify& header);

// One step of the chain, chosen by the header.
struct TConversionStep {
    const char* converter = nullptr; // none: the step only changes the header
    const char* operation = nullptr;
    uint8_t toRevision = 0, toIndice = 0;
    bool from52 = false; // the file came from version 5.2
};
// The step for a header of version 5; none for a header no row selects.
std::optional<TConversionStep> StepFor(const TCertify& header);
// Whether a project of this version is written again under its own name at
// its opening, once converted (5.0, and 5.1 before its index 3), rather than
// at its first save.
bool RewrittenAtOpening(const TCertify& header);

// A converter object of one version step.
class TFerFileConverter {
public:
    virtual ~TFerFileConverter() = default;
    virtual void SetOriginalFileName(const QString& name) = 0;
    virtual bool LoadFromFile(const QString& workingCopy) = 0;
    // Rewrites the working copy in the next version's layout.
    virtual bool Convert(const QString& workingCopy, bool affaireInstallee, bool readOnly) = 0;
};
using TWarningSink = std::function<void(const QString& msg)>;
using TConverterFactory = std::function<std::unique_ptr<TFerFileConverter>(const TConversionStep&)>;
struct TConverterContext;
// The converters of this version: every step from the 4.x files (TFerFile16)
// and 5.1 up to 5.15 converts; a step no converter is named for says it is
// not available and answers false.
TConverterFactory DefaultConverters(TWarningSink warn);
TConverterFactory ProjectConverters(const TConverterContext& ctx);

struct TChainResult {
    bool ok = false;
    bool from52 = false;
};
// Runs the chain on the working copy; `header` follows the steps (the caller
// writes it into the working copy afterwards).
TChainResult ConvertToCurrentVersion(TCertify& header, const QString& fileName, const QString& workingCopy,
                                     bool affaireInstallee, bool readOnly, const TConverterFactory& converters);

} // namespace fer
