/*
 * Counts the nested TSheetWriteBatch objects of a thread and holds at most one transaction for
 * them. JoinSheetWriteBatch begins it at the first write; the count falling to zero, a change of
 * database or FlushSheetWriteBatch commits it.
 */
#include "document/sheet_write_batch.h"

#include "platform/sql/sql_connection.h"

#include <QLoggingCategory>
#include <exception>
#include <optional>

Q_LOGGING_CATEGORY(lcSheetWrites, "ferlan.sheetwrites")

namespace fer {

namespace {

struct TOpenBatch {
    int Depth = 0;
    platform::SqlConnection* Db = nullptr;
    std::optional<platform::SqlTransaction> Transaction;
};

TOpenBatch& OpenBatch()
{
    thread_local TOpenBatch batch;
    return batch;
}

// What the batch holds goes to its database.
void CommitBatch(TOpenBatch& batch)
{
    if (!batch.Transaction)
        return;
    try {
        // Db is a plain pointer, so the connection object must still exist here; on a closed one
        // no commit is tried.
        if (batch.Db->isOpen())
            batch.Transaction->commit();
    } catch (const std::exception& e) {
        qCWarning(lcSheetWrites).noquote()
            << QStringLiteral("Fiches armoire : %1").arg(QString::fromUtf8(e.what()));
    }
    // Reached after a failed commit too, so the next join starts with no transaction.
    batch.Transaction.reset();
    batch.Db = nullptr;
}

} // namespace

TSheetWriteBatch::TSheetWriteBatch() { ++OpenBatch().Depth; }

TSheetWriteBatch::~TSheetWriteBatch()
{
    TOpenBatch& batch = OpenBatch();
    // Depth falling from 2 to 1 commits nothing, from 1 to 0 it does.
    if (--batch.Depth == 0)
        CommitBatch(batch);
}

void FlushSheetWriteBatch() { CommitBatch(OpenBatch()); }

void JoinSheetWriteBatch(platform::SqlConnection& db)
{
    TOpenBatch& batch = OpenBatch();
    if (batch.Depth == 0)
        return;
    // The engine may have ended the transaction by itself (disk full, I/O):
    // the next sheet begins another.
    if (batch.Transaction && (batch.Db != &db || !db.inTransaction()))
        CommitBatch(batch);
    if (batch.Transaction)
        return;
    batch.Transaction.emplace(db);
    batch.Db = &db;
}

} // namespace fer
