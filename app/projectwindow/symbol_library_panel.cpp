/*
 * Puts a project's symbol library into an editable grid and runs the commands of its context menu.
 * The panel is a child of the grid, whose callbacks bring cell edits, row changes, column widths
 * and picture painting to its private methods. A cell edit goes to FSymboles when the cell is left
 * and sets the grid's global modified flag; leaving the row saves the library and clears it.
 * FLoadBib is set while the grid is filled, and both edit handlers do nothing meanwhile. Imports
 * write to the library's database or replace its file, so the library must be reopened before the
 * grid is filled again.
 */
#include "projectwindow/symbol_library_panel.h"

#include "boarddiagram/image_commands.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/symbol_palette.h"
#include "boarddiagram/symbol_properties.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "boarddiagram/symbol_tools.h"
#include "controls/cell_search.h"
#include "controls/fspread8.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/rtl/date_time.h"
#include "platform/sql/sql_connection.h"
#include "print/framework/grid_print.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/replace_path_dialog.h"
#include "projectwindow/search_grids.h"
#include "projectwindow/symbol_library_grid.h"
#include "projectwindow/symbol_library_update.h"
#include "services/fatal_quit.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "symbols/symbols.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace fer {

namespace {

// The drawing editor started and waited for, the window's events processed meanwhile.
void RunAndWait(const TImageEditLaunch& launch)
{
    QProcess editor;
    QEventLoop loop;
    QObject::connect(&editor, &QProcess::finished, &loop, &QEventLoop::quit);
    // QProcess emits no finished signal for a program that failed to start, so this error has to
    // end the loop itself. Other errors are ignored here: after a crash, for instance, finished
    // still arrives.
    QObject::connect(&editor, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    editor.start(launch.program, launch.arguments);
    // A start that fails at once has already called quit, which has no effect on a loop not yet
    // running. Entering the loop then would wait for a signal that never comes.
    if (editor.state() != QProcess::NotRunning)
        loop.exec();
}

// Anything but an explicit Yes counts as a refusal, closing the box included.
bool Confirmed(const QString& question)
{
    return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

} // namespace

TSymbolLibraryPanel* TSymbolLibraryPanel::Of(TMDIChild& doc)
{
    if (!doc.FSpreadBiblio)
        return nullptr;
    // The panel is looked up among the grid's direct children, so no pointer to it is kept
    // elsewhere and a second call finds the same one.
    if (auto* panel = doc.FSpreadBiblio->findChild<TSymbolLibraryPanel*>(QString(), Qt::FindDirectChildrenOnly))
        return panel;
    // Not a leak: the constructor makes the grid the parent, which deletes the panel along with
    // itself.
    return new TSymbolLibraryPanel(doc, *doc.FSpreadBiblio);
}

TSymbolLibraryPanel::TSymbolLibraryPanel(TMDIChild& doc, TCustomFSpread8& grid)
    : QObject(&grid), m_doc(doc), m_grid(grid)
{
    // Both hooks are public and only get their defaults here; a caller may replace them
    // afterwards, or empty them, which their users test for.
    ChooseFolder = [this](const QString& title, const QString& start) {
        return BrowseForFolder(&m_grid, title, start);
    };
    RunEditor = RunAndWait;
    m_grid.SetMaxCols(kLibraryGridCols);
    m_grid.SetTitle(lgcPicture, QStringLiteral(" "));
    m_grid.SetTitle(lgcId, QStringLiteral("ID"));
    m_grid.SetTitle(lgcFunction, QStringLiteral("Type"));
    m_grid.SetTitle(lgcKind, QStringLiteral("Genre"));
    m_grid.SetTitle(lgcComplement, QStringLiteral("Complément"));
    m_grid.SetTitle(lgcComment, QStringLiteral("Commentaire"));
    m_grid.SetLockRange(lgcPicture, -1, lgcId, -1, true);
    {
        TSS_CellType picture;
        // The picture column is owner-drawn: its cells hold a value, but what shows is painted by
        // drawItem.
        m_grid.SetTypeOwnerDraw(picture, 0);
        m_grid.SetCellTypeRange(lgcPicture, -1, lgcPicture, -1, picture);
    }
    m_grid.OnExitCell = [this](TCustomFSpread8*, int32_t col, int32_t row) { exitCell(col, row); };
    m_grid.OnLeaveRow = [this](TCustomFSpread8*, int32_t, bool, bool, bool, int32_t, bool, bool&) { leaveRow(); };
    m_grid.OnColWidthChange = [this](TCustomFSpread8*, int32_t col1, int32_t col2) { colWidthChange(col1, col2); };
    m_grid.OnDrawItem = [this](TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect, int32_t,
                               const QString&) { drawItem(col, row, dc, rect); };
    buildMenu();
    // A click on a column's title sorts the rows on it, the other way at the next click.
    if (QTableView* view = m_grid.View()) {
        connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            // Header sections count from 0 and grid columns from 1. With section 2, col is 3: the
            // first click sorts ascending and stores 3, the next finds 3 and sorts descending as
            // -3, and a third finds -3 and sorts ascending again.
            const int col = section + 1;
            SortOnColumn(col, m_sortCol != col);
        });
    }
    m_grid.OnRightClick = [this](TCustomFSpread8*, int32_t, int32_t col, int32_t row, int32_t, int32_t) {
        // The menu's commands work on the active row, so the clicked cell must become active
        // before the menu opens. A click on a header leaves the active cell alone.
        if (row > 0 && col > 0)
            m_grid.SetActiveCell({col, row});
        // The menu is built once, so the enabled states are brought up to date each time just
        // before it opens.
        updateMenu();
        m_menu->popup(QCursor::pos());
    };
}

QStringList TSymbolLibraryPanel::cableContents() const
{
    const TSearchPickSources sources = DataModulePickSources(m_doc);
    if (!sources.FieldPickList)
        return {};
    QStringList lines =
        sources.FieldPickList(QStringLiteral("CI"), QStringLiteral("CabContenu")).split(QStringLiteral("\r\n"));
    // A text that ends with a line break splits into one empty entry too many: "A\r\nB\r\n" gives
    // A, B and "". Only that last entry goes; empty lines in between stay, so the other entries
    // keep their positions.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The file name is appended as is, so the folder must come with its trailing separator.
QString TSymbolLibraryPanel::StandardLibraryFile() const { return Folders().GetRepCFG() + QStringLiteral("Pravelo.bib"); }

void TSymbolLibraryPanel::ShowSpreadBiblio(QWidget& clientPanel)
{
    // The grid is moved only when it sits in another parent; showing it again in the same panel
    // just refills it.
    if (m_grid.parentWidget() != &clientPanel) {
        m_grid.setParent(&clientPanel);
        if (!clientPanel.layout()) {
            auto* layout = new QVBoxLayout(&clientPanel);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        clientPanel.layout()->addWidget(&m_grid);
    }
    m_grid.setCursor(Qt::ArrowCursor);
    // Qt hides a widget when its parent changes, and Leave hides the grid too, so it has to be
    // shown explicitly each time.
    m_grid.show();
    LoadSpreadBiblio();
}

void TSymbolLibraryPanel::Leave()
{
    // The cell being edited counts, as when its row is left.
    const int col = m_grid.ActiveCol(), row = m_grid.ActiveRow();
    // This must come before leaveRow: exitCell sets the modified flag that leaveRow tests, and in
    // the other order the last edit would not be saved.
    if (col > 0 && row > 0)
        exitCell(col, row);
    leaveRow();
    m_grid.hide();
    m_doc.CellToDraw = -1;
}

void TSymbolLibraryPanel::LoadSpreadBiblio()
{
    if (!m_doc.FSymboles)
        return;
    // The earlier value is kept and put back at the end, so a load nested in another one does not
    // let the edit handlers run too soon.
    const bool loading = FLoadBib;
    FLoadBib = true;
    const TMainWindowServices* main = MainWindowServices();
    TLibraryGridOptions options;
    options.canModify = main && main->CanModifBiblio();
    const QScreen* screen = m_grid.screen();
    options.pictureSize = LibraryPictureSize(screen ? qRound(screen->logicalDotsPerInch()) : 96);
    // The list is kept in a member because exitCell must interpret an edited cell with the same
    // list the grid was filled with.
    m_cableContents = cableContents();
    options.cableContents = m_cableContents;
    // The sign of m_sortCol gives the direction and its absolute value the column: -3 asks for
    // column 3, descending. At 0 no order is passed, and the rows come in the library's own order.
    if (m_sortCol != 0)
        options.order = LibrarySortOrder(*m_doc.FSymboles, std::abs(m_sortCol), m_sortCol > 0);
    LoadLibraryGrid(m_grid, *m_doc.FSymboles, options);
    // Whatever the filling did to the flags, the grid starts out unmodified, so leaveRow saves
    // nothing until an edit has been taken.
    m_grid.SetModifLocale(false);
    m_grid.SetModifGlobale(false);
    FLoadBib = loading;
}

void TSymbolLibraryPanel::UpdateBiblio()
{
    // A hidden grid can be skipped without getting out of date, since ShowSpreadBiblio fills it
    // again before it is next used.
    const bool shown = NodeShown ? NodeShown() : m_grid.isVisible();
    if (!shown)
        return;
    LoadSpreadBiblio();
    m_grid.update();
}

// Takes one cell's edit into the symbols in memory. Nothing is written to the database here: a
// true result only raises the flag on which leaveRow saves. Header rows and cells left during a
// load are ignored.
void TSymbolLibraryPanel::exitCell(int col, int row)
{
    if (FLoadBib || !m_doc.FSymboles || row < 1)
        return;
    if (TakeLibraryCellEdit(m_grid, *m_doc.FSymboles, col, row, platform::Now(), m_cableContents))
        m_grid.SetModifGlobale(true);
}

// Saves once per row, however many of its cells were changed. The flag is cleared only after Save
// returns, so an exception there leaves it set and the next row change tries again.
void TSymbolLibraryPanel::leaveRow()
{
    if (FLoadBib || !m_grid.ModifGlobale() || !m_doc.FSymboles)
        return;
    m_doc.FSymboles->Save();
    m_grid.SetModifGlobale(false);
    m_doc.SetAffModified(true);
}

void TSymbolLibraryPanel::colWidthChange(int col1, int col2)
{
    // The change covers the columns col1 to col2; it matters only when the picture column lies
    // among them. A change of columns 2 to 4 when the picture is column 1, for example, leaves the
    // rows alone.
    if (col1 > lgcPicture || col2 < lgcPicture)
        return;
    // Every row takes the picture column's width as its height, which keeps the picture cells
    // square.
    const int size = m_grid.GetColWidthInPixels(lgcPicture);
    for (int row = 1; row <= m_grid.MaxRows(); ++row)
        m_grid.SetRowHeightInPixels(row, int16_t(size));
}

void TSymbolLibraryPanel::drawItem(int col, int row, intptr_t dc, const QRect& rect)
{
    if (col != lgcPicture || !dc || !m_doc.FSymboles)
        return;
    bool number = false;
    // The picture is painted only when the cell's own value reads as a number and the row has an
    // identifier; otherwise the cell stays as it is.
    m_grid.GetValue(lgcPicture, row).toInt(&number);
    const QString id = m_grid.GetValue(lgcId, row);
    if (!number || id.isEmpty())
        return;
    // The identifier is narrowed to 8 bits, so this lookup works with identifiers from 0 to 255.
    const TSymbole& symbol = m_doc.FSymboles->GetSymb(uint8_t(id.toInt()));
    m_doc.CellToDraw = -2;
    // The integer handed over by the grid carries the address of a QPainter, which has to be live
    // and active during this call.
    symbol.Draw(*reinterpret_cast<QPainter*>(dc), rect, false, Qt::black);
}

// An empty result means that no data row is active; the import and properties commands test for it
// before doing anything.
QString TSymbolLibraryPanel::activeId() const
{
    const int row = m_grid.ActiveRow();
    return row > 0 ? m_grid.GetValue(lgcId, row) : QString();
}

// The tool forms are searched for at any depth in the project's window, so the panel keeps no list
// of them. Each one has its present family set again, which leaves the user's choice of family in
// place, and then its styles and diagram types initialised again.
void TSymbolLibraryPanel::refreshSymbolTools()
{
    for (QWidget* top : {m_doc.ViewParent().window()})
        for (TFrmSymbTools* tools : top->findChildren<TFrmSymbTools*>()) {
            tools->SymbPanel()->SetsFnc(tools->SymbPanel()->Family());
            tools->InitLPCStyles();
            tools->InitLPCShemaType();
        }
}

// The grid is left to the callers, since they differ: the import of one symbol refills it in the
// current sort, while the update of the whole library drops the sort.
void TSymbolLibraryPanel::reloadLibrary()
{
    if (m_doc.FSymboles)
        m_doc.FSymboles->Open();
    m_doc.OpenBiblioAfr(true);
    refreshSymbolTools();
}

bool TSymbolLibraryPanel::withLibraries(
    const std::function<void(platform::SqlConnection& project, platform::SqlConnection& standard)>& work)
{
    // A library that cannot be opened is said; the project's stays connected.
    try {
        // The standard library is opened for reading only and lives no longer than this block,
        // whereas the project's connection belongs to the document and outlasts the call.
        platform::SqlConnection standard(StandardLibraryFile(), platform::TConnectMode::cmRead);
        standard.open();
        if (!m_doc.FSymbolesLib)
            return false;
        if (!m_doc.FSymbolesLib->isOpen())
            m_doc.FSymbolesLib->open();
        // Exceptions thrown by the work are caught below as well, so a failed statement is shown
        // to the user and gives false, just like a failed opening.
        work(*m_doc.FSymbolesLib, standard);
        return true;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        return false;
    }
}

void TSymbolLibraryPanel::Importerunsymbole1Click()
{
    const QString id = activeId();
    if (m_doc.GetModifInterdite() || id.isEmpty())
        return;
    if (!Confirmed(QStringLiteral("Remplacer le symbole d'identifiant %1").arg(id)))
        return;
    withLibraries([&id](platform::SqlConnection& project, platform::SqlConnection& standard) {
        ReplaceSymbolFromStandard(project, standard, id);
    });
    // The replacement went straight to the database, so the symbols in memory must be read again
    // before the grid is filled from them.
    reloadLibrary();
    LoadSpreadBiblio();
    m_doc.SetAffModified(true);
}

void TSymbolLibraryPanel::ImporterSymbolesClick()
{
    if (m_doc.GetModifInterdite())
        return;
    // The cell under the pointer becomes the active one.
    int col = 0, row = 0;
    const QPoint at = m_grid.mapFromGlobal(QCursor::pos());
    if (m_grid.rect().contains(at) && m_grid.GetCellFromScreenCoord(col, row, at.x(), at.y()) && col > 0 && row > 0)
        m_grid.SetActiveCell({col, row});
    if (!Confirmed(QStringLiteral("Mettre à jour la bibliothèque avec les symboles de la bibliothèque standard")))
        return;
    // Declared outside the lambda, which fills them by reference, so that the report can use them
    // once the work is over.
    QList<TSymbolNotUpdated> notUpdated;
    QStringList added;
    // 1. Both libraries open; 2. and 3. the project's symbols updated, the new ones added.
    const bool done = withLibraries([&](platform::SqlConnection& project, platform::SqlConnection& standard) {
        UpdateLibraryFromStandard(project, standard, notUpdated, added);
    });
    // 4. The report.
    if (done)
        MessageDlgEx(LibraryUpdateReport(notUpdated, added), mtInformation, mbOK, 0);
    // 5. Everything read again, the grid in the library's order.
    reloadLibrary();
    // This also refills the grid, so no separate load is needed.
    ActResetColSort();
    m_doc.SetAffModified(true);
}

void TSymbolLibraryPanel::ImportBibClick()
{
    if (m_doc.GetModifInterdite())
        return;
    if (!Confirmed(QStringLiteral("Remplacer la bibliothèque de symboles de l'affaire par la bibliothèque standard.\n"
                                  "Attention ce remplacement est irréversible, il peut entrainer des incohérences "
                                  "dans les schémas.\nVoulez-vous continuer ?")))
        return;
    const QString standard = StandardLibraryFile();
    // Tested before anything is closed: when the file is missing, the project's library stays open
    // and untouched.
    if (!QFileInfo(standard).isFile()) {
        ShowMessageEx(QStringLiteral("Could not find file '%1'.").arg(standard));
        return;
    }
    const QString target = m_doc.FWork.bib;
    // The symbols let go of the connection before it is destroyed, so they never refer to one that
    // is gone. The connection itself must be gone before its file is replaced.
    if (m_doc.FSymboles)
        m_doc.FSymboles->SetDataBase(nullptr);
    m_doc.FSymbolesLib.reset();
    // The copy goes beside the library first: a failed copy leaves the library as it was.
    const QString copy = target + QStringLiteral(".new");
    if (platform::CopyFileAtomically(standard, copy)) {
        // The copy may have taken over a read-only attribute from the standard file, and the
        // project's library has to be writable.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
        // QFile::rename does not overwrite an existing file, so the old library has to be removed
        // first.
        QFile::remove(target);
        QFile::rename(copy, target);
    } else {
        ShowMessageEx(QStringLiteral("La bibliothèque standard n'a pas pu être copiée dans l'affaire."));
    }
    // Reached after a failed copy too: the connection was dropped in both cases and the document
    // needs its library open again.
    m_doc.OpenBiblioAfr();
    refreshSymbolTools();
    ActResetColSort();
    m_doc.SetAffModified(true);
}

void TSymbolLibraryPanel::SaveSymbolesBib()
{
    if (!m_doc.FSymboles || !ChooseFolder)
        return;
    const QString folder = ChooseFolder(QStringLiteral("Sélectionnez un dossier pour l'exportation des symboles"),
                                        QFileInfo(m_doc.FileName()).absolutePath());
    if (folder.isEmpty())
        return;
    // SaveToFile receives the folder with its final slash, here as in EditGraphClick.
    const QString path = QDir(folder).absolutePath() + QLatin1Char('/');
    for (int i = 0; i < m_doc.FSymboles->Count(); ++i)
        m_doc.FSymboles->Get(i).SaveToFile(path);
}

void TSymbolLibraryPanel::EditGraphClick()
{
    if (!m_doc.FSymboles)
        return;
    const int index = m_doc.FSymboles->IndexOfName(activeId());
    if (index < 0)
        return;
    TSymbole& symbol = m_doc.FSymboles->Get(index);
    // The folder and the file in it are deleted when this method returns, so the edited drawing
    // must be read back before then.
    QTemporaryDir temp;
    if (!temp.isValid())
        return;
    const QString file = symbol.SaveToFile(temp.path() + QLatin1Char('/'));
    // Drawings of other kinds have no editor here: they open nowhere.
    if (file.isEmpty() || symbol.FIsEmpty || !symbol.GetIsWMF())
        return;
    const TMainWindowServices* main = MainWindowServices();
    const TImageEditLaunch launch =
        main ? DrawingEditorLaunch(file, main->DrawingEditor(), main->DrawingEditorArguments()) : TImageEditLaunch{};
    if (!launch.valid() || !RunEditor)
        return;
    // Time and size are noted before the editor runs. If both are the same afterwards, the drawing
    // counts as unchanged and neither the library nor the project is marked modified; the size
    // catches a save that falls within the file system's time resolution.
    const QDateTime before = QFileInfo(file).lastModified();
    const qint64 sizeBefore = QFileInfo(file).size();
    RunEditor(launch);
    const QFileInfo after(file);
    if (!after.exists() || (after.lastModified() == before && after.size() == sizeBefore))
        return;
    QFile changed(file);
    if (!platform::OpenFile(changed, QIODevice::ReadOnly))
        return;
    // The symbol is changed in memory first, then saved, and the grid is filled last so that it
    // shows the new drawing.
    symbol.SetGraphic(changed.readAll());
    symbol.FDateModif = platform::Now();
    m_doc.FSymboles->Save();
    m_doc.SetAffModified(true);
    UpdateBiblio();
}

void TSymbolLibraryPanel::Proprits2Click()
{
    const QString id = activeId();
    if (!m_doc.FSymboles || id.isEmpty())
        return;
    // An EBibBadSymb thrown by the call ends the command without a message.
    try {
        ShowSymboleID(*m_doc.FSymboles, uint8_t(id.toInt()), true, &m_grid, PropSymbPaintNotification(&m_doc));
    } catch (const EBibBadSymb&) {
    }
}

void TSymbolLibraryPanel::EditBibAfrClick()
{
    const TMainWindowServices* main = MainWindowServices();
    // The work is left to the main window's own command, and its enabled state is respected:
    // without the command, or with it disabled, nothing happens.
    if (QAction* action = main ? main->Command(QStringLiteral("ActDispBibAfr")) : nullptr)
        if (action->isEnabled())
            action->trigger();
}

void TSymbolLibraryPanel::Imprimer1Click()
{
    TResults results(&m_grid);
    results.FNomFic = QStringLiteral("Bibliothèque de symboles");
    results.FIsFichierDB = false;
    results.PrintDatas(&m_grid, true);
}

void TSymbolLibraryPanel::SpreadBiblioRechercher()
{
    // Static, so the text lasts from one search to the next and is shared by the panels of all
    // open projects.
    static QString earlier;
    TCellSearch::Find(&m_grid, &m_grid, earlier, JvAppRegistryStorageForms());
}

void TSymbolLibraryPanel::SortOnColumn(int col, bool ascending)
{
    // A column outside this range leaves the current sort and its indicator as they are.
    if (col < lgcId || col > kLibraryGridCols)
        return;
    // Column and direction share one number, with 0 kept for no sort; this works because grid
    // columns start at 1.
    m_sortCol = ascending ? col : -col;
    showSortIndicator();
    LoadSpreadBiblio();
}

void TSymbolLibraryPanel::ActResetColSort()
{
    m_sortCol = 0;
    showSortIndicator();
    LoadSpreadBiblio();
}

void TSymbolLibraryPanel::showSortIndicator()
{
    QTableView* view = m_grid.View();
    if (!view)
        return;
    QHeaderView* header = view->horizontalHeader();
    header->setSortIndicatorShown(m_sortCol != 0);
    // Back from grid column to header section: -3 marks section 2 as descending.
    if (m_sortCol != 0)
        header->setSortIndicator(std::abs(m_sortCol) - 1, m_sortCol > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool TSymbolLibraryPanel::ResetSortEnabled() const
{
    // When the callback is not set, the group counts as shown.
    const bool informations = !m_doc.Views.InformationsGroupShown || m_doc.Views.InformationsGroupShown();
    return informations && m_grid.isVisible() && m_sortCol != 0;
}

void TSymbolLibraryPanel::buildMenu()
{
    m_menu = new QMenu(&m_grid);
    m_menu->setObjectName(QStringLiteral("PopupMenu2"));
    // The action is returned so that a caller can go on to hide it or give it an object name.
    auto item = [this](const QString& caption, void (TSymbolLibraryPanel::*slot)(), const QString& hint = {}) {
        QAction* a = m_menu->addAction(caption, this, slot);
        a->setStatusTip(hint);
        return a;
    };
    item(QStringLiteral("Importer un symbole depuis la bibliothèque standard"),
         &TSymbolLibraryPanel::Importerunsymbole1Click, QStringLiteral("Importation d'un symbole depuis une affaire "));
    item(QStringLiteral("Mettre à jour avec la bibliothèque standard"), &TSymbolLibraryPanel::ImporterSymbolesClick);
    item(QStringLiteral("Remplacer par la bibliothèque standard"), &TSymbolLibraryPanel::ImportBibClick);
    m_menu->addSeparator();
    item(QStringLiteral("Exporter les symboles"), &TSymbolLibraryPanel::SaveSymbolesBib,
         QStringLiteral("Exportation des symboles de bibliothèque au format wmf"));
    // The two exports are the main window's commands; their items here stay
    // whether or not the commands' own buttons are shown.
    const TMainWindowServices* main = MainWindowServices();
    // A command not found now gets no item at all, and since the menu is built only once, none is
    // added later.
    for (const char* name : {"ActMaintenanceExporterBib", "ActMaintenanceConvBib32to16"})
        if (QAction* action = main ? main->Command(QLatin1String(name)) : nullptr) {
            QAction* mirror = m_menu->addAction(action->icon(), action->text());
            // The item must bear the command's own name: updateMenu uses it to find the command
            // again and copy its enabled state.
            mirror->setObjectName(QLatin1String(name));
            mirror->setStatusTip(action->statusTip());
            connect(mirror, &QAction::triggered, action, &QAction::trigger);
        }
    m_menu->addSeparator();
    item(QStringLiteral("Propriétés..."), &TSymbolLibraryPanel::Proprits2Click);
    item(QStringLiteral("Editer la bibliothèque de l'affaire"), &TSymbolLibraryPanel::EditBibAfrClick);
    item(QStringLiteral("Modifier le graphique"), &TSymbolLibraryPanel::EditGraphClick)->setVisible(false);
    item(QStringLiteral("Annuler le tri"), &TSymbolLibraryPanel::ActResetColSort)
        ->setObjectName(QStringLiteral("ActResetColSort"));
    m_menu->addSeparator();
    item(QStringLiteral("Imprimer"), &TSymbolLibraryPanel::Imprimer1Click);
}

void TSymbolLibraryPanel::updateMenu()
{
    const TMainWindowServices* main = MainWindowServices();
    // Items are recognised by object name, not by caption. Those without one of these names keep
    // the state they have.
    for (QAction* a : m_menu->actions()) {
        if (a->objectName() == QLatin1String("ActResetColSort"))
            a->setEnabled(ResetSortEnabled());
        // The main window's commands as their own state says.
        if (a->objectName().startsWith(QLatin1String("ActMaintenance"))) {
            const QAction* command = main ? main->Command(a->objectName()) : nullptr;
            a->setEnabled(command && command->isEnabled());
        }
    }
}

} // namespace fer

namespace fer {

void TMDIChild::UpdateBiblio()
{
    // The tree's node is refreshed first, whether or not the grid is visible; the panel then
    // decides for itself whether to refill.
    if (Views.RefreshLibraryNode)
        Views.RefreshLibraryNode();
    if (TSymbolLibraryPanel* panel = TSymbolLibraryPanel::Of(*this))
        panel->UpdateBiblio();
}

} // namespace fer
