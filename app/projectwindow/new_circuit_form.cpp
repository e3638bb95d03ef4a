/*
 * Runs the dialog that asks for the style, references and number of new circuits. The rules are in
 * FModel: a user action first copies the fields into it with Read, lets it work, then puts its
 * values and enabled states back with Show. The style chooser is created at the first show event,
 * after FirstInit has given the model its record. Closing with OK passes through the model's
 * check, which can keep the dialog open.
 */
#include "projectwindow/new_circuit_form.h"

#include "circuits/project_styles.h"
#include "circuits/style_chooser.h"
#include "circuits/style_service.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// A single hook serves all the forms of the process. While it is empty, the dialog is run
// normally.
std::function<bool(TNewCirForm&)>& FormHook()
{
    static std::function<bool(TNewCirForm&)> hook;
    return hook;
}

// The receiver kind of a style of the project.
std::function<uint8_t(const QString&)> KindOfStyle(TMDIChild& doc)
{
    // The project is captured by reference and must outlive the returned function. A style lookup
    // that fails with a standard exception gives kind 0 and does not reach the model.
    return [&doc](const QString& style) -> uint8_t {
        try {
            TEditStyles styles(doc);
            return styles.Def().Style2TypRecepteur(style);
        } catch (const std::exception&) {
            return 0;
        }
    };
}

// A reference typed in upper case.
void UpperCase(QLineEdit* edit)
{
    // textEdited is sent for typing only, not for setText, so the replacement below does not call
    // this handler again. setText moves the cursor to the end, hence the saved position: a letter
    // inserted in the middle leaves the cursor just after it.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const int at = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(at);
    });
}

} // namespace

void SetNewCirFormHook(std::function<bool(TNewCirForm& form)> hook) { FormHook() = std::move(hook); }

TNewCirForm::TNewCirForm(TMDIChild& doc, QWidget* owner) : QDialog(owner), FCurDoc(doc), FModel(doc, KindOfStyle(doc))
{
    setWindowTitle(QStringLiteral("Nouveau circuit"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Styles de circuits:"), this));
    Panel4 = new QWidget(this);
    Panel4->setLayout(new QVBoxLayout);
    Panel4->layout()->setContentsMargins(0, 0, 0, 0);
    Panel4->setMinimumHeight(200);
    layout->addWidget(Panel4, 1);
    auto* grid = new QGridLayout;
    dxRepCir = new QLineEdit(this);
    dxRepCir->setMaxLength(15);
    dxRepAval = new QLineEdit(this);
    dxRepAval->setMaxLength(15);
    dxNbCir = new QSpinBox(this);
    dxNbCir->setRange(1, 10);
    dxNbCir->setValue(1);
    UpperCase(dxRepCir);
    UpperCase(dxRepAval);
    grid->addWidget(new QLabel(QStringLiteral("Repère du circuit:"), this), 0, 0);
    grid->addWidget(dxRepCir, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Repère de la distribution:"), this), 1, 0);
    grid->addWidget(dxRepAval, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nombre de circuits:"), this), 2, 0);
    grid->addWidget(dxNbCir, 2, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    buttons->addWidget(BtnOK);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // valueChanged is also sent when Show sets the value, so FShowing filters out those calls. For
    // a change by the user, Read comes first: otherwise Show would overwrite references typed
    // since the last exchange with the model's older ones.
    connect(dxNbCir, &QSpinBox::valueChanged, this, [this](int value) {
        if (FShowing)
            return;
        Read();
        FModel.NbCirChange(value);
        Show();
    });
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("NewCirForm\\"), false);
    FPlacement->Restore();
}

TNewCirForm::~TNewCirForm() = default;

void TNewCirForm::FirstInit(TNewCir* data)
{
    FModel.FirstInit(data);
    Show();
}

void TNewCirForm::Read()
{
    FModel.RepCir = dxRepCir->text();
    FModel.RepAval = dxRepAval->text();
    FModel.NbCir = dxNbCir->value();
}

void TNewCirForm::Show()
{
    FShowing = true;
    // The length limit is set before the text, because QLineEdit cuts a text that exceeds the
    // limit in force.
    dxRepAval->setMaxLength(FModel.RepAvalMaxLength);
    dxRepCir->setText(FModel.RepCir);
    dxRepAval->setText(FModel.RepAval);
    dxNbCir->setValue(FModel.NbCir);
    dxRepCir->setEnabled(FModel.RepCirEnabled);
    dxRepAval->setEnabled(FModel.RepAvalEnabled);
    dxNbCir->setReadOnly(FModel.NbCirReadOnly);
    FShowing = false;
}

void TNewCirForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can receive several show events; the chooser is built at the first one only.
    if (!FChoixStyle)
        FormShow();
}

void TNewCirForm::FormShow()
{
    // The style chooser of the project in the panel, the record's style selected.
    FChoixStyle = TChoixStyleFrm::CreateDlg(Panel4, &FCurDoc);
    Panel4->layout()->addWidget(FChoixStyle);
    FChoixStyle->SetGroupView(FCurDoc.FChoixStyleGrouping);
    QTreeWidget* list = FChoixStyle->JvListView1;
    connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { StyleClick(); });
    if (list->columnCount() > 1)
        list->setColumnWidth(1, std::max(0, list->columnWidth(1) - 20));
    const QString style = FModel.Rec().Style;
    // The list is filled before the selection, which needs the style's row to exist.
    FChoixStyle->UpdateStyleListe(style);
    FChoixStyle->SelectStyle(style);
    if (list->isEnabled())
        list->setFocus();
    QTimer::singleShot(0, this, [this] { update(); });
}

void TNewCirForm::StyleClick()
{
    QTreeWidget* list = FChoixStyle->JvListView1;
    QTreeWidgetItem* item = list->currentItem();
    // A click can also leave the row deselected; the model then keeps its previous style.
    if (!item || !item->isSelected())
        return;
    FChoixStyle->FStyleChoisi = true;
    Read();
    // Column 0 holds the style's name and column 1 a number; a text that is not a number is passed
    // as 0.
    FModel.StyleClick(item->text(0), item->text(1).toInt());
    Show();
}

// Both buttons end here. On OK, a non-empty answer from CloseCheck is shown with its help number,
// and returning without QDialog::done leaves the dialog open. Cancel skips the check. The
// placement is saved only when the dialog really closes.
void TNewCirForm::done(int r)
{
    if (r == QDialog::Accepted) {
        Read();
        int help = 0;
        const QString refused = FModel.CloseCheck(help);
        if (!refused.isEmpty()) {
            MessageDlgEx(refused, mtWarning, btn(mbOK) | mbHelp, help, this);
            return;
        }
    }
    FPlacement->Save();
    QDialog::done(r);
}

// The model works from the caller's record. styleChoisi and numBloc are written after a cancel
// too, so the caller has to look at the result first. A hook, when set, takes the place of the
// modal run and its answer counts as OK or Cancel.
bool ShowNewCirForm(TMDIChild& doc, TNewCir& rec, bool& styleChoisi, int& numBloc, QWidget* owner)
{
    TNewCirForm form(doc, owner);
    form.FirstInit(&rec);
    const bool ok = FormHook() ? FormHook()(form) : platform::ExecDialog(form) == QDialog::Accepted;
    styleChoisi = form.StyleChoisi();
    numBloc = form.NumBloc();
    return ok;
}

} // namespace fer
