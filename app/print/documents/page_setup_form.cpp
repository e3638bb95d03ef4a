/*
 * Runs the page-setup dialog from its show, can-close and close events, which Attach connects.
 * Showing builds the widgets once, asks Project for the data, loads m_choices and fills the trees.
 * From then on a user's action goes to m_choices, whose rules settle the dependent states, and
 * refresh copies these to the widgets. While the code itself writes to widgets, m_refreshing is
 * set so that their signals are not taken for the user's actions. Closing with OK gathers the
 * trees and m_choices into one result for Store.
 */
#include "print/documents/page_setup_form.h"

#include "helpers/message_dialogs.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "print/documents/check_tree_expand.h"
#include "print/documents/document_date_menu.h"
#include "print/documents/model_kind_images.h"
#include "print/documents/print_dialog_rules.h"
#include "print/framework/print_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <utility>

namespace fer {

namespace {

// Data kept on the tree items: the documents tree uses the folder and id roles, the distributions
// tree the depth role.
enum : int { kFolderRole = Qt::UserRole, kIdRole = Qt::UserRole + 1, kDepthRole = Qt::UserRole + 2 };

QDate dateOf(double value) { return platform::DateTimeToQDateTime(value).date(); }

} // namespace

TPageSetupForm::TPageSetupForm(QObject* parent) : QObject(parent) {}

TPageSetupForm::~TPageSetupForm() = default;

// Null until build has made the box.
QCheckBox* TPageSetupForm::CheckBox(int id) const { return m_checks.value(id); }

QRadioButton* TPageSetupForm::Radio(int id) const { return m_radios.value(id); }

void TPageSetupForm::message(const QString& text)
{
    if (ShowMessage)
        ShowMessage(text);
    else
        ShowMessageEx(text);
}

// The handlers hold a plain pointer to this form, so it must live as long as the dialog can raise
// these events.
void TPageSetupForm::Attach(TPageSetupDialogEx& dialog)
{
    dialog.OnShow = [this](TPageSetupDialogEx* d) { show(*d); };
    dialog.OnCanClose = [this](TPageSetupDialogEx* d) { return canClose(*d); };
    dialog.OnClose = [this](TPageSetupDialogEx* d, bool accepted) { close(*d, accepted); };
}

// Does its work once: m_docs doubles as the "already built" mark. If the dialog lacks one of the
// three parts, nothing is made, which is why the other methods test their widgets for null.
void TPageSetupForm::build(TPageSetupDialogEx& dialog)
{
    if (m_docs || !dialog.ListDocs() || !dialog.PanelDistrib() || !dialog.PanelOptions())
        return;
    // The documents: the tree, the cover and the folio list.
    m_docs = dialog.ListDocs();
    m_docs->setRootIsDecorated(false);
    m_docs->setHeaderHidden(true);
    // Makes a check box and registers it under its control number, which is how refresh finds it.
    // The clicked signal comes from the user, not from setChecked.
    auto check = [this](int id, const QString& caption, QWidget* parent) {
        auto* box = new QCheckBox(caption, parent);
        m_checks.insert(id, box);
        connect(box, &QCheckBox::clicked, this, [this, id](bool on) {
            if (m_refreshing)
                return;
            m_choices.SetChecked(id, on);
            // Must come before Click. Click may set StartPage to 0 while the number box is still
            // enabled with its old value, and reading it afterwards would bring that value back.
            // Reading also saves a typed page number from being overwritten by refresh.
            readWidgets();
            m_choices.Click(id);
            refresh();
        });
        return box;
    };
    if (auto* l = qobject_cast<QVBoxLayout*>(dialog.PnlListDocs()->layout())) {
        auto* row = new QHBoxLayout;
        row->addWidget(check(idPgCover, QStringLiteral("Page de garde"), dialog.PnlListDocs()));
        row->addWidget(check(idPgFolioList, QStringLiteral("Liste des folios"), dialog.PnlListDocs()));
        l->addLayout(row);
    }
    connect(m_docs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_refreshing || !item)
            return;
        m_choices.DocumentChosen(item->data(0, kFolderRole).toBool(), false);
        refresh();
    });

    // The distributions: all or a selection, the tree, one dossier each.
    QWidget* distrib = dialog.PanelDistrib();
    auto* dl = new QVBoxLayout(distrib);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* radios = new QHBoxLayout;
    for (const auto& [id, caption] : {std::pair{int(idPgAllDistrib), QStringLiteral("Toutes")},
                                      std::pair{int(idPgSelDistrib), QStringLiteral("Sélection")}}) {
        auto* r = new QRadioButton(caption, distrib);
        // Qt does not let the checked button of an exclusive group be unchecked by code, so
        // refresh could not clear one. m_choices keeps the pair opposite instead.
        r->setAutoExclusive(false);
        m_radios.insert(id, r);
        radios->addWidget(r);
        // The id is captured with an initialiser because a C++17 lambda cannot capture a
        // structured binding directly.
        connect(r, &QRadioButton::clicked, this, [this, id = id](bool on) {
            if (m_refreshing)
                return;
            m_choices.SetChecked(id, on);
            m_choices.Click(id);
            refresh();
        });
    }
    dl->addLayout(radios);
    m_distrib = new QTreeWidget(distrib);
    m_distrib->setObjectName(QStringLiteral("ListDistrib"));
    m_distrib->setHeaderHidden(true);
    m_distrib->setSelectionMode(QAbstractItemView::SingleSelection);
    dl->addWidget(m_distrib, 1);
    m_distribMenu = new TPrintSelectionMenu(*m_distrib, m_distrib);
    m_distribMenu->Chosen = [this](TTriNodes mode, TTriSens sens) { SortDistributions(mode, sens); };
    m_distrib->setContextMenuPolicy(Qt::CustomContextMenu);
    // The sort menu opens only if the project can give its distributions in another order.
    connect(m_distrib, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (m_distribMenu && m_project.distributionsInOrder)
            m_distribMenu->popup(m_distrib->viewport()->mapToGlobal(at));
    });
    dl->addWidget(check(idPgPerDistrib, QStringLiteral("Imprimer un dossier par distribution"), distrib));
    dl->addWidget(check(idPgGlobalCover, QStringLiteral("Page de garde générale"), distrib));
    connect(m_distrib, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_refreshing)
            return;
        // Each setCheckState below raises itemChanged again; the flag keeps those calls from
        // walking the branch a second time.
        m_refreshing = true;
        // Shift checks the node alone; otherwise its branch follows.
        if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
            // The check goes down the branch only: checking a supply checks all its distributions,
            // but clearing one distribution leaves the supply's own check as it is.
            const Qt::CheckState state = item->checkState(0);
            QList<QTreeWidgetItem*> stack{item};
            while (!stack.isEmpty()) {
                QTreeWidgetItem* n = stack.takeLast();
                for (int i = 0; i < n->childCount(); ++i) {
                    n->child(i)->setCheckState(0, state);
                    stack << n->child(i);
                }
            }
        }
        bool any = false;
        for (QTreeWidgetItemIterator it(m_distrib); *it && !any; ++it)
            any = (*it)->checkState(0) == Qt::Checked;
        m_refreshing = false;
        m_choices.DistributionChecksChanged(any);
        refresh();
    });

    // The parameters.
    QWidget* options = dialog.PanelOptions();
    auto* form = new QFormLayout(options);
    form->setContentsMargins(0, 0, 0, 0);
    m_language = new QComboBox(options);
    form->addRow(QStringLiteral("Langue d'impression :"), m_language);
    // activated is raised by the user's choice, not by setCurrentIndex. The row serves as an index
    // into the project's languages because show adds them in that order.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_project.languages.size())
            applyLanguage(m_project.languages[index].id);
    });
    m_date = new QDateEdit(options);
    m_date->setCalendarPopup(true);
    form->addRow(QStringLiteral("Date du document :"), m_date);
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        if (!m_refreshing)
            m_choices.DateDoc = platform::DateAndTimeToDateTime(m_date->date(), QTime(0, 0));
    });
    // The dates are fetched through a function when needed, since show replaces m_project each
    // time the dialog opens.
    AttachDocumentDateMenu(
        *m_date, [this] { return TDocumentDates{m_project.creationDate, m_project.lastRevisionDate}; },
        [this](double value) { m_choices.DateDoc = value; });
    m_plan = new QLineEdit(options);
    // The same limit that Store cuts to, so what the user types is not shortened later.
    m_plan->setMaxLength(kPlanNumberLength);
    form->addRow(QStringLiteral("Numéro de plan ou de document :"), m_plan);
    m_firstPage = new QSpinBox(options);
    m_firstPage->setRange(0, 32766);
    m_firstPage->setObjectName(QStringLiteral("SpinEdit1"));
    form->addRow(QStringLiteral("Numérotation des pages à partir de :"), m_firstPage);
    form->addRow(check(idPgGenericRefs, QStringLiteral("Références génériques"), options));
}

// Sets the document date from one of the project's dates or today. A date of 0 or less counts as
// missing and leaves the current one.
void TPageSetupForm::SetDateFrom(TDateChoice choice)
{
    // Indexed by choice, so the order here must follow the values of TDateChoice.
    static const TDocumentDateChoice choices[] = {TDocumentDateChoice::dcToday, TDocumentDateChoice::dcCreation,
                                                  TDocumentDateChoice::dcLastRevision};
    const double value = DocumentDateOf(choices[choice], {m_project.creationDate, m_project.lastRevisionDate},
                                        platform::Date());
    if (value <= 0)
        return;
    m_choices.DateDoc = value;
    if (m_date) {
        // Without the flag, dateChanged would store the picker's date at midnight over the value
        // just set: 45000.5 would become 45000.
        m_refreshing = true;
        m_date->setDate(dateOf(value));
        m_refreshing = false;
    }
}

// The locale is switched first, as the picker's format is then built from the format settings.
void TPageSetupForm::applyLanguage(int languageId)
{
    m_choices.LanguageId = languageId;
    ApplyLanguageLocale(languageId);
    if (m_date)
        m_date->setDisplayFormat(
            PickerDateFormat(platform::FormatSettings().ShortDateFormat, platform::FormatSettings().DateSeparator));
}

void TPageSetupForm::show(TPageSetupDialogEx& dialog)
{
    // The dialog's locale follows its print language until it closes.
    m_locale = std::make_unique<platform::ThreadLocaleScope>(QLocale());
    build(dialog);
    // Starts from an empty project so that nothing of an earlier opening remains if Project fills
    // only part of it.
    m_project = TPageSetupProject{};
    m_hasProject = Project && Project(m_project);
    // With m_hasProject false the dialog may still be closed, but close then stores nothing.
    if (!m_hasProject) {
        message(QStringLiteral("MDIChild must exist"));
        return;
    }
    // The tree opens in the order it was left in; the supplies are checked
    // except in the diagram's order.
    if (m_project.distributionsInOrder && m_project.sortMode != TTriNodes::tnSchema && m_distribMenu) {
        m_distribMenu->Check(m_project.sortMode, m_project.sortSens);
        // The mode is read back from the menu, which holds the order in use from here on.
        if (m_distribMenu->Mode() != TTriNodes::tnSchema)
            m_project.distributions = m_project.distributionsInOrder(m_distribMenu->Mode(), m_distribMenu->Sens());
    }
    // Comes after the reordering, which replaces the whole list and any checks set on it.
    CheckNodesToPrint(m_project.distributions, m_project.toPrint, m_project.toPrintSecours, m_project.backupMark);
    if (m_distribMenu && m_distribMenu->Mode() != TTriNodes::tnSchema)
        for (TDistPrintNode& n : m_project.distributions)
            if (n.depth <= 0)
                n.checked = true;
    // Must precede the filling of the trees: Show clears all states, and fillDocuments then
    // applies the rules of the selected document.
    m_choices.Show(m_project.params, m_project.startPage,
                   !m_project.toPrint.isEmpty() || !m_project.toPrintSecours.isEmpty(), m_project.sheetOpen);
    m_refreshing = true;
    fillDistributions();
    fillDocuments();
    if (m_language) {
        m_language->clear();
        // A print language that is not in the list selects the first row.
        int current = 0;
        for (int i = 0; i < m_project.languages.size(); ++i) {
            m_language->addItem(m_project.languages[i].name, m_project.languages[i].id);
            if (m_project.languages[i].id == m_project.params.LangueImp)
                current = i;
        }
        if (m_language->count() > 0)
            m_language->setCurrentIndex(current);
    }
    // The picker cannot be empty, so it shows today when no date is stored. m_refreshing is set,
    // so showing a date does not change m_choices.DateDoc.
    if (m_date)
        m_date->setDate(m_project.params.DateDoc > 0 ? dateOf(m_project.params.DateDoc) : QDate::currentDate());
    if (m_plan)
        m_plan->setText(m_choices.PlanNumber);
    // Cleared before refresh, which sets and clears the flag itself.
    m_refreshing = false;
    applyLanguage(m_project.params.LangueImp);
    refresh();
}

void TPageSetupForm::fillDocuments()
{
    if (!m_docs)
        return;
    m_docs->clear();
    TPrintFolderTree tree;
    // If reading fails, the user gets the message and the tree stays empty. No node is then
    // chosen, and Store keeps the previous document.
    try {
        tree = ReadPrintFolderTree(m_project.folders, m_project.params);
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
    QTreeWidgetItem* selected = nullptr;
    for (int i = 0; i < tree.nodes.size(); ++i) {
        const TPrintFolderNode& n = tree.nodes[i];
        auto* item = new QTreeWidgetItem(m_docs, {n.text});
        item->setIcon(0, ModelKindImage(n.folder ? DossierImageIndex() : n.modelType));
        item->setData(0, kFolderRole, n.folder);
        item->setData(0, kIdRole, n.id);
        if (n.folder) {
            // The hint lists the dossier's models (the text before "|").
            try {
                const QString hint =
                    FolderHintText(n.text, FolderDocuments(n.id, m_project.folders.language, m_project.folders.excludedTypes),
                                   m_project.currentPowerModel);
                // Carriage returns become line feeds for the tooltip: "A\rB|C" shows A and B on
                // two lines. If the documents cannot be read, the item just has no tooltip.
                item->setToolTip(0, hint.section(QLatin1Char('|'), 0, 0).replace(QLatin1Char('\r'), QLatin1Char('\n')));
            } catch (const std::exception&) {
            }
        }
        if (i == tree.selected)
            selected = item;
    }
    if (selected) {
        // Selecting under m_refreshing does not reach the currentItemChanged handler, so the
        // document's rules are applied by hand below.
        m_docs->setCurrentItem(selected);
        m_choices.SetChecked(idPgAllDocs, true);
        m_choices.DocumentChosen(selected->data(0, kFolderRole).toBool(), false);
    }
}

// Rebuilds the tree from a flat list in which each node follows its parent. parents holds the last
// item seen at each depth: depths 0, 1, 1, 0 give two supplies, the first with two distributions.
void TPageSetupForm::fillDistributions()
{
    if (!m_distrib)
        return;
    m_distrib->clear();
    QVector<QTreeWidgetItem*> parents;
    for (const TDistPrintNode& n : m_project.distributions) {
        const int depth = std::max(0, n.depth);
        // Shrinking drops the deeper items of the branch just left. Growing adds nulls, so a node
        // that skips a level goes to the top instead of under a wrong parent.
        parents.resize(depth + 1);
        QTreeWidgetItem* parent = depth > 0 ? parents[depth - 1] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent, {n.text}) : new QTreeWidgetItem(m_distrib, {n.text});
        item->setData(0, kDepthRole, depth);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
        parents[depth] = item;
    }
    // The supplies whose distributions are partly chosen are opened.
    m_distrib->collapseAll();
    for (int i = 0; i < m_distrib->topLevelItemCount(); ++i)
        FitExpand(m_distrib->topLevelItem(i));
}

void TPageSetupForm::SortDistributions(TTriNodes mode, TTriSens sens)
{
    if (!m_project.distributionsInOrder || !m_distrib)
        return;
    // Taken from the tree, not from m_project, because the user's latest checks are only there.
    const QVector<TDistPrintNode> before = DistributionNodes();
    QVector<TDistPrintNode> after;
    try {
        after = m_project.distributionsInOrder(mode, sens);
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
    // The checks stay whatever the building gave.
    KeepDistributionChecks(before, after, m_project.backupMark, mode != TTriNodes::tnSchema);
    m_project.distributions = after;
    m_refreshing = true;
    fillDistributions();
    m_refreshing = false;
    // Top-level nodes do not count: outside the diagram's order show checks them by itself, so
    // their check says nothing about a selection.
    bool any = false;
    for (const TDistPrintNode& n : after)
        any = any || (n.depth > 0 && n.checked);
    m_choices.DistributionChecksChanged(any);
    refresh();
}

// The iterator visits a parent before its children, so the list has the order and depths that
// fillDistributions needs to build the same tree again.
QVector<TDistPrintNode> TPageSetupForm::DistributionNodes() const
{
    QVector<TDistPrintNode> nodes;
    if (!m_distrib)
        return nodes;
    for (QTreeWidgetItemIterator it(m_distrib); *it; ++it)
        nodes << TDistPrintNode{(*it)->text(0), (*it)->data(0, kDepthRole).toInt(),
                                (*it)->checkState(0) == Qt::Checked};
    return nodes;
}

// Copies the states of m_choices to the widgets. It ends by clearing m_refreshing, so code that
// still needs the flag must not call it midway. The plan number's text is not written here, only
// whether it can be edited.
void TPageSetupForm::refresh()
{
    m_refreshing = true;
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        if (it.value()) {
            it.value()->setChecked(m_choices.Checked(it.key()));
            it.value()->setEnabled(m_choices.Enabled(it.key()));
        }
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it)
        if (it.value()) {
            it.value()->setChecked(m_choices.Checked(it.key()));
            it.value()->setEnabled(m_choices.Enabled(it.key()));
        }
    if (m_plan)
        m_plan->setEnabled(m_choices.Enabled(idPgPlanNumber));
    if (m_firstPage) {
        m_firstPage->setEnabled(m_choices.Enabled(idPgFirstPage));
        // A disabled box shows 0, whatever StartPage holds; a negative StartPage also shows as 0.
        m_firstPage->setValue(m_choices.Enabled(idPgFirstPage) ? std::max(0, m_choices.StartPage) : 0);
    }
    if (m_distrib)
        m_distrib->setEnabled(m_choices.Enabled(idPgDistribTree));
    if (m_docs)
        m_docs->setEnabled(m_choices.Enabled(idPgDocsTree));
    m_refreshing = false;
}

void TPageSetupForm::readWidgets()
{
    if (m_plan)
        m_choices.PlanNumber = m_plan->text();
    // A disabled box holds the 0 that refresh put there, not a number the user chose, so it is not
    // read.
    if (m_firstPage && m_firstPage->isEnabled())
        m_choices.StartPage = m_firstPage->value();
}

// Fills the caller's node and returns its address, or null when nothing is selected; the result is
// valid only as long as that node.
const TPageSetupNode* TPageSetupForm::chosenNode(TPageSetupNode& node) const
{
    QTreeWidgetItem* item = m_docs ? m_docs->currentItem() : nullptr;
    if (!item)
        return nullptr;
    node.folder = item->data(0, kFolderRole).toBool();
    node.id = item->data(0, kIdRole).toInt();
    node.text = item->text(0);
    return &node;
}

// Limits the size of a print with one dossier per distribution; other prints close without a
// check. The size is judged from the number of distributions and the number of documents in each
// dossier.
bool TPageSetupForm::canClose(TPageSetupDialogEx& dialog)
{
    if (!m_hasProject || !m_choices.Checked(idPgPerDistrib))
        return true;
    TPageSetupNode node;
    if (!chosenNode(node))
        return true;
    // A single model counts as one document; a dossier is counted below.
    int documents = 1;
    if (node.folder) {
        try {
            documents = CountFolderDocuments(node.id, m_project.folders.language, m_project.folders.excludedTypes);
        } catch (const std::exception& e) {
            message(QString::fromUtf8(e.what()));
            // If the count fails the dialog stays open, since the size cannot be judged.
            return false;
        }
    }
    // Uses the checks as they stand in the tree now, by the same call that close makes for the
    // final lists.
    const TDistPrintLists lists =
        GetDistToPrint(DistributionNodes(), m_choices.Checked(idPgAllDistrib), m_project.backupMark);
    const int distributions =
        DossierDistributionCount(int(lists.all.size()), m_project.boards, m_project.busbarTrunkings);
    if (DossierSizeAccepted(distributions, documents))
        return true;
    message(DossierTooLargeMessage());
    if (QWidget* w = dialog.Window())
        w->raise();
    return false;
}

// Cancel stores nothing, but the project mark and the locale are reset either way.
void TPageSetupForm::close(TPageSetupDialogEx&, bool accepted)
{
    if (accepted && m_hasProject) {
        // Typed values reach m_choices only when read, so this must come before Store builds the
        // parameters.
        readWidgets();
        TPageSetupResult result;
        const QVector<TDistPrintNode> nodes = DistributionNodes();
        result.lists = GetDistToPrint(nodes, m_choices.Checked(idPgAllDistrib), m_project.backupMark);
        if (m_distribMenu) {
            result.sortMode = m_distribMenu->Mode();
            result.sortSens = m_distribMenu->Sens();
        }
        TPageSetupNode node;
        result.params = m_choices.Store(m_project.params, !nodes.isEmpty(), chosenNode(node));
        // The lists can turn out to cover everything even with "Sélection" checked; the record
        // then says all.
        if (result.lists.toutes && !nodes.isEmpty())
            result.params.bDistri_Toutes = true;
        result.startPage = m_choices.StoredStartPage();
        // Compared last, after the change above, so that it counts as a modification too.
        result.modified = TPageSetupChoices::Differ(m_project.params, result.params);
        if (Store)
            Store(result);
    }
    // A later close without a new show then has no project to store into.
    m_hasProject = false;
    // The program's own locale again.
    m_locale.reset();
}

} // namespace fer
