/*
 * Lists the model folders below a root and the .mdl files of one folder, as plain data ready for
 * display. The folder tree is a flat vector in which each entry holds its parent's index, and the
 * files become captions with size and date texts.
 */
#include "settings/model_list.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace fer {

namespace {

// Each folder is added before its own subfolders, so a parent's index is always lower than its
// children's. With A holding A1, then B, the result is A (-1), A1 (0), B (-1); -1 means directly
// under the root, which is not listed itself.
void AddSubfolders(const QString& folder, int parent, std::vector<TModelFolder>& out)
{
    const QFileInfoList dirs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& d : dirs) {
        // A link back up the tree would never end.
        if (d.isSymLink())
            continue;
        out.push_back({d.absoluteFilePath(), parent});
        AddSubfolders(d.absoluteFilePath(), int(out.size()) - 1, out);
    }
}

TModelItem ItemOf(const QFileInfo& file, const QString& caption)
{
    TModelItem item{caption, QString(), QString()};
    // A missing file keeps its caption, with empty size and date.
    if (file.isFile()) {
        item.Size = ModelSizeText(file.size());
        item.Modified = QLocale().toString(file.lastModified(), QLocale::ShortFormat);
    }
    return item;
}

} // namespace

std::vector<TModelFolder> ModelFolders(const QString& root)
{
    std::vector<TModelFolder> out;
    AddSubfolders(root, -1, out);
    return out;
}

std::vector<TModelItem> ModelItems(const QString& folder, bool isRoot)
{
    std::vector<TModelItem> items;
    const QDir dir(folder);
    // In the root the empty model comes first, even when its file does not exist.
    if (isRoot)
        items.push_back(ItemOf(QFileInfo(dir.filePath(kEmptyModelName + QStringLiteral(".mdl"))), kEmptyModelName));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.mdl")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : files) {
        if (f.suffix().compare(QLatin1String("mdl"), Qt::CaseInsensitive) != 0)
            continue;
        // Already added above; in other folders a file of that name is listed normally.
        if (isRoot && f.completeBaseName().compare(kEmptyModelName, Qt::CaseInsensitive) == 0)
            continue;
        items.push_back(ItemOf(f, f.completeBaseName()));
    }
    return items;
}

QString ModelSizeText(qint64 bytes)
{
    // Whole kilobytes rounded down, but at least 1: 0 and 1023 bytes give "1 Ko", 2047 also 1,
    // 2048 gives 2.
    return QStringLiteral("%1 Ko").arg(std::max<qint64>(1, bytes / 1024));
}

} // namespace fer
