/*
 * Builds a two-page dialog over a request already filled with candidates: a grid to choose from
 * and a rich-text sheet for the row being looked at. The constructor fills the grid, selects the
 * proposed row and then keeps the sheet in step with the grid's current cell through ShowFiche.
 * Row numbers are 1-based once they leave the grid and 0 stands for no row, so a cancelled dialog
 * and an empty selection give the caller the same answer.
 */
#include "protection/switch_list_form.h"

#include "protection/switch_fiche.h"
#include "services/main_window_services.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Columns 13 to 15 (the selectivity of a simulated candidate) are not shown:
// the list does not size the circuit again.
bool ColumnShown(int column, const TSwitchListRequest& r)
{
    if (column >= 13 && column <= 15)
        return false;
    if (column == 16)
        return r.GroupHeads;
    return true;
}

} // namespace

// A title's place is its 1-based number in ColumnShown: "Sel. th" is 13 and "Tête Groupe" 16. A
// title inserted before them would shift which columns are hidden.
QStringList TFInter::ColumnTitles()
{
    return QStringLiteral("Nom Modèle\tFonction\tTechnologie\tIn (A)\tIcm (kA)\tPôles\tCp Vis.\tCp App.\tCp "
                          "Omni.\tDDR\tI DDR (mA)\tT DDR (s)\tSel. th\tSel. Ik\tMode Sel.\tTête Groupe")
        .split(QLatin1Char('\t'));
}

bool TFInter::ColumnShown(int column) const { return fer::ColumnShown(column, FRequest); }

QString TFInter::FicheText(int row) const
{
    if (row < 1 || row > int(FRequest.Records.size()))
        return QString();
    const TTypInter& s = FRequest.Records[size_t(row - 1)];
    // Both limit lists may be shorter than the records; a row past their end takes 0.
    const double lim = row <= int(FRequest.LimAssoIcm.size()) ? FRequest.LimAssoIcm[size_t(row - 1)] : 0;
    const int type = row <= int(FRequest.TypeAssoIcm.size()) ? FRequest.TypeAssoIcm[size_t(row - 1)] : 0;
    auto html = [](const TFicheText& t) {
        QStringList lines = t.Text.split(QLatin1Char('\r'));
        for (int i = 0; i < lines.size(); ++i) {
            // Escaping comes before the spaces are replaced, otherwise the ampersand of each
            // entity would itself be escaped and shown. Non-breaking spaces keep the runs of
            // blanks that rich text would collapse.
            lines[i] = lines.at(i).toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
            if (i == t.BoldLine)
                lines[i] = QStringLiteral("<b>%1</b>").arg(lines.at(i));
        }
        return lines.join(QStringLiteral("<br>"));
    };
    // The seven texts go in through one arg call, so a percent sign followed by a digit inside a
    // reference is not taken for a place marker.
    return QStringLiteral("<p><b>%1</b><br>%2 %3 %4</p><p><u>Pouvoir de fermeture (Icm)</u><br>%5</p>"
                          "<p><u>Tenue de courte durée (Icw)</u><br>%6</p><p><u>Calibres déclassés</u><br>%7</p>")
        .arg(s.RefInterne.text().toHtmlEscaped(), s.RefCoupure.text().toHtmlEscaped(), s.RefDecl.text().toHtmlEscaped(),
             s.RefDR.text().toHtmlEscaped(), html(SwitchIcmText(s, FRequest.ColIcuNom, lim, type)),
             html(SwitchIcwText(s)), html(SwitchDeratedText(s, FRequest.IdxTempInter)));
}

void TFInter::ShowFiche(int row) { FFiche->setText(FicheText(row)); }

TFInter::TFInter(const TSwitchListRequest& r, QWidget* parent) : QDialog(parent), FRequest(r)
{
    setWindowTitle(QStringLiteral("Fichier Interrupteurs"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Appareil de Coupure ou de Protection du %1 %2 ")
                                     .arg(r.IsTab ? QStringLiteral("tableau") : QStringLiteral("circuit"), r.Mark),
                                 this));
    const QStringList titles = ColumnTitles();
    FPages = new QTabWidget(this);
    FGrid = new QTableWidget(int(r.Refs.size()), int(titles.size()), FPages);
    FGrid->setHorizontalHeaderLabels(titles);
    FGrid->verticalHeader()->hide();
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < FGrid->rowCount(); ++row) {
        QStringList cells = row < r.Rows.size() ? r.Rows.at(row).split(QLatin1Char('\t')) : QStringList();
        // A row text that is missing or has a blank first cell is replaced whole by the reference.
        // The first column thus has an item in each row, and SelectedRow needs at least one to
        // find the row.
        if (cells.isEmpty() || cells.front().trimmed().isEmpty())
            cells = QStringList{r.Refs.at(row)};
        for (int col = 0; col < titles.size() && col < cells.size(); ++col)
            FGrid->setItem(row, col, new QTableWidgetItem(cells.at(col).trimmed()));
    }
    for (int col = 1; col <= titles.size(); ++col)
        FGrid->setColumnHidden(col - 1, !ColumnShown(col));
    if (r.Proposed >= 1 && r.Proposed <= FGrid->rowCount())
        FGrid->selectRow(r.Proposed - 1);
    FPages->addTab(FGrid, QStringLiteral("Choix"));
    FFiche = new QLabel(FPages);
    FFiche->setObjectName(QStringLiteral("Fiche"));
    FFiche->setTextFormat(Qt::RichText);
    FFiche->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FPages->addTab(FFiche, QStringLiteral("Fiche"));
    layout->addWidget(FPages);
    // The first sheet is asked for directly because the row was selected before the signal was
    // connected. Connecting before that selection would reach ShowFiche while FFiche is still
    // null.
    ShowFiche(r.Proposed);
    // Grid rows count from 0 and -1 means no current cell, so adding 1 gives FicheText its own
    // numbering: -1 becomes 0, an empty sheet.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { ShowFiche(row + 1); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
    layout->addWidget(buttons);
    resize(900, 360);
}

int TFInter::SelectedRow() const
{
    const QList<QTableWidgetItem*> items = FGrid->selectedItems();
    return items.isEmpty() ? 0 : items.front()->row() + 1;
}

int ShowChoixInterrupteur(TProjectDocument& doc, const TSwitchListRequest& request)
{
    (void)doc;
    // Without main window services the list is still shown.
    const TMainWindowServices* main = MainWindowServices();
    if (main && main->IsModeCompare())
        return 0;
    TFInter form(request);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return 0;
    return form.SelectedRow();
}

} // namespace fer
