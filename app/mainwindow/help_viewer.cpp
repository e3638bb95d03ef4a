#include "mainwindow/help_viewer.h"

#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/help_requests.h"

#include "platform/paths/install_layout.h"

#include <QDesktopServices>
#include <QPoint>
#include <QToolTip>
#include <QDir>
#include <QUrl>

namespace fer {

namespace {

// The position the next popup text shows at (help command 13 sets it).
QPoint& PopupPoint()
{
    static QPoint point;
    return point;
}

void ShowPage(int context)
{
    const QString page = HelpPageFile(HelpFolder(), context);
    if (page.isEmpty()) {
        ShowMessageEx(QStringLiteral("L'aide n'est pas disponible."));
        return;
    }
    // The page is there but nothing on this machine shows it: say where it
    // is, so that the user can open it himself.
    const QUrl url = QUrl::fromLocalFile(page);
    if (!(HelpPageOpened ? HelpPageOpened(url) : QDesktopServices::openUrl(url)))
        ShowMessageEx(QStringLiteral("L'aide n'a pas pu être affichée : aucun navigateur ne s'est ouvert "
                                     "sur la page « %1 ».")
                          .arg(QDir::toNativeSeparators(page)));
}

} // namespace

QString HelpFolder()
{
    QString folder = Folders().RepDoc();
    if (folder.isEmpty())
        folder = platform::installDataDir() + QStringLiteral("/Documentation");
    return QDir(folder).filePath(QStringLiteral("Aide"));
}

std::function<void(const QPoint& at, const QString& text)> HelpPopupShown;
std::function<bool(const QUrl& page)> HelpPageOpened;

void InstallHelpViewer()
{
    SetHelpHandler([](int command, int data) {
        const THelpAction a = HelpActionFor(command, data);
        switch (a.kind) {
        case THelpAction::NotHandled: return;
        case THelpAction::PopupPosition: PopupPoint() = QPoint(a.x, a.y); return;
        case THelpAction::Contents: ShowPage(0); return;
        case THelpAction::Topic:
        case THelpAction::Keyword: ShowPage(a.number); return;
        case THelpAction::Popup: {
            // The popup texts of the help folder, shown where they were asked for.
            const QString text = PopupHelpText(QDir(HelpFolder()).filePath(QStringLiteral("ferlan.txt")), a.number);
            if (text.isEmpty())
                return ShowPage(a.number);
            if (HelpPopupShown)
                HelpPopupShown(PopupPoint(), text);
            else
                QToolTip::showText(PopupPoint(), text);
            return;
        }
        }
    });
}

} // namespace fer
