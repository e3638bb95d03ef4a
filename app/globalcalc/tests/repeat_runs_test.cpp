// A second calculation of a project no one changed gives every circuit,
// board and supply the figures the first gave: nothing is kept from the run
// before, and nothing depends on what was calculated last.
#include "sample_sizing_fixture.h"

#include "boards/board_list.h"
#include "catalogues/puis_std.h"
#include "circuits/style_names.h"
#include "editing/circuit_insertion.h"
#include "globalcalc/calc_global.h"
#include "services/main_window_services.h"
#include "sources/source.h"
#include "sources/source_dialog.h"

#include <QByteArray>
#include <QMap>

using namespace fer;
using namespace fer::test;

namespace {

// The records a run leaves, by kind and reference; the times of the writes are no result.
QMap<QString, QByteArray> Results(TMDIChild& doc)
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
    if (doc.FNormale)
        out[QStringLiteral("supply")] =
            QByteArray(reinterpret_cast<const char*>(&doc.FNormale->FData), sizeof doc.FNormale->FData);
    return out;
}

// The offsets of the bytes that differ, by record.
QStringList Differences(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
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

struct RepeatRuns : SampleSizing {
    std::optional<TProgramServicesScope> program;
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        program.emplace();
    }
    void TearDown() override
    {
        doc.reset();
        ExecGenForm = nullptr;
        program.reset();
        SampleSizing::TearDown();
    }
    void Twice()
    {
        CalculGlobalAffaire(*doc, false, false);
        const QMap<QString, QByteArray> first = Results(*doc);
        CalculGlobalAffaire(*doc, false, false);
        const QStringList differing = Differences(first, Results(*doc));
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
    }
};

TEST_F(RepeatRuns, TheSamplesGiveTheSameFiguresTwice)
{
    for (const char* sample : {"Exemple", "Exemple2"}) {
        SCOPED_TRACE(sample);
        Open(sample);
        Twice();
    }
}

// A new project: its supply's single-core link is chosen among single-core
// cables whatever circuit was sized before it, and each circuit's cumulated
// factor is that of the factors its own run settled on.
TEST_F(RepeatRuns, ANewProjectGivesTheSameFiguresTwice)
{
    const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    const QDir cfg(Folders().GetRepCFG());
    for (const char* name : {"Pravelo.wpa", "Pravelo.sty", "Pravelo.bib"}) {
        QFile::remove(cfg.filePath(QLatin1String(name)));
        ASSERT_TRUE(QFile::copy(stage.filePath(QLatin1String(name)), cfg.filePath(QLatin1String(name)))) << name;
    }
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetPuissance(400);
        return true;
    };
    doc = std::make_unique<TMDIChild>();
    doc->ShowSourceDialog = [](TSource& source, bool nouvelle) { return source.Show(nouvelle); };
    doc->SetFileName(QString());
    ExecGenForm = nullptr;
    // A motor, lighting, socket outlets, heating and a sub-board, as typed on the sheet.
    const struct {
        int kind;
        const char* conso;
        TContenu contenu;
        float length;
    } circuits[] = {{1, "15kW", TContenu::tc3PT, 60},  {3, "2kW", TContenu::tcPNT, 35},
                    {2, "16A", TContenu::tcPNT, 25},   {4, "9kW", TContenu::tc3PNT, 40},
                    {6, "30kW", TContenu::tc3PNT, 30}, {3, "1kW", TContenu::tcPNT, 80}};
    for (const auto& c : circuits) {
        const int no = CirNew(*doc, BuiltInStyleName(c.kind, false));
        ASSERT_GT(no, 0);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(no, rec));
        rec.DataSais.Consommation.setText(QLatin1String(c.conso));
        rec.DataSais.CabContenu = c.contenu;
        rec.DataSais.Longueur = c.length;
        rec.DataSais.Dist1erRecep = c.length;
        rec.DataResult.EtatCir = 2;
        if (doc->PuisStd)
            doc->PuisStd->SetIB(rec, false);
        ASSERT_TRUE(doc->EcritCir(no, rec, false, nullptr));
    }
    Twice();
}

} // namespace
