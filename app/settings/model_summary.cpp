/*
 * Builds the preview of a project model from fixed places in its file, without loading the
 * project. ReadModelSummary checks the header first, then reads the project information and the
 * two supplies at their offsets, and FindSupplyBoards walks the records that follow to name the
 * board each supply feeds. The results become a flat list of rows in which a category row opens a
 * group and the value rows after it belong to that group. ModelPreviewText and ModelPicture cover
 * what is shown in place of the rows or beside them.
 */
#include "settings/model_summary.h"

#include "document/record_types.h"
#include "platform/files/open_file.h"
#include "records/certify.h"
#include "records/file_version.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace fer {

namespace {

// Copies raw bytes over `out`, so T must be a plain record laid out exactly as in the file. After
// a false result `out` may be partly overwritten and must not be used.
template <typename T>
bool ReadAt(QFile& f, qint64 offset, T& out)
{
    // A record ending exactly at the end of the file still passes; one byte more is refused before
    // anything is read.
    if (offset < 0 || offset + qint64(sizeof(T)) > f.size() || !f.seek(offset))
        return false;
    return f.read(reinterpret_cast<char*>(&out), qint64(sizeof(T))) == qint64(sizeof(T));
}

// Codes count from 1 while the list counts from 0: with three entries, code 3 gives the entry at
// 2, and codes 0 and 4 give an empty text.
QString Entry(const QStringList& list, int code)
{
    return code >= 1 && code <= list.size() ? list.at(code - 1) : QString();
}

// The boards fed by the supplies, read record after record from the item
// part of the file until both are known.
void FindSupplyBoards(QFile& f, const QString& normal, const QString& backup, QString& normalBoard,
                      QString& backupBoard)
{
    qint64 pos = fixedpart::kFixedPartSize;
    auto board = std::make_unique<TRecTab>();
    while (pos + qint64(sizeof(TDebRec)) <= f.size()) {
        // An empty `backup` means there is no second board to wait for, so the normal board alone
        // ends the search.
        if (!normalBoard.isEmpty() && (backup.isEmpty() || !backupBoard.isEmpty()))
            return;
        TDebRec head{};
        if (!ReadAt(f, pos, head))
            return;
        // The step to the next record comes from its type. A size of zero or less would keep the
        // loop in place or send it backwards, so the walk ends there.
        const int32_t size = SizeRec(head.tRec);
        if (size <= 0)
            return;
        if (head.tRec == kRecTab && ReadAt(f, pos, *board)) {
            const QString ref = board->TabData.RepTab.text();
            // Without the test for an empty name, a board with no upstream circuit would match a
            // supply that has no reference.
            if (!normal.isEmpty() && board->TabData.CircAmontN.text() == normal)
                normalBoard = ref;
            if (!backup.isEmpty() && board->TabData.CircAmontS.text() == backup)
                backupBoard = ref;
        }
        pos += size;
    }
}

void AddSupply(TModelSummary& s, const TRecSource& src, const QString& board, const TSupplyPickList& lists)
{
    s.Rows.push_back({QStringLiteral("Source: %1").arg(src.Repere.text()), QString(), true});
    // Batteries, upstream boards given by their current: the current available.
    if (src.NatSource == 3 || src.NatSource == 4 || src.NatSource == 8)
        s.Rows.push_back({QStringLiteral("Intensité disponible"), QString::asprintf("%.0f A", double(src.INTransfo))});
    else
        s.Rows.push_back({QStringLiteral("Puissance"), QStringLiteral("%1 kVA").arg(src.PSource)});
    // An empty std::function throws when called, so without pick lists the coded fields get an
    // empty text instead.
    const auto list = [&](const char* field) { return lists ? lists(QString::fromLatin1(field)) : QStringList(); };
    s.Rows.push_back({QStringLiteral("Nature"), Entry(list("NatSource"), src.NatSource)});
    s.Rows.push_back({QStringLiteral("Nb Sources"), QString::number(src.NbSourceMax)});
    s.Rows.push_back({QStringLiteral("Régime de neutre"), Entry(list("Schema"), src.Schema)});
    s.Rows.push_back({QStringLiteral("Tension"), QStringLiteral("%1 V").arg(src.UTransfo)});
    s.Rows.push_back({QStringLiteral("Polarité"), Entry(list("NatureAlim"), int(src.NatureAlim))});
    s.Rows.push_back({QStringLiteral("Tableau"), board});
}

} // namespace

TModelSummary ReadModelSummary(const QString& file, const TSupplyPickList& lists)
{
    TModelSummary s;
    QFile f(file);
    if (!QFileInfo(file).isFile())
        return s;
    s.Exists = true;
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return s;
    TCertify header{};
    if (!ReadAt(f, 0, header))
        return s;
    s.Version = header.Version;
    s.Revision = header.Revision;
    // The offsets and record layouts used below hold for this one format, so signature, version
    // and revision must all match. Version and Revision are already stored by then, for
    // ModelPreviewText to show.
    if (header.Signature != fixedpart::kSignatureKW5 || header.Version != kFileVersion ||
        header.Revision != kFileRevision)
        return s;
    auto info = std::make_unique<TInfoAfr>();
    auto normal = std::make_unique<TRecSource>();
    auto backup = std::make_unique<TRecSource>();
    if (!ReadAt(f, fixedpart::kInfoAfrOffset, *info) || !ReadAt(f, fixedpart::kSourceNormaleOffset, *normal) ||
        !ReadAt(f, fixedpart::kSourceSecoursOffset, *backup))
        return s;
    // Set only after all three blocks were read: a file with the right header but cut short stays
    // not current and has no rows.
    s.Current = true;
    const QString normalRef = normal->Repere.text();
    const QString backupRef = backup->Repere.text();
    QString normalBoard, backupBoard;
    FindSupplyBoards(f, normalRef, backupRef, normalBoard, backupBoard);
    // A category row must come first, because the dialog hangs each value row under the last
    // category it met.
    s.Rows.push_back({QStringLiteral("Type: %1")
                          .arg(backupRef.isEmpty() ? QStringLiteral("Normal") : QStringLiteral("Normal et Secours")),
                      QString(), true});
    s.Rows.push_back({QStringLiteral("Norme"), normal->NameNorme.text()});
    s.Rows.push_back({QStringLiteral("Nb Distributions"), QString::number(int(info->nbTabs) + int(info->nbKans))});
    s.Rows.push_back({QStringLiteral("Nb Circuits"), QString::number(info->nbCirs)});
    AddSupply(s, *normal, normalBoard, lists);
    if (!backupRef.isEmpty())
        AddSupply(s, *backup, backupBoard, lists);
    return s;
}

QString ModelPreviewText(const TModelSummary& summary, const QString& initialText)
{
    // A missing file has no version to show, and a current one has its summary, so both keep the
    // plain text.
    if (!summary.Exists || summary.Current)
        return initialText;
    return initialText + QLatin1Char('\n') +
           QStringLiteral("Version : %1").arg(QStringLiteral("%1.%2").arg(summary.Version).arg(summary.Revision));
}

QString ModelPicture(const QString& modelFile)
{
    const QFileInfo info(modelFile);
    // Only the last extension is dropped: "atelier.v2.mdl" looks for "atelier.v2.wmf", then
    // ".bmp", then ".jpg".
    const QString stem = info.dir().filePath(info.completeBaseName());
    for (const char* ext : {".wmf", ".bmp", ".jpg"}) {
        const QString candidate = stem + QLatin1String(ext);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

} // namespace fer
