// The load schedules of the sample's main board from its phase-balancing
// window: the grid written as a workbook, the CSV of the model "ZED IVE"
// (one heading line, one line per circuit of TGBT) and its journal line, a
// CSV that cannot be written, the template entries of the configuration
// folder and the sheet they fill, and the upload to the load-schedule
// service (none configured; a loopback service answering 200 or 500).
#include "editing/current_distrib_ops.h"
#include "exchange/exchange_history.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "printing_fixture.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/forms/equil_phase_export.h"
#include "studies/phasebalance/forms/equil_phase_dialog.h"
#include "arcflash/arc_flash_form.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "studies/common/grid_printer.h"
#include "controls/fspread8.h"
#include "studies/loadschedule/load_schedule_sheet.h"
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/loadschedule/load_schedule_csv.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "exchange/impexp_models.h"

#include "platform/registry/registry.h"
#include "platform/testing/comma_locale.h"
#include "platform/testing/interface_font.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <optional>
#include <string>
#include <type_traits>
#include <tuple>
#include <QProcess>
#include <QTabWidget>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>

using namespace fer;

namespace {

class LoadSchedule : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
        installShipped({"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups",
                        "Config/Bilan de charges.xlsx", "Config/Envoi du bilan MEA.xlsx"});
        CreateProgramModules();
        savedHook = EquilPhaseShowHook();
        savedReport = RapportDesequilibresHook();
        // The boards left unbalanced are reported, not shown.
        RapportDesequilibresHook() = [](const QString&, const QStringList&) {};
    }
    void TearDown() override
    {
        EquilPhaseShowHook() = savedHook;
        RapportDesequilibresHook() = savedReport;
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
    // A copy of the sample calculated and saved by the program itself, opened.
    TMDIChild& calculated()
    {
        const QString file = calculatedCopy();
        TMDIChild* child = shown().OpenOrCreateDocument(file, false, false);
        EXPECT_NE(child, nullptr);
        return *child;
    }
    // Runs `work` on the phase-balancing window of TGBT, closed with Cancel.
    void onTgbtWindow(TMDIChild& child, const std::function<void(TEquilPhase&)>& work)
    {
        SetTabName(child, QStringLiteral("TGBT"));
        bool shown = false;
        EquilPhaseShowHook() = [&](TEquilPhase& m) {
            shown = true;
            work(m);
            return false;
        };
        EquilibrageDistrib(&child);
        EXPECT_TRUE(shown);
    }
    static void setService(const QString& host)
    {
        platform::TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(TEquilPhaseExport::OptionsKey(), true));
        reg.WriteString(QStringLiteral("LoadScheduleHost"), host);
    }
    QString config() const { return install + QStringLiteral("Config"); }
    // A load schedule of one circuit, as the model writes it, to send.
    QString uploadCsv() const
    {
        const QString csv = projects + QStringLiteral("bilan.csv");
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RepCir;IBC\r\nC1;11,21\r\n");
        return csv;
    }
    std::function<bool(TEquilPhase&)> savedHook;
    std::function<void(const QString&, const QStringList&)> savedReport;
};

} // namespace

TEST_F(LoadSchedule, TheGridAndTheCsvOfTheModelAreWrittenAndTheCsvJournaled)
{
    TMDIChild& child = calculated();
    const QString out = projects + QStringLiteral("out/");
    QDir().mkpath(out);
    const int journalBefore = int(TGestionExchangeHistory::Of(&child).Entries().size());
    QString csv;
    QStringList messages;
    size_t rows = 0;
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        e.ShowMessage = [&](const QString& t) { messages << t; };
        e.AskSaveName = [&](const QString&, const QString& name) { return out + name; };
        e.ChargeModelesExport(config());
        // "Imprimer...", "Exporter...", then the workbooks in name order.
        QStringList captions;
        for (const TEntreeMenu& entry : e.Entrees)
            captions << entry.Caption;
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Imprimer..."), QStringLiteral("Exporter..."),
                                          QStringLiteral("Bilan de charges"), QStringLiteral("Envoi du bilan MEA")}));
        EXPECT_EQ(e.Entrees[3].Kind, TEntreeExport::EnvoiBilan);
        rows = m.Vue().Grille.size();
        const QString first = m.Vue().Grille.front().Cells[equilcol::Repere];
        e.Execute(1);
        // The button repeats the entry last chosen.
        EXPECT_EQ(e.BoutonCaption(), QStringLiteral("Exporter..."));
        EXPECT_EQ(m.Vue().Grille.size(), rows);
        platform::spread::SpreadSheet back;
        QString error;
        ASSERT_TRUE(platform::spread::SpreadXlsx::readSheet(back, out + QStringLiteral("TGBT.xlsx"), 0, &error))
            << error.toStdString();
        EXPECT_EQ(back.data(equilcol::Repere, 1), m.Vue().Titres[equilcol::Repere]);
        EXPECT_EQ(back.data(equilcol::Repere, 3), first);
        EXPECT_EQ(back.data(equilcol::Repere, int(rows) + 2), m.Vue().Grille.back().Cells[equilcol::Repere]);

        csv = e.ExporteCSVMEA(out);
        // No service is configured: the upload says so and writes nothing.
        e.Execute(3);
    });
    EXPECT_EQ(messages, QStringList{NoLoadScheduleServiceText()});
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("TGBT.xlsx.tmp")));
    ASSERT_TRUE(csv.endsWith(QStringLiteral("ZedIve.CSV"))) << csv.toStdString();
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import csv, sys\nwith open(sys.argv[1], encoding='cp1252', newline='') as f:\n"
                             "    for row in csv.reader(f, delimiter=';'):\n        print('|'.join(row))\n"),
              csv});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << lines.join(QLatin1Char('\n')).toStdString();
    QStringList refs;
    for (int i = 1; i < lines.size(); ++i)
        refs << lines[i].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(refs, (QStringList{"C1", "C2", "C3", "C4", "C5"}));
    const QStringList c3 = lines[3].split(QLatin1Char('|'));
    ASSERT_GE(c3.size(), 7);
    // Ib as its display format gives it (12.7357 A calculated).
    EXPECT_EQ(c3[3], QStringLiteral("12,7")) << lines[3].toStdString();
    EXPECT_EQ(c3[6], QStringLiteral("TGBT"));
    const auto entries = TGestionExchangeHistory::Of(&child).Entries();
    ASSERT_EQ(int(entries.size()), journalBefore + 1);
    EXPECT_EQ(entries.back().IONomFichier.text(), csv);
    EXPECT_EQ(entries.back().IOModele.text(), QStringLiteral("ZED IVE"));

    // A folder that cannot take the file: the message, no journal line.
    messages.clear();
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        e.ShowMessage = [&](const QString& t) { messages << t; };
        e.ExporteCSVMEA(projects + QStringLiteral("absent/"));
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Impossible de modifier le fichier "))) << messages[0].toStdString();
    EXPECT_EQ(int(TGestionExchangeHistory::Of(&child).Entries().size()), journalBefore + 1);
}

// The sample's load schedule, every circuit of the project, byte for byte as
// it is on record (data/exemple_load_schedule.csv): the way the circuit
// records are read into the export may change, the file it writes may not.
TEST_F(LoadSchedule, TheSamplesCsvIsTheOneOnRecord)
{
    shown();
    TMDIChild& child = opened();
    TPrintModule1* module = PrintModule1();
    ASSERT_NE(module, nullptr);
    if (!module->TranslateDataBase.isOpen())
        module->TranslateDataBase.open();
    TImpExpModels models(module->TranslateDataBase, module->FCurrentLanguage);
    const std::optional<TImpExpModel> model = models.ModelNamed(LoadScheduleModelName());
    ASSERT_TRUE(model.has_value());
    TExportParModele options;
    options.Kinds = {QStringLiteral("CI"), QStringLiteral("CONF")};
    options.Folder = projects;
    QStringList messages;
    options.ShowMessage = [&](const QString& m) { messages << m; };
    const QString csv = ExportParModele(child, *model, options);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << csv.toStdString();
    QFile record(QStringLiteral(FERLAN_TEST_DATA_DIR "/exemple_load_schedule.csv"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << "written: " << csv.toStdString();
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, record.readAll()) << "written: " << csv.toStdString();
    // A line per circuit of the project (and per associated one) after the heading line.
    EXPECT_GE(bytes.count("\r\n"), child.Circuits().Count() + 1);
}

TEST_F(LoadSchedule, ThePrintShowsBothHeaderRowsAndLeavesTheWindowsGridAlone)
{
    TMDIChild& child = calculated();
    onTgbtWindow(child, [&](TEquilPhase& m) {
        // The window's grid as the window shows it, columns 18-19 hidden.
        platform::spread::SpreadSheet window;
        window.setMaxCols(equilcol::Count);
        window.setMaxRows(int(m.Vue().Grille.size()));
        window.showCol(equilcol::Contenu, false);
        window.showCol(equilcol::Ordre, false);
        window.setColWidth(equilcol::Designation, 30);
        TEquilPhaseExport e(m);
        e.FsGrille = &window;
        int printed = 0;
        const auto saved = GridPrinter();
        GridPrinter() = [&](TCustomFSpread8& grid, const QString&) {
            ++printed;
            const platform::spread::SpreadSheet& s = *grid.Handle();
            using platform::spread::SS_HEADER;
            EXPECT_EQ(s.settings.colHeaderRows, 2);
            EXPECT_EQ(s.data(equilcol::Repere, SS_HEADER), m.Vue().Titres[equilcol::Repere]);
            for (int c : {equilcol::Ib, equilcol::Phase1, equilcol::Phase2, equilcol::Phase3})
                EXPECT_EQ(s.data(c, SS_HEADER + 1), m.Vue().Totaux[c]) << c;
            EXPECT_EQ(s.maxRows(), int(m.Vue().Grille.size()));
            EXPECT_EQ(s.data(equilcol::Repere, 1), m.Vue().Grille.front().Cells[equilcol::Repere]);
            EXPECT_TRUE(s.isColHidden(equilcol::Contenu));
            EXPECT_TRUE(s.isColHidden(equilcol::Ordre));
            EXPECT_FALSE(s.isColHidden(equilcol::Phase3));
            EXPECT_DOUBLE_EQ(s.colWidth(equilcol::Designation), 30);
            for (int r = 1; r <= int(m.Vue().Grille.size()); ++r)
                EXPECT_EQ(s.isRowHidden(r), m.Vue().Grille[size_t(r - 1)].Hidden) << r;
        };
        e.Execute(0);
        GridPrinter() = saved;
        EXPECT_EQ(printed, 1);
        // The window's grid keeps its rows, its header rows and its data.
        EXPECT_EQ(window.maxRows(), int(m.Vue().Grille.size()));
        EXPECT_EQ(window.settings.colHeaderRows, 1);
        EXPECT_TRUE(window.data(equilcol::Repere, 1).isEmpty());
    });
}

TEST_F(LoadSchedule, TheShippedTemplateFillsOneSheetAPageOfCircuits)
{
    shown();
    TMDIChild& child = opened();
    SetTabName(child, QStringLiteral("TGBT"));
    const QStringList circuits{"C1", "C2", "C3", "C4", "C5"};
    TFeuilleBilan sheet(child, config() + QStringLiteral("/Bilan de charges.xlsx"), circuits);
    QString error;
    ASSERT_TRUE(sheet.Construit(&error)) << error.toStdString();
    ASSERT_EQ(sheet.Pages.size(), 1u);
    const platform::spread::SpreadSheet& p = *sheet.Pages.front();
    EXPECT_EQ(p.data(2, 2), QStringLiteral("TGBT"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.data(1, 5 + i), circuits[i]) << i;
    EXPECT_TRUE(p.data(1, 10).isEmpty());
    // Class headers: class 0 is "Autres".
    EXPECT_EQ(p.data(8, 4), QStringLiteral("Autres"));
    // The board's column of equal texts is one merged cell.
    platform::spread::CellSpan span;
    ASSERT_TRUE(p.spanAt(7, 5, span));
    EXPECT_EQ(span.numRows, 5);
    // The template's total sums its Ib column from row 5: the circuits' Ib
    // below it are numbers of two decimals, the formula stays.
    EXPECT_EQ(sheet.FColFormule, 4);
    EXPECT_EQ(sheet.FLigFormule, 5);
    for (int r = 5; r <= 9; ++r) {
        const platform::spread::TSS_CellType t = p.cellType(4, r);
        EXPECT_EQ(t.Typ, platform::spread::SS_TYPE_FLOAT) << r;
        EXPECT_EQ(t.Float.Right, 2) << r;
        // A number, or nothing for a circuit whose results print blank.
        bool ok = false;
        p.value(4, r).toDouble(&ok);
        EXPECT_TRUE(ok || p.value(4, r).isEmpty()) << p.value(4, r).toStdString();
    }
    EXPECT_EQ(p.formula(4, 20), QStringLiteral("=SUM(D5:D19)"));
    // The rows outside the merged board cell are as tall as their texts.
    const platform::spread::RowData* header = p.rowData(4);
    ASSERT_NE(header, nullptr);
    EXPECT_GT(header->height, 0);
    const QString saved = projects + QStringLiteral("bilan.xlsx");
    ASSERT_TRUE(sheet.Enregistre(saved, &error)) << error.toStdString();
    QStringList names;
    ASSERT_TRUE(platform::spread::SpreadXlsx::sheetNames(saved, names, &error));
    EXPECT_EQ(names.size(), 1);
    platform::spread::SpreadSheet back;
    ASSERT_TRUE(platform::spread::SpreadXlsx::readSheet(back, saved, 0, &error));
    EXPECT_EQ(back.formula(4, 20), QStringLiteral("=SUM(D5:D19)"));
    EXPECT_EQ(back.value(1, 5), circuits[0]);
}

// The saved load schedule, written under a French locale as the program
// runs, read back cell by cell: Ib, P and cos φ are numbers rounded to their
// field's decimals, written as a spreadsheet reads them, and the totals hold
// the sums of their columns, in the window as in the workbook.
TEST_F(LoadSchedule, TheSavedLoadScheduleHoldsNumbersAndTotalsThatAddUp)
{
    shown();
    TMDIChild& child = opened();
    SetTabName(child, QStringLiteral("TGBT"));
    struct Values {
        const char* ref;
        float ib, p, cosPhi;
        double ibShown, pShown, cosShown;
    };
    // Ib shows one decimal ("0.0 A"); P and cos φ their single's digits.
    const Values values[] = {{"C1", 9.4f, 2.0000172f, 0.92f, 9.4, 2.0, 0.92},
                             {"C2", 11.25f, 1.8f, 0.85f, 11.3, 1.8, 0.85},
                             {"C3", 13.5f, 7.5f, 0.8f, 13.5, 7.5, 0.8}};
    QStringList circuits;
    for (const Values& v : values) {
        TRecCir rec{};
        ASSERT_TRUE(child.LitCir(QString::fromLatin1(v.ref), rec));
        const TRecCir before = rec;
        rec.DataResult.IBC = v.ib;
        rec.PuisCir = v.p;
        rec.DataSais.CosPhi = v.cosPhi;
        ASSERT_TRUE(child.EcritCir(QString::fromLatin1(v.ref), rec, &before));
        circuits << QString::fromLatin1(v.ref);
    }
    // Built and written under a C locale whose decimal separator is a comma
    // where the system has one (the numbers must not take it), else under the C one.
    QString error;
    const QString saved = projects + QStringLiteral("TGBT_bilan.xlsx");
    std::optional<TFeuilleBilan> sheet;
    bool written = false;
    {
        const platform::test_support::CommaNumericLocale comma;
        sheet.emplace(child, config() + QStringLiteral("/Bilan de charges.xlsx"), circuits);
        written = sheet->Construit(&error) && sheet->Enregistre(saved, &error);
    }
    ASSERT_TRUE(written) << error.toStdString();

    // The window's Total row.
    const platform::spread::SpreadSheet& page = *sheet->Pages.front();
    EXPECT_NEAR(page.value(4, 20).toDouble(), 9.4 + 11.3 + 13.5, 1e-9) << page.value(4, 20).toStdString();
    EXPECT_NEAR(page.value(5, 20).toDouble(), 2.0 + 1.8 + 7.5, 1e-9) << page.value(5, 20).toStdString();

    std::vector<platform::spread::XlsxCell> cells;
    ASSERT_TRUE(platform::spread::SpreadXlsx::readCells(saved, 0, cells, &error)) << error.toStdString();
    const auto at = [&cells](int col, int row) {
        for (const platform::spread::XlsxCell& c : cells)
            if (c.col == col && c.row == row)
                return c;
        return platform::spread::XlsxCell{};
    };
    using platform::spread::XlsxCell;
    for (int i = 0; i < 3; ++i) {
        const int row = 5 + i;
        EXPECT_EQ(at(1, row).kind, XlsxCell::Text) << row;
        EXPECT_EQ(at(1, row).text, circuits[i]);
        const double shown[] = {values[i].ibShown, values[i].pShown, values[i].cosShown};
        for (int col = 4; col <= 6; ++col) {
            const XlsxCell c = at(col, row);
            EXPECT_EQ(c.kind, XlsxCell::Number) << col << "," << row << " " << c.text.toStdString();
            bool ok = false;
            const double v = c.text.toDouble(&ok);
            EXPECT_TRUE(ok) << col << "," << row << " " << c.text.toStdString();
            EXPECT_DOUBLE_EQ(v, shown[col - 4]) << col << "," << row;
        }
    }
    for (const auto& [col, formula, total] : {std::tuple{4, "=SUM(D5:D19)", 9.4 + 11.3 + 13.5},
                                              std::tuple{5, "=SUM(E5:E19)", 2.0 + 1.8 + 7.5}}) {
        const XlsxCell c = at(col, 20);
        EXPECT_EQ(c.formula, QString::fromLatin1(formula));
        EXPECT_EQ(c.kind, XlsxCell::Number);
        EXPECT_NEAR(c.text.toDouble(), total, 1e-9) << c.text.toStdString();
    }
}

// The balancing window and the arc-flash window at their first showing:
// every column heading whole at its column's width.
TEST_F(LoadSchedule, TheStudyWindowsHeadingsAreReadableAtTheirDefaultWidths)
{
    // Measured in the program's interface face, not the machine's default.
    const platform::test_support::InterfaceFontScope face;
    shown();
    TMDIChild& child = opened();
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseDialog dialog(m);
        platform::spread::HSS h = dialog.Grid()->sheet();
        for (int c = 1; c <= h->maxCols(); ++c) {
            if (h->isColHidden(c))
                continue;
            int32_t pixels = 0;
            ASSERT_TRUE(platform::spread::SSGetColWidthInPixels(h, c, pixels));
            const QFontMetrics fm(h->font(c, platform::spread::SS_HEADER));
            for (const int32_t row : {platform::spread::SS_HEADER, platform::spread::SS_HEADER + 1}) {
                const QString heading = platform::spread::SSGetData(h, c, row);
                EXPECT_GE(pixels, fm.horizontalAdvance(heading)) << heading.toStdString();
            }
        }
    });
    TArcFlashFrm arcFlash(nullptr, child);
    for (QTableWidget* grid : {arcFlash.cxGrid1, arcFlash.cxGrid2})
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString heading = grid->horizontalHeaderItem(c)->text();
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8)
                << heading.toStdString();
        }
}

TEST_F(LoadSchedule, TheSheetToolsAddCopyPasteMoveRenameAndKeepSheets)
{
    shown();
    TMDIChild& child = opened();
    SetTabName(child, QStringLiteral("TGBT"));
    TFeuilleBilanForm form(child, config() + QStringLiteral("/Bilan de charges.xlsx"), {"C1", "C2"});
    ASSERT_TRUE(form.FormShow());
    ASSERT_EQ(form.Onglets()->count(), 1);
    EXPECT_EQ(form.ActiveSheet()->data(1, 5), QStringLiteral("C1"));
    // A sheet copied whole and pasted into a new one.
    form.BtnCopySheetClick();
    form.BtnNewSheetClick();
    ASSERT_EQ(form.Onglets()->count(), 2);
    EXPECT_EQ(form.Onglets()->currentIndex(), 1);
    EXPECT_TRUE(form.ActiveSheet()->data(1, 5).isEmpty());
    form.BtnPasteSheetClick();
    EXPECT_EQ(form.ActiveSheet()->data(1, 5), QStringLiteral("C1"));
    // Renamed, then the first sheet moved to the end.
    form.AskSheetName = [](const QString&) { return QStringLiteral("Copie"); };
    form.BtnRenameSheetClick();
    EXPECT_EQ(form.Onglets()->tabText(1), QStringLiteral("Copie"));
    form.Onglets()->setCurrentIndex(0);
    form.BtnMoveSheetClick();
    EXPECT_EQ(form.Onglets()->tabText(0), QStringLiteral("Copie"));
    EXPECT_EQ(form.Onglets()->currentIndex(), 1);
    // The grid kept in memory comes back over an edit.
    form.BtnSaveToBufferClick();
    form.ActiveSheet()->setValue(1, 5, QStringLiteral("changé"));
    form.BtnLoadFromBufferClick();
    EXPECT_EQ(form.ActiveSheet()->data(1, 5), QStringLiteral("C1"));
    // The grid's own file in the current folder.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(projects));
    form.BtnSaveToFileClick();
    EXPECT_TRUE(QFile::exists(projects + QStringLiteral("Template.mdl")));
    form.ActiveSheet()->setValue(1, 5, QStringLiteral("changé"));
    form.BtnLoadFromFileClick();
    EXPECT_EQ(form.ActiveSheet()->data(1, 5), QStringLiteral("C1"));
    QDir::setCurrent(cwd);
    // Both sheets, in the tabs' order and names, go into the workbook.
    form.AskSaveName = [&](const QString&) { return projects + QStringLiteral("outils.xlsx"); };
    form.BtnSaveAsExcelFileClick();
    QStringList names;
    QString error;
    ASSERT_TRUE(platform::spread::SpreadXlsx::sheetNames(projects + QStringLiteral("outils.xlsx"), names, &error));
    EXPECT_EQ(names, (QStringList{QStringLiteral("Copie"), QStringLiteral("Bilan")}));
}

TEST_F(LoadSchedule, MoreCircuitsThanRowsGoOnTheNextSheets)
{
    shown();
    TMDIChild& child = opened();
    SetTabName(child, QStringLiteral("TGBT"));
    // Two circuit rows a page, a class header without a number.
    platform::spread::SpreadSheet t;
    t.setMaxCols(4);
    t.setMaxRows(10);
    t.setValue(1, 1, QStringLiteral("Repère"));
    t.setValue(2, 1, QStringLiteral("#sans numéro"));
    t.setValue(3, 1, QStringLiteral("#|0"));
    for (int r = 2; r <= 3; ++r) {
        t.setValue(1, r, QStringLiteral("@CI{RepCir}"));
        t.setValue(2, r, QStringLiteral("@CI{TabAmont}|FL"));
        t.setValue(3, r, QStringLiteral("@ETD{Affaire}"));
    }
    const QString file = projects + QStringLiteral("deux.xlsx");
    QString error;
    ASSERT_TRUE(platform::spread::SpreadXlsx::writeBook({&t}, {QStringLiteral("P")}, file, &error));
    TFeuilleBilan sheet(child, file, {"C1", "C2", "C3", "C4", "C5"});
    ASSERT_TRUE(sheet.Construit(&error)) << error.toStdString();
    ASSERT_EQ(sheet.Pages.size(), 3u);
    EXPECT_EQ(sheet.Pages[0]->data(1, 2), QStringLiteral("C1"));
    EXPECT_EQ(sheet.Pages[0]->data(1, 3), QStringLiteral("C2"));
    EXPECT_EQ(sheet.Pages[1]->data(1, 2), QStringLiteral("C3"));
    EXPECT_EQ(sheet.Pages[2]->data(1, 2), QStringLiteral("C5"));
    EXPECT_TRUE(sheet.Pages[2]->data(1, 3).isEmpty());
    EXPECT_TRUE(sheet.Pages[0]->data(2, 1).isEmpty());
    EXPECT_EQ(sheet.Pages[0]->data(3, 1), QStringLiteral("Autres"));
    EXPECT_EQ(sheet.Pages[0]->data(2, 2), QStringLiteral("TGBT"));
    EXPECT_EQ(sheet.PageNames.size(), 3);
    EXPECT_EQ(sheet.PageNames.removeDuplicates(), 0);
    // An old binary workbook is refused by name.
    TFeuilleBilan old(child, projects + QStringLiteral("ancien.xls"), {});
    EXPECT_FALSE(old.Construit(&error));
    EXPECT_EQ(error, QStringLiteral("Classeur .xls non lu : enregistrez-le au format .xlsx"));
}

// A service that takes the request and never answers: the wait ends after
// its delay with its message, the target left as it was.
TEST_F(LoadSchedule, ASilentServiceEndsTheWaitAndKeepsTheTarget)
{
    shown();
    TMDIChild& child = opened();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { held.push_back(server.nextPendingConnection()); });
    setService(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    const QString csv = uploadCsv();
    const QString target = projects + QStringLiteral("TGBT.xlsx");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        e.TimeoutMs = 300;
        QString said;
        try {
            e.EnvoieBilanCSV(csv, target);
            ADD_FAILURE() << "the wait did not end";
        } catch (const std::exception& x) {
            said = QString::fromUtf8(x.what());
        }
        EXPECT_TRUE(said.startsWith(QStringLiteral("Le service de bilan de charges n'a pas répondu"))) << said.toStdString();
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
    });
    setService(QString());
}

TEST_F(LoadSchedule, TheServiceAnswerIsKeptOnlyWhenItIs200)
{
    shown();
    TMDIChild& child = opened();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QByteArray status = "200 OK";
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&, s] {
            request += s->readAll();
            const qsizetype end = request.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray body = "PK-workbook";
            s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\nConnection: close\r\n\r\n" + body);
            s->disconnectFromHost();
        });
    });
    setService(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    const QString csv = uploadCsv();
    const QString target = projects + QStringLiteral("TGBT.xlsx");
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        e.EnvoieBilanCSV(csv, target);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("PK-workbook"));
        EXPECT_TRUE(request.startsWith("POST /service/fbt/meareport ")) << request.toStdString();
        EXPECT_TRUE(request.contains("Content-Type: text/csv; charset=Windows-1252")) << request.toStdString();
        request.clear();
        status = "500 Internal Server Error";
        try {
            e.EnvoieBilanCSV(csv, target);
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& x) {
            EXPECT_EQ(QString::fromUtf8(x.what()), QStringLiteral("Erreur HTTP : 500 - Internal Server Error"));
        }
        // The workbook the user had there is kept.
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("PK-workbook"));
    });
    // The production service was chosen and the switch written.
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(TEquilPhaseExport::OptionsKey()));
    EXPECT_EQ(reg.ReadString(QStringLiteral("LoadScheduleSiteProd")), QStringLiteral("TRUE"));
    setService(QString());
}

// A row's figures are read from a window that does not change meanwhile,
// whatever leaves the reading (an exception out of a record's read included).
static_assert(std::is_invocable_r_v<TChiffresLigne, decltype(&TEquilPhase::ChiffresLigne), const TEquilPhase&, int>);

// TGBT's balancing window and the "Bilan de charges" it opens, row by row:
// the current and the power each column shows are the same figure (for C5,
// what TD1 draws as balanced), under the same heading, to the same decimals.
TEST_F(LoadSchedule, TheWindowAndItsLoadScheduleShowOneFigureAColumn)
{
    TMDIChild& child = calculated();
    onTgbtWindow(child, [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        const QStringList refs = e.Circuits();
        ASSERT_TRUE(refs.contains(QStringLiteral("C5")));
        QStringList currents, powers;
        ASSERT_TRUE(m.Vue().AffichIntensite);
        const QString ibTitle = m.Vue().Titres[equilcol::Ib];
        for (const TEquilGridRow& row : m.Vue().Grille)
            currents << row.Cells[equilcol::Ib];
        m.mAffichIntensiteClick();
        ASSERT_FALSE(m.Vue().AffichIntensite);
        const QString pTitle = m.Vue().Titres[equilcol::Ib];
        for (const TEquilGridRow& row : m.Vue().Grille)
            powers << row.Cells[equilcol::Ib];
        // The figures of both displays are read without touching the one shown.
        const TChiffresLignes read = e.Chiffres();
        EXPECT_FALSE(m.Vue().AffichIntensite) << "the window went back to its currents";
        EXPECT_EQ(m.Vue().Titres[equilcol::Ib], pTitle);
        QStringList after;
        for (const TEquilGridRow& row : m.Vue().Grille)
            after << row.Cells[equilcol::Ib];
        EXPECT_EQ(after, powers);
        m.mAffichIntensiteClick();
        EXPECT_EQ(ibTitle, QStringLiteral("Ib (A)"));
        EXPECT_EQ(pTitle, QStringLiteral("P (kW)"));

        TFeuilleBilan sheet(child, config() + QStringLiteral("/Bilan de charges.xlsx"), refs);
        sheet.Chiffres = e.Chiffres();
        // The same figures whichever display the window shows.
        EXPECT_EQ(sheet.Chiffres.size(), read.size());
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            EXPECT_TRUE(sheet.Chiffres.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(sheet.Chiffres.value(it.key()).Ib, it.value().Ib) << it.key().toStdString();
            EXPECT_EQ(sheet.Chiffres.value(it.key()).P, it.value().P) << it.key().toStdString();
        }
        QString error;
        ASSERT_TRUE(sheet.Construit(&error)) << error.toStdString();
        const platform::spread::SpreadSheet& p = *sheet.Pages.front();
        EXPECT_EQ(p.data(4, 4), ibTitle);
        EXPECT_EQ(p.data(5, 4), pTitle);
        for (int i = 0; i < int(refs.size()); ++i) {
            SCOPED_TRACE(refs[i].toStdString());
            ASSERT_EQ(p.data(1, 5 + i), refs[i]);
            // "3.91A" in the window, 3.91 in the workbook; "2.3kW", 2.3.
            const QString ib = currents[i], pw = powers[i];
            const auto shown = [](QString text, const char* unit) {
                return text.remove(QLatin1String(unit)).replace(QLatin1Char(','), QLatin1Char('.'));
            };
            EXPECT_EQ(QString::number(p.value(4, 5 + i).toDouble(), 'f', 2), shown(ib, "A"));
            EXPECT_EQ(QString::number(p.value(5, 5 + i).toDouble(), 'f', 1), shown(pw, "kW"));
        }
        // C5's row: what TD1 draws, not the 30 kW reserve typed on it.
        const int c5 = int(refs.indexOf(QStringLiteral("C5")));
        EXPECT_LT(p.value(5, 5 + c5).toDouble(), 30.0);
    });
}
