#pragma once
// The rules of the dialog "Informations sur l'affaire" that need no window:
// the pages, the statistics, the creating version and modification date, the
// revision index's hint, and the logos (chosen in the stamps folder only,
// stored in the project's print preferences).
#include "records/certify.h"
#include "records/info_afr.h"
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace fer {

// The logos of the project: the study office's, the client's, the one the
// project manager, inspection body and operator share, and the site plan.
enum class TLogoKind { Etude = 1, Client = 2, Autres = 3, Plan = 4 };

inline constexpr int kMaxLogoName = 25;
inline constexpr int kMaxPlanPath = 255;

// The pages in their order, as the list on the left shows them.
QStringList InfoPageCaptions();

// The version that first saved the project: "OrgVersion.OrgRevision.OrgIndice" of the header ("5.16.0").
QString CreatingVersionText(const TCertify& header);

// The project file's last write, else that of the file it was opened from,
// else nothing; the user's short date with "." and "-" written "/".
QString InfoModificationDate(const QString& projectFile, const QString& sourceFile);

// The current index's hint: the object of that index in double quotes and a
// line break before the invitation, when the index is known with an object.
QString RevisionIndexHint(const QString& indexObject);
inline const QString kRevisionIndexInvite =
    QStringLiteral("Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste");

// A logo file chosen by the user: for the three logos, in the stamps folder
// itself (case ignored) with a name of at most 25 characters; the site plan
// anywhere, kept with its path. Empty when accepted (`stored` then holds
// what is stored), else the message to show.
QString CheckLogoChoice(TLogoKind kind, const QString& chosenFile, const QString& stampsFolder, QString& stored);

// The stored logo of a kind, and the preferences with a logo stored (cut to
// what its field holds).
QString LogoName(const TPreferencesAfr& prefs, TLogoKind kind);
void StoreLogo(TPreferencesAfr& prefs, TLogoKind kind, const QString& name);
// The file a logo is loaded from: the stamps folder and the name, the site
// plan as stored; empty when nothing is stored.
QString LogoFile(const TPreferencesAfr& prefs, TLogoKind kind, const QString& stampsFolder);

// The statistics page's rows (caption, value) for the project.
struct TInfoStatisticsInput {
    QString creatingVersion, modificationDate, status;
};
std::vector<std::pair<QString, QString>> InfoStatistics(const TInfoAfr& info, const TInfoStatisticsInput& in);

} // namespace fer
