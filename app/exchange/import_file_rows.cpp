/*
 * Prepares a file's rows for the import by finding where they end, moving or removing associated
 * circuits and reading cells. Cells are held by position, and the model's field list turns a name
 * into a column. The optional line numbers follow each move or removal so that they stay in step
 * with the rows.
 */
#include "exchange/import_file_rows.h"

#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"

#include <algorithm>

namespace fer {

int TrimEmptyGridRows(const TExchangeRows& rows)
{
    auto empty = [&rows](int row1) {
        for (const QString& c : rows[row1 - 1])
            if (!c.trimmed().isEmpty())
                return false;
        return true;
    };
    const int last = int(rows.size());
    if (last == 0)
        return 0;
    if (!empty(last))
        return last;
    if (last == 1)
        return 0;
    int low = 1, high = last;
    while (high > low + 1) {
        // The halving takes the rows after an empty one to be empty too. With 8 rows, 1 to 5
        // filled, it probes 4, 6 and 5 and returns 5; were row 4 empty, it would return 3 even
        // with row 5 filled.
        const int probe = low + std::max((high - low) / 2, 1);
        if (empty(probe))
            high = probe;
        else
            low = probe;
    }
    // The loop never probes row 1, so it is tested here before 1 is returned.
    return low == 1 && empty(1) ? 0 : low;
}

namespace {

// The model's column of field `name` (letter case ignored), -1 when none.
int columnOf(const QStringList& fields, const QString& name)
{
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString cellAt(const QStringList& row, int column)
{
    // Column -1 and a row shorter than the model both read as empty.
    return column >= 0 && column < row.size() ? row[column].trimmed() : QString();
}

} // namespace

QString ImportRowCell(const QStringList& row, const QStringList& fields, const QString& name)
{
    return cellAt(row, columnOf(fields, name));
}

void MoveAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, std::vector<int>* lines)
{
    if (!fields.contains(QStringLiteral("Style"), Qt::CaseInsensitive) ||
        !fields.contains(QStringLiteral("TypRecepteur"), Qt::CaseInsensitive))
        return;
    TExchangeRows main, associated;
    std::vector<int> mainLines, associatedLines;
    const int style = columnOf(fields, QStringLiteral("Style")), kind = columnOf(fields, QStringLiteral("TypRecepteur"));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const bool isAssociated = cellAt(row, style).isEmpty() || cellAt(row, kind) == QLatin1String("11");
        (isAssociated ? associated : main) << row;
        if (lines && size_t(r) < lines->size())
            (isAssociated ? associatedLines : mainLines).push_back((*lines)[size_t(r)]);
    }
    rows = main + associated;
    if (lines) {
        *lines = mainLines;
        lines->insert(lines->end(), associatedLines.begin(), associatedLines.end());
    }
}

int DropAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, bool byGuid,
                              const std::function<bool(const QString&)>& associatedGuid, std::vector<int>* lines)
{
    int removed = 0;
    const int style = columnOf(fields, QStringLiteral("Style")), kind = columnOf(fields, QStringLiteral("TypRecepteur")),
              id = columnOf(fields, QStringLiteral("GUID"));
    // Going from the last row down keeps the remaining indexes valid after a removal.
    for (int r = int(rows.size()) - 1; r >= 0; --r) {
        const QStringList& row = rows[r];
        if (!cellAt(row, style).isEmpty())
            continue;
        // A blank type also reads as 0, so 0 alone does not remove a row: its identifier must be
        // known as an associated circuit's.
        const int type = cellAt(row, kind).toInt();
        const QString guid = cellAt(row, id);
        if (type == 11 || (type == 0 && byGuid && !guid.isEmpty() && associatedGuid && associatedGuid(guid))) {
            rows.removeAt(r);
            if (lines && size_t(r) < lines->size())
                lines->erase(lines->begin() + r);
            ++removed;
        }
    }
    return removed;
}

std::unique_ptr<TJvKprFerDataset> NewKindDataset(const QString& code)
{
    // The caller owns the new dataset; an unknown code gives null.
    for (const TRecordDatasetDefinition& def : RecordDatasetDefinitions())
        if (code.compare(QLatin1String(def.signature), Qt::CaseInsensitive) == 0)
            return CreateRecordDataset(QLatin1String(def.name));
    return nullptr;
}

QString KindDisplayName(int kind)
{
    static const char* const names[] = {"informations", "sources", "tableaux", "canalisations préfabriquées",
                                        "circuits", "chemins de câbles", "paramètres", "ASI"};
    return kind >= 0 && kind < 8 ? QString::fromUtf8(names[kind]) : QString();
}

} // namespace fer
