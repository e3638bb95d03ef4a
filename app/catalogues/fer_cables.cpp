/*
 * Serves one manufacturer's cable catalogue to the circuits: family lists, sections, metal and
 * insulation variants, fire classes and burial. The constructor reads the authorised rows once and
 * derives the parallel family lists, the standard sections and the cable constants from them.
 * SelectSections then makes the current selection, which fills the section lists and limits that
 * the section getters read. Results are kept in memory, and the selections and burial answers are
 * dropped when the catalogue content no longer matches. Static methods ask the same tables without
 * an object, on the project's own database or the central one.
 */
#include "catalogues/fer_cables.h"

#include "catalogues/cable_labels.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/family_list_scope.h"
#include "document/project_document.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"

#include <QLocale>
#include <QSet>
#include <bit>
#include <cstdint>

namespace fer {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// A sorted list of texts, without letter case, keeping each text once.
class TSortedNoCase {
public:
    // True when the text was new.
    bool Add(const QString& s)
    {
        // The lowered text serves as the key alone; the list keeps the spelling met first. Adding
        // "PR" and then "pr" leaves "PR" and returns false the second time.
        const QString key = s.toLower();
        if (m_keys.contains(key))
            return false;
        m_keys.insert(key);
        m_items << s;
        return true;
    }
    QStringList Sorted() const
    {
        // Sorts a copy, so m_items stays in the order of adding and more texts can be added
        // afterwards.
        QStringList out = m_items;
        std::sort(out.begin(), out.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return out;
    }
    int Count() const { return int(m_items.size()); }

private:
    QSet<QString> m_keys;
    QStringList m_items;
};

// Position of the first match, 0-based, or -1. Callers use it as an index into FListeFamilles and
// its parallel list, so they test for a negative result first.
int IndexOfNoCase(const QStringList& list, const QString& s)
{
    // Texts of other lengths never compare equal, whatever their case; the
    // same text (the usual case) needs no folding of its letters.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].size() == s.size() && (list[i] == s || list[i].compare(s, Qt::CaseInsensitive) == 0))
            return i;
    return -1;
}

QString RowLabel(const TCatalogueRows& q)
{
    return FamilyLabel(q.asString("FamilleCable"), int(q.asInteger("TempMax")));
}

// The family labels of rows read in family order: a row of the family and
// temperature of the row before it has that row's label, built once.
class TFamilyLabels {
public:
    // The label of a row of that family and temperature; `changed` tells
    // whether it differs from the previous row's (always for the first row).
    const QString& Of(const QString& famille, int temp, bool& changed)
    {
        // For rows PR 90, PR 90, PVC 70 this gives true, false, true. Rows come ordered by family
        // and ID, not by temperature, so PR 90, PR 70, PR 90 reports a change three times; callers
        // that need distinct labels still pass them through TSortedNoCase.
        changed = !m_started || temp != m_temp || famille != m_famille;
        if (changed) {
            m_started = true;
            m_famille = famille;
            m_temp = temp;
            m_label = FamilyLabel(famille, temp);
        }
        // The reference is to a member that the next change of family or temperature overwrites;
        // copy it to keep it longer.
        return m_label;
    }
    const QString& Famille() const { return m_famille; }
    int Temp() const { return m_temp; }

private:
    bool m_started = false;
    QString m_famille, m_label;
    int m_temp = 0;
};

QString Joined(const QStringList& items)
{
    // The last item is followed by a line break too, and an empty list gives an empty text.
    QString out;
    for (const QString& s : items)
        out += s + kCrLf;
    return out;
}

// The separator of the section labels: the circuits store them (SPhNorme ...),
// and a project's stored texts keep one form whatever the interface's
// language, the point; a window shows them with its own separator.
QChar LabelDecimalSeparator() { return QLatin1Char('.'); }

// The index of a column read of every row; a result with rows that lacks it
// fails as reading it by name does.
int ColumnOfRows(const TCatalogueRows& q, const QString& name)
{
    const int i = q.indexOf(name);
    // The value is thrown away: the read is made for the exception it raises. With an empty result
    // -1 goes back to the caller, whose row loop then does not run.
    if (i < 0 && !q.isEmpty())
        q.value(name);
    return i;
}

// The manufacturer's authorised rows, in family order, with only the columns
// read of them: a catalogue row holds some sixty. A table that lacks one of
// those columns is read whole, as it always was.
TCatalogueRows AuthorisedRows(TCatalogueConnection& connection, const QString& code, const QString& columns)
{
    // The manufacturer code is bound as a parameter, but `columns` goes into the SQL text as it
    // is, so it must stay a literal list of column names.
    const QString from =
        QStringLiteral(" FROM CablesTable WHERE CodeFabricant=? AND IsAutorise<>0 ORDER BY FamilleCable, ID");
    try {
        return connection.select(QStringLiteral("SELECT ") + columns + from, {code});
    } catch (const std::exception&) {
        // read whole below: a missing table or column fails there as before
    }
    // A failure of this second read is not caught here; it reaches the caller, and the constructor
    // answers it by changing manufacturer.
    return connection.select(QStringLiteral("SELECT *") + from, {code});
}
} // namespace

// ---------------------------------------------------------------- connections

TCatalogueConnection& TFerCables::GetCablesConnection(const TProjectDocument* curDoc)
{
    // A document without a database of its own, or no document, falls back on the central cable
    // database.
    if (curDoc == nullptr || curDoc->DB_CFG == nullptr)
        return CableDatabase();
    // Both conditions together send the request to the central database even though the project
    // has its own. GetProjectOrCableConnection lacks this exception, so the two methods can give
    // different databases for the same document.
    if (AffChoixCables() && curDoc->FRecCan.IsSecMinRequises)
        return CableDatabase();
    return *curDoc->DB_CFG;
}

TCatalogueConnection& TFerCables::GetProjectOrCableConnection(const TProjectDocument* curDoc)
{
    // Used for the CPR classes, the fire-resistance types and the manufacturer list, which are
    // read from the project's database as soon as it has one.
    if (curDoc != nullptr && curDoc->DB_CFG != nullptr)
        return *curDoc->DB_CFG;
    return CableDatabase();
}

// ---------------------------------------------------------------- creation

TFerCables::TFerCables(TProjectDocument* curDoc, const QString& codeFabricant)
    : CurDoc(curDoc), FSections(LabelDecimalSeparator())
{
    // Without a document the program's default values stand in for the project's options.
    const TOptDefValues defValues = curDoc != nullptr ? curDoc->FOptGen.OptDefValues : ProgramOptDefValues();
    CableDatabase(); // the central database must open; a failure reaches the caller
    FCodeFabricant = codeFabricant;
    TCatalogueConnection& connection = Connection();
    connection.open();
    // Comes before the rows are read, because it may drop an outdated cable table and call the
    // document's hook for it.
    VerifTableCablesAffaire(curDoc, connection);
    try {
        ReadAuthorisedRows();
    } catch (const ECatalogueDbError& e) {
        // The failure is shown to the user, then the default manufacturer's rows are read in place
        // of those asked for. A second failure is not caught and leaves the constructor, so no
        // object is made.
        ShowMessageEx(e.message());
        FCodeFabricant = defValues.DefaultConstructeurCable.text();
        ReadAuthorisedRows();
    }
    const QString defaultCable = defValues.DefaultCable.text();
    TSortedNoCase work;
    TFamilyLabels labels;
    bool changed = false;
    // The columns read of each row, found once (in the order the first row reads them).
    const int cFamille = ColumnOfRows(FDAOQuery, QStringLiteral("FamilleCable"));
    const int cTemp = ColumnOfRows(FDAOQuery, QStringLiteral("TempMax"));
    const int cCuAl = ColumnOfRows(FDAOQuery, QStringLiteral("FamilleCuAl"));
    for (FDAOQuery.first(); !FDAOQuery.eof(); FDAOQuery.next()) {
        const QString& label = labels.Of(FDAOQuery.asString(cFamille), int(FDAOQuery.asInteger(cTemp)), changed);
        // The default family takes the temperature of its catalogue rows: a
        // fixed "(90°C)" would name no family of a 70 °C default.
        if (changed && !defaultCable.isEmpty() && labels.Famille().compare(defaultCable, Qt::CaseInsensitive) == 0)
            FDefaultFamille = FamilyLabel(defaultCable, labels.Temp());
        // A label met in the row before is known already.
        if (changed && work.Add(label)) {
            // FListeFamilles and FListeFamillesEquiv grow together: the position PositionFamille
            // finds in the first is used as an index into the second. Adding to one without the
            // other would pair families with the wrong equivalents.
            FListeFamilles << label;
            FListeFamillesEquiv << FDAOQuery.asString(cCuAl);
        }
    }
    // The same rows give the family list of the manufacturer.
    TFamilyListScope::Keep(connection, FCodeFabricant, Joined(work.Sorted()));
    // The version is taken from the last row in family order and holds for the whole manufacturer:
    // GetMetalFamille, the conductor count and the designation depend on it.
    if (!FDAOQuery.isEmpty()) {
        FDAOQuery.last();
        FIsCableV54 = FDAOQuery.asString("Version").compare(QLatin1String("54"), Qt::CaseInsensitive) == 0;
    }
    // Reached when no default family is set or when the manufacturer does not have it; the first
    // row in family order then gives the default.
    if (FDefaultFamille.isEmpty() && !FDAOQuery.isEmpty()) {
        FDAOQuery.first();
        FDefaultFamille = RowLabel(FDAOQuery);
    }
    // Reads the row the cursor stands on after the steps above, so moving the cursor there can
    // change which row gives the table identifier. Without rows the identifier is empty.
    const QString idTable = FDAOQuery.isEmpty() ? QString() : FDAOQuery.asString("IDTableNorme");
    FSections.LoadFromDatabase(connection, idTable, [](const QString& id) {
        MessageDlgEx(QStringLiteral("La table interne des sections de câbles normalisées %1 est absente ou "
                                    "endommagée. Elle est remplacée par la table des sections normalisées par défaut")
                         .arg(id),
                     mtWarning, btn(mbOK), 0);
    });
    // Comes after the sections are loaded, because it asks FSections whether the table is AWG to
    // choose its defaults and its rows.
    LitConstCables();
}

TFerCables::~TFerCables() = default;

// FDAOQuery holds five columns after this call. Code that wants another column of these rows must
// add it to the list here, otherwise the read by name fails.
void TFerCables::ReadAuthorisedRows()
{
    // What the creation and GetTempMaxAdm read of these rows.
    FDAOQuery = AuthorisedRows(Connection(), FCodeFabricant,
                               QStringLiteral("FamilleCable, TempMax, FamilleCuAl, Version, IDTableNorme"));
    // Zero marks rows that belong to no kept selection, so a later replay of a selection knows it
    // must put its own rows back.
    FDAOQueryOf = 0;
}

void TFerCables::OublieSelections()
{
    // FLastSelection points to an entry of FSelections, so the two are emptied together; clearing
    // the container alone would leave the pointer dangling.
    FSelections.clear();
    FLastSelection = nullptr;
}

void TFerCables::OublieSiCatalogueModifie()
{
    // SelectSections and EstEnterrable come through here before they use a kept answer, so an edit
    // of the catalogue is noticed at the next request and not by a notification.
    if (TCatalogueContent::StillHolds(Connection(), FCatalogueContent))
        return;
    OublieSelections();
    FSectionsFound.clear();
    FEnterrables.clear();
}

void TFerCables::ReInitDAOQuery(TProjectDocument* curDoc)
{
    // Attaches the object to another document. What depends on the connection's content is
    // forgotten, while the family lists, the standard sections and the constants read at creation
    // stay as they are.
    CurDoc = curDoc;
    OublieSelections();
    FSectionsFound.clear();
    FEnterrables.clear();
    TCatalogueConnection& connection = Connection();
    connection.open();
    VerifTableCablesAffaire(curDoc, connection);
}

void TFerCables::LitConstCables()
{
    static const float metric[cteCount] = {34.0f, 16.0f, 25.0f, 300.0f, 25.0f,  35.0f, 0.0f,
                                           10.0f, 16.0f, 35.0f, 47.0f,  800.0f, 1.5f};
    static const float awg[cteCount] = {33.62f, 16.8f, 26.7f,  304.0f, 26.7f,  33.62f, 0.0f,
                                        13.3f,  26.7f, 33.62f, 53.5f,  800.0f, 16.0f};
    // The defaults fill the whole array first, so a constant without a row in the table still has
    // a value.
    const float* defaults = FSections.IsAWG() ? awg : metric;
    for (int i = 0; i < cteCount; ++i)
        FCte[size_t(i)] = defaults[i];
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT SectionReelle FROM ConstCablesTable WHERE IDTableNorme=? ORDER BY ID"),
        {FSections.IsAWG() ? QStringLiteral("AWG") : QStringLiteral("MM2")});
    // Rows replace defaults by position in ID order. If a metric table returns two rows, FCte[0]
    // and FCte[1] come from it and FCte[2] stays 25.0. Rows beyond cteCount are ignored, which
    // keeps the writes inside the array. Removing or inserting a row in the table therefore shifts
    // the constants after it.
    int n = 0;
    for (q.first(); !q.eof() && n < cteCount; q.next(), ++n)
        FCte[size_t(n)] = float(q.value(0).toDouble());
}

QString TFerCables::RelitFerCables(TProjectDocument* curDoc, const QString& codeFabricant, const QString& repere)
{
    // An empty code stands for the default manufacturer. The code returned is the one actually
    // used, so callers can store it.
    const QString code = codeFabricant.isEmpty() ? CodeFabricantCableDefaut() : codeFabricant;
    if (curDoc == nullptr)
        return code;
    // The same code as it stands (the usual case) needs no folding of its letters.
    if (curDoc->FerCables && curDoc->FerCables->CodeFabricant() != code &&
        curDoc->FerCables->CodeFabricant().compare(code, Qt::CaseInsensitive) != 0)
        curDoc->FerCables.reset();
    // Reached with no object either because there was none or because the manufacturer differs; an
    // object of the same manufacturer is reused with the selections it has kept.
    if (!curDoc->FerCables)
        curDoc->FerCables = std::make_shared<TFerCables>(curDoc, code);
    // Set on a reused object as well, since the circuit can differ while the manufacturer stays
    // the same.
    curDoc->FerCables->SetRepere(repere);
    return code;
}

void TFerCables::VerifTableCablesAffaire(TProjectDocument* curDoc, TCatalogueConnection& connection)
{
    // The central database is recognised by its address and is left alone: the DROP below must not
    // reach it. A database without the cable table has nothing to check.
    if (&connection == &CableDatabase() || !connection.tableExists(QStringLiteral("CablesTable")))
        return;
    // Of the table's columns only those that may be the obsolete TempsPose are
    // read: that name in any ASCII case, and every name outside printable
    // ASCII (whose letter case Qt folds beyond SQLite's), compared as they always were.
    TCatalogueRows candidates = connection.select(
        QStringLiteral("SELECT name FROM pragma_table_info(?, 'main') WHERE name = 'TempsPose' COLLATE NOCASE OR "
                       "name GLOB '*[^ -~]*'"),
        {QStringLiteral("CablesTable")});
    bool obsolete = false;
    // SQL gives a wider set of names than needed; the comparison here decides. A name outside
    // ASCII that is not TempsPose passes the query and is refused here.
    for (candidates.first(); !candidates.eof(); candidates.next())
        obsolete = obsolete || candidates.value(0).toString().compare(QLatin1String("TempsPose"), Qt::CaseInsensitive) == 0;
    // Two signs mark an outdated project table: the TempsPose column, or the absence of the
    // CPRCables table. Either is enough to drop CablesTable. The document's hook is called after
    // the drop, so it finds the table gone.
    if (obsolete || !connection.tableExists(QStringLiteral("CPRCables"))) {
        connection.execute(QStringLiteral("DROP TABLE CablesTable"));
        if (curDoc != nullptr && curDoc->CheckInfosTableCables)
            curDoc->CheckInfosTableCables();
    }
}

// ---------------------------------------------------------------- family lists

namespace {
QString FamilyList(const TProjectDocument* curDoc, const QString& code, bool withTemperature)
{
    // The whole reading is guarded: whatever standard exception it raises becomes EFerAbortLaunch,
    // with the stage code set beforehand and the cause added to the message.
    try {
        TCatalogueConnection& connection = TFerCables::GetCablesConnection(curDoc);
        QString kept;
        // Lists kept by the scope are identified by connection and manufacturer alone, with
        // nothing to tell the two forms apart. So the list without temperatures is neither looked
        // up nor kept; otherwise one form could be returned for the other.
        if (withTemperature && TFamilyListScope::Find(connection, code, kept))
            return kept;
        TCatalogueRows q = AuthorisedRows(connection, code, QStringLiteral("FamilleCable, TempMax"));
        TSortedNoCase list;
        TFamilyLabels labels;
        bool changed = false;
        const int cFamille = ColumnOfRows(q, QStringLiteral("FamilleCable"));
        // The column is not looked up when temperatures are not wanted; the -1 is not used, as the
        // loop then leaves before reading it.
        const int cTemp = withTemperature ? ColumnOfRows(q, QStringLiteral("TempMax")) : -1;
        for (q.first(); !q.eof(); q.next()) {
            // Here a family sold at two temperatures gives a single entry, whereas the labelled
            // form gives one entry per temperature.
            if (!withTemperature) {
                list.Add(q.asString(cFamille));
                continue;
            }
            const QString& label = labels.Of(q.asString(cFamille), int(q.asInteger(cTemp)), changed);
            if (changed)
                list.Add(label);
        }
        const QString joined = Joined(list.Sorted());
        if (withTemperature)
            TFamilyListScope::Keep(connection, code, joined);
        return joined;
    } catch (const std::exception& e) {
        SetStartupStageCode(1016);
        throw EFerAbortLaunch(QStringLiteral("Pravelo n'a pas été installé correctement\rVeuillez réinstaller le "
                                             "produit.") +
                              QStringLiteral("\r\r") + QString::fromStdString(e.what()));
    }
}
} // namespace

QString TFerCables::GetDefaultListeFamille(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    return FamilyList(curDoc, codeFabricant, true);
}

QString TFerCables::GetDefaultListeFamilleSansTemperature(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    return FamilyList(curDoc, codeFabricant, false);
}

QString TFerCables::GetFamilles(TModePol cabMode) const
{
    // Rows whose TypeConduct is NULL satisfy neither condition, so they appear in neither mode.
    const QString cond = cabMode == TModePol::Cond_Isole ? QStringLiteral("TypeConduct=1")
                                                         : QStringLiteral("(TypeConduct=0 OR TypeConduct=2)");
    // The query does not filter on IsAutorise. The authorisation comes from the test against
    // FListeFamilles below, which was built from authorised rows.
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT * FROM CablesTable WHERE CodeFabricant=? AND %1 ORDER BY ID").arg(cond),
        {FCodeFabricant});
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
        const QString label = RowLabel(q);
        // Keeps labels the manufacturer is authorised for, once each. The result follows the ID
        // order of the catalogue and not the sorted order of the default lists.
        if (IndexOfNoCase(FListeFamilles, label) >= 0 && IndexOfNoCase(out, label) < 0)
            out << label;
    }
    return Joined(out);
}

QString TFerCables::GetAFamille(TModePol cabMode, const QString& typCable) const
{
    const QString cond = cabMode == TModePol::Cond_Isole ? QStringLiteral("TypeConduct=1")
                                                         : QStringLiteral("(TypeConduct=0 OR TypeConduct=2)");
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT * FROM CablesTable WHERE CodeFabricant=? AND %1 ORDER BY ID").arg(cond),
        {FCodeFabricant});
    // The first row by ID gives the family, without the check against FListeFamilles that
    // GetFamilles makes. Without a row the caller's own family comes back.
    return q.isEmpty() ? typCable : RowLabel(q);
}

int TFerCables::PositionFamille(const QString& famille) const
{
    // The caller's text is most often the very one asked last (the family kept here).
    const bool meme = famille.size() == FFamilleDemandee.size() &&
                      (famille.constData() == FFamilleDemandee.constData() || famille == FFamilleDemandee);
    // One question is remembered. Comparing sizes and then data pointers answers without reading
    // the letters when the caller passes a copy that shares its data with the kept text.
    if (FPositionDemandee != kAucunePosition && meme)
        return FPositionDemandee;
    FPositionDemandee = IndexOfNoCase(FListeFamilles, famille);
    FFamilleDemandee = famille;
    return FPositionDemandee;
}

bool TFerCables::IsFamilleTorsade(const QString& famille) const
{
    // An empty name stands for the current family, the one the last selection left in FFamille.
    const int i = PositionFamille(famille.isEmpty() ? FFamille : famille);
    // A family unknown to this manufacturer must leave here, as -1 would index outside
    // FListeFamillesEquiv.
    if (i < 0)
        return false;
    // The answer of a family does not change while the catalogue is read.
    const auto known = FTorsade.constFind(i);
    if (known != FTorsade.constEnd())
        return known.value();
    // The equivalent name from FamilleCuAl is looked for in FamilleCable, not the label, since the
    // labels carry a temperature that the column does not have.
    const bool twisted =
        !Connection()
             .select(QStringLiteral("SELECT ID FROM CablesTable WHERE CodeFabricant=? AND FamilleCable=? AND "
                                    "TypeConduct=2 LIMIT 1"),
                     {FCodeFabricant, FListeFamillesEquiv[i]})
             .isEmpty();
    FTorsade.insert(i, twisted);
    return twisted;
}

bool TFerCables::IsFamilleTorsadeSimple(const TProjectDocument* curDoc, const QString& famille)
{
    // Takes a label and removes its temperature part: in "PR (90°C)" the bracket is at 3, so the
    // first 2 characters, "PR", are kept and the space goes too. The max guards a text that starts
    // with the bracket. The query names no manufacturer, so one twisted cable of that family
    // anywhere is enough.
    QString name = famille;
    const int open = int(famille.indexOf(QLatin1Char('(')));
    if (open >= 0)
        name = famille.left(std::max(0, open - 1));
    return !GetCablesConnection(curDoc)
                .select(QStringLiteral("SELECT ID FROM CablesTable WHERE FamilleCable=? AND TypeConduct=2"), {name})
                .isEmpty();
}

bool TFerCables::IsCondIsol(const QString& famille) const
{
    // Unlike IsFamilleTorsade, an empty name is not replaced by the current family, and the answer
    // is asked of the database at each call.
    const int i = PositionFamille(famille);
    if (i < 0)
        return false;
    return !Connection()
                .select(QStringLiteral("SELECT ID FROM CablesTable WHERE CodeFabricant=? AND FamilleCable=? AND "
                                       "(NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur=1) AND TypeConduct=1"),
                        {FCodeFabricant, FListeFamillesEquiv[i]})
                .isEmpty();
}

bool TFerCables::IsWithCondIsol() const
{
    // The same test as IsCondIsol over the whole manufacturer. A conductor count that is NULL or 0
    // counts as single-core here, as does 1.
    return !Connection()
                .select(QStringLiteral("SELECT ID FROM CablesTable WHERE CodeFabricant=? AND (NbConducteur IS NULL OR "
                                       "NbConducteur=0 OR NbConducteur=1) AND TypeConduct=1"),
                        {FCodeFabricant})
                .isEmpty();
}

QString TFerCables::GetFamilleMetal(const QString& famille, uint8_t ame) const
{
    // Values 3 and 4 are brought back to 1 and 2, the values looked for in MetalAme.
    const uint8_t metal = ame == 3 ? 1 : ame == 4 ? 2 : ame;
    const int i = PositionFamille(famille);
    if (i < 0)
        return famille;
    // The variants of the manufacturer's families do not change while its catalogue is read.
    const int key = i * 16 + metal;
    // The key joins position and metal: position 2 with metal 2 gives 34. It is unique as long as
    // the metal stays below 16. An empty label is kept as the answer "no variant", so a family
    // without one is not queried again and is returned unchanged.
    const auto known = FFamilleMetal.constFind(key);
    if (known != FFamilleMetal.constEnd())
        return known.value().isEmpty() ? famille : known.value();
    // Families that share the same FamilleCuAl are variants of each other; the first authorised
    // one by ID whose metal fits is chosen. A MetalAme of 0 or NULL fits whatever metal is asked
    // for.
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT * FROM CablesTable WHERE CodeFabricant=? AND IsAutorise<>0 AND FamilleCuAl=? AND "
                       "(MetalAme=? OR MetalAme=0 OR MetalAme IS NULL) ORDER BY ID LIMIT 1"),
        {FCodeFabricant, FListeFamillesEquiv[i], int(metal)});
    const QString label = q.isEmpty() ? QString() : RowLabel(q);
    FFamilleMetal.insert(key, label);
    return label.isEmpty() ? famille : label;
}

int TFerCables::GetMetalFamille(const QString& famille, uint8_t ame)
{
    // For a version 54 catalogue the caller's metal is accepted without a query, and FNomIsolant
    // is left untouched.
    if (FIsCableV54)
        return ame;
    // The isolant is written to the object, not to a local variable, so this call also changes the
    // state of the current family.
    FNomIsolant = GetIsolant(famille);
    TCatalogueRows q = Connection().select(QStringLiteral("SELECT MetalAme FROM CablesTable WHERE CodeFabricant=? AND "
                                                          "IsAutorise<>0 AND FamilleCable=? ORDER BY ID"),
                                           {FCodeFabricant, FNomIsolant});
    return q.isEmpty() ? ame : int(q.value(0).toLongLong());
}

uint8_t TFerCables::GetTempMaxAdm(const QString& isolant)
{
    // A temperature written in the text wins. Only when there is none are the rows held in
    // FDAOQuery searched by family name; without a match the result is 0.
    uint8_t t = ExtractTempMax(isolant);
    if (t == 0) {
        const int cFamille = ColumnOfRows(FDAOQuery, QStringLiteral("FamilleCable"));
        // Moves the cursor of FDAOQuery, which may hold the authorised rows or those of a
        // selection. Both queries therefore have to include FamilleCable and TempMax.
        for (FDAOQuery.first(); !FDAOQuery.eof(); FDAOQuery.next()) {
            if (FDAOQuery.asString(cFamille).compare(isolant, Qt::CaseInsensitive) == 0) {
                t = uint8_t(FDAOQuery.asInteger("TempMax"));
                break;
            }
        }
    }
    // Asking for the temperature also makes it the current one, together with the value
    // SetTempMaxPose derives. IsPhaseExactExist saves both and puts them back for this reason.
    FTempMax = t;
    SetTempMaxPose();
    return t;
}

// ---------------------------------------------------------------- burial and fire classes

bool TFerCables::IsEnterrable(const TProjectDocument* curDoc, const QString& codeFabricant, const QString& famille)
{
    // The first row by ID answers for the whole family; a family without rows is not buriable.
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT IsEnterrable FROM CablesTable WHERE CodeFabricant=? AND FamilleCable=? ORDER BY ID"),
        {codeFabricant, GetIsolant(famille)});
    return !q.isEmpty() && q.value(0).toLongLong() != 0;
}

bool TFerCables::EstEnterrable(const QString& codeFabricant, const QString& famille)
{
    // Must come before the lookup: it empties the kept answers when the catalogue has changed.
    OublieSiCatalogueModifie();
    const TEnterrableKey key{codeFabricant, famille};
    const auto it = FEnterrables.constFind(key);
    if (it != FEnterrables.constEnd())
        return *it;
    const bool enterrable = IsEnterrable(CurDoc, codeFabricant, famille);
    // At 64 answers the whole set is dropped, which bounds the memory without tracking which entry
    // is oldest.
    if (FEnterrables.size() >= 64)
        FEnterrables.clear();
    FEnterrables.insert(key, enterrable);
    return enterrable;
}

uint8_t TFerCables::FindFirstClasseOf(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille)
{
    TCatalogueRows q = GetProjectOrCableConnection(curDoc).select(
        QStringLiteral("SELECT DISTINCT ClasseCPR FROM CPRCables WHERE Fabricant=? AND FamilleCable=?"),
        {fabricant, famille});
    // A result of 0 means either that no row exists or that the row holds class 0;
    // ClasseExisteDansDB tells the two apart.
    return q.isEmpty() ? 0 : uint8_t(q.value(0).toLongLong());
}

bool TFerCables::ClasseExisteDansDB(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille,
                                    int classe)
{
    return !GetProjectOrCableConnection(curDoc)
                .select(QStringLiteral("SELECT ClasseCPR FROM CPRCables WHERE Fabricant=? AND FamilleCable=? AND "
                                       "ClasseCPR=?"),
                        {fabricant, famille, classe})
                .isEmpty();
}

bool TFerCables::GetFRTypeOf(const TProjectDocument* curDoc, const QString& fabricant, const QString& famille)
{
    TCatalogueRows q = GetProjectOrCableConnection(curDoc).select(
        QStringLiteral("SELECT TypeFR FROM FRType WHERE Fabricant=? AND FamilleCable=?"), {fabricant, famille});
    // A missing row and a TypeFR of 0 or NULL both give false.
    return !q.isEmpty() && q.value(0).toLongLong() != 0;
}

// ---------------------------------------------------------------- manufacturers

namespace {
TCatalogueRows Manufacturers(const TProjectDocument* curDoc)
{
    // DISTINCT works on the pair, so a code whose rows carry two values of RepriseAfr54 comes out
    // twice. The descending order puts codes with a flag of 1 before those with 0.
    return TFerCables::GetProjectOrCableConnection(curDoc).select(
        QStringLiteral("SELECT DISTINCT CodeFabricant, RepriseAfr54 FROM CablesTable ORDER BY RepriseAfr54 DESC, "
                       "CodeFabricant"));
}
} // namespace

QString TFerCables::GetConstructeurs(const TProjectDocument* curDoc)
{
    TCatalogueRows q = Manufacturers(curDoc);
    QString out;
    for (q.first(); !q.eof(); q.next())
        out += q.value(0).toString() + kCrLf;
    return out;
}

QString TFerCables::GetConstructeurs_Version(const TProjectDocument* curDoc)
{
    // The same query as GetConstructeurs, so the lines of the two lists correspond one to one. A
    // code X with the flag unset gives "X=0".
    TCatalogueRows q = Manufacturers(curDoc);
    QString out;
    for (q.first(); !q.eof(); q.next())
        out += q.value(0).toString() + QLatin1Char('=') + (q.value(1).toLongLong() != 0 ? u'1' : u'0') + kCrLf;
    return out;
}

// ---------------------------------------------------------------- section tables

QString TFerCables::GetCodeTabNorme(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    // Looks at authorised rows alone, so a manufacturer whose cables are all unauthorised has an
    // empty code here, while IDTableForFabricant would still find its table.
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT IDTableNorme FROM CablesTable WHERE CodeFabricant=? AND IsAutorise<>0 ORDER BY ID"),
        {codeFabricant});
    return q.isEmpty() ? QString() : q.value(0).toString();
}

QString TFerCables::GetListSecNorm(const TProjectDocument* curDoc, const QString& codeFabricant, TAutorisation selection)
{
    // Stays empty for the remaining choice, which lists sections whatever their authorisation.
    // Rows with a NULL IsAutorise appear in that unfiltered list alone.
    QString cond;
    if (selection == TAutorisation::sa_Autorise)
        cond = QStringLiteral(" AND IsAutorise<>0");
    else if (selection == TAutorisation::sa_NotAutorise)
        cond = QStringLiteral(" AND IsAutorise=0");
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT SectionTxt FROM CablesNormeTable WHERE IDTable=?%1 ORDER BY SectionReelle").arg(cond),
        {GetCodeTabNorme(curDoc, codeFabricant)});
    QString out;
    for (q.first(); !q.eof(); q.next())
        out += q.value(0).toString() + kCrLf;
    return out;
}

QString TFerCables::GetTypeCable(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    // The WHERE on the joined table removes sections without a matching cable, so the LEFT JOIN
    // behaves as an inner join.
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT DISTINCT N.TypeCable FROM CablesNormeTable AS N LEFT JOIN CablesTable AS C ON "
                       "N.IDTable=C.IDTableNorme WHERE C.CodeFabricant=?"),
        {codeFabricant});
    return q.isEmpty() ? QString() : q.value(0).toString();
}

bool TFerCables::IsTypeAWG(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    return GetTypeCable(curDoc, codeFabricant) == QLatin1String("AWG");
}

QString TFerCables::IDTableForFabricant(const TProjectDocument* curDoc, const QString& codeFabricant)
{
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT IDTableNorme FROM CablesTable WHERE CodeFabricant=? ORDER BY ID"), {codeFabricant});
    // When the manufacturer has no cable row, its code itself is used as the table identifier.
    return q.isEmpty() ? codeFabricant : q.value(0).toString();
}

double TFerCables::GetSecReelNorme(const TProjectDocument* curDoc, const QString& codeFabricant, const QString& secNorme)
{
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT SectionTxt, SectionReelle FROM CablesNormeTable WHERE IDTable=? ORDER BY SectionReelle"),
        {IDTableForFabricant(curDoc, codeFabricant)});
    // The text is compared without letter case but otherwise as stored: "1,5" does not find "1.5".
    // A section not found gives 0.0.
    for (q.first(); !q.eof(); q.next())
        if (q.value(0).toString().compare(secNorme, Qt::CaseInsensitive) == 0)
            return q.value(1).toDouble();
    return 0.0;
}

QStringList TFerCables::ListesSectionNormalisees(const TProjectDocument* curDoc, const QString& idTable)
{
    TCatalogueRows q = GetCablesConnection(curDoc).select(
        QStringLiteral("SELECT SectionTxt FROM CablesNormeTable WHERE IDTable=? AND IsAutorise<>0 ORDER BY "
                       "SectionReelle"),
        {idTable});
    // Used for its separator alone: no table is loaded into it, and the texts come out with the
    // point like the other stored labels.
    TStandardSections normaliser(LabelDecimalSeparator());
    QStringList out;
    for (q.first(); !q.eof(); q.next())
        out << normaliser.NormaliseSeparateur(q.value(0).toString());
    return out;
}

void TFerCables::SetTypeCableStd(TProjectDocument* curDoc, TRecCir& rec)
{
    const int codeNorme = curDoc != nullptr ? curDoc->FRecCan.DefVar.CODE_NORME : 0;
    // An insulation temperature of exactly 90 gives the PR label at 90; any other value gives PVC
    // at 70.
    const bool hot = GetTempMaxIsol(rec, 0, codeNorme) == 90;
    rec.DataSais.TypCable.setText(FamilyLabel(hot ? QStringLiteral("PR") : QStringLiteral("PVC"), hot ? 90 : 70));
    // Also replaces the document's cable object when it belongs to another manufacturer. Without a
    // document the code alone is returned and stored.
    rec.CableCodeConstTKR.setText(RelitFerCables(curDoc, QStringLiteral("INT"), rec.DataSais.RepCir.text()));
}

// ---------------------------------------------------------------- rows

const QString TFerCables::kCableColumns = QStringLiteral(
    "ID, IsAutorise, FamilleCable, TempMax, SectionCommerciale, SectionTxt, SectionReelle, SectionReduiteTxt, "
    "SectionReduite, NbConducteur, MetalAme, IsArme, TypeConduct, VertJaune, FamilleCuAl, TempAmbMin, TempAmbMax, "
    "TempMaxCC, IDFabricant, IsEnterrable, CodeFabricant, IDTableNorme, CodePays, Version, TypeAme, Souplesse, "
    "RayCourb, Diametre, SectionTotale, Poids");

// Reads columns by their position in kCableColumns: 0 is ID, 27 Diametre, 29 Poids. A column
// inserted in the middle of that list shifts every number after it, so additions belong at the
// end. Positions 24 to 26 and 28 are selected but not copied.
TCableDB TFerCables::LitCableDB(const TCatalogueRows& q)
{
    TCableDB r{};
    // The three readers turn a NULL into 0 or an empty text, so an incomplete row gives a usable
    // record and no error.
    auto i = [&](int col) { return q.value(col).toLongLong(); };
    auto d = [&](int col) { return q.value(col).toDouble(); };
    auto t = [&](int col) { return q.value(col).toString(); };
    r.ID = int32_t(i(0));
    r.IsAutorise = i(1) != 0;
    r.FamilleCable.setText(t(2));
    r.TempMax = uint8_t(i(3));
    r.SectionCommerciale.setText(t(4));
    r.SectionTxt.setText(t(5));
    r.SectionReelle = d(6);
    r.SectionReduiteTxt.setText(t(7));
    r.SectionReduite = d(8);
    r.NbConducteur = uint8_t(i(9));
    r.MetalAme = uint8_t(i(10));
    r.IsArme = i(11) != 0;
    r.TypeConduct = uint8_t(i(12));
    r.VertJaune = i(13) != 0;
    r.FamilleCuAl.setText(t(14));
    r.TempAmbMin = int16_t(i(15));
    r.TempAmbMax = int16_t(i(16));
    r.TempMaxCC = int16_t(i(17));
    r.IDFabricant.setText(t(18));
    r.IsEnterrable = i(19) != 0;
    r.CodeFabricant.setText(t(20));
    r.IDTableNorme.setText(t(21));
    r.CodePays.setText(t(22));
    r.Version.setText(t(23));
    r.Diametre = double(i(27)); // a whole number of millimetres
    r.Poids = d(29);
    return r;
}

TCableDB TFerCables::GetData(int32_t code)
{
    TCatalogueRows q =
        Connection().select(QStringLiteral("SELECT %1 FROM CablesTable WHERE ID=?").arg(kCableColumns), {code});
    // An unknown ID gives an empty record; callers have to look at its content to tell.
    if (q.rowCount() != 1)
        return TCableDB{};
    return LitCableDB(q);
}

// ---------------------------------------------------------------- current family

uint8_t TFerCables::GetNbCondRequis(uint8_t ame) const
{
    // Single-core cables are counted one conductor per cable whatever the content, so the pole
    // type must be set before this call.
    if (FCabPol == UNIPOL)
        return 1;
    uint8_t n = 3;
    switch (FCabContenu) {
    case TContenu::tc3PT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: n = 4; break;
    case TContenu::tc3PNT: n = 5; break;
    case TContenu::tc1P: n = 1; break;
    case TContenu::tcPN:
    case TContenu::tc2P:
    case TContenu::tc1PT: n = 2; break;
    default: n = 3; break;
    }
    const auto c = uint8_t(FCabContenu);
    // The contents are compared by their numeric values, so reordering TContenu or inserting into
    // it changes this list without a compile error.
    const bool separatePe = c == 1 || c == 2 || c == 5 || c == 9 || c == 11;
    // The protective conductor is not counted in the cable when it runs separately or when `ame`
    // is 4: a listed content counted as 4 conductors becomes 3.
    if (separatePe && (FCabPol == TSEPAREE || ame == 4))
        --n;
    return n;
}

int TFerCables::SelectSections(TContenu contenu, QString& famille, uint8_t ameCable, bool isCondIsol, double sec,
                               uint8_t nbCondSup, bool forced, int16_t un)
{
    // The pole type is the document's as the calculation set it for this
    // cable (insulated conductors are single-core), never the one the last
    // selection of another circuit left.
    if (isCondIsol && CurDoc != nullptr)
        CurDoc->FRecCan.CabPol = UNIPOL;
    else if (isCondIsol)
        FCabPol = UNIPOL;
    // Content, family and pole type are set before the key is built, since the key reads FCabPol
    // and the conductor count depends on it.
    FCabContenu = contenu;
    FFamille = GetFamilleMetal(famille, ameCable).left(30);
    SetCabPolFromDocument();
    // Holds the family as the caller passed it, before the query rewrites it. The section is
    // compared by its bits, so two values that differ in the last digit are two selections. An
    // argument or a state that changes the result must be part of this key, or a kept selection
    // would be returned wrongly.
    const TSelectionKey key{famille,       std::bit_cast<quint64>(sec), un,       uint8_t(contenu), ameCable,
                            nbCondSup,     uint8_t(FCabPol),            isCondIsol, forced};
    OublieSiCatalogueModifie();
    // The last selection is tried before the lookup, because a calculation often repeats the same
    // request.
    const TSelection* kept = FLastSelection != nullptr && FLastKey == key ? FLastSelection : nullptr;
    if (kept == nullptr) {
        const auto it = FSelections.constFind(key);
        kept = it == FSelections.constEnd() ? nullptr : &*it;
    }
    if (kept == nullptr) {
        const int count = SelectSectionsQuery(contenu, famille, ameCable, isCondIsol, sec, nbCondSup, forced, un);
        // The sections are converted to numbers once and kept in step with FListSectionsReel, so
        // GetSectionIdx need not parse a text at each call.
        FSectionsReelValues.clear();
        FSectionsReelValues.reserve(size_t(FListSectionsReel.size()));
        for (const QString& reel : std::as_const(FListSectionsReel))
            FSectionsReelValues.push_back(FSections.NumberOf(reel));
        // Emptied before the insertion, so the new entry survives and FLastSelection can point to
        // it afterwards.
        if (FSelections.size() >= 64)
            OublieSelections();
        // Gives the rows now in FDAOQuery a number of their own. Replays compare this number to
        // decide whether the rows must be copied back.
        FDAOQueryOf = ++FSelectionsMade;
        // The values follow the order of TSelection's fields. A field that SelectSectionsQuery
        // sets has to be saved here and restored below, otherwise a replay leaves the value of
        // another selection in place.
        const auto it = FSelections.insert(
            key, TSelection{FCabContenu,   FUAssigne,      FNbCondSup,      FAmeCable,
                            FTempMax,      FTempMaxPose,   FNbCondMax,      FFamille,
                            FNomIsolant,   FSqlIsArme,     FSqlIsCondIsol,  FIgnoreNonAutor,
                            FCabPol,       FListSectionsReel, FListSectionsTxt,
                            FListSectionsReelCablesConcentriques, FSectionsReelValues, FDataDB, FSMinFileReel,
                            FSMaxFileReel, FIsCableAll,    FDAOQuery,       count,            FDAOQueryOf});
        FLastKey = key;
        // Set again after each insertion, as adding an entry may move those already held.
        FLastSelection = &*it;
        return count;
    }
    if (kept != FLastSelection) {
        FLastKey = key;
        FLastSelection = kept;
    }
    // The same selection again: its state and its effects on the document, without the queries.
    const TSelection& m = *kept;
    FCabContenu = m.CabContenu;
    FUAssigne = m.UAssigne;
    FNbCondSup = m.NbCondSup;
    FAmeCable = m.AmeCable;
    FTempMax = m.TempMax;
    FTempMaxPose = m.TempMaxPose;
    FNbCondMax = m.NbCondMax;
    // `famille` is the caller's variable: it receives the label of the metal variant, as it would
    // from the query.
    FFamille = famille = m.Famille;
    FNomIsolant = m.NomIsolant;
    FSqlIsArme = m.SqlIsArme;
    FSqlIsCondIsol = m.SqlIsCondIsol;
    FIgnoreNonAutor = m.IgnoreNonAutor;
    FCabPol = m.CabPol;
    FListSectionsReel = m.Reel;
    FListSectionsTxt = m.Txt;
    FListSectionsReelCablesConcentriques = m.ReelConcentriques;
    FSectionsReelValues = m.ReelValues;
    FDataDB = m.DataDB;
    FSMinFileReel = m.SMin;
    FSMaxFileReel = m.SMax;
    FIsCableAll = m.IsCableAll;
    // Only a selection made or replayed writes these rows: held already, they stay.
    if (FDAOQueryOf != m.Serial) {
        FDAOQuery = m.DAOQuery;
        FDAOQueryOf = m.Serial;
    }
    // Done even when the rows were kept, because GetTempMaxAdm or a reader may have moved the
    // cursor since.
    FDAOQuery.first();
    // The document gets the same error state as from the query: 46 when nothing was found. On
    // success 46 alone is cleared, so an error set by another check is left standing.
    if (CurDoc != nullptr) {
        if (isCondIsol)
            CurDoc->FRecCan.CabPol = UNIPOL;
        if (m.Count == 0)
            CurDoc->FRecCan.IErrDon = 46;
        else if (CurDoc->FRecCan.IErrDon == 46)
            CurDoc->FRecCan.IErrDon = 0;
    }
    return m.Count;
}

int TFerCables::SelectSectionsQuery(TContenu contenu, QString& famille, uint8_t ameCable, bool isCondIsol, double sec,
                                    uint8_t nbCondSup, bool forced, int16_t un)
{
    FCabContenu = contenu;
    FUAssigne = un;
    FNbCondSup = nbCondSup;
    // The label is cut to 30 characters, as in SelectSections, so both hold the same family.
    famille = GetFamilleMetal(famille, ameCable).left(30);
    FFamille = famille;
    SetAmeCable(ameCable);
    // The temperature asked for, used as the lower bound of the query. The row found replaces it
    // further down.
    FTempMax = GetTempMaxAdm(famille);
    FNomIsolant.clear();
    // Starting values of the two conditions; they stay when no row is found and are replaced from
    // the first row otherwise.
    FSqlIsArme = QStringLiteral("IsArme=0");
    FSqlIsCondIsol = QStringLiteral("TypeConduct=1");
    // A forced selection also takes unauthorised cables; written this way, rows with a NULL
    // IsAutorise stay excluded in both cases.
    FIgnoreNonAutor = forced ? QStringLiteral("(IsAutorise<>0 OR IsAutorise=0)") : QStringLiteral("IsAutorise<>0");
    FListSectionsReel.clear(), FListSectionsTxt.clear(), FListSectionsReelCablesConcentriques.clear();
    FNomIsolant = FamilleCableSansTemperature(famille);
    FNbCondMax = GetNbCondRequis(ameCable);
    // A version 54 catalogue is asked for 4 conductors where 5 are needed: 5 required with none
    // extra gives 4, and with one extra gives 5.
    const int nbCond = (FIsCableV54 && FNbCondMax == 5 ? 4 : FNbCondMax) + nbCondSup;
    // NULL or 0 in MetalAme, NbConducteur or Un means that the row sets no limit on that point.
    // The ID order matters: the first row describes the selection and the last one gives its
    // largest section.
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT ID, FamilleCable, TempMax, SectionTxt, SectionReelle FROM CablesTable WHERE "
                       "CodeFabricant=? AND %1 AND FamilleCable=? AND "
                       "TempMax>=? AND "
                       "(MetalAme=? OR MetalAme=0 OR MetalAme IS NULL) AND (NbConducteur IS NULL OR NbConducteur=0 OR "
                       "NbConducteur=?) AND SectionReelle>=? AND (Un>=? OR Un=0 OR Un IS NULL) ORDER BY ID")
            .arg(FIgnoreNonAutor),
        {FCodeFabricant, FNomIsolant, int(FTempMax), int(FAmeCable), nbCond, sec, int(FUAssigne)});
    // The section lists were emptied above, so a failed selection offers no section.
    if (q.isEmpty()) {
        if (CurDoc != nullptr)
            CurDoc->FRecCan.IErrDon = 46;
        FDAOQuery = q;
        FDAOQueryOf = 0;
        return 0;
    }
    if (CurDoc != nullptr && CurDoc->FRecCan.IErrDon == 46)
        CurDoc->FRecCan.IErrDon = 0;
    FDataDB = LitCableDB(Connection().select(QStringLiteral("SELECT %1 FROM CablesTable WHERE ID=?").arg(kCableColumns),
                                             {q.value(QStringLiteral("ID"))}));
    const bool version54 = FDataDB.Version.text().compare(QLatin1String("54"), Qt::CaseInsensitive) == 0;
    // A single row or a version 54 row does not give a reliable smallest section of its own, so a
    // fixed minimum applies: 10 for metal 2, 1.5 otherwise. In the other case the minimum is the
    // first row's section, but not below the standard's.
    const bool v54 = q.rowCount() == 1 || version54;
    FSMinFileReel = v54 ? (FAmeCable == 2 ? 10.0 : 1.5) : std::max(FDataDB.SectionReelle, FSections.SMinNormeReel());
    // A row without a commercial section stands for a range of standard sections and not for one
    // product.
    FIsCableAll = FDataDB.SectionCommerciale.text().trimmed().isEmpty() && !version54;
    // The temperature of the cable found replaces the one asked for, which can be lower;
    // SetTempMaxPose is called again below because of it.
    FTempMax = FDataDB.TempMax;
    FSqlIsArme = bool(FDataDB.IsArme) ? QStringLiteral("IsArme<>0") : QStringLiteral("IsArme=0");
    FSqlIsCondIsol = FDataDB.TypeConduct == 1 ? QStringLiteral("TypeConduct=1") : QStringLiteral("TypeConduct<>1");
    SetTempMaxPose();
    const QStringList& reels = FSections.ListeSectReelNorme();
    // For these catalogues the rows do not list the sections, so the lists are cut out of the
    // standard table between a smallest and a largest index.
    if (version54 || FIsCableAll) {
        const int i = int(reels.indexOf(FSections.LookupText(FSMinFileReel)));
        if (i >= 0) {
            q.last();
            FSMaxFileReel =
                forced ? FSections.SMaxNormeReel() : std::min(q.asFloat("SectionReelle"), FSections.SMaxNormeReel());
            // The upper end is the constant cteSMaxV54 when it is a standard section, otherwise
            // the largest section found just above.
            int j = int(reels.indexOf(FSections.LookupText(FCte[cteSMaxV54])));
            if (j < 0)
                j = int(reels.indexOf(FSections.LookupText(FSMaxFileReel)));
            // Both ends are included: i = 2 and j = 5 give four sections. With j below i, or not
            // found, the lists stay empty. The same index serves the real sections and their
            // texts, which run in parallel.
            for (int k = i; j >= i && k <= j; ++k) {
                FListSectionsReel << reels[k];
                FListSectionsTxt << FSections.ListeSectNorme()[k];
            }
        }
    } else {
        for (q.first(); !q.eof(); q.next()) {
            const QString reel = FSections.LookupText(q.asFloat("SectionReelle"), false);
            // Compares with the last entry alone, which is enough for rows that follow each other:
            // 1.5, 1.5, 2.5 gives two entries. The text list grows in the same step, so positions
            // match.
            if (FListSectionsReel.isEmpty() || FListSectionsReel.back() != reel) {
                FListSectionsReel << reel;
                FListSectionsTxt << FSections.NormaliseSeparateur(q.asString("SectionTxt"));
            }
        }
        q.last();
        FSMaxFileReel = std::min(q.asFloat("SectionReelle"), FSections.SMaxNormeReel());
    }
    q.first();
    // Counts catalogue rows, not the sections offered: one generic row can give a count of 1 and a
    // long section list.
    const int count = q.rowCount();
    FDAOQuery = q;
    FDAOQueryOf = 0;
    return count;
}

QStringList TFerCables::AllSections(TContenu contenu, const QString& famille, uint8_t ameCable, bool isCondIsol,
                                    uint8_t nbCondSup, int16_t un)
{
    // Overwrites the current family, content and temperature like a selection, but leaves the
    // section lists and the rows of FDAOQuery in place.
    FCabContenu = contenu;
    FUAssigne = un;
    FNbCondSup = nbCondSup;
    FFamille = famille;
    SetAmeCable(ameCable);
    FTempMax = GetTempMaxAdm(famille);
    // Unauthorised cables are included whatever the caller wants. The metal must match exactly
    // here: rows with 0 or NULL are not taken, unlike in SelectSections.
    FIgnoreNonAutor = QStringLiteral("(IsAutorise<>0 OR IsAutorise=0)");
    // Set before GetNbCondRequis, which answers 1 for single-core cables.
    if (isCondIsol) {
        FCabPol = UNIPOL;
        if (CurDoc != nullptr)
            CurDoc->FRecCan.CabPol = UNIPOL;
    }
    FNbCondMax = GetNbCondRequis(ameCable);
    FNomIsolant = FamilleCableSansTemperature(famille);
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT ID FROM CablesTable WHERE CodeFabricant=? AND %1 AND FamilleCable=? AND TempMax>=? AND "
                       "MetalAme=? AND (NbConducteur IS NULL OR NbConducteur=0 OR NbConducteur=?) AND SectionReelle>=0 "
                       "AND (Un>=? OR Un=0 OR Un IS NULL) ORDER BY NbConducteur, ID")
            .arg(FIgnoreNonAutor),
        {FCodeFabricant, FNomIsolant, int(FTempMax), int(FAmeCable), int(FNbCondMax), int(FUAssigne)});
    // The result holds row identifiers as texts, which GetData can resolve, and not section
    // labels.
    QStringList ids;
    for (; !q.eof(); q.next())
        ids << q.value(0).toString();
    return ids;
}

bool TFerCables::IsPhaseExactExist(TContenu contenu, const QString& famille, uint8_t ameCable, double sec,
                                   uint8_t nbCondSup, bool isForc, int16_t un)
{
    (void)contenu, (void)nbCondSup;
    // Looks for the metal variant, as SelectSections would, so the answer concerns the cable that
    // would really be chosen.
    const QString label = GetFamilleMetal(famille, ameCable);
    const uint8_t n = GetNbCondRequis(ameCable);
    const int count = FIsCableV54 && n == 5 ? 4 : n;
    // A question must not change the current selection: GetTempMaxAdm writes these two members, so
    // they are put back at once.
    const uint8_t saved = FTempMax, savedPose = FTempMaxPose;
    const uint8_t tempMax = GetTempMaxAdm(label);
    FTempMax = saved, FTempMaxPose = savedPose;
    // The section must be equal, where the selection accepts larger ones; one row is enough to
    // answer.
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT ID FROM CablesTable WHERE CodeFabricant=? AND %1 AND FamilleCable=? AND TempMax>=? AND "
                       "(MetalAme=? OR MetalAme=0 OR MetalAme IS NULL) AND (NbConducteur IS NULL OR NbConducteur=0 OR "
                       "NbConducteur=?) AND SectionReelle=? AND (Un>=? OR Un=0 OR Un IS NULL) LIMIT 1")
            .arg(isForc ? QStringLiteral("(IsAutorise<>0 OR IsAutorise=0)") : QStringLiteral("IsAutorise<>0")),
        {FCodeFabricant, FamilleCableSansTemperature(label), int(tempMax), int(ameCable), count, sec, int(un)});
    return !q.isEmpty();
}

double TFerCables::SectionOfList(const QStringList& list, double sec) const
{
    // With a list of 1.5, 2.5 and 4, a section of 2.5 comes back as it is, 3 gives 4, and 6 gives
    // 0.0. The search takes the first entry large enough, so it relies on an ascending list.
    const QString text = FSections.LookupText(sec, false);
    if (list.contains(text, Qt::CaseInsensitive))
        return sec;
    for (const QString& s : list)
        if (FSections.NumberOf(s) >= sec)
            return FSections.NumberOf(s);
    return 0.0;
}

double TFerCables::GetSection(double sec) const { return SectionOfList(FListSectionsReel, sec); }

double TFerCables::GetSectionCablesConcentriques(double sec) const
{
    return SectionOfList(FListSectionsReelCablesConcentriques, sec);
}

double TFerCables::AugmSection(double sec) const
{
    const double r = GetSection(sec);
    const int i = int(FListSectionsReel.indexOf(FSections.LookupText(sec, false)));
    if (r <= 0 || i >= int(FListSectionsReel.size()) - 2)
        return r;
    return FSections.NumberOf(FListSectionsReel[i + 1]);
}

QString TFerCables::GetListeSectNorme() const { return Joined(FSections.ListeSectNorme()); }

QString TFerCables::GetListeSectNormeCablesNordiques() const
{
    // Tables other than the Nordic ones have no such list and give an empty text.
    return FSections.IsCablesNordiques() ? Joined(FSections.ListeSectNormeCablesNordiques()) : QString();
}

float TFerCables::GetSphToSecNormeCablesNordiques(double sReel, bool isSource) const
{
    // Sections are compared on six decimals: a single-precision section read
    // back as a double still finds its row.
    TCatalogueRows q = Connection().select(
        isSource ? QStringLiteral("SELECT SectionReduite FROM CablesNormeTable WHERE IDTable=? AND IsAutorise<>0 AND "
                                  "ROUND(SectionReduite, 6)>=ROUND(?, 6) ORDER BY SectionReduite")
                 : QStringLiteral("SELECT SectionReduite FROM CablesNormeTable WHERE IDTable=? AND IsAutorise<>0 AND "
                                  "ROUND(SectionReelle, 6)=ROUND(?, 6) ORDER BY SectionReduite"),
        {QStringLiteral("NOR"), sReel});
    // As a source, the value is matched against the reduced sections and the smallest one not
    // below it is returned. Otherwise it is matched against the real sections, and the reduced
    // section of that row is returned. Without a row the result is 0.
    return q.isEmpty() ? 0.0f : float(q.asFloat("SectionReduite"));
}

float TFerCables::GetSpeToSphNormeCablesNordiques(double sReel) const
{
    TCatalogueRows q = Connection().select(
        QStringLiteral("SELECT SectionReduite FROM CablesNormeTable WHERE IDTable=? AND IsAutorise<>0 AND "
                       "ROUND(SectionReelle, 6)=ROUND(?, 6)"),
        {QStringLiteral("NOR"), sReel});
    return q.isEmpty() ? 0.0f : float(q.asFloat("SectionReduite"));
}

int TFerCables::GetNumSection(double sec) const
{
    // Numbers start at 1, and the -1 of a missing section becomes 0. In a list of 1.5, 2.5 and 4,
    // the section 2.5 has number 2.
    return int(FListSectionsReel.indexOf(FSections.LookupText(sec))) + 1;
}

int TFerCables::GetNumSectionSupEgale(double sec) const
{
    const int i = int(FListSectionsReel.indexOf(FSections.LookupText(sec)));
    if (i >= 0)
        return i + 1;
    // Rounded before the comparison, so that a tiny excess from a calculation does not push the
    // choice to the next section. When even the last entry is too small, the result is 0.
    const double rounded = FSections.Round(sec);
    for (int k = 0; k < FListSectionsReel.size(); ++k)
        if (GetSectionIdx(k + 1) >= rounded)
            return k + 1;
    return 0;
}

int TFerCables::GetNumSectMin(double sec) const
{
    const int n = GetNumSection(sec);
    // A section outside the list counts as the first one, so the result is a lower bound to start
    // a search from and not proof that the section exists.
    return n == 0 ? 1 : n;
}

double TFerCables::GetSectionIdx(int idx) const
{
    if (idx <= 0 || idx > FListSectionsReel.size())
        return 0.0;
    // The numbers are used when they match the text list in size. SelectSectionsQuery refills the
    // texts before SelectSections refills the numbers, and in between the text is parsed.
    if (FSectionsReelValues.size() == size_t(FListSectionsReel.size()))
        return FSectionsReelValues[size_t(idx - 1)];
    return FSections.NumberOf(FListSectionsReel[idx - 1]);
}

QString TFerCables::GetSectionTxt(int idx) const
{
    if (idx <= 0 || idx > FListSectionsTxt.size())
        return QStringLiteral("???");
    return FListSectionsTxt[idx - 1];
}

QString TFerCables::GetDesignationCond(uint8_t nb, const QString& section, const QString& commerciale) const
{
    // Version 54 and generic catalogues have no product name to show, so one is composed: 3
    // conductors of section 25 give "3x25".
    if (FIsCableV54 || FIsCableAll || commerciale.isEmpty())
        return QStringLiteral("%1x%2").arg(nb).arg(SectionSansUnite(section, FSections.IsMETRIC()));
    return commerciale;
}

QString ListeCable(const TProjectDocument& doc)
{
    // Before the document has a cable object, the list is read for a fixed manufacturer code and
    // comes sorted without letter case. With an object, its families come in the order the
    // catalogue rows gave them.
    if (!doc.FerCables)
        return TFerCables::GetDefaultListeFamille(&doc, QStringLiteral("DIZI"));
    return Joined(doc.FerCables->ListeFamilles());
}

} // namespace fer
