// A project repaired as it opens is written under its recovery name and read
// again from there: it reopens on a configuration database of its own, open,
// and calculates as the same file opened afresh.
#include "sample_sizing_fixture.h"

#include "catalogues/classe_conso.h"
#include "document/record_store.h"
#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "records/rec_cir.h"

#include <QFileInfo>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

struct TCircuitFigures {
    QString mark, cable;
    float ib = 0, du = 0;
    uint8_t state = 0;
    bool operator==(const TCircuitFigures&) const = default;
};

std::vector<TCircuitFigures> Figures(TMDIChild& doc)
{
    std::vector<TCircuitFigures> out;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        doc.LitCir(i, r);
        out.push_back({r.DataSais.RepCir.text(), r.DataResult.Cable.text(), r.DataResult.IBC, r.DataResult.DUTotal,
                       r.DataResult.EtatCir});
    }
    return out;
}

TEST_F(SampleSizing, ARepairedProjectReopensOnItsOwnDatabaseAndCalculatesAsWhenOpenedAfresh)
{
    Open("Exemple");
    const QString file = doc->FileName();
    // C3 hung on a board that does not exist.
    {
        TListCircuits& cirs = doc->Circuits();
        const int i = cirs.NoItem(QStringLiteral("C3"));
        TRecCir r{};
        cirs.GetItems(i, r);
        r.DataSais.TabAmont.setText(QStringLiteral("TGBX"));
        ASSERT_TRUE(TRecordStore(*doc).WriteRecord(cirs, i, &r));
        QString same;
        ASSERT_TRUE(doc->WriteFile(same));
        doc.reset();
    }
    // Every box answered with its first choice: "Réparer les éléments endommagés".
    QStringList said;
    platform::DialogTestHook::setHandler([&said](const platform::DialogSnapshot& s) {
        said << s.instruction + QLatin1Char(' ') + s.content;
        return platform::DialogAnswer{platform::kTaskDialogFirstCustomResult, std::nullopt, QString()};
    });
    OpenFile(file);
    const QString repaired = QFileInfo(file).dir().filePath(QStringLiteral("Exemple[RECUP].afr"));
    ASSERT_EQ(doc->FileName(), repaired);
    for (const QString& s : said)
        EXPECT_FALSE(s.contains(QStringLiteral("closed"))) << s.toStdString();
    ASSERT_TRUE(doc->CfgConnection() && doc->CfgConnection()->isOpen());
    ASSERT_TRUE(doc->DB_CFG && doc->DB_CFG->isOpen());
    // What the window reads of it as it shows it: the consumption classes.
    const QString classes = TClasseConso().ListeOfClassesConso(doc.get(), QString(), 255, true, QString(), false);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrYes, std::nullopt, QString()};
    });
    CalculGlobalAffaire(*doc, false, false);
    const std::vector<TCircuitFigures> afterRepair = Figures(*doc);
    doc.reset();

    OpenFile(repaired);
    EXPECT_EQ(TClasseConso().ListeOfClassesConso(doc.get(), QString(), 255, true, QString(), false), classes);
    CalculGlobalAffaire(*doc, false, false);
    const std::vector<TCircuitFigures> afresh = Figures(*doc);
    ASSERT_EQ(afterRepair.size(), afresh.size());
    for (size_t i = 0; i < afresh.size(); ++i) {
        SCOPED_TRACE(afresh[i].mark.toStdString());
        // The circuits of the file are sized (the repair's own feeder of the
        // recovery board has nothing to size).
        if (afresh[i].mark != QLatin1String("[RECUP]")) {
            EXPECT_FALSE(afresh[i].cable.startsWith(QStringLiteral("Erreur")));
        }
        EXPECT_EQ(afterRepair[i], afresh[i]);
    }
}

} // namespace
