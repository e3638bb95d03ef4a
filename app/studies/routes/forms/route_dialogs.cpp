/*
 * Builds three dialogs: one picks a circuit, one picks a route section, and one shows a
 * cross-section as a single table row. Each is constructed first and then filled by FirstInit; the
 * two pickers leave their answer in CheminDe or CoupeDe, where an empty text means none. Row 0 of
 * both lists is the "none" entry, so the row of any other entry equals its record number in the
 * project. Each dialog restores its window placement at the end of its constructor and saves it in
 * its destructor.
 */
#include "studies/routes/forms/route_dialogs.h"

#include "circuits/list_circuits.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "studies/routes/list_chemins.h"
#include "services/form_help.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Recognised by its place at row 0, not by its text.
const QString kAucun = QStringLiteral("(aucun)");

// Adds the button row shared by the dialogs and returns it, so that a caller can add buttons of
// its own. Without `cancel` the single main button takes the reject role: it closes the dialog and
// `accepted` is not emitted.
QDialogButtonBox* Buttons(QDialog& d, QVBoxLayout& layout, const QString& okCaption, bool cancel)
{
    auto* box = new QDialogButtonBox(&d);
    QPushButton* ok = box->addButton(okCaption, cancel ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
    ok->setObjectName(cancel ? QStringLiteral("BtnOk") : QStringLiteral("BtnOK"));
    if (cancel)
        box->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnAnnuler"));
    QPushButton* help = box->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("BtnAide"));
    BindHelp(d, help, kRouteDialogsHelpContext);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    layout.addWidget(box);
    return box;
}

void SelectText(QListWidget& list, const QString& text)
{
    // Starts from no selection, so an empty or unknown text leaves row -1, which the readers of
    // the row treat like "none". The comparison is exact, including case.
    list.setCurrentRow(-1);
    if (text.isEmpty())
        return;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text) {
            list.setCurrentRow(i);
            return;
        }
}

} // namespace

// Missing cells read as empty and texts that are not numbers as 0, so a short row is accepted:
// {"3", "A"} gives No 3, Tenant "A", and 0 or empty for the rest. Both end names are cut to 25
// characters.
TRecCoupe CoupeOfRow(const QStringList& row)
{
    TRecCoupe c;
    c.No = row.value(0).toInt();
    c.Tenant = row.value(1).left(25);
    c.Abouti = row.value(2).left(25);
    c.Long = row.value(3).toInt();
    c.Nbre = row.value(4).toInt();
    c.Coupe = row.value(5);
    return c;
}

// ---------------------------------------------------------------- circuit

TChoixCheminForm::TChoixCheminForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ChoixCheminForm"));
    setWindowTitle(QStringLiteral("Cheminement"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Cheminement du circuit:"), this));
    ListCircuits = new QListWidget(this);
    ListCircuits->setObjectName(QStringLiteral("ListCircuits"));
    layout->addWidget(ListCircuits);
    QDialogButtonBox* box = Buttons(*this, *layout, QStringLiteral("OK"), true);
    // The action role neither accepts nor rejects, so the dialog stays open during a preview.
    QPushButton* apercu = box->addButton(QStringLiteral("Aperçu"), QDialogButtonBox::ActionRole);
    apercu->setObjectName(QStringLiteral("BtnApercu"));
    connect(apercu, &QPushButton::clicked, this, [this] { ListCircuitsDblClick(); });
    connect(ListCircuits, &QListWidget::itemClicked, this, [this] { ListCircuitsClick(); });
    connect(ListCircuits, &QListWidget::itemDoubleClicked, this, [this] { ListCircuitsDblClick(); });
    // A row reached with the keyboard sends no itemClicked, so the row is read once more on OK.
    // Connected in the constructor, this runs before any `accepted` handler the caller adds.
    connect(this, &QDialog::accepted, this, [this] { ListCircuitsClick(); });
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("ChoixCheminForm\\"), true);
    FormPlacement1->Restore();
}

TChoixCheminForm::~TChoixCheminForm()
{
    // Runs while the dialog and its child widgets still exist; Qt deletes the children later, in
    // the base class destructor.
    if (FormPlacement1)
        FormPlacement1->Save();
}

void TChoixCheminForm::FirstInit(const QString& chemin, TProjectDocument& activeDoc)
{
    CheminDe = chemin;
    ListCircuits->clear();
    ListCircuits->addItem(kAucun);
    TListCircuits& circuits = activeDoc.Circuits();
    // Circuits are numbered from 1 and added in order, after the entry at row 0.
    for (int i = 1; i <= circuits.Count(); ++i)
        ListCircuits->addItem(circuits.GetIdx(i)->Repere.text());
    SelectText(*ListCircuits, CheminDe);
}

// Follows each click, not just OK, so CheminDe may already have changed when the dialog is
// cancelled; the dialog's result tells whether the choice counts.
void TChoixCheminForm::ListCircuitsClick()
{
    const int row = ListCircuits->currentRow();
    // Covers both row 0 and -1, so no selection gives an empty name and item() is not asked for a
    // missing row.
    CheminDe = row <= 0 ? QString() : ListCircuits->item(row)->text();
}

void TChoixCheminForm::ListCircuitsDblClick()
{
    // Read first, so the preview shows the row that is current now. The "none" row gives an empty
    // name and no preview.
    ListCircuitsClick();
    if (!CheminDe.isEmpty() && OnApercu)
        OnApercu(CheminDe.left(25));
}

// ---------------------------------------------------------------- section

TChoixCoupeForm::TChoixCoupeForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ChoixCoupeForm"));
    setWindowTitle(QStringLiteral("Coupe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Coupe du tronçon:"), this));
    ListTroncons = new QListWidget(this);
    ListTroncons->setObjectName(QStringLiteral("ListTroncons"));
    layout->addWidget(ListTroncons);
    Buttons(*this, *layout, QStringLiteral("OK"), true);
    // CoupeDe is set only on acceptance; until then it keeps the text given to FirstInit.
    connect(this, &QDialog::accepted, this, [this] { BtnOkClick(); });
    // Goes through accept, so a double click reads the row in the same way as OK.
    connect(ListTroncons, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("ChoixCoupeForm\\"), true);
    FormPlacement1->Restore();
}

TChoixCoupeForm::~TChoixCoupeForm()
{
    if (FormPlacement1)
        FormPlacement1->Save();
}

void TChoixCoupeForm::FirstInit(const QString& coupe, TProjectDocument& activeDoc)
{
    CoupeDe = coupe;
    ListTroncons->clear();
    ListTroncons->addItem(kAucun);
    const TListChemins& list = activeDoc.Chemins();
    // The "Tenant, About" form is the one TRouteDiagramView::AfficheCoupe splits at the comma. For
    // a section to be selected again below, `coupe` must be written in exactly this form.
    for (int i = 1; i <= list.Count(); ++i)
        ListTroncons->addItem(list.GetIdx(i)->Chem.Tenant.text() + QStringLiteral(", ") +
                              list.GetIdx(i)->Chem.About.text());
    SelectText(*ListTroncons, CoupeDe);
}

void TChoixCoupeForm::BtnOkClick()
{
    const int row = ListTroncons->currentRow();
    CoupeDe = row <= 0 ? QString() : ListTroncons->item(row)->text();
}

// ---------------------------------------------------------------- cross-section

TCoupeForm::TCoupeForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("CoupeForm"));
    setWindowTitle(QStringLiteral("Coupe"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Résultat de coupe"), this));
    CoupeSheet = new QTableWidget(1, 6, this);
    CoupeSheet->setObjectName(QStringLiteral("CoupeSheet"));
    CoupeSheet->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Tenant"), QStringLiteral("Aboutissant"),
                                           QStringLiteral("Longueur"), QStringLiteral("Nbre"),
                                           QStringLiteral("Circuits")});
    CoupeSheet->verticalHeader()->hide();
    CoupeSheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CoupeSheet->setWordWrap(true);
    layout->addWidget(CoupeSheet);
    Buttons(*this, *layout, QStringLiteral("Fermer"), false);
    // Qt counts columns from 0, the handler from 1. The signal also comes from the width changes
    // FirstInit makes in code, not only from the user's dragging.
    connect(CoupeSheet->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int) { CoupeSheetColWidthChange(logical + 1, logical + 1); });
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("CoupeForm\\"), true);
    FormPlacement1->Restore();
}

TCoupeForm::~TCoupeForm()
{
    if (FormPlacement1)
        FormPlacement1->Save();
}

void TCoupeForm::FirstInit(const TRecCoupe& d)
{
    const QStringList cells{QString::number(d.No), d.Tenant,           d.Abouti,
                            QString::number(d.Long), QString::number(d.Nbre), d.Coupe};
    // The table owns its items and deletes the old one when a cell is set again, so FirstInit can
    // be called more than once.
    for (int c = 0; c < 6; ++c)
        CoupeSheet->setItem(0, c, new QTableWidgetItem(cells[c]));
    // The single row fills the visible height, for instance 300 when the viewport is 300 high, and
    // is never lower than the default row.
    const int height = std::max(CoupeSheet->viewport()->height(), CoupeSheet->verticalHeader()->defaultSectionSize());
    CoupeSheet->setRowHeight(0, height);
    // Set before the widths change, because from here on the width handler uses it as the lowest
    // row height.
    MinRowHeight = height;
    for (int c = 0; c < 5; ++c)
        CoupeSheet->resizeColumnToContents(c);
    int used = 0;
    for (int c = 0; c < 5; ++c)
        used += CoupeSheet->columnWidth(c);
    // The circuits column takes what the other five leave: with 400 used of 700 it gets 300. When
    // little or nothing is left, it still gets 60.
    CoupeSheet->setColumnWidth(5, std::max(60, CoupeSheet->viewport()->width() - used));
    // Widening the last column may have made the handler refit the row to its text, so the chosen
    // height is set again.
    CoupeSheet->setRowHeight(0, height);
}

void TCoupeForm::CoupeSheetColWidthChange(int col1, int col2)
{
    // Goes on only when the changed range takes in column 6, the circuits, whose long text wraps.
    // A MinRowHeight of 0 means FirstInit has not yet set a height to keep.
    if (col1 > 6 || col2 <= 5 || MinRowHeight == 0)
        return;
    CoupeSheet->resizeRowToContents(0);
    // A wider column needs fewer lines, but the row does not shrink below the height chosen in
    // FirstInit.
    if (CoupeSheet->rowHeight(0) < MinRowHeight)
        CoupeSheet->setRowHeight(0, MinRowHeight);
}

} // namespace fer
