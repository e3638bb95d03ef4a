/*
 * Lets the user pick a project model from a folder tree and a list, with a preview. The first show
 * fills the tree and selects the remembered folder; a folder change refills the list, and a model
 * change reads the file again and chooses between a text and the summary and picture pages. The
 * tree nodes carry their full path, from which the model's file name is rebuilt with its caption.
 * JvTreeView1ItemIndex follows the selected folder and is kept from one run to the next by the
 * form placement. On OK, done() records the folder and the list item that the caller reads
 * afterwards.
 */
#include "settings/new_doc_form.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/picture_file.h"
#include "platform/settings/settings_store.h"
#include "settings/model_list.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Item data role under which each tree node keeps its full folder path; FolderOf reads it back.
constexpr int kPathRole = Qt::UserRole + 1;

} // namespace

// The dialog belongs to `owner`; with a null owner the caller has to delete it.
TNewDocFrm* TNewDocFrm::CreateDlg(QWidget* owner, const QString& repCfg, TSupplyPickList lists)
{
    return new TNewDocFrm(repCfg, std::move(lists), owner);
}

// Builds the widgets and the root node only; the folders are read on the first show or the first
// SelectFolder.
TNewDocFrm::TNewDocFrm(const QString& repCfg, TSupplyPickList lists, QWidget* owner)
    : QDialog(owner), FRepCfg(repCfg), FLists(std::move(lists))
{
    setWindowTitle(QStringLiteral("Nouvelle affaire à partir d'un modèle"));
    // cleanPath resolves the ".." in the text: "/app/Cfg" gives "/app/Template".
    FRootDirectory = QDir::cleanPath(QDir(repCfg).absoluteFilePath(QStringLiteral("../Template")));

    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    FTree->setIconSize(QSize(16, 16));

    FList = new QTreeWidget(this);
    FList->setRootIsDecorated(false);
    FList->setHeaderLabels({QStringLiteral("Modèle"), QStringLiteral("Taille"), QStringLiteral("Modifié le ")});

    auto* viewButtons = new QHBoxLayout;
    const QString viewNames[] = {QStringLiteral("Icônes"), QStringLiteral("Liste"), QStringLiteral("Détails")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(this);
        b->setText(viewNames[i]);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setChecked(i == 0);
        // The button's position is the style number SetViewStyle expects, so the order of
        // viewNames matters. `i` is captured by value because the loop variable is gone when the
        // click comes.
        connect(b, &QToolButton::clicked, this, [this, i] { SetViewStyle(i); });
        viewButtons->addWidget(b);
    }
    viewButtons->addStretch();

    auto* listSide = new QWidget(this);
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addLayout(viewButtons);
    listLayout->addWidget(FList);

    auto* preview = new QGroupBox(QStringLiteral("Aperçu"), this);
    auto* previewLayout = new QVBoxLayout(preview);
    FPreview = new QStackedWidget(preview);
    FPreviewText = new QLabel(QStringLiteral("<Aperçu non disponible>"), FPreview);
    // The caption is written between angle brackets, which must be shown as they are and not be
    // taken for markup.
    FPreviewText->setTextFormat(Qt::PlainText);
    FPreviewText->setAlignment(Qt::AlignCenter);
    // Kept aside because ModelChanged replaces the label's text and needs the first wording again.
    AucunApercuInitialCaption = FPreviewText->text();
    FPages = new QTabWidget(FPreview);
    FSummary = new QTreeWidget(FPages);
    FSummary->setColumnCount(2);
    FSummary->setHeaderHidden(true);
    FSummary->setRootIsDecorated(true);
    FPages->addTab(FSummary, QStringLiteral("Résumé"));
    auto* picturePage = new QStackedWidget(FPages);
    FPicture = new QLabel(picturePage);
    FPicture->setAlignment(Qt::AlignCenter);
    FPictureText = new QLabel(AucunApercuInitialCaption, picturePage);
    FPictureText->setTextFormat(Qt::PlainText);
    FPictureText->setAlignment(Qt::AlignCenter);
    picturePage->addWidget(FPicture);
    picturePage->addWidget(FPictureText);
    // ModelChanged fetches this page as widget(1) and casts it to a QStackedWidget, so it must
    // stay the second tab and keep that type.
    FPages->addTab(picturePage, QStringLiteral("Schéma"));
    FPreview->addWidget(FPreviewText);
    FPreview->addWidget(FPages);
    previewLayout->addWidget(FPreview);

    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(listSide);
    right->addWidget(preview);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(FTree);
    split->addWidget(right);
    split->setStretchFactor(1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addWidget(buttons);
    resize(760, 520);

    // The root node, for the models' root folder.
    auto* root = new QTreeWidgetItem(FTree, {QStringLiteral("Général")});
    // This node must remain top-level item 0: FillFolders attaches folders to it and FolderChanged
    // recognizes the root by it.
    root->setData(0, kPathRole, FRootDirectory);
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));

    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("NewDocFrm\\"), true);
    // Registered before Restore, so that the remembered index is in JvTreeView1ItemIndex by the
    // time FillFolders selects the folder.
    FPlacement->Store().AddInteger(QStringLiteral("DefautItemIndex"), 0,
                                   [this](int& v) { JvTreeView1ItemIndex = v; },
                                   [this] { return JvTreeView1ItemIndex; });
    FPlacement->Restore();

    // Connected after the root node and the restored values are in place, so that building the
    // dialog starts no preview.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { FolderChanged(); });
    connect(FList, &QTreeWidget::currentItemChanged, this, [this] { ModelChanged(); });
    // A click on the row that is already current does not change the current item; this connection
    // refreshes the preview in that case too.
    connect(FList, &QTreeWidget::itemClicked, this, [this] { ModelChanged(); });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    SetViewStyle(0);
}

TNewDocFrm::~TNewDocFrm()
{
    // No preview runs while the lists are torn down.
    Distroyed = true;
    // Saving here covers OK and Cancel alike, while the widgets and the index still exist.
    if (FPlacement)
        FPlacement->Save();
}

// ActiveMdl is set by done() and belongs to FList, so the caption is empty before OK and again
// after a change of folder.
QString TNewDocFrm::ActiveMdlCaption() const { return ActiveMdl ? ActiveMdl->text(0) : QString(); }

QString TNewDocFrm::FolderOf(QTreeWidgetItem* node) const
{
    return node ? node->data(0, kPathRole).toString() : QString();
}

void TNewDocFrm::SetViewStyle(int style)
{
    // Icons and list show the names only; details shows the three columns.
    const bool details = style == 2;
    FList->setHeaderHidden(!details);
    FList->setColumnHidden(1, !details);
    FList->setColumnHidden(2, !details);
    FList->setIconSize(style == 0 ? QSize(32, 32) : QSize(16, 16));
}

void TNewDocFrm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!FFilled) {
        // Set before the call, because FillFolders ends in SelectFolder, which would otherwise
        // call FillFolders again without end. It also keeps a later show from adding the folders
        // twice.
        FFilled = true;
        FillFolders();
    }
}

// nodes[i] is the node of the i-th folder listed. Parents come before their children, so
// nodes[f.Parent] already exists: for "A" (Parent -1) and "A/B" (Parent 0), A goes under the root
// and B under nodes[0].
void TNewDocFrm::FillFolders()
{
    QTreeWidgetItem* root = FTree->topLevelItem(0);
    std::vector<QTreeWidgetItem*> nodes;
    for (const TModelFolder& f : ModelFolders(FRootDirectory)) {
        QTreeWidgetItem* parent = f.Parent < 0 ? root : nodes[std::size_t(f.Parent)];
        auto* node = new QTreeWidgetItem(parent, {QFileInfo(f.Path).fileName()});
        node->setData(0, kPathRole, f.Path);
        node->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        nodes.push_back(node);
    }
    root->setExpanded(true);
    SelectFolder(JvTreeView1ItemIndex);
}

// The index counts nodes from top to bottom with the root as 0, collapsed branches included: for
// the root, A, A/B and C, index 3 is C. It is not a position in the ModelFolders list. An index
// out of range, such as a remembered one after folders were removed, falls back to the root.
void TNewDocFrm::SelectFolder(int index)
{
    if (!FFilled) {
        FFilled = true;
        FillFolders();
    }
    // The nodes in their order of display, the root first.
    std::vector<QTreeWidgetItem*> order;
    for (QTreeWidgetItemIterator it(FTree); *it; ++it)
        order.push_back(*it);
    QTreeWidgetItem* node = index >= 0 && index < int(order.size()) ? order[std::size_t(index)] : order.front();
    // setCurrentItem emits no signal for the node that is already current, so the list is refilled
    // directly.
    if (FTree->currentItem() == node)
        FolderChanged();
    else
        FTree->setCurrentItem(node);
}

void TNewDocFrm::FolderChanged()
{
    if (Distroyed)
        return;
    QTreeWidgetItem* node = FTree->currentItem();
    FList->clear();
    // The item it pointed to was deleted with the list; ActiveMdlCaption must not read it.
    ActiveMdl = nullptr;
    // With no current model, this puts the preview back to its initial text.
    ModelChanged();
    if (!node)
        return;
    const bool isRoot = node == FTree->topLevelItem(0);
    for (const TModelItem& m : ModelItems(FolderOf(node), isRoot)) {
        auto* item = new QTreeWidgetItem(FList, {m.Caption, m.Size, m.Modified});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }
    // Counted in the same order as in SelectFolder, so the stored index leads back to this node.
    int index = 0;
    for (QTreeWidgetItemIterator it(FTree); *it; ++it, ++index)
        if (*it == node)
            JvTreeView1ItemIndex = index;
}

// A row outside the list does nothing. The explicit ModelChanged refreshes the preview even if the
// row was already current.
void TNewDocFrm::SelectModel(int row)
{
    if (QTreeWidgetItem* item = FList->topLevelItem(row)) {
        FList->setCurrentItem(item);
        ModelChanged();
    }
}

// Ends in one of three states: the initial text without a model, the text of ModelPreviewText when
// no summary can be shown, or the summary and picture pages.
void TNewDocFrm::ModelChanged()
{
    if (Distroyed)
        return;
    QTreeWidgetItem* item = FList->currentItem();
    if (!item) {
        FPreviewText->setText(AucunApercuInitialCaption);
        FPreview->setCurrentWidget(FPreviewText);
        return;
    }
    // The caption is the file name without its extension: "Usine" in the current folder gives
    // "Usine.mdl". The empty model may be listed without a file, and then the summary simply says
    // it does not exist.
    const QString file = QDir(FolderOf(FTree->currentItem())).filePath(item->text(0) + QStringLiteral(".mdl"));
    const TModelSummary summary = ReadModelSummary(file, FLists);
    if (!summary.Current) {
        FPreviewText->setText(ModelPreviewText(summary, AucunApercuInitialCaption));
        FPreview->setCurrentWidget(FPreviewText);
        return;
    }
    ShowSummary(summary);
    const QString picture = ModelPicture(file);
    auto* picturePage = qobject_cast<QStackedWidget*>(FPages->widget(1));
    // No picture beside the model and a picture that cannot be read both give a null image, and so
    // the text in place of the picture.
    const QImage image = picture.isEmpty() ? QImage() : platform::ReadImageFile(picture);
    if (image.isNull()) {
        FPicture->clear();
        picturePage->setCurrentWidget(FPictureText);
    } else {
        // Fits the picture inside 360 by 240 with its proportions kept, enlarging small ones: 720
        // by 240 becomes 360 by 120, and 180 by 120 becomes 360 by 240.
        FPicture->setPixmap(QPixmap::fromImage(image).scaled(QSize(360, 240), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
        picturePage->setCurrentWidget(FPicture);
    }
    FPreview->setCurrentWidget(FPages);
}

// Value rows go under the last category row. The first row must be a category, since with a null
// group a row would belong to no tree.
void TNewDocFrm::ShowSummary(const TModelSummary& summary)
{
    FSummary->clear();
    QTreeWidgetItem* group = nullptr;
    for (const TModelSummaryRow& row : summary.Rows) {
        if (row.Category) {
            group = new QTreeWidgetItem(FSummary, {row.Caption});
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
            QFont f = group->font(0);
            f.setBold(true);
            group->setFont(0, f);
        } else {
            new QTreeWidgetItem(group, {row.Caption, row.Value});
        }
    }
    // Done once all the rows are in, so that the width fits the longest caption.
    FSummary->expandAll();
    FSummary->resizeColumnToContents(0);
}

// OK, Cancel and a double click all pass here. Cancel leaves PathMdl and ActiveMdl untouched.
void TNewDocFrm::done(int r)
{
    if (r == QDialog::Accepted) {
        // OK only with a model chosen.
        QTreeWidgetItem* item = FList->currentItem();
        if (!item)
            return;
        ActiveMdl = item;
        QString folder = FolderOf(FTree->currentItem());
        // Adds the separator only where it is missing: "/app/Template" becomes "/app/Template/",
        // while a path such as "C:/" stays as it is.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        PathMdl = folder;
    }
    QDialog::done(r);
}

// `folder` and `model` change only on OK. They are copied while the form still exists, and `model`
// has no extension, so the file is folder + model + ".mdl".
bool ChooseNewDocTemplate(QWidget* owner, const QString& repCfg, const TSupplyPickList& lists, QString& folder,
                          QString& model)
{
    TNewDocFrm form(repCfg, lists, owner);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return false;
    folder = form.PathMdl;
    model = form.ActiveMdlCaption();
    return true;
}

} // namespace fer
