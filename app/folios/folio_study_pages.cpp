/*
 * Prints two studies on top of TPrintEcran: one enclosure sheet per board, and the arc-flash rows
 * a fixed number to a folio. Both replace the base class's page handlers and its counting, so the
 * base's record loading does not run for them. The enclosure printer keeps its boards in
 * TabRFolio, while the arc-flash printer keeps its rows in FRows and finds a page's rows by
 * arithmetic. In both, GetPageCount has to run before GetFolios.
 */
#include "folios/folio_study_pages.h"

#include "arcflash/arc_flash_print.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "document/enclosure_sheets.h"
#include "document/idx.h"
#include "editing/current_distrib_ops.h"
#include "helpers/misc_helpers.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_printer_shared.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/record_datasets_io.h"
#include "records/tt_rec.h"

#include "platform/dataset/field.h"

#include <algorithm>
#include <memory>

namespace fer {

// Writes the units into the display formats of the AFS fields, so the values print with the unit
// chosen in the project's options. It changes the format only and converts no number.
void MajUnitesArcFlash(const TProjectDocument* doc)
{
    TJvKprFerDataset* afs = GetTableFromSignature(QStringLiteral("AFS"));
    if (!afs || !doc)
        return;
    const TOptArcFlash& o = doc->FOptCalc.OptArcFlash;
    const QString energy = o.EnergyUnit == 1 ? QStringLiteral("J/cm²") : QStringLiteral("cal/cm²");
    const QString distance = o.DistanceUnit == 1 ? QStringLiteral("inches") : QStringLiteral("mm");
    const auto label = [afs](const char* name, const QString& unit) {
        for (int i = 0; i < afs->FieldCount(); ++i) {
            // Only numeric fields have a display format to extend, so a field of another type is
            // passed over even if its name matches.
            auto* f = dynamic_cast<platform::TNumericField*>(&afs->Field(i));
            if (!f || f->FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
                continue;
            // This runs on construction and again at each count, so the format is trimmed before
            // the unit is added; otherwise units would pile up, as in "0 mm mm". An empty format
            // starts from "0".
            const QString number = TrimToDigit(f->DisplayFormat.isEmpty() ? QStringLiteral("0") : f->DisplayFormat);
            f->SetDisplayFormat(number + QLatin1Char(' ') + unit);
        }
    };
    label("Ei", energy);
    for (const char* name : {"WdLimit", "Wd", "PhysicalDim_H", "PhysicalDim_W", "PhysicalDim_P"})
        label(name, distance);
}

// ---- enclosure information

TPrintInfoArm::TPrintInfoArm(QObject* owner, const TModeleDoc& model) : TPrintEcran(owner, model)
{
    ResizeNecessitePageCount = false;
    // Assigned after the base constructor has run, so these handlers take the place of the ones it
    // installed.
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { beforePage(page); };
    OnAfterPage = [](TCustomPrinterOut*, int) {
        for (const char* s : {"TAB", "ARM", "CA"})
            CloseDataset(s);
    };
}

// Makes one folio per board. Each board becomes the project's current distribution in turn,
// because GetCirAmontRecent is given no board name; the distribution that was current before is
// put back at the end.
void TPrintInfoArm::GetPageCount()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    PageCount = 0;
    Documents.clear();
    TabRFolio.Clear();
    ListeCircuits.clear();
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child)
        return;
    QStringList all = child->ListDistToPrint;
    if (all.isEmpty())
        for (int i = 1; i <= child->Tableaux().Count(); ++i)
            all << child->Tableaux().GetIdx(i)->Repere.text();
    auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent());
    if (dossier && dossier->FNumDistribution >= 0)
        all = QStringList{all.value(dossier->FNumDistribution)};
    const QString current = child->FCurDistrib.FName;
    for (const QString& name : all) {
        // The print list may also name trunkings or boards the project does not have. They get no
        // folio, and the test comes before the current distribution is touched.
        if (name.isEmpty() || child->Tableaux().IndexOf(name) <= 0)
            continue;
        SetTabName(*child, name);
        if (!child->CurTabIdxIsTab())
            continue;
        TRFolio& f = TabRFolio.Add();
        f.Title = Title;
        f.Distrib = name;
        // An empty range, since this folio places no circuits.
        f.Deb = 0;
        f.Fin = -1;
        Documents << Title + QLatin1Char(' ') + name + QStringLiteral(" (") +
                         QStringLiteral("Page %1").arg(TabRFolio.Count()) + QLatin1Char(')');
        QString incoming;
        if (GetCirAmontRecent(incoming)) {
            // The incoming circuit comes back as a reference, so it is looked up for its number.
            // Without one, the folio keeps the index it was created with.
            const int n = child->Circuits().NoItem(incoming);
            if (const TIdx* idx = n > 0 ? child->Circuits().GetIdx(n) : nullptr)
                AffecterIndice(TabRFolio[TabRFolio.Count() - 1], idx->Cir.Indice.text().left(5));
        }
    }
    // Switching back is skipped when the current distribution is already the right one. If none
    // was current at the start, the last board visited stays current.
    if (!current.isEmpty() && current.compare(child->FCurDistrib.FName, Qt::CaseInsensitive) != 0)
        SetTabName(*child, current);
    PageCount = TabRFolio.Count();
    ComputePageRange();
}

void TPrintInfoArm::GetFolios(QVector<TLFolio>& list, int& index)
{
    for (int p = 1; p <= PageCount; ++p, ++index) {
        if (index < 0 || index >= list.size() || p > TabRFolio.Count())
            continue;
        const TRFolio f = TabRFolio.GetItems(p - 1);
        TLFolio& line = list[index];
        // The bar ends the line with nothing after it, where circuit folios put their range.
        line.Title = f.Title + QLatin1Char(' ') + f.Distrib + QLatin1Char('|');
        line.Indice = f.Indice;
        line.DateIndice = f.DateIndice;
    }
}

void TPrintInfoArm::beforePage(int page)
{
    InitCartouche(page);
    auto* child = qobject_cast<TMDIChild*>(DocAff());
    if (!child || TabRFolio.Count() == 0)
        return;
    // A page number outside the counted folios shows the first one, which exists because an empty
    // list has returned above.
    const TRFolio f = TabRFolio.GetItems(page >= 1 && page <= TabRFolio.Count() ? page - 1 : 0);
    auto rec = std::make_unique<TTRec>();
    // Only record types 26 and 28 hold the Tab part used below. Other types leave before TAB and
    // ARM are reopened.
    if (!child->LitTabKan(f.Distrib, *rec) || (rec->recordType() != 26 && rec->recordType() != 28))
        return;
    CalcTabKanRec(*child, *rec);
    if (TJvKprFerDataset* tabs = ReopenDataset("TAB"))
        tabs->SetRec(-1, &rec->Tab, sizeof rec->Tab);
    TJvKprFerDataset* arm = GetTableFromSignature(QStringLiteral("ARM"));
    if (arm && child->DB_CFG) {
        arm->Close();
        arm->Open();
        try {
            // The stored sheet is found by the board's GUID, so a renamed board keeps its sheet.
            ArmoireDB2FerDB(*child->DB_CFG, rec->Tab.TabEx.GUID.text(), *arm);
        } catch (const std::exception&) {
            // A board without a stored sheet prints its fields empty.
        }
    }
}

// ---- arc-flash study

TPrintEAF::TPrintEAF(QObject* owner, const TModeleDoc& model) : TPrintEcran(owner, model)
{
    ResizeNecessitePageCount = false;
    OnBeforePage = [this](TCustomPrinterOut*, int page, bool&) { beforePage(page); };
    OnAfterPage = [](TCustomPrinterOut*, int) {
        for (const char* s : {"AFS", "CA"})
            CloseDataset(s);
    };
    if (TProjectDocument* doc = DocAff())
        LocParamImp = doc->FParamImp;
    MajUnitesArcFlash(DocAff());
}

TPrintEAF::~TPrintEAF() = default;

// The dossier's distribution comes first, then the board fed by the given circuit. An empty result
// names no board.
QString TPrintEAF::BoardFilter() const
{
    if (auto* dossier = qobject_cast<TFerCompositePrinterOut*>(parent()); dossier && !dossier->FDistribution.isEmpty())
        return dossier->FDistribution;
    if (FPrintEcran)
        return FRecCirForPrint.CtrlX2.RepAval.text();
    return QString();
}

// Copies the selected rows into FRows, so that titles and pages can be made after the local
// selection object is gone.
int TPrintEAF::select()
{
    TProjectDocument* doc = DocAff();
    if (!doc)
        return 0;
    TPrintArcFlash rows(*doc);
    const int n = rows.Select(BoardFilter(), true);
    FRows.clear();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TRecArcFlash r{};
        rows.GetEntry(r);
        FRows.push_back(r);
    }
    return n;
}

void TPrintEAF::GetPageCount()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    Documents.clear();
    TabRFolio.Clear();
    MajUnitesArcFlash(DocAff());
    // The division below rounds up: 7 rows at 3 a folio give (7 + 2) / 3 = 3 pages, the last with
    // a single row.
    const int k = FNbCirPerPage;
    const int rows = select();
    // Without "@NbCirc" a folio holds no row: there is nothing to print.
    PageCount = k > 0 ? (rows + k - 1) / k : 0;
    for (int p = 1; p <= PageCount; ++p)
        Documents << Title + QStringLiteral(" (") + QStringLiteral("Page %1").arg(p) + QLatin1Char(')');
    ComputePageRange();
}

void TPrintEAF::GetFolios(QVector<TLFolio>& list, int& index)
{
    const int k = FNbCirPerPage;
    if (k <= 0)
        return;
    size_t at = 0;
    for (int p = 1; p <= PageCount; ++p, ++index) {
        QStringList rows;
        // The row position advances before the test on the list's bounds, so a page without a line
        // still uses up its rows and the later titles stay in step.
        for (int i = 0; i < k && at < FRows.size(); ++i, ++at)
            rows << FRows[at].TabRep.text() + QLatin1Char('|') + FRows[at].Device.text();
        if (index < 0 || index >= list.size())
            continue;
        TLFolio& line = list[index];
        line.Title = QStringLiteral("%1 %2").arg(Title, rows.join(QLatin1Char('+')));
        // The row the study stands on after the folio's rows: the next
        // folio's first, or the last row at the end.
        if (!FRows.empty())
            line.DateIndice = FRows[std::min(at, FRows.size() - 1)].DateModif;
    }
}

void TPrintEAF::beforePage(int page)
{
    // This printer fills no title block: its fields show nothing, whatever
    // page of another document was printed before.
    ReopenDataset("CA");
    TJvKprFerDataset* afs = ReopenDataset("AFS");
    const int k = FNbCirPerPage;
    if (!afs || k <= 0)
        return;
    // With a board filter the rows are selected again for each page, so a filter that has changed
    // since the count is followed. Without one, the rows already held are reused.
    if (!BoardFilter().isEmpty() || FRows.empty())
        select();
    // Page 3 at two rows a folio starts at row 4, counted from 0. A page number below 1 is treated
    // as the first page.
    const size_t first = size_t(std::max(page - 1, 0)) * size_t(k);
    for (size_t i = first; i < first + size_t(k) && i < FRows.size(); ++i) {
        afs->SetRec(-1, &FRows[i], sizeof FRows[i]);
        // A folio of two rows with a single row in the study shows it twice.
        if (i == first && k == 2 && FRows.size() == 1)
            afs->SetRec(-1, &FRows[i], sizeof FRows[i]);
    }
}

} // namespace fer
