#include "settings/save_history_model.h"

#include "document/save_history.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <algorithm>

namespace fer {

TSaveHistoryModel::TSaveHistoryModel(platform::SqlConnection& db) : FDb(db)
{
    FDb.beginTransaction();
    FOpen = true;
    try {
        // A project opened before its table was completed (a database handed in directly).
        CompleteSaveHistoryTable(FDb);
        Load();
    } catch (...) {
        FDb.rollback();
        FOpen = false;
        throw;
    }
    FRowCount = int(FRows.size());
}

TSaveHistoryModel::~TSaveHistoryModel()
{
    if (FOpen)
        Reject();
}

void TSaveHistoryModel::Load()
{
    FRows.clear();
    platform::SqlRecordset rs = FDb.select(QStringLiteral("SELECT * FROM SaveHistory ORDER BY IDVersion;"));
    for (; !rs.eof(); rs.next()) {
        TSaveHistoryLine l;
        l.IDVersion = rs.asInteger(QStringLiteral("IDVersion"));
        l.ExeVersion = rs.asString(QStringLiteral("ExeVersion"));
        l.SaveType = int(rs.asInteger(QStringLiteral("SaveType")));
        l.IndiceG = rs.asString(QStringLiteral("IndiceG"));
        l.DateMaj = rs.asFloat(QStringLiteral("DateMaj"));
        l.Advancement = int(rs.asInteger(QStringLiteral("Advancement")));
        l.UserName = rs.asString(QStringLiteral("UserName"));
        l.UserInitials = rs.asString(QStringLiteral("UserInitials"));
        l.Note = rs.asString(QStringLiteral("_Note"));
        FRows.push_back(l);
    }
}

void TSaveHistoryModel::SetNote(int row, const QString& note)
{
    if (row < 0 || row >= int(FRows.size()) || FRows[size_t(row)].Note == note.left(255))
        return;
    FRows[size_t(row)].Note = note.left(255);
    FDb.execute(QStringLiteral("UPDATE SaveHistory SET _Note = ? WHERE IDVersion = ?"),
                {FRows[size_t(row)].Note, FRows[size_t(row)].IDVersion});
    FModified = true;
}

void TSaveHistoryModel::DeleteRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < 0 || *it >= int(FRows.size()))
            continue;
        FDb.execute(QStringLiteral("DELETE FROM SaveHistory WHERE IDVersion = ?"), {FRows[size_t(*it)].IDVersion});
        FRows.erase(FRows.begin() + *it);
    }
}

void TSaveHistoryModel::ClearHistory()
{
    std::vector<int> all(FRows.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    DeleteRows(all);
}

bool TSaveHistoryModel::Accept()
{
    if (int(FRows.size()) != FRowCount)
        FModified = true;
    if (FOpen) {
        FDb.commit();
        FOpen = false;
    }
    return FModified;
}

void TSaveHistoryModel::Reject()
{
    if (FOpen) {
        FDb.rollback();
        FOpen = false;
    }
}

QString SaveTypeText(int saveType)
{
    switch (saveType) {
    case 1: return QStringLiteral("Création");
    case 2: return QStringLiteral("Conversion");
    case 3: return QStringLiteral("Mise à jour");
    default: return QString();
    }
}

} // namespace fer
