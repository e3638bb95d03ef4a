// The project window's search panel and the commands of its result rows.
#include "projectwindow/search_panel.h"

#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "controls/fspread8.h"
#include "document/shown_circuit.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/float_text.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/search_grid_menu.h"
#include "projectwindow/search_grids.h"
#include "projectwindow/search_row_commands.h"
#include "projectwindow/search_rules.h"
#include "helpers/rec_array.h"
#include "services/main_window_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <vector>

namespace fer {

// Shared by all panels and empty until set. While it is empty RowMenu opens a real QMenu; once
// set, it gets only the texts of the shown and enabled entries and no menu opens.
std::function<QString(const QStringList& entries)> TSearchPanel::PickRowMenu;

namespace {

// Added to the end of the header caption and looked for there again, so both uses must share this
// exact text, leading spaces included.
const QString kNoResult = QStringLiteral("    <aucun résultat>");
const QString kEdit = QStringLiteral("Editer...");
// SetScope compares the context's caption with these for equality. A caption that matches none of
// them leaves m_scopeGrid null, and CurrentGrid then goes by m_findIn.
const QString kScopeStudy = QStringLiteral("Etude");
const QString kScopeIndices = QStringLiteral("Indices de révision");
const QString kScopeLibrary = QStringLiteral("Bibliothèque de symboles");
// The row menu shows these texts and also recognises the picked entry by them, so no two may be
// equal.
const QString kGoTo = QStringLiteral("Atteindre");
const QString kSup = QStringLiteral("Retirer de la sélection");
const QString kPrint = QStringLiteral("Imprimer la sélection");
const QString kClear = QStringLiteral("Vider la sélection");
const QString kUp = QStringLiteral("Déplacer vers le haut");
const QString kDown = QStringLiteral("Déplacer vers le bas");

} // namespace

// Builds the widgets, then the connections, then the field list. The result grids must already
// exist, because their right-click handlers are set here and a null grid is passed over.
TSearchPanel::TSearchPanel(TMDIChild& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    // SearchPanelOf finds the panel by this name.
    setObjectName(QStringLiteral("PnlRecherche"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    m_scope = kScopeStudy;
    m_header = new QLabel(QStringLiteral("Rechercher dans %1").arg(m_scope), this);
    m_header->setObjectName(QStringLiteral("Label3"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("SpeedButton4"));
    close->setText(QStringLiteral("x"));
    close->setToolTip(QStringLiteral("Fermer"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    grid->addWidget(m_header, 0, 0, 1, 3);
    grid->addWidget(close, 0, 3, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Rechercher:"), this), 1, 0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("dxFindEdit"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("dxFindCombo"));
    m_combo->hide();
    // The text box and the list box share one cell; FieldChanged shows the one that suits the
    // field and hides the other.
    grid->addWidget(m_edit, 1, 1);
    grid->addWidget(m_combo, 1, 1);
    m_ok = new QPushButton(QStringLiteral("OK "), this);
    m_ok->setObjectName(QStringLiteral("BtnRechercher"));
    grid->addWidget(m_ok, 1, 2);
    m_findInLabel = new QLabel(QStringLiteral("Dans:"), this);
    grid->addWidget(m_findInLabel, 2, 0);
    m_findIn = new QComboBox(this);
    m_findIn->setObjectName(QStringLiteral("dxFindIn"));
    m_findIn->addItems({QStringLiteral("Circuits"), QStringLiteral("Distributions")});
    grid->addWidget(m_findIn, 2, 1);
    m_advanced = new QToolButton(this);
    m_advanced->setObjectName(QStringLiteral("SpdBRechercheAvancee"));
    m_advanced->setText(QStringLiteral("Recherche avancée..."));
    m_advanced->setCheckable(true);
    // Set before the toggled signal is connected, so it triggers nothing; m_more is not hidden at
    // the start, which agrees with the checked state.
    m_advanced->setChecked(true);
    grid->addWidget(m_advanced, 2, 2);
    // What the advanced search adds.
    m_more = new QWidget(this);
    auto* more = new QGridLayout(m_more);
    more->setContentsMargins(0, 0, 0, 0);
    more->addWidget(new QLabel(QStringLiteral("Champ de recherche:"), m_more), 0, 0);
    m_field = new QComboBox(m_more);
    m_field->setObjectName(QStringLiteral("dxSearchField"));
    more->addWidget(m_field, 0, 1);
    m_case = new QCheckBox(QStringLiteral("Différencier MAJ/min"), m_more);
    m_case->setObjectName(QStringLiteral("dxCkCasse"));
    m_words = new QCheckBox(QStringLiteral("Mots entiers"), m_more);
    m_words->setObjectName(QStringLiteral("dxCkWord"));
    m_add = new QCheckBox(QStringLiteral("Ajouter les nouveaux éléments à la sélection"), m_more);
    m_add->setObjectName(QStringLiteral("CBAjouterSelection"));
    more->addWidget(m_case, 1, 0, 1, 2);
    more->addWidget(m_words, 2, 0, 1, 2);
    more->addWidget(m_add, 3, 0, 1, 2);
    grid->addWidget(m_more, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    connect(m_advanced, &QToolButton::toggled, m_more, &QWidget::setVisible);
    connect(m_ok, &QPushButton::clicked, this, &TSearchPanel::BtnRechercherClick);
    connect(m_edit, &QLineEdit::returnPressed, this, &TSearchPanel::BtnRechercherClick);
    connect(m_field, &QComboBox::currentIndexChanged, this, [this](int) { FieldChanged(); });
    connect(m_findIn, &QComboBox::currentIndexChanged, this, [this](int) { FindInChanged(); });
    // A changed search text or list value makes the previous "no result" notice stale, so it
    // leaves the header at once.
    connect(m_edit, &QLineEdit::textChanged, this, [this] { RemoveNoResult(); });
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int) { RemoveNoResult(); });
    // The result rows' menu; the header row keeps its column menu.
    for (TCustomFSpread8* g : {doc.FSprFindCir, doc.FSprFindDist})
        if (g)
            g->OnRightClick = [this, g](TCustomFSpread8*, int32_t, int32_t col, int32_t row, int32_t, int32_t) {
                // The handler captures the panel, which must therefore live as long as the grid
                // can report clicks. Rows at or below 0 are the column headers.
                if (row <= 0)
                    SearchGridRightClick(m_doc, *g, col, row);
                else
                    RowMenu(*g, row);
            };
    // Comes last because it ends in FieldChanged, which uses the header, the text box and the list
    // box.
    SearchFieldInitList();
}

// May return null when the window lacks the grid, so callers test it. Outside the study
// m_scopeGrid wins; otherwise item 1 of m_findIn means the distribution grid and any other index,
// -1 included, the circuit grid.
TCustomFSpread8* TSearchPanel::CurrentGrid() const
{
    if (m_scopeGrid)
        return m_scopeGrid;
    return m_findIn->currentIndex() == 1 ? m_doc.FSprFindDist : m_doc.FSprFindCir;
}

// The null test comes before each comparison because a missing current grid would otherwise equal
// a missing member grid. Without a grid the kind is Circuits.
TSearchGrid TSearchPanel::CurrentKind() const
{
    const TCustomFSpread8* grid = CurrentGrid();
    if (grid && grid == m_doc.FSprFindIndice)
        return TSearchGrid::Indices;
    if (grid && grid == m_doc.FSprFindBiblio)
        return TSearchGrid::Library;
    return grid && grid == m_doc.FSprFindDist ? TSearchGrid::Distributions : TSearchGrid::Circuits;
}

// The scope grid is settled before SearchFieldInitList, which reads the columns of CurrentGrid.
// Rewriting the header also drops a "no result" notice left by an earlier search.
void TSearchPanel::SetScope(const QString& scope, uint8_t typeFind)
{
    m_scope = scope;
    m_header->setText(QStringLiteral("Rechercher dans %1").arg(scope));
    const bool study = scope == kScopeStudy;
    m_findInLabel->setVisible(study);
    m_findIn->setVisible(study);
    m_scopeGrid = nullptr;
    if (study) {
        // Without the blocker, a changed index would run FindInChanged and fill the field list
        // once more than needed.
        const QSignalBlocker quiet(m_findIn);
        // With typeFind 2 the index becomes 1, Distributions; with 0 the user's present choice
        // stays.
        if (typeFind != 0)
            m_findIn->setCurrentIndex(typeFind - 1);
        if (m_findIn->currentIndex() < 0)
            m_findIn->setCurrentIndex(0);
    } else if (scope == kScopeIndices) {
        m_scopeGrid = m_doc.FSprFindIndice;
    } else if (scope == kScopeLibrary) {
        m_scopeGrid = m_doc.FSprFindBiblio;
    }
    SearchFieldInitList();
    // isVisible is true only when the panel and its parents are shown too, so UpdatePanels shows
    // the panel before it calls SetScope.
    if (m_combo->isVisible())
        m_combo->setFocus();
    else
        m_edit->setFocus();
}

void TSearchPanel::RemoveNoResult()
{
    QString text = m_header->text();
    if (text.endsWith(kNoResult)) {
        text.chop(kNoResult.size());
        m_header->setText(text);
    }
}

void TSearchPanel::SearchFieldInitList()
{
    TCustomFSpread8* grid = CurrentGrid();
    // The choice is remembered by column identifier, not by title, and must be read before the
    // list is cleared.
    const QString kept = m_field->currentData().toString();
    // Clearing the list and adding its first item both move the current index, which would run
    // FieldChanged on a half-filled list.
    const QSignalBlocker quiet(m_field);
    m_field->clear();
    if (!grid)
        return;
    const bool filterJdb = grid == m_doc.FSprFindCir && m_doc.FSprFindCir_FilterJdB;
    // Grid columns count from 1 and row 0 holds the titles. A column without an identifier cannot
    // be searched and is left out.
    for (int c = 1; c <= grid->MaxCols(); ++c) {
        const QString id = grid->GetColID(c);
        if (id.isEmpty() || (filterJdb && (id == u"JdbAmont" || id == u"JdbAval")))
            continue;
        m_field->addItem(grid->GetData(c, 0), id);
    }
    // findData gives -1 when the kept field is not in this grid, and the first field is taken
    // instead.
    const int at = m_field->findData(kept);
    m_field->setCurrentIndex(at >= 0 ? at : 0);
    // Called by hand because the signal is blocked, and needed even when the same field is kept,
    // since its pick list may differ in the new grid.
    FieldChanged();
}

// Chooses between free text and a list for the current field. The lists are read from their
// sources on each call, so they follow the data of the open project.
void TSearchPanel::FieldChanged()
{
    RemoveNoResult();
    const QString id = m_field->currentData().toString();
    // A column with a pick list is searched by its list values.
    QStringList items;
    const TSearchGrid kind = CurrentKind();
    // Turns the identifier's place into the 1-based column used by the pick lists: the third
    // identifier gives 3, an unknown one -1 + 1 = 0, which means no list.
    const int col = SearchGridColIDs(kind).indexOf(id) + 1;
    if (col > 0)
        for (const auto& [listCol, list] : SearchGridPickLists(kind, DataModulePickSources(m_doc)))
            if (listCol == col)
                for (const QString& line : list.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                    items << line;
    // The values of this field are the project's own revision indices; they replace whatever list
    // was found above.
    if (id == u"Indice")
        items = m_doc.Indices().ListeIndiceRevision().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const bool list = !items.isEmpty();
    m_edit->setVisible(!list);
    m_combo->setVisible(list);
    if (list) {
        const QSignalBlocker quiet(m_combo);
        m_combo->clear();
        m_combo->addItems(items);
        m_combo->setCurrentIndex(0);
    }
}

void TSearchPanel::FindInChanged()
{
    RemoveNoResult();
    // Setting the index here emits the signal and enters this function again, but with a valid
    // index, so it goes no deeper.
    if (m_findIn->currentIndex() < 0)
        m_findIn->setCurrentIndex(0);
    SearchFieldInitList();
}

// Turns the chosen field and value into a TFindAtom, lets the routine of the grid's kind fill
// `rows`, then writes them into the grid by column identifier. The grid is not touched until the
// search has succeeded.
void TSearchPanel::BtnRechercherClick()
{
    TCustomFSpread8* grid = CurrentGrid();
    if (!grid)
        return;
    // 1, 2. The field and the text (a list value by its number, or the name of a name=value line).
    TFindAtom find{m_field->currentData().toString(), QString()};
    // The second test covers a hidden panel, where neither box counts as visible: the text box is
    // then read.
    if (m_edit->isVisible() || !m_combo->isVisible()) {
        find.Recherche = m_edit->text();
    } else if (find.Champ == u"Indice") {
        find.Recherche = m_combo->currentText();
    } else if (find.Champ != u"Harmonique" && m_combo->currentText().contains(QLatin1Char('='))) {
        // A line "3=name" is searched as "3". Harmonique is kept out of this branch, so its
        // entries go by position even if they contain an equals sign.
        find.Recherche = m_combo->currentText().section(QLatin1Char('='), 0, 0);
    } else {
        // Positions start at 0 and codes at 1, so the first entry is searched as "1".
        find.Recherche = QString::number(m_combo->currentIndex() + 1);
    }
    const TSearchOptions options{m_case->isChecked(), m_words->isChecked()};
    // 3, 4. The rows found, after those kept.
    const bool adding = m_add->isChecked();
    QStringList already;
    // The first-column texts of the rows that stay; only the circuit search receives them.
    if (adding)
        for (int r = 1; r <= grid->MaxRows(); ++r)
            already << grid->GetData(1, r);
    std::vector<QStringList> rows;
    // The routine of the grid's kind; the library grid has none.
    const TSearchGrid kind = CurrentKind();
    switch (kind) {
    case TSearchGrid::Circuits: {
        QString error;
        // Leaving here keeps the previous rows and header, since the grid is resized only further
        // down.
        if (!FindCircuits(m_doc, find, options, already, rows, &error)) {
            MessageDlgEx(error, mtError, btn(mbOK), 0, this);
            return;
        }
        break;
    }
    case TSearchGrid::Distributions: FindDistributions(m_doc, find, options, rows); break;
    case TSearchGrid::Indices: FindIndices(m_doc.Indices(), find, options, rows); break;
    case TSearchGrid::Library: break;
    }
    // With 5 rows kept and 3 found, writing starts at row 6 and the grid gets 8 rows; without
    // adding, it starts at row 1 and the grid gets 3.
    const int first = adding ? grid->MaxRows() + 1 : 1;
    grid->SetMaxRows(first - 1 + int(rows.size()));
    const QStringList ids = SearchGridColIDs(kind);
    for (size_t i = 0; i < rows.size(); ++i)
        for (int k = 0; k < ids.size() && k < rows[i].size(); ++k) {
            const int col = grid->GetColFromID(ids[k]);
            if (col <= 0)
                continue;
            const int row = first + int(i);
            TSS_CellType ct{};
            if (grid->GetCellTypeOk(col, row, ct) && ct.Typ == platform::spread::SS_TYPE_COMBOBOX) {
                // A coded column shows its list's entry: code n is entry n - 1 (the
                // class list starts with "0= "); code 0 shows nothing.
                const int code = rows[i][k].toInt();
                // Code 3 selects entry 2 in an ordinary list but entry 3 in the class list. Text
                // that is not a whole number reads as 0.
                const int entry = ids[k] == u"ClConso" ? code : code - 1;
                if (entry >= 0)
                    grid->SetValue(col, row, QString::number(entry));
                continue;
            }
            // A number cell takes the found value (written in the program's
            // format) in its stored form, and shows it with its decimals and the
            // window's separator.
            if (ct.Typ == platform::spread::SS_TYPE_FLOAT) {
                double v = 0;
                // QString::number writes a point whatever the locale, with just enough digits to
                // read back the same value. Text that cannot be read as a number is not written.
                if (platform::TryStrToFloat(rows[i][k], v))
                    grid->SetValue(col, row, QString::number(v, 'g', QLocale::FloatingPointShortest));
            } else
                grid->SetData(col, row, rows[i][k]);
        }
    // 5, 6. The results node, or "<aucun résultat>".
    if (grid->MaxRows() > 0) {
        RemoveNoResult();
        if (ShowResults)
            ShowResults(*grid);
    } else {
        // The test stops repeated empty searches from adding the notice twice.
        if (!m_header->text().endsWith(kNoResult))
            m_header->setText(m_header->text() + kNoResult);
        // With no remembered context, UpdatePanels falls back on the frame's caption.
        OldRecherche.clear();
    }
    grid->update();
}

void TSearchPanel::EditRow(int row)
{
    TCustomFSpread8* grid = CurrentGrid();
    if (!grid || row < 1 || row > grid->MaxRows())
        return;
    if (grid == m_doc.FSprFindCir) {
        const QString ref = grid->GetData(grid->GetColFromID(QStringLiteral("Repere")), row);
        SetTabName(m_doc, grid->GetData(grid->GetColFromID(QStringLiteral("TabAmont")), row));
        // A number of 0 or less means that the reference was not found, and no editing starts.
        const int no = m_doc.Circuits().NoItem(ref);
        if (no > 0 && m_doc.SaisCir)
            m_doc.SaisCir(no);
    } else {
        // The other grids carry the name to select in their first column.
        SetTabName(m_doc, grid->GetData(1, row));
    }
}

void TSearchPanel::GoToRow(int row)
{
    TCustomFSpread8* grid = CurrentGrid();
    if (!grid || row < 1 || row > grid->MaxRows())
        return;
    const QString dist = grid == m_doc.FSprFindCir
                             ? grid->GetData(grid->GetColFromID(QStringLiteral("TabAmont")), row)
                             : grid->GetData(1, row);
    SetTabName(m_doc, dist);
    // The view is refreshed after the name is set and before the circuit message is sent, so that
    // the message reaches a view already showing the right distribution.
    m_doc.RafraichitVueActive();
    // A circuit found is the selected one: under the view's cursor, in the
    // results and in the editing bar.
    if (grid != m_doc.FSprFindCir)
        return;
    const int no = m_doc.Circuits().NoItem(grid->GetData(grid->GetColFromID(QStringLiteral("Repere")), row));
    if (no <= 0)
        return;
    m_doc.SendDocActive(platform::WM_MAKE_CIRCUIT_CURRENT, 0, no);
    ShowActiveRowCircuitAgain(m_doc);
}

// The commands are worked out once, before the menu opens. The picked text is then matched against
// them, and the grid is redrawn even when nothing was picked.
void TSearchPanel::RowMenu(TCustomFSpread8& grid, int row)
{
    const bool circuits = &grid == m_doc.FSprFindCir;
    const TFoundRowCommands c = FoundRowCommandsOf(grid, row, circuits, m_doc.ShowGrid());
    struct TEntry {
        QString text;
        bool shown;
        bool enabled;
    };
    // The removal and the print (a data row of the circuit grid) show only where they are offered.
    const std::vector<TEntry> entries{{kEdit, true, c.edit},   {kGoTo, true, c.goTo},
                                      {QString(), c.print, true}, {kSup, c.sup, c.sup},
                                      {kPrint, c.print, c.print}, {QString(), true, true},
                                      {kClear, true, c.clear},     {kUp, true, c.up},
                                      {kDown, true, c.down}};
    QString picked;
    if (PickRowMenu) {
        QStringList offered;
        for (const TEntry& e : entries)
            if (e.shown && e.enabled && !e.text.isEmpty())
                offered << e.text;
        picked = PickRowMenu(offered);
    } else {
        QMenu menu(&grid);
        for (const TEntry& e : entries) {
            if (!e.shown)
                continue;
            if (e.text.isEmpty())
                menu.addSeparator();
            else
                menu.addAction(e.text)->setEnabled(e.enabled);
        }
        // exec waits until the menu closes and gives null when it is dismissed; `picked` then
        // stays empty and matches no command.
        if (const QAction* a = menu.exec(QCursor::pos()))
            picked = a->text();
    }
    // Each flag is tested again because PickRowMenu may return a text that was not offered.
    if (picked == kEdit && c.edit)
        EditRow(row);
    else if (picked == kGoTo && c.goTo)
        GoToRow(row);
    else if (picked == kSup && c.sup)
        RemoveFoundRows(grid, row);
    else if (picked == kPrint && c.print)
        PrintFoundCircuits();
    else if (picked == kClear && c.clear)
        ClearFoundRows(grid);
    else if ((picked == kUp && c.up) || (picked == kDown && c.down))
        MoveFoundRow(grid, row, picked == kUp);
    grid.update();
}

void TSearchPanel::PrintFoundCircuits()
{
    TCustomFSpread8* grid = m_doc.FSprFindCir;
    TMainWindowServices* main = MainWindowServices();
    if (!grid || grid->MaxRows() < 1 || !main)
        return;
    if (ShowResults)
        ShowResults(*grid);
    TCirArray circuits;
    FoundCircuits(m_doc, *grid, circuits);
    main->PrintSelection(m_doc, circuits);
}

TSearchPanel* SearchPanelOf(TMDIChild& doc)
{
    QWidget* host = doc.HostWidget();
    // The search goes through all descendants of the host, so the panel may sit at any depth.
    return host ? host->findChild<TSearchPanel*>(QStringLiteral("PnlRecherche")) : nullptr;
}

void UpdatePanels(TMDIChild& doc, bool recherche, uint8_t typeFind)
{
    TSearchPanel* panel = SearchPanelOf(doc);
    if (!panel)
        return;
    panel->setVisible(recherche);
    if (!recherche) {
        for (TCustomFSpread8* g : {doc.FSprFindCir, doc.FSprFindDist, doc.FSprFindIndice, doc.FSprFindBiblio})
            if (g)
                g->hide();
        return;
    }
    // Calling an empty std::function throws, hence the test before the call.
    const bool results = panel->ResultsNodeSelected && panel->ResultsNodeSelected();
    // The remembered context counts only while the results node is selected; otherwise the caption
    // is asked for, and the study is the last resort.
    QString scope = results && !panel->OldRecherche.isEmpty() ? panel->OldRecherche
                    : panel->HeaderCaption                    ? panel->HeaderCaption()
                                                              : QString();
    if (scope.isEmpty())
        scope = kScopeStudy;
    panel->SetScope(scope, typeFind);
}

void ToggleSearchPanel(TMDIChild& doc, uint8_t typeFind)
{
    if (TSearchPanel* panel = SearchPanelOf(doc)) {
        const bool results = panel->ResultsNodeSelected && panel->ResultsNodeSelected();
        // isHidden looks at the panel's own state, whereas isVisible would also be false when only
        // a parent is hidden.
        UpdatePanels(doc, results || panel->isHidden(), typeFind);
    }
}

} // namespace fer
