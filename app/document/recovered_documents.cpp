#include "document/recovered_documents.h"

#include "document/kept_writes_journal.h"

#include "platform/files/open_file.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include "document/enclosure_export_files.h"
#include "document/project_file_container.h"
#include "document/project_window_routines.h"
#include "document/working_folder.h"
#include "platform/files/durable_file.h"
#include "platform/rtl/date_time.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace fer {

namespace {

using platform::FileIsLockedByOther;
using platform::TFileLock;

bool IsPlainFile(const QFileInfo& info) { return info.isFile() && !info.isSymLink(); }

// Deletes what is not a working copy; a working copy gives its project's file name.
bool ReadWorkingCopy(const QString& name, QString& afrName)
{
    QFile file(name);
    // A file another program holds open for writing is not ours to judge.
    if (FileIsLockedByOther(name, TFileLock::TMode::Exclusive) || !platform::OpenFile(file, QIODevice::ReadWrite))
        return false;
    TCertify header{};
    const bool isCopy = file.size() > 0 &&
                        file.read(reinterpret_cast<char*>(&header), sizeof header) == qint64(sizeof header) &&
                        header.Signature == fixedpart::kSignatureKW5;
    if (!isCopy) {
        file.close();
        QFile::remove(name);
        return false;
    }
    auto info = std::make_unique<TInfoAfr>();
    if (file.read(reinterpret_cast<char*>(info.get()), sizeof *info) == qint64(sizeof *info))
        afrName = info->AfrName.text();
    return true;
}

} // namespace

QString TRecoveredDocument::Caption() const
{
    const QString name = QFileInfo(workingCopy).fileName();
    return afrName.isEmpty() ? name : QStringLiteral("%1\n[%2]").arg(name, afrName);
}

QString WorkingFolderLockName(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("instance.lock"));
}

QString WorkingFolderProjectName(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("project.name"));
}

void RecordWorkingFolderProject(const QString& folder, const QString& projectFile)
{
    QFile file(WorkingFolderProjectName(folder));
    if (projectFile.isEmpty() || !QFileInfo(projectFile).isAbsolute()) {
        file.remove();
        return;
    }
    if (platform::OpenFile(file, QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QDir::cleanPath(projectFile).toUtf8());
}

namespace {

// The project file a working folder names (empty when none is recorded).
QString RecordedProject(const QString& folder)
{
    QFile file(WorkingFolderProjectName(folder));
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.isSymLink() || info.size() > 4096 || !platform::OpenFile(file, QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The files of a working folder that hold the project (not its lock, not its scratch files).
QFileInfoList ProjectFiles(const QString& folder)
{
    QFileInfoList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        if (f.fileName() != QLatin1String("instance.lock") &&
            !f.fileName().startsWith(QLatin1String("~AF"), Qt::CaseInsensitive))
            out << f;
    return out;
}

bool SameContents(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !platform::OpenFile(fa, QIODevice::ReadOnly) || !platform::OpenFile(fb, QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!fa.atEnd())
        if (fa.read(kChunk) != fb.read(kChunk))
            return false;
    return true;
}

// Two configuration databases hold the same rows, but for the save history
// (each opening of a project adds its line there).
bool SameDatabases(const QString& a, const QString& b)
{
    try {
        platform::SqlConnection da(a, platform::TConnectMode::cmRead), db(b, platform::TConnectMode::cmRead);
        da.open();
        db.open();
        QStringList ta = da.tableNames(), tb = db.tableNames();
        ta.sort();
        tb.sort();
        if (ta != tb)
            return false;
        for (const QString& table : ta) {
            if (table.compare(QLatin1String("SaveHistory"), Qt::CaseInsensitive) == 0)
                continue;
            const QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
            platform::SqlRecordset ra = da.select(sql), rb = db.select(sql);
            if (ra.rowCount() != rb.rowCount() || ra.fieldCount() != rb.fieldCount())
                return false;
            for (ra.first(), rb.first(); !ra.eof(); ra.next(), rb.next())
                for (int f = 0; f < ra.fieldCount(); ++f)
                    if (ra.value(f) != rb.value(f))
                        return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Two working folders hold the same project: the same files, byte for byte,
// the configuration database by its rows.
bool SameWorkingFolders(const QString& a, const QString& b)
{
    const QFileInfoList fa = ProjectFiles(a), fb = ProjectFiles(b);
    if (fa.size() != fb.size())
        return false;
    for (qsizetype i = 0; i < fa.size(); ++i) {
        if (fa[i].fileName() != fb[i].fileName())
            return false;
        const QString x = fa[i].absoluteFilePath(), y = fb[i].absoluteFilePath();
        const bool database = fa[i].suffix().compare(QLatin1String("cfg"), Qt::CaseInsensitive) == 0;
        if (!SameContents(x, y) && !(database && SameDatabases(x, y)))
            return false;
    }
    return true;
}

} // namespace

QString UnattendedFolderMarkName(const QString& folder) { return QDir(folder).filePath(QStringLiteral("unattended")); }

std::vector<TRecoveredDocument> FindRecoveredDocuments(const QString& root, int limit)
{
    std::vector<TRecoveredDocument> found;
    if (root.isEmpty())
        return found;
    const QDir top(root);
    const QFileInfoList folders =
        top.entryInfoList({QStringLiteral("FER*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& folderInfo : folders) {
        const QString folder = folderInfo.absoluteFilePath();
        // A folder whose program still runs keeps everything it holds.
        TFileLock probe;
        const QString lockName = WorkingFolderLockName(folder);
        if (QFileInfo::exists(lockName) && !probe.Lock(lockName, TFileLock::TMode::Exclusive))
            continue;
        // Left by a run without a user, or holding nothing but its lock and
        // name (a run ended before its working copy was made): nothing to recover.
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const bool bare = std::all_of(names.begin(), names.end(), [](const QString& n) {
            return n == QLatin1String("instance.lock") || n == QLatin1String("project.name");
        });
        if (QFileInfo(UnattendedFolderMarkName(folder)).isFile() || bare) {
            TWorkingFolder left;
            left.folder = folder;
            RemoveWorkingFolder(left);
            continue;
        }
        const QDir dir(folder);
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& f : files) {
            if (!IsPlainFile(f))
                continue;
            if (f.fileName().startsWith(QLatin1String("~AF"), Qt::CaseInsensitive)) {
                QFile::remove(f.absoluteFilePath());
                continue;
            }
            // Record writes that the program was writing when it ended are
            // taken back: the copy is as it was before them. A copy whose
            // writes cannot be taken back yet is torn: it is not offered (it
            // stays, with its journal, for a later search).
            if (!RollBackKeptWrites(f.absoluteFilePath()))
                continue;
            TRecoveredDocument doc;
            if (!ReadWorkingCopy(f.absoluteFilePath(), doc.afrName))
                continue;
            DeleteTmpExportMeA(f.absoluteFilePath(), root);
            // The project file this copy was opened from, when the folder names it.
            if (const QString recorded = RecordedProject(folder); !recorded.isEmpty())
                doc.afrName = recorded;
            if (int(found.size()) >= limit)
                continue;
            doc.workingCopy = f.absoluteFilePath();
            doc.folder = QDir::cleanPath(folder);
            doc.lastWrite = f.lastModified();
            found.push_back(doc);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const TRecoveredDocument& a, const TRecoveredDocument& b) {
        return a.lastWrite > b.lastWrite;
    });
    // A project left behind by several runs unchanged is offered once: an older
    // folder that holds the very same files as a newer one of the same project
    // goes (nothing of it is lost); copies that differ all stay.
    std::vector<TRecoveredDocument> kept;
    for (const TRecoveredDocument& doc : found) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&doc](const TRecoveredDocument& newer) {
            return QFileInfo(newer.workingCopy).fileName() == QFileInfo(doc.workingCopy).fileName() &&
                   newer.afrName == doc.afrName && SameWorkingFolders(newer.folder, doc.folder);
        });
        if (!repeated || !DeleteRecoveredDocument(doc))
            kept.push_back(doc);
    }
    return kept;
}

namespace {

QString failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return QString();
}

// The working copy with the side files beside it, as one project file.
bool BuildProjectData(const TRecoveredDocument& document, QByteArray& data, QString* error)
{
    // Never from a copy left torn by writes that were cut short.
    if (QString reason; !RollBackKeptWrites(document.workingCopy, &reason)) {
        failWith(error, QStringLiteral("%1: %2").arg(document.workingCopy, reason));
        return false;
    }
    QFile copy(document.workingCopy);
    if (!platform::OpenFile(copy, QIODevice::ReadOnly)) {
        failWith(error, QStringLiteral("%1: %2").arg(document.workingCopy, copy.errorString()));
        return false;
    }
    TProjectFileWriter writer(copy.readAll());
    copy.close();
    if (!HasProjectSignature(writer.Data())) {
        failWith(error, QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    // The side files in the order a save writes them; one that is missing is left out.
    const TWorkingFolder names = WorkingFolderNames(document.folder, document.workingCopy);
    const struct {
        TChunkTag tag;
        QString file;
    } sides[] = {{TChunkTag::Bib, names.bib}, {TChunkTag::Sty, names.sty}, {TChunkTag::Cfg, names.cfg}};
    for (const auto& side : sides) {
        QFile f(side.file);
        if (platform::OpenFile(f, QIODevice::ReadOnly) && f.size() > 0)
            writer.AppendChunk(side.tag, f.readAll());
    }
    data = writer.Data();
    return true;
}

} // namespace

QString RebuildRecoveredProject(const TRecoveredDocument& document, QString* error)
{
    QByteArray data;
    if (!BuildProjectData(document, data, error))
        return QString();
    const QString target = QDir(document.folder).filePath(QFileInfo(document.workingCopy).completeBaseName() +
                                                          QStringLiteral(".afr"));
    platform::TAtomicFile out(target);
    if (!out.Open() || out.File().write(data) != data.size() || !out.Commit())
        return failWith(error, QStringLiteral("%1: %2").arg(target, out.ErrorText()));
    return target;
}

namespace {

#pragma pack(push, 1)
// The project information of version 5 before revision 6 (4636 bytes).
struct [[gnu::packed]] TInfoAfrV5 {
    AnsiText<41> Affaire;      // 0
    char Before[4277 - 41];    // 41 texts and addresses
    AnsiText<256> AfrName;     // 4277
    AnsiText<17> TypeAfr;      // 4533
    AnsiText<5> IndiceG;       // 4550
    TDateTime DateCreation;    // 4555
    std::uint16_t nbIndices;   // 4563
    std::uint16_t nbCirs;      // 4565
    std::uint16_t nbTabs;      // 4567
    std::uint16_t nbKans;      // 4569
    std::uint16_t nbChems;     // 4571
    std::uint16_t nbCirsAss;   // 4573
    float PrixAfr;             // 4575
    std::uint8_t Status;       // 4579
    std::uint8_t AffFerlan400; // 4580
    std::uint8_t AffFerlanLight; // 4581
    AnsiText<13> NameNorme;    // 4582
    std::uint8_t Filler[41];   // 4595
};
#pragma pack(pop)
static_assert(sizeof(TInfoAfrV5) == 4636);
static_assert(offsetof(TInfoAfrV5, DateCreation) == 4555);
static_assert(offsetof(TInfoAfrV5, NameNorme) == 4582);

QDate CreationDate(TDateTime value)
{
    // Zero (or what is no date) is "not set".
    if (!(value > 0) || value > 2958465.0)
        return QDate();
    return platform::DateTimeToQDateTime(value).date();
}

template <class Info>
void TakeInformation(const Info& from, TRecoveredInformation& to)
{
    to.afrName = from.AfrName.text();
    to.norme = from.NameNorme.text();
    to.titre = from.Affaire.text();
    to.revision = from.IndiceG.text();
    to.creation = CreationDate(from.DateCreation);
    to.nbIndices = from.nbIndices;
    to.nbCircuits = from.nbCirs;
    to.nbTableaux = from.nbTabs;
    to.nbKana = from.nbKans;
    to.nbCirAsso = from.nbCirsAss;
    to.nbChemins = from.nbChems;
}

} // namespace

bool ReadRecoveredInformation(const QString& workingCopy, TRecoveredInformation& info)
{
    info = TRecoveredInformation();
    QFile file(workingCopy);
    if (!platform::OpenFile(file, QIODevice::ReadOnly))
        return false;
    TCertify header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        header.Signature != fixedpart::kSignatureKW5)
        return false;
    if (header.Version == 5 && header.Revision < 6) {
        auto old = std::make_unique<TInfoAfrV5>();
        if (file.read(reinterpret_cast<char*>(old.get()), sizeof *old) != qint64(sizeof *old))
            return false;
        TakeInformation(*old, info);
    } else {
        auto current = std::make_unique<TInfoAfr>();
        if (file.read(reinterpret_cast<char*>(current.get()), sizeof *current) != qint64(sizeof *current))
            return false;
        TakeInformation(*current, info);
    }
    info.version = QStringLiteral("%1.%2.%3").arg(header.Version).arg(header.Revision).arg(header.Indice);
    return true;
}

QString RecoveredSaveName(const QString& chosen)
{
    if (chosen.isEmpty())
        return chosen;
    const QFileInfo info(chosen);
    if (info.suffix().compare(QLatin1String("afr"), Qt::CaseInsensitive) == 0)
        return chosen;
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".afr"));
}

QString RecoveredSaveRefusal(const QString& target)
{
    return QStringLiteral("Impossible d'enregistrer le fichier \r%1\r\rUn fichier d'affaire récupéré ne peut "
                          "remplacer un fichier existant.\rChangez le nom du fichier ou le dossier de destination.")
        .arg(target);
}

TRecoveredSave SaveRecoveredProjectAs(const TRecoveredDocument& document, const QString& chosen, QString* error)
{
    TRecoveredSave result;
    result.target = RecoveredSaveName(chosen);
    if (result.target.isEmpty()) {
        result.outcome = TRecoveredSave::Failed;
        return result;
    }
    const QFileInfo targetInfo(result.target);
    // Written into a working folder, the file would go with it.
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    const bool insideWork = (!root.isEmpty() && IsInsideFolder(targetInfo.absoluteFilePath(), root)) ||
                            (!document.folder.isEmpty() && IsInsideFolder(targetInfo.absoluteFilePath(), document.folder));
    if (targetInfo.exists() || targetInfo.isSymLink() || insideWork) {
        result.outcome = TRecoveredSave::Refused;
        failWith(error, RecoveredSaveRefusal(result.target));
        return result;
    }
    QByteArray data;
    if (!BuildProjectData(document, data, error)) {
        result.outcome = TRecoveredSave::Failed;
        return result;
    }
    platform::TAtomicFile out(result.target);
    if (!out.Open() || out.File().write(data) != data.size() || !out.Sync()) {
        result.outcome = TRecoveredSave::Failed;
        failWith(error, QStringLiteral("%1: %2").arg(result.target, out.ErrorText()));
        return result;
    }
    out.File().close();
    // The rename never replaces: a file made meanwhile under that name stays as it is.
    if (!QFile::rename(out.TempName(), result.target)) {
        QFile::remove(out.TempName());
        result.outcome = QFileInfo::exists(result.target) ? TRecoveredSave::Refused : TRecoveredSave::Failed;
        failWith(error, result.outcome == TRecoveredSave::Refused ? RecoveredSaveRefusal(result.target)
                                                                  : QStringLiteral("Impossible d'enregistrer le fichier \r%1").arg(result.target));
        return result;
    }
    result.outcome = TRecoveredSave::Saved;
    // Saved, the working folder goes (only one below the working root, see RemoveWorkingFolder).
    result.workingFolderRemoved = DeleteRecoveredDocument(document);
    return result;
}

bool DeleteRecoveredDocument(const TRecoveredDocument& document)
{
    if (document.folder.isEmpty())
        return false;
    TFileLock probe;
    const QString lockName = WorkingFolderLockName(document.folder);
    if (QFileInfo::exists(lockName) && !probe.Lock(lockName, TFileLock::TMode::Exclusive))
        return false;
    // A working copy opened again as a project is held by its window.
    if (!document.workingCopy.isEmpty() && QFileInfo::exists(document.workingCopy) &&
        FileIsLockedByOther(document.workingCopy, TFileLock::TMode::Exclusive))
        return false;
    TWorkingFolder w;
    w.folder = document.folder;
    return RemoveWorkingFolder(w);
}

} // namespace fer
