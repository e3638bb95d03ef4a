/*
 * Small helpers with no state of their own beyond the installable FolioEditionCode hook. The
 * dataset functions look a record dataset up by signature and empty or close it, so a page starts
 * without the previous page's records. The other functions only compute from their arguments: a
 * logo key, the more recent incoming side, a minimum, and which names occur in a page's text
 * records.
 */
#include "folios/folio_printer_shared.h"

#include "catalogues/field_references.h"
#include "controls/record_dataset.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"

#include <algorithm>

namespace fer {

std::function<QString()> FolioEditionCode;

TJvKprFerDataset* ReopenDataset(const char* signature)
{
    TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature));
    if (t) {
        // Open follows Close so that the caller finds no old record. The result is null for an
        // unknown signature, so callers test it before filling.
        t->Close();
        t->Open();
    }
    return t;
}

void CloseDataset(const char* signature)
{
    if (TJvKprFerDataset* t = GetTableFromSignature(QString::fromLatin1(signature)))
        t->Close();
}

QString LabelLogoKey(const QString& editionCode, const QString& standardName)
{
    if (editionCode.compare(QLatin1String("RX_DEU"), Qt::CaseInsensitive) == 0 ||
        editionCode.compare(QLatin1String("VELDAN_ME"), Qt::CaseInsensitive) == 0)
        return QString();
    if (standardName.compare(QLatin1String("C15100-20"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Logo_OMRA2023");
    if (standardName.compare(QLatin1String("C1510024"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Logo_OMRA2025");
    // The two exact names above also contain "C15100", so this broader test has to stay after
    // them.
    if (standardName.contains(QLatin1String("C15100")) &&
        standardName.compare(QLatin1String("C15100-24"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Logo_OMRA");
    return QString();
}

// A normal side that is set but not found gives 0, even when the backup circuit is found.
int ChooseRecentIncoming(const TIncomingSide& normal, const TIncomingSide& backup)
{
    // 1. The normal supply's circuit, unless the backup one's index is the more recent.
    if (normal.set && normal.found) {
        if (backup.set && backup.found) {
            if (normal.index.isEmpty() && !backup.index.isEmpty())
                return 2;
            // Equal dates favour the backup: 10 against 10 returns 2, 11 against 10 returns 1. If
            // a date is missing, the normal side wins below.
            if (!normal.index.isEmpty() && !backup.index.isEmpty() && normal.date >= 0 && backup.date >= 0)
                return normal.date > backup.date ? 1 : 2;
        }
        return 1;
    }
    // 2. The backup supply's alone.
    if (!normal.set && backup.set && backup.found)
        return 2;
    // 3.
    return 0;
}

double MinReel(const QVector<double>& values)
{
    if (values.isEmpty())
        return 0;
    // Starting from the first value rather than 0 keeps 3 as the result for {3, 5}.
    double m = values.first();
    for (double v : values)
        if (v < m)
            m = v;
    return m;
}

void EnumFolioTexts(const platform::TMetafile& page, QVector<std::pair<QString, bool>>& names)
{
    const auto unmarked = [&names] {
        return std::any_of(names.cbegin(), names.cend(), [](const auto& n) { return !n.second; });
    };
    for (const platform::TMetaRecord& r : page.Records()) {
        if (!unmarked())
            return;
        if (r.Type != platform::emr::EXTTEXTOUTW && r.Type != platform::emr::EXTTEXTOUTA)
            continue;
        for (auto& n : names)
            if (!n.second && !n.first.isEmpty() && r.Text.contains(n.first)) {
                n.second = true;
                // One record marks one name at most, so when one name contains another the longer
                // must come first in the list.
                break;
            }
    }
}

} // namespace fer
