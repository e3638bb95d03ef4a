/*
 * Turns a set of reject reasons into one message. Main lines come first, worded for a forced
 * protection or for a free choice, and set Result to 50. Secondary lines follow when there is no
 * main line or when all are asked for. Severity, the pointer to the list and the decision to log
 * come last; the order matters because later blocks test what earlier ones wrote.
 */
#include "protection/reject_report.h"

namespace fer {

TRejectReport RapportRejetsDisj(const TRejectLog& log, bool afficherTout, bool toujoursAfficher, const QString& repere,
                                TRaisonsRejet raisons, std::int32_t nbCandidats, bool sansListe, bool avecListe,
                                bool force)
{
    TRejectReport r;
    if (nbCandidats == 0)
        toujoursAfficher = true;
    // Without a reason nothing is written or logged, even with no candidate left; Result alone
    // tells the two cases apart.
    if (raisons.none()) {
        r.Result = nbCandidats == 0 ? 50 : 0;
        return r;
    }
    const auto has = [&](int n) { return raisons.test(std::size_t(n)); };
    const bool none = nbCandidats == 0;
    QStringList& l = r.Lines;

    if (force) {
        // Only the first match of this chain is told: with 2 and 5 set, just the setting-range
        // line appears. 51 and 52 are tested apart and can add their lines to it.
        if (has(2))
            l << QStringLiteral("Le courant d'emploi ou Irth est en dehors de la plage de réglage de la protection (C11)");
        else if (has(11))
            l << QStringLiteral("Calibre bloc de coupure et/ou de déclenchement incorrect.");
        else if (has(6))
            l << QStringLiteral("Le disjoncteur n'a pas le retard CC requis.");
        else if (has(7) && none)
            l << QStringLiteral("Le DDR du disjoncteurs ne correspond pas aux critères.");
        else if (has(4))
            l << QStringLiteral("La protection n'a pas les pôles requis.");
        else if (has(5))
            l << QStringLiteral("Le pouvoir de coupure du disjoncteur est insuffisant.");
        else if (has(1))
            l << QStringLiteral("Le pouvoir de coupure sur un pôle du disjoncteur est insuffisant.");
        if (has(51))
            l << QStringLiteral("Le pouvoir de fermeture du disjoncteur est insuffisant.");
        if (has(52))
            l << QStringLiteral("Aucun disjoncteur ayant un dispositif de détections d'arcs n'a été trouvé.");
    } else {
        int among = 0;
        // Only reasons 1 to 19 are counted: {5, 51} counts as one and gives the breaking-capacity
        // line, while {4, 5} counts as two and gets no specific line.
        for (int n = 1; n <= 19; ++n)
            among += has(n) ? 1 : 0;
        bool written = false;
        if (among == 1) {
            written = true;
            if (has(11))
                l << QStringLiteral("Calibre bloc de coupure et/ou de déclenchement incorrect.");
            else if (has(2))
                l << QStringLiteral("Intensité d'emploi trop élevée pour le type de protection (C11)");
            else if (has(6))
                l << QStringLiteral("Aucun disjoncteur ayant le retard CC requis n'a été trouvé.");
            else if (has(7) && none)
                l << QStringLiteral("Le DDR requis ne peut pas être installé sur les disjoncteurs possibles.");
            else if (has(4))
                l << QStringLiteral("Aucun disjoncteur ayant les pôles requis n'a été trouvé.");
            else if (has(5))
                l << QStringLiteral("Court-circuit présumé est trop élevé pour le type de protection (C11)");
            else if (has(1))
                l << QStringLiteral("Aucun disjoncteur ayant un pouvoir de coupure suffisant sur un pôle en IT n'a été trouvé.");
            else if (has(51))
                l << QStringLiteral("Aucun disjoncteur ayant un pouvoir de fermeture suffisant n'a été trouvé.");
            else if (has(52))
                l << QStringLiteral("Aucun disjoncteur ayant un dispositif de détections d'arcs n'a été trouvé.");
            else
                written = false;
        }
        // Several reasons, or one without a text of its own, end here if no candidate is left.
        // With candidates left no main line is written and Result stays 0.
        if (!written && none) {
            l << QStringLiteral("Aucun disjoncteur correspondant aux critères n'a été trouvé.");
            if (has(16))
                l << QStringLiteral("Aucun disjoncteur ayant le retard CC requis n'a été trouvé.");
            l << QStringLiteral("Vérifiez le cas échéant les options de filtrage des pôles des protections dans les "
                                "options de calculs.");
        }
    }
    // Result is fixed before the secondary lines are added, so these never turn it into 50.
    if (!l.isEmpty())
        r.Result = 50;

    if (r.Result != 50 || afficherTout) {
        if (has(18))
            l << QStringLiteral("Un ou des disjoncteurs moins chers, mais n'ayant pas les pôles exacts requis "
                                "conviennent pour ce circuit.");
        // 3 and 20 count here only when no candidate is left, and either one then hides the
        // sensitivity line. The tests from 9 on do not exclude one another.
        if (has(3) && none)
            l << QStringLiteral("Le nombre de pôles optimum requis ne correspond pas.");
        else if (has(20) && none)
            l << QStringLiteral("Le disjoncteur n'a pas les pôles requis, ou le pouvoir de coupure sur un pôle du "
                                "disjoncteur est insuffisant.");
        else if (has(8))
            l << QStringLiteral("La sensibilité du DDR ne correspond pas.");
        if (has(9))
            l << QStringLiteral("Le retard du DDR ne correspond pas.");
        if (has(7) && nbCandidats > 0)
            l << QStringLiteral("Le DDR est considéré comme séparé");
        if (has(17))
            l << QStringLiteral("La protection forcée comporte un DDR. Aucun DDR n'est requis.");
        if (has(13))
            l << QStringLiteral("I réglage court-circuit est en dehors de la plage de réglage du disjoncteur");
        if (has(14))
            l << QStringLiteral("I réglage thermique est en dehors de la plage de réglage du disjoncteur");
        // A fallback for a message still empty: in a free choice with candidates left, {4, 5} gets
        // this line, while {4, 9} already holds the delay line and leaves 4 unsaid.
        if (has(4) && l.isEmpty())
            l << QStringLiteral("Aucun disjoncteur ayant les pôles requis n'a été trouvé.");
        if (has(52))
            l << QStringLiteral("Aucun disjoncteur ayant un dispositif de détections d'arcs n'a été trouvé.");
    }

    // No candidate left, or reason 1, 5 or 51 even with candidates, makes an error; the rest give
    // a warning.
    r.Type = none || has(51) || has(5) || has(1) ? mtError : mtWarning;
    if (l.isEmpty())
        return r;
    // Main lines are shown whatever the display flags. Secondary ones need an empty choice or
    // toujoursAfficher: {9} with 3 candidates and that flag clear returns its lines without
    // logging them.
    bool show = r.Result == 50;
    if (!show) {
        if ((nbCandidats > 0 && !sansListe) || avecListe)
            l << QStringLiteral("Consulter la liste des protections.");
        show = none || toujoursAfficher;
    }
    if (show && log) {
        log(repere, l.join(QLatin1Char('\n')), r.Type, 0);
        r.Logged = true;
    }
    return r;
}

} // namespace fer
