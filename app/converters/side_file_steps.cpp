#include "converters/side_file_steps.h"

#include "converters/v51/early_project_file.h"
#include "converters/v53/style_steps53.h"
#include "converters/v59/conv59to510.h"
#include "converters/v510/conv510to5101.h"
#include "converters/v5101/conv5101to511.h"
#include "converters/v511/conv511to512.h"
#include "converters/v512/conv512to513.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"

namespace fer {

bool ConvertCfgStep(int revision, QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    switch (revision) {
    case 9: return ConvertCfg59(image, autentic, ctx);
    case 10: return ConvertCfg5101(image, autentic, ctx); // 5.10 settings are relabelled 5.10.1 beforehand
    case 11: return ConvertCfg511(image, autentic, ctx);
    case 12: return ConvertCfg512(image, autentic, ctx);
    case 13: return ConvertCfg513(image, autentic, ctx);
    case 14: return ConvertCfg514(image, autentic, ctx);
    default: return false;
    }
}

bool ConvertStyStep(int version, const QString& fileName, QString* error)
{
    switch (version) {
    case 1:
    case 2: return ConvertStyV2(version, fileName, error);
    case 3: return ConvertStyV3(version, fileName, error);
    case 4: return ConvertStyV4(version, fileName, error);
    case 5: return ConvertStyV5(version, fileName, error);
    case 11: return ConvertStyV11(version, fileName, error);
    case 12: return ConvertStyV12(version, fileName, error);
    case 13: return ConvertStyV13(version, fileName, error);
    case 14: return ConvertStyV14(version, fileName, error);
    case 15: return ConvertStyV15(version, fileName, error);
    default: return false;
    }
}

bool HasNormeInfos(int revision) { return (revision >= 0 && revision <= 3) || (revision >= 9 && revision <= 14); }

bool ReadNormeInfosOf(int revision, int indice, QIODevice& file, TNormeInfos& out)
{
    switch (revision) {
    case 0:
    case 1:
    case 2:
    case 3: return ReadNormeInfosEarly(revision, file, out);
    case 9: return ReadNormeInfos59(file, out);
    case 10: return (indice == 0 ? ReadNormeInfos510 : ReadNormeInfos5101)(file, out);
    case 11: return ReadNormeInfos511(file, out);
    case 12: return ReadNormeInfos512(file, out);
    case 13: return ReadNormeInfos513(file, out);
    case 14: return ReadNormeInfos514(file, out);
    default: return false;
    }
}

} // namespace fer
