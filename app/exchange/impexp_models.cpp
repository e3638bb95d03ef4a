/*
 * Reads and changes the models through one connection, most changes going as lists of bound
 * statements to a single private runner. Lookups by ID or by name search the same joined list, so
 * a model without a name in the data language is invisible to them too. Position is the order all
 * the methods share: creation takes the highest plus one, deletion closes the hole, and the moves
 * shift the neighbours before placing the model. The database gives the ID, so a new row is
 * inserted and read back before its names can be written. Settings, names and field lists are
 * saved by separate methods.
 */
#include "exchange/impexp_models.h"

#include "exchange/exchange_kinds.h"
#include "helpers/message_dialogs.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

namespace fer {

namespace {

// NameEntity also holds names of other entity types, so a statement that touches a model's names
// must filter on this value as well as on the ID.
constexpr int kModelEntity = 4;

// Reads the recordset's current row without advancing it; the caller moves the cursor.
TImpExpModel readModel(const platform::SqlRecordset& rs)
{
    TImpExpModel m;
    m.ID = int(rs.asInteger(QStringLiteral("ID")));
    m.Position = int(rs.asInteger(QStringLiteral("Position")));
    // NameDoc is the alias given by the join in List, not a column of the models' table; without
    // it the name stays empty.
    if (rs.hasField(QStringLiteral("NameDoc")))
        m.Name = rs.asString(QStringLiteral("NameDoc"));
    m.tTypFic = int(rs.asInteger(QStringLiteral("tTypFic")));
    m.tExport = int(rs.asInteger(QStringLiteral("tExport")));
    // The kind count must not exceed 10, the size of both arrays. Save builds its column names
    // with the same two functions, so reading and writing stay in step.
    for (int k = 0; k < kExchangeKindCount; ++k) {
        m.Kinds[size_t(k)] = rs.asBoolean(ExchangeKindFlagColumn(k));
        m.FileNames[size_t(k)] = rs.asString(ExchangeKindNameColumn(k));
    }
    m.CircAsso = rs.asBoolean(QStringLiteral("CircAsso"));
    m.Creation = rs.asBoolean(QStringLiteral("Creation"));
    m.Suppression = rs.asBoolean(QStringLiteral("Suppression"));
    m.ExpFichier = int(rs.asInteger(QStringLiteral("ExpFichier")));
    m.ExpListes = int(rs.asInteger(QStringLiteral("ExpListes")));
    m.ExpLangue = int(rs.asInteger(QStringLiteral("ExpLangue")));
    m.ExpTitre = rs.asBoolean(QStringLiteral("ExpTitre"));
    m.Guillemets = rs.asBoolean(QStringLiteral("Guillemets"));
    m.Separateur = int(rs.asInteger(QStringLiteral("Separateur")));
    m.SChar = rs.asString(QStringLiteral("SChar"));
    // These last three flags are only read here: Save leaves them out, so changing them in memory
    // does not store them.
    m.VerouOrvo = rs.asBoolean(QStringLiteral("VerouOrvo"));
    m.ParDefaut = rs.asBoolean(QStringLiteral("ParDefaut"));
    m.P99 = rs.asBoolean(QStringLiteral("P99"));
    return m;
}

} // namespace

QString ImpExpFileTypeExt(int tTypFic)
{
    // The index is the stored file type, so reordering the entries would change the meaning of
    // saved models, and a new entry needs the bound below raised.
    static const char* const ext[] = {".TXT", ".CSV", ".XLSX", ".HTML", ".XML"};
    return tTypFic >= 0 && tTypFic < 5 ? QString::fromLatin1(ext[tTypFic]) : QString();
}

QString ImpExpColumnSeparator(const TImpExpModel& model)
{
    if (model.tTypFic == 1)
        return QStringLiteral(";");
    switch (model.Separateur) {
    case 1: return QStringLiteral(",");
    case 2: return QStringLiteral(";");
    // Only the first character of SChar counts: "|;" gives "|". An empty SChar falls back to a
    // tab, as do unknown codes.
    case 3: return model.SChar.left(1).isEmpty() ? QStringLiteral("\t") : model.SChar.left(1);
    default: return QStringLiteral("\t");
    }
}

TImpExpModels::TImpExpModels(platform::SqlConnection& db, QString dataLanguage)
    : FDb(db), FLanguage(std::move(dataLanguage))
{
    Report = [](const QString& msg) { ShowMessageEx(msg); };
}

// Each statement has its own try, so the commit keeps those that succeeded. False therefore means
// that at least one failed, not that nothing was written.
bool TImpExpModels::run(const QList<std::pair<QString, QVariantList>>& statements)
{
    bool ok = true;
    platform::SqlTransaction transaction(FDb);
    for (const auto& [sql, values] : statements) {
        try {
            FDb.execute(sql, values);
        } catch (const std::exception& e) {
            ok = false;
            // Calling an empty std::function throws, so a cleared Report has to be tested first.
            if (Report)
                Report(QString::fromUtf8(e.what()));
        }
    }
    transaction.commit();
    return ok;
}

std::vector<TImpExpModel> TImpExpModels::List()
{
    // The inner join drops models that have no name row in the data language.
    platform::SqlRecordset rs = FDb.select(
        QStringLiteral("SELECT m.*, n.DisplayLabel AS NameDoc FROM ModeleImportExport m JOIN NameEntity n "
                       "ON n.IDEntity = m.ID AND n.TypeEntity = ? AND n.Langue = ? ORDER BY m.Position"),
        {kModelEntity, FLanguage});
    std::vector<TImpExpModel> out;
    for (; !rs.eof(); rs.next())
        out.push_back(readModel(rs));
    return out;
}

std::optional<TImpExpModel> TImpExpModels::Model(int id)
{
    for (const TImpExpModel& m : List())
        if (m.ID == id)
            return m;
    return std::nullopt;
}

// The comparison is case-sensitive; among models of the same name, the one with the lowest
// position wins.
std::optional<TImpExpModel> TImpExpModels::ModelNamed(const QString& name)
{
    for (const TImpExpModel& m : List())
        if (m.Name == name)
            return m;
    return std::nullopt;
}

std::optional<int> TImpExpModels::Create(const QString& name)
{
    platform::SqlRecordset last = FDb.select(QStringLiteral("SELECT MAX(Position) FROM ModeleImportExport"));
    // MAX over an empty table still returns one row, holding null: the first model gets 0 + 1 = 1,
    // and a highest position of 7 gives 8.
    const int position = (last.eof() || last.value(0).isNull() ? 0 : int(last.value(0).toLongLong())) + 1;
    try {
        FDb.execute(QStringLiteral("INSERT INTO ModeleImportExport (Position) VALUES (?)"), {position});
    } catch (const std::exception& e) {
        if (Report)
            Report(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    // The new row is found again by the position just given to it; should several rows share it,
    // the highest ID is taken.
    platform::SqlRecordset rs =
        FDb.select(QStringLiteral("SELECT ID FROM ModeleImportExport WHERE Position = ? ORDER BY ID DESC"), {position});
    if (rs.eof()) {
        if (Report)
            Report(QStringLiteral("Modèle introuvable"));
        return std::nullopt;
    }
    const int id = int(rs.value(0).toLongLong());
    QStringList languages;
    // Not limited to models' names, so even the first model is named in the languages other
    // entities use.
    for (platform::SqlRecordset l = FDb.select(QStringLiteral("SELECT DISTINCT Langue FROM NameEntity")); !l.eof(); l.next())
        languages << l.value(0).toString();
    // Without a name in the data language the new model would not appear in List, so that language
    // is added when no entity uses it yet.
    if (!languages.contains(FLanguage, Qt::CaseInsensitive))
        languages << FLanguage;
    QList<std::pair<QString, QVariantList>> statements;
    for (const QString& language : languages)
        statements.append({QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (?, ?, ?, ?)"),
                           {id, language, kModelEntity, name}});
    run(statements);
    return id;
}

int TImpExpModels::Delete(int id, int rank)
{
    // Counted before the deletion. Of 3 models, deleting rank 2 focuses rank 1, while deleting
    // rank 0 keeps 0, where the next model has moved up.
    const int count = int(List().size());
    int focus = rank;
    if (count < 2)
        focus = -1;
    else if (rank >= count - 1)
        focus = rank - 1;
    // The position must be read before the row goes, as the shift below depends on it. If the row
    // is not found, the 0-based rank plus one stands in.
    platform::SqlRecordset rs = FDb.select(QStringLiteral("SELECT Position FROM ModeleImportExport WHERE ID = ?"), {id});
    const int position = rs.eof() ? rank + 1 : int(rs.value(0).toLongLong());
    // Deleting position 3 of 5 turns positions 4 and 5 into 3 and 4.
    run({{QStringLiteral("DELETE FROM ModeleImportExport WHERE ID = ?"), {id}},
         {QStringLiteral("UPDATE ModeleImportExport SET Position = Position - 1 WHERE Position > ?"), {position}},
         {QStringLiteral("DELETE FROM ElemImportExport WHERE ID = ?"), {id}},
         {QStringLiteral("DELETE FROM NameEntity WHERE IDEntity = ? AND TypeEntity = ?"), {id, kModelEntity}}});
    return focus;
}

void TImpExpModels::Rename(int id, const QString& name)
{
    // A model with no name row in this language gets none: the update then matches nothing.
    run({{QStringLiteral("UPDATE NameEntity SET DisplayLabel = ? WHERE IDEntity = ? AND TypeEntity = ? AND Langue = ?"),
          {name, id, kModelEntity, FLanguage}}});
}

bool TImpExpModels::MoveUp(int position, int n)
{
    if (position < 2 || n < 1)
        return false;
    // The move stops at the top: from position 3, n = 5 becomes 2.
    n = std::min(n, position - 1);
    platform::SqlRecordset rs =
        FDb.select(QStringLiteral("SELECT ID FROM ModeleImportExport WHERE Position = ?"), {position});
    if (rs.eof())
        return false;
    const qint64 id = rs.value(0).toLongLong();
    // From position 5 with n = 2, positions 3 and 4 become 4 and 5, then the model takes 3. After
    // the shift two rows share position 5, so the model is placed by its ID, read beforehand.
    return run({{QStringLiteral("UPDATE ModeleImportExport SET Position = Position + 1 WHERE Position BETWEEN ? AND ?"),
                 {position - n, position - 1}},
                {QStringLiteral("UPDATE ModeleImportExport SET Position = ? WHERE ID = ?"), {position - n, id}}});
}

bool TImpExpModels::MoveDown(int position, int n)
{
    platform::SqlRecordset count = FDb.select(QStringLiteral("SELECT COUNT(*) FROM ModeleImportExport"));
    // The row count serves as the last position, which holds as long as positions have no gaps.
    const int total = count.eof() ? 0 : int(count.value(0).toLongLong());
    if (position < 1 || position >= total || n < 1)
        return false;
    n = std::min(n, total - position);
    platform::SqlRecordset rs =
        FDb.select(QStringLiteral("SELECT ID FROM ModeleImportExport WHERE Position = ?"), {position});
    if (rs.eof())
        return false;
    const qint64 id = rs.value(0).toLongLong();
    // From position 2 with n = 2, positions 3 and 4 become 2 and 3, then the model, again found by
    // ID, takes 4.
    return run({{QStringLiteral("UPDATE ModeleImportExport SET Position = Position - 1 WHERE Position > ? AND Position <= ?"),
                 {position, position + n}},
                {QStringLiteral("UPDATE ModeleImportExport SET Position = ? WHERE ID = ?"), {position + n, id}}});
}

void TImpExpModels::Save(const TImpExpModel& m)
{
    QStringList sets;
    QVariantList values;
    // Adds a column and its value together, because the placeholders are matched by order alone.
    auto set = [&](const QString& column, const QVariant& v) {
        sets << column + QStringLiteral(" = ?");
        values << v;
    };
    set(QStringLiteral("tTypFic"), m.tTypFic);
    set(QStringLiteral("tExport"), m.tExport);
    for (int k = 0; k < kExchangeKindCount; ++k) {
        set(ExchangeKindFlagColumn(k), m.Kinds[size_t(k)] ? 1 : 0);
        set(ExchangeKindNameColumn(k), m.FileNames[size_t(k)]);
    }
    set(QStringLiteral("CircAsso"), m.CircAsso ? 1 : 0);
    set(QStringLiteral("Creation"), m.Creation ? 1 : 0);
    set(QStringLiteral("Suppression"), m.Suppression ? 1 : 0);
    set(QStringLiteral("ExpFichier"), m.ExpFichier);
    set(QStringLiteral("ExpListes"), m.ExpListes);
    set(QStringLiteral("ExpLangue"), m.ExpLangue);
    set(QStringLiteral("ExpTitre"), m.ExpTitre ? 1 : 0);
    set(QStringLiteral("Guillemets"), m.Guillemets ? 1 : 0);
    set(QStringLiteral("Separateur"), m.Separateur);
    set(QStringLiteral("SChar"), m.SChar);
    // Must come after all the columns, since the WHERE placeholder is the last one.
    values << m.ID;
    run({{QStringLiteral("UPDATE ModeleImportExport SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))), values}});
}

QStringList TImpExpModels::Fields(int id, const QString& code)
{
    platform::SqlRecordset rs = FDb.select(
        QStringLiteral("SELECT GlobalFieldName FROM ElemImportExport WHERE ID = ? AND TableName = ? ORDER BY Position"),
        {id, code});
    QStringList out;
    for (; !rs.eof(); rs.next())
        out << rs.value(0).toString();
    return out;
}

void TImpExpModels::SetFields(int id, const QString& code, const QStringList& fields)
{
    // The old rows go first, in the same transaction as the new ones; an empty list just clears
    // the kind.
    QList<std::pair<QString, QVariantList>> statements{
        {QStringLiteral("DELETE FROM ElemImportExport WHERE ID = ? AND TableName = ?"), {id, code}}};
    for (int i = 0; i < fields.size(); ++i)
        statements.append({QStringLiteral("INSERT INTO ElemImportExport (ID, GlobalFieldName, Position, TableName) VALUES (?, ?, ?, ?)"),
                           {id, fields[i], i + 1, code}});
    run(statements);
}

int TImpExpModels::AddDefaultFields(int id, const QString& code, const std::function<QString(const QString&)>& fieldName)
{
    platform::SqlRecordset rs =
        FDb.select(QStringLiteral("SELECT COUNT(*) FROM ElemImportExport WHERE ID = ? AND TableName = ?"), {id, code});
    // A single existing field is enough to leave the user's list untouched.
    if (!rs.eof() && rs.value(0).toLongLong() > 0)
        return 0;
    QStringList fields;
    for (const QString& name : ExchangeKindDefaultFields(code)) {
        // Without a fieldName function the default names are used as they are.
        const QString spelled = fieldName ? fieldName(name) : name;
        if (!spelled.isEmpty())
            fields << spelled;
    }
    if (fields.isEmpty())
        return 0;
    QList<std::pair<QString, QVariantList>> statements;
    // Numbered after the filtering, so a skipped default leaves no gap: of three defaults with the
    // second unknown, the others get 1 and 2.
    for (int i = 0; i < fields.size(); ++i)
        statements.append({QStringLiteral("INSERT INTO ElemImportExport (ID, GlobalFieldName, Position, TableName) VALUES (?, ?, ?, ?)"),
                           {id, fields[i], i + 1, code}});
    run(statements);
    return int(fields.size());
}

} // namespace fer
