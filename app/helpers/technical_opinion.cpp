/*
 * Turns the five calculation switches into one French notice, or into an empty text when nothing
 * is off. The case where nothing is sized is settled first; otherwise the switched-off criteria
 * are listed and counted, and the count picks the wording. ShowHorsAvisTechnique takes the empty
 * text as the sign to stay silent.
 */
#include "helpers/technical_opinion.h"

#include "helpers/message_dialogs.h"

namespace fer {

namespace {

const QString kSautLigne = QStringLiteral("\r\n");

QString Sujet(int kind)
{
    if (kind == 32)
        return QString();
    if (kind == 29)
        return QStringLiteral("de la liaison TGBT");
    return QStringLiteral("Circuits en aval");
}

QString AucunDimensionnement(const QString& sujet)
{
    return QStringLiteral("Hors Avis Technique%1Aucun dimensionnement ni aucune vérification %2 ne seront effectués.")
        .arg(kSautLigne, sujet);
}

} // namespace

QString HorsAvisTechnique(int kind, bool si, bool verifIcu, bool cc, bool ci, bool du)
{
    const QString sujet = Sujet(kind);
    // Neither overloads nor short circuits: the link is not sized at all; any
    // other element only when voltage drop and indirect contacts are off too.
    if (!si && !cc) {
        // With si and cc off, kind 29 returns here even when du and ci are on; a circuit with du
        // on goes on to the list instead.
        if (kind == 29 || (!du && !ci))
            return AucunDimensionnement(sujet);
    }
    QString liste;
    int nombre = 0;
    const std::pair<bool, const char*> criteres[] = {
        {si, "Surcharges"}, {du, "Chute de tension"}, {ci, "Contacts indirects"}, {cc, "Courts-circuits"}};
    for (const auto& [fait, nom] : criteres) {
        if (fait)
            continue;
        liste += QStringLiteral(" - ") + QString::fromUtf8(nom) + kSautLigne;
        ++nombre;
    }
    if (!verifIcu) {
        liste += QStringLiteral(" - Icu et Icm");
        ++nombre;
    }
    if (nombre == 0)
        return QString();
    if (nombre >= 2)
        return QStringLiteral("Hors Avis Technique%1Le dimensionnement et la vérification %2 ne seront pas effectués "
                              "pour les critères suivants: %3%4")
            .arg(kSautLigne, sujet, kSautLigne, liste);
    // Exactly one criterion is off here. If it were Icu, verifIcu would be false, so a true value
    // means that liste holds one of the four names from the loop.
    if (verifIcu)
        return QStringLiteral(
                   "Hors Avis Technique%1Le dimensionnement et la vérification %2 ne seront pas effectués pour le "
                   "critère %3")
            .arg(kSautLigne, sujet, liste);
    return QStringLiteral("Aucune vérification sur Icu et Icm des disjoncteurs ne sera faite par Pravelo.");
}

void ShowHorsAvisTechnique(QWidget* sender, int kind, bool si, bool verifIcu, bool cc, bool ci, bool du)
{
    const QString text = HorsAvisTechnique(kind, si, verifIcu, cc, ci, du);
    if (!text.isEmpty())
        MessageDlgEx(text, mtWarning, btn(mbOK), 0, sender);
}

} // namespace fer
