#pragma once
// What every project converter writes alike: the opening lines of its log,
// the trailing chunks of the converted file, and the file itself, written
// beside the working copy and renamed over it only once whole.
#include "converters/converter_context.h"
#include "records/certify.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace fer {

// The trailing chunks of a project file, each with its content (an offset
// chunk with its old trailer).
struct TTrailingChunks {
    QByteArray epc, nti, index, printParams, bib, cfg, sty, csf, dev;
};
// Takes the trailing chunks off the end of `s` (a project file whose header
// is `headerSize` bytes), which is left with the fixed part and the records;
// a trailer pointing outside the file is dropped with a note and the search
// goes on. Without `knowsDevCsf`, the device and side-file chunks end the
// search as an unknown tag does. The print parameters keep at most `printMax` bytes.
TTrailingChunks PeelTrailingChunks(QByteArray& s, qint64 headerSize, int printMax, bool knowsDevCsf,
                                   const std::function<void(const QString&)>& note);

// A length chunk (its value the chunk's length, trailer included) and an
// offset chunk (its value the offset the chunk begins at); nothing for no data.
void AppendLengthChunk(QByteArray& out, const QByteArray& data, std::uint32_t tag);
void AppendOffsetChunk(QByteArray& out, const QByteArray& data, std::uint32_t tag);
// The chunks a converted file ends with, after its records: the cuts and the
// routes (length chunks), then the symbol library, the styles, the
// configuration and, with `withDevCsf`, the devices and the side files (offset
// chunks). Each named step with content is announced through ctx.progress.
void AppendTrailingChunks(QByteArray& out, const TTrailingChunks& chunks, bool withDevCsf,
                          const TConverterContext& ctx);

// "Conversion affaire 5.6->5.16 Vérification effectuée le : …" and the step's
// line, "Conversion de la version 5.7 en 5.7.1" (an index is named when it is not 0).
void LogConversionStart(const TConverterContext& ctx, const TCertify& read, const char* stepName,
                        std::uint8_t toRevision, std::uint8_t toIndice = 0);

// The bytes `make` builds, written to `outFileName`; false, with a note and the
// working copy as it was, when a catalogue a rule reads fails or the file
// cannot be written.
bool WriteConvertedFile(const QString& outFileName, const char* stepName, const std::function<QByteArray()>& make,
                        const std::function<void(const QString&)>& note);

} // namespace fer
