#include "services/help_requests.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

THelpHandler& handler()
{
    static THelpHandler installed;
    return installed;
}

} // namespace

void SetHelpHandler(THelpHandler h) { handler() = std::move(h); }

void ShowHelpContext(int context)
{
    if (handler())
        handler()(kHelpDisplayContext, context);
}

QString HelpPageFile(const QString& folder, int context)
{
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    if (context > 0) {
        const QString page = dir.filePath(QString::number(context) + QStringLiteral(".html"));
        if (QFileInfo(page).isFile())
            return page;
    }
    const QString contents = dir.filePath(QStringLiteral("index.html"));
    return QFileInfo(contents).isFile() ? contents : QString();
}

} // namespace fer
