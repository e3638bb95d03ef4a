/*
 * Shows two record dumps, reference and test, as a grid of differences and a grid with the full
 * lines of one version. An option change goes into m_model first, then through the Recompare hook
 * or, without one, Refill, which copies the model back into the widgets. Row 0 of the model's rows
 * holds the headings, so grid row r stands for model row r + 1. Clicks can select the row's
 * element in the open project, and mouse moves caught by eventFilter give hints and status texts.
 * InitDebugOrvo loads the known differences and the destructor saves them.
 */
#include "compare/forms/compare_window.h"

#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "compare/compare_links.h"
#include "compare/diff_rows.h"
#include "compare/dump_comparison.h"
#include "document/project_document.h"
#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QStyle>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>

namespace fer {

namespace {

// Both grids have six columns so that a TDiffRow fits them cell for cell. Columns 4 (grey mark)
// and 5 (section) are hidden but still filled: paintRow, rowsOf and linkToProject read them back
// from the grid, so they must not be dropped as unused.
QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(6);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 40);
    g->setColumnWidth(1, 100);
    g->setColumnWidth(2, 140);
    g->setColumnWidth(3, 140);
    g->setColumnHidden(4, true);
    g->setColumnHidden(5, true);
    return g;
}

// Columns 2 and 3 (the two versions' values) share the width left by the
// first two, each at least as wide as its heading.
void shareColumns(QTableWidget* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    // Room for the scroll bar is set aside while it is not visible, so the columns still fit once
    // it appears. With a viewport of 700, a bar of 17 and first columns of 40 and 100, 700 - 17 -
    // 40 - 100 - 2 leaves 541, and each value column gets 270.
    const int scroll = grid->verticalScrollBar()->isVisible() ? 0 : grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int left = grid->viewport()->width() - scroll - grid->columnWidth(0) - grid->columnWidth(1) - 2;
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    for (int c : {2, 3}) {
        const QTableWidgetItem* heading = grid->horizontalHeaderItem(c);
        const int text = heading ? header->fontMetrics().horizontalAdvance(heading->text()) + margins : 0;
        // The floor of 140 also holds when the window is narrow. The two columns may then be wider
        // together than the viewport, and the grid scrolls sideways instead of squeezing the
        // values.
        grid->setColumnWidth(c, std::max({left / 2, text, 140}));
    }
}

// Expects rows[0] to be the headings and puts rows[r] in grid row r - 1. An empty list gives no
// rows and leaves the old headings. The hidden state of a row belongs to the grid's header, not to
// its items, so a row hidden before stays hidden at its position after a refill.
void fillGrid(QTableWidget* grid, const QList<TDiffRow>& rows)
{
    grid->clearContents();
    grid->setRowCount(int(std::max<qsizetype>(rows.size() - 1, 0)));
    if (!rows.isEmpty())
        for (int c = 0; c < 6; ++c)
            grid->setHorizontalHeaderItem(c, new QTableWidgetItem(rows[0][c]));
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 0; c < 6; ++c)
            grid->setItem(r - 1, c, new QTableWidgetItem(rows[r][c]));
    shareColumns(grid);
}

} // namespace

TCompareWindow::TCompareWindow(TFenFerlanComp& model, QWidget* parent) : QMainWindow(parent), m_model(model)
{
    setObjectName(QStringLiteral("FenFerlanComp"));
    setWindowTitle(QStringLiteral("Compare"));
    resize(800, 759);

    // The window is the parent of the actions and so deletes them. An empty key sequence means no
    // shortcut.
    auto action = [this](const QString& caption, const QKeySequence& key = {}, bool check = false) {
        auto* a = new QAction(caption, this);
        a->setShortcut(key);
        a->setCheckable(check);
        return a;
    };
    acCompare = action(QStringLiteral("Comparer..."), QKeySequence(QStringLiteral("Ctrl+D")));
    acEnrDiff = action(QStringLiteral("Enregistrer la copie du fichier Différences"), QKeySequence(QStringLiteral("Ctrl+S")));
    acQuit = action(QStringLiteral("&Quitter"), QKeySequence(QStringLiteral("Ctrl+Q")));
    // The threshold as the system writes numbers ("0,0%" in French).
    acSeuilComp = action(QLocale().toString(0.0, 'f', 1) + QLatin1Char('%'));
    acFind = action(QStringLiteral("Chercher"), QKeySequence(Qt::Key_F3));
    acMaskRow = action(QStringLiteral("Afficher les lignes grisées"), {}, true);
    acErase = action(QStringLiteral("Réaffiche les lignes masquées"), QKeySequence(QStringLiteral("Ctrl+F")));
    acConsolidator = action(QStringLiteral("Eliminer Différences"), {}, true);
    acDetails = action(QStringLiteral("Détails R et X"), {}, true);
    acLight = action(QStringLiteral("Light"), QKeySequence(QStringLiteral("Ctrl+L")), true);
    acMemo = action(QStringLiteral("Editer les Différences connues"), {}, true);
    acOuvrir = action(QStringLiteral("Ouvrir un fichier Différences..."), QKeySequence(QStringLiteral("Ctrl+O")));
    acInteractif = action(QStringLiteral("Interactif avec Ferlan"), {}, true);
    // The initial check states are set before any connection is made, so no handler runs on a
    // half-built window.
    acInteractif->setChecked(true);
    acHint = action(QStringLiteral("Bulles d'aide"), {}, true);
    acHint->setChecked(true);
    acFormSyle = action(QStringLiteral("Fenêtre en avant plan"), QKeySequence(QStringLiteral("Ctrl+P")), true);
    acVersion = action(QStringLiteral("Informations Version..."));
    Copier1 = action(QStringLiteral("&Copier le nom"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->addAction(acCompare);
    file->addAction(acOuvrir);
    file->addAction(acEnrDiff);
    QAction* erase = file->addAction(QStringLiteral("Eliminer les fichiers sans différence..."));
    erase->setEnabled(false);
    file->addSeparator();
    file->addAction(acQuit);
    QMenu* tasks = menuBar()->addMenu(QStringLiteral("Tâches"));
    for (QAction* a : {acFind, acMaskRow, acErase, acConsolidator, acDetails, acLight, acMemo, acInteractif, acHint,
                       acFormSyle})
        tasks->addAction(a);
    menuBar()->addMenu(QStringLiteral("&Aide"))->addAction(acVersion);

    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    // "Détails R et X" and "Eliminer Différences" stay in "Tâches".
    for (QAction* a : {acCompare, acEnrDiff, acSeuilComp, acLight, acMemo, acHint, acFormSyle, acQuit})
        bar->addAction(a);
    cbFind = new QComboBox(this);
    cbFind->setObjectName(QStringLiteral("cbFind"));
    cbFind->setEditable(true);
    cbFind->setInsertPolicy(QComboBox::NoInsert);
    cbFind->setMinimumWidth(160);
    bar->addWidget(cbFind);
    ckEntier = new QCheckBox(QStringLiteral("Exacte"), this);
    ckEntier->setObjectName(QStringLiteral("ckEntier"));
    bar->addWidget(ckEntier);
    bar->addAction(acFind);

    pgGrid = new QTabWidget(this);
    gdDiff = makeGrid(pgGrid, "gdDiff");
    pgGrid->addTab(gdDiff, QStringLiteral("Différence"));
    auto* content = new QWidget(pgGrid);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    tbVersions = new QTabBar(content);
    tbVersions->addTab(QStringLiteral("Référence"));
    tbVersions->addTab(QStringLiteral("Nouvelle"));
    gdTout = makeGrid(content, "gdTout");
    contentLayout->addWidget(tbVersions);
    contentLayout->addWidget(gdTout);
    pgGrid->addTab(content, QStringLiteral("Contenu des Records"));

    paHistoric = new QWidget(this);
    paHistoric->setObjectName(QStringLiteral("paHistoric"));
    auto* pane = new QVBoxLayout(paHistoric);
    pane->setContentsMargins(0, 0, 0, 0);
    ckToCompare = new QListWidget(paHistoric);
    ckToCompare->setObjectName(QStringLiteral("ckToCompare"));
    ckEliminator = new QListWidget(paHistoric);
    ckEliminator->setObjectName(QStringLiteral("ckEliminator"));
    // Stays hidden inside the pane, but Refill still fills it with the known differences and the
    // hint code handles it like the visible list.
    ckEliminator->hide();
    meAComment = new QPlainTextEdit(paHistoric);
    meAComment->setObjectName(QStringLiteral("meAComment"));
    pane->addWidget(ckToCompare, 2);
    pane->addWidget(ckEliminator, 2);
    pane->addWidget(meAComment, 1);
    paHistoric->hide();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(pgGrid);
    splitter->addWidget(paHistoric);
    splitter->setSizes({650, 150});
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        shareColumns(gdDiff);
        shareColumns(gdTout);
    });
    // Wide enough for the whole tool bar, within the screen.
    const QScreen* s = screen();
    const int room = s ? s->availableGeometry().width() : 1280;
    // The width is held between two limits: a tool bar of 1000 gives 1016, one of 700 gives the
    // minimum of 800, and on a screen 900 wide the result is at most 900.
    resize(std::min(room, std::max(800, bar->sizeHint().width() + 16)), 759);
    setCentralWidget(splitter);
    m_status = new QLabel(QStringLiteral("Prêt"), this);
    statusBar()->addWidget(m_status, 1);

    // Passed by value into the slots below, because this local is gone once the constructor
    // returns while the slots live on. Without the Recompare hook the window is refilled from the
    // model as it stands, and no new comparison is made.
    const auto recompare = [this] {
        if (Recompare)
            Recompare();
        else
            Refill();
    };
    connect(acCompare, &QAction::triggered, this, [this] { chooseTestDumps(); });
    connect(acEnrDiff, &QAction::triggered, this,
            [this] { m_model.SaveToFileDiff(m_model.FFileSourceDiff + QStringLiteral("~1"), true, QString()); });
    connect(acQuit, &QAction::triggered, this, [this] { hide(); });
    // Cancelling passes the present threshold through SetThresholdText again, so caption and
    // comparison are renewed with the same value.
    connect(acSeuilComp, &QAction::triggered, this, [this] {
        bool ok = false;
        const QString text = platform::GetText(this, QStringLiteral("Tolérance sur les comparaisons"),
                                               QStringLiteral("Seuil (%)"), QLineEdit::Normal,
                                               QLocale().toString(m_model.FSeuilComp), &ok);
        SetThresholdText(ok ? text : QLocale().toString(m_model.FSeuilComp));
    });
    connect(acLight, &QAction::toggled, this, [this, recompare](bool on) {
        if (on && MessageDlgEx(QStringLiteral("Attention: Seules les différences essentielles seront affichées. Les "
                                              "différences masquées peuvent être l'indice de problèmes potentiels.\r"
                                              "Vous voulez vraiment choisir cette option ?"),
                               mtConfirmation, mbYes | mbNo, 0, this) != mrYes) {
            // The blocker keeps the uncheck from entering this slot again with `on` false, which
            // would compare again although m_model.Light never changed.
            const QSignalBlocker block(acLight);
            acLight->setChecked(false);
            return;
        }
        m_model.Light = on;
        recompare();
    });
    connect(acDetails, &QAction::toggled, this, [this, recompare](bool on) {
        m_model.DetailsRX = on;
        recompare();
    });
    connect(acConsolidator, &QAction::toggled, this, [this, recompare](bool on) {
        m_model.Eliminate = on;
        recompare();
    });
    connect(acMemo, &QAction::toggled, this, [this, recompare](bool on) {
        // showPane must come first: it sets SelectFields and clears the checks in the model, and
        // the comparison that follows has to see both.
        showPane(on);
        recompare();
    });
    // List row i is Selection[i], since Refill fills the list in that order. The check is always
    // kept in the model, but a new comparison is made only while the fields are being selected,
    // that is while the pane is open.
    connect(ckToCompare, &QListWidget::itemChanged, this, [this, recompare](QListWidgetItem* item) {
        const int i = ckToCompare->row(item);
        if (i < 0 || i >= m_model.Selection.size())
            return;
        m_model.Selection[i].checked = item->checkState() == Qt::Checked;
        if (m_model.SelectFields)
            recompare();
    });
    // Loads the comment of the field now current. Edited text is not stored here but when the
    // editor loses the focus, see eventFilter.
    connect(ckToCompare, &QListWidget::currentRowChanged, this, [this](int row) {
        meAComment->clear();
        if (row >= 0 && row < m_model.Selection.size())
            meAComment->setPlainText(m_model.Known.Comment(m_model.Selection[row].name).join(QLatin1Char('\n')));
    });
    // The filter sits on the editor itself, which receives the key and focus events. For the grids
    // and lists it sits on the viewport, where the mouse events arrive.
    meAComment->installEventFilter(this);
    connect(acFind, &QAction::triggered, this, [this] { find(); });
    connect(cbFind->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // Enter searches from the top, whereas F3 calls find() alone and goes on from the current
        // row.
        if (QTableWidget* g = pgGrid->currentIndex() == 0 ? gdDiff : gdTout)
            g->setCurrentCell(0, 0);
        const QString text = cbFind->currentText();
        find();
        // The history keeps the texts searched, the latest first.
        const int at = AddToSearchHistory(m_searchHistory, text);
        if (at >= 0) {
            // Rebuilding the list empties the edit field; setCurrentIndex then puts the searched
            // text back. The blocker keeps the box's own signals quiet meanwhile.
            const QSignalBlocker block(cbFind);
            cbFind->clear();
            cbFind->addItems(m_searchHistory);
            cbFind->setCurrentIndex(at);
        }
    });
    connect(acOuvrir, &QAction::triggered, this, [this] {
        const QString file = platform::GetOpenFileName(this, QStringLiteral("Ouvrir un fichier Différences"), QString(),
                                                       QStringLiteral("Fichiers Différences (*.Dif)"));
        OpenDiffFile(file);
    });
    connect(acHint, &QAction::toggled, this, [this](bool on) {
        if (!on)
            QToolTip::hideText();
        // Forgetting the last cell and item makes the next mouse move produce a hint at once, even
        // over the cell where the mouse already was.
        m_hintGrid = nullptr;
        m_hintList = nullptr;
    });
    connect(acFormSyle, &QAction::toggled, this, [this](bool on) {
        // Qt hides a window whose flags change, so the visibility is read beforehand and the
        // window shown again. A window that was hidden stays hidden.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown)
            show();
    });
    connect(acVersion, &QAction::triggered, this, [this] {
        MessageDlgEx(QStringLiteral("FerlanComp.exe\rVersion 2.0"), mtInformation, mbOK, 0, this);
    });
    connect(Copier1, &QAction::triggered, this, [this] {
        // m_clickedField is the name RowClicked kept from the last clicked row. A title row has no
        // name, and the clipboard is then left as it was.
        if (!m_clickedField.isEmpty())
            QApplication::clipboard()->setText(m_clickedField);
    });
    for (QTableWidget* grid : {gdDiff, gdTout}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
            QMenu menu(grid);
            menu.addAction(Copier1);
            menu.addAction(QStringLiteral("&Annuler menu"));
            menu.exec(grid->viewport()->mapToGlobal(at));
        });
        connect(grid, &QTableWidget::cellClicked, this,
                [this, grid](int row, int column) { RowClicked(grid, row, column, false); });
        // Without mouse tracking, Qt reports moves only while a button is held, and the hints of
        // eventFilter would not follow the pointer.
        grid->setMouseTracking(true);
        grid->viewport()->installEventFilter(this);
    }
    for (QListWidget* list : {ckToCompare, ckEliminator}) {
        list->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    connect(gdTout, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        RowClicked(gdTout, row, column, true);
        // A title row folds the rows up to the next title row.
        if (row >= 0 && column <= 3 && gdTout->item(row, 1) && gdTout->item(row, 1)->text().isEmpty() &&
            gdTout->item(row, 0)->text().isEmpty()) {
            // With a title in row 10 and the next one in row 15, `last` becomes 15 and rows 11 to
            // 14 are folded. The row count is tested before the items, so the last group ends at
            // the end of the grid.
            int last = row + 1;
            while (last < gdTout->rowCount() && !(gdTout->item(last, 0)->text().isEmpty() &&
                                                   gdTout->item(last, 1)->text().isEmpty()))
                ++last;
            // The first row below the title decides for the whole group, so a partly hidden group
            // ends up in one state. A title with no rows below it has nothing to fold.
            const bool fold = row + 1 < last && !gdTout->isRowHidden(row + 1);
            for (int r = row + 1; r < last; ++r)
                gdTout->setRowHidden(r, fold);
        }
    });
    connect(acMaskRow, &QAction::toggled, this, [this](bool on) {
        for (int r = 0; r < gdDiff->rowCount(); ++r)
            if (gdDiff->item(r, 4) && !gdDiff->item(r, 4)->text().isEmpty())
                gdDiff->setRowHidden(r, on);
    });
    connect(acErase, &QAction::triggered, this, [this] {
        // This must come before the marks are cleared: the toggled handler finds the rows to show
        // again by the text in the grid's column 4. Once the grid is refilled without marks those
        // rows could no longer be told apart, and they would stay hidden.
        acMaskRow->setChecked(false);
        // Starts at 1 because row 0 holds the headings.
        for (int r = 1; r < m_model.Rows.size(); ++r)
            m_model.Rows[r][4].clear();
        fillDiff();
    });
    connect(gdDiff, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The link with the project window runs first.
        RowClicked(gdDiff, row, column, true);
        DoubleClicked(row, column, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(tbVersions, &QTabBar::currentChanged, this, [this] { fillContent(); });
    connect(pgGrid, &QTabWidget::currentChanged, this, [this] { fillContent(); });
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("CompareForm\\"), true);
    // Restored last, so that a stored placement takes precedence over the size worked out from the
    // tool bar.
    m_placement->Restore();
}

// A hidden window already saved its placement in hideEvent, so it is saved here only when the
// window is still visible. The known differences are written only if InitDebugOrvo gave a history
// file.
TCompareWindow::~TCompareWindow()
{
    if (m_placement && isVisible())
        m_placement->Save();
    if (!m_historyFile.isEmpty())
        m_model.Known.Save(m_historyFile);
}

void TCompareWindow::StoreComment()
{
    const int row = ckToCompare->currentRow();
    if (row < 0 || row >= m_model.Selection.size())
        return;
    // "=" is taken out here as well as refused at the keyboard, because pasted text does not pass
    // through the key filter. Empty lines at the end are dropped: "a=b" followed by two line
    // breaks is stored as the single line "ab", and an emptied editor stores an empty list.
    QStringList lines = meAComment->toPlainText().remove(QLatin1Char('=')).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    m_model.Known.StoreComment(m_model.Selection[row].name, lines);
}

// Watches the viewports of the grids and lists, and the comment editor. The one event it swallows
// is a key press that would type "="; the rest goes on to the base class, so selection, scrolling
// and editing work as usual. The breaks below leave only the loop over the widgets.
bool TCompareWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The grids' value columns follow the room the grids are given.
    if (event->type() == QEvent::Resize)
        for (QTableWidget* grid : {gdDiff, gdTout})
            if (watched == grid->viewport())
                shareColumns(grid);
    if (event->type() == QEvent::MouseMove && acHint && acHint->isChecked()) {
        for (QTableWidget* grid : {gdDiff, gdTout}) {
            if (watched != grid->viewport())
                continue;
            const auto* move = static_cast<QMouseEvent*>(event);
            const QModelIndex at = grid->indexAt(move->position().toPoint());
            // A hint is made again only when the mouse enters another cell.
            if (!at.isValid() || (grid == m_hintGrid && at.row() == m_hintRow && at.column() == m_hintColumn))
                break;
            m_hintGrid = grid;
            m_hintRow = at.row();
            m_hintColumn = at.column();
            showHint(grid->viewport(), move->globalPosition().toPoint(), HintOf(grid, at.row(), at.column()));
            break;
        }
    }
    if (event->type() == QEvent::MouseMove) {
        for (QListWidget* list : {ckToCompare, ckEliminator}) {
            if (watched != list->viewport())
                continue;
            const auto* move = static_cast<QMouseEvent*>(event);
            // Away from any item the row is -1, and the last hint and status text are left alone.
            const int row = list->row(list->itemAt(move->position().toPoint()));
            // Made again only when the mouse enters another item.
            if (row < 0 || (list == m_hintList && row == m_hintItem))
                break;
            m_hintList = list;
            m_hintItem = row;
            // Called even when hints are switched off, because ListHintOf also writes the field's
            // label in the status bar. For the grids the whole step depends on acHint.
            const QString hint = ListHintOf(list, row);
            if (acHint && acHint->isChecked())
                showHint(list->viewport(), move->globalPosition().toPoint(), hint);
            break;
        }
    }
    if (watched == meAComment) {
        if (event->type() == QEvent::FocusOut)
            StoreComment();
        else if (event->type() == QEvent::KeyPress &&
                 static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char('=')))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Quitting and closing only hide this window, which may live until the program ends, so the
// placement is saved at each hide and not just in the destructor.
void TCompareWindow::hideEvent(QHideEvent* event)
{
    if (m_placement)
        m_placement->Save();
    QMainWindow::hideEvent(event);
}

// Sets the file the destructor writes to. If this is never called, the known differences are
// neither loaded nor saved.
void TCompareWindow::InitDebugOrvo(const QString& configFolder)
{
    m_historyFile = TKnownDifferences::HistoryFile(TKnownDifferences::HistoryFolder(configFolder));
    m_model.Known.Load(m_historyFile);
}

// Brings the widgets in line with the model after a comparison or an option change. Texts, grids
// and both lists are rebuilt, so nothing kept only in a widget item survives it.
void TCompareWindow::Refill()
{
    // The cached sections were found in the previous dump lines and may not match the new ones.
    m_fieldSections.clear();
    m_hintList = nullptr;
    setWindowTitle(m_model.Caption.isEmpty() ? QStringLiteral("Compare") : m_model.Caption);
    m_status->setText(m_model.Status.isEmpty() ? QStringLiteral("Prêt") : m_model.Status);
    fillDiff();
    fillContent();
    // setCheckState would otherwise emit itemChanged, whose handler may compare again and come
    // back here while the list is being filled. ckEliminator has no such handler and needs no
    // blocker.
    const QSignalBlocker block(ckToCompare);
    ckToCompare->clear();
    for (const TKnownDifference& f : std::as_const(m_model.Selection)) {
        auto* item = new QListWidgetItem(f.name, ckToCompare);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(f.checked ? Qt::Checked : Qt::Unchecked);
    }
    ckEliminator->clear();
    for (const TKnownDifference& f : std::as_const(m_model.Known.Items)) {
        auto* item = new QListWidgetItem(f.name, ckEliminator);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(f.checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool TCompareWindow::SetThresholdText(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double value = t.toDouble(&ok);
    if (!ok)
        value = 0;
    if (value < 0 || value > 100) {
        MessageDlgEx(QStringLiteral("La valeur %1 incorrecte doit être comprise entre 0 et 100.")
                         .arg(QLocale().toString(value, 'f', 3)),
                     mtWarning, mbOK, 0, this);
        return false;
    }
    m_model.SetSeuilComp(value);
    acSeuilComp->setText(QLocale().toString(value, 'f', 1) + QLatin1Char('%'));
    if (Recompare)
        Recompare();
    return true;
}

// `row` is a grid row. On a title a double click in a visible column folds or unfolds its rows; on
// a field row only column 0 reacts and toggles the grey mark. `sameField` is passed on to
// ToggleGrey, which returns the model rows it changed.
void TCompareWindow::DoubleClicked(int row, int column, bool sameField)
{
    const int r = row + 1; // model row
    if (r < 1 || r >= m_model.Rows.size() || column > 3)
        return;
    if (IsTitleRow(m_model.Rows[r])) {
        const QList<int> folded = FoldedBy(m_model.Rows, r);
        // The first folded row decides the direction for all of them. The indexes are model rows,
        // hence the - 1 for the grid.
        const bool fold = !folded.isEmpty() && !gdDiff->isRowHidden(folded.first() - 1);
        for (const int f : folded)
            gdDiff->setRowHidden(f - 1, fold);
        return;
    }
    if (column != 0)
        return;
    for (const int changed : ToggleGrey(m_model.Rows, r, sameField)) {
        // The mark must reach the grid before paintRow, which reads column 4 of the grid and not
        // the model.
        gdDiff->item(changed - 1, 4)->setText(m_model.Rows[changed][4]);
        paintRow(gdDiff, changed - 1);
        if (acMaskRow->isChecked())
            gdDiff->setRowHidden(changed - 1, !m_model.Rows[changed][4].isEmpty());
    }
}

// Needs the row's items to exist, as fillGrid creates them. The title test comes first, so a title
// keeps its colours even with text in column 4.
void TCompareWindow::paintRow(QTableWidget* grid, int row)
{
    const bool greyed = grid->item(row, 4) && !grid->item(row, 4)->text().isEmpty();
    const bool title = grid->item(row, 0) && grid->item(row, 0)->text().isEmpty() && grid->item(row, 1)->text().isEmpty() &&
                       !grid->item(row, 2)->text().isEmpty();
    const QColor face = palette().color(QPalette::Button);
    for (int c = 0; c < 4; ++c) {
        QTableWidgetItem* item = grid->item(row, c);
        if (!item)
            continue;
        if (title) {
            item->setBackground(QColor(0xC0, 0xDC, 0xC0));
            if (c == 2) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setForeground(Qt::blue);
            }
        } else if (greyed && c != 1) {
            item->setBackground(face);
            item->setForeground(face);
        } else {
            // Empty brushes bring back the grid's default colours, which is needed when a row
            // loses its grey mark.
            item->setBackground(QBrush());
            item->setForeground(QBrush());
        }
    }
}

void TCompareWindow::fillDiff()
{
    // fillGrid makes new items without colours, so each row has to be painted again afterwards.
    fillGrid(gdDiff, m_model.Rows);
    for (int r = 0; r < gdDiff->rowCount(); ++r)
        paintRow(gdDiff, r);
}

void TCompareWindow::fillContent()
{
    // Without reference lines the test lines are shown whichever tab is selected.
    const bool test = tbVersions->currentIndex() == 1 || m_model.FListV512.isEmpty();
    const QStringList& lines = test ? m_model.FListV513 : m_model.FListV512;
    QList<TDiffRow> rows;
    const auto row = [](const QString& no, const QString& name, const QString& value, const QString& section) {
        TDiffRow r;
        r[0] = no;
        r[1] = name;
        r[2] = value;
        r[5] = section;
        return r;
    };
    rows << row(QStringLiteral("No"), QStringLiteral("Noms Champs"), QStringLiteral("Valeurs"), QString());
    // Gives the lines before the first record a title row to fold under.
    rows << row(QString(), QString(), QStringLiteral("OPTIONS DE CALCULS"), QString());
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        // Cut at the first "=" only: "a=b=c" gives the name "a" and the value "b=c". A line
        // without "=" appears as both name and value.
        const QString name = eq < 0 ? l : l.left(eq), value = eq < 0 ? l : l.mid(eq + 1);
        // The section holds from its "Signature" line until the next one and goes into hidden
        // column 5. linkToProject needs it there to recognise the rows of a circuit ("CIR").
        if (name == QLatin1String("Signature"))
            section = value;
        const bool title = name == QLatin1String("Repere") || name == QLatin1String("RepTab") ||
                           name == QLatin1String("RepKan") || name == QLatin1String("RepCir");
        // Blank number and name are what mark a title for paintRow and for the folding on double
        // click, so an ordinary line must keep its number.
        rows << row(title ? QString() : QString::number(i), title ? QString() : name, value, section);
    }
    fillGrid(gdTout, rows);
    for (int r = 0; r < gdTout->rowCount(); ++r)
        paintRow(gdTout, r);
}

// Clears the checks in the model only; the list shows them at the next Refill. The window grows by
// the pane's 150 and shrinks again on closing, but not below 400: 800 becomes 950 and then 800,
// while 500 shrinks to 400.
void TCompareWindow::showPane(bool on)
{
    paHistoric->setVisible(on);
    m_model.SelectFields = on;
    acConsolidator->setEnabled(!on);
    if (on) {
        for (TKnownDifference& f : m_model.Selection)
            f.checked = false;
        resize(width() + 150, height());
    } else {
        resize(std::max(400, width() - 150), height());
    }
}

void TCompareWindow::find()
{
    QTableWidget* grid = pgGrid->currentIndex() == 0 ? gdDiff : gdTout;
    const QString text = cbFind->currentText().trimmed();
    bool number = false;
    const int n = text.toInt(&number);
    // In the content grid a whole number selects a row instead of searching for text, and a number
    // past the end selects the last row. In the grid of differences a number is searched like
    // other text.
    if (grid == gdTout && number && n >= 0) {
        grid->selectRow(std::min(n, grid->rowCount() - 1));
        grid->scrollToItem(grid->item(grid->currentRow(), 0), QAbstractItemView::PositionAtTop);
        return;
    }
    const QList<TDiffRow> rows = rowsOf(grid);
    // The start is the model index of the current row; with no current row (-1) it is 0, the
    // heading.
    const int found = FindRow(rows, grid->currentRow() + 1, text, ckEntier->isChecked());
    if (found < 0) {
        QApplication::beep();
        return;
    }
    grid->selectRow(found - 1);
    grid->scrollToItem(grid->item(found - 1, 0), QAbstractItemView::PositionAtTop);
    // Passing column 2 makes a hit act like a click on a value, so the project follows the search
    // when the interactive link is on.
    RowClicked(grid, found - 1, 2, false);
}

QList<TDiffRow> TCompareWindow::rowsOf(QTableWidget* grid) const
{
    QList<TDiffRow> rows;
    // The empty row stands in for the headings, so an index into this list means the same as one
    // into m_model.Rows. The cells come from the grid, hidden columns included, which lets the
    // same searches serve both grids.
    rows << TDiffRow{};
    for (int r = 0; r < grid->rowCount(); ++r) {
        TDiffRow row;
        for (int c = 0; c < 6; ++c)
            row[c] = grid->item(r, c) ? grid->item(r, c)->text() : QString();
        rows << row;
    }
    return rows;
}

// Shows the title row of the element in NameElement in the grid of the current tab. Returns false,
// with the selection untouched, when no name is set or no title matches. The row is unhidden
// first, since a hidden row could not be scrolled to.
bool TCompareWindow::Find()
{
    if (NameElement.isEmpty())
        return false;
    QTableWidget* grid = pgGrid->currentIndex() == 0 ? gdDiff : gdTout;
    const int found = FindTitleRow(rowsOf(grid), NameElement);
    if (found < 0)
        return false;
    grid->setRowHidden(found - 1, false);
    grid->selectRow(found - 1);
    grid->scrollToItem(grid->item(found - 1, 0), QAbstractItemView::PositionAtTop);
    return true;
}

bool TCompareWindow::OpenDiffFile(const QString& fileName)
{
    if (fileName.isEmpty() || QFileInfo(fileName).suffix().compare(QStringLiteral("Dif"), Qt::CaseInsensitive) != 0) {
        QApplication::beep();
        return false;
    }
    QFile file(fileName);
    if (!platform::OpenFile(file, QIODevice::ReadOnly)) {
        MessageDlgEx(QStringLiteral("Impossible de lire le fichier \"%1\" : %2").arg(fileName, file.errorString()),
                     mtError, mbOK, 0, this);
        return false;
    }
    const QStringList lines = platform::fromCp1252(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    pgGrid->setCurrentIndex(0);
    // The lines of the grid hold ";": the first is its header; the heading
    // lines before it (project, threshold, line count) are no rows. Each is
    // cut at its first four ";" into columns 0 to 3, the rest in column 4.
    QList<TDiffRow> rows;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char(';')))
            continue;
        TDiffRow row;
        const QStringList parts = line.split(QLatin1Char(';'));
        for (int c = 0; c < 4 && c < parts.size(); ++c)
            row[c] = parts.at(c);
        // "1;A;10;12;x;y" leaves "x;y" in column 4, and paintRow greys a row with text there.
        // Column 5 stays empty, so a click on such a row is resolved by ElementOfRow and not as a
        // circuit.
        if (parts.size() > 4)
            row[4] = parts.mid(4).join(QLatin1Char(';'));
        rows << row;
    }
    if (rows.isEmpty())
        rows << m_model.Rows.value(0);
    m_model.Rows = rows;
    fillDiff();
    setWindowTitle(fileName);
    return true;
}

// Clicks, double clicks and search hits all come through here. The name is kept for Copier1. A
// single click reaches the project only from a value column (2 or 3), a double click from any
// visible column. With the pane open, the clicked field also becomes current in ckToCompare, which
// loads its comment.
void TCompareWindow::RowClicked(QTableWidget* grid, int row, int column, bool doubleClick)
{
    if (row < 0 || row >= grid->rowCount() || column > 3)
        return;
    const QTableWidgetItem* name = grid->item(row, 1);
    m_clickedField = name ? name->text() : QString();
    if (acInteractif->isChecked() && m_model.CurDoc && (doubleClick || column == 2 || column == 3))
        linkToProject(grid, row, doubleClick);
    if (paHistoric->isVisible() && !m_clickedField.isEmpty()) {
        for (int i = 0; i < m_model.Selection.size(); ++i)
            if (m_model.Selection.at(i).name == m_clickedField)
                ckToCompare->setCurrentRow(i);
    }
}

// The caller has checked that m_model.CurDoc is set. Circuits are looked up by the mark found in
// the test lines and announced to the project with a message; other records only set the current
// element and its tab.
void TCompareWindow::linkToProject(QTableWidget* grid, int row, bool doubleClick)
{
    TProjectDocument& doc = *m_model.CurDoc;
    const QList<TDiffRow> rows = rowsOf(grid);
    const TDiffRow& clicked = rows.at(row + 1);
    if (clicked[5] == QLatin1String("CIR")) {
        const std::optional<TCompareCircuit> circuit = CircuitOfRow(clicked, m_model.FListV513);
        if (!circuit)
            return;
        const int index = doc.Circuits().IndexOf(circuit->Mark);
        // An index below 1 counts as not in the project. A single click on the circuit already
        // current does nothing, but a double click still sends the message, with 1 instead of 0.
        if (index < 1 || (circuit->Mark == doc.FCurElemName && !doubleClick))
            return;
        // The circuit's board is shown first when another one is.
        if (SetTabName && doc.FCurDistrib.FName.compare(circuit->Board, Qt::CaseInsensitive) != 0)
            SetTabName(doc, circuit->Board);
        doc.FCurDistr = circuit->Board;
        doc.FCurElemName = circuit->Mark;
        TRecCir rec;
        doc.Circuits().GetItems(index, rec);
        doc.SendDocActive(platform::WM_SHOW_COMPARED_ELEMENT, doubleClick ? 1 : 0, rec.DataSais.ModeCir);
        return;
    }
    const QString name = ElementOfRow(rows, row + 1);
    if (name.isEmpty() || name == doc.FCurElemName)
        return;
    if (SetTabName)
        SetTabName(doc, name);
    doc.FCurElemName = name;
}

THintLookups TCompareWindow::lookups() const
{
    // The HintLookups hook, when set, replaces the label database entirely. With neither hook nor
    // print module the lookups come back empty. They are built anew for each hint, so no module
    // pointer is kept between calls.
    THintLookups lookups;
    if (HintLookups) {
        lookups = HintLookups();
    } else if (TPrintModule1* module = PrintModule1()) {
        // French: the label database names its languages by three letters
        // ("FRA"), and a row of the two-letter form is found from them too.
        lookups.Label = [module](const QString& table, const QString& field) {
            return module->LabelOfFieldUSER(table, field, true, QStringLiteral("FRA"));
        };
        lookups.PickList = [module](const QString& table, const QString& field) {
            return module->ListOfField(false, table, true, QStringLiteral("FRA"), field)
                .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        };
    }
    return lookups;
}

void TCompareWindow::showHint(QWidget* over, const QPoint& globalPos, const QString& hint)
{
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, QString(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')), over);
}

// Also writes the label of the row's field to the status bar. A title row has no field name and
// leaves the status as it was.
QString TCompareWindow::HintOf(QTableWidget* grid, int row, int column)
{
    const QList<TDiffRow> rows = rowsOf(grid);
    if (row < 0 || row + 1 >= rows.size())
        return {};
    const THintLookups hints = lookups();
    const TDiffRow& cells = rows.at(row + 1);
    if (!cells[1].isEmpty())
        m_status->setText(FieldLabel(cells, hints));
    return CellHint(cells, column, grid == gdDiff, hints);
}

QString TCompareWindow::ListHintOf(QListWidget* list, int row)
{
    const QListWidgetItem* item = list ? list->item(row) : nullptr;
    if (!item)
        return {};
    const QString field = item->text().trimmed();
    // The field's own sections are asked first: the test lines, else the reference's.
    auto known = m_fieldSections.constFind(field);
    // The dump lines are searched once per field and the result kept until Refill clears it, so
    // passing the mouse over the list again does not repeat the search.
    if (known == m_fieldSections.constEnd())
        known = m_fieldSections.insert(
            field, SectionsOfField(m_model.FListV513.isEmpty() ? m_model.FListV512 : m_model.FListV513, field));
    const QString label = FieldLabelOfName(field, *known, lookups());
    m_status->setText(label);
    return label;
}

void TCompareWindow::chooseTestDumps()
{
    const QString chosen = platform::GetOpenFileName(this, QStringLiteral("Comparer..."), QString(),
                                                     QStringLiteral("Fichiers .Tst (*.Tst)"));
    const QStringList files = chosen.isEmpty() ? QStringList() : QStringList{chosen};
    for (int i = 0; i < files.size(); ++i) {
        m_status->setText(QStringLiteral("%1 / %2").arg(i + 1).arg(files.size()));
        m_model.CompareVersions(files.at(i));
    }
    // Runs after a cancelled choice too, and replaces the "1 / 1" progress text with the model's
    // own status.
    Refill();
}

// Returns null until a first call with `create` true; later calls return that same window.
TCompareWindow* CompareWindow(bool create)
{
    static TCompareWindow* window = nullptr;
    if (!window && create) {
        window = new TCompareWindow(FenFerlanComp());
        // Closing must only hide the window, otherwise the static pointer would be left dangling.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Deleted while the application object still exists, since widgets must not outlive it;
        // the destructor then saves placement and history. The pointer is reset so that later
        // calls see no window.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete window;
            window = nullptr;
        });
    }
    return window;
}

} // namespace fer
