/*
 * Shows the transfer model in a tree and a table that share their ticks, then writes the archive
 * and delivers it to a chosen file or the mail program. ListeFichiers has to be called before
 * Transfer, since it supplies both the files and the path the archive is written to. A tick in
 * either view goes through linkChanged, which updates the model, then both views, with m_syncing
 * raised so that their change signals are ignored. OK runs Transfer, whose result decides whether
 * the window closes. The hooks let the owner replace the modified test, the save dialog and the
 * mailing.
 */
#include "settings/transfert_form.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/picture_file.h"
#include "platform/registry/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Holds the entry's link in column 0 of both views. Headings do not carry it, which is how the
// tree's handlers tell them from files.
constexpr int kLinkRole = Qt::UserRole + 1;
const QString kMustSave = QStringLiteral("L'affaire doit être enregistrée avant de créer une archive");

// The program's version in its first four parts.
QString ProgramVersion()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return parts.mid(0, 4).join(QLatin1Char('.'));
}

// The archive handed to the user's mail program (xdg-email), which opens its
// own sending window; the archive stays where it is for it to read.
bool SendWithMailProgram(const QString& archive, bool toSupport)
{
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty())
        return false;
    QStringList args{QStringLiteral("--attach"), archive};
    // Only a support transfer fills in the subject, the version details and the address. When no
    // address is configured the arguments simply name no recipient.
    if (toSupport) {
        args << QStringLiteral("--subject") << QStringLiteral("Transfert d'affaire") << QStringLiteral("--body")
             << QStringLiteral("Version : %1\nOS : %2\n%3")
                    .arg(ProgramVersion(), QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
        const QString address = TTransfertForm::SupportAddress();
        if (!address.isEmpty())
            args << address;
    }
    // True means the mail program was started, not that a message was sent: the process is
    // detached and nothing waits for it.
    return QProcess::startDetached(mailer, args);
}

} // namespace

QString TTransfertForm::SupportAddress()
{
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    // A missing key, a missing value and a failed read all end in an empty string, so callers have
    // a single case to test.
    if (!reg.OpenKeyReadOnly(QStringLiteral("Software\\Lumet\\pravelo\\Transfert")))
        return QString();
    try {
        return reg.ValueExists(QStringLiteral("SupportMail")) ? reg.ReadString(QStringLiteral("SupportMail")).trimmed()
                                                              : QString();
    } catch (const platform::ERegistryException&) {
        return QString();
    }
}

TTransfertForm::TTransfertForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Transférer l'affaire"));
    setObjectName(QStringLiteral("eTransmitForm"));
    setMinimumSize(600, 460);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_nature = new QComboBox(this);
    m_nature->setToolTip(QStringLiteral("Choisissez la type de transfert à effectuer"));
    // The order must follow the values of TNature: SetNature casts the enum to an index, and
    // Transfer compares the current index with ntArchive and ntSupportMail.
    m_nature->addItems({QStringLiteral("Archive"), QStringLiteral("Envoyer par mail"),
                        QStringLiteral("Envoyer par mail à Orvo")});
    top->addWidget(m_nature, 1);
    layout->addLayout(top);

    layout->addWidget(new QLabel(QStringLiteral("Cochez les éléments de l'affaire que vous souhaitez transférer"), this));
    auto* tabs = new QTabWidget(this);
    m_tree = new QTreeWidget(tabs);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QString(), QStringLiteral("Repère")});
    m_tree->header()->setMinimumSectionSize(20);
    tabs->addTab(m_tree, QStringLiteral("Arborescence des fichiers"));
    m_table = new QTableWidget(0, 7, tabs);
    m_table->setHorizontalHeaderLabels({QString(), QStringLiteral("Nom de fichier"), QStringLiteral("Chemin d'accès"),
                                        QStringLiteral("Type"), QStringLiteral("Taille"), QStringLiteral("Date"),
                                        QString()});
    // The hidden column shows the link as text; the code itself finds rows by the role data in
    // column 0.
    m_table->setColumnHidden(6, true);
    m_table->verticalHeader()->hide();
    // Stops the cells' text from being edited, while the tick boxes of column 0 still respond.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs->addTab(m_table, QStringLiteral("Table des fichiers"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(tabs, 2);
    auto* side = new QVBoxLayout;
    auto* config = new QGroupBox(QStringLiteral("Configuration du transfert"), this);
    auto* configLayout = new QVBoxLayout(config);
    m_report = new QCheckBox(QStringLiteral("Inclure le rapport d'exécution"), config);
    m_report->setChecked(true);
    configLayout->addWidget(m_report);
    // The index of each button is the value of its layout; layout() and SetLayout rely on this.
    // The buttons share one parent, so checking one unchecks the others.
    for (int i = 0; i < 3; ++i) {
        m_layouts[i] = new QRadioButton(LayoutCaption(TTransferLayout(i)), config);
        configLayout->addWidget(m_layouts[i]);
    }
    m_layouts[int(TTransferLayout::KeepFolders)]->setChecked(true);
    side->addWidget(config);
    auto* previewBox = new QGroupBox(QStringLiteral("Aperçu du fichier"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new QLabel(previewBox);
    m_preview->setMinimumSize(160, 120);
    m_preview->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(m_preview);
    side->addWidget(previewBox, 1);
    middle->addLayout(side, 1);
    layout->addLayout(middle, 1);

    m_count = new QLabel(this);
    layout->addWidget(m_count);
    auto* add = new QPushButton(QStringLiteral("Ajouter un fichier..."), this);
    add->setToolTip(QStringLiteral("Ajouter des fichiers supplémentaires à l'archive"));
    layout->addWidget(add, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("Entrez vos remarques à inclure au transfert"), this));
    m_remarks = new QPlainTextEdit(this);
    m_remarks->setToolTip(QStringLiteral("Ajouter un commentaire au fichier de log inclus dans l'archive."));
    m_remarks->setMaximumHeight(80);
    layout->addWidget(m_remarks);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    // accept is virtual, so this connection reaches the override below and OK runs the transfer
    // before anything closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, [this] {
        const QString chosen = platform::GetOpenFileName(this, QString(), QString(), QString());
        if (!chosen.isEmpty())
            AddFile(chosen);
    });
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged also fires for changes made by code and for other columns. Without these
        // tests, filling the tree would call linkChanged for items still being built, and headings
        // would be taken for files.
        if (m_syncing || column != 0 || !item->data(0, kLinkRole).isValid())
            return;
        linkChanged(item->data(0, kLinkRole).toInt(), item->checkState(0) == Qt::Checked);
    });
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // No test for a missing link is needed here, because each tick cell is given one in
        // fillViews.
        if (m_syncing || item->column() != 0)
            return;
        linkChanged(item->data(kLinkRole).toInt(), item->checkState() == Qt::Checked);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        // There is no current item once the tree is cleared, and a heading has no link; both lead
        // to an empty preview.
        const TTransferEntry* e = item && item->data(0, kLinkRole).isValid()
                                      ? m_model.Entry(item->data(0, kLinkRole).toInt())
                                      : nullptr;
        showPreview(e ? e->path : QString());
    });
    // By default the project counts as saved, so the checks in Transfer take effect only once the
    // owner sets this hook.
    Hooks.modified = [] { return false; };
    Hooks.chooseTarget = [this](const QString& folder, const QString& proposed, const QString& filter) {
        return platform::GetSaveFileName(this, QString(), QDir(folder).filePath(proposed), filter);
    };
    Hooks.sendMail = SendWithMailProgram;
    resize(760, 560);
}

TTransfertForm::~TTransfertForm() = default;

// The archive path is where Transfer will write; if it is empty, Transfer reports a failure
// without writing anything.
void TTransfertForm::ListeFichiers(const TTransferSources& sources, const QString& archive)
{
    m_archive = archive;
    m_model.ListeFichiers(sources);
    fillViews();
}

void TTransfertForm::fillViews()
{
    // Setting the check states below emits itemChanged, which would otherwise write back to the
    // model during the rebuild.
    m_syncing = true;
    // Clearing deletes the old items, so no item pointer may be kept across a call to fillViews.
    m_tree->clear();
    m_table->setRowCount(0);
    const auto& nodes = m_model.Nodes();
    // Maps a node's index to its tree item. One pass is enough because the model adds a parent
    // before its children, so the parent's slot is already filled.
    std::vector<QTreeWidgetItem*> items(nodes.size(), nullptr);
    const QMimeDatabase mime;
    const auto tableRow = [&](const TTransferEntry& e) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(e.ticked ? Qt::Checked : Qt::Unchecked);
        tick->setData(kLinkRole, e.link);
        m_table->setItem(row, 0, tick);
        const QFileInfo info(e.path);
        m_table->setItem(row, 1, new QTableWidgetItem(info.fileName()));
        m_table->setItem(row, 2, new QTableWidgetItem(QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/'))));
        m_table->setItem(row, 3, new QTableWidgetItem(mime.mimeTypeForFile(info).comment()));
        // Whole kilobytes, rounded down but never below 1: 3000 bytes show as "2 Ko", 500 bytes as
        // "1 Ko".
        m_table->setItem(row, 4,
                         new QTableWidgetItem(QStringLiteral("%1 Ko").arg(std::max<qint64>(1, info.size() / 1024))));
        // A file that is gone has no valid date, and its cell stays empty.
        m_table->setItem(row, 5, new QTableWidgetItem(info.lastModified().isValid()
                                                          ? QLocale().toString(info.lastModified(), QLocale::ShortFormat)
                                                          : QString()));
        m_table->setItem(row, 6, new QTableWidgetItem(QString::number(e.link)));
    };
    const auto fileItem = [&](QTreeWidgetItem* parent, const TTransferEntry& e) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(1, e.text);
        item->setData(0, kLinkRole, e.link);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, e.ticked ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const TTransferNode& n = nodes[i];
        QTreeWidgetItem* parent = n.parent >= 0 ? items[size_t(n.parent)] : nullptr;
        // The project's node is its file's own entry.
        if (n.kind == TTransferKind::Project && !n.links.empty()) {
            // The first link becomes the node's own item, so the report and the picture groups
            // hang below the project file. The node's parent is the root, which gives fileItem the
            // parent it needs to attach the item to the tree.
            const TTransferEntry* e = m_model.Entry(n.links.front());
            items[i] = fileItem(parent, *e);
            tableRow(*e);
            for (size_t k = 1; k < n.links.size(); ++k) {
                fileItem(items[i], *m_model.Entry(n.links[k]));
                tableRow(*m_model.Entry(n.links[k]));
            }
            continue;
        }
        // A node without a parent must be attached to the widget itself, or it would not appear in
        // the tree.
        items[i] = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        items[i]->setText(1, n.caption);
        for (int link : n.links) {
            fileItem(items[i], *m_model.Entry(link));
            tableRow(*m_model.Entry(link));
        }
    }
    m_tree->expandAll();
    m_table->resizeColumnsToContents();
    m_count->setText(m_model.CountText());
    // Must be lowered on every way out of this method: while it is raised, the user's ticks are
    // ignored.
    m_syncing = false;
}

QTreeWidgetItem* TTransfertForm::treeItemOf(int link) const
{
    // A heading without a link reads as 0, which no entry uses, so looking up a real link never
    // returns a heading.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kLinkRole).toInt() == link)
            return *it;
    return nullptr;
}

int TTransfertForm::tableRowOf(int link) const
{
    for (int r = 0; r < m_table->rowCount(); ++r)
        if (m_table->item(r, 0) && m_table->item(r, 0)->data(kLinkRole).toInt() == link)
            return r;
    // No row holds this link; linkChanged then leaves the table alone.
    return -1;
}

void TTransfertForm::linkChanged(int link, bool ticked)
{
    // The model comes first because the count shown at the end is read from it. If link 3 is
    // unticked in the table, the model is updated, then the tree's item; the tree's signal finds
    // m_syncing raised and goes no further.
    m_model.SetTicked(link, ticked);
    m_syncing = true;
    if (QTreeWidgetItem* item = treeItemOf(link))
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    if (const int row = tableRowOf(link); row >= 0)
        m_table->item(row, 0)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_syncing = false;
    m_count->setText(m_model.CountText());
}

// Takes the same path as a click, so the model, both views and the count stay in step.
void TTransfertForm::SetTicked(int link, bool ticked) { linkChanged(link, ticked); }

QString TTransfertForm::CountText() const { return m_count->text(); }

void TTransfertForm::showPreview(const QString& path)
{
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap::fromImage(platform::ReadImageFile(path));
    // A file that cannot be read as a picture gives a null pixmap, and the previous preview is
    // cleared instead of staying beside the wrong file.
    if (path.isEmpty() || picture.isNull()) {
        m_preview->clear();
        return;
    }
    // Fitted to the label's size at this moment, with its proportions kept.
    m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TTransfertForm::AddFile(const QString& path)
{
    QString message;
    if (!m_model.AddUserFile(path, &message)) {
        ShowMessageEx(message, this);
        return false;
    }
    // The views are rebuilt whole. Earlier ticks survive because they live in the model, not in
    // the widgets.
    fillViews();
    return true;
}

void TTransfertForm::SetNature(TNature nature) { m_nature->setCurrentIndex(int(nature)); }
void TTransfertForm::SetLayout(TTransferLayout l) { m_layouts[int(l)]->setChecked(true); }
void TTransfertForm::SetIncludeReport(bool on) { m_report->setChecked(on); }
void TTransfertForm::SetRemarks(const QString& text) { m_remarks->setPlainText(text); }

TTransferLayout TTransfertForm::layout() const
{
    for (int i = 0; i < 3; ++i)
        if (m_layouts[i]->isChecked())
            return TTransferLayout(i);
    // The same layout as the one the constructor checks, used if no button is checked.
    return TTransferLayout::KeepFolders;
}

// The result tells accept() whether to close the window, not whether an archive was delivered.
bool TTransfertForm::Transfer()
{
    // 1. Only a saved project is archived.
    if (Hooks.modified && Hooks.modified()) {
        ShowMessageEx(kMustSave, this);
        // Nothing has been written, yet true closes the window; the message has told the user to
        // save the project first.
        return true;
    }
    // 2. to 5. The archive in the working folder.
    const TTransferLayout l = layout();
    QString error;
    // The empty path is tested first so that WriteArchive is never called with it; the message
    // then ends without a reason, as error is still empty.
    if (m_archive.isEmpty() ||
        !m_model.WriteArchive(m_archive, l, m_report->isChecked(), m_remarks->toPlainText(),
                              QDateTime::currentDateTime(), &error)) {
        ShowMessageEx(QStringLiteral("L'archive n'a pas pu être créée : %1").arg(error), this);
        return false;
    }
    // 6. Its delivery.
    const int nature = m_nature->currentIndex();
    if (nature == ntArchive) {
        QString filter = QStringLiteral("Fichier zip (*.zip)");
        // The second file type is offered for every layout except the full tree.
        if (l != TTransferLayout::FullTree)
            filter += QStringLiteral(";;Archive d'affaires Pravelo (*.afrbk)");
        // Asked again before the save dialog. Here false keeps the window open, although the
        // archive is already written in its working folder.
        if (Hooks.modified && Hooks.modified()) {
            ShowMessageEx(kMustSave, this);
            return false;
        }
        QString target = Hooks.chooseTarget
                             ? Hooks.chooseTarget(QFileInfo(m_model.ProjectFile()).absolutePath(),
                                                  m_model.ProposedArchiveName(l), filter)
                             : QString();
        // An empty target means the dialog was cancelled or no hook is set; the window stays open
        // with its ticks and remarks.
        if (target.isEmpty())
            return false;
        // If a folder is chosen, the archive keeps its own file name there: "/out" with the
        // archive "/tmp/job.zip" gives "/out/job.zip".
        if (QFileInfo(target).isDir())
            target = QDir(target).filePath(QFileInfo(m_archive).fileName());
        // If the copy fails the window stays open, so the user can press OK again and choose
        // another place.
        if (!platform::CopyFileAtomically(m_archive, target, &error)) {
            ShowMessageEx(QStringLiteral("Impossible de créer le fichier %1 : %2").arg(target, error), this);
            return false;
        }
        // Called only after a successful copy, with the final target rather than the working
        // archive.
        if (Hooks.logCreated)
            Hooks.logCreated(target);
        return true;
    }
    // Both mail choices come here, and the flag marks the one to support. A failure is reported
    // but still returns true, so the window closes; with no hook, nothing is sent and nothing is
    // said.
    if (Hooks.sendMail && !Hooks.sendMail(m_archive, nature == ntSupportMail))
        ShowMessageEx(QStringLiteral("Aucun programme de messagerie n'est disponible pour envoyer l'archive."), this);
    return true;
}

void TTransfertForm::accept()
{
    // On false the dialog is left as it is, so a cancelled or failed delivery can be tried again.
    if (Transfer())
        QDialog::accept();
}

} // namespace fer
