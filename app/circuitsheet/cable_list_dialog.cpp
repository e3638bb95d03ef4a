/*
 * Shows the cables found by the list model in a grid and takes the accepted row into the circuit.
 * ChoixCable runs the whole course: first search, FormShow, modal dialog, then Prendre. The
 * filters do not touch the grid themselves: each passes its value to the model, which searches
 * again, and RemplitGrille redraws from the model's query. Grid rows follow the query's order, so
 * the selected row number is what the model needs to find the cable.
 */
#include "circuitsheet/cable_list_dialog.h"

#include "catalogues/cables_base_update_dialog.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The columns shown: caption and the cable base's field.
struct TColonne {
    const char* caption;
    const char* field;
    // Chooses how RemplitGrille shows the field: plain text, number, check box or metal name.
    enum { Texte, Nombre, Booleen, Metal } kind;
};
// The order here gives both the headings and the cells, so a column is added or moved in this
// table alone.
const TColonne kColonnes[] = {
    {"Autorisé", "IsAutorise", TColonne::Booleen},
    {"Famille", "FamilleCable", TColonne::Texte},
    {"Section commerciale", "SectionCommerciale", TColonne::Texte},
    {"Nb conducteurs", "NbConducteur", TColonne::Nombre},
    {"Métal âme", "MetalAme", TColonne::Metal},
    {"Température max.", "TempMax", TColonne::Nombre},
    {"Armé", "IsArme", TColonne::Booleen},
    {"Enterrable", "IsEnterrable", TColonne::Booleen},
    {"Temp. amb. min.", "TempAmbMin", TColonne::Nombre},
    {"Temp. amb. max.", "TempAmbMax", TColonne::Nombre},
};

// Any code other than 1 or 2, 0 included, reads as "Cu/Alu".
QString Metal(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("Cuivre");
    case 2:
        return QStringLiteral("Aluminium");
    default:
        return QStringLiteral("Cu/Alu");
    }
}

// The hourglass for the length of a search.
struct TSablier {
    // Qt keeps override cursors on a stack, so each one set needs one restore; the destructor does
    // it on early returns as well. A copy would restore twice, hence the deleted copying.
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSablier() { QApplication::restoreOverrideCursor(); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;
};

} // namespace

// Creates and connects the widgets but fills no list; FormShow must follow before the dialog is
// run.
TFenListeCables::TFenListeCables(TCableListModel& model, QWidget* parent)
    : QDialog(parent)
    , FModel(model)
{
    setObjectName(QStringLiteral("FenListeCables"));
    setWindowTitle(model.Caption());
    auto* layout = new QVBoxLayout(this);
    auto* filtres = new QHBoxLayout;
    LblPoles = new QLabel(QStringLiteral("Pôles:"), this);
    cbPoles = new QComboBox(this);
    cbPoles->setObjectName(QStringLiteral("cbPoles"));
    // The order must match TPoles, since cbPolesChange casts the index straight to it: index 2,
    // "Unipolaires", becomes plUnipolaires.
    cbPoles->addItems({QStringLiteral("Tous"), QStringLiteral("Multipolaires"), QStringLiteral("Unipolaires")});
    cbFamilles = new QComboBox(this);
    cbFamilles->setObjectName(QStringLiteral("cbFamilles"));
    filtres->addWidget(LblPoles);
    filtres->addWidget(cbPoles);
    filtres->addWidget(new QLabel(QStringLiteral("Famille:"), this));
    filtres->addWidget(cbFamilles, 1);
    layout->addLayout(filtres);
    TCConduct = new QTabBar(this);
    TCConduct->setObjectName(QStringLiteral("TCConduct"));
    layout->addWidget(TCConduct);
    Grille = new QTableWidget(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setColumnCount(int(std::size(kColonnes)));
    QStringList captions;
    for (const TColonne& c : kColonnes)
        captions << QString::fromUtf8(c.caption);
    Grille->setHorizontalHeaderLabels(captions);
    Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grille->setSelectionMode(QAbstractItemView::SingleSelection);
    Grille->verticalHeader()->hide();
    layout->addWidget(Grille, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BtnOK = buttons->button(QDialogButtonBox::Ok);
    BtnOK->setText(QStringLiteral("OK"));
    // ActionRole keeps this button from closing the dialog, unlike OK and Cancel.
    btUpdate = buttons->addButton(QStringLiteral("Update..."), QDialogButtonBox::ActionRole);
    btUpdate->setObjectName(QStringLiteral("btUpdate"));
    connect(btUpdate, &QPushButton::clicked, this, &TFenListeCables::btUpdateClick);
    BtnAnnuler = buttons->button(QDialogButtonBox::Cancel);
    BtnAnnuler->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Unlike activated on the two boxes, currentChanged also fires when the tabs are changed from
    // code, so FormShow has to keep it quiet.
    connect(TCConduct, &QTabBar::currentChanged, this, &TFenListeCables::TCConductChange);
    connect(cbPoles, &QComboBox::activated, this, &TFenListeCables::cbPolesChange);
    connect(cbFamilles, &QComboBox::activated, this, &TFenListeCables::cbFamillesChange);
    connect(Grille, &QTableWidget::itemSelectionChanged, this, &TFenListeCables::UpdateOk);
    resize(820, 460);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("FenListeCables\\"), true);
    // Comes after resize, so the default size does not overwrite what is restored.
    FPlacement->Restore();
}

TFenListeCables::~TFenListeCables()
{
    // Saved on destruction, so the placement is kept whether the dialog was accepted or cancelled.
    if (FPlacement)
        FPlacement->Save();
}

// Fills the widgets from the model, which must already have made its first search: the tabs and
// rows come from it. Signals are blocked and FShowing is set, so that filling does not start new
// searches.
void TFenListeCables::FormShow()
{
    FShowing = true;
    {
        const QSignalBlocker quiet(cbPoles);
        cbPoles->setCurrentIndex(int(FModel.Poles()));
        cbPoles->setVisible(FModel.PolesVisible());
        LblPoles->setVisible(FModel.PolesVisible());
    }
    {
        const QSignalBlocker quiet(cbFamilles);
        cbFamilles->clear();
        cbFamilles->addItems(FModel.Familles());
        // The match ignores case; a family not in the list gives -1 and leaves the box without a
        // selection.
        cbFamilles->setCurrentIndex(cbFamilles->findText(FModel.Famille(), Qt::MatchFixedString));
    }
    {
        // The tabs are built once, from the first search.
        const QSignalBlocker quiet(TCConduct);
        while (TCConduct->count() > 0)
            TCConduct->removeTab(0);
        for (const QString& onglet : FModel.Onglets())
            TCConduct->addTab(onglet);
        TCConduct->setCurrentIndex(FModel.Onglet());
    }
    RemplitGrille();
    FShowing = false;
}

// Redraws every row from the query, then selects the model's current one. The loop leaves the
// query's cursor at its end, which is why Prendre positions it again.
void TFenListeCables::RemplitGrille()
{
    TCatalogueRows& q = FModel.Query;
    // Stops the selection signal from calling UpdateOk while rows are half filled; it is called
    // once at the end instead.
    const QSignalBlocker quiet(Grille);
    Grille->clearContents();
    Grille->setRowCount(q.rowCount());
    int row = 0;
    for (q.first(); !q.eof(); q.next(), ++row) {
        int column = 0;
        for (const TColonne& c : kColonnes) {
            const QString field = QString::fromUtf8(c.field);
            auto* item = new QTableWidgetItem;
            // A field the query lacks leaves an empty cell, so the columns stay aligned with their
            // headings.
            if (q.hasField(field)) {
                switch (c.kind) {
                case TColonne::Texte:
                    item->setText(q.asString(field));
                    break;
                case TColonne::Nombre:
                    // A null shows as blank, to tell it from a real 0.
                    item->setText(q.isNull(field) ? QString() : QString::number(q.asFloat(field)));
                    break;
                case TColonne::Booleen:
                    item->setCheckState(q.asBoolean(field) ? Qt::Checked : Qt::Unchecked);
                    break;
                case TColonne::Metal:
                    item->setText(Metal(int(q.asInteger(field))));
                    break;
                }
            }
            Grille->setItem(row, column++, item);
        }
    }
    // The model's row is capped at the last one: row 5 with only 3 rows selects row 2. With no
    // rows nothing is selected and OK goes grey.
    if (q.rowCount() > 0)
        Grille->setCurrentCell(std::min(FModel.LigneCourante(), q.rowCount() - 1), 0);
    UpdateOk();
}

void TFenListeCables::UpdateOk()
{
    // Both are needed: the model allows OK on the first tab with rows present, and the grid must
    // have a current row to take.
    BtnOK->setEnabled(FModel.OkEnabled() && Grille->currentRow() >= 0);
}

void TFenListeCables::TCConductChange(int index)
{
    if (FShowing)
        return;
    const TSablier sablier;
    FModel.SetOnglet(index);
    RemplitGrille();
}

// The hourglass lasts until the method returns, so it covers both the search and the refilling of
// the grid.
void TFenListeCables::cbPolesChange(int index)
{
    const TSablier sablier;
    FModel.SetPoles(TCableListModel::TPoles(index));
    RemplitGrille();
}

void TFenListeCables::cbFamillesChange(int)
{
    const TSablier sablier;
    FModel.SetFamille(cbFamilles->currentText());
    RemplitGrille();
}

void TFenListeCables::btUpdateClick()
{
    {
        TFMaJBaseCabAff update(FModel.Document(), this);
        // The update dialog is filled, run and destroyed within this block; the hourglass starts
        // after it, so the user does not work under a wait cursor.
        update.FormShow();
        platform::ExecDialog(update);
    }
    const TSablier sablier;
    // The tab has not changed, but SetOnglet searches again all the same, which brings in rows
    // altered by the update.
    FModel.SetOnglet(TCConduct->currentIndex());
    RemplitGrille();
}

// Returns true only when a cable was taken into the record; with no catalogue, no suitable cable
// or a cancelled dialog, the record is left as it was.
bool ChoixCable(TProjectDocument& doc, TRecCir& rec, QWidget* parent)
{
    if (!doc.FerCables)
        return false;
    // The model gives the project its working polarity back on every way out.
    TCableListModel model(doc, *doc.FerCables, rec);
    {
        // Its own block ends the hourglass before the dialog opens.
        const TSablier sablier;
        if (!model.PremiereRecherche())
            return false;
    }
    // Declared after the model it refers to, so it is destroyed first.
    TFenListeCables dialog(model, parent);
    dialog.FormShow();
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return false;
    return model.Prendre(dialog.Grille->currentRow(), rec);
}

} // namespace fer
