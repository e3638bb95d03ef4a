// The axes of every chart folio as they are printed, read back from the PDF
// word by word: the thermal-stress and selectivity folios of a circuit's
// sheet, the HV/LV folio of the supply and the Joule-loss folio of a
// circuit each label their axes by the one rule of the charts, from the
// top line of the grid down; and a folio's preview, at any zoom, reads the
// same axis words as its paper.
#include "circuitsheet/circuit_sheet_print.h"
#include "curves/chart_axis.h"
#include "curves/joule_loss_records.h"
#include "folios/folio_chart_pages.h"
#include "print/documents/document_model.h"
#include "print/framework/folio_run.h"
#include "print/framework/page_preview.h"
#include "print/framework/preview_windows.h"
#include "calculated_sample_fixture.h"
#include "pdf_words.h"
#include "sheet_folio_print.h"

#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace fer;

namespace {

// Stored model ids of the shipped chart models.
constexpr int kSelectivite = 24, kI2t = 25, kSelectiviteHTBT = 27, kPertesJoule = 29;

// A number as an axis label reads.
bool IsNumber(const QString& t) { return t.contains(QRegularExpression(QStringLiteral("^[0-9]+([.,][0-9]+)?$"))); }

// The numbers among a page's texts, sorted.
QStringList Numbers(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        if (IsNumber(t.trimmed()))
            out << t.trimmed();
    std::sort(out.begin(), out.end());
    return out;
}

// The labels of the time axis of a chart from 0.001 s to 10000 s, in a style.
QStringList TimeAxis(TAxisLabelStyle style)
{
    QStringList out;
    for (const TAxisTick& t : LogAxisTicks(0.001, 10000, style))
        if (!t.Label.isEmpty())
            out << t.Label;
    return out;
}

class ChartFolioAxes : public fer::test_support::CalculatedSampleFixture {
protected:
    void SetUp() override
    {
        CalculatedSampleFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    QString pdf() const { return projects + QStringLiteral("copy.pdf"); }

    // The pages of document model `id` printed alone to the PDF file.
    QStringList printedModel(TMDIChild& child, int id)
    {
        QFile::remove(pdf());
        printModelAlone(*win, child, id);
        return fer::test_support::PdfPageTexts(pdf());
    }
};

// The thermal-stress folio of C3's sheet (Imprimer la fiche › Contraintes
// thermiques) and the selectivity folio of C7's: their time axis reads from
// the grid's top line, 10000 s, down to 0.001 s.
TEST_F(ChartFolioAxes, TheCircuitChartFoliosLabelTheirTimeAxisFromTheTopLineDown)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const struct {
        const char* mark;
        int model;
    } folios[] = {{"C3", kI2t}, {"C7", kSelectivite}};
    for (const auto& f : folios) {
        SCOPED_TRACE(f.mark);
        const auto printed = fer::test_support::PrintSheetFolio(*child, pdf(), QString::fromLatin1(f.mark), f.model);
        ASSERT_TRUE(printed.fault.isEmpty()) << printed.fault.toStdString() << " " << dialogs.join('|').toStdString();
        const QStringList words = fer::test_support::PdfWordsIn(pdf(), printed.frame);
        for (const QString& t : TimeAxis(TAxisLabelStyle::Plain))
            EXPECT_TRUE(words.contains(t)) << t.toStdString() << " in " << words.join(' ').toStdString();
    }
}

// The HV/LV folio of the supply: its time axis in the program's decimals from
// 10000 s down, its current axis from 100 A to 500 kA.
TEST_F(ChartFolioAxes, TheHvLvFolioLabelsItsAxesEndToEnd)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->SourceNormale(), nullptr);
    const TRecSource& s = child->SourceNormale()->FData;
    ASSERT_TRUE(s.NatSource == 1 && !s.ARecalculer) << "the sample's supply is a calculated transformer";
    const QStringList pages = printedModel(*child, kSelectiviteHTBT);
    ASSERT_EQ(pages.size(), 1) << dialogs.join('|').toStdString();
    QStringList words;
    for (const fer::test_support::TPdfWord& w : fer::test_support::PdfWords(pdf()))
        words << w.text;
    QStringList expected = TimeAxis(TAxisLabelStyle::Significant);
    for (const TAxisTick& t : LogAxisTicks(100, 500000, TAxisLabelStyle::Significant))
        if (!t.Label.isEmpty())
            expected << t.Label;
    for (const QString& t : expected)
        EXPECT_TRUE(words.contains(t)) << t.toStdString() << " in " << words.join(' ').toStdString();
}

// The Joule-loss folio of C3: its cost axis ends on a labelled line above
// the dearest cost.
TEST_F(ChartFolioAxes, TheJouleLossFolioEndsItsCostAxisOnALabelledLine)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    TRecCir c3{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C3"), c3));
    TPertesJoule study{};
    GetPertesJouleRec(*child, c3.CirEx.GUID.text(), c3.DataSais.TypRecepteur, study);
    study.IsPJActiver = true;
    // The losses of a base section and of a larger one over the years, as
    // a calculation of the study leaves them (their costs follow from them).
    if (study.AnneeMax < 2)
        study.AnneeMax = 20;
    for (int i = 0; i <= study.AnneeMax; ++i) {
        study.CumulPJSectionBase.set(i, float(1537 * i));
        study.CumulPJSectionOptimisee.set(i, float(941 * i));
    }
    study.CodeCableOptimise.setText(QStringLiteral("U1000R2V 4G16"));
    study.PrixElectricite = 150;
    study.PrixElectriciteTauxAugmAnnuel = 2;
    SavePertesJoule(*child, c3.CirEx.GUID.text(), study);
    GetPertesJouleRec(*child, c3.CirEx.GUID.text(), c3.DataSais.TypRecepteur, study);
    child->SetAffModified(false);
    const QStringList pages = printedModel(*child, kPertesJoule);
    ASSERT_EQ(pages.size(), 1) << dialogs.join('|').toStdString();
    const int years = std::clamp(int(study.AnneeMax), 0, 40);
    const double dearest = std::max(double(study.CumulPJSectionBasePrix.at(years)),
                                    double(study.CumulPJSectionOptimiseePrix.at(years)));
    ASSERT_GT(dearest, 0);
    // The labels of a linear axis, their thousands apart by the program's
    // separator (which the PDF may read as a blank).
    QString page = pages[0];
    const QString group = QRegularExpression::escape(QString(platform::FormatSettings().ThousandSeparator));
    page.remove(QRegularExpression(QStringLiteral("(?<=\\d)(?:%1|[\\x{00A0}\\x{202F} ])(?=\\d{3}\\b)").arg(group)));
    QStringList numbers;
    for (const QString& w : page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (IsNumber(w))
            numbers << w;
    // The top line's label: at or above the dearest cost, less than twice it.
    bool top = false;
    for (const QString& n : numbers)
        top = top || (n.toDouble() >= dearest && n.toDouble() < 2 * dearest + 1);
    EXPECT_TRUE(top) << dearest << " under the top of the cost axis: " << numbers.join(' ').toStdString() << "\n"
                     << pages[0].toStdString();
}

// The selectivity folio of C7 and the thermal-stress folio of C3, shown in
// the preview window (Aperçu) at its zoom to fit and at other zooms, then
// printed from it: the preview's recorded page carries the axis words of the
// page printed.
TEST_F(ChartFolioAxes, ThePreviewReadsTheAxesOfThePaperAtEveryZoom)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const struct {
        const char* mark;
        int model;
    } folios[] = {{"C7", kSelectivite}, {"C3", kI2t}};
    for (const auto& f : folios) {
        SCOPED_TRACE(f.mark);
        TModeleDoc model;
        ASSERT_TRUE(LoadDocModelLang(f.model, 1036, model));
        TRecCir rec{};
        ASSERT_TRUE(child->LitCir(QString::fromLatin1(f.mark), rec));
        QFile::remove(pdf());
        TPrinterOut* shown = nullptr;
        std::vector<std::pair<int, QStringList>> previewed; // zoom, numbers of the page shown
        platform::ScopedPrintAnswers answers(
            [&](const platform::PrintSnapshot& s) {
                const platform::PrintAnswer a = fer::test_support::AcceptEveryPrint(s);
                auto* window = shown ? qobject_cast<TFrmStdPreview*>(shown->FrmStdPreview.data()) : nullptr;
                if (s.kind != QLatin1String("preview") || !window)
                    return a;
                window->show();
                QCoreApplication::processEvents();
                // The zoom picker's entries: 150 %, 100 %, 75 %, 50 %, 25 %, the
                // page's width and the whole page.
                for (int entry : {9, 2, 3, 4, 5, 6, 8}) {
                    window->dxPickEdit1Change(entry);
                    window->PPreview1->grab(); // the page drawn
                    previewed.emplace_back(window->PPreview1->Zoom(), Numbers(shown->Page().Texts()));
                }
                return a;
            },
            platform::PrintedPages::Kept);
        TCircuitSheetPrintRun run;
        run.interfaceLanguage = 1036;
        run.run = [&shown](TPrinterOut& folio) {
            shown = &folio;
            PreviewOrPrint(folio, true);
        };
        ASSERT_TRUE(PrintCircuitSheet(*child, rec, model, run));
        ASSERT_EQ(platform::PrintTestHook::printedPages().size(), 1) << "printed from the preview";
        const QStringList paper = Numbers(platform::PrintTestHook::printedPages().front().page.Texts());
        ASSERT_TRUE(paper.contains(QStringLiteral("10000"))) << paper.join(' ').toStdString();
        ASSERT_EQ(previewed.size(), 7u);
        for (const auto& [zoom, numbers] : previewed)
            EXPECT_EQ(numbers, paper) << "zoom " << zoom << ": " << numbers.join(' ').toStdString() << " against "
                                      << paper.join(' ').toStdString();
    }
}

} // namespace
