// The network check of a project window: the network types of its boards,
// busbar trunkings and circuits set again from the normal supply.
#include "projectwindow/network_check.h"

#include "projectwindow/mdi_child.h"

#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "editing/yellow_tariff.h"
#include "helpers/message_dialogs.h"
#include "records/certify.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/project_updates.h"
#include "sources/source_form_model.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNetworkCheck, "ferlan.networkcheck")

namespace fer {

namespace {

// The network types of the whole project, with the tariff services of the
// monitored-power supply.
void RunNetworkTypeUpdate(TMDIChild& doc, bool conversionAfr)
{
    TProjectUpdateServices services;
    services.MajOptCalculTarifJaune = [&doc, conversionAfr](TRecCir& rec) {
        return MajOptCalculTarifJaune(doc, rec, conversionAfr);
    };
    services.MajOptCalculTableau = [&doc](TRecCir& rec) { MajOptCalculTableau(doc, rec, nullptr); };
    services.NatureSourceName = [](int nature) {
        for (const TValeurListe& v : TGenFormModel::Natures())
            if (v.first == nature)
                return v.second;
        return QString();
    };
    MajTypeReseau(doc, conversionAfr, StandardRefsOf(doc), services);
}

} // namespace

bool VerificationReseau(TMDIChild& doc, bool conversionAfr)
{
    // The standard's name as the supply stores it (13 characters at most).
    QString norme = doc.FNormale ? doc.FNormale->FData.NameNorme.text().trimmed().left(13) : QString();
    try {
        ChargeTablesModesPose(doc, norme, DossierConfiguration());
    } catch (const EErrFichiersNormes& e) {
        // A run that keeps its findings in the log (an import) is told there.
        const QString text = QString::fromUtf8(e.what());
        if (TLogDial* log = doc.LogDial(); log && log->LogOnly)
            log->AddLogLine(TLogDial::WarningLine(QString(), text), mtError);
        else
            ShowMessageEx(text);
        return false;
    }
    RunNetworkTypeUpdate(doc, conversionAfr);
    return true;
}

void NetworkCheckOnOpening(TMDIChild& doc)
{
    // As the command, but a standard whose tables cannot be read leaves the
    // project as it is and is told in the log: the opening goes on.
    QString norme = doc.FNormale ? doc.FNormale->FData.NameNorme.text().trimmed().left(13) : QString();
    if (norme.isEmpty())
        norme = QString::fromLatin1(kNormeDefaut);
    const QString tables = DossierConfiguration() + norme + QStringLiteral(".pse");
    try {
        if (!QFileInfo::exists(tables))
            throw EErrFichiersNormes(QStringLiteral("Fichier des tables des Modes de Pose non trouvé ") + tables);
        ChargeTablesModesPose(doc, norme, DossierConfiguration());
    } catch (const EErrFichiersNormes& e) {
        qCWarning(lcNetworkCheck).noquote() << QString::fromUtf8(e.what());
        return;
    }
    RunNetworkTypeUpdate(doc, true);
}

bool NetworkCheckAtOpening(const TCertify& origin, uint8_t firstBoardType)
{
    if (origin.Version != 0 && origin.Version <= 4)
        return true;
    if (origin.Version == 5 && origin.Revision <= 5)
        return true;
    return firstBoardType == 0;
}

} // namespace fer
