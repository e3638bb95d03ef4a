// The cable-route folio ("Cheminements", model 45) printed alone from the
// sample with a network TGBT → J (3, 4, 0), J → R1 (0, 0, 12), J → R2
// (6, 8, 0) in the oblique view: one PDF page naming the points, and the
// same page exported as a DXF drawing whose three segments are lines of
// the network's proportions; printing leaves the project as it was.
#include "route_records.h"
#include "document/record_store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "printing_fixture.h"
#include "records/rec_chem.h"
#include "settings/export_graph_form.h"
#include "helpers/dxf_export_flag.h"
#include "studies/routes/list_chemins.h"

#include <QDir>
#include <QProcess>

#include <cmath>

using namespace fer;

namespace {

constexpr int kRouteModel = 45;

class RouteFolio : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // No printer: the print goes to the project's PDF.
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    // The three routes, their end points placed, written through the route list.
    void addNetwork(TMDIChild& child)
    {
        test_support::AddRoutes(child, {{"TGBT", "J", 3, 4, 0, 3, 4, 0, 0},
                                        {"J", "R1", 0, 0, 12, 3, 4, 12, 1},
                                        {"J", "R2", 6, 8, 0, 9, 12, 0, 1}});
        if (HasFatalFailure())
            return;
        child.FRecCan.Origine = QStringLiteral("TGBT");
        TOptCalcul k = child.FOptCalc;
        k.OptChemin.Vue3D = 1;
        k.OptChemin.zProjection = 30;
        k.OptChemin.AvecLieux = true;
        k.OptChemin.VueComplete = true;
        k.OptChemin.FactZoom = 100;
        k.OptChemin.xOrg = 0;
        k.OptChemin.zOrg = 0;
        child.SetOptCalc(k);
    }
    void printAlone(TMDIChild& child)
    {
        fer::test_support::SetModelAlone(child, kRouteModel);
    }
    static QString run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    }
};

} // namespace

TEST_F(RouteFolio, TheDiagramPrintsOnOnePageAndExportsItsSegmentsAsLines)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    addNetwork(child);
    printAlone(child);
    child.SetAffModified(false);
    const TOptCalcul options = child.FOptCalc;
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePrintExecute(child);
    const QString pdf = projects + QStringLiteral("Exemple.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << dialogs.join(QLatin1Char('|')).toStdString();
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* name : {"TGBT", "J", "R1", "R2"})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(name)))))
            << name << "\n" << text.toStdString();
    // The view and the project are as they were.
    EXPECT_EQ(std::memcmp(&child.FOptCalc, &options, sizeof options), 0);
    EXPECT_FALSE(child.AffModified());

    // The same page as one DXF drawing: among its lines, three whose
    // lengths stand as the projected segments do (oblique view at 30°:
    // (3 + 4 cos 30, 4 sin 30), (0, 12), (6 + 8 cos 30, 8 sin 30)).
    const QString folder = projects + QStringLiteral("dxf/");
    w.RunExportGraphDialog = [&](TExportGraphFrm& d) {
        d.Model.Folder = folder;
        d.Model.Prefix = QStringLiteral("CH_");
        d.Model.FormatIndex = 2;
        d.Model.DxfFiles = dxfUnSeulFichier;
        // The model alone, without cover nor list of sheets.
        d.Model.Documents = {TExportDocNode{false, kRouteModel, QStringLiteral("Cheminements"), 17}};
        d.Model.SelectDocument(0);
        d.Model.PageGarde = false;
        d.Model.ListeFolios = false;
        return d.Model.Ok(nullptr) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    w.ActImpExpGraphExecute(&child);
    const QStringList files = QDir(folder).entryList({QStringLiteral("CH_*.dxf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1) << QDir(folder).entryList().join(QLatin1Char(' ')).toStdString();
    const QString lines = run(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"),
                               QStringLiteral("import sys, ezdxf, math\nd = ezdxf.readfile(sys.argv[1])\n"
                                              "for e in d.modelspace().query('LINE'):\n"
                                              "    s, t = e.dxf.start, e.dxf.end\n"
                                              "    print('%.6f' % math.hypot(t.x - s.x, t.y - s.y))\n"),
                               folder + files[0]});
    std::vector<double> lengths;
    for (const QString& l : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lengths.push_back(l.toDouble());
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double trunk = std::hypot(3 + 4 * c, 4 * s), up = 12, branch = std::hypot(6 + 8 * c, 8 * s);
    bool found = false;
    for (const double a : lengths)
        for (const double b : lengths)
            for (const double e : lengths)
                if (a > 0 && std::abs(b / a - up / trunk) < 0.02 && std::abs(e / a - branch / trunk) < 0.02)
                    found = true;
    EXPECT_TRUE(found) << lines.toStdString();
}
