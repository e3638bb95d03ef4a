/*
 * Shows the prepared texts in two read-only grids, the class above and its circuits below, with a
 * Close button. Nothing is computed or written back: the cells appear in the order the data gives
 * them.
 */
#include "circuitsheet/consumption_class_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The grid takes its size from the rows and headers, and the parent widget owns it.
QTableWidget* Grille(QWidget* parent, const char* name, const QStringList& headers, const QList<QStringList>& rows)
{
    auto* grid = new QTableWidget(int(rows.size()), int(headers.size()), parent);
    grid->setObjectName(QLatin1String(name));
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    // Cells beyond the headers are dropped and short rows leave blanks: with 5 headers, a row of 7
    // texts shows its first 5.
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows.at(i).size() && j < headers.size(); ++j)
            grid->setItem(i, j, new QTableWidgetItem(rows.at(i).at(j)));
    // Comes after the filling, since the widths are taken from the contents.
    grid->resizeColumnsToContents();
    return grid;
}

} // namespace

TCirsClConso::TCirsClConso(const TCirsClConsoData& data, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CirsClConso"));
    setWindowTitle(QStringLiteral("Circuits de la classe de consommation"));
    auto* layout = new QVBoxLayout(this);
    // The class's row stays, empty, for a circuit without class.
    const QStringList classe = data.Classe.isEmpty() ? QStringList(5, QString()) : data.Classe;
    SprCoefs = Grille(this, "SprCoefs", {QStringLiteral("Classe"), QStringLiteral("Désignation"),
                                         QStringLiteral("Coef. 1"), QStringLiteral("Coef. 2"),
                                         QStringLiteral("Coef. suivants")},
                      {classe});
    // Room for the header and one row: heights of 24 and 30 give 58. The stretch of 1 on SprCirs
    // leaves the remaining height to the circuits.
    SprCoefs->setMaximumHeight(SprCoefs->horizontalHeader()->height() + SprCoefs->rowHeight(0) + 4);
    SprCirs = Grille(this, "SprCirs", {QStringLiteral("Repère"), QStringLiteral("Désignation"),
                                       QStringLiteral("Récepteurs"), QStringLiteral("Consommation"),
                                       QStringLiteral("Ib"), QStringLiteral("Récepteur standard"),
                                       QStringLiteral("Simultanéité")},
                     data.Circuits);
    layout->addWidget(SprCoefs);
    layout->addWidget(SprCirs, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected; without this connection the button
    // would not close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 360);
}

} // namespace fer
