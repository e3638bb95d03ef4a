#include "platform/dialogs/file_dialog_setup.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace platform {

namespace {

QHash<QString, QString>& kindNames()
{
    static QHash<QString, QString> names;
    return names;
}

// The kinds of the list, the system's icons kept.
class TFileKindProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir() || info.isSymLink())
            return QFileIconProvider::type(info);
        return FileKindName(info);
    }
};

TFileKindProvider& provider()
{
    static TFileKindProvider p;
    return p;
}

} // namespace

void SetFileKindNames(const QHash<QString, QString>& bySuffix)
{
    QHash<QString, QString>& names = kindNames();
    names.clear();
    for (auto it = bySuffix.cbegin(); it != bySuffix.cend(); ++it)
        names.insert(it.key().toLower(), it.value());
}

QString FileKindName(const QFileInfo& info)
{
    const QString suffix = info.suffix();
    if (const auto own = kindNames().constFind(suffix.toLower()); !suffix.isEmpty() && own != kindNames().cend())
        return own.value();
    if (info.isDir() || info.isSymLink())
        return QFileIconProvider().type(info);
    // A kind the system knows by no name is said by the file's suffix.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (mime.isDefault() || mime.comment().isEmpty())
        return suffix.isEmpty() ? QFileIconProvider().type(info) : QStringLiteral("Fichier %1").arg(suffix.toUpper());
    return mime.comment();
}

void PrepareFileDialog(QFileDialog& dialog)
{
    dialog.setIconProvider(&provider());
    // The list's columns beside the names take their texts' width once a folder is read.
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!model || !list)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, list, [list, &dialog](const QString&) {
        for (int column = 1; column < list->header()->count(); ++column)
            list->resizeColumnToContents(column);
        // The chooser widens, within its screen, until every column shows whole.
        const int missing = list->header()->length() - list->viewport()->width();
        const QScreen* screen = dialog.screen();
        if (missing > 0 && screen) {
            const int width = std::min(dialog.width() + missing + 4, screen->availableGeometry().width());
            if (width > dialog.width())
                dialog.resize(width, dialog.height());
        }
    });
}

} // namespace platform
