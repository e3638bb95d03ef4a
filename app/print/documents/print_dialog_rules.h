#pragma once
// The checks of the print dialogs' own fields: the date format of the
// document-date picker and the size limit of a print with one dossier per
// distribution (the list of pages to print is helpers/page_list.h's).
#include <QString>

namespace fer {

// The picker's display format: every "m" becomes "M" (the picker reads "m"
// as minutes), then "MMMM" or else "MMM" becomes "MM" (months as two digits).
QString ControleDateFormat(const QString& format);
// The short date format of the picker: ControleDateFormat with every "/"
// replaced by the locale's date separator.
QString PickerDateFormat(const QString& shortDateFormat, QChar dateSeparator);

// The largest number of documents one print may make with one dossier per
// distribution (distributions × documents of the folder).
inline constexpr int kMaxDossierDocuments = 900;
// The distributions counted for that limit: those to print, else every board
// and busbar trunking of the project.
int DossierDistributionCount(int distributionsToPrint, int boards, int busbarTrunkings);
// True when `distributions` × `documents` stays within the limit.
bool DossierSizeAccepted(int distributions, int documents);
// The refusal naming the option to untick.
QString DossierTooLargeMessage();

} // namespace fer
