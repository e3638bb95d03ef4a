/*
 * Builds the page where labels, descriptions and pick lists are translated, and passes the user's
 * changes on to m_model. The constructor makes the widgets, connects them, opens the model and
 * only then fills the lists and the grid. A slot that changes data calls the model, and the views
 * are then filled again from it. m_filling silences the signals that filling itself raises. The
 * controls sit in m_panel, which another window can hold until TakeBackPanel fetches it.
 */
#include "settings/label_languages_form.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "services/app_language.h"
#include "settings/language_table.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fer {

// Opens its own read-only connection and returns the languages in key order. A failure at any
// point, even halfway through the rows, gives an empty list and not a partial one; error is
// written only then, and may be null.
QVector<TLabelLanguage> ReadLabelLanguages(const QString& database, QString* error)
{
    QVector<TLabelLanguage> out;
    try {
        platform::SqlConnection c(database, platform::TConnectMode::cmRead);
        c.open();
        platform::SqlRecordset rs =
            c.select(QStringLiteral("SELECT KeyLanguage, Language FROM LanguagesTable ORDER BY KeyLanguage"));
        for (; !rs.eof(); rs.next())
            out.push_back({rs.value(0).toInt(), rs.value(1).toString()});
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        out.clear();
    }
    return out;
}

namespace {

QAction* MakeAction(QWidget* owner, const QString& name, const QString& caption)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(name);
    return a;
}

} // namespace

TF_ModifLbPckl::TF_ModifLbPckl(const QString& database, QWidget* parent, const QString& interfaceLanguage)
    : QWidget(parent), m_model(database, TLangues::Instance())
{
    setObjectName(QStringLiteral("F_ModifLbPckl"));
    setWindowTitle(QStringLiteral("Localisation"));
    auto* root = new QVBoxLayout(this);
    // The controls below have m_panel as their parent, so moving this one widget to another window
    // moves the whole page.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Main_Panel"));
    root->addWidget(m_panel);
    auto* layout = new QHBoxLayout(m_panel);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Langues traduites:"), m_panel));
    m_languages = new QListWidget(m_panel);
    m_languages->setObjectName(QStringLiteral("LB_TraducedLanguages"));
    m_languages->setContextMenuPolicy(Qt::ActionsContextMenu);
    left->addWidget(m_languages);
    left->addWidget(new QLabel(QStringLiteral("Nouvelle langue:"), m_panel));
    m_system = new QComboBox(m_panel);
    m_system->setObjectName(QStringLiteral("CB_LanguesSystem"));
    left->addWidget(m_system);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Filtre sur champs:"), m_panel));
    m_filter = new QComboBox(m_panel);
    m_filter->setObjectName(QStringLiteral("CB_Filtre"));
    top->addWidget(m_filter, 1);
    m_defaultRow = MakeAction(m_panel, QStringLiteral("GetDefaultForCurrentRow"), QStringLiteral("Défaut"));
    m_defaultRow->setToolTip(QStringLiteral("Récupérer la valeur par défaut pour l'item sélectionné"));
    m_defaultAll = MakeAction(m_panel, QStringLiteral("GetDefaultForAllRows"), QStringLiteral("Tout par défaut"));
    m_defaultAll->setToolTip(QStringLiteral("Récupérer la valeur par défaut pour tous les items"));
    for (QAction* a : {m_defaultRow, m_defaultAll}) {
        auto* b = new QToolButton(m_panel);
        b->setDefaultAction(a);
        top->addWidget(b);
    }
    right->addLayout(top);
    m_count = new QLabel(m_panel);
    m_count->setObjectName(QStringLiteral("Label2"));
    right->addWidget(m_count);
    // The headings must stay in the order of the col constants and of the cells list in fillGrid,
    // which is indexed by the same column number.
    m_grid = new QTableWidget(0, colCount, m_panel);
    m_grid->setObjectName(QStringLiteral("dxDBG_RefLanguage"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Table"), QStringLiteral("FieldName"), QStringLiteral("Language"),
                                       QStringLiteral("KeyLanguage"), QStringLiteral("Label"), QStringLiteral("Ordre"),
                                       QStringLiteral("Description"), QStringLiteral("PickList"),
                                       QStringLiteral("CreateDate"), QStringLiteral("UpdateDate")});
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 is no sort column, so the rows first appear in the model's order.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    right->addWidget(m_grid, 1);
    layout->addLayout(right, 1);

    m_delete = MakeAction(m_panel, QStringLiteral("DeleteALocalLanguage"), QStringLiteral("Supprimer la langue sélectionnée"));
    m_languages->addAction(m_delete);
    m_cancelSort = MakeAction(m_panel, QStringLiteral("CancelSort"), QStringLiteral("Annuler le tri"));
    m_differences =
        MakeAction(m_panel, QStringLiteral("RecordModified"), QStringLiteral("Marquer les différences avec l'original"));
    m_differences->setCheckable(true);
    m_forItem = MakeAction(m_panel, QStringLiteral("CreateLangueForItem"), QStringLiteral("Ajouter à une langue"));
    m_grid->addActions({m_cancelSort, m_differences, m_forItem});

    connect(m_defaultRow, &QAction::triggered, this, &TF_ModifLbPckl::GetDefaultForCurrentRow);
    connect(m_defaultAll, &QAction::triggered, this, &TF_ModifLbPckl::GetDefaultForAllRows);
    connect(m_delete, &QAction::triggered, this, &TF_ModifLbPckl::DeleteALocalLanguage);
    connect(m_cancelSort, &QAction::triggered, this, &TF_ModifLbPckl::CancelSort);
    connect(m_differences, &QAction::triggered, this, &TF_ModifLbPckl::ToggleDifferences);
    connect(m_forItem, &QAction::triggered, this, &TF_ModifLbPckl::CreateLangueForItem);
    // A click on the row that is already current changes no row and is reported by itemClicked
    // alone; a click on another row raises both signals.
    connect(m_languages, &QListWidget::itemClicked, this, [this] { SelectALanguage(); });
    connect(m_languages, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            SelectALanguage();
    });
    connect(m_system, &QComboBox::activated, this, [this](int index) { AddASystemLanguage(index); });
    // fillGrid itself fills the filter, and without the test it would be called again from there.
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            fillGrid();
    });
    connect(m_grid, &QTableWidget::cellChanged, this, &TF_ModifLbPckl::cellEdited);
    connect(m_grid->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { updateCommands(); });

    // The language asked for comes first, then AppLanguage, then "FRA"; the model also gets the
    // first two letters, "FR" in that last case.
    const QString language = interfaceLanguage.isEmpty() ? (AppLanguage.isEmpty() ? QStringLiteral("FRA") : AppLanguage)
                                                         : interfaceLanguage;
    m_model.Open(language, language.left(2));
    for (const QString& m : m_model.Messages())
        ShowMessageEx(m, this);
    fillLists();
    // fillLists ran with m_filling set, so its change of row selected nothing in the model; the
    // language is selected here, before the grid asks for rows.
    m_model.SelectLanguage(m_model.CurrentLanguageKey(), true);
    fillGrid();
}

TF_ModifLbPckl::~TF_ModifLbPckl() = default;

void TF_ModifLbPckl::fillLists()
{
    m_filling = true;
    m_languages->clear();
    int current = -1;
    for (const TLanguageChoice& c : m_model.Translated()) {
        auto* item = new QListWidgetItem(c.name, m_languages);
        item->setData(Qt::UserRole, c.key);
        // The user language wins wherever it stands; the current language only holds the place
        // until then. With keys 1, 2, 3, current language 1 and user language 3, the row goes from
        // 0 to 2. With neither listed it stays -1 and no row is selected.
        if (c.key == int(m_model.UserLanguage().KeyLanguage) ||
            (current < 0 && c.key == m_model.CurrentLanguageKey()))
            current = m_languages->count() - 1;
    }
    m_languages->setCurrentRow(current);
    m_system->clear();
    for (const TLanguageChoice& c : m_model.SystemLanguages())
        m_system->addItem(c.name, c.key);
    m_system->setCurrentIndex(-1);
    m_filling = false;
}

void TF_ModifLbPckl::SelectALanguage()
{
    if (m_languages->count() == 0)
        return;
    // With no current row (-1) the first one is used. The empty list has to be dealt with before,
    // since clamp needs an upper bound that is not below the lower one.
    int row = std::clamp(m_languages->currentRow(), 0, m_languages->count() - 1);
    const int key = m_languages->item(row)->data(Qt::UserRole).toInt();
    if (!m_model.SelectLanguage(key))
        return;
    fillGrid();
}

void TF_ModifLbPckl::fillGrid()
{
    // setItem raises cellChanged, which cellEdited would otherwise take for the user's edits and
    // write to the model.
    m_filling = true;
    // Filled only while empty, so that the user's filter survives later refills.
    if (m_filter->count() == 0) {
        m_filter->addItems(m_model.Filters());
        m_filter->setCurrentIndex(m_filter->count() ? 0 : -1);
    }
    const QString filter = m_filter->currentText();
    const QVector<TFieldLabelRow> rows = m_model.Rows(filter);
    // While sorting is on, setting an item in the sorted column can move its row at once, and the
    // next cells would land in another record's row.
    m_grid->setSortingEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(int(rows.size()));
    const QBrush red(QColor(0xFF, 0xC0, 0xC0));
    for (int r = 0; r < rows.size(); ++r) {
        const TFieldLabelRow& f = rows[r];
        const QStringList cells{f.TableName, f.FieldName, f.Language, QString::number(f.KeyLanguage), f.Label,
                                QString::number(f.Ordre), f.Description, f.PickList,
                                f.CreateDate.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                f.UpdateDate.toString(QStringLiteral("dd/MM/yyyy HH:mm"))};
        // A set of bits: 2 for the label, 4 for the pick list, so 6 marks both cells. The test for
        // more than 0 further down matters for a negative result, as -1 has every bit set.
        const int differs = m_showDifferences ? m_model.CompareWithReference(f) : 0;
        for (int c = 0; c < colCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            const bool editable = c == colLabel || c == colDescription || (c == colPickList && !f.PickList.isEmpty());
            item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
            if (c == colTable || c == colField) // the row's key, kept whatever the sort
                item->setData(Qt::UserRole, c == colTable ? f.TableName : f.FieldName);
            if (differs > 0 && ((c == colLabel && (differs & 2)) || (c == colPickList && (differs & 4)))) {
                item->setBackground(red);
                item->setToolTip(c == colLabel
                                     ? QStringLiteral("Original: \t%1\rModifié le: \t%2")
                                           .arg(m_model.ReferenceLabel(), cells[colUpdate])
                                     : QStringLiteral("Original: \r\t%1\rModifié le: \t%2")
                                           .arg(m_model.ReferencePickList(), cells[colUpdate]));
            }
            m_grid->setItem(r, c, item);
        }
    }
    // Turning sorting back on sorts at once by the header's current column, so the user's sort
    // outlives the refill.
    m_grid->setSortingEnabled(true);
    m_grid->setColumnHidden(colTable, filter != QStringLiteral("Tous les champs") && !filter.isEmpty());
    m_count->setText(QStringLiteral("Liste des %1 champs à traduire").arg(rows.size()));
    m_filling = false;
    updateCommands();
}

void TF_ModifLbPckl::updateCommands()
{
    m_defaultRow->setEnabled(m_model.CanResetToReference());
    m_defaultAll->setEnabled(m_model.CanResetToReference());
    m_delete->setEnabled(m_model.CanDeleteLanguage());
    m_cancelSort->setEnabled(m_grid->horizontalHeader()->sortIndicatorSection() >= 0 &&
                             m_grid->horizontalHeader()->sortIndicatorSection() < colCount);
    m_forItem->setEnabled(m_model.CanCreateForItem());
}

void TF_ModifLbPckl::cellEdited(int row, int column)
{
    if (m_filling)
        return;
    // The row number does not identify the record once the grid is sorted, so the key comes from
    // the items' UserRole. The table column may be hidden, but its items still exist.
    const QString table = m_grid->item(row, colTable)->data(Qt::UserRole).toString();
    const QString field = m_grid->item(row, colField)->data(Qt::UserRole).toString();
    const QString text = m_grid->item(row, column)->text();
    QString error;
    bool ok = true;
    if (column == colLabel)
        ok = m_model.SetLabel(table, field, text, &error);
    else if (column == colDescription)
        ok = m_model.SetDescription(table, field, text, &error);
    else if (column == colPickList)
        ok = m_model.SetPickList(table, field, text, &error);
    else
        return;
    // The refill below is queued because it deletes the grid's items, and one of them is still
    // reporting its change. With this as context, the call is dropped if the page is destroyed
    // first.
    if (!ok && !error.isEmpty())
        ShowMessageEx(error, this);
    // The stored values shown again (a refused pick list returns to its lines).
    QMetaObject::invokeMethod(this, [this] { fillGrid(); }, Qt::QueuedConnection);
}

void TF_ModifLbPckl::AddASystemLanguage(int systemIndex)
{
    // The dialog runs its own event loop, so m_adding keeps a second choice from starting another
    // addition meanwhile.
    if (m_adding || systemIndex < 0 || systemIndex >= m_system->count())
        return;
    m_adding = true;
    const int newKey = m_system->itemData(systemIndex).toInt();
    const QString newName = m_system->itemText(systemIndex);
    QVector<TLanguageChoice> references;
    try {
        platform::SqlConnection db(m_model.Database(), platform::TConnectMode::cmRead);
        db.open();
        references = ReferenceLanguageChoices(db, TLangues::Instance());
    } catch (const std::exception&) {
    }
    TChxLangueSrceFrm source(references, this);
    const QListWidgetItem* active = m_languages->currentItem();
    source.InitialiseLangueActive(active ? active->text() : QString(), newName);
    if (platform::ExecDialog(source) == QDialog::Accepted) {
        // Key 0 tells AddLanguage that no source was picked from the list. Hence the next test: a
        // list choice that yields key 0 is dropped, while an accepted dialog without a list choice
        // goes on.
        const int sourceKey = source.ListChosen() ? source.ChosenKey() : 0;
        if (!source.ListChosen() || sourceKey != 0) {
            QString error;
            if (m_model.AddLanguage(newKey, sourceKey, &error)) {
                fillLists();
                fillGrid();
            }
        }
    }
    m_system->setCurrentIndex(-1);
    m_adding = false;
}

void TF_ModifLbPckl::GetDefaultForCurrentRow()
{
    const int row = m_grid->currentRow();
    if (row < 0 || !m_model.CanResetToReference())
        return;
    QString error;
    if (m_model.UpdateFromReference(m_grid->item(row, colTable)->data(Qt::UserRole).toString(),
                                    m_grid->item(row, colField)->data(Qt::UserRole).toString(), &error))
        fillGrid();
    else if (!error.isEmpty())
        ShowMessageEx(error, this);
}

void TF_ModifLbPckl::GetDefaultForAllRows()
{
    if (!m_model.CanResetToReference())
        return;
    const QString filter = m_filter->currentText();
    // The entry for all fields is not a table, so it passes an empty name instead of asking
    // GetTableCode.
    const QString table = filter == QStringLiteral("Tous les champs") ? QString() : m_model.GetTableCode(filter);
    QString error;
    if (m_model.UpdateAllFromReference(table, &error))
        fillGrid();
    else if (!error.isEmpty())
        ShowMessageEx(error, this);
}

void TF_ModifLbPckl::DeleteALocalLanguage()
{
    if (!m_model.CanDeleteLanguage())
        return;
    if (MessageDlgEx(QStringLiteral("Supprimer la langue %1 ? ").arg(m_model.UserLanguage().LongLanguage),
                     mtConfirmation, mbYes | mbNo, 0, this) != mrYes)
        return;
    QString error;
    if (m_model.DeleteLocalLanguage(&error)) {
        fillLists();
        fillGrid();
    } else if (!error.isEmpty()) {
        ShowMessageEx(error, this);
    }
}

void TF_ModifLbPckl::CreateLangueForItem()
{
    const int row = m_grid->currentRow();
    if (row < 0 || !m_model.CanCreateForItem())
        return;
    TChxLangueDestFrm dest(this);
    dest.Initialise(m_model.UserLanguage().ShortLanguage, TLangues::Instance());
    // Key 0 means no language was chosen, even with the dialog accepted.
    if (platform::ExecDialog(dest) != QDialog::Accepted || dest.ChosenKey() == 0)
        return;
    const QString table = m_grid->item(row, colTable)->data(Qt::UserRole).toString();
    const QString field = m_grid->item(row, colField)->data(Qt::UserRole).toString();
    // The grid holds only formatted text, so the full record is looked up again in the model by
    // table and field. The vector returned by Rows lives until the loop ends, so r stays valid
    // through CreateLanguageForItem and the refills.
    for (const TFieldLabelRow& r : m_model.Rows())
        if (r.TableName == table && r.FieldName == field) {
            if (m_model.CreateLanguageForItem(dest.ChosenKey(), r)) {
                fillLists();
                fillGrid();
            }
            return;
        }
}

void TF_ModifLbPckl::CancelSort()
{
    // Must come before fillGrid, which sorts again by whatever column the header shows.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model.SelectLanguage(int(m_model.UserLanguage().KeyLanguage), true);
    fillGrid();
}

void TF_ModifLbPckl::ToggleDifferences()
{
    // The flag decides, not the action; setChecked raises no triggered signal, so this does not
    // run twice.
    m_showDifferences = !m_showDifferences;
    m_differences->setChecked(m_showDifferences);
    fillGrid();
}

// Puts the panel back after another window has held it. A Qt parent deletes its children, so a
// host destroyed while it still holds the panel would take the controls with it. Nothing happens
// when the panel is already here.
void TF_ModifLbPckl::TakeBackPanel()
{
    if (m_panel && m_panel->parentWidget() != this) {
        m_panel->setParent(this);
        layout()->addWidget(m_panel);
    }
}

bool TF_ModifLbPckl::FormKeyDown(QKeyEvent* event)
{
    // An open cell editor takes its own Escape.
    const QWidget* focus = QApplication::focusWidget();
    // Escape in a cell editor, a child of the grid, is left to the editor; with the focus on the
    // grid itself it closes the window.
    if (!event || event->key() != Qt::Key_Escape || (focus && focus != m_grid && m_grid->isAncestorOf(focus)))
        return false;
    // When the panel sits in another window, that window is the one the user sees, so it is closed
    // instead of this page.
    if (m_panel->window() == window())
        close();
    else
        m_panel->window()->close();
    return true;
}

} // namespace fer
