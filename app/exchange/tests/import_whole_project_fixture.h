#pragma once
// The import of the whole-project tests: a model run from its dialog or as
// the opening of a project runs it, the project's circuits by mark, rows
// with a cell changed, and the project saved and read again whole.
#include "circuits/list_circuits.h"
#include "exchange/impexp_models.h"
#include "import_kinds_fixture.h"
#include "projectwindow/log_dial.h"

#include <QMap>
#include <gtest/gtest.h>

#include <algorithm>

namespace fer::test {

inline const QStringList kBoardFields = {"GUID", "RepTab", "CircAmontN", "DesiTab"};
inline const QStringList kCircuitFields = {"GUID",         "TabAmont",    "RepCir",  "Consommation", "Longueur", "JdbAmont",
                                    "TypRecepteur", "ProtCalibre", "RepAval", "JdBAval",      "ModeCir"};

struct ImportWholeProject : ImportKinds {
    // Runs the import of model `name` from its dialog, or as the opening of
    // a project runs it (the project being read: its lists carry no rename);
    // what it refused or could not do.
    QStringList import(const QString& name, bool atOpening)
    {
        Doc().LogDial()->Clear();
        if (!atOpening) {
            run(name, 1);
            return QStringList();
        }
        QStringList problems;
        const TDocState state = Doc().DocState();
        Doc().SetDocState(tsInitialize);
        ImportExportAveugle(Doc(), name, kAveugleAuto, nullptr, false, &problems);
        Doc().SetDocState(state);
        return problems;
    }
    // Every circuit of the project, by mark: its board and the distribution it feeds.
    QMap<QString, std::pair<QString, QString>> circuits()
    {
        QMap<QString, std::pair<QString, QString>> out;
        for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
            TRecCir c{};
            Doc().LitCir(i, c);
            out.insert(c.DataSais.RepCir.text(), {c.DataSais.TabAmont.text(), c.CtrlX2.RepAval.text()});
        }
        return out;
    }
    QList<QStringList> rowsWith(QList<QStringList> rows, int keyColumn, const char* key, int column,
                                const QString& value)
    {
        for (QStringList& r : rows)
            if (r.value(keyColumn) == QLatin1String(key))
                r[column] = value;
        return rows;
    }
    bool shownSays(const char* text)
    {
        return std::any_of(shown.begin(), shown.end(),
                           [text](const QString& s) { return s.contains(QString::fromUtf8(text)); });
    }
    // The project saved and read again whole: no repair, every circuit on a distribution of the project.
    void readsBackWhole(int circuitCount)
    {
        const std::unique_ptr<TMDIChild> again = SavedAndReadAgain();
        EXPECT_TRUE(again->RecordRepairs().isEmpty()) << again->RecordRepairs().join('\n').toStdString();
        EXPECT_FALSE(again->OpeningTreeDamaged());
        EXPECT_EQ(again->Circuits().Count(), circuitCount);
    }
};


} // namespace fer::test
