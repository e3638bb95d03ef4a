// Speed of the folios' field work. Goals: 100,000 circuit, compliance and
// board fields filtered in at most 1 s; the cables and the protective devices
// of 5,000 circuits collected into their bills in at most 0.5 s; a rich text
// of 50 pages paged in at most 2 s.
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/folio_bill_collection.h"
#include "folios/folio_filters.h"
#include "folios/folio_text_layout.h"
#include "platform/dataset/field.h"
#include "platform/richtext/rtf_reader.h"
#include "projectwindow/bench/generated_project.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdio>
#include <memory>
#include <vector>

using namespace fer;

namespace {

// A dataset of the named kind set on one record of zero bytes, so its fields can be filtered
// without a stored row. RecordSize gives the length when it is not zero, otherwise the declared
// size does.
std::unique_ptr<TJvKprFerDataset> row(const char* name)
{
    auto ds = CreateRecordDataset(QString::fromLatin1(name));
    std::vector<std::uint8_t> zeros(ds->RecordSize ? ds->RecordSize : std::size_t(ds->DeclaredSize()), 0);
    ds->SetRec(-1, zeros.data(), zeros.size());
    return ds;
}

double filterFields(TProjectDocument& doc)
{
    auto cirs = row("FerCirs");
    auto conf = row("CirConf");
    auto tabs = row("FerTabs");
    struct TItem {
        TJvKprFerDataset* table;
        platform::TField* field;
        TJvKprFerDataset* companion;
    };
    // Holds bare pointers into the three datasets above, which are declared first and so outlive
    // it. The circuit and CirConf fields carry each other's dataset as companion; the board fields
    // have none.
    std::vector<TItem> items;
    for (int i = 0; i < cirs->FieldCount(); ++i)
        items.push_back({cirs.get(), &cirs->Field(i), conf.get()});
    for (int i = 0; i < conf->FieldCount(); ++i)
        items.push_back({conf.get(), &conf->Field(i), cirs.get()});
    for (int i = 0; i < tabs->FieldCount(); ++i)
        items.push_back({tabs.get(), &tabs->Field(i), nullptr});
    constexpr int kFields = 100000;
    QString value;
    long formed = 0;
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < kFields; ++n) {
        // Goes round the list: with 300 fields, calls 0 and 300 would take the same one. The list
        // must not be empty, as the remainder would divide by zero.
        const TItem& it = items[size_t(n) % items.size()];
        // A field that throws is left out of the formed count, but its time stays in the measure
        // and the run goes on.
        try {
            formed += Filtrage(&doc, *it.table, it.field, it.companion, value, false) ? 1 : 0;
        } catch (const std::exception&) {
        }
    }
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("%d fields filtered (%ld formed): %.3f s (goal <= 1 s)\n", kFields, formed, s);
    return s;
}

double collectBills(bench::TGeneratedProject& p)
{
    TBillOptions o;
    for (int i = 0; i < p.boards; ++i)
        o.Distributions << bench::GeneratedBoardName(i);
    // The board names are gathered before the clock starts, so only the two builds are timed.
    QElapsedTimer t;
    t.start();
    size_t items = 0;
    for (int kind : {0, 1}) {
        o.TypeNomenclature = kind;
        // Each kind gets its own collector over the same boards, and the printed total adds the
        // items of both.
        items += TBillCollector(p.child, o).Build().size();
    }
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("bills of cables and protections of %d circuits (%zu items): %.3f s (goal <= 0.5 s)\n", p.circuits,
                items, s);
    return s;
}

double pageText()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs22 ";
    int paragraphs = 0;
    while (paragraphs < 1400) {
        rtf += "{\\b Article " + QByteArray::number(paragraphs) +
               ".} Les canalisations sont pos\\'e9es selon le mode de pose choisi, {\\i prot\\'e9g\\'e9es} contre "
               "les surintensit\\'e9s et v\\'e9rifi\\'e9es en chute de tension.\\par ";
        ++paragraphs;
    }
    rtf += "}";
    QImage image(850, 1100, QImage::Format_ARGB32);
    // 3937 dots per metre is 100 per inch, so 850 by 1100 pixels make a page of 8.5 by 11 inches.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    QPainter painter(&image);
    platform::TCanvas canvas(painter);
    QElapsedTimer t;
    // Reading the RTF and preparing its pages count in the time as well as the paging; building
    // the source text above does not.
    t.start();
    QTextDocument doc;
    platform::ReadRtf(rtf, doc);
    const TTextPages text(doc);
    int start = 0, pages = 0;
    // Page returns where the next page starts, and the loop ends once that reaches the text's
    // length. The cap of 999 ends it too should the start stop advancing.
    while (start < text.Length() && pages < 999) {
        start = text.Page(canvas, platform::TRect(50, 50, 800, 1050), start, false);
        ++pages;
    }
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("rich text of %d pages read and paged: %.3f s (goal <= 2 s)\n", pages, s);
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is built, so it has to be set before; the
    // bench then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    bench::TGeneratedProject p;
    bench::OpenGeneratedProject(p);
    // Gives the generated circuits a cable and a protective device, so that the bills have
    // something to collect.
    bench::GenerateBoards(p, 5000, {}, [](TRecCir& c) {
        c.DataSais.ProtBase = 1;
        c.DataSais.Longueur = 30;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataForc.NBCPH = 1;
        c.DataForc.SPH = 2.5f;
        c.DataResult.Cable.setText(QStringLiteral("3G2.5"));
        c.DataForc.ProtFamille1.setText(QStringLiteral("DZCX"));
        c.DataForc.ProtCalibre = 16;
        c.DataResult.EtatCir = 0;
    });
    // All three run before any goal is compared, so a slow one does not hide the figures of the
    // others. The exit code is 1 as soon as one goal is missed.
    const double filters = filterFields(p.child);
    const double bills = collectBills(p);
    const double text = pageText();
    return filters <= 1.0 && bills <= 0.5 && text <= 2.0 ? 0 : 1;
}
