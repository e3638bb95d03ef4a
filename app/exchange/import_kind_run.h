#pragma once
// What an import by model holds of one kind while it runs, and of the whole
// run between its steps: a kind's file rows (as the file gave them), the
// merged dataset of the project's records with the rows applied and the new
// records after them (for circuits with its compliance dataset), each merged
// row's marking entry, changed fields and recalculation, the lookups of the
// merged rows by identifier and reference, the names of other records the
// rows give (taken once every kind is read), and the report of its rows.
// The steps of an import read and fill these in turn: the rows read from
// the files (import_read_files.h), the matches (import_matching.h), the
// names taken and the checks (import_run_names.h, import_run_checks.h), the
// writes (import_write_runs.h).
#include "exchange/exchange_files.h"
#include "exchange/import_kind_fields.h"
#include "exchange/import_marks.h"
#include "exchange/record_names.h"

#include "controls/record_dataset.h"
#include "platform/dataset/field.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fer {

// What a kind's file gave: its rows (each with its data line in the file,
// from 1) and what the file could not give; the rows a model without
// associated circuits leaves out, which still name their records.
struct TImportedFile {
    int kind = -1;
    QString code;
    QString file;
    QStringList fields;
    TExchangeRows rows;
    std::vector<int> lines;
    TExchangeFaults faults;
    TExchangeRows leftOut;
};

struct TImportKindRun {
    TImportedFile in;
    int kind = -1;
    QString code;
    std::unique_ptr<TJvKprFerDataset> merged, conf;
    // The rows filled from the project; those after them are new records.
    int projectRows = 0;
    bool byGuid = false;
    // By merged row: its marking entry, the positions of its changed fields
    // (in the dataset and in the CONF dataset), whether one needs recalculation.
    std::vector<int> mark;
    std::vector<std::vector<std::uint16_t>> changed, changedConf;
    std::vector<bool> recalc;
    // Merged rows another row's write took the place of, or refused whole (not written).
    std::vector<bool> dropped;
    // Merged rows by identifier (RecordIdKey), by reference key (RecordKeyOf), by reference alone (RecordNameKey).
    QHash<QString, int> byId, byKey, byRef;
    QStringList report;
    // The number of codes of each field's list, and the values a text field
    // takes in the project (none: any), by field name.
    QHash<QString, int> listCounts;
    QHash<QString, std::optional<QStringList>> fieldValues;
    // The names of other records rows give their circuits (the upstream
    // busbar, the board, the distribution fed, the busbar made), taken once
    // every kind's rows are in: the merged row, the line shown, the cell, the
    // text it becomes, the field, and whether the row made the circuit.
    struct TNameGiven {
        int row1 = 0;
        int line = 0;
        QString cell;
        QString value;
        QString field;
        bool isNew = false;
    };
    std::vector<TNameGiven> busbarsGiven, namesGiven;
    // The supply modes rows give their boards, never written: a board's
    // mode follows its feeders when it is written, so each is held against
    // the feeders the rows leave it once every name is taken.
    std::vector<TNameGiven> modesGiven;
    // The circuits (receiver kinds 1 to 10) by their mark as it now stands
    // (by RecordNameKey): a circuit's mark is the project's, whatever its board.
    QHash<QString, QList<int>> circuitMarks;

    // The text of the model's column `name` in a file row, "" when the model
    // has none or the file's cell could not be read.
    QString cell(const QStringList& cells, const QString& name) const
    {
        for (int c = 0; c < in.fields.size() && c < cells.size(); ++c)
            if (in.fields[c].compare(name, Qt::CaseInsensitive) == 0)
                return cells[c] == UnreadableCellText() ? QString() : cells[c].trimmed();
        return QString();
    }
    // Where and why the cell of column `name` of data line `line` could not
    // be read; empty when it was.
    QString unreadable(int line, const QString& name) const
    {
        for (int c = 0; c < in.fields.size(); ++c)
            if (in.fields[c].compare(name, Qt::CaseInsensitive) == 0)
                return in.faults.Cell(line - 1, c);
        return QString();
    }
    bool hasColumn(const QString& name) const { return in.fields.contains(name, Qt::CaseInsensitive); }
    // The field `name` of the merged row `row1` (for CI, of its CONF row when the circuit has none).
    QString value(int row1, const QString& name) const
    {
        merged->SetRecNo(row1);
        platform::TField* f = merged->FindField(name);
        if (!f && conf && conf->RecordCount() >= row1) {
            conf->SetRecNo(row1);
            f = conf->FindField(name);
        }
        return f ? f->AsString().trimmed() : QString();
    }
    bool flag(int row1, const QString& name) const
    {
        merged->SetRecNo(row1);
        platform::TField* f = merged->FindField(name);
        return f && f->DataType() == platform::TFieldType::ftBoolean && !f->IsNull() && f->AsBoolean();
    }
    QString guidOf(int row1) const
    {
        if (kind == 7)
            return value(row1, QStringLiteral("GUIDTab"));
        if (kind == 4) {
            if (!conf || conf->RecordCount() < row1)
                return QString();
            conf->SetRecNo(row1);
            platform::TField* f = conf->FindField(QStringLiteral("GUID"));
            return f ? f->AsString().trimmed() : QString();
        }
        return value(row1, QStringLiteral("GUID"));
    }
    // The reference key parts of a merged row, and of a file row.
    QStringList keyPartsOf(int row1) const
    {
        QStringList parts;
        for (const QString& n : importfields::keyFields(code, false))
            parts << value(row1, n);
        return parts;
    }
    QStringList keyPartsOf(const QStringList& cells) const
    {
        QStringList parts;
        for (const QString& n : importfields::keyFields(code, false))
            parts << cell(cells, n);
        return parts;
    }
    // The reference key as the report and the marks write it ("C1;TGBT").
    QString keyOf(int row1) const { return keyPartsOf(row1).join(QLatin1Char(';')); }
    QString keyOf(const QStringList& cells) const { return keyPartsOf(cells).join(QLatin1Char(';')); }
    void indexRow(int row1)
    {
        const QString id = kind == 0 || kind == 6 ? QString() : RecordIdKey(guidOf(row1));
        if (!id.isEmpty() && !byId.contains(id))
            byId.insert(id, row1);
        const QString key = RecordKeyOf(keyPartsOf(row1));
        if (!byKey.contains(key))
            byKey.insert(key, row1);
        const QString ref = RecordNameKey(value(row1, importfields::referenceField(kind)));
        if (!ref.isEmpty() && !byRef.contains(ref))
            byRef.insert(ref, row1);
    }
    void grow()
    {
        const size_t n = size_t(merged->RecordCount());
        mark.resize(n, -1);
        changed.resize(n);
        changedConf.resize(n);
        recalc.resize(n, false);
        dropped.resize(n, false);
    }
    static bool isCircuitKind(int receiver) { return receiver >= 1 && receiver <= 10; }
    void noteCircuitMark(int row1)
    {
        if (kind != 4 || !isCircuitKind(value(row1, QStringLiteral("TypRecepteur")).toInt()))
            return;
        const QString ref = RecordNameKey(value(row1, QStringLiteral("RepCir")));
        if (!ref.isEmpty() && !circuitMarks[ref].contains(row1))
            circuitMarks[ref] << row1;
    }
    void forgetCircuitMark(int row1, const QString& ref)
    {
        const auto it = circuitMarks.find(RecordNameKey(ref));
        if (it != circuitMarks.end()) {
            it->removeAll(row1);
            if (it->isEmpty())
                circuitMarks.erase(it);
        }
    }
    // The first circuit other than `row1` whose mark is `ref`, 0 when none.
    int circuitHolding(const QString& ref, int row1) const
    {
        for (int r : circuitMarks.value(RecordNameKey(ref)))
            if (r != row1)
                return r;
        return 0;
    }
};

// The whole run between its steps: each kind's run, the marking list, and
// what the steps tell the later ones.
struct TImportMatches {
    std::vector<TImportKindRun> runs;
    TMarkList marks;
    // The entries of records a row was refused for (a mark held by another).
    std::vector<int> duplicateMarks;
    // The entries whose row's refusal is said already, and the line of the
    // file that named each entry.
    std::vector<int> saidMarks;
    QHash<int, int> lineOfMark;
    // The entries of records a refused row named (never deleted as
    // unmatched), and by kind the first line that could not be read and
    // named no record (0: none).
    std::vector<int> namedMarks;
    std::array<int, 8> unreadLine{};

    TImportKindRun* run(int kind)
    {
        for (TImportKindRun& r : runs)
            if (r.kind == kind)
                return &r;
        return nullptr;
    }
};

} // namespace fer
