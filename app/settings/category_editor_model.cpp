#include "settings/category_editor_model.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace fer {

namespace {

QString Message(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The fields of a category, numbered from 1 in their order.
void WriteFields(platform::SqlConnection& db, int id, const QStringList& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        db.execute(QStringLiteral("INSERT INTO ChampsCat (IdCat, GlobalFieldName, Position) VALUES (?,?,?)"),
                   {id, fields[i], i + 1});
}

QStringList Lower(const QStringList& list)
{
    QStringList out;
    for (const QString& s : list)
        out << s.toLower();
    return out;
}

} // namespace

const QStringList& TCategoryEditorModel::KindCodes()
{
    static const QStringList codes{"GEN", "TAB", "ASI", "KAN", "CI", "CONF", "PJ"};
    return codes;
}

TCategoryEditorModel::TCategoryEditorModel(const QString& database, const QString& language, Sources sources)
    : m_database(database), m_language(language), m_sources(std::move(sources))
{
}

bool TCategoryEditorModel::Load(QString* error)
{
    m_kinds.clear();
    try {
        platform::SqlConnection db(m_database, platform::TConnectMode::cmRead);
        db.open();
        platform::SqlRecordset kinds = db.select(QStringLiteral("SELECT FieldName, Label FROM FieldList_Users WHERE "
                                                                "TableName='LISTETABLES' AND Language=? ORDER BY Ordre"),
                                                 {m_language});
        for (; !kinds.eof(); kinds.next()) {
            const QString code = kinds.value(0).toString();
            if (KindCodes().contains(code, Qt::CaseInsensitive))
                m_kinds.push_back({code.toUpper(), kinds.value(1).toString(), {}});
        }
        platform::SqlRecordset cats = db.select(
            QStringLiteral("SELECT c.IdCat, n.DisplayLabel, c.CodeTabAssoc, c.VerouOrvo, f.Label FROM Categories c "
                           "JOIN FieldList_Orvo f ON c.CodeTabAssoc = f.FieldName AND f.TableName = 'LISTETABLES' "
                           "AND f.Language = ?1 "
                           "JOIN NameEntity n ON n.IDEntity = c.IdCat AND n.Langue = ?1 AND n.TypeEntity = 3"),
            {m_language});
        for (; !cats.eof(); cats.next()) {
            const QString kindLabel = cats.value(4).toString();
            for (TCategoryKind& k : m_kinds)
                if (k.label == kindLabel) {
                    k.categories.push_back(
                        {cats.value(0).toInt(), cats.value(1).toString(), cats.value(2).toString(), cats.value(3).toBool()});
                    break;
                }
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (TCategoryKind& k : m_kinds)
            std::stable_sort(k.categories.begin(), k.categories.end(),
                             [&collator](const TCategoryNode& a, const TCategoryNode& b) {
                                 return collator.compare(a.name, b.name) < 0;
                             });
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return true;
}

const TCategoryNode* TCategoryEditorModel::Category(int id) const
{
    for (const TCategoryKind& k : m_kinds)
        for (const TCategoryNode& c : k.categories)
            if (c.id == id)
                return &c;
    return nullptr;
}

QString TCategoryEditorModel::label(const QString& kind, const QString& field) const
{
    const QString l = m_sources.fieldLabel ? m_sources.fieldLabel(kind, field, m_language) : QString();
    return l;
}

QVector<TCategoryFieldItem> TCategoryEditorModel::FieldsOf(int id) const
{
    QVector<TCategoryFieldItem> out;
    const TCategoryNode* cat = Category(id);
    if (!cat || !m_sources.fieldNames || !m_sources.fieldNames(cat->kind))
        return out;
    try {
        platform::SqlConnection db(m_database, platform::TConnectMode::cmRead);
        db.open();
        platform::SqlRecordset rs =
            db.select(QStringLiteral("SELECT GlobalFieldName FROM ChampsCat WHERE IdCat=? ORDER BY Position"), {id});
        for (; !rs.eof(); rs.next()) {
            const QString name = rs.value(0).toString();
            const QString l = label(cat->kind, name);
            out.push_back({name, l.isEmpty() ? name : l});
        }
    } catch (const std::exception&) {
    }
    return out;
}

QVector<TCategoryFieldItem> TCategoryEditorModel::CandidateFields(const QString& kind) const
{
    QVector<TCategoryFieldItem> out;
    const std::optional<QStringList> names = m_sources.fieldNames ? m_sources.fieldNames(kind) : std::nullopt;
    if (!names)
        return out;
    const QStringList hidden = m_sources.hiddenFields ? Lower(m_sources.hiddenFields(kind)) : QStringList();
    for (const QString& name : *names) {
        if (hidden.contains(name.toLower()))
            continue;
        const QString l = label(kind, name);
        out.push_back({name, l.isEmpty() ? name : l});
    }
    return out;
}

QVector<TCategoryFieldItem> TCategoryEditorModel::FreeFields(const QString& kind, const QStringList& taken) const
{
    const QStringList lower = Lower(taken);
    QVector<TCategoryFieldItem> out;
    for (const TCategoryFieldItem& f : CandidateFields(kind))
        if (!lower.contains(f.name.toLower()) && !label(kind, f.name).isEmpty())
            out.push_back(f);
    return out;
}

int TCategoryEditorModel::RecordInsertPosition(const QString& kind, const QVector<TCategoryFieldItem>& available,
                                               const QString& field) const
{
    const QVector<TCategoryFieldItem> all = CandidateFields(kind);
    auto order = [&all](const QString& name) {
        for (int i = 0; i < all.size(); ++i)
            if (all[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return int(all.size());
    };
    const int moved = order(field);
    for (int i = 0; i < available.size(); ++i)
        if (order(available[i].name) > moved)
            return i;
    return int(available.size());
}

bool TCategoryEditorModel::CanEdit(int id) const
{
    const TCategoryNode* c = Category(id);
    return c && !c->locked;
}

bool TCategoryEditorModel::Changed(int id, const QStringList& fields) const
{
    QStringList stored;
    for (const TCategoryFieldItem& f : FieldsOf(id))
        stored << f.name;
    return stored.join(QLatin1Char(',')) != fields.join(QLatin1Char(','));
}

int TCategoryEditorModel::Create(const QString& kind, const QString& name, const QStringList& fields, QString* error)
{
    if (name.trimmed().isEmpty() || !KindCodes().contains(kind, Qt::CaseInsensitive))
        return 0;
    int id = 0;
    try {
        platform::SqlConnection db(m_database);
        db.open();
        platform::SqlTransaction t(db);
        db.execute(QStringLiteral("INSERT INTO Categories (CodeTabAssoc, VerouOrvo) VALUES (?, 0)"), {kind});
        id = int(db.lastInsertRowId());
        db.execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) SELECT DISTINCT "
                                  "?, [Language], 3, ? FROM FieldList_Users"),
                   {id, name});
        WriteFields(db, id, fields);
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return 0;
    }
    Load(error);
    return id;
}

bool TCategoryEditorModel::Modify(int id, const QStringList& fields, QString* error)
{
    if (!CanEdit(id))
        return false;
    if (!Changed(id, fields))
        return true;
    try {
        platform::SqlConnection db(m_database);
        db.open();
        platform::SqlTransaction t(db);
        db.execute(QStringLiteral("DELETE FROM ChampsCat WHERE IdCat=?"), {id});
        WriteFields(db, id, fields);
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return true;
}

bool TCategoryEditorModel::Rename(int id, const QString& name, QString* error)
{
    if (!CanEdit(id) || name.trimmed().isEmpty())
        return false;
    try {
        platform::SqlConnection db(m_database);
        db.open();
        db.execute(QStringLiteral("UPDATE NameEntity SET DisplayLabel=? WHERE IDEntity=? AND TypeEntity=3 AND Langue=?"),
                   {name, id, m_language});
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return Load(error);
}

bool TCategoryEditorModel::Remove(int id, QString* error)
{
    if (!CanEdit(id))
        return false;
    try {
        platform::SqlConnection db(m_database);
        db.open();
        platform::SqlTransaction t(db);
        db.execute(QStringLiteral("DELETE FROM Categories WHERE IdCat=?"), {id});
        db.execute(QStringLiteral("DELETE FROM ChampsCat WHERE IdCat=?"), {id});
        db.execute(QStringLiteral("DELETE FROM NameEntity WHERE IDEntity=? AND TypeEntity=3"), {id});
        t.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = Message(e);
        return false;
    }
    return Load(error);
}

} // namespace fer
