/*
 * Builds the search dialog over a record grid and runs its searches through that grid. The earlier
 * texts and the options live in the grid, so they outlast the dialog: the constructor fills the
 * controls from them and each search writes them back. The dialog stays open after a search, ready
 * for the next match.
 */
#include "catalogues/catalogue_record_search.h"

#include "catalogues/catalogue_record_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace fer {

TRecordSearchDialog::TRecordSearchDialog(TCatalogueRecordGrid& grid, QWidget* parent)
    : QDialog(parent ? parent : &grid), m_grid(grid)
{
    setObjectName(QStringLiteral("CellSearch"));
    setWindowTitle(QStringLiteral("Rechercher"));
    auto* layout = new QGridLayout(this);
    MRUFind = new QComboBox(this);
    MRUFind->setEditable(true);
    // Enter must not add the typed text to the list by itself; the list is refilled from the grid
    // after each search.
    MRUFind->setInsertPolicy(QComboBox::NoInsert);
    MRUFind->setDuplicatesEnabled(false);
    MRUFind->addItems(grid.EarlierTexts());
    // The latest text is proposed at once; −1 leaves the box empty when nothing has been searched
    // yet.
    MRUFind->setCurrentIndex(grid.EarlierTexts().isEmpty() ? -1 : 0);
    MRUFind->setMinimumWidth(220);
    auto* label1 = new QLabel(QStringLiteral("&Rechercher:"), this);
    label1->setBuddy(MRUFind);
    dxPkEdSens = new QComboBox(this);
    dxPkEdSens->addItems({QStringLiteral("Par ligne"), QStringLiteral("Par colonne")});
    dxPkEdSens->setCurrentIndex(grid.SearchOptions().ByColumns ? 1 : 0);
    auto* label2 = new QLabel(QStringLiteral("&Sens:"), this);
    label2->setBuddy(dxPkEdSens);
    dxChkCasse = new QCheckBox(QStringLiteral("Respecter la &casse"), this);
    dxChkCasse->setChecked(grid.SearchOptions().CaseSensitive);
    dxChkCellule = new QCheckBox(QStringLiteral("Ce&llule entière"), this);
    dxChkCellule->setChecked(grid.SearchOptions().WholeCell);
    BtnSuivant = new QPushButton(QStringLiteral("Sui&vant"), this);
    // As the default button it also answers Enter typed in the text box.
    BtnSuivant->setDefault(true);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(MRUFind, 0, 1, 1, 2);
    layout->addWidget(BtnSuivant, 0, 3);
    layout->addWidget(label2, 1, 0);
    layout->addWidget(dxPkEdSens, 1, 1);
    layout->addWidget(BtnClose, 1, 3);
    layout->addWidget(dxChkCasse, 2, 1);
    layout->addWidget(dxChkCellule, 2, 2);
    connect(BtnSuivant, &QPushButton::clicked, this, [this] { Suivant(); });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TRecordSearchDialog::Suivant()
{
    TRecordSearchOptions options;
    options.CaseSensitive = dxChkCasse->isChecked();
    options.WholeCell = dxChkCellule->isChecked();
    options.ByColumns = dxPkEdSens->currentIndex() == 1;
    // Stored before the search, so that F3 in the grid repeats it with these options even if
    // nothing was found.
    m_grid.SetSearchOptions(options);
    // Taken before the list is cleared below, which empties the edit box too.
    const QString text = MRUFind->currentText();
    const bool found = m_grid.FindText(text, options.CaseSensitive, options.WholeCell, options.ByColumns);
    // The list shows the texts searched, the latest first.
    MRUFind->clear();
    // Searching x with y remembered now lists x, y with x shown. An empty text is not remembered,
    // so the box returns to the latest earlier one.
    MRUFind->addItems(m_grid.EarlierTexts());
    MRUFind->setCurrentIndex(m_grid.EarlierTexts().isEmpty() ? -1 : 0);
    return found;
}

} // namespace fer
