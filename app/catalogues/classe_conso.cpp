/*
 * Reads consumption classes and their translated names from the database and spreads a class's
 * simultaneity coefficients over a list of circuits. Each query goes through Connection, so a
 * document with its own configuration database sees its own classes and others see the program's.
 * AffecterCoef2Cirs ties the parts together: it loads the class, reduces the list to that class,
 * sorts it and assigns the coefficients by rank.
 */
#include "catalogues/classe_conso.h"

#include "catalogues/catalogue_databases.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fer {

TCatalogueConnection& TClasseConso::Connection(const TProjectDocument* sender)
{
    if (sender != nullptr && sender->DB_CFG != nullptr)
        return *sender->DB_CFG;
    return ClasseConsoDataBase();
}

QString TClasseConso::ListeOfClConsoFileName(const TProjectDocument* sender) const
{
    TCatalogueRows q = Connection(sender).select(QStringLiteral("SELECT DISTINCT ClassName FROM ClasseConso"));
    QString out;
    for (; !q.eof(); q.next())
        out += q.value(0).toString() + QStringLiteral("\r\n");
    return out;
}

// The condition on N.Langue also removes classes without a label in the current language, despite
// the LEFT JOIN.
QString TClasseConso::ListeOfClassesConso(const TProjectDocument* sender, const QString& fileName, int recepteur, bool avecId,
                                          const QString& separateur, bool shortNames) const
{
    const QString sep = separateur.isEmpty() ? QStringLiteral("\r\n") : separateur;
    QString out;
    try {
        const QString select = QStringLiteral(
            "SELECT N.LongName AS NameClasseConso, N.ShortName, M.IdRec, M.TypeRecepteur FROM ClasseConso AS M LEFT "
            "JOIN ClasseConsoTrad AS N ON M.IDRec=N.IDEntity WHERE N.Langue=?");
        TCatalogueRows q = fileName.isEmpty() ? Connection(sender).select(select, {CurrentLangue()})
                                              : Connection(sender).select(select + QStringLiteral(" AND M.ClassName=?"),
                                                                          {CurrentLangue(), fileName});
        for (; !q.eof(); q.next()) {
            // 255 turns the filter off. Otherwise TypeRecepteur is a bit mask: value 10 has bits 1
            // and 3 set, so receivers 1 and 3 match. A null mask matches none, and numbers outside
            // 0 to 15 are refused before the shift.
            if (recepteur != 255) {
                const qint64 kinds = q.value(3).isNull() ? 0 : q.value(3).toLongLong();
                if (recepteur < 0 || recepteur > 15 || (kinds & (qint64(1) << recepteur)) == 0)
                    continue;
            }
            if (q.value(0).isNull())
                continue;
            QString name = q.value(0).toString();
            if (shortNames && !q.value(1).isNull() && !q.value(1).toString().isEmpty())
                name = q.value(1).toString();
            // With avecId an entry reads "12=Name". The separator follows each entry, the last one
            // included.
            out += (avecId ? q.value(2).toString() + QLatin1Char('=') : QString()) + name + sep;
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromStdString(e.what()));
        // The entries gathered so far are dropped, so a failure never yields a partial list.
        return QString();
    }
    return out;
}

TypClConso TClasseConso::GetClConso(const TProjectDocument* sender, int16_t id) const
{
    TypClConso c{};
    try {
        // Fields are read by position, so the column order of ClasseConso matters. An unknown id
        // leaves IDRec at 0.
        TCatalogueRows q = Connection(sender).select(QStringLiteral("SELECT * FROM ClasseConso WHERE IDRec=?"), {id});
        if (!q.isEmpty()) {
            c.IDRec = int16_t(q.value(0).toLongLong());
            c.ClassName.setText(q.value(1).toString().left(60));
            c.TypeRecepteur = int32_t(q.value(2).toLongLong());
            c.Coef1 = float(q.value(3).toDouble());
            c.Coef2 = float(q.value(4).toDouble());
            c.CoefNext = float(q.value(5).toDouble());
        }
    } catch (const std::exception&) {
        // a failed read leaves what was read so far
    }
    return c;
}

QString TClasseConso::GetNameClConso(const TProjectDocument* sender, int16_t id) const
{
    TCatalogueRows q = Connection(sender).select(
        QStringLiteral("SELECT N.LongName AS NameClasseConso FROM ClasseConso AS M LEFT JOIN ClasseConsoTrad AS N ON "
                       "M.IDRec=N.IDEntity WHERE M.IDRec=? AND N.Langue=?"),
        {id, CurrentLangue()});
    return q.isEmpty() ? QString() : q.value(0).toString();
}

// Puts the circuits with the largest IBC first, the order in which AffecterCoef2Cirs hands out the
// coefficients.
void TClasseConso::Sort(TCirArray& liste)
{
    if (liste.Count() < 2)
        return;
    std::vector<TTRec> items;
    items.reserve(size_t(liste.Count()));
    for (int i = 0; i < liste.Count(); ++i)
        items.push_back(liste.Items(i));
    std::sort(items.begin(), items.end(), [](const TTRec& a, const TTRec& b) {
        const double ia = a.Cir.DataResult.IBC, ib = b.Cir.DataResult.IBC;
        if (std::fabs(ia - ib) < 1e-5)
            return false;
        return ia > ib;
    });
    for (int i = 0; i < int(items.size()); ++i)
        liste.SetItems(i, items[size_t(i)]);
}

bool TClasseConso::AffecterCoef2Cirs(const TProjectDocument* sender, TCirArray& liste, int16_t laClasse,
                                     const QString& reperCir, float& kSimult) const
{
    if (liste.Count() == 0)
        return false;
    // Class 0 means "take the class of the first circuit"; if that is 0 too, nothing is done.
    if (laClasse == 0)
        laClasse = liste.Items(0).Cir.DataSais.ClasseConso;
    if (laClasse == 0)
        return false;
    const TypClConso classe = GetClConso(sender, laClasse);
    // Catches a class that was not found, since its IDRec is then 0.
    if (classe.IDRec != laClasse)
        return false;
    // Goes backwards because a deletion shifts the later items. The caller's own list is shortened
    // and reordered.
    for (int i = liste.Count() - 1; i >= 0; --i)
        if (liste.Items(i).Cir.DataSais.ClasseConso != laClasse)
            liste.Delete(i);
    Sort(liste);
    bool changed = false;
    for (int i = 0; i < liste.Count(); ++i) {
        TTRec item = liste.Items(i);
        // By rank: circuits with IBC 40, 25, 10 and 5 get Coef1, Coef2, CoefNext and CoefNext.
        const float coef = i == 0 ? classe.Coef1 : i == 1 ? classe.Coef2 : classe.CoefNext;
        if (!(item.Cir.DataSais.KSimult == coef)) { // a NaN counts as different
            item.Cir.DataSais.KSimult = coef;
            // item is a copy, so the change has to be written back.
            liste.SetItems(i, item);
            changed = true;
        }
        // Done even when the coefficient was already right; without a matching circuit kSimult
        // keeps the caller's value.
        if (!reperCir.isEmpty() && item.Cir.DataSais.RepCir.text().compare(reperCir, Qt::CaseInsensitive) == 0)
            kSimult = item.Cir.DataSais.KSimult;
    }
    return changed;
}

} // namespace fer
