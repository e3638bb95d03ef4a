/*
 * Shows the breaker candidates in a modal dialog that keeps no choice of its own: user events go
 * to the TBreakerChoiceList, and the widgets are then filled again from its answers. Refresh
 * redraws the grid and the selectivity button and ends in refreshCandidate, which redraws only the
 * current candidate's details. The grid counts rows and columns from 0 and the list from 1, so the
 * handlers add 1 on the way in and Refresh subtracts 1 on the way out. ShowChoixDisjoncteur ties
 * the steps together: open the list, build the form, simulate, redraw, run the dialog, then write
 * the choice back.
 */
#include "protection/breaker_list_form.h"

#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/unattended.h"
#include "platform/rtl/date_time.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The open list; one at a time.
TFDisjoncteur* g_openList = nullptr;

} // namespace

// The row count is the number of carriage returns in ChoixDis, so "A\rB\r" gives 2 rows and text
// after the last return adds none. Columns are left to the caller.
void TFDisjoncteur::InitGridListProt(TProjectDocument& doc, QTableWidget& grid)
{
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->hide();
    grid.setRowCount(int(doc.FRecCan.ChoixDis.count(QLatin1Char('\r'))));
}

// The widgets are built and filled, and the first page chosen, before the grid, list and tab
// signals are connected, so this setup does not reach the list as user events. The form keeps a
// reference to the list, which must outlive it.
TFDisjoncteur::TFDisjoncteur(TBreakerChoiceList& list, int firstPage, QWidget* parent) : QDialog(parent), m_list(list)
{
    setObjectName(QStringLiteral("DisjoncteurForm"));
    setWindowTitle(list.Caption());
    auto* layout = new QVBoxLayout(this);
    m_origin = new QLabel(list.OriginLabel(), this);
    layout->addWidget(m_origin);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    // "Choix"
    auto* choix = new QWidget(m_pages);
    auto* choixLayout = new QHBoxLayout(choix);
    m_grid = new QTableWidget(0, kBreakerListColumns, choix);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setHorizontalHeaderLabels(TBreakerChoiceList::ColumnTitles());
    choixLayout->addWidget(m_grid, 4);
    auto* side = new QVBoxLayout;
    m_selectivity = new QPushButton(list.SelectivityCaption(), choix);
    m_selectivity->setObjectName(QStringLiteral("ActSelectivite"));
    m_selectivity->setCheckable(true);
    m_selectivity->setToolTip(QStringLiteral("Affiche ou non la sélectivité pour chaque appareil."));
    side->addWidget(m_selectivity);
    m_pdc = new QLabel(choix);
    m_pdc1 = new QLabel(choix);
    side->addWidget(new QLabel(QStringLiteral("Pouvoir de coupure"), choix));
    side->addWidget(m_pdc);
    side->addWidget(new QLabel(list.Params().RegNe == 3 ? QStringLiteral("TN 1 Pôle") : QStringLiteral("IT 1 Pôle"), choix));
    side->addWidget(m_pdc1);
    side->addWidget(new QLabel(QStringLiteral("Pôles"), choix));
    m_poles = new QListWidget(choix);
    m_poles->setObjectName(QStringLiteral("lstPoles"));
    side->addWidget(m_poles);
    side->addWidget(new QLabel(QStringLiteral("Différentiel"), choix));
    m_ddr = new QListWidget(choix);
    m_ddr->setObjectName(QStringLiteral("lstDDR"));
    side->addWidget(m_ddr);
    choixLayout->addLayout(side, 1);
    m_pages->addTab(choix, QStringLiteral("Choix"));

    // "Informations"
    m_info = new QLabel(m_pages);
    m_info->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    const TEnTeteDis& h = list.Entete();
    // The position in this list is the FormatType value: 0 gives the first name, 1 the second, and
    // a value outside the list gives an empty text.
    QStringList formats = QStringLiteral("Pravelo V4\tTarnel").split(QLatin1Char('\t'));
    m_info->setText(QStringLiteral("Fabricant : %1\nFichier : %2\nCode constructeur : %3\nFormat : %4\nPays : %5\n"
                                   "Norme : %6\nAnnée : %7\nCréation : %8\nMise à jour : %9")
                        .arg(QString::fromLatin1(h.Fabricant), list.Params().FichConstruct)
                        .arg(h.CodeConstr)
                        .arg(h.FormatType >= 0 && h.FormatType < formats.size() ? formats.at(h.FormatType) : QString())
                        .arg(QString::fromLatin1(h.Pays), QString::fromLatin1(h.Norme), QString::fromLatin1(h.Annee),
                             platform::DateToStr(h.DateCreation), platform::DateToStr(h.MaJ)));
    m_pages->addTab(m_info, QStringLiteral("Informations"));
    // "Fiche"
    m_fiche = new QLabel(m_pages);
    m_fiche->setObjectName(QStringLiteral("Fiche"));
    m_fiche->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pages->addTab(m_fiche, QStringLiteral("Fiche"));
    // The page is hidden rather than removed, so it keeps index 2, which the page handler below
    // tests.
    if (list.TypeFichier() != 1)
        m_pages->setTabVisible(2, false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // ActionRole keeps these two buttons from accepting or rejecting the dialog; they only move
    // between candidates.
    m_prev = buttons->addButton(QStringLiteral("<"), QDialogButtonBox::ActionRole);
    m_next = buttons->addButton(QStringLiteral(">"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    // OK goes to the form's own accept, where the list can still refuse to close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFDisjoncteur::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    InitGridListProt(list.Document(), *m_grid);
    resize(1000, 520);
    Refresh();
    if (firstPage >= 0 && firstPage < m_pages->count())
        m_pages->setCurrentIndex(firstPage);

    // Moving to another cell of the same row skips RowLeft but still calls RowEntered. When the
    // row changes, the old one is left before the new one is entered. Changes made by Refresh
    // itself are ignored.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (m_refreshing || row < 0)
            return;
        if (previousRow >= 0 && previousRow != row)
            m_list.RowLeft();
        m_list.RowEntered(row + 1);
        refreshCandidate();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        m_list.CellClicked(column + 1, row + 1);
        Refresh();
    });
    // A double click that the list takes as OK still passes through accept, so OkPressed is asked
    // as well.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (m_list.DoubleClick(row + 1))
            accept();
        else
            reject();
    });
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_refreshing)
            return;
        m_list.Scrolled(value + 1);
        Refresh();
    });
    connect(m_selectivity, &QPushButton::clicked, this, [this](bool) {
        m_list.ExecuteSelectivite();
        Refresh();
    });
    // itemClicked fires for user clicks only. refreshCandidate refills this list and sets its
    // current row, so a signal on row changes would call back into the choice on each redraw.
    connect(m_poles, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        m_list.PoleClicked(m_poles->currentRow());
        Refresh();
    });
    connect(m_ddr, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        m_list.DDRClicked(m_ddr->currentRow());
        Refresh();
    });
    connect(m_prev, &QPushButton::clicked, this, [this]() {
        m_list.Previous();
        Refresh();
    });
    connect(m_next, &QPushButton::clicked, this, [this]() {
        m_list.Next();
        Refresh();
    });
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        m_prev->setVisible(page == 2);
        m_next->setVisible(page == 2);
        m_list.RemplitFiche();
        refreshCandidate();
    });
    m_prev->setVisible(false);
    m_next->setVisible(false);
}

void TFDisjoncteur::Refresh()
{
    // Changing the row count or selecting a row can emit the grid's cell and scroll signals; the
    // flag makes those handlers return, otherwise a redraw would enter rows and start further
    // redraws.
    m_refreshing = true;
    m_grid->setRowCount(m_list.RowCount());
    for (int r = 1; r <= m_list.RowCount(); ++r) {
        const QColor colour = m_list.RowColour(r);
        for (int c = 1; c <= kBreakerListColumns; ++c) {
            QTableWidgetItem* item = m_grid->item(r - 1, c - 1);
            // Cells are created on first use and reused by later redraws; setItem hands their
            // ownership to the grid.
            if (!item) {
                item = new QTableWidgetItem;
                m_grid->setItem(r - 1, c - 1, item);
            }
            item->setText(m_list.Cell(r, c).trimmed());
            // An invalid colour means no colour of its own: the empty brush also clears one left
            // by an earlier redraw.
            item->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
            item->setToolTip(item->text());
        }
    }
    for (int c = 1; c <= kBreakerListColumns; ++c)
        m_grid->setColumnHidden(c - 1, !m_list.ColumnShown(c));
    m_selectivity->setVisible(m_list.SelectivityActionVisible());
    m_selectivity->setEnabled(m_list.SelectivityActionEnabled());
    m_selectivity->setChecked(m_list.SelectivityChecked());
    m_selectivity->setText(m_list.SelectivityCaption());
    if (m_list.NumSelec() >= 1 && m_list.NumSelec() <= m_list.RowCount())
        m_grid->selectRow(m_list.NumSelec() - 1);
    // The rows that the grid shows, for the simulations of a page.
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    // Whole rows only, and at least 1: a viewport of 400 pixels with rows of 30 gives 13.
    if (rowHeight > 0)
        m_list.VisibleRows = std::max(1, m_grid->viewport()->height() / rowHeight);
    m_refreshing = false;
    refreshCandidate();
}

void TFDisjoncteur::refreshCandidate()
{
    m_pdc->setText(m_list.PdcNomText());
    m_pdc1->setText(m_list.PdcOnePoleText());
    const QString marked = QStringLiteral("background-color: #FFC4FF; color: black;");
    m_pdc->setStyleSheet(m_list.CapacitiesMarked() ? marked : QString());
    m_pdc1->setStyleSheet(m_list.CapacitiesMarked() ? marked : QString());
    // The entries depend on the candidate, so both lists are rebuilt each time; a selected index
    // of -1 leaves no current row.
    m_poles->clear();
    m_poles->addItems(m_list.PoleTexts());
    m_poles->setCurrentRow(m_list.PoleSelected());
    m_ddr->clear();
    m_ddr->addItems(m_list.DDRTexts());
    m_ddr->setCurrentRow(m_list.DDRSelected());
    if (const auto& f = m_list.Fiche()) {
        m_fiche->setText(QStringLiteral("%1\nDéclencheur : %2\nCalibre : %3 A\nIr min : %4 A\n")
                             .arg(m_list.FicheName(), m_list.FicheTripUnit())
                             .arg(f->Calibre)
                             .arg(f->IrThMin));
    } else {
        m_fiche->clear();
    }
}

void TFDisjoncteur::accept()
{
    // With no current cell currentRow is -1, so row becomes 0 and the list's own selected row is
    // used instead.
    const int row = m_grid->currentRow() + 1;
    if (!m_list.OkPressed(row > 0 ? row : m_list.NumSelec()))
        return;
    QDialog::accept();
}

bool ShowChoixDisjoncteur(TProjectDocument& doc, const TChampPoles& poles, bool isTab, int firstPage,
                          const TRecCir& cir, bool& selected, bool isSecours, TParamDlg& params)
{
    // Set before the first return, so an unattended run, a list that does not open and a cancel
    // all leave it false.
    selected = false;
    // Without a user nothing is shown: the choice takes its proposed row.
    if (platform::Unattended::active())
        return false;
    // Declared before the form, so it is destroyed after it, and its destructor puts the
    // document's state back on each return path from here on.
    TBreakerChoiceList list(doc, poles, isTab, isSecours, cir, params);
    if (!list.Open())
        return false;
    TFDisjoncteur form(list, firstPage);
    g_openList = &form;
    // The form's constructor has already set VisibleRows through Refresh, which this simulation
    // needs; the Refresh that follows shows its results.
    list.OpeningSimulation();
    form.Refresh();
    const int result = platform::ExecDialog(form);
    g_openList = nullptr;
    if (result != QDialog::Accepted)
        return false;
    // AcceptInto runs while the list is still alive; the list's destructor restores the document
    // only afterwards.
    return list.AcceptInto(params, selected);
}

} // namespace fer
