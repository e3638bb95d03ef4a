/*
 * Takes a project file's bytes apart and puts the converted ones together. Trailing chunks, each
 * closed by an eight-byte trailer of tag then value, are peeled off from the end of the buffer
 * until what is left is the header and the records. Once a converter has built the new records,
 * the kept chunks are appended again with fresh trailers, because their offsets depend on where
 * the records now end. The result is built whole in memory before the output file is opened, so a
 * failing rule leaves nothing written.
 */
#include "converters/converted_file.h"

#include "converters/old_project_file.h"
#include "platform/sql/sql_error.h"
#include "records/file_version.h"

#include <QDateTime>
#include "platform/files/save_file.h"

#include <cstring>
#include <utility>

namespace fer {

namespace {

// The bytes go out in the machine's own order, and U32 reads them back the same way.
void Put32(QByteArray& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

std::uint32_t U32(const QByteArray& b, qint64 at)
{
    // Copied rather than read through a cast pointer, since a trailer may begin at an unaligned
    // position. The caller makes sure that four bytes are there.
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

} // namespace

// Walks backwards: each round reads the last eight bytes, then cuts them or the whole chunk off,
// so the next trailer becomes the last. Every round that goes on shortens `s` by at least 8 bytes
// and never cuts into the header, which is what ends the loop. If a tag occurs twice, the chunk
// nearer the start of the file is kept, being read last. `note` is called without a test, so it
// must be set.
TTrailingChunks PeelTrailingChunks(QByteArray& s, qint64 headerSize, int printMax, bool knowsDevCsf,
                                   const std::function<void(const QString&)>& note)
{
    TTrailingChunks c;
    for (;;) {
        const qint64 size = s.size();
        if (size < headerSize + 8)
            break;
        const std::uint32_t tag = U32(s, size - 8);
        const std::uint32_t value = U32(s, size - 4);
        QByteArray* lengthChunk = nullptr;
        QByteArray* offsetChunk = nullptr;
        bool lengthTag = true;
        switch (tag) {
        case chunk::EPC: lengthChunk = &c.epc; break;
        case chunk::NTI: lengthChunk = &c.nti; break;
        case chunk::xdI: lengthChunk = &c.index; break;
        // This chunk is cut off like the other length chunks, but its content is not kept.
        case chunk::HCV: break;
        case chunk::QMI: break;
        default: lengthTag = false; break;
        }
        switch (tag) {
        case chunk::V4E: offsetChunk = &c.bib; break;
        case chunk::Cfg: offsetChunk = &c.cfg; break;
        case chunk::Sty: offsetChunk = &c.sty; break;
        case chunk::CsF: offsetChunk = knowsDevCsf ? &c.csf : nullptr; break;
        case chunk::deV: offsetChunk = knowsDevCsf ? &c.dev : nullptr; break;
        default: break;
        }
        if (lengthTag) {
            // The value counts the trailer too, so it is at least 8, and the chunk may not reach
            // back into the header.
            if (value < 8 || qint64(value) > size - headerSize) {
                note(QStringLiteral("Bloc de fin de fichier ignoré : longueur %1 hors du fichier (position %2)")
                         .arg(value)
                         .arg(size - 8));
                s.truncate(int(size - 8));
                continue;
            }
            // With a size of 1000 and a value of 58, the chunk starts at 942: its 50 bytes of
            // content are kept and `s` is cut to 942 bytes.
            const qint64 start = size - value;
            if (tag == chunk::QMI)
                c.printParams = s.mid(int(start), int(std::min<qint64>(printMax, value - 8)));
            else if (lengthChunk)
                *lengthChunk = s.mid(int(start), int(value - 8));
            s.truncate(int(start));
            continue;
        }
        // An unknown tag is taken as the end of the records: the search stops and these bytes stay
        // in `s`.
        if (!offsetChunk)
            break;
        if (qint64(value) < headerSize || qint64(value) > size - 8) {
            // A chunk pointing outside the file: its trailer is dropped, the rest read on.
            note(QStringLiteral("Bloc de fin de fichier ignoré : position %1 hors du fichier (taille %2)")
                     .arg(value)
                     .arg(size));
            s.truncate(int(size - 8));
            continue;
        }
        *offsetChunk = s.mid(int(value));
        // The content was copied up to the end of the buffer, old trailer included, so the cut has
        // to come after the copy.
        s.truncate(int(value));
    }
    return c;
}

// The value does not depend on the position: 50 bytes of data give 58 wherever the chunk lands.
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
    // Taken before the data is added, as it must be the chunk's first byte. It counts from the
    // start of `out`, so `out` has to hold the whole file from its header on, not the records
    // alone.
    const std::uint32_t at = std::uint32_t(out.size());
    out.append(data);
    Put32(out, tag);
    Put32(out, at);
}

// Call it once the records are complete, since bytes inserted before the chunks later would make
// their offsets wrong. The index and the print parameters are not written here, and without
// `withDevCsf` neither are the device and side-file chunks.
void AppendTrailingChunks(QByteArray& out, const TTrailingChunks& chunks, bool withDevCsf,
                          const TConverterContext& ctx)
{
    const auto step = [&ctx](const QByteArray& data, const char* text) {
        if (!data.isEmpty() && *text && ctx.progress)
            ctx.progress(QString::fromUtf8(text), 0);
    };
    step(chunks.epc, "Conversion des coupes");
    AppendLengthChunk(out, chunks.epc, chunk::EPC);
    step(chunks.nti, "Conversion des itinéraires");
    AppendLengthChunk(out, chunks.nti, chunk::NTI);
    step(chunks.bib, "Conversion de la bibliothèque de symboles");
    AppendOffsetChunk(out, chunks.bib, chunk::V4E);
    step(chunks.sty, "Conversion des styles");
    AppendOffsetChunk(out, chunks.sty, chunk::Sty);
    AppendOffsetChunk(out, chunks.cfg, chunk::Cfg);
    if (withDevCsf) {
        AppendOffsetChunk(out, chunks.dev, chunk::deV);
        AppendOffsetChunk(out, chunks.csf, chunk::CsF);
    }
}

namespace {

// "5.7", "5.7.1": the index is part of a version's name when it is not 0.
QString StepVersionName(int version, int revision, int indice)
{
    return indice == 0 ? QStringLiteral("%1.%2").arg(version).arg(revision)
                       : QStringLiteral("%1.%2.%3").arg(version).arg(revision).arg(indice);
}

} // namespace

// `read` must still hold the version the step starts from, so log before the header is changed.
void LogConversionStart(const TConverterContext& ctx, const TCertify& read, const char* stepName,
                        std::uint8_t toRevision, std::uint8_t toIndice)
{
    (void)stepName;
    if (!ctx.warn)
        return;
    // The title once for the file, from the version the project was made in
    // (the file's own when its header names none, or a later one).
    if (!ctx.titleLogged || !*ctx.titleLogged) {
        // The flag is shared by the copies of the context, so setting it here silences the title
        // for the following steps too. A context without the flag gets the title at each step.
        if (ctx.titleLogged)
            *ctx.titleLogged = true;
        // Compared as pairs, version first: a 5.7 file made in 5.2 is titled from 5.2, while one
        // that claims 5.9 is titled from 5.7.
        const bool origin = read.OrgVersion != 0 && std::make_pair(read.OrgVersion, read.OrgRevision) <=
                                                        std::make_pair(read.Version, read.Revision);
        ctx.warn(QStringLiteral("Conversion affaire %1.%2->%3.%4 Vérification effectuée le : %5")
                     .arg(origin ? read.OrgVersion : read.Version)
                     .arg(origin ? read.OrgRevision : read.Revision)
                     .arg(kFileVersion)
                     .arg(kFileRevision)
                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    }
    ctx.warn(QStringLiteral("Conversion de la version %1 en %2")
                 .arg(StepVersionName(read.Version, read.Revision, read.Indice), StepVersionName(5, toRevision, toIndice)));
}

// Only a database error is turned into a note and false; another exception from `make` passes to
// the caller.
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
    platform::TSaveFile f(outFileName);
    // A short write counts as a failure, and the target is replaced only by the commit, which is
    // not reached after an earlier failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        note(QStringLiteral("Impossible d'écrire l'affaire convertie %1 : %2").arg(outFileName, f.errorString()));
        return false;
    }
    return true;
}

} // namespace fer
