// The shipped dossier printed from a calculated copy of the sample: the
// cover, the list of folios numbered like the title blocks, the supply, the
// boards and each board's circuits with their calculated figures.
#include "circuits/list_circuits.h"
#include "editing/diagram_order.h"
#include "folios/fer_composite_printer.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "platform/testing/state_wait.h"
#include "print/framework/wait_window.h"
#include "helpers/pace_timer.h"
#include "helpers/page_list.h"
#include "print/framework/print_dialogs.h"
#include "printing_fixture.h"
#include "projectwindow/project_undo.h"
#include "sources/source.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace fer;

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pdfPages(const QString& file)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The size of each page in whole points, as pdfinfo reads it.
QStringList pdfPageSizes(const QString& file)
{
    QStringList sizes;
    const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("999"), file});
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

// The words of page `page` (from 1) with the height of their boxes in millimetres.
QList<std::pair<QString, double>> pdfWordHeights(const QString& file, int page)
{
    const QString n = QString::number(page);
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                                           QStringLiteral("-l"), n, file, QStringLiteral("-")});
    QList<std::pair<QString, double>> words;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(3), (m.captured(2).toDouble() - m.captured(1).toDouble()) * 25.4 / 72});
    }
    return words;
}

// The words of a text with their runs of blanks made one.
QString simplified(const QString& text) { return text.simplified(); }

class DossierPrint : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
        // The program's databases and modules, as the program starts them:
        // the field labels and value lists the folios print.
        const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
        for (const char* file : {"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"}) {
            QFile::remove(install + QLatin1String(file));
            ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), install + QLatin1String(file))) << file;
        }
        CreateProgramModules();
    }
    void TearDown() override
    {
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
    // The project's dossier printed to its PDF file (the print window answered
    // with OK, the list of pages `pages` typed in it when given, what it
    // showed into `seen`); the file's path.
    QString printedToPdf(TMainFerlan5& w, TMDIChild& child, const QString& pages = QString(),
                         platform::PrintSnapshot* seen = nullptr)
    {
        platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
            if (seen)
                *seen = s;
            platform::PrintAnswer a;
            a.accepted = true;
            if (!pages.isEmpty())
                a.listPages = pages;
            return a;
        });
        w.ActFilePrintExecute(child);
        const QString pdf = projects + QStringLiteral("copy.pdf");
        EXPECT_TRUE(platform::test_support::EventsUntil([&pdf] { return QFileInfo::exists(pdf); }));
        return pdf;
    }
};

TEST_F(DossierPrint, TheSamplesDossierPrintsItsFiguresOnNumberedFolios)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    ASSERT_FALSE(child->IsModified());
    QString location;
    platform::ScopedPrintAnswers answers([&location](const platform::PrintSnapshot& shown) {
        location = shown.location;
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    w.ActFilePrintExecute(*child);
    const QString pdf = projects + QStringLiteral("copy.pdf");
    // The print dialog said where the dossier goes, and the status line says where it went.
    EXPECT_EQ(location, QDir::toNativeSeparators(pdf));
    const QString written = QStringLiteral("Dossier écrit dans %1").arg(QDir::toNativeSeparators(pdf));
    platform::test_support::EventsUntil([&] { return w.StatusText() == written; });
    EXPECT_EQ(w.StatusText(), written);
    // Written beside its target and renamed whole: no partial file is left.
    EXPECT_EQ(QDir(projects).entryList({QStringLiteral("*.pdf*"), QStringLiteral(".*pdf*")},
                                       QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("copy.pdf")});
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Dossier d'étude")))) << info.toStdString();
    const QStringList pages = pdfPages(pdf);
    const int n = int(pages.size());
    // Cover, list, supplies, boards, the power balance, the circuits of TGBT
    // and of TD1, a sheet per circuit, the bills of cables and of protections,
    // the distribution tree, the diagrams of TGBT and TD1 (one folio each), the
    // general diagram.
    ASSERT_EQ(n, 20) << pages.join(QStringLiteral("\n----\n")).toStdString() << "\nmessages: "
                    << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.FerCompositePrinterOut().FPageCount, n);
    // The diagram folios print on the A3 paper of their frame, landscape; the
    // other folios on the chosen A4.
    const QStringList sizes = pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), n);
    for (int i = 0; i < n; ++i) {
        const bool diagram = i + 1 >= 18;
        const QString expected = diagram ? QStringLiteral("1191x842") : QStringLiteral("595x842|842x595");
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^(%1)$").arg(expected)).match(sizes[i]).hasMatch())
            << "page " << i + 1 << ": " << sizes[i].toStdString();
    }
    // On them every word reads at least 1.8 mm high in capitals: its box
    // (ascent and descent, a little over the font's em) at least 2.5 mm.
    for (int page = 18; page <= n; ++page) {
        const auto words = pdfWordHeights(pdf, page);
        EXPECT_FALSE(words.isEmpty()) << page;
        for (const auto& [text, height] : words)
            EXPECT_GE(height, 2.5) << "page " << page << ": " << text.toStdString();
    }
    // Every title block numbers its page in the dossier.
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(simplified(pages[i]).contains(QStringLiteral("%1/%2").arg(i + 1).arg(n)))
            << i + 1 << "\n" << pages[i].toStdString();
    // The cover.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Exemple")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("EX-001")));
    // The list: one row per page, numbered 1 to n.
    const QString list = simplified(pages[1]);
    for (const char* row : {"1 Page de garde", "2 Liste des folios", "3 Sources", "4 Tableaux",
                            "5 Bilan de puissance", "6 Circuits TGBT", "7 Circuits TD1", "8 Fiches circuits TGBT",
                            "13 Fiches circuits TD1", "15 Nomenclature des câbles",
                            "16 Nomenclature des protections", "17 Arbre des distributions",
                            "18 Unifilaire tableau TGBT", "19 Unifilaire tableau TD1", "20 Unifilaire général"})
        EXPECT_TRUE(list.contains(QString::fromUtf8(row))) << row << "\n" << list.toStdString();
    // A board diagram's folio is named once by its board.
    EXPECT_FALSE(list.contains(QStringLiteral("TGBT TGBT"))) << list.toStdString();
    // No page prints the drawing directive of a field text.
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE(pages[i].contains(QLatin1Char('|'))) << i + 1 << "\n" << pages[i].toStdString();
    // The supply and the boards.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("SOURCE")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("630")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("TGBT")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("TD1")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("400 V")));
    // The power balance after the boards, in the sample's kW: TGBT's loads
    // 2.2 + 1.8 + 7.5 + 36 + 1.1 + 1.2 = 49.80 kW, its authorised power
    // 630 kVA × 0.85 = 535.50 kW; TD1's authorised power is C5's 30 kW. The
    // power columns are headed as powers.
    for (const QString& t : {QStringLiteral("Bilan de puissance"), QStringLiteral("TGBT"), QStringLiteral("TD1"),
                             QStringLiteral("49[.,]80 kW"), QStringLiteral("535[.,]50 kW"),
                             QStringLiteral("30[.,]00 kW"), QStringLiteral("Σ ?P"), QStringLiteral("P autor\\.")})
        EXPECT_TRUE(pages[4].contains(QRegularExpression(t))) << t.toStdString() << "\n" << pages[4].toStdString();
    // Each board's circuits on its own page.
    for (const char* c : {"C1", "C2", "C3", "C4", "C5"})
        EXPECT_TRUE(pages[5].contains(QString::fromLatin1(c))) << c;
    for (const char* c : {"C6", "C7"}) {
        EXPECT_TRUE(pages[6].contains(QString::fromLatin1(c))) << c;
        EXPECT_FALSE(pages[5].contains(QString::fromLatin1(c) + QLatin1Char(' '))) << c;
    }
    // C3 and C4 with their calculated figures.
    const QStringList lines = pages[5].split(QLatin1Char('\n'));
    const auto rowOf = [&lines](const QString& mark) {
        for (const QString& l : lines)
            if (l.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(mark))))
                return simplified(l);
        return QString();
    };
    const QString c3 = rowOf(QStringLiteral("C3"));
    // The figures the calculation wrote, in the print language's decimal separator.
    TRecCir r3{}, r4{};
    ASSERT_TRUE(child->LitCir(child->Circuits().IndexOf(QStringLiteral("C3")), r3));
    ASSERT_TRUE(child->LitCir(child->Circuits().IndexOf(QStringLiteral("C4")), r4));
    const auto decimals = [](double v, int n) { return QString::number(v, 'f', n).replace(QLatin1Char('.'), "[.,]"); };
    // A cable's designation too, with the locale separator as every figure of the folio.
    const auto cable = [](const TRecCir& r) {
        return QRegularExpression::escape(r.DataResult.Cable.text()).replace(QStringLiteral("\\."), QStringLiteral("[.,]"));
    };
    for (const QString& part : {QStringLiteral("Pompe de relevage"), QStringLiteral("42 m"), cable(r3),
                                QStringLiteral("12[.,]7 A"), decimals(r3.DataResult.DUTotal, 2) + " %"})
        EXPECT_TRUE(c3.contains(QRegularExpression(part))) << part.toStdString() << "\n" << c3.toStdString();
    const QString c4 = rowOf(QStringLiteral("C4"));
    for (const QString& part : {cable(r4), QStringLiteral("61[.,]1 A")})
        EXPECT_TRUE(c4.contains(QRegularExpression(part))) << part.toStdString() << "\n" << c4.toStdString();
    // The circuit sheets in the order of the boards, one circuit each.
    for (int i = 0; i < 7; ++i) {
        const QString mark = QStringLiteral("C%1").arg(i + 1);
        EXPECT_TRUE(pages[7 + i].contains(QStringLiteral("Fiches circuits"))) << i;
        EXPECT_TRUE(pages[7 + i].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(mark)))) << mark.toStdString();
        // Every figure of a sheet is rounded as its field shows it.
        EXPECT_FALSE(pages[7 + i].contains(QRegularExpression(QStringLiteral("\\d[.,]\\d{4,}"))))
            << mark.toStdString() << "\n" << pages[7 + i].toStdString();
    }
    // C3's sheet: its voltage drops in percent with two decimals, its fault
    // currents in whole amperes.
    const QString sheetC3 = simplified(pages[9]);
    for (const QString& part : {decimals(r3.CtrlX2.DUCir, 2) + " %", decimals(r3.DataResult.DUTotal, 2) + " %",
                                QStringLiteral("%1 A").arg(std::lround(r3.CtrlX1.ICC3)),
                                QStringLiteral("%1 A").arg(std::lround(r3.CtrlX1.ICC1)), QStringLiteral("12[.,]7 A")})
        EXPECT_TRUE(sheetC3.contains(QRegularExpression(part))) << part.toStdString() << "\n" << sheetC3.toStdString();
    // The bills and the tree. The cables' bill: every cable of its metal, and
    // the supply link's single-core conductors (phases, neutral and
    // protective, each in parallel) as their metres of 1*240 mm².
    const QString cables = simplified(pages[14]);
    EXPECT_FALSE(cables.contains(QStringLiteral("Non défini"))) << cables.toStdString();
    const TRecSource& s = child->SourceNormale()->FData;
    const int conductors = 3 * s.NbPHG + s.NbNEG + s.NBTG;
    EXPECT_EQ(conductors, 10);
    EXPECT_TRUE(cables.contains(QStringLiteral("1*240 mm² Cuivre %1").arg(conductors * s.LTRTGBT))) << cables.toStdString();
    for (const QString& cable : {QStringLiteral("5G10 Cuivre"), QStringLiteral("3G1,5 Cuivre"), QStringLiteral("5G2,5 Cuivre")})
        EXPECT_TRUE(cables.contains(cable)) << cable.toStdString() << "\n" << cables.toStdString();
    // The protections' bill: each device with its kind, rating, poles and count.
    const QString protections = simplified(pages[15]);
    // C3's breaker is the only one of 13 A in TGBT, C1 and C2 share theirs of
    // 10 A; each row names its poles.
    for (const char* row : {"Disjoncteur DZCX 13 \\dP\\S* 1 ", "Disjoncteur DZCX 10 \\dP\\S* 2 "})
        EXPECT_TRUE(protections.contains(QRegularExpression(QString::fromLatin1(row))))
            << row << "\n" << protections.toStdString();
    for (const char* t : {"SOURCE", "TGBT", "TD1"})
        EXPECT_TRUE(pages[16].contains(QString::fromLatin1(t))) << t << "\n" << pages[16].toStdString();
    // The board diagrams: each board's columns with their marks, cables and
    // lengths (C3's 42 m).
    for (const char* t : {"TGBT", "C1", "C3", "C5", "5G10", "42 m"})
        EXPECT_TRUE(pages[17].contains(QString::fromLatin1(t))) << t << "\n" << pages[17].toStdString();
    for (const char* t : {"TD1", "C6", "C7"})
        EXPECT_TRUE(pages[18].contains(QString::fromLatin1(t))) << t << "\n" << pages[18].toStdString();
    // The general diagram: every circuit of the installation.
    for (const char* t : {"C1", "C3", "C5", "C6", "C7"})
        EXPECT_TRUE(pages[19].contains(QString::fromLatin1(t))) << t << "\n" << pages[19].toStdString();
    // Printing leaves the project as it was.
    EXPECT_FALSE(child->IsModified());
    EXPECT_TRUE(w.PrinterOutArray.isEmpty());
}

// Printing the dossier goes through every board without showing them and
// changes nothing in the project: its undo steps and its modified mark are
// as they were after two prints, the tree's node is not moved while the
// pages are made, and the board current before the print is current again.
TEST_F(DossierPrint, PrintingLeavesTheProjectItsUndoStepsAndItsCurrentBoard)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(SetCurrentDistribution(*child, QStringLiteral("TD1")));
    ASSERT_NE(child->FProjectUndo, nullptr);
    const QStringList steps = child->FProjectUndo->Journal().ListeUndo();
    ASSERT_FALSE(child->IsModified());
    int nodesShownWhilePrinting = 0;
    const auto shownNode = child->Views.ActiveTvNode;
    child->Views.ActiveTvNode = [&](const QString& name) {
        nodesShownWhilePrinting += w.InPrinting();
        if (shownNode)
            shownNode(name);
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const QString pdf = printedToPdf(w, *child);
        EXPECT_GT(pdfPages(pdf).size(), 10);
        QFile::remove(pdf);
        EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo(), steps);
        EXPECT_FALSE(child->IsModified());
        EXPECT_EQ(child->FCurDistrib.FName, QStringLiteral("TD1"));
    }
    child->Views.ActiveTvNode = shownNode;
    EXPECT_EQ(nodesShownWhilePrinting, 0);
}

// A folio template missing from the installation: the dossier is printed
// without that document's folios, its list of folios does not name them, and
// a box names the file and the folios left out.
TEST_F(DossierPrint, AMissingFolioTemplateIsToldAndItsFoliosLeaveTheDossier)
{
    const struct {
        const char* file;  // under the folio templates' folder
        int pages;         // the dossier's pages without that document's
        const char* listed; // a row the list no longer holds (empty: the list itself went)
    } cases[] = {
        // Of the 20 pages (the power balance's included), the seven sheets or the list.
        {"A4_FicheCircuit.inf", 13, "Fiches circuits"},
        {"A4_ListeFolios.inf", 19, ""},
    };
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString template_ = install + QStringLiteral("Folios/") + QLatin1String(c.file);
        ASSERT_TRUE(QFile::rename(template_, template_ + QStringLiteral(".aside")));
        dialogs.clear();
        const QString pdf = printedToPdf(w, *child);
        const QStringList pages = pdfPages(pdf);
        EXPECT_EQ(pages.size(), c.pages) << pages.join(QStringLiteral("\n----\n")).toStdString();
        const QString told = dialogs.join(QLatin1Char('|'));
        EXPECT_TRUE(told.contains(QStringLiteral("Le dossier est incomplet"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(template_))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("ne sont pas imprimés"))) << told.toStdString();
        if (*c.listed != 0 && pages.size() > 1) {
            EXPECT_FALSE(simplified(pages[1]).contains(QString::fromUtf8(c.listed))) << pages[1].toStdString();
        }
        QFile::remove(pdf);
        ASSERT_TRUE(QFile::rename(template_ + QStringLiteral(".aside"), template_));
    }
}

// The text of every page of the sample's dossier as the recorded one
// (data/exemple_dossier_pages.txt): the way the pages are drawn may change,
// what they print may not. The dates of the run read as "<date>".
// FERLAN_WRITE_DOSSIER_TEXT=1 writes the record anew from this run.
TEST_F(DossierPrint, EveryPageOfTheSamplesDossierPrintsTheRecordedText)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    const QString pdf = printedToPdf(w, *child);
    const QRegularExpression date(QStringLiteral("\\b\\d{2}/\\d{2}/\\d{4}\\b"));
    QStringList pages = pdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    for (QString& page : pages)
        page.replace(date, QStringLiteral("<date>"));
    const QString recordFile = QStringLiteral(FERLAN_TEST_DATA_DIR "/exemple_dossier_pages.txt");
    const QString separator = QStringLiteral("\n==== page ====\n");
    if (qEnvironmentVariableIsSet("FERLAN_WRITE_DOSSIER_TEXT")) {
        QFile out(recordFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(pages.join(separator).toUtf8());
    }
    QFile in(recordFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << recordFile.toStdString();
    const QStringList recorded = QString::fromUtf8(in.readAll()).split(separator);
    ASSERT_EQ(pages.size(), recorded.size());
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].toStdString(), recorded[i].toStdString()) << "page " << i + 1;
}

// Fichier › Imprimer (Ctrl+P) offers the dossier's pages as a typed list, and
// the pages typed are those printed, each as the whole dossier prints it; a
// list that does not read is refused with its message and nothing is written.
TEST_F(DossierPrint, TheDossiersPrintDialogPrintsThePagesTyped)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    const QString pdf = projects + QStringLiteral("copy.pdf");
    const QRegularExpression date(QStringLiteral("\\b\\d{2}/\\d{2}/\\d{4}\\b"));
    const auto pagesOf = [&] {
        QStringList pages = pdfPages(pdf);
        for (QString& page : pages)
            page.replace(date, QStringLiteral("<date>"));
        return pages;
    };
    // The list typed, the dialog seen.
    const auto printList = [&](const QString& typed, platform::PrintSnapshot& seen) {
        QFile::remove(pdf);
        printedToPdf(w, *child, typed, &seen);
    };
    platform::PrintSnapshot seen;
    printList(QString(), seen);
    const QStringList whole = pagesOf();
    ASSERT_GE(whole.size(), 20);
    EXPECT_EQ(seen.dialogTemplate, QLatin1String(kProgramPrintTemplate));
    EXPECT_TRUE(seen.pageRange);
    EXPECT_EQ(seen.maxPage, whole.size());
    printList(QStringLiteral("19-19"), seen);
    EXPECT_EQ(pagesOf(), QStringList{whole[18]});
    printList(QStringLiteral("1;3-8;20"), seen);
    EXPECT_EQ(pagesOf(), (QStringList{whole[0], whole[2], whole[3], whole[4], whole[5], whole[6], whole[7], whole[19]}));
    // Refused before anything prints.
    dialogs.clear();
    QFile::remove(pdf);
    {
        platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
            platform::PrintAnswer a;
            a.accepted = true;
            a.listPages = QStringLiteral("3;-8");
            return a;
        });
        w.ActFilePrintExecute(*child);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownText(InvalidPageListMessage())) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// While the pages print, the wait window's progress bar is painted with the
// share of the pages printed, rising to the last page.
TEST_F(DossierPrint, TheWaitWindowShowsThePagesPrintedAsTheyPrint)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // A clock that moves 60 ms at each look: every step lets the events through.
    qint64 now = 0;
    TPaceTimer::Clock() = [&now] { return now += 60; };
    // The wait window, which the program does not show on this platform, shown
    // as on a screen; the bar's value at each of its paints while pages print.
    struct TWatch : QObject {
        QList<int> values;
        bool showing = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (QWidget* wait = GetFormAttente(); wait && wait->isHidden() && !showing) {
                showing = true;
                wait->show();
                showing = false;
            }
            if (event->type() == QEvent::Paint && platform::Printer().Printing())
                if (auto* bar = qobject_cast<QProgressBar*>(watched); bar && bar->window() == GetFormAttente())
                    values << bar->value();
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    printedToPdf(w, *child);
    qApp->removeEventFilter(&watch);
    TPaceTimer::Clock() = nullptr;
    const int pages = w.FerCompositePrinterOut().FPageCount;
    ASSERT_GT(pages, 10);
    // Painted at the pages' pace, never going back, up to the share of the last page.
    QList<int> distinct = watch.values;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    ASSERT_GE(distinct.size(), pages / 2) << watch.values.size();
    for (int i = 1; i < watch.values.size(); ++i)
        EXPECT_GE(watch.values[i], watch.values[i - 1]) << i;
    EXPECT_LE(watch.values.front(), 100 / pages);
    EXPECT_EQ(watch.values.back(), (pages - 1) * 100 / pages);
}

// Before the first page prints, the pages are laid out and counted (the
// boards' diagrams built): the wait window says so and is painted meanwhile.
TEST_F(DossierPrint, TheWaitWindowIsPaintedWhileThePagesAreCounted)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    qint64 now = 0;
    TPaceTimer::Clock() = [&now] { return now += 60; };
    // The messages of the wait window at its paints before printing begins.
    struct TWatch : QObject {
        QStringList messages;
        bool showing = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            QWidget* wait = GetFormAttente();
            if (wait && wait->isHidden() && !showing) {
                showing = true;
                wait->show();
                showing = false;
            }
            if (event->type() == QEvent::Paint && wait && watched == wait && !platform::Printer().Printing())
                for (const QLabel* label : wait->findChildren<QLabel*>())
                    if (label->text().startsWith(QStringLiteral("Mise en page : ")))
                        messages << label->text();
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    printedToPdf(w, *child);
    qApp->removeEventFilter(&watch);
    TPaceTimer::Clock() = nullptr;
    ASSERT_GT(w.FerCompositePrinterOut().FPageCount, 10);
    EXPECT_FALSE(watch.messages.isEmpty());
}

} // namespace
