// The import/export by model on a generated project of 5,000 circuits on 50
// boards, against its goals: the circuits written through the shipped model
// "Circuits CSV" (1 s), and the same file read back, matched, merged and
// written into the project (3 s), and the network written as its JSON model
// (1 s). Each step runs five times; min, median and max are shown.
#include "projectwindow/bench/bench_goals.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "exchange/export_by_model.h"
#include "exchange/impexp_models.h"
#include "exchange/import_by_model.h"
#include "exchange/json_network_export.h"
#include "catalogues/field_labels.h"
#include "platform/sql/sql_recordset.h"
#include "folios/exchange_printed_text.h"
#include "platform/dialogs/unattended.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/project_exchange.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

// Sends a generated project out through the exchange engines and brings it back in, timing each
// direction. The CSV export comes first because the import step edits and reads the very file it
// leaves behind; the JSON export runs in between on the same project. Export and import share one
// project adapter and one set of models, read from a copy of the program database in the project's
// folder. Errors thrown by the JSON engine raise the failures counter, which also sets the exit
// status.
const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

// The goal is compared with the median, the element at size / 2 once sorted, while minimum and
// maximum are printed to show the spread. With no runs the vector would be empty and front()
// invalid, so runs must be at least 1.
void Timed(const char* what, double goal, int runs, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        step();
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  min %.1f ms, median %.1f ms, max %.1f ms\n", ms.front(), ms[ms.size() / 2], ms.back());
    Report(what, ms[ms.size() / 2], goal);
}

void Generate(TMDIChild& child)
{
    TRecordStore store(child);
    for (int b = 0; b < 50; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(QStringLiteral("TD%1").arg(b + 1));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.HorsData.ModeTab = 1;
        store.AddRecord(child.Tableaux(), &t);
    }
    const auto circuit = [&](const QString& ref, const QString& board, uint8_t kind, const QString& aval, int c) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.RepCir.setText(ref);
        r.DataSais.TabAmont.setText(board);
        r.DataSais.TypRecepteur = kind;
        r.DataSais.ModeCir = 1;
        // Lengths go from 10 to 99, which leaves room for the import step to add or take away 1
        // without reaching zero. For c = 95 the length is 10 + 5 = 15.
        r.DataSais.Longueur = int16_t(10 + c % 90);
        r.DataSais.Consommation.setText(QStringLiteral("%1").arg(1 + c % 30));
        r.DataSais.zDesiCir.setText(QStringLiteral("Circuit %1").arg(ref));
        r.CtrlX2.RepAval.setText(aval);
        store.AddRecord(child.Circuits(), &r);
    };
    // The feeders of the 49 boards below the main one, then the final circuits.
    for (int b = 1; b < 50; ++b)
        circuit(QStringLiteral("F%1").arg(b), QStringLiteral("TD1"), 6, QStringLiteral("TD%1").arg(b + 1), b);
    // The 49 feeders belong to the 5,000, hence 4,951 final circuits. Index c = 49 is C50 on TD50,
    // and c = 50 starts again at TD1.
    for (int c = 0; c < 5000 - 49; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), QStringLiteral("TD%1").arg(c % 50 + 1), uint8_t(1 + c % 5), QString(), c);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(kStage);
    // The checks after an import answer their own questions.
    platform::Unattended::setActive(true);
    InstallExchangePrintedText();
    TGeneratedProject p;
    OpenGeneratedProject(p);
    Generate(p.child);
    const QString fbt = p.dir.filePath(QStringLiteral("Pravelo.fbt"));
    // The connection is opened on this copy, so the staged database itself stays out of the run.
    QFile::copy(kStage + QStringLiteral("/share/ferlan/Config/Pravelo.fbt"), fbt);
    platform::SqlConnection db(fbt);
    db.open();
    TImpExpModels models(db, QStringLiteral("FRA"));
    const std::optional<TImpExpModel> model = models.ModelNamed(QStringLiteral("Circuits CSV"));
    if (!model) {
        std::printf("no model \"Circuits CSV\" in the staged program database\n");
        return 1;
    }
    TProjectExchange project(p.child);
    // The path is worked out once here; the size report and the import step rely on the export
    // writing to this same file.
    const QString file = ExchangeKindFileName(*model, 4, project.ProjectFolder());
    Timed("5,000 circuits on 50 boards written to CSV", 1000, 5, [&] {
        TExportByModel exporter(project, models, QStringLiteral("FRA"));
        exporter.ShowMessage = [](const QString& m) { std::printf("  %s\n", qPrintable(m)); };
        exporter.Execute(*model, false);
    });
    std::printf("  (%lld bytes in %s)\n", static_cast<long long>(QFileInfo(file).size()), qPrintable(file));
    // The supply's lists as the program database ships them.
    const auto list = [&](const char* field) {
        // The field name is bound as a parameter. When no row matches, the caller gets an empty
        // list rather than an error.
        platform::SqlRecordset rs = db.select(QStringLiteral("SELECT PickList FROM FieldList_Orvo WHERE TableName = 'GEN' "
                                                             "AND FieldName = ? AND Language = 'FRA'"),
                                              {QString::fromLatin1(field)});
        return rs.eof() ? QStringList() : PickListLines(rs.value(0).toString());
    };
    const QStringList frequencies = list("Frequence"), cprClasses = list("CodeCPRCable");
    const QString json = p.dir.filePath(QStringLiteral("reseau.json"));
    Timed("the network of 5,000 circuits written as JSON", 1000, 5, [&] {
        // An exception must not leave the timed step, or it would end the program. It is printed
        // and counted instead, so a failing export can add one failure per run, and its time is
        // still recorded.
        try {
            TJsonNetworkExport engine(p.child, frequencies, cprClasses);
            engine.ExportNetwork();
            engine.SaveJSONFile(json);
        } catch (const std::exception& e) {
            std::printf("  %s\n", e.what());
            ++failures;
        }
    });
    std::printf("  (%lld bytes in %s)\n", static_cast<long long>(QFileInfo(json).size()), qPrintable(json));
    int updated = 0;
    bool flip = false;
    Timed("the same file read, matched, merged and written back", 3000, 5, [&] {
        // Every run changes every length (up, then down), so that each run writes all circuits back.
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        QByteArray data = f.readAll();
        f.close();
        // The direction turns at each run: a length of 10 becomes 11 in the first, 10 again in the
        // second, and after five runs stands at 11. Without a change there would be no new length
        // to merge. This rewriting of the file is part of the measured time.
        flip = !flip;
        QList<QByteArray> lines = data.split('\n');
        // Starts at 1 to leave the heading line as it is. Lines with fewer than five cells, such
        // as the empty one after a final line break, pass through unchanged.
        for (int i = 1; i < lines.size(); ++i) {
            QList<QByteArray> cells = lines[i].split(';');
            if (cells.size() > 4)
                cells[4] = QByteArray::number(cells[4].toInt() + (flip ? 1 : -1));
            lines[i] = cells.join(';');
        }
        data = lines.join('\n');
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
        f.close();
        TImportByModel import(project, models, QStringLiteral("FRA"));
        import.ShowMessage = [](const QString& m) { std::printf("  %s\n", qPrintable(m)); };
        import.Execute(*model);
        // Keeps the highest count of the five runs, so the figure printed below does not show
        // whether a single run updated fewer circuits.
        updated = std::max(updated, import.Updated);
    });
    std::printf("  (%d circuits written back)\n", updated);
    return failures == 0 ? 0 : 1;
}
