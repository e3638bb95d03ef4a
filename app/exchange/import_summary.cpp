/*
 * Composes the closing message of an import from its marks, its refusals and the number of
 * deletions. The marks are split into updated and created records, each grouped by kind into short
 * lists, and whether these are empty chooses the outcome line. Long lists are cut, with the number
 * left out given at their end.
 */
#include "exchange/import_summary.h"

#include "exchange/import_file_rows.h"

namespace fer {

namespace {

// "circuits C1, C3" for the entries `takes` keeps, by kind; empty when none.
QStringList EntriesByKind(const TMarkList& marks, const std::function<bool(const TMajRepere&)>& takes)
{
    QStringList out;
    for (int kind = 0; kind <= 7; ++kind) {
        QStringList refs;
        // Kinds 0 and 6 add an empty reference: it makes the kind count as present, then is
        // removed below, so the line shows the kind's name alone.
        for (const TMajRepere& m : marks)
            if (m.TypeEntity == kind && takes(m))
                refs << (kind == 0 || kind == 6 ? QString() : m.Text);
        if (refs.isEmpty())
            continue;
        refs.removeAll(QString());
        constexpr int kShown = 20;
        QString line = KindDisplayName(kind);
        if (!refs.isEmpty()) {
            line += QLatin1Char(' ') + QStringList(refs.mid(0, kShown)).join(QStringLiteral(", "));
            // With 23 references, 20 are written, followed by " et 3 autres".
            if (refs.size() > kShown)
                line += QStringLiteral(" et %1 autres").arg(refs.size() - kShown);
        }
        out << line;
    }
    return out;
}

} // namespace

QString ImportReportWay() { return QStringLiteral("Affichage › Rapport de calcul"); }

QString ImportEndText(const TMarkList& marks, const QStringList& refusals, int deleted, int shownRefusals)
{
    // Marks to delete or not written fall in neither list; deletions are told only through
    // `deleted`.
    const QStringList updated =
        EntriesByKind(marks, [](const TMajRepere& m) { return m.Existant && m.Written && !m.ToDelete; });
    const QStringList created =
        EntriesByKind(marks, [](const TMajRepere& m) { return !m.Existant && m.Written && !m.ToDelete; });
    QStringList lines;
    if (updated.isEmpty() && created.isEmpty() && deleted == 0)
        lines << (refusals.isEmpty() ? QStringLiteral("Importation terminée : aucun élément de l'affaire n'a changé.")
                                     : QStringLiteral("Importation terminée : rien n'a été importé."));
    else
        lines << (refusals.isEmpty() ? QStringLiteral("Importation terminée.")
                                     : QStringLiteral("Importation terminée, avec des refus."));
    if (!updated.isEmpty())
        lines << QStringLiteral("Mis à jour : %1").arg(updated.join(QStringLiteral(" ; ")));
    if (!created.isEmpty())
        lines << QStringLiteral("Créés : %1").arg(created.join(QStringLiteral(" ; ")));
    if (deleted > 0)
        lines << QStringLiteral("Supprimés : %1").arg(deleted);
    if (!refusals.isEmpty()) {
        lines << QStringLiteral("Refusé ou laissé de côté (%1) :").arg(refusals.size());
        // The bounds keep the index within the list and turn a negative limit into 0. With 12
        // refusals and a limit of 10, the heading says 12, ten lines follow, then "et 2 autres".
        const int shown = std::max(0, std::min(shownRefusals, int(refusals.size())));
        for (int i = 0; i < shown; ++i)
            lines << QStringLiteral("- ") + refusals[i];
        if (refusals.size() > shown)
            lines << QStringLiteral("- et %1 autres").arg(refusals.size() - shown);
    }
    lines << QStringLiteral("Le rapport de l'importation est dans %1.").arg(ImportReportWay());
    return lines.join(QLatin1Char('\n'));
}

} // namespace fer
