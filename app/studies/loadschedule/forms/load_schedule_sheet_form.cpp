/*
 * Shows the filled pages of a load-schedule template in tabs whose sheets the user can change,
 * print and save. FormShow has TFeuilleBilan build the pages and addPage copies them into views,
 * fitting the columns to their texts. From then on the tabs are what counts: printing, saving and
 * the sheet tools work on the views' sheets and leave FFeuille's pages alone. Two memory buffers,
 * one for a grid and one for a whole sheet, are shared by all windows of the program, so a sheet
 * copied in one can be pasted in the next.
 */
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "services/form_help.h"
#include "studies/common/grid_printer.h"
#include "studies/loadschedule/load_schedule_sheet.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/spread/spread_files.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_view.h"

#include <QDir>
#include <QFontMetricsF>
#include <QStyle>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

using platform::spread::SpreadFiles;
using platform::spread::SpreadSheet;
using platform::spread::SpreadView;

// The grid kept by "Copier en mémoire" with its size, and the sheet kept by
// "Copier la feuille", from one window to the next.
struct TSheetBuffers {
    // The two contents are independent: copying a sheet leaves a kept grid in place, and the
    // reverse.
    QByteArray grid;
    // The grid's size travels beside its bytes and is set again after they are loaded.
    int cols = 0, rows = 0;
    QByteArray sheet;
};

// Created at the first call and kept until the program ends, which is how the contents outlive the
// window that copied them.
TSheetBuffers& Buffers()
{
    static TSheetBuffers buffers;
    return buffers;
}

// A cell holding an empty text counts as free, so a neighbour's text may run over it.
bool Filled(const SpreadSheet& s, int32_t col, int32_t row) { return s.hasData(col, row) && !s.data(col, row).isEmpty(); }

bool Spanned(const SpreadSheet& s, int32_t col, int32_t row)
{
    platform::spread::CellSpan span;
    return s.spanAt(col, row, span);
}

// Every text of the page shown whole in `view`: a text with an empty cell on
// its right runs over the empty cells it needs, as a workbook shows it;
// another widens its column. A text's room is measured as the view draws it
// (its font, the cell's margins).
void FitTexts(SpreadSheet& s, const QWidget& view)
{
    // Gives the width in the column's unit, characters, from pixels: a text of 66 pixels with a
    // margin of 3 needs 66 + 6 + 2 = 74 pixels, which at 8 pixels per character is 9.25.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const auto need = [&](int32_t c, int32_t r) {
        const QFontMetricsF fm(s.font(c, r).resolve(view.font()));
        return (fm.horizontalAdvance(s.data(c, r)) + 2 * margin + 2) / s.pixelsPerChar;
    };
    // First pass: texts that cannot run to the right, because of the last column or a filled or
    // spanned neighbour, widen their column. It comes before the spans so that the second pass
    // measures room with these widths and does not span more cells than it needs.
    for (int32_t r = 1; r <= s.maxRows(); ++r)
        for (int32_t c = 1; c <= s.maxCols(); ++c)
            if (Filled(s, c, r) && !Spanned(s, c, r) && need(c, r) > s.colWidth(c) &&
                (c == s.maxCols() || Filled(s, c + 1, r) || Spanned(s, c + 1, r)))
                s.setColWidth(c, need(c, r));
    for (int32_t r = 1; r <= s.maxRows(); ++r)
        for (int32_t c = 1; c <= s.maxCols(); ++c) {
            // Cells already in a span keep the layout they have, including the spans this pass has
            // just made.
            if (!Filled(s, c, r) || Spanned(s, c, r) || need(c, r) <= s.colWidth(c))
                continue;
            int32_t last = c;
            double room = s.colWidth(c);
            // Takes free cells until the text fits. A text needing 20 over columns of 8, 7 and 6
            // goes from 8 to 15 to 21, so it spans three columns and nothing is missing.
            while (room < need(c, r) && last < s.maxCols() && !Filled(s, last + 1, r) && !Spanned(s, last + 1, r))
                room += s.colWidth(++last);
            const double missing = need(c, r) - room;
            if (last > c)
                s.addSpan(c, r, last - c + 1, 1);
            // The run was stopped before there was room enough: needing 20 with 8 and 7 before a
            // filled cell leaves 5 missing, and the last column taken grows from 7 to 12.
            if (missing > 0)
                s.setColWidth(last, s.colWidth(last) + missing);
        }
}

} // namespace

// Builds the window without pages; the tabs stay empty until FormShow. The board's name is copied
// here to be proposed when saving.
TFeuilleBilanForm::TFeuilleBilanForm(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                                     QWidget* parent)
    : QDialog(parent), FFeuille(std::make_unique<TFeuilleBilan>(doc, fileName, circuits)),
      FNomDistrib(doc.FCurDistrib.FName)
{
    setObjectName(QStringLiteral("FeuilleBilanForm"));
    setWindowTitle(QStringLiteral("Bilan de charges"));
    auto* layout = new QVBoxLayout(this);
    // The sheet tools.
    auto* tools = new QGridLayout;
    // Makes one tool button, names it and places it in the grid. The handler is a member pointer,
    // so adding a tool takes one line below and a method without arguments.
    const auto tool = [this, tools](const char* name, const QString& caption, void (TFeuilleBilanForm::*run)(),
                                    int row, int col) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // The method pointer is captured by value because the click comes long after this
        // constructor's locals are gone.
        connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
        tools->addWidget(b, row, col);
    };
    tool("BtnLoadFromFile", QStringLiteral("Charger du fichier"), &TFeuilleBilanForm::BtnLoadFromFileClick, 0, 0);
    tool("BtnSaveToFile", QStringLiteral("Enregistrer dans le fichier"), &TFeuilleBilanForm::BtnSaveToFileClick, 0, 1);
    tool("BtnSaveToBuffer", QStringLiteral("Copier en mémoire"), &TFeuilleBilanForm::BtnSaveToBufferClick, 0, 2);
    tool("BtnLoadFromBuffer", QStringLiteral("Charger de la mémoire"), &TFeuilleBilanForm::BtnLoadFromBufferClick, 0, 3);
    tool("BtnNewSheet", QStringLiteral("Nouvelle feuille"), &TFeuilleBilanForm::BtnNewSheetClick, 1, 0);
    tool("BtnCopySheet", QStringLiteral("Copier la feuille"), &TFeuilleBilanForm::BtnCopySheetClick, 1, 1);
    tool("BtnPasteSheet", QStringLiteral("Coller la feuille"), &TFeuilleBilanForm::BtnPasteSheetClick, 1, 2);
    tool("BtnMoveSheet", QStringLiteral("Déplacer la feuille"), &TFeuilleBilanForm::BtnMoveSheetClick, 1, 3);
    tool("BtnRenameSheet", QStringLiteral("Renommer la feuille"), &TFeuilleBilanForm::BtnRenameSheetClick, 1, 4);
    layout->addLayout(tools);
    FOnglets = new QTabWidget(this);
    FOnglets->setObjectName(QStringLiteral("DEWA4_LSD"));
    layout->addWidget(FOnglets, 1);
    auto* buttons = new QHBoxLayout;
    auto* imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    imprimer->setObjectName(QStringLiteral("BtnPrint"));
    auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer ..."), this);
    enregistrer->setObjectName(QStringLiteral("BtnSaveAsExcelFile"));
    auto* aide = new QPushButton(QStringLiteral("Aide"), this);
    aide->setObjectName(QStringLiteral("btnAide"));
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(imprimer);
    buttons->addWidget(enregistrer);
    buttons->addStretch(1);
    buttons->addWidget(aide);
    buttons->addWidget(fermer);
    layout->addLayout(buttons);
    connect(imprimer, &QPushButton::clicked, this, [this] { BtnPrintClick(); });
    connect(enregistrer, &QPushButton::clicked, this, [this] { BtnSaveAsExcelFileClick(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    // Ties the help topic to both the window and its button, so the button must exist by now.
    BindHelp(*this, aide, kHelpContext);
    resize(900, 600);
}

// Defined here because the header just forward-declares TFeuilleBilan, which the unique_ptr must
// know completely to delete it.
TFeuilleBilanForm::~TFeuilleBilanForm() = default;

// The view belongs to the tab widget and has a sheet of its own, so the widths and spans added by
// FitTexts do not reach `page`. The fitting comes after the cells are restored, since it measures
// their texts with the view's font and style.
void TFeuilleBilanForm::addPage(const SpreadSheet& page, const QString& name)
{
    auto* view = new SpreadView(FOnglets);
    SpreadSheet* s = view->sheet();
    // The page whole: its cells with their types, formulas and spans, its
    // row heights and column widths.
    s->restoreSheets(page.allSheets(), page.activeSheet());
    s->settings.colHeaderRows = page.settings.colHeaderRows;
    FitTexts(*s, *view);
    FOnglets->addTab(view, name);
}

bool TFeuilleBilanForm::FormShow()
{
    QString error;
    // Fills the pages and their names, so it has to succeed before the loop below; on failure the
    // existing tabs are left untouched.
    if (!FFeuille->Construit(&error)) {
        ShowMessageEx(error);
        return false;
    }
    // Lets a second call start again from no tabs instead of adding to the first ones.
    FOnglets->clear();
    for (size_t i = 0; i < FFeuille->Pages.size(); ++i)
        addPage(*FFeuille->Pages[i], FFeuille->PageNames.value(qsizetype(i)));
    return true;
}

// The tab widget gives null for an index out of range, -1 included, and the cast passes null on,
// so callers test the result alone.
SpreadSheet* TFeuilleBilanForm::Sheet(int index) const
{
    auto* view = qobject_cast<SpreadView*>(FOnglets->widget(index));
    return view ? view->sheet() : nullptr;
}

SpreadSheet* TFeuilleBilanForm::ActiveSheet() const { return Sheet(FOnglets->currentIndex()); }

void TFeuilleBilanForm::BtnPrintClick()
{
    // Taken from the tab, so what the user loaded, pasted or typed is printed.
    const SpreadSheet* page = ActiveSheet();
    if (!page || !GridPrinter())
        return;
    // The sheet without its header row and column, as it is laid out.
    TFSpread8 grid;
    // The grid is not shown on screen, so its handle has to be asked for before the sheet behind
    // it can be filled.
    grid.HandleNeeded();
    if (!grid.Handle())
        return;
    grid.Handle()->restoreSheets(page->allSheets(), page->activeSheet());
    // Switched off in the temporary grid, which leaves the headers of the tab on screen as they
    // are.
    grid.Handle()->settings.colHeaderDisplay = 0;
    grid.Handle()->settings.rowHeaderDisplay = 0;
    GridPrinter()(grid, windowTitle());
}

void TFeuilleBilanForm::BtnSaveAsExcelFileClick()
{
    const QString name = FNomDistrib + QStringLiteral(".xlsx");
    QString chosen = AskSaveName ? AskSaveName(name)
                                 : platform::GetSaveFileName(this, QString(), name,
                                                             QStringLiteral("Classeur Excel (*.xlsx)"));
    if (chosen.isEmpty())
        return;
    // A name ending in another suffix is extended, not changed: "bilan.xls" becomes
    // "bilan.xls.xlsx".
    if (QFileInfo(chosen).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        chosen += QStringLiteral(".xlsx");
    // Sheets and names run in parallel, in the order of the tabs, so moved and renamed sheets are
    // saved as they are shown. The pointers belong to the views and are used just for this call.
    std::vector<const SpreadSheet*> sheets;
    QStringList names;
    for (int i = 0; i < FOnglets->count(); ++i) {
        sheets.push_back(Sheet(i));
        names << FOnglets->tabText(i);
    }
    QString error;
    if (!EnregistreClasseur(sheets, names, chosen, &error))
        ShowMessageEx(error.isEmpty() ? QStringLiteral("Impossible de modifier le fichier ") + chosen : error);
}

// Worked out again at each call, so a change of the process's current folder between saving and
// loading points to another file.
QString TFeuilleBilanForm::TemplateFile() { return QDir::current().filePath(QStringLiteral("Template.mdl")); }

void TFeuilleBilanForm::BtnSaveToFileClick()
{
    // Without a tab nothing happens; the message is kept for a write that fails.
    if (SpreadSheet* s = ActiveSheet(); s && !SpreadFiles::saveToFile(*s, TemplateFile(), false))
        ShowMessageEx(QStringLiteral("Impossible de modifier le fichier ") + TemplateFile());
}

void TFeuilleBilanForm::BtnLoadFromFileClick()
{
    // Loads into the sheet of the current tab, whose name does not change.
    if (SpreadSheet* s = ActiveSheet(); s && !SpreadFiles::loadFromFile(*s, TemplateFile()))
        ShowMessageEx(QStringLiteral("Impossible de lire le fichier ") + TemplateFile());
}

void TFeuilleBilanForm::BtnSaveToBufferClick()
{
    SpreadSheet* s = ActiveSheet();
    if (!s)
        return;
    // A new copy replaces the one kept before.
    TSheetBuffers& b = Buffers();
    b.cols = s->maxCols();
    b.rows = s->maxRows();
    b.grid = SpreadFiles::saveToBuffer(*s, false);
}

void TFeuilleBilanForm::BtnLoadFromBufferClick()
{
    SpreadSheet* s = ActiveSheet();
    TSheetBuffers& b = Buffers();
    if (!s || b.grid.isEmpty())
        return;
    // The kept size is set after the load so that it has the last word. Clearing the bytes makes
    // the content good for one load: a second click does nothing until a grid is copied again.
    SpreadFiles::loadFromBuffer(*s, b.grid);
    b.grid.clear();
    s->setMaxCols(b.cols);
    s->setMaxRows(b.rows);
}

void TFeuilleBilanForm::BtnNewSheetClick()
{
    // As large as the template's pages, and at least one cell when those are empty.
    SpreadSheet empty;
    empty.setMaxCols(std::max(FFeuille->MaxCols, 1));
    empty.setMaxRows(std::max(FFeuille->MaxRows, 1));
    // The number follows the count of tabs: with three open, the new one is "Feuil4".
    addPage(empty, QStringLiteral("Feuil%1").arg(FOnglets->count() + 1));
    FOnglets->setCurrentIndex(FOnglets->count() - 1);
}

void TFeuilleBilanForm::BtnCopySheetClick()
{
    // The whole sheet's data, however large (no buffer of a fixed size).
    if (const SpreadSheet* s = ActiveSheet())
        Buffers().sheet = SpreadFiles::saveToBuffer(*s, true);
}

void TFeuilleBilanForm::BtnPasteSheetClick()
{
    SpreadSheet* s = ActiveSheet();
    TSheetBuffers& b = Buffers();
    if (!s || b.sheet.isEmpty())
        return;
    // Pastes into the current tab, in place of what it holds, and adds no tab. The buffer is then
    // emptied, so each copy serves for one paste.
    SpreadFiles::loadFromBuffer(*s, b.sheet);
    b.sheet.clear();
}

void TFeuilleBilanForm::BtnMoveSheetClick()
{
    const int from = FOnglets->currentIndex();
    // A single sheet is already at the end.
    if (from < 0 || FOnglets->count() < 2)
        return;
    // Widget and name are read first because removing the tab loses its text and shifts the
    // indexes. removeTab does not delete the widget, so the same view, with its sheet, goes back
    // in at the end.
    QWidget* page = FOnglets->widget(from);
    const QString name = FOnglets->tabText(from);
    FOnglets->removeTab(from);
    FOnglets->addTab(page, name);
    // Removing the tab made another one current; this brings the moved sheet back in front.
    FOnglets->setCurrentWidget(page);
}

void TFeuilleBilanForm::BtnRenameSheetClick()
{
    const int index = FOnglets->currentIndex();
    if (index < 0)
        return;
    const QString current = FOnglets->tabText(index);
    QString name;
    // The callback, when set, takes the place of the input dialog.
    if (AskSheetName) {
        name = AskSheetName(current);
    } else {
        bool ok = false;
        name = platform::GetText(this, windowTitle(), QStringLiteral("Nom de la feuille"), QLineEdit::Normal, current, &ok);
        // Cancelling counts as an empty name, which the test below leaves without effect.
        if (!ok)
            name.clear();
    }
    // Outer blanks are dropped, so " Feuil2 " becomes "Feuil2" and a name of blanks keeps the old
    // one.
    if (!name.trimmed().isEmpty())
        FOnglets->setTabText(index, name.trimmed());
}

void ShowFeuilleBilan(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                      const TChiffresLignes& chiffres)
{
    TFeuilleBilanForm form(doc, fileName, circuits);
    // Has to be set before FormShow, which builds the pages that take these figures.
    form.Feuille().Chiffres = chiffres;
    if (form.FormShow())
        platform::ExecDialog(form);
}

} // namespace fer
