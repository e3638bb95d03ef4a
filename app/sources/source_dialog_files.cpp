// The supply dialog's catalogue files ("Fichier:" of a transformer or a
// generator set, the busbar trunking's maker) chosen in the list of the
// catalogue files or among the recent ones, and the menu of the recent
// standards on the standard's button.
#include "sources/source_dialog.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/fic_const.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>

namespace fer {

namespace {

// The manufacturer picked in the list of catalogue files `liste`; empty when
// the user cancels or picks nothing.
QString ChoisitFabricant(QWidget* editor, const TStringListConst* liste, const QString& actuel, const QString& titre)
{
    if (!liste)
        return QString();
    // The dialog belongs to the editor's top-level window and is given the editor's bottom right
    // corner in screen coordinates, so it opens beside the field it fills.
    TChoixConstFrm dialog(editor->window());
    dialog.FirstInit(actuel, liste, editor->mapToGlobal(editor->rect().bottomRight()), titre);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return QString();
    // FAvecEntete tells which of the dialog's two list views holds the choice. The selection is
    // owned here and freed on return. With no focused item it is null, and the callers treat the
    // resulting empty string like a cancel.
    const std::unique_ptr<TSelection> choisi = TChoixConstFrm::SelectionFromFocusedItem(
        liste->FAvecEntete ? dialog.ListViewFichiers : dialog.ListViewFichiersSimple);
    return choisi ? choisi->FCaption : QString();
}

// Refills a combo without emitting its signals. The text is written last because filling an empty
// editable combo selects its first entry, which would otherwise replace the current file's name
// with the latest list item.
void Remplit(QComboBox* combo, const QStringList& recents, const QString& texte)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(recents);
    combo->setEditText(texte);
}

} // namespace

// Builds one form row made of an editable combo and a "..." button. The combo is returned and the
// button comes back through the reference. Both object names derive from the row's: "MRUCep" gives
// "MRUCepEdit" and "MRUCepButton".
QComboBox* TGenForm::LigneFichier(QFormLayout* form, const QString& name, const QString& caption,
                                  const QString& label, QToolButton*& button)
{
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* combo = new QComboBox;
    combo->setObjectName(name + QStringLiteral("Edit"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    button = new QToolButton;
    button->setObjectName(name + QStringLiteral("Button"));
    button->setText(QStringLiteral("..."));
    h->addWidget(combo, 1);
    h->addWidget(button);
    auto* l = new QLabel(caption);
    l->setObjectName(label);
    form->addRow(l, row);
    // The label is registered under the row widget and not under the combo, since the row is what
    // the form holds.
    FLabels.insert(row, l);
    return combo;
}

void TGenForm::AfficheFichiers()
{
    Remplit(FFicSource, FModel.FichiersSourceRecents(), FModel.LibelleFichierSource());
    Remplit(FFicCep, FModel.FichiersCepRecents(), FModel.LibelleFichierCep());
}

void TGenForm::ChoixFichierSourceClick()
{
    if (!FInitialized || FModel.Verrouille())
        return;
    // The source's nature selects the list's title: 1 gives the transformers, 2 the generator
    // sets. For another nature the button does nothing.
    const uint8_t n = FModel.Record().NatSource;
    if (n != 1 && n != 2)
        return;
    const QString choisi = ChoisitFabricant(FFicSource, FModel.ListeFichiersSource(), FModel.LibelleFichierSource(),
                                            n == 1 ? QStringLiteral("Transformateurs")
                                                   : QStringLiteral("Groupes électrogènes"));
    if (choisi.isEmpty())
        return;
    // The name joins the recent files before it is validated, and a refusal in FichierSourceSaisi
    // does not take it out again.
    FModel.AjouteFichierSourceRecent(choisi);
    FichierSourceSaisi(choisi);
}

void TGenForm::ChoixFichierCepClick()
{
    if (!FInitialized || FModel.Verrouille())
        return;
    const QString choisi = ChoisitFabricant(FFicCep, FModel.ListeFichiersCep(), FModel.LibelleFichierCep(),
                                            QStringLiteral("Canalisations préfabriquées"));
    if (choisi.isEmpty())
        return;
    FModel.AjouteFichierCepRecent(choisi);
    FichierCepSaisi(choisi);
}

void TGenForm::FichierSourceSaisi(const QString& nom)
{
    if (!FInitialized || FModel.Verrouille())
        return;
    const QString texte = nom.trimmed();
    // Spaces around the name and its case do not count: " Abc " typed over "ABC" is no change, so
    // nothing is validated or redrawn.
    if (texte.compare(FModel.LibelleFichierSource(), Qt::CaseInsensitive) == 0)
        return;
    QString message;
    if (!FModel.ValideFichierSource(texte, message)) {
        // The name stays in the editor; the supply keeps its file.
        MessageDlgEx(message, mtInformation, btn(mbOK), 0, this);
        const QSignalBlocker quiet(FFicSource);
        FFicSource->setEditText(texte);
        return;
    }
    // The file was accepted here, and a message that came with it is still shown before the
    // display is redrawn from the model.
    if (!message.isEmpty())
        MessageDlgEx(message, mtError, btn(mbOK), 0, this);
    Affiche();
}

void TGenForm::FichierCepSaisi(const QString& nom)
{
    if (!FInitialized || FModel.Verrouille())
        return;
    // The combo reaches this method both by a choice in the list and by the end of editing. Once
    // the model carries the name, the second call stops here.
    if (nom.trimmed().compare(FModel.LibelleFichierCep(), Qt::CaseInsensitive) == 0)
        return;
    FModel.ValideFichierCep(nom);
    Affiche();
}

} // namespace fer
