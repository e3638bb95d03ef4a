#pragma once
// The side files of a version step: the settings file's head, the bodies of
// typical-block files, the style files, and the pre-read of an old project's
// access data and standard.
#include "converters/old_project_file.h"
#include "records/style_record.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace fer {

// The head (header and first three blocks) of a settings file of revision
// `fromRevision` converted in `image`, the bytes behind it kept; the new header
// (Produit and original version empty) in `autentic`. False, image unchanged,
// when the image is not of that revision.
bool ConvertSettingsHead(QByteArray& image, TCertify& autentic, std::uint8_t fromRevision, const TVersionLayout& read,
                         const TVersionLayout& written, const TStepRules& rules);

// Typical-block bodies: block headers of `oldHead` bytes (457, or 437 for a
// name of 16 characters), each followed by its items in slots of `oldSlot`
// bytes, rewritten with headers of `newHead` bytes and slots of `newSlot`
// bytes. True when the last item was read and written whole (false for a
// file without items).
bool ConvertBlockBodies(QIODevice& source, QIODevice& dest, int oldSlot, int newSlot, const TVersionLayout& read,
                        const TVersionLayout& written, const TStepRules& rules, int oldHead = 457,
                        int newHead = 457);

// One item of a typical block (its record at the start of `slot`) in the
// written layout; empty for a record type no block holds.
QByteArray ConvertBlockSlot(const QByteArray& slot, const TVersionLayout& read, const TVersionLayout& written,
                            const TStepRules& rules);

// Typical-block bodies of the versions whose texts are single-byte: block
// headers of 219 bytes (made `newHead` bytes long by `head`, or copied when
// none), items in slots of `oldSlot` bytes rewritten in slots of `newSlot`
// bytes; after a board the rules give a UPS for, one more slot is written
// and the header's item count grows. True when the last item was read and
// written whole (false for a file without items).
bool ConvertShortTextBlocks(QIODevice& source, QIODevice& dest, int oldSlot, int newSlot, const TVersionLayout& read,
                            const TVersionLayout& written, const TStepRules& rules,
                            const std::function<QByteArray(const QByteArray&)>& head = {});

struct TNormeInfos {
    bool readOnly = false;
    QString readPW, writePW, nameNorme;
    std::uint8_t natSource = 0;
};
// Access data at `prefsAt`, standard and supply nature of the normal supply at
// `sourceAt`; false when the supply cannot be read.
bool ReadNormeInfos(QIODevice& file, qint64 prefsAt, qint64 sourceAt, const TVersionLayout& layout, TNormeInfos& out);

// The content of a style file of `fromVersion` (when `version` is it), once
// its copy "<name>_bak.sty" is made: nothing is written before that copy
// exists. Empty for another version, a missing file or a failure (its
// message through `error`).
QByteArray StyleFileBackedUp(int version, int fromVersion, const QString& fileName, QString* error);
// The style file replaced, once whole, by the header of `newVersion` and the records.
bool WriteStyleFile(const QString& fileName, int newVersion, const QByteArray& records, QString* error);

// A style file of style version `fromVersion` rewritten as `fromVersion` + 1:
// records with no base kind (1 to 15), name or identifier are dropped; the old
// file is first copied to "<name>_bak.sty". False, the file unchanged, for
// another version, a missing file or a failure (the message through `error`).
// `oldRecord` and `newRecord`, when given, are the layouts of the old and the
// written records against the current one. A record counting more diagram
// items than its nine slots converts the nine and is noted in `notes` (and on
// the program's standard error).
bool ConvertStyleFile(int version, int fromVersion, const QString& fileName, QString* error = nullptr,
                      const TLayout* oldRecord = nullptr, const TLayout* newRecord = nullptr,
                      QStringList* notes = nullptr, const std::function<void(TStyle&)>& rule = {});

} // namespace fer
