/*
 * Builds the dialogs of the standard receivers and classes and carries what the user does into
 * models or output arguments. The two dialog classes write to their model while they are open, so
 * the model has changed before the dialog ends and must outlive it. The two Ask functions build
 * their dialog on the stack, run it through Run, and change their output argument only when it is
 * accepted.
 */
#include "catalogues/std_power_dialogs.h"

#include "catalogues/database_panel_grid.h"
#include "catalogues/std_power_panels.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// The field is a plain database name, read as Latin-1; the caption can hold accents and is read as
// UTF-8.
TDbPanelColumn NameColumn(const char* field, const char* caption, bool hidden)
{
    TDbPanelColumn c;
    c.Field = QString::fromLatin1(field);
    c.Caption = QString::fromUtf8(caption);
    c.HiddenUnlessEditable = hidden;
    return c;
}

// Used by the Ask functions alone; the dialog classes are run by the code that creates them. The
// hook is called only when it is set, since calling an empty std::function throws.
int Run(QDialog& dialog)
{
    if (StdPowerDialogHook())
        return StdPowerDialogHook()(dialog);
    return platform::ExecDialog(dialog);
}

} // namespace

// The one hook lives here and is handed out by reference, so it is set by assigning to the result.
// Assigning an empty function brings back the normal run.
std::function<int(QDialog&)>& StdPowerDialogHook()
{
    static std::function<int(QDialog&)> hook;
    return hook;
}

TTraductionModel::TTraductionModel(TCatalogueConnection& db, const QString& table, qint64 id,
                                   const QString& currentLanguage, const QStringList& langues, bool& added)
    : FNames(table, {NameColumn("IDEntity", "IDEntity", true), NameColumn("Langue", "Langue ", false),
                     NameColumn("LongName", "Nom", false), NameColumn("ShortName", "Nom court", false)}),
      FCurrentLanguage(currentLanguage)
{
    // The rows are added before the table is opened, so that its first read already holds every
    // language asked for. The filter keeps the grid to this one entity and must be set before
    // opening for the same reason.
    added = InsertLanguages(db, langues, id, table);
    FNames.SetFilter(QStringLiteral("M.IDEntity = ?"), {id});
    FNames.Open(db);
    FNames.SetEditable(true);
}

// Compares without regard to case and takes the first row that matches.
int TTraductionModel::CurrentLanguageRow() const
{
    for (int r = 0; r < FNames.RowCount(); ++r)
        if (FNames.Value(r, QStringLiteral("Langue")).toString().compare(FCurrentLanguage, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// The name is cut to 60 characters. A write that the table refuses changes no flag and returns
// false.
bool TTraductionModel::SetLongName(int row, const QString& text)
{
    if (!FNames.SetValue(row, QStringLiteral("LongName"), text.left(60)))
        return false;
    // A new name in the program's language is also kept here, cut in the same way, so that it can
    // be had without searching the table again.
    if (FNames.Value(row, QStringLiteral("Langue")).toString() == FCurrentLanguage) {
        FModifCurLanguage = true;
        FModifValue = text.left(60);
    }
    FModified = true;
    return true;
}

// Cut to 15 characters. A short name sets the general flag only; ModifCurLanguage and ModifValue
// follow the long name.
bool TTraductionModel::SetShortName(int row, const QString& text)
{
    if (!FNames.SetValue(row, QStringLiteral("ShortName"), text.left(15)))
        return false;
    FModified = true;
    return true;
}

TF_TraductionPStd::TF_TraductionPStd(QWidget* owner, TTraductionModel& model, const QString& captionSuffix)
    : QDialog(owner), m_model(model)
{
    setWindowTitle(QStringLiteral("Traduction") + captionSuffix);
    auto* layout = new QVBoxLayout(this);
    m_grid = new TDbPanelGrid(this);
    // The language and the entity are not edited; the names go through the model.
    m_grid->Model().SetTable(&model.Names());
    // Column 0 is IDEntity, the first in the model's column list; column 2, used below, is the
    // long name. A change of that list's order has to be followed here.
    m_grid->setColumnHidden(0, true);
    // Typed text goes through the model, so that its limits and flags apply. The answer is read
    // back from the table, so the cell shows what was really stored: 70 typed characters come back
    // as 60, and a refused name as the old one.
    m_grid->Model().Validating = [this](const QString& field, const QVariant& typed) {
        const int row = m_grid->CurrentTableRow();
        if (field == QStringLiteral("LongName"))
            m_model.SetLongName(row, typed.toString());
        else if (field == QStringLiteral("ShortName"))
            m_model.SetShortName(row, typed.toString());
        // Other fields keep their value.
        return m_model.Names().Value(row, field);
    };
    layout->addWidget(m_grid, 1);
    // The single button only closes. Names are handed to the table as they are entered, so leaving
    // the dialog does not undo them.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Fermer"), QDialogButtonBox::AcceptRole);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Editing starts on the long name in the program's language; without such a row the grid keeps
    // its own starting cell.
    const int current = model.CurrentLanguageRow();
    if (current >= 0)
        m_grid->setCurrentIndex(m_grid->Model().IndexOf(current, 2));
    resize(480, 260);
}

// Shows the model's choices and writes each change back at once through Follow.
TReprisePStdForm::TReprisePStdForm(QWidget* owner, TReprisePStdModel& model) : QDialog(owner), m_model(model)
{
    setWindowTitle(QStringLiteral("Reprise des Puissances standard"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Restauration des puissances standard depuis le fichier par défaut"), this));
    m_maker = new QCheckBox(QStringLiteral("Repise des puissances standard %1").arg(QStringLiteral("Pravelo")), this);
    m_maker->setObjectName(QStringLiteral("CkBRepriseOrvo"));
    m_maker->setChecked(model.Maker);
    m_user = new QCheckBox(QStringLiteral("Repise des puissances standard utilisateur"), this);
    m_user->setObjectName(QStringLiteral("CkBRepriseUser"));
    m_user->setChecked(model.User);
    layout->addWidget(m_maker);
    layout->addWidget(m_user);
    m_method = new QGroupBox(QStringLiteral("Méthode"), this);
    m_method->setObjectName(QStringLiteral("RgMethode"));
    auto* methods = new QVBoxLayout(m_method);
    m_replace = new QRadioButton(QStringLiteral("Par remplacement du fichier"), m_method);
    m_merge = new QRadioButton(QStringLiteral("Par fusion des deux fichiers"), m_method);
    methods->addWidget(m_replace);
    methods->addWidget(m_merge);
    (model.Methode == 1 && model.MergeOffered ? m_merge : m_replace)->setChecked(true);
    // When merging is not offered, the replace button has been checked above even if the model
    // said 1, so the hidden button cannot be the active choice and Follow puts the method back to
    // 0.
    m_merge->setVisible(model.MergeOffered);
    layout->addWidget(m_method);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Connected only now because Follow uses all the widgets, the OK button included; a toggle
    // before they exist would reach unset pointers.
    connect(m_maker, &QCheckBox::toggled, this, [this] { Follow(); });
    connect(m_user, &QCheckBox::toggled, this, [this] { Follow(); });
    // The two radio buttons exclude each other within their group, so any change of method toggles
    // this one and watching it is enough.
    connect(m_merge, &QRadioButton::toggled, this, [this] { Follow(); });
    // Nothing has been toggled since the signals were connected, so the enabled states are set
    // here once.
    Follow();
}

// The model is filled first, because MethodEnabled and OkEnabled answer from it. It also changes
// when the dialog is later cancelled, so the caller has to look at the dialog's result before
// using it.
void TReprisePStdForm::Follow()
{
    m_model.Maker = m_maker->isChecked();
    m_model.User = m_user->isChecked();
    m_model.Methode = m_merge->isChecked() ? 1 : 0;
    m_method->setEnabled(m_model.MethodEnabled());
    m_ok->setEnabled(m_model.OkEnabled());
}

// The value passed in `methode` is not shown: replacement is preselected each time. After a cancel
// the argument keeps its value.
bool AskRepriseClConso(QWidget* owner, int& methode)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Reprise des classes de consommation standard"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        QStringLiteral("Restauration des classes de consommation standard depuis le fichier par défaut"), &dialog));
    auto* group = new QGroupBox(QStringLiteral("Méthode"), &dialog);
    group->setObjectName(QStringLiteral("RgMethode"));
    auto* methods = new QVBoxLayout(group);
    auto* replace = new QRadioButton(QStringLiteral("Par remplacement du fichier"), group);
    auto* merge = new QRadioButton(QStringLiteral("Par fusion des deux fichiers"), group);
    merge->setObjectName(QStringLiteral("Fusion"));
    methods->addWidget(replace);
    methods->addWidget(merge);
    replace->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Both buttons end here through the result of the dialog; the widgets are children of the
    // local dialog and go with it, so the choice is read before returning.
    if (Run(dialog) != QDialog::Accepted)
        return false;
    methode = merge->isChecked() ? 1 : 0;
    return true;
}

// `chosen` works both ways: it selects the starting entry and receives the answer.
bool AskClConsoFile(QWidget* owner, const QStringList& names, QString& chosen)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Fichier de la classe de consommation"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        QStringLiteral("Sélectionnez le fichier pour lequel vous voulez créer une nouvelle classe de consommation"),
        &dialog));
    auto* files = new QComboBox(&dialog);
    files->setObjectName(QStringLiteral("CbFichiers"));
    files->setEditable(true);
    files->addItems(names);
    // This search is case-sensitive. When the name is not listed, the combo box stays on its first
    // entry.
    const int current = int(names.indexOf(chosen));
    if (current >= 0)
        files->setCurrentIndex(current);
    layout->addWidget(files);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (Run(dialog) != QDialog::Accepted)
        return false;
    // Spaces around the name are removed before it is cut to 60 characters. A blank name counts as
    // a cancel and leaves `chosen` as it was.
    QString typed = files->currentText().trimmed().left(60);
    if (typed.isEmpty())
        return false;
    // A name that differs only in case takes the listed spelling.
    for (const QString& n : names)
        if (n.compare(typed, Qt::CaseInsensitive) == 0)
            typed = n;
    chosen = typed;
    return true;
}

} // namespace fer
