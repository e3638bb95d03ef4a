/*
 * Fills the ten strings of a version block from the build's constants and a program's file name,
 * by fixed index; the key names and the values are two parallel lists that must keep one order.
 */
#include "platform/version_block.h"

#include "platform/version_info.h"

#include <QFileInfo>

namespace platform {

const std::array<const char*, kVersionKeyCount>& versionKeyNames()
{
    static const std::array<const char*, kVersionKeyCount> names = {
        "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
        "LegalTradeMarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};
    return names;
}

// Only the last part of the path counts, so a full path and a bare name give the same block.
TVersionBlock programVersionBlock(const QString& programFileName)
{
    TVersionBlock b;
    const QString file = QFileInfo(programFileName).fileName();
    b.values[0] = QStringLiteral(FERLAN_COMPANY_NAME);
    b.values[1] = QStringLiteral(FERLAN_FILE_DESCRIPTION);
    b.values[2] = QStringLiteral(FERLAN_FILE_VERSION);
    // Cut at the last dot only: "a.b.exe" gives "a.b".
    b.values[3] = QFileInfo(file).completeBaseName();
    b.values[4] = QStringLiteral(FERLAN_LEGAL_COPYRIGHT);
    b.values[5] = QString();
    b.values[6] = file;
    b.values[7] = QStringLiteral(FERLAN_PRODUCT_NAME);
    b.values[8] = QStringLiteral(FERLAN_PRODUCT_VERSION);
    b.values[9] = QString();
    return b;
}

} // namespace platform
