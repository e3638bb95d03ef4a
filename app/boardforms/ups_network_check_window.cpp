/*
 * Shows the UPS check as a read-only grid of nine columns in a modal dialog. The constructor lays
 * out the widgets, has the check build its lines and fills the grid, so the window is complete
 * before it is run. AfficheVerifASI prepares the records, keeps the check, window and placement
 * alive for the length of the call, and restores and saves the window's position around it.
 */
#include "boardforms/ups_network_check_window.h"

#include "controls/form_placement.h"
#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

TFenVerifASI::TFenVerifASI(TVerifResASI& check, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FenVerifASI"));
    setWindowTitle(tr("Vérification réseau ASI"));
    resize(432, 270);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The nine columns match the nine cells CellsOfCheckLine returns for each line.
    gdASI = new QTableWidget(kDesignedRows, 9, this);
    gdASI->setObjectName(QStringLiteral("gdASI"));
    gdASI->horizontalHeader()->hide();
    gdASI->verticalHeader()->hide();
    gdASI->horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
    gdASI->verticalHeader()->setDefaultSectionSize(17);
    gdASI->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gdASI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::Monospace);
    gdASI->setFont(font);
    layout->addWidget(gdASI, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(38);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch(1);
    btOk = new QPushButton(tr("OK"), panel);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(btOk);
    layout->addWidget(panel);
    // Comes last because it sizes and fills the grid created above.
    FormCreate(check);
}

void TFenVerifASI::FormCreate(TVerifResASI& check)
{
    // Must run before the grid is filled, since it builds the lines RemplitGrille reads. Its
    // result is false even on success, so it is not tested.
    check.SaveToFile();
    gdASI->setColumnWidth(1, kDefaultColWidth);
    // The mode texts and the suffixed UPS currents need more room: 125 * 2.1 is cut to 262 pixels,
    // and 125 * 1.6 gives 200.
    gdASI->setColumnWidth(2, int(kDefaultColWidth * 2.1));
    gdASI->setColumnWidth(3, int(kDefaultColWidth * 1.6));
    RemplitGrille(check);
}

void TFenVerifASI::RemplitGrille(const TVerifResASI& check)
{
    // Refers to the check's own list, which must not be rebuilt while the rows are being filled.
    const QStringList& lines = check.ListElem();
    // The grid keeps every line, however many the check gives.
    gdASI->setRowCount(std::max<int>(kDesignedRows, int(lines.size())));
    for (int row = 0; row < lines.size(); ++row) {
        const QStringList cells = CellsOfCheckLine(lines[row]);
        for (int col = 0; col < cells.size(); ++col)
            gdASI->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    // The count passed in is the one set above, not always the designed 16. Ten lines without a
    // blank first cell give 16 + 3 = 19 rows; the outer maximum keeps rows that hold text from
    // being cut off.
    gdASI->setRowCount(std::max<int>(int(lines.size()), CheckGridRowCount(lines, gdASI->rowCount())));
}

void AfficheVerifASI(TProjectDocument& doc, const TRecCir& rec, const TTRec& dist, bool isCircuit)
{
    TTRec copy = dist;
    if (!isCircuit) // only the board's record: the rest of the buffer stays zero
        copy = TTRec::from(dist.Tab);
    TVerifResASI check = TVerifResASI::Create(doc, rec, copy, isCircuit);
    TFenVerifASI window(check, doc.HostWidget());
    // Declared after the window it refers to, and so destroyed before it. The position is restored
    // before the dialog runs and saved once it has closed, while the window still exists.
    TFormPlacement placement(window, QStringLiteral("EquilPhaseForm\\"), true);
    placement.Restore();
    platform::ExecDialog(window);
    placement.Save();
}

} // namespace fer
