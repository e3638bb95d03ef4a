/*
 * Binds each control to one column of a TOptionRow: the control reads the row once when it is
 * built and writes back every change the user makes. The derived constructors lay out their
 * groups, call check and list for each column and end with addButtons; accept saves the row when
 * it was modified. ConfigureDiagramDocument drives it all: it opens the database, opens the row
 * with the defaults of the kind, picks the form and runs it. The form keeps only a reference to
 * the row, so the row must outlive it.
 */
#include "print/documents/diagram_options_forms.h"

#include "catalogues/print_module.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "print/documents/document_database.h"
#include "print/documents/read_only_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <memory>

namespace fer {

namespace {

// The pick list of a preferences field in the current language; `fallback` when it has none.
QStringList preferencesList(const QString& field, const QStringList& fallback)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return fallback;
    const QString text = module->ListOfField(false, QStringLiteral("PRE"), false, module->FCurrentLanguage, field);
    QStringList items = text.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    // A list shorter than the fallback is refused, because the choices are stored by position and
    // some values would lose their label. Against a fallback of three, a text of two lines gives
    // the fallback and one of four lines is taken whole. Empty lines are dropped before the count.
    return items.size() >= fallback.size() ? items : fallback;
}

} // namespace

TOptionRowForm::TOptionRowForm(TOptionRow& row, const QString& caption, QWidget* parent)
    : QDialog(parent), m_row(row)
{
    setWindowTitle(caption);
    // Installed on the dialog itself; the derived constructors and addButtons reach it through
    // layout().
    new QVBoxLayout(this);
}

QCheckBox* TOptionRowForm::check(const QString& caption, const QString& column, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(column);
    box->setChecked(m_row.BoolValue(column));
    // A missing column hides the box but it is still created and registered, so Box returns a
    // usable pointer and updateDependants needs no null test.
    box->setVisible(m_row.HasColumn(column));
    // Connected after setChecked, so loading the stored state writes nothing to the row. toggled
    // also fires for changes made by code, so a later setChecked would write the column.
    connect(box, &QCheckBox::toggled, this, [this, column](bool on) { m_row.SetValue(column, on ? 1 : 0); });
    // Keyed in lower case, as Box looks it up, so the case of a column name does not matter.
    m_boxes.insert(column.toLower(), box);
    // The parent needs its layout before this call; without one the box is created but not placed.
    if (parent && parent->layout())
        parent->layout()->addWidget(box);
    return box;
}

QComboBox* TOptionRowForm::list(const QStringList& items, const QString& column, QWidget* parent, QList<int> values)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(column);
    // Each item carries the value to store: with values {1, 2, 3} the second item stores 2,
    // without values it stores its index, 1. A values list shorter than items would give 0 to the
    // items left over.
    for (int i = 0; i < items.size(); ++i)
        combo->addItem(items[i], values.isEmpty() ? i : values.value(i));
    // The stored value is looked up in the item data, not used as an index. When no item has it,
    // findData gives -1 and the list shows no selection.
    combo->setCurrentIndex(combo->findData(m_row.Value(column).toInt()));
    combo->setVisible(m_row.HasColumn(column));
    // activated is emitted only for a choice by the user, so setting the index from code leaves
    // the row as it is.
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, combo, column](int i) { m_row.SetValue(column, combo->itemData(i).toInt()); });
    m_lists.insert(column.toLower(), combo);
    if (parent && parent->layout())
        parent->layout()->addWidget(combo);
    return combo;
}

void TOptionRowForm::addButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
    // A database that cannot be written is browsed only.
    m_ok->setEnabled(!m_row.ReadOnly());
}

void TOptionRowForm::accept()
{
    // Read before Save, so that m_modified reports the change whatever saving does to the state of
    // the row.
    const bool changed = m_row.Modified();
    // A failed save still closes the dialog as accepted, but m_modified stays false and
    // ConfigureDiagramDocument then returns false.
    if (changed && !m_row.Save())
        return QDialog::accept();
    m_modified = changed;
    QDialog::accept();
}

// ---- the general diagram

QVariantMap TComposeUnifGenForm::Defaults()
{
    // EchelleImp is a position in the list of scales, not a percentage: 9 is the tenth entry,
    // 100%.
    return {{QStringLiteral("UnifType"), 1},
            {QStringLiteral("Complet"), 1},
            {QStringLiteral("CirsTerminaux"), 1},
            {QStringLiteral("EchelleImp"), 9}};
}

TComposeUnifGenForm::TComposeUnifGenForm(TOptionRow& row, bool calculTailleFolio, QWidget* parent)
    : TOptionRowForm(row, QStringLiteral("Paramètres de l'unifilaire général"), parent)
{
    setObjectName(QStringLiteral("ComposeUnifGenForm"));
    // Gives each group its layout at once, since check and list place a control only in a parent
    // that has one.
    auto group = [this](const QString& title) {
        auto* g = new QGroupBox(title, this);
        new QVBoxLayout(g);
        layout()->addWidget(g);
        return g;
    };
    QGroupBox* source = group(QStringLiteral("Source"));
    list({QStringLiteral("Source Normale"), QStringLiteral("Sources Normale et Secours"),
          QStringLiteral("Source Secours")},
         QStringLiteral("UnifType"), source, {1, 2, 3});
    QGroupBox* centre = group(QStringLiteral("Centrer sur la page"));
    check(QStringLiteral("Horizontalement"), QStringLiteral("HrzCenter"), centre);
    check(QStringLiteral("Verticalement"), QStringLiteral("VrtCenter"), centre);
    QGroupBox* scale = group(QStringLiteral("Echelle d'impression"));
    QStringList scales;
    // The order is the stored format: positions 0 to 9 are 10% to 100%, 10 is 150%, 11 is 200% and
    // 12 is the whole page. A scale inserted in the middle would change the meaning of the rows
    // already saved.
    for (int p = 10; p <= 100; p += 10)
        scales << QStringLiteral("%1%").arg(p);
    scales << QStringLiteral("150%") << QStringLiteral("200%");
    if (!calculTailleFolio)
        scales << QStringLiteral("Pleine page");
    // A scale that matches no choice is the whole page.
    const int stored = row.Value(QStringLiteral("EchelleImp")).toInt();
    // Done before the list is built, because list reads the row only once. A stored 15 or -1
    // becomes 12.
    if (row.HasColumn(QStringLiteral("EchelleImp")) && (stored < 0 || stored > 12))
        row.SetValue(QStringLiteral("EchelleImp"), 12);
    list(scales, QStringLiteral("EchelleImp"), scale);
    QGroupBox* presentation = group(QStringLiteral("Présentation"));
    check(QStringLiteral("Grille"), QStringLiteral("Grille"), presentation);
    check(QStringLiteral("Etiquettes"), QStringLiteral("Etiquettes"), presentation);
    check(QStringLiteral("Arborescence complète"), QStringLiteral("Complet"), presentation);
    check(QStringLiteral("Circuits terminaux"), QStringLiteral("CirsTerminaux"), presentation);
    check(QStringLiteral("Imprimer chaque distribution sur un document différent"), QStringLiteral("DistribPage"),
          presentation);
    check(QStringLiteral("Remplacer les symboles de récepteurs par le symbole par défaut"),
          QStringLiteral("RemplaceSymbRecepteur"), presentation);
    addButtons();
}

// ---- the board diagram

QVariantMap TComposeUnifTabForm::Defaults()
{
    // DisplayAuxiliaries and DrawContacts are list positions, not flags: 0 is the first item of
    // each list, "ne pas afficher" and "afficher comme texte" in the fallbacks.
    return {{QStringLiteral("ImpTableauVide"), 0},     {QStringLiteral("RemplaceSymbRecepteur"), 0},
            {QStringLiteral("UnifShowSymbText"), 1},   {QStringLiteral("DisplayRefMarks"), 1},
            {QStringLiteral("DisplayPhases"), 1},      {QStringLiteral("DisplayNbPoles"), 1},
            {QStringLiteral("DisplayOtherInfo"), 1},   {QStringLiteral("DisplayAuxiliaries"), 0},
            {QStringLiteral("DrawContacts"), 0}};
}

TComposeUnifTabForm::TComposeUnifTabForm(TOptionRow& row, QWidget* parent)
    : TOptionRowForm(row, QStringLiteral("Paramètres de l'unifilaire tableau"), parent)
{
    setObjectName(QStringLiteral("ComposeUnifTabForm"));
    auto* empty = new QGroupBox(QStringLiteral("Lorsque la distribution ne comporte pas de départs:"), this);
    new QVBoxLayout(empty);
    layout()->addWidget(empty);
    check(QStringLiteral("Imprimer une page"), QStringLiteral("ImpTableauVide"), empty);
    auto* body = new QWidget(this);
    new QVBoxLayout(body);
    layout()->addWidget(body);
    check(QStringLiteral("Remplacer les symboles de récepteurs par le symbole par défaut"),
          QStringLiteral("RemplaceSymbRecepteur"), body);
    QCheckBox* texts = check(QStringLiteral("Afficher le texte des symboles"), QStringLiteral("UnifShowSymbText"), body);
    check(QStringLiteral("Afficher les repères"), QStringLiteral("DisplayRefMarks"), body);
    check(QStringLiteral("Afficher les phases raccordées"), QStringLiteral("DisplayPhases"), body);
    check(QStringLiteral("Afficher les pôles de la protection"), QStringLiteral("DisplayNbPoles"), body);
    check(QStringLiteral("Afficher les autres informations des protections"), QStringLiteral("DisplayOtherInfo"),
          body);
    auto* auxCaption = new QLabel(QStringLiteral("Afficher les auxiliaires de la protection:"), body);
    body->layout()->addWidget(auxCaption);
    list(preferencesList(QStringLiteral("DisplayAuxiliaries"),
                         {QStringLiteral("ne pas afficher"), QStringLiteral("afficher les auxilaires requis"),
                          QStringLiteral("afficher les auxilaires de la protection")}),
         QStringLiteral("DisplayAuxiliaries"), body);
    // list hides only its own combo box, so the caption needs the same column test.
    auxCaption->setVisible(row.HasColumn(QStringLiteral("DisplayAuxiliaries")));
    auto* drawCaption = new QLabel(QStringLiteral("Représentation des auxiliaires:"), body);
    body->layout()->addWidget(drawCaption);
    list(preferencesList(QStringLiteral("DrawContacts"),
                         {QStringLiteral("afficher comme texte"),
                          QStringLiteral("afficher les auxilaires à gauche de la protection"),
                          QStringLiteral("afficher les auxilaires à droite de la protection")}),
         QStringLiteral("DrawContacts"), body);
    // An older database without the representation hides it with its caption.
    drawCaption->setVisible(row.HasColumn(QStringLiteral("DrawContacts")));
    // Connected once all the dependants exist. The stored state was set before this connection,
    // hence the direct call that follows, which puts the dependants in step with it.
    connect(texts, &QCheckBox::toggled, this, &TComposeUnifTabForm::updateDependants);
    updateDependants();
    addButtons();
}

void TComposeUnifTabForm::updateDependants()
{
    const bool on = Box(QStringLiteral("UnifShowSymbText"))->isChecked();
    // Only the enabled state changes: a disabled box keeps its check and its column keeps its
    // value, so checking the texts again brings the former choices back.
    for (const char* column : {"DisplayRefMarks", "DisplayPhases", "DisplayNbPoles", "DisplayOtherInfo"})
        Box(QString::fromLatin1(column))->setEnabled(on);
    List(QStringLiteral("DisplayAuxiliaries"))->setEnabled(on);
}

// ---- the curves

TComposeCourbeSelForm::TComposeCourbeSelForm(TOptionRow& row, QWidget* parent)
    : TOptionRowForm(row, QStringLiteral("Paramètres des documents Courbes"), parent)
{
    setObjectName(QStringLiteral("ComposeCourbeSelForm"));
    auto* g = new QGroupBox(QStringLiteral("Lorsque les courbes ne sont pas présentes:"), this);
    new QVBoxLayout(g);
    layout()->addWidget(g);
    check(QStringLiteral("Imprimer une page"), QStringLiteral("ImpCourbeVide"), g);
    addButtons();
}

// ---- opening

bool IsDiagramOptionsKind(int kind) { return kind == 9 || kind == 10 || kind == 21 || kind == 23 || kind == 32; }

// False covers several outcomes: a kind not handled, a database or row that did not open, a
// cancelled dialog, and an OK with nothing changed or saved. Only a saved change gives true.
bool ConfigureDiagramDocument(QWidget* parent, const QString& database, int idDocument, int kind,
                              bool calculTailleFolio, bool readOnly)
{
    if (!IsDiagramOptionsKind(kind))
        return false;
    // Declared before row, and row before form, so that they are destroyed in the reverse order
    // and the form goes first, then the row, then the connection.
    const std::unique_ptr<platform::SqlConnection> db = OpenDocumentDatabase(database, parent, readOnly);
    if (!db)
        return false;
    // Kinds 21, 23 and 32 share the last branch. The same three-way choice is made for the table,
    // the defaults and the form, so a new kind has to be added to all three.
    const QString table = kind == 9    ? QStringLiteral("ParamUnifGen")
                          : kind == 10 ? QStringLiteral("ParamUnifTab")
                                       : QStringLiteral("ParamCourbesSel");
    TOptionRow row(*db, table, idDocument,
                   kind == 9    ? TComposeUnifGenForm::Defaults()
                   : kind == 10 ? TComposeUnifTabForm::Defaults()
                                : QVariantMap{});
    // Set before Open, so that an error met while opening can already be shown over the parent.
    row.ShowError = [parent](const QString& m) { ShowMessageEx(m, parent); };
    if (!row.Open())
        return false;
    std::unique_ptr<TOptionRowForm> form;
    if (kind == 9)
        form = std::make_unique<TComposeUnifGenForm>(row, calculTailleFolio, parent);
    else if (kind == 10)
        form = std::make_unique<TComposeUnifTabForm>(row, parent);
    else
        form = std::make_unique<TComposeCourbeSelForm>(row, parent);
    // Depends on the caller's flag alone. When OpenDocumentDatabase falls back to reading by
    // itself, the controls stay usable and it is the state of the row that disables the OK button.
    if (readOnly)
        MakeFormReadOnly(*form);
    return platform::ExecDialog(*form) == QDialog::Accepted && form->IsModified();
}

} // namespace fer
