// The help commands of the main window: the help's contents, the
// documentation page, the maker's web site, support page, distributor page
// and web tutorials.
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "mainwindow/help_links.h"
#include "services/app_language.h"
#include "services/folders.h"
#include "services/help_requests.h"

#include <QDesktopServices>
#include <QUrl>

namespace fer {

namespace {

// Opens an address with the desktop; false when there is none or it refuses.
bool OpenAddress(const QString& address)
{
    if (address.isEmpty())
        return false;
    const QUrl url = address.contains(QLatin1String("://")) ? QUrl(address) : QUrl::fromLocalFile(address);
    return QDesktopServices::openUrl(url);
}

} // namespace

void TMainFerlan5::setUpHelpCommands()
{
    // The pages have no index or search of their own: these show the contents.
    for (const char* name : {"ActHelpContents", "ActHelpIndex", "ActHelpSearch", "ActHelpHowToUse"})
        m_commandHandlers.insert(QLatin1String(name), [](TMDIChild*) { ShowHelpContext(0); });
    m_commandHandlers.insert(QStringLiteral("ActHelpDocs"), [](TMDIChild*) {
        OpenAddress(HelpDocFileName(Folders().RepDoc()));
    });
    const auto web = [this](const QString& setting, const QString& path) {
        if (!OpenAddress(WebAddress(HelpSetting(setting), path)))
            ShowMessageEx(QStringLiteral("Impossible d'exécuter le navigateur web."), this);
    };
    m_commandHandlers.insert(QStringLiteral("ActHelpMIRVAL"),
                             [web](TMDIChild*) { web(QStringLiteral("CertificationPage"), QString()); });
    m_commandHandlers.insert(QStringLiteral("ActHelpWebPage"),
                             [web](TMDIChild*) { web(QStringLiteral("WebSite"), QString()); });
    m_commandHandlers.insert(QStringLiteral("ActHelpSupportContact"), [web](TMDIChild*) {
        web(QStringLiteral("WebSite"), QStringLiteral("/support-technique.html"));
    });
    m_commandHandlers.insert(QStringLiteral("ActHelpTutoriels"), [web](TMDIChild*) {
        bool french = false;
        const QString path = TutorialsPath(AppLanguage, &french);
        web(french ? QStringLiteral("TutorialsFrenchSite") : QStringLiteral("TutorialsSite"), path);
    });
    m_commandHandlers.insert(QStringLiteral("ActHelpDistributeur"), [](TMDIChild*) {
        OpenAddress(Folders().DistributorPageFile());
    });
}

} // namespace fer
