/*
 * Lays out the columns of the standard receiver and consumption class tables and carries out the
 * commands that add, copy and delete their rows. A command writes through FDb first, the row and
 * then its names, and afterwards reloads the panel table and marks it changed. Row numbers
 * therefore hold only until the next reload, while ids last. The maker's and the user's receivers
 * keep their names in one table keyed by id, so their ids must not meet: new user ids count down
 * and class ids, with a table of names of their own, count up.
 */
#include "catalogues/std_power_panels.h"

#include "platform/sql/jet_types.h"

#include <algorithm>

namespace fer {

// Languages are compared without regard to case, so "fra" gets no second row beside "FRA". The
// added rows hold only the language and the id.
bool InsertLanguages(TCatalogueConnection& db, const QStringList& langues, qint64 id, const QString& table)
{
    const QString names = platform::QuoteIdentifier(table);
    platform::SqlRecordset rows =
        db.select(QStringLiteral("SELECT Langue FROM %1 WHERE IDEntity = ?").arg(names), {id});
    QStringList present;
    for (rows.first(); !rows.eof(); rows.next())
        present << rows.asString(0);
    bool added = false;
    for (const QString& langue : langues) {
        if (present.contains(langue, Qt::CaseInsensitive))
            continue;
        db.execute(QStringLiteral("INSERT INTO %1 (Langue, IDEntity) VALUES (?, ?)").arg(names), {langue, id});
        // Remembered so that a language given twice in `langues` is inserted once.
        present << langue;
        added = true;
    }
    return added;
}

// The copy is done inside the database by a single statement. Names `target` already has are
// neither looked for nor replaced, so the panels call it with an id just created.
bool CopyTranslations(TCatalogueConnection& db, qint64 source, const QString& table, qint64 target)
{
    const QString names = platform::QuoteIdentifier(table);
    // The first placeholder is the new id in the select list, the second the id searched for, so
    // the values are bound target first.
    const int copied = db.execute(QStringLiteral("INSERT INTO %1 (IDEntity, Langue, LongName, ShortName) "
                                                 "SELECT ?, Langue, LongName, ShortName FROM %1 WHERE IDEntity = ?")
                                      .arg(names),
                                  {target, source});
    return copied > 0;
}

// Matches on the id alone, so the names in every language go; nothing tells a maker's id from a
// user's here.
void DeleteTranslations(TCatalogueConnection& db, qint64 id, const QString& table)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE IDEntity = ?").arg(platform::QuoteIdentifier(table)), {id});
}

QStringList LabelLanguages(TCatalogueConnection& labels)
{
    QStringList langues;
    platform::SqlRecordset rows = labels.select(QStringLiteral("SELECT DISTINCT Language FROM FieldList_Users"));
    for (rows.first(); !rows.eof(); rows.next())
        langues << rows.asString(0);
    return langues;
}

namespace {

TDbPanelColumn C(const char* field, const char* caption, const char* format = "", double max = 0)
{
    TDbPanelColumn c;
    c.Field = QString::fromUtf8(field);
    c.Caption = QString::fromUtf8(caption);
    c.Format = QString::fromUtf8(format);
    c.Max = max;
    return c;
}

std::vector<TDbPanelColumn> StdPowerColumns(bool user)
{
    // Multiplying by 0 gives the maker's column the same Max as one with none given: PElectrique
    // gets 999999 for the user and 0 for the maker. The columns with a Max of 1 or 32767 have it
    // in both tables.
    const double u = user ? 1 : 0;
    TDbPanelColumn id = C("IDRec", "");
    TDbPanelColumn kind = C("TypRecept", "Récepteur");
    kind.HiddenUnlessEditable = true;
    // The receiver kinds by name (also the group rows).
    kind.Picks = {{1, QStringLiteral("Moteur")},          {2, QStringLiteral("PC")},
                  {3, QStringLiteral("Eclairage")},       {4, QStringLiteral("Chauffage")},
                  {5, QStringLiteral("Divers")},          {6, QStringLiteral("Tableau")},
                  {7, QStringLiteral("Canalisation")},    {8, QStringLiteral("Condensateur")},
                  {9, QStringLiteral("Transformateur")},  {10, QStringLiteral("Jeu de barres")},
                  {100, QStringLiteral("Variateur")}};
    // InsertStdPower does not write this field: the names live in PuisStandardTrad, one row a
    // language, so an addition has to fill that table too.
    TDbPanelColumn name = C("NamePuisStd", "Nom");
    name.NamesTable = QStringLiteral("PuisStandardTrad");
    TDbPanelColumn conso = C("TypeConso", "Type de consommation");
    conso.Picks = {{1, QStringLiteral("P conventionnelle (W)")},
                   {2, QStringLiteral("P mécanique (W)")},
                   {3, QStringLiteral("P apparente (VA)")},
                   {4, QStringLiteral("P absorbée (W)")}};
    TDbPanelColumn poles = C("Polarite", "Polarité");
    poles.Picks = {{1, QStringLiteral("2P")}, {2, QStringLiteral("3P")}, {3, QStringLiteral("4P")}};
    return {id,
            C("Fichier", "Fichier "),
            C("Consom", "Consommation"),
            conso,
            kind,
            name,
            C("PElectrique", "P. électrique", "0.# W", 999999 * u),
            poles,
            C("Rendmnt", "Rendement", "0.000", 100 * u),
            C("INominal", "I Nominal", "0.00 A", 99999 * u),
            C("Is50Hz", "50Hz"),
            C("Is60Hz", "60Hz"),
            C("IsDC", "DC"),
            C("KUtilisation", "Coéf. utilisation", "", 1),
            C("KFoison", "Coéf. foisonnement", "", 1),
            C("CosPhi", "Cos φ", "", 1),
            C("CosPhiDem", "Cos φ démarrage", "", 1),
            C("IdSurIn", "Id/In", "", 100 * u),
            C("UnMin", "Un Min.", "0 V", 32767),
            C("UnMax", "Un Max.", "0 V", 32767)};
}

QVariant AtLeast(const QVariant& v, double least)
{
    if (v.isNull())
        return v;
    return v.toDouble() < least ? QVariant(least) : v;
}

} // namespace

// The order of the two AddTable calls fixes the indexes behind Maker() and User(); swapped, each
// would return the other's table.
TStdPowersPanel::TStdPowersPanel(const QString& langue) : TDbPanel(0, QStringLiteral("Puissances Standards"))
{
    AddTable(QStringLiteral("Puissances standard définies par Pravelo"), QStringLiteral("PuisStandard"),
             StdPowerColumns(false));
    AddTable(QStringLiteral("Puissances standard définies par l'utilisateur"), QStringLiteral("UserPuisStandard"),
             StdPowerColumns(true));
    for (auto& t : FTables) {
        t->SetLangue(langue);
        // The receiver kind is the group row.
        t->SetGrouping({QStringLiteral("TypRecept")});
    }
}

// Gives an id in use, not a free one: the caller steps past it. With user ids −1 and −2 it returns
// −2 and the new receiver takes −3; in an empty table Min is null, which gives 0 and a first id of
// −1.
qint64 TStdPowersPanel::NextStdPowerId(bool user)
{
    const QVariant v =
        FDb->select(user ? QStringLiteral("SELECT Min(IDRec) FROM UserPuisStandard")
                         : QStringLiteral("SELECT Max(IDRec) FROM PuisStandard"))
            .value(0);
    return v.isNull() ? 0 : v.toLongLong();
}

// Placeholders match by position, so a column added to the list needs its placeholder and its
// value at the same place. A table name cannot be bound, hence the quoting.
void TStdPowersPanel::InsertStdPower(TCatalogueConnection& db, const QString& table, const TTypStd& rec)
{
    // Null and negative currents end up null as well as 0.
    const QVariant inominal = !rec.INominal.isNull() && rec.INominal.toDouble() > 0 ? rec.INominal : QVariant();
    db.execute(QStringLiteral("INSERT INTO %1 (IDRec, Fichier, Consom, TypeConso, TypRecept, NomRecepteur, "
                              "PElectrique, Polarite, Rendmnt, INominal, Is50Hz, Is60Hz, IsDC, KUtilisation, KFoison, "
                              "CosPhi, CosPhiDem, IdSurIn, UnMin, UnMax) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(platform::QuoteIdentifier(table)),
               {rec.IDRec, rec.Fichier, rec.Consom, rec.TypeConso, rec.TypRecept,
                rec.NomRecepteur.isEmpty() ? QVariant() : QVariant(rec.NomRecepteur), rec.PElectrique, rec.Polarite,
                rec.Rendmnt, inominal, rec.Is50Hz, rec.Is60Hz, rec.IsDC, rec.KUtilisation, rec.KFoison,
                AtLeast(rec.CosPhi, 0.1), AtLeast(rec.CosPhiDem, 0.1), rec.IdSurIn, rec.UnMin, rec.UnMax});
}

// Returns −1 with nothing written when there is no database or the row is outside the maker's
// table.
int TStdPowersPanel::DuplicateMakerReceiver(int makerRow)
{
    if (!FDb || makerRow < 0 || makerRow >= Maker().RowCount())
        return -1;
    FUserFocused = true;
    TDbPanelTable& m = Maker();
    const auto v = [&](const char* f) { return m.Value(makerRow, QString::fromLatin1(f)); };
    TTypStd rec;
    rec.IDRec = NextStdPowerId(true) - 1;
    rec.Fichier = QStringLiteral("User");
    // Cut to 7 characters here and the name to 60 below, as InsertStdPower shortens nothing
    // itself.
    rec.Consom = v("Consom").toString().left(7);
    rec.NomRecepteur = v("NamePuisStd").toString().left(60);
    rec.TypeConso = v("TypeConso");
    rec.TypRecept = v("TypRecept");
    rec.PElectrique = v("PElectrique");
    rec.Polarite = v("Polarite");
    rec.Rendmnt = v("Rendmnt");
    rec.INominal = v("INominal");
    rec.Is50Hz = v("Is50Hz");
    rec.Is60Hz = v("Is60Hz");
    rec.IsDC = v("IsDC");
    rec.KUtilisation = v("KUtilisation");
    rec.KFoison = v("KFoison");
    rec.CosPhi = v("CosPhi");
    rec.CosPhiDem = v("CosPhiDem");
    rec.IdSurIn = v("IdSurIn");
    rec.UnMin = v("UnMin");
    rec.UnMax = v("UnMax");
    InsertStdPower(*FDb, QStringLiteral("UserPuisStandard"), rec);
    CopyTranslations(*FDb, v("IDRec").toLongLong(), QStringLiteral("PuisStandardTrad"), rec.IDRec);
    // Until this reload the copy exists only in the database, so RowOfId has to come after it.
    User().Reload();
    User().SetChanged(true);
    return User().RowOfId(rec.IDRec);
}

int TStdPowersPanel::NewUserReceiver(int kind, const QStringList& langues)
{
    if (!FDb)
        return -1;
    FUserFocused = true;
    TTypStd rec;
    rec.IDRec = NextStdPowerId(true) - 1;
    rec.Fichier = QStringLiteral("User");
    rec.TypRecept = kind;
    // Only these factors start with a value; the other QVariant fields left unset go in as null.
    rec.KUtilisation = rec.KFoison = rec.CosPhi = rec.CosPhiDem = 1.0;
    InsertStdPower(*FDb, QStringLiteral("UserPuisStandard"), rec);
    InsertLanguages(*FDb, langues, rec.IDRec, QStringLiteral("PuisStandardTrad"));
    User().Reload();
    User().SetChanged(true);
    return User().RowOfId(rec.IDRec);
}

void TStdPowersPanel::DeleteUserReceivers(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    // Sorting through reverse iterators puts the largest first: 2, 7, 4 becomes 7, 4, 2.
    std::sort(sorted.rbegin(), sorted.rend());
    std::vector<qint64> ids;
    // From the last row to the first, so that the rows left keep their places.
    for (int row : sorted) {
        const QVariant id = User().Value(row, QStringLiteral("IDRec"));
        if (id.isNull())
            continue;
        FDb->execute(QStringLiteral("DELETE FROM UserPuisStandard WHERE IDRec = ?"), {id});
        ids.push_back(id.toLongLong());
    }
    for (qint64 id : ids)
        DeleteTranslations(*FDb, id, QStringLiteral("PuisStandardTrad"));
    // Reloaded once at the end, because the row numbers given refer to the table as it was loaded
    // before the deletions.
    User().Reload();
    User().SetChanged(true);
}

TClassesPanel::TClassesPanel(const QString& langue) : TDbPanel(1, QStringLiteral("Classes de consommation"))
{
    TDbPanelColumn id = C("IDRec", "IdRec");
    id.HiddenUnlessEditable = true;
    TDbPanelColumn set = C("ClassName", "Fichier");
    TDbPanelColumn name = C("NameClasseConso", "Classe de consommation");
    name.NamesTable = QStringLiteral("ClasseConsoTrad");
    // The field holds a set of kinds as bits, so it needs a text of its own for display and a list
    // of the kinds to tick.
    TDbPanelColumn kinds = C("TypeRecepteur", "Type de récepteur");
    kinds.Display = [](const QVariant& v) { return ReceiverKindsText(v); };
    kinds.Flags = OfferedKinds();
    AddTable(QStringLiteral("Classes de consommation"), QStringLiteral("ClasseConso"),
             {id, set, name, kinds, C("Coef1", "Coef. simult. 1er circuit", "0.00"),
              C("Coef2", "Coef. simult. 2ème circuit", "0.00"), C("CoefNext", "Coef. simult. circuits suivants", "0.00")});
    Classes().SetLangue(langue);
}

// The largest id in use, to which NewClass adds 1: the first class of an empty table gets 1.
qint64 TClassesPanel::NextClassId()
{
    const QVariant v = FDb->select(QStringLiteral("SELECT Max(IDRec) FROM ClasseConso")).value(0);
    return v.isNull() ? 0 : v.toLongLong();
}

int TClassesPanel::NewClass(int current, const QString& setName)
{
    if (!FDb)
        return -1;
    const qint64 id = NextClassId() + 1;
    const QVariant kinds = current >= 0 ? Classes().Value(current, QStringLiteral("TypeRecepteur")) : QVariant();
    FDb->execute(QStringLiteral("INSERT INTO ClasseConso (IDRec, ClassName, TypeRecepteur, Coef1, Coef2, CoefNext) "
                                "VALUES (?, ?, ?, 1.0, 1.0, 1.0)"),
                 {id, setName.left(60), kinds.isNull() ? QVariant(0) : kinds});
    // Must come before Reload, after which `current` could point to another class. Without a
    // current row the class gets no names here, and its set of kinds is 0.
    if (current >= 0)
        CopyTranslations(*FDb, Classes().Value(current, QStringLiteral("IDRec")).toLongLong(),
                         QStringLiteral("ClasseConsoTrad"), id);
    Classes().Reload();
    Classes().SetChanged(true);
    return Classes().RowOfId(id);
}

void TClassesPanel::DeleteClasses(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    std::sort(sorted.rbegin(), sorted.rend());
    std::vector<qint64> ids;
    for (int row : sorted) {
        const QVariant id = Classes().Value(row, QStringLiteral("IDRec"));
        if (id.isNull())
            continue;
        FDb->execute(QStringLiteral("DELETE FROM ClasseConso WHERE IDRec = ?"), {id});
        ids.push_back(id.toLongLong());
    }
    for (qint64 id : ids)
        DeleteTranslations(*FDb, id, QStringLiteral("ClasseConsoTrad"));
    Classes().Reload();
    Classes().SetChanged(true);
}

QStringList TClassesPanel::SetNames()
{
    QStringList names;
    for (int r = 0; r < Classes().RowCount(); ++r) {
        const QString name = Classes().Value(r, QStringLiteral("ClassName")).toString();
        // The first spelling met is the one kept: "Usine" then "USINE" gives only "Usine".
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

// The number in each pair is a bit position, not a value: Condensateur, 8, is the bit 256 in
// TypeRecepteur. Kinds left out here, such as 6 and 7, are still named by ReceiverKindsText when a
// stored set has them.
const std::vector<std::pair<int, QString>>& TClassesPanel::OfferedKinds()
{
    static const std::vector<std::pair<int, QString>> kinds{
        {1, QStringLiteral("Moteur")},    {2, QStringLiteral("PC")},     {3, QStringLiteral("Eclairage")},
        {4, QStringLiteral("Chauffage")}, {5, QStringLiteral("Divers")}, {8, QStringLiteral("Condensateur")}};
    return kinds;
}

// Returns a reference to one function shared by the whole program, so it is set by assigning to
// the result, and a change affects every later text.
std::function<QString(int)>& ReceiverKindName()
{
    static std::function<QString(int)> name;
    return name;
}

// Bit k stands for kind k and bit 0 is not read: 10 is 2 + 8, bits 1 and 3, which gives Moteur and
// Eclairage with the built-in names. Null and 0 both give an empty text.
QString TClassesPanel::ReceiverKindsText(const QVariant& kinds)
{
    static const char* const names[10] = {"Moteur",  "PC",      "Eclairage", "Chauffage",      "Divers",
                                          "Tableau", "Canalisation préfabriquée", "Condensateur", "Transformateur",
                                          "Jeu de barres"};
    if (kinds.isNull())
        return {};
    const qint64 set = kinds.toLongLong();
    QStringList lines;
    // A function set through ReceiverKindName takes precedence. Otherwise the array serves kinds 1
    // to 10, and 11 and 12, which lie beyond it, show as numbers.
    for (int k = 1; k <= 12; ++k)
        if (set & (qint64(1) << k))
            lines << (ReceiverKindName() ? ReceiverKindName()(k)
                                         : k <= 10 ? QString::fromUtf8(names[k - 1])
                                                   : QString::number(k));
    // The separator is a carriage return alone, so code splitting this text must not look for a
    // line feed.
    return lines.join(QLatin1Char('\r'));
}

} // namespace fer
