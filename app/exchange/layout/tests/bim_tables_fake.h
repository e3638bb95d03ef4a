/*
 * Tests fill a list of tables with Add, then pass the object to code that reads a Jet source.
 */
#pragma once
// The tables of a BIM export as the Jet reader gives them, held in memory.
#include "platform/jet/jet_tables.h"

#include <QStringList>
#include <QVariantList>

#include <vector>

namespace fer::layout_tests {

class TBimTables : public platform::TJetTableSource {
public:
    QStringList tableNames() override
    {
        QStringList l;
        for (const platform::TJetTable& t : tables)
            l << t.name;
        return l;
    }
    bool readTable(const QString& name, platform::TJetTable& out, QString*) override
    {
        // Names match exactly, case included, and the first of two equal names wins. An unknown
        // name leaves `out` and the error untouched.
        for (const platform::TJetTable& t : tables)
            if (t.name == name) {
                out = t;
                return true;
            }
        return false;
    }
    void Add(const QString& name, const QStringList& columns, const std::vector<QVariantList>& rows)
    {
        platform::TJetTable t;
        t.name = name;
        // Columns are declared as text, but the cells keep their own QVariant types.
        for (const QString& c : columns)
            t.columns.push_back({c, platform::TJetColumnKind::Text});
        t.rows = rows;
        tables.push_back(t);
    }
    std::vector<platform::TJetTable> tables;
};

} // namespace fer::layout_tests
