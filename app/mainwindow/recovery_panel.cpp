/*
 * Lists recovered working copies in a dock panel and shows details of the selected one in a grid
 * below. Row i of the list stands for m_documents[i], and filling, renaming and removing keep the
 * two in step. A selection change leads to ShowInformation, which reads the working copy and fills
 * the grid. Opening, saving and deleting are left to callbacks that the owner may set, reached
 * from the double click and the pop-up menu.
 */
#include "mainwindow/recovery_panel.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

// The order matters: ShowInformation fills the rows by position, so its list of values must follow
// this table. The name is kept as user data of the row and the label is the text shown.
const struct {
    const char* name;
    const char* label;
} kInformationRows[] = {
    {"dxInspTmpName", "Fichier temporaire"},
    {"dxInspOrgPathName", "Dossier d'origine"},
    {"dxInspOrgFileName", "Fichier d'origine"},
    {"dxInspNorme", "Norme"},
    {"dxInspTitre", "Titre"},
    {"dxInspRevision", "Indice"},
    {"dxInspDateCreation", "Date de création"},
    {"dxInspVersion", "Version"},
    {"dxInspNbIndices", "Nombre d'indices"},
    {"dxInspNbCircuits", "Nombre de circuits"},
    {"dxInspNbTableaux", "Nombre de tableaux"},
    {"dxInspNbKana", "Nombre de canalisations"},
    {"dxInspNbCirAsso", "Nombre de circuits associés"},
    {"dxInspNbChemins", "Nombre de cheminements"},
};

// The project file's name, written with either separator.
int LastSeparator(const QString& path)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger of the two is the last
    // separator of either kind, or -1 when there is none. In "C:\a/b.afr" the positions are 2 and
    // 4, and 4 is returned.
    return int(qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
}

} // namespace

TRecoveryPanel::TRecoveryPanel(QWidget* parent) : QDockWidget(QStringLiteral("Récupération d'affaires"), parent)
{
    setObjectName(QStringLiteral("JvNavPaneToolPanel1"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_label = new QLabel(body);
    m_label->setObjectName(QStringLiteral("LblRecupAffaires"));
    m_label->setWordWrap(true);
    m_label->setText(QStringLiteral("%1 a récupéré les affaires suivantes. Enregistrez celles que vous souhaitez "
                                    "conserver.")
                         .arg(QStringLiteral("Pravelo")));
    layout->addWidget(m_label);
    layout->addWidget(new QLabel(QStringLiteral("  Affaires disponibles:"), body));
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("dxTLDocsRecup"));
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows dragged onto the main window open there; the list takes no drop.
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    // Tooltip events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    m_list->viewport()->installEventFilter(this);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);
    layout->addWidget(new QLabel(QStringLiteral("  Informations sur l'affaire:"), body));
    m_info = new QTreeWidget(body);
    m_info->setObjectName(QStringLiteral("dxInspector"));
    m_info->setColumnCount(2);
    m_info->setHeaderHidden(true);
    m_info->setRootIsDecorated(false);
    m_info->setSelectionMode(QAbstractItemView::NoSelection);
    m_info->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (const auto& row : kInformationRows) {
        auto* item = new QTreeWidgetItem(m_info);
        item->setText(0, QString::fromUtf8(row.label));
        item->setData(0, Qt::UserRole, QString::fromLatin1(row.name));
    }
    // Nothing is selected yet; ShowInformation enables the grid once one document can be read.
    m_info->setEnabled(false);
    layout->addWidget(m_info);
    setWidget(body);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TRecoveryPanel::ShowInformation);
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, &TRecoveryPanel::showMenu);
    // The whole selection is opened, not just the row clicked, and nothing happens while OpenRows
    // is unset.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        const std::vector<int> rows = SelectedRows();
        if (!rows.empty() && OpenRows)
            OpenRows(rows);
    });
}

void TRecoveryPanel::SetDocuments(std::vector<TRecoveredDocument> documents)
{
    m_documents = std::move(documents);
    fill();
}

void TRecoveryPanel::fill()
{
    // The list is rebuilt in the order of m_documents, because every other method uses the row
    // number as an index into it.
    m_list->clear();
    for (const TRecoveredDocument& d : m_documents) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, d.Caption());
        item->setText(1, QStringLiteral("Dernier enregistrement effectué le : %1")
                             .arg(QLocale().toString(d.lastWrite, QLocale::ShortFormat)));
        item->setToolTip(0, d.workingCopy);
        QFont f = item->font(0);
        // Bold marks a copy that is already a project file. CanSaveSelectionAs makes the same test
        // on the ending, so a bold row cannot be saved under another name from here.
        f.setBold(d.workingCopy.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive));
        item->setFont(0, f);
    }
}

bool TRecoveryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const QTreeWidgetItem* item = m_list->itemAt(help->pos()))
            QToolTip::showText(help->globalPos(), item->toolTip(0), m_list->viewport(),
                               m_list->visualItemRect(item), 5000);
        else
            QToolTip::hideText();
        // The event ends here, so the view does not also show its own tooltip.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void TRecoveryPanel::ShowInformation()
{
    const std::vector<int> rows = SelectedRows();
    TRecoveredInformation info;
    // The tests run from left to right, so the file is read only for a single row with a document
    // behind it. The bound matters because RemoveRows drops a document before its list item,
    // leaving the list one row longer for a moment.
    const bool shown = rows.size() == 1 && rows.front() < Count() &&
                       ReadRecoveredInformation(m_documents[size_t(rows.front())].workingCopy, info);
    QStringList values;
    if (shown) {
        const TRecoveredDocument& doc = m_documents[size_t(rows.front())];
        // The name held with the document wins; the one read from the working copy serves only
        // when that is empty.
        const QString org = doc.afrName.isEmpty() ? info.afrName : doc.afrName;
        const int sep = LastSeparator(org);
        // For "C:\Jobs\a.afr" the separator is at 7, giving "C:\Jobs" and "a.afr". Without a
        // separator sep is -1, so the folder stays empty and mid(0) returns the whole name.
        values << QFileInfo(doc.workingCopy).fileName() << (sep < 0 ? QString() : org.left(sep))
               << org.mid(sep + 1) << info.norme << info.titre << info.revision
               << (info.creation.isValid() ? QLocale().toString(info.creation, QLocale::ShortFormat) : QString())
               << info.version;
        for (int n : {info.nbIndices, info.nbCircuits, info.nbTableaux, info.nbKana, info.nbCirAsso, info.nbChemins})
            values << QString::number(n);
    }
    // When nothing could be read, values is empty and this loop blanks the whole column, so no
    // details of an earlier selection remain.
    for (int i = 0; i < m_info->topLevelItemCount(); ++i)
        m_info->topLevelItem(i)->setText(1, i < values.size() ? values[i] : QString());
    m_info->setEnabled(shown);
}

std::vector<int> TRecoveryPanel::SelectedRows() const
{
    // Walking the list from the top gives ascending row numbers, whatever order the user selected
    // them in.
    std::vector<int> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            rows.push_back(i);
    return rows;
}

bool TRecoveryPanel::CanSaveSelectionAs() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.size() == 1 &&
           !m_documents[size_t(rows.front())].workingCopy.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive);
}

void TRecoveryPanel::SelectRows(const std::vector<int>& rows)
{
    m_list->clearSelection();
    // topLevelItem returns null for a row out of range, so such rows are skipped.
    for (int r : rows)
        if (QTreeWidgetItem* item = m_list->topLevelItem(r))
            item->setSelected(true);
}

void TRecoveryPanel::SetRowFileName(int row, const QString& fileName)
{
    if (row < 0 || row >= Count())
        return;
    m_documents[size_t(row)].workingCopy = fileName;
    // The old project name no longer applies; with it cleared, ShowInformation falls back on the
    // name read from the new file.
    m_documents[size_t(row)].afrName.clear();
    if (QTreeWidgetItem* item = m_list->topLevelItem(row)) {
        item->setText(0, m_documents[size_t(row)].Caption());
        item->setToolTip(0, fileName);
        QFont f = item->font(0);
        f.setBold(fileName.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive));
        item->setFont(0, f);
    }
    // The row may be the selected one, and changing its text does not change the selection, so the
    // grid is refreshed by hand.
    ShowInformation();
}

void TRecoveryPanel::closeEvent(QCloseEvent* event)
{
    // RemoveRows empties the panel with hide(), which sends no close event, so this flag stays
    // false when the panel goes away for lack of documents.
    m_closedByUser = true;
    QDockWidget::closeEvent(event);
}

void TRecoveryPanel::RemoveRows(std::vector<int> rows)
{
    // Rows go from the highest down, so that a removal does not shift those still to come: {2, 0,
    // 2} becomes {0, 2}, then 2 is removed before 0. Without dropping duplicates, the second 2
    // would take the row that had moved into its place.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < 0 || *it >= Count())
            continue;
        m_documents.erase(m_documents.begin() + *it);
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
        delete m_list->takeTopLevelItem(*it);
    }
    if (m_documents.empty())
        hide();
}

void TRecoveryPanel::showMenu(const QPoint& at)
{
    const std::vector<int> rows = SelectedRows();
    QMenu menu(this);
    QAction* open = menu.addAction(QStringLiteral("&Ouvrir"));
    QAction* saveAs = menu.addAction(QStringLiteral("Enregistrer &sous..."));
    QAction* remove = menu.addAction(QStringLiteral("Supprimer..."));
    open->setEnabled(!rows.empty());
    saveAs->setEnabled(CanSaveSelectionAs());
    remove->setEnabled(!rows.empty());
    // exec returns null when the menu is dismissed, and then no branch applies. "Enregistrer sous"
    // can be chosen only when it is enabled, which means exactly one row, so rows.front() exists.
    QAction* chosen = menu.exec(m_list->viewport()->mapToGlobal(at));
    if (chosen == open && OpenRows)
        OpenRows(rows);
    else if (chosen == saveAs && SaveRowAs)
        SaveRowAs(rows.front());
    else if (chosen == remove && DeleteRows)
        DeleteRows(rows);
}

QString RecoveryDeleteQuestion(const std::vector<TRecoveredDocument>& documents, const std::vector<int>& rows)
{
    // Several rows, none, or one without a document behind it all get the general question, so the
    // index is used only when valid.
    if (rows.size() == 1 && rows.front() >= 0 && rows.front() < int(documents.size()))
        return QStringLiteral("Supprimer l'affaire :\r%1").arg(documents[size_t(rows.front())].workingCopy);
    return QStringLiteral("Supprimer les affaires sélectionnées");
}

} // namespace fer
