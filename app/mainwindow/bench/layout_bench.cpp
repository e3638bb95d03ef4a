// The layout import of a generated CSV archive of 200 boards, 5,000 circuits
// and 15,000 receivers, against its goals: unpacked, read and imported into a
// project that has only its main board (10 s), then the same archive imported
// again, every row matched (10 s). Five runs of each, min, median and max shown.
#include "exchange/layout/implant_form_model.h"
#include "platform/dialogs/unattended.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/project_layout_import.h"
#include "circuits/list_circuits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace fer;
using namespace fer::bench;

namespace {

// Writes a synthetic installation as three semicolon-separated tables and an INI file, zips them,
// and times the layout import of that zip. MakeArchive runs once and its zip serves every run.
// Import then drives the form model as far as Confirm without showing a form here, inside one undo
// step. Each run of main builds a new project and imports twice: the first pass meets a project
// without the archive's boards, the second finds what the first one left. A failed first import or
// a circuit count that moves on the second pass raises failures, which sets the exit code.
const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

// Builds one line of n fields from a sparse list of cells. Column numbers start at 1, so each must
// lie in 1 to n; fields not listed stay empty but keep their separator. Row(4, {{2, "x"}}) gives
// ";x;;". Values are not quoted, so one holding a semicolon would shift the columns after it.
QString Row(int n, const std::vector<std::pair<int, QString>>& cells)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString();
    for (const auto& [col, value] : cells)
        out[col - 1] = value;
    return out.join(QLatin1Char(';'));
}

// The archive: TGBT on the supply, 199 boards each fed from TGBT, 4,801
// final circuits shared out over the 200 boards, 3 receivers a final circuit
// but for one in three, which has 4 (15,000 in all with the rounding below).
QString MakeArchive(const QString& folder)
{
    QStringList tab{QStringLiteral("header")}, cir{QStringLiteral("header")}, rec{QStringLiteral("header")};
    tab << Row(24, {{1, "TGBT"}, {2, "Tableau général"}, {4, "SOURCE"}, {14, "1"}});
    for (int b = 1; b < 200; ++b) {
        const QString board = QStringLiteral("TD%1").arg(b);
        // Column 4 holds the reference of the feeder that the next statement adds to TGBT: board
        // TD7 carries F7, and circuit F7 is a row of TGBT. The two must stay equal for the board
        // to be tied to its circuit.
        tab << Row(
            24, {{1, board}, {2, QStringLiteral("Tableau %1").arg(b)}, {4, QStringLiteral("F%1").arg(b)}, {14, "1"}});
        cir << Row(29, {{1, "TGBT"},
                        {2, QStringLiteral("F%1").arg(b)},
                        {3, QStringLiteral("Départ %1").arg(b)},
                        {5, "4"},
                        {6, "1"},
                        {8, QString::number(10000 + b * 10)},
                        {19, "6"},
                        {29, "N"}});
    }
    int receivers = 0;
    const int finals = 5000 - 199;
    for (int c = 0; c < finals; ++c) {
        // The finals go round the boards in turn. c = 0, 200, ... 4800 fall on TGBT, which gets 25
        // finals besides its 199 feeders; each other board gets 24, and 25 + 199 * 24 = 4801.
        const QString board = c % 200 == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(c % 200);
        const QString ref = QStringLiteral("C%1").arg(c + 1);
        cir << Row(29, {{1, board},
                        {2, ref},
                        {3, QStringLiteral("Prises %1").arg(c + 1)},
                        {5, "6"},
                        {6, "1"},
                        {7, QString::number(5000 + c % 700)},
                        {8, QString::number(9000 + c % 900)},
                        {19, "2"},
                        {29, "N"}});
        // Gives a fourth receiver while three for each remaining circuit would still end below
        // 15,000. At c = 0 the forecast is 3 * 4801 = 14403, and each fourth receiver raises it by
        // one, so the first 597 circuits get 4 and the others 3: 2388 + 12612 = 15000.
        const int count = receivers + 3 * (finals - c) < 15000 ? 4 : 3;
        for (int k = 0; k < count && receivers < 15000; ++k) {
            ++receivers;
            // A receiver names its circuit by board and reference together, so columns 3 and 4
            // must repeat columns 1 and 2 of the circuit row.
            rec << Row(23, {{2, QString::number(receivers)},
                            {3, board},
                            {4, ref},
                            {6, "2"},
                            {8, "10A"},
                            {9, "0.8"},
                            {10, "0.5"},
                            {11, "0.9"},
                            {12, "6"}});
        }
    }
    const auto write = [&](const char* name, const QStringList& lines) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        f.open(QIODevice::WriteOnly);
        f.write(platform::toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return f.fileName();
    };
    const QStringList files{
        write("Tableau.csv", tab), write("Circuit.csv", cir), write("Recept.csv", rec),
        write("DEFAUT.INI", {QStringLiteral("[Unite_choisie]"), QStringLiteral("Valeur_unite=mm")})};
    const QString zip = QDir(folder).filePath(QStringLiteral("Grand.zip"));
    platform::ZipFiles(zip, folder, files);
    std::printf("archive: %lld boards, %lld circuits, %d receivers\n", qlonglong(tab.size() - 1),
                qlonglong(cir.size() - 1), receivers);
    return zip;
}

bool Import(TMDIChild& child, const QString& zip)
{
    TImplantFormModel model(&child, TImplantMode::Layout);
    TCfgImportImpl cfg;
    cfg.FilePath = zip;
    model.SetConfig(cfg);
    QString error;
    // Loading comes before the undo step is opened, so the early return on a failed load leaves no
    // step open on the project.
    if (!model.LoadImportFile(&error)) {
        std::printf("%s\n", qPrintable(error));
        return false;
    }
    child.BeginUndo(QStringLiteral("Importation Implantation"));
    model.Confirm();
    child.EndUndo();
    return model.Imported;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(kStage);
    platform::Unattended::setActive(true);
    InstallLayoutImportHost();
    QTemporaryDir dir;
    const QString zip = MakeArchive(dir.path());
    std::vector<double> first, again;
    int circuits = 0;
    for (int run = 0; run < 5; ++run) {
        // A new project for each run, since the previous one already holds the imported rows.
        // Making it stays outside the timed part.
        auto p = std::make_unique<TGeneratedProject>();
        OpenGeneratedProject(*p);
        GenerateBoards(*p, 0);
        auto t0 = Clock::now();
        if (!Import(p->child, zip))
            ++failures;
        first.push_back(Ms(Clock::now() - t0));
        circuits = p->child.Circuits().Count();
        t0 = Clock::now();
        // The result is not looked at here; the check is the circuit count below, which must stay
        // as the first import left it. Rows added a second time would change it.
        Import(p->child, zip);
        again.push_back(Ms(Clock::now() - t0));
        if (p->child.Circuits().Count() != circuits)
            ++failures;
    }
    std::printf("project after the import: %d circuits\n", circuits);
    PrintRuns("import into an empty project", first);
    Report("layout import of 200 boards, 5,000 circuits", Median(first), 10000);
    PrintRuns("re-import, every row matched", again);
    Report("layout re-import of the same archive", Median(again), 10000);
    return failures == 0 ? 0 : 1;
}
