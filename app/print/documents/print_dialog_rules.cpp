/*
 * Turns a system date format into one the date picker can display, and weighs the size of a print
 * against a fixed limit, with the text of the refusal. The functions keep no state.
 */
#include "print/documents/print_dialog_rules.h"

namespace fer {

QString ControleDateFormat(const QString& format)
{
    QString f = format;
    if (f.contains(QLatin1Char('m')))
        f.replace(QLatin1Char('m'), QLatin1Char('M'));
    // The longer run is tested first, since replacing "MMM" inside "MMMM" would leave three
    // letters: "d mmmm yyyy" becomes "d MMMM yyyy", then "d MM yyyy".
    if (f.contains(QLatin1String("MMMM")))
        f.replace(QLatin1String("MMMM"), QLatin1String("MM"));
    else if (f.contains(QLatin1String("MMM")))
        f.replace(QLatin1String("MMM"), QLatin1String("MM"));
    return f;
}

QString PickerDateFormat(const QString& shortDateFormat, QChar dateSeparator)
{
    QString f = ControleDateFormat(shortDateFormat);
    f.replace(QLatin1Char('/'), dateSeparator);
    return f;
}

int DossierDistributionCount(int distributionsToPrint, int boards, int busbarTrunkings)
{
    return distributionsToPrint >= 1 ? distributionsToPrint : boards + busbarTrunkings;
}

bool DossierSizeAccepted(int distributions, int documents)
{
    // Multiplied in 64 bits so that large counts cannot overflow; 30 × 30 = 900 still passes.
    return qint64(distributions) * qint64(documents) <= kMaxDossierDocuments;
}

QString DossierTooLargeMessage()
{
    return QStringLiteral("Le dossier d'impression est trop volumineux \rDécochez l'option \"%1\" ou diminuez le "
                          "nombre de distributions à imprimer")
        .arg(QStringLiteral("Imprimer un dossier par distribution"));
}

} // namespace fer
