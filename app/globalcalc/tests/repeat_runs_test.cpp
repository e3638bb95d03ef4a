// A second calculation of a project no one changed gives every circuit,
// board and supply the figures the first gave: nothing is kept from the run
// before, and nothing depends on what was calculated last.
#include "sample_sizing_fixture.h"
#include "stored_records.h"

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

struct RepeatRuns : SampleSizingInProgram {
    void TearDown() override
    {
        ExecGenForm = nullptr;
        SampleSizingInProgram::TearDown();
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
