#include "converters/side_file_steps.h"

#include "converters/v51/early_project_file.h"
#include "converters/v53/style_steps53.h"
#include "converters/v54/conv54to55.h"
#include "converters/v55/conv55to56.h"
#include "converters/v56/conv56to57.h"
#include "converters/v57/conv57to571.h"
#include "converters/v571/conv571to58.h"
#include "converters/v58/conv58to59.h"
#include "converters/v59/conv59to510.h"
#include "converters/v510/conv510to5101.h"
#include "converters/v5101/conv5101to511.h"
#include "converters/v511/conv511to512.h"
#include "converters/v512/conv512to513.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"

#include <QDebug>
#include <QFileInfo>

namespace fer {

bool ConvertCfgStep(int revision, QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    switch (revision) {
    case 4: return ConvertCfg54(image, autentic, ctx);
    case 5: return ConvertCfg55(image, autentic, ctx);
    case 6: return ConvertCfg56(image, autentic, ctx);
    case 7: return ConvertCfg57(image, autentic, ctx) || ConvertCfg571(image, autentic, ctx);
    case 8: return ConvertCfg58(image, autentic, ctx);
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
    QStringList notes;
    bool ok = false;
    switch (version) {
    case 1:
    case 2: return ConvertStyV2(version, fileName, error);
    case 3: return ConvertStyV3(version, fileName, error);
    case 4: return ConvertStyV4(version, fileName, error);
    case 5: return ConvertStyV5(version, fileName, error);
    case 6: ok = ConvertStyV6(version, fileName, error, &notes); break;
    case 7: ok = ConvertStyV7(version, fileName, error, &notes); break;
    case 8: ok = ConvertStyV8(version, fileName, error, &notes); break;
    case 9: return ConvertStyV9(version, fileName, error, CprQueriesOf(ProgramConverterContext(nullptr)));
    case 10: return ConvertStyV10(version, fileName, error);
    case 11: return ConvertStyV11(version, fileName, error);
    case 12: return ConvertStyV12(version, fileName, error);
    case 13: return ConvertStyV13(version, fileName, error);
    case 14: return ConvertStyV14(version, fileName, error);
    case 15: return ConvertStyV15(version, fileName, error);
    default: return false;
    }
    for (const QString& note : notes) // records the step could not carry
        qWarning().noquote() << QFileInfo(fileName).fileName() << ":" << note;
    return ok;
}

bool HasNormeInfos(int revision) { return revision >= 0 && revision <= 14; }

bool ReadNormeInfosOf(int revision, int indice, QIODevice& file, TNormeInfos& out)
{
    switch (revision) {
    case 0:
    case 1:
    case 2:
    case 3: return ReadNormeInfosEarly(revision, file, out);
    case 4: return ReadNormeInfos54(file, out);
    case 5: return ReadNormeInfos55(file, out);
    case 6: return ReadNormeInfos56(file, out);
    case 7: return (indice == 0 ? ReadNormeInfos57 : ReadNormeInfos571)(file, out);
    case 8: return ReadNormeInfos58(file, out);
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
