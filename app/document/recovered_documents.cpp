#include "document/recovered_documents.h"

#include "document/project_file_container.h"
#include "document/working_folder.h"
#include "platform/files/durable_file.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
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
    if (FileIsLockedByOther(name, TFileLock::TMode::Exclusive) || !file.open(QIODevice::ReadWrite))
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
            TRecoveredDocument doc;
            if (!ReadWorkingCopy(f.absoluteFilePath(), doc.afrName))
                continue;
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
    return found;
}

QString RebuildRecoveredProject(const TRecoveredDocument& document, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return QString();
    };
    QFile copy(document.workingCopy);
    if (!copy.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(document.workingCopy, copy.errorString()));
    TProjectFileWriter writer(copy.readAll());
    copy.close();
    if (!HasProjectSignature(writer.Data()))
        return fail(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
    // The side files in the order a save writes them; one that is missing is left out.
    const TWorkingFolder names = WorkingFolderNames(document.folder, document.workingCopy);
    const struct {
        TChunkTag tag;
        QString file;
    } sides[] = {{TChunkTag::Bib, names.bib}, {TChunkTag::Sty, names.sty}, {TChunkTag::Cfg, names.cfg}};
    for (const auto& side : sides) {
        QFile f(side.file);
        if (f.open(QIODevice::ReadOnly) && f.size() > 0)
            writer.AppendChunk(side.tag, f.readAll());
    }
    const QString target = QDir(document.folder).filePath(QFileInfo(document.workingCopy).completeBaseName() +
                                                          QStringLiteral(".afr"));
    platform::TAtomicFile out(target);
    if (!out.Open() || out.File().write(writer.Data()) != writer.Data().size() || !out.Commit())
        return fail(QStringLiteral("%1: %2").arg(target, out.ErrorText()));
    return target;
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
