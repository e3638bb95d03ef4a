// The associated-circuit dialog.
#include "projectwindow/assoc_circuit_dialog.h"

#include "circuits/list_circuits.h"
#include "controls/form_placement.h"
#include "document/afr_list_items.h"
#include "helpers/message_dialogs.h"
#include "symbols/symbols.h"
#include "projectwindow/mdi_child.h"
#include "protection/reduced_neutral.h"
#include "sizing/protection_step.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

namespace {

// Marks hold 26 UTF-16 units (kMarkUnits), so a reference of 25 characters leaves one to spare.
constexpr int kMaxRef = 25;

// The grid's rows, field k on row k (field 0 heads the grid).
const char* const kRowText =
    "\tCircuit principal\tRepère Circuit\t  Désignation\t  Nb récepteurs\t  Consommation\t  Type récepteur\tRepère "
    "protection\t  Appareil de protection\t  Calibre protection\t  Nb pôles protection\tRepère commande\t  Appareil "
    "de commande\t  Calibre commande\t  Nb pôles commande\tRepère Appareil 3\t  Appareil 3\tRepère câble\t  Type "
    "câble\t  Classe CPR\t  Forçage de la classe CPR\t  Ame câble\t  Longueur\t  Mode pose\t  Nb câbles "
    "//\tConducteurs du circuit\tPhases raccordées\t  Câble\t   · Phases\t   · Neutre\t   · PE/PEN\t  Conducteurs "
    "supplémentaires\tCâblage sur bornier\t  Forçage des bornes\t  Bornier\t  Numéro de bornes\t  Type de bornes\t  "
    "Bornes supplémentaires\tRepère récepteur\t@@CI116\t  @@CI117\t  @@CI118\t  @@CI119\t  @@CI120\t  @@CI121\t  "
    "@@CI122\t  @@CI123\t  @@CI124\tCircuit interne\t@@CONF192\t@@CONF193\t@@CONF194";

// The rows the dialog exchanges with the record; the others show the
// circuit grid's lists and stay read-only here.
bool Exchanged(int row)
{
    switch (row) {
    case TCirAssoForm::rowRepCir:
    case TCirAssoForm::rowDesignation:
    case TCirAssoForm::rowNbRecept:
    case TCirAssoForm::rowConsommation:
    case TCirAssoForm::rowRepCable:
    case TCirAssoForm::rowLongueur:
    case TCirAssoForm::rowCablageBornier:
    case TCirAssoForm::rowForcageBornes:
    case TCirAssoForm::rowBornier:
    case TCirAssoForm::rowNumBornes:
    case TCirAssoForm::rowBornesSup:
    case TCirAssoForm::rowRepRecepteur:
    case TCirAssoForm::rowCirInterne: return true;
    default: return false;
    }
}

// Rows labelled by the project's field codes ("@@…"): the receiver's fields
// and the attributes, shown by the project's labels and attribute rules.
bool FieldCodeRow(int row) { return (row >= 39 && row <= 47) || row >= 49; }

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// A grid text as a reference: tabs as blanks, trimmed.
QString CellText(const QString& text) { return QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed(); }

} // namespace

// Edits go straight into Data while FCirInitial keeps the record as it came, so Data may be
// changed even after a cancel and the caller must go by the dialog's result. The list is
// tab-separated: field 1 names the preceding circuit, field 2 the following one, and field 0 is
// not used.
TCirAssoForm::TCirAssoForm(TMDIChild* owner, const TRecCir& rec, const QString& listSuccPred, QWidget* parent)
    : QDialog(parent), Data(rec), FCirInitial(rec), TheList(listSuccPred), CurDoc(owner)
{
    setObjectName(QStringLiteral("CirAssoForm"));
    setWindowTitle(QStringLiteral("Circuit associé"));
    setMinimumSize(325, 325);
    setMaximumWidth(800);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Circuit de rattachement"), this);
    auto* radios = new QHBoxLayout(group);
    PredCir = new QRadioButton(group);
    OrgCir = new QRadioButton(group);
    SuccCir = new QRadioButton(group);
    PredCir->setObjectName(QStringLiteral("PredCir"));
    OrgCir->setObjectName(QStringLiteral("OrgCir"));
    SuccCir->setObjectName(QStringLiteral("SuccCir"));
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        radios->addWidget(b);
    layout->addWidget(group);
    // A missing field reads as an empty text, and a button without text is hidden. If field 1 is
    // C1 and field 2 is missing, PredCir shows C1 and SuccCir disappears.
    const QStringList fields = TheList.split(QLatin1Char('\t'));
    PredCir->setText(fields.value(1));
    SuccCir->setText(fields.value(2));
    OrgCir->setText(Data.CtrlX2.RepAval.text());
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        b->setVisible(!b->text().isEmpty());
    OrgCir->setChecked(true);
    // A kind-12 circuit has no neighbours.
    if (Data.DataSais.TypRecepteur == 12) {
        PredCir->setVisible(false);
        SuccCir->setVisible(false);
    }

    ViewData = new QTableWidget(rowCount, 2, this);
    ViewData->setObjectName(QStringLiteral("ViewData"));
    ViewData->horizontalHeader()->setVisible(false);
    ViewData->verticalHeader()->setVisible(false);
    ViewData->horizontalHeader()->setStretchLastSection(true);
    const QStringList labels = QString::fromUtf8(kRowText).split(QLatin1Char('\t'));
    for (int row = 1; row <= rowCount; ++row) {
        auto* label = new QTableWidgetItem(labels.value(row));
        label->setFlags(Qt::ItemIsEnabled);
        ViewData->setItem(LineOf(row), 0, label);
        ViewData->setItem(LineOf(row), 1, new QTableWidgetItem);
        // Hidden rows still exist and can be filled, so row numbers do not shift. For kind 12 rows
        // 4 to 37 go too, from the number of receivers to the extra terminals, which leaves the
        // reference, the designation, the receiver reference and the internal circuit.
        const bool hidden = row == rowPrincipal || row == rowTypeRecepteur || FieldCodeRow(row) ||
                            (Data.DataSais.TypRecepteur == 12 && row >= 4 && row <= 37);
        ViewData->setRowHidden(LineOf(row), hidden);
    }
    auto* grids = new QHBoxLayout;
    ViewSchema = new QTableWidget(10, 1, this);
    ViewSchema->setObjectName(QStringLiteral("ViewSchema"));
    ViewSchema->horizontalHeader()->setVisible(false);
    ViewSchema->verticalHeader()->setVisible(false);
    ViewSchema->horizontalHeader()->setStretchLastSection(true);
    ViewSchema->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ViewSchema->setFixedWidth(120);
    grids->addWidget(ViewSchema);
    grids->addWidget(ViewData, 1);
    layout->addLayout(grids);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Button1"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Taken before any edit, as FormCloseQuery compares with it. PoleStep comes next because it
    // may change ProtNeutre, which fillFromData shows.
    OldRep = Data.DataSais.RepCir.text();
    PoleStep();
    fillFromData();
    fillSchema();
    // Sends the wiring row once through the edit path, so a record without terminal wiring starts
    // with its terminal fields emptied in Data as well as in the grid.
    ViewDataChange(rowCablageBornier, Cell(rowCablageBornier));
    // Connected once the grid is filled. From then on FFilling keeps the program's own changes
    // out, and line + 1 is the row number, as rows count from 1.
    connect(ViewData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!FFilling && item->column() == 1)
            ViewDataChange(item->row() + 1, item->text());
    });
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("CirAssoForm"), true);
}

// Defined here, where TFormPlacement is a complete type, as deleting FormPlacement1 needs.
TCirAssoForm::~TCirAssoForm() = default;

void TCirAssoForm::showEvent(QShowEvent* event)
{
    FormPlacement1->Restore();
    QDialog::showEvent(event);
}

QString TCirAssoForm::Cell(int row) const
{
    const int line = LineOf(row);
    return line < 0 ? QString() : ViewData->item(line, 1)->text();
}

bool TCirAssoForm::RowLocked(int row) const
{
    // LineOf is tested first, so FLocked is not indexed with a row outside the grid. A row that is
    // not exchanged can be read-only and still not count as locked here.
    return LineOf(row) < 0 || FLocked[row] || Data.DataSais.Verrou;
}

void TCirAssoForm::setCell(int row, const QString& text)
{
    const int line = LineOf(row);
    if (line < 0)
        return;
    // The flag is saved and put back, not simply lowered, so a call made while it is already
    // raised leaves it raised.
    const bool filling = FFilling;
    FFilling = true;
    ViewData->item(line, 1)->setText(text);
    FFilling = filling;
}

void TCirAssoForm::lockRow(int row, bool locked)
{
    const int line = LineOf(row);
    if (line < 0)
        return;
    FLocked[row] = locked;
    // A locked row is read-only in the button-face colour; the whole grid when the circuit is locked.
    QTableWidgetItem* item = ViewData->item(line, 1);
    // Three reasons make a cell read-only, but two of them colour it: a row that is merely not
    // exchanged keeps the normal background.
    const bool readOnly = locked || Data.DataSais.Verrou || !Exchanged(row);
    // Flags and colour are no edit of the cell.
    const bool filling = FFilling;
    FFilling = true;
    item->setFlags(readOnly ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setBackground(palette().brush(locked || Data.DataSais.Verrou ? QPalette::Button : QPalette::Base));
    FFilling = filling;
}

// Derives the locks from Data. Rows 7 to 10 need a protection device (ProtBase neither 0 nor 15),
// rows 11 to 14 a second device, the cable reference a length of at least 1, and the terminal rows
// wiring on a terminal block.
void TCirAssoForm::applyLocks()
{
    const uint8_t prot = Data.DataSais.ProtBase;
    for (int row = 7; row <= 10; ++row)
        lockRow(row, prot == 0 || prot == 15);
    for (int row = 11; row <= 14; ++row)
        lockRow(row, !Data.Appareil2Data.Appareil2Present);
    // The third device of the symbol line is the diagram's: not drawn here, its rows stay locked.
    lockRow(rowRepAppareil3, true);
    lockRow(rowAppareil3, true);
    lockRow(rowRepCable, Data.DataSais.Longueur < 1);
    for (int row : {int(rowRepCir), int(rowDesignation), int(rowNbRecept), int(rowConsommation), int(rowLongueur),
                    int(rowCablageBornier), int(rowRepRecepteur), int(rowCirInterne)})
        lockRow(row, false);
    for (int row = rowForcageBornes; row <= rowBornesSup; ++row)
        lockRow(row, !Data.Bornier.CablageBorne);
    // The remaining display rows keep the lock they have; the call is made for its side effect of
    // setting flags and colour. Rows 7 to 17 were handled above.
    for (int row = 1; row <= rowCount; ++row)
        if (!Exchanged(row) && (row < 7 || row > 17))
            lockRow(row, FLocked[row]);
}

// Brings ProtNeutre in line with the protection. Without a protection it becomes 0; with one, 0 or
// 20 is replaced by the first entry that CalculINSurch gives, which needs the project window, and
// any other value stays. ProtBase 0 with ProtNeutre 4 thus gives 0, while ProtBase 3 with 4 keeps
// 4.
void TCirAssoForm::PoleStep()
{
    const uint8_t prot = Data.DataSais.ProtBase;
    TCirCtrlX1 x1 = Data.CtrlX1;
    if (prot == 0 || prot == 15) {
        x1.ProtNeutre = 0;
    } else if ((x1.ProtNeutre == 0 || x1.ProtNeutre == 20) && CurDoc) {
        const TPoleList poles = CalculINSurch(Data, prot, false, EntreePoles(*CurDoc), TReducedNeutralRules{});
        x1.ProtNeutre = poles[0];
    }
    Data.CtrlX1 = x1;
}

void TCirAssoForm::fillFromData()
{
    const TBorniers b = Data.Bornier;
    setCell(rowRepCir, Data.DataSais.RepCir.text());
    setCell(rowDesignation, Data.DataSais.zDesiCir.text());
    setCell(rowNbRecept, QString::number(Data.DataSais.NbRecept));
    setCell(rowConsommation, Data.DataSais.Consommation.text());
    setCell(rowCalibreProtection, Data.DataSais.ProtBase == 0 || Data.DataSais.ProtBase == 15
                                      ? QString()
                                      : QString::number(double(Data.DataForc.ProtCalibre)));
    setCell(rowPolesProtection, Data.CtrlX1.ProtNeutre ? QString::number(Data.CtrlX1.ProtNeutre) : QString());
    setCell(rowRepCable, Data.DataSais.RepereCable.text());
    setCell(rowLongueur, QString::number(Data.DataSais.Longueur));
    setCell(rowCablageBornier, Flag(b.CablageBorne));
    setCell(rowForcageBornes, Flag(b.ForceBorne));
    setCell(rowBornier, b.NumBornier.text());
    setCell(rowNumBornes, b.BorneNum.text());
    setCell(rowBornesSup, QString::number(b.NbBornesSup));
    setCell(rowRepRecepteur, Data.CtrlX2.RepRecept.text());
    setCell(rowCirInterne, Flag(Data.CirInterne));
    applyLocks();
}

void TCirAssoForm::fillSchema()
{
    // One symbol of the line a row: its library comment, else its identifier.
    const TCirDataUnif unif = Data.DataUnif;
    // Places of the line with code 0 or less give an empty cell. setItem takes ownership of the
    // new item and deletes the one it replaces, so the method may be called again.
    for (int i = 0; i < 10; ++i) {
        const int code = unif.Symboles[i];
        QString text;
        if (code > 0) {
            text = QString::number(code);
            if (CurDoc && CurDoc->FSymboles) {
                const QString comment = CurDoc->FSymboles->GetSymb(code).FComment;
                if (!comment.isEmpty())
                    text = comment;
            }
        }
        ViewSchema->setItem(i, 0, new QTableWidgetItem(text));
    }
}

// Takes the text of one row into Data. A number or circuit reference that cannot be used is
// answered by writing the stored value back into the grid, and since setCell raises FFilling this
// does not call the method again. Rows without a case are ignored.
void TCirAssoForm::ViewDataChange(int row, const QString& text)
{
    switch (row) {
    case rowRepCir: {
        const QString rep = CellText(text).left(kMaxRef);
        if (rep.isEmpty()) {
            setCell(rowRepCir, Data.DataSais.RepCir.text());
            return;
        }
        // A cable reference derived from the circuit's follows it; one typed by hand stays.
        const QString cable = Data.DataSais.RepereCable.text();
        // Renaming C1 to C2 takes a cable called C1 along, while a cable called K7 stays. A
        // circuit with a length but no cable reference gets one here.
        const bool follows = SameRef(cable, Data.DataSais.RepCir.text()) ||
                             (Data.DataSais.Longueur > 0 && cable.isEmpty());
        if (follows && CurDoc) {
            // The cable calls get the record, so the new reference must be in it by then. If they
            // leave the cable without one, the text still in its cell is taken.
            Data.DataSais.RepCir.setText(rep);
            CurDoc->ClearRepCable(Data);
            CurDoc->SetRepCable(Data);
            if (Data.DataSais.RepereCable.isEmpty())
                Data.DataSais.RepereCable.setText(CellText(Cell(rowRepCable)).left(kMaxRef));
            setCell(rowRepCable, Data.DataSais.RepereCable.text());
        }
        Data.DataSais.RepCir.setText(rep);
        setCell(rowRepCir, rep);
        return;
    }
    case rowRepCable:
        Data.DataSais.RepereCable.setText(CellText(text).left(kMaxRef));
        return;
    case rowLongueur: {
        bool ok = false;
        const int value = CellText(text).toInt(&ok);
        if (!ok) {
            setCell(rowLongueur, QString::number(Data.DataSais.Longueur));
            return;
        }
        // The record field is 16 bits wide: 40000 is stored as 32767.
        const auto length = int16_t(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
        // The old length decides: from 0 to 10 the cable gets a reference, from 10 to 20 it keeps
        // its own, and at 0 it loses it. The assignment to Longueur must therefore come after this
        // line.
        const int16_t before = Data.DataSais.Longueur;
        lockRow(rowRepCable, length <= 0);
        if (length == 0) {
            if (CurDoc)
                CurDoc->ClearRepCable(Data);
            else
                Data.DataSais.RepereCable.clear();
            setCell(rowRepCable, QString());
        } else if (before == 0 && CurDoc) {
            CurDoc->SetRepCable(Data);
            setCell(rowRepCable, Data.DataSais.RepereCable.text());
        }
        Data.DataSais.Longueur = length;
        setCell(rowLongueur, QString::number(length));
        return;
    }
    case rowDesignation:
        Data.DataSais.zDesiCir.setText(QString(text).replace(QLatin1Char('\t'), QLatin1Char(' ')).left(50));
        return;
    case rowConsommation:
        Data.DataSais.Consommation.setText(CellText(text).left(12));
        return;
    case rowRepRecepteur:
        Data.CtrlX2.RepRecept.setText(CellText(text).left(kMaxRef));
        return;
    case rowNbRecept:
    case rowBornesSup: {
        bool ok = false;
        const int value = CellText(text).toInt(&ok);
        if (!ok || value < 0) {
            fillFromData();
            return;
        }
        if (row == rowNbRecept) {
            Data.DataSais.NbRecept = int16_t(std::min(value, int(INT16_MAX)));
        } else {
            // Bornier is changed in a local copy and stored back whole, here and in the cases
            // below; without the assignment the edit is lost. 300 extra terminals are stored as
            // 255.
            TBorniers b = Data.Bornier;
            b.NbBornesSup = uint8_t(std::min(value, 255));
            Data.Bornier = b;
        }
        return;
    }
    case rowCirInterne:
        Data.CirInterne = CellText(text) == QLatin1String("1");
        setCell(rowCirInterne, Flag(Data.CirInterne));
        return;
    case rowCablageBornier: {
        // Without wiring on a terminal block the block's rows are locked and emptied.
        TBorniers b = Data.Bornier;
        b.CablageBorne = CellText(text) == QLatin1String("1");
        if (!b.CablageBorne) {
            b.ForceBorne = false;
            b.NumBornier.clear();
            b.BorneNum.clear();
            b.NbBornesSup = 0;
        }
        // Must precede fillFromData, which takes the block's texts and the locks of its rows from
        // Data.
        Data.Bornier = b;
        fillFromData();
        return;
    }
    case rowForcageBornes: {
        TBorniers b = Data.Bornier;
        b.ForceBorne = CellText(text) == QLatin1String("1");
        Data.Bornier = b;
        setCell(rowForcageBornes, Flag(b.ForceBorne));
        return;
    }
    case rowBornier: {
        // Set by an edit of this row; emptying the name through the wiring row leaves it alone.
        FBornierChanged = true;
        TBorniers b = Data.Bornier;
        b.NumBornier.setText(CellText(text).left(15));
        Data.Bornier = b;
        return;
    }
    case rowNumBornes: {
        TBorniers b = Data.Bornier;
        b.BorneNum.setText(CellText(text).left(10));
        Data.Bornier = b;
        return;
    }
    default:
        return;
    }
}

// Last checks on OK; false keeps the dialog open. The circuit's attachment is written after the
// checks pass, so a refused OK leaves RepAval as it was.
bool TCirAssoForm::FormCloseQuery()
{
    const uint8_t kind = Data.DataSais.TypRecepteur;
    PoleStep();
    const QString rep = Data.DataSais.RepCir.text().trimmed();
    Data.DataSais.RepCir.setText(rep);
    const QString tab = Data.DataSais.TabAmont.text();
    if (CurDoc && CurDoc->Circuits().GetNbJdb() > 0) {
        const int jdb = CurDoc->Circuits().SearchJdb(tab, rep);
        // A busbar of the same reference on the same board blocks the name, unless it is the one
        // the circuit was attached to when the dialog opened.
        if (jdb > 0 && !SameRef(CurDoc->Circuits().GetIdx(jdb)->Repere.text(), FCirInitial.CtrlX2.RepAval.text())) {
            MessageDlgEx(QStringLiteral("Repère de jeux de barres existant (C79)"), mtWarning, btn(mbOK), 0, this);
            return false;
        }
    }
    // Tested when the reference has changed, as otherwise the search could find the circuit
    // itself. Renaming A1 to an A2 that exists on the board puts A1 back and keeps the dialog
    // open.
    if (CurDoc && !SameRef(rep, OldRep) && CurDoc->CircuitsAsso().NoItem(rep, tab) > 0) {
        Data.DataSais.RepCir.setText(OldRep);
        fillFromData();
        ViewData->setCurrentCell(LineOf(rowPrincipal), 1);
        return false;
    }
    for (QRadioButton* b : {PredCir, OrgCir, SuccCir})
        if (b->isChecked())
            Data.CtrlX2.RepAval.setText(b->text().left(kMaxRef));
    Data.DataSais.TypRecepteur = kind;
    return true;
}

void TCirAssoForm::done(int result)
{
    // OK and cancel both end here. Returning without the base call keeps the window open; the
    // placement is saved on cancel too, but not on a refused OK.
    if (result == QDialog::Accepted && !FormCloseQuery())
        return;
    FormPlacement1->Save();
    QDialog::done(result);
}

} // namespace fer
