/*
 * Turns language data into name and locale-key pairs and shows them in list dialogs that give the
 * caller the key of the selected entry. The free functions compute the choices from the database
 * or the locale table; the source and variant dialogs load such choices through AddChoices, which
 * stores the key beside the displayed name. SelectedKey reads that key back, and 0 stands for no
 * selection in every dialog. Nothing is written to the database here: the caller reads the key
 * after the dialog is accepted and acts on it.
 */
#include "settings/language_choice.h"

#include "controls/form_placement.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "services/form_help.h"
#include "settings/language_table.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// Appends without clearing, so a caller that refills a list must empty it first. Constructing an
// item with the list as parent both inserts it and gives the list its ownership.
void AddChoices(QListWidget* list, const QVector<TLanguageChoice>& choices)
{
    for (const TLanguageChoice& c : choices) {
        auto* item = new QListWidgetItem(c.name, list);
        // The key travels with the item, so two entries with the same name still give different
        // keys.
        item->setData(Qt::UserRole, c.key);
    }
}

// Qt can keep an item current after the selection is cleared, so being current is not enough:
// without the isSelected test a deselected entry would still return its key.
int SelectedKey(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

// OK, Annuler and Aide under a dialog; the placement is saved on closing.
QDialogButtonBox* Buttons(QDialog* dialog, bool withHelp)
{
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OK"));
    box->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annuler"));
    if (withHelp) {
        QPushButton* help = box->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
        help->setObjectName(QStringLiteral("Aide"));
        BindHelp(*dialog, help, kLanguageChoiceHelpContext);
    }
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// The lambda holds the shared pointer, which keeps the placement object alive as long as the
// connection, that is until the dialog is destroyed. Since finished follows both accept and
// reject, the placement is saved on cancel too.
void KeepPlacement(QDialog* dialog, const QString& key)
{
    auto placement = std::make_shared<TFormPlacement>(*dialog, key, true);
    placement->Restore();
    QObject::connect(dialog, &QDialog::finished, dialog, [placement] { placement->Save(); });
}

} // namespace

QString NameBeforeBlank(const QString& name)
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QVector<TLanguageChoice> ReferenceLanguageChoices(platform::SqlConnection& db, const TLangues& locales)
{
    QVector<TLanguageChoice> out;
    // DISTINCT applies to the pair, so a key stored under two codes gives two entries.
    platform::SqlRecordset rs =
        db.select(QStringLiteral("SELECT DISTINCT KeyLanguage, [Language] FROM FieldList_Orvo ORDER BY [Language]"));
    for (; !rs.eof(); rs.next()) {
        const int key = rs.value(0).toInt();
        const QString code = rs.value(1).toString();
        const QString name = locales.GetNameFromLocaleID(uint32_t(key));
        // A shorter code stands for the language without a country, so the country is cut from its
        // name. A key the locale table lacks is shown as "<inconnu>".
        out.push_back({code.size() == 3 ? name : NameBeforeBlank(name), key});
    }
    return out;
}

QVector<TLanguageChoice> VariantLocaleChoices(const QString& current, const TLangues& locales)
{
    QVector<TLanguageChoice> out;
    // With "FRA" as current, an extension "FRB" is kept while "FRA" and "fra" are left out. An
    // empty current gives an empty list, since no extension can then both match its prefix and
    // differ from it.
    for (int i = 0; i < locales.GetCount(); ++i) {
        const QString ext = locales.GetExt(i);
        if (ext.compare(current, Qt::CaseInsensitive) != 0 &&
            ext.left(2).compare(current.left(2), Qt::CaseInsensitive) == 0)
            out.push_back({locales.GetName(i), int(locales.GetLCID(i))});
    }
    return out;
}

TChxLangueSrceFrm::TChxLangueSrceFrm(const QVector<TLanguageChoice>& references, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChxLangueSrceFrm"));
    setWindowTitle(QStringLiteral("Nouvelle langue"));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_active = new QRadioButton(this);
    m_active->setObjectName(QStringLiteral("RBLangueActive"));
    m_chosen = new QRadioButton(QStringLiteral("Choix dans la liste des langues disponibles"), this);
    m_chosen->setObjectName(QStringLiteral("RBChxLangue"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListeLangues"));
    AddChoices(m_list, references);
    layout->addWidget(m_label);
    layout->addWidget(m_active);
    layout->addWidget(m_chosen);
    layout->addWidget(m_list);
    layout->addWidget(Buttons(this, true));
    // Puts the dialog in a defined state, active language checked and nothing selected, even if
    // the caller never supplies the names. The toggle handlers are not connected yet at this
    // point.
    InitialiseLangueActive(QString(), QString());

    // By the time of the click signal the item is selected, so the toggled handler of m_chosen
    // finds a selection and leaves it alone.
    connect(m_list, &QListWidget::itemClicked, this, [this] { m_chosen->setChecked(true); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        m_chosen->setChecked(true);
        accept();
    });
    // Going back to the active language drops the list selection, so the two choices never appear
    // together.
    connect(m_active, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_list->clearSelection();
    });
    // Checking the button without a selected entry preselects the active language by its name.
    // When no entry has that name nothing is selected: ListChosen is then true while ChosenKey is
    // 0.
    connect(m_chosen, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || !m_list->selectedItems().isEmpty())
            return;
        for (int i = 0; i < m_list->count(); ++i)
            if (m_list->item(i)->text().compare(m_langueCourante, Qt::CaseInsensitive) == 0) {
                m_list->setCurrentRow(i);
                break;
            }
    });
    KeepPlacement(this, QStringLiteral("ChxLangueSrcFrm\\"));
}

void TChxLangueSrceFrm::InitialiseLangueActive(const QString& curLangue, const QString& newLangue)
{
    // Compared later with the texts of the list, so it has to be spelled like an entry for the
    // preselection to find it.
    m_langueCourante = curLangue;
    m_active->setText(QStringLiteral("Langue active (%1)").arg(curLangue));
    m_active->setChecked(true);
    m_label->setText(QStringLiteral("Choisissez la langue source à dupliquer pour créer:\n%1").arg(newLangue));
    // Needed even after setChecked: if the active button was already checked, no toggled signal is
    // sent and its handler does not clear the list.
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
}

bool TChxLangueSrceFrm::ListChosen() const { return m_chosen->isChecked(); }

int TChxLangueSrceFrm::ChosenKey() const { return ListChosen() ? SelectedKey(m_list) : 0; }

TChxLangueDestFrm::TChxLangueDestFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChxLangueDestFrm"));
    setWindowTitle(QStringLiteral("Choix de la langue"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choisissez la langue à créer ou à compléter"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    layout->addWidget(m_list);
    layout->addWidget(Buttons(this, true));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    KeepPlacement(this, QStringLiteral("ChxLangueDestFrm\\"));
}

void TChxLangueDestFrm::Initialise(const QString& curLangue, const TLangues& locales)
{
    // Lets the dialog be initialised again for another language without piling up the earlier
    // entries.
    m_list->clear();
    AddChoices(m_list, VariantLocaleChoices(curLangue, locales));
}

int TChxLangueDestFrm::ChosenKey() const { return SelectedKey(m_list); }

TFormChoixLangue::TFormChoixLangue(const QString& langue, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormChoixLangue"));
    setWindowTitle(QStringLiteral("Choisissez un pays pour la langue %1").arg(langue));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    layout->addWidget(m_list);
    layout->addWidget(Buttons(this, false));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

// Works only if the caller stores each key under Qt::UserRole; an item without that data reads as
// 0, the same as no selection.
int TFormChoixLangue::ChosenKey() const { return SelectedKey(m_list); }

} // namespace fer
