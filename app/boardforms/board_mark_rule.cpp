/*
 * Checks a typed board mark and settles what the editor shows and what the record keeps.
 * ValideRepTab cleans the text, restores the opening mark when nothing is left, and asks its
 * callback whether the mark is taken. DistributionMarkUsed looks a mark up among both sources, the
 * boards and the trunkings, on its first 25 characters.
 */
#include "boardforms/board_mark_rule.h"

#include "document/project_document.h"

#include <QCoreApplication>

namespace fer {

namespace {
constexpr int kRepTabLength = 25;
}

TRepTabValidation ValideRepTab(const QString& typed, const QString& repTabDeb, const QString& currentRepTab,
                               const std::function<bool(const QString&)>& used)
{
    TRepTabValidation out;
    QString mark = typed;
    mark.replace(QLatin1Char('\t'), QLatin1Char(' '));
    mark = mark.trimmed();
    if (mark.isEmpty())
        mark = repTabDeb;
    out.display = mark;
    out.repTab = currentRepTab;
    // Tested before used() is asked, since the lookup could find the board itself under its own
    // mark and refuse it.
    if (mark.compare(repTabDeb, Qt::CaseInsensitive) == 0)
        return out;
    if (!used(mark))
        return out; // the record takes the new mark at the next read-back
    out.repTab = mark.left(kRepTabLength);
    if (out.repTab.compare(repTabDeb, Qt::CaseInsensitive) == 0) {
        out.display = repTabDeb;
        out.modified = false;
    } else if (used(out.repTab)) {
        out.errorText = QCoreApplication::translate("TabForm",
                                                    "Le repère %1 est déjà utilisé pour une autre distribution (T3)")
                            .arg(out.repTab);
        out.display = repTabDeb;
        out.repTab = repTabDeb;
    } else {
        out.display = out.repTab;
        out.modified = true;
    }
    return out;
}

bool DistributionMarkUsed(TProjectDocument& doc, const QString& mark)
{
    // Without this test an empty mark would equal the mark of a source that has none.
    if (mark.isEmpty())
        return false;
    for (const TSourceData* source : {doc.SourceNormale(), doc.SourceSecours()})
        if (source && source->FData.Repere.text().compare(mark.left(kRepTabLength), Qt::CaseInsensitive) == 0)
            return true;
    // Marks are stored on 25 characters.
    const QString stored = mark.left(kRepTabLength);
    return doc.TableauxItems().NoItem(stored) > 0 || doc.KanaPrefsItems().NoItem(stored) > 0;
}

} // namespace fer
