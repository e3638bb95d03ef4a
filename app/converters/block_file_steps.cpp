/*
 * Maps the version a typical-block file is to reach onto the function that rewrites its blocks,
 * and supplies the circuit-kind names the first of these conversions needs. One call does one
 * step; going through several versions is left to the caller, which passes both open files and the
 * target version. The returned function captures nothing, so it can be copied and kept freely.
 */
#include "converters/block_file_steps.h"

#include "converters/v16/block_file16.h"
#include "converters/v51/block_file51.h"
#include "converters/v53/block_file53.h"
#include "converters/v54/conv54to55.h"
#include "converters/v55/conv55to56.h"
#include "converters/v56/conv56to57.h"
#include "converters/v57/conv57to571.h"
#include "converters/v571/conv571to58.h"
#include "converters/v58/conv58to59.h"
#include "converters/v59/conv59to510.h"
#include "converters/v510/conv510to5101.h"
#include "converters/v511/conv511to512.h"
#include "converters/v512/conv512to513.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"
#include "platform/rtl/cp1252.h"

#include <QStringList>

namespace fer {

// The ten names are joined first and encoded afterwards, giving one byte string with nine tabs.
// The encoding matters for the accent: "Cana.Préf." takes 10 bytes in code page 1252 but would
// take 11 in UTF-8. A name's place in the list is its only index, so inserting or reordering names
// would shift the others.
QByteArray BlockKindNames()
{
    const QStringList names = {QStringLiteral("Moteur"),       QStringLiteral("PC"),
                               QStringLiteral("Eclairage"),    QStringLiteral("Chauffage"),
                               QStringLiteral("Divers"),       QStringLiteral("Tableau"),
                               QStringLiteral("Cana.Préf."),   QStringLiteral("Condensateur"),
                               QStringLiteral("Transf.BT/BT"), QStringLiteral("Jeu Barres")};
    return platform::toCp1252(names.join(QLatin1Char('\t')));
}

TBlockStepConverter DefaultBlockConverters()
{
    // The version a step writes: the file without a head becomes 0x0100, and
    // each step raises the version by 0x0100 (0x0400 holding the records of 5.4).
    return [](QIODevice& oldFile, QIODevice& newFile, std::uint16_t toVersion, const QByteArray& kindNames) {
        // The only step that uses kindNames; the others ignore the argument.
        if (toVersion == 0x0100)
            return ConvertSchmTypV1(oldFile, newFile, kindNames);
        if (toVersion == 0x0200)
            return ConvertSchmTypV2(oldFile, newFile);
        if (toVersion == 0x0300)
            return ConvertSchmTypV3(oldFile, newFile);
        if (toVersion == 0x0400)
            return ConvertSchmTypV4(oldFile, newFile);
        if (toVersion == 0x0500)
            return ConvertSchmTypV5(oldFile, newFile);
        if (toVersion == 0x0600)
            return ConvertSchmTypV6(oldFile, newFile);
        if (toVersion == 0x0700)
            return ConvertSchmTypV7(oldFile, newFile);
        if (toVersion == 0x0800)
            return ConvertSchmTypV8(oldFile, newFile);
        if (toVersion == 0x0900)
            return ConvertSchmTypV9(oldFile, newFile);
        // The high byte is hexadecimal while the function names count in decimal, so 0x0A00 pairs
        // with V10 and 0x0F00 with V15.
        if (toVersion == 0x0A00)
            return ConvertSchmTypV10(oldFile, newFile);
        if (toVersion == 0x0B00)
            return ConvertSchmTypV11(oldFile, newFile);
        if (toVersion == 0x0C00)
            return ConvertSchmTypV12(oldFile, newFile);
        if (toVersion == 0x0D00)
            return ConvertSchmTypV13(oldFile, newFile);
        if (toVersion == 0x0E00)
            return ConvertSchmTypV14(oldFile, newFile);
        if (toVersion == 0x0F00)
            return ConvertSchmTypV15(oldFile, newFile);
        // This version differs from the one before only in its low byte, so the whole value has to
        // be compared; a test on the high byte alone would send it to ConvertSchmTypV15.
        if (toVersion == 0x0F01)
            return ConvertSchmTypV15_1(oldFile, newFile);
        // Reached by values between the listed ones too, such as 0x0150, with nothing written to
        // the new file.
        return false;
    };
}

} // namespace fer
