#include "converters/converted_file.h"

#include "platform/sql/sql_error.h"
#include "records/file_version.h"

#include <QDateTime>
#include <QSaveFile>

namespace fer {

namespace {

void Put32(QByteArray& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

} // namespace

void AppendLengthChunk(QByteArray& out, const QByteArray& data, std::uint32_t tag)
{
    if (data.isEmpty())
        return;
    out.append(data);
    Put32(out, tag);
    Put32(out, std::uint32_t(data.size() + 8));
}

void AppendOffsetChunk(QByteArray& out, const QByteArray& data, std::uint32_t tag)
{
    if (data.isEmpty())
        return;
    const std::uint32_t at = std::uint32_t(out.size());
    out.append(data);
    Put32(out, tag);
    Put32(out, at);
}

void LogConversionStart(const TConverterContext& ctx, const TCertify& read, const char* stepName,
                        std::uint8_t toRevision)
{
    if (!ctx.warn)
        return;
    ctx.warn(QStringLiteral("Conversion affaire %1.%2->%3.%4 Vérification effectuée le : %5")
                 .arg(read.OrgVersion)
                 .arg(read.OrgRevision)
                 .arg(kFileVersion)
                 .arg(kFileRevision)
                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    ctx.warn(QStringLiteral("%1 : conversion de la version %2.%3 en %4.%5")
                 .arg(QString::fromLatin1(stepName))
                 .arg(read.Version)
                 .arg(read.Revision)
                 .arg(5)
                 .arg(toRevision));
}

bool WriteConvertedFile(const QString& outFileName, const char* stepName, const std::function<QByteArray()>& make,
                        const std::function<void(const QString&)>& note)
{
    QByteArray bytes;
    try {
        bytes = make();
    } catch (const platform::EDatabaseError& e) {
        // A catalogue a record rule reads: nothing is written, the working copy stays as it was.
        note(QStringLiteral("%1 : conversion arrêtée, %2").arg(QString::fromLatin1(stepName), e.message()));
        return false;
    }
    QSaveFile f(outFileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        note(QStringLiteral("Impossible d'écrire l'affaire convertie %1 : %2").arg(outFileName, f.errorString()));
        return false;
    }
    return true;
}

} // namespace fer
