#pragma once
// A project's records as the import fuzz test compares them: every record
// of every kind drawn, each field as the export writes its text (lists as
// codes), known by its identifier. Read from a project window before an
// import and from the project its save wrote, opened again.
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"
#include "import_fuzz_universe.h"

#include "controls/record_dataset.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace fer::test::fuzz {

struct TFuzzRecord {
    // Its identifier (upper case); the one record of a kind of one: "1".
    QString id;
    // Each field's text, by field name.
    QMap<QString, QString> cells;
    QString cell(const QString& field) const { return cells.value(field); }
};

struct TFuzzTable {
    int kind = -1;
    std::vector<TFuzzRecord> records;
    const TFuzzRecord* find(const QString& id) const
    {
        for (const TFuzzRecord& r : records)
            if (r.id == id)
                return &r;
        return nullptr;
    }
    TFuzzRecord* find(const QString& id)
    {
        for (TFuzzRecord& r : records)
            if (r.id == id)
                return &r;
        return nullptr;
    }
};

struct TFuzzState {
    std::vector<TFuzzTable> tables; // in the universe's order
    TFuzzTable* table(int kind)
    {
        for (TFuzzTable& t : tables)
            if (t.kind == kind)
                return &t;
        return nullptr;
    }
    const TFuzzTable* table(int kind) const
    {
        for (const TFuzzTable& t : tables)
            if (t.kind == kind)
                return &t;
        return nullptr;
    }
};

// The records of `project` for every kind of `kinds`.
inline TFuzzState ReadFuzzState(TExchangeProject& project, const std::vector<TFuzzKind>& kinds)
{
    TImpExpModel model;
    model.tTypFic = 1;
    model.ExpTitre = false;
    model.ExpListes = 2;
    TFuzzState state;
    for (const TFuzzKind& k : kinds) {
        TFuzzTable table;
        table.kind = k.kind;
        TJvKprFerDataset* dataset = ExchangeKindDataset(k.code);
        TJvKprFerDataset* conf = k.code == QLatin1String("CI") ? ExchangeKindDataset(QStringLiteral("CONF")) : nullptr;
        if (!dataset) {
            state.tables.push_back(table);
            continue;
        }
        QStringList fields;
        for (const TFuzzField& f : k.fields)
            fields << f.name;
        ChampsFiltres().InitNoFiltered(k.kind);
        project.FillRecordDataset(*dataset, conf, nullptr, k.kind, false);
        const TExchangeRows rows = dataset->RecordCount() > 0
                                       ? ExportKindRows(project, model, k.code, fields, *dataset, conf, QString())
                                       : TExchangeRows();
        const QString key = k.keyField();
        for (int r = 0; r < rows.size(); ++r) {
            TFuzzRecord rec;
            for (int c = 0; c < fields.size() && c < rows[r].size(); ++c)
                rec.cells.insert(fields[c], rows[r][c]);
            // A supply is the project's normal or backup one, whatever its identifier.
            rec.id = k.kind == 1     ? QStringLiteral("TYPEGEN ") + rec.cell(QStringLiteral("TypeGen"))
                     : key.isEmpty() ? QString::number(r + 1)
                                     : rec.cell(key).trimmed().toUpper();
            table.records.push_back(std::move(rec));
        }
        state.tables.push_back(std::move(table));
    }
    return state;
}

} // namespace fer::test::fuzz
