/*
 * Builds the label list that the auxiliary tests give the controller in place of a dictionary. A
 * line is identified by its position alone: the motorised control, then 14 coils, 18 contacts and
 * 7 contact symbols. Adding, dropping or moving a line shifts the labels after it and breaks the
 * texts the tests expect.
 */
#pragma once
// The 40 label lines of the auxiliaries, as the dictionary gives them in French.
#include <QStringList>

namespace fer::testing {

inline QStringList FrenchAuxiliaryLabels()
{
    // Index 0, reached in the tests both as code 300 and as position 0.
    QStringList l{QStringLiteral("Commande électrique (motorisée)")};
    // Indexes 1 to 14, from code 200 on: 203 is index 4, "Bobine à émission". Equal texts each
    // hold a place and must not be merged.
    const char* coils[] = {"Bobine", "Bobine à manque", "Bobine à manque retardée", "Bobine à émission",
                           "Bobine à émission + OF", "Bobine à minimum", "Bobine à manque + 2NF",
                           "Bobine à seuil de tension", "Bobine à manque + 2NO anticipés",
                           "Bobine à manque + 1NF anticipé", "Bobine à manque + 1NO anticipé",
                           "Bobine à manque retardée + 2NO anticipés", "Bobine à manque + 2NF anticipés",
                           "Bobine à manque + 2NF anticipés"};
    for (const char* c : coils)
        l << QString::fromUtf8(c);
    // Indexes 15 to 32, from code 100 on: 105 is index 20, "Signalisation déclenchement bobine".
    const char* contacts[] = {"Signalisation position ouvert/fermé",
                              "Signalisation déclenchement",
                              "Signalisation défaut électrique (déclencheur)",
                              "Signalisation défaut différentiel",
                              "Signalisation défaut court-circuit",
                              "Signalisation déclenchement bobine",
                              "Contact anticipé (ou avancé)",
                              "Contact obligatoire pour le montage d'autres auxiliaires",
                              "Contact sectionnement fil pilote",
                              "Contact position \"embroché\"",
                              "Contact position \"débroché\"",
                              "Contact position \"test\"",
                              "Contact \"prêt à fermer\" (uniquement avec cde électrique)",
                              "Signalisation dispositif de protection contre la marche en monophasé",
                              "Signalisation fusion fusible",
                              "Signalisation fusion fusible + dispositif électronique",
                              "Signalisation fusion fusible + disjoncteur modulaire en série",
                              "Contact de précoupure"};
    for (const char* c : contacts)
        l << QString::fromUtf8(c);
    // Indexes 33 to 39. The number after a contact's dash counts from 1, so 4 is index 36, "NF +
    // NO (sans commun)".
    const char* symbols[] = {"NO ou F", "NF ou O", "OF (1pt commun)", "NF + NO (sans commun)", "NO anticipé",
                             "NF anticipé", "OF anticpé"};
    for (const char* s : symbols)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace fer::testing
