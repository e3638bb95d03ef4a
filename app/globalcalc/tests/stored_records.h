#pragma once
// The records of a project as its calculation leaves them, byte for byte
// (the times of their writes left out), and where two such sets differ.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace fer::test {

// The records a run leaves, by kind and reference; the times of the writes are no result.
inline QMap<QString, QByteArray> Results(TMDIChild& doc)
{
    QMap<QString, QByteArray> out;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir rec{};
        EXPECT_TRUE(doc.LitCir(i, rec));
        rec.DataHors.CirModif = rec.DataHors.CirModifDonn = rec.DataHors.CirModifConst = 0;
        out[QStringLiteral("circuit ") + rec.DataSais.RepCir.text()] =
            QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TRecTab tab{};
        doc.Tableaux().GetItems(i, tab);
        tab.HorsData.TabModif = 0;
        out[QStringLiteral("board ") + tab.TabData.RepTab.text()] =
            QByteArray(reinterpret_cast<const char*>(&tab), sizeof tab);
    }
    auto supply = [&out](const QString& key, TRecSource s) {
        s.GenModif = 0;
        out[key] = QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    };
    if (doc.FNormale)
        supply(QStringLiteral("supply"), doc.FNormale->FData);
    if (doc.FSecours && doc.SecoursExiste())
        supply(QStringLiteral("backup supply"), doc.FSecours->FData);
    return out;
}

// The offsets of the bytes that differ, by record.
inline QStringList Differences(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
{
    QStringList out;
    EXPECT_EQ(a.keys(), b.keys());
    for (auto it = a.begin(); it != a.end(); ++it) {
        const QByteArray& x = it.value();
        const QByteArray y = b.value(it.key());
        QStringList at;
        for (int i = 0; i < x.size() && i < y.size(); ++i)
            if (x[i] != y[i])
                at << QString::number(i);
        if (!at.isEmpty())
            out << it.key() + QStringLiteral(": bytes ") + at.mid(0, 20).join(u',');
    }
    return out;
}

} // namespace fer::test
