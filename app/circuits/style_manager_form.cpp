/*
 * Runs the style manager dialog: a tree of styles on the left, the diagram preview and description
 * of the current style on the right, and buttons that create, modify, delete, reorder and organise
 * styles. The current style is a number held in m_model; a selection in the tree is turned into
 * that number through its full name, and ShowStyle then refreshes preview, description and buttons
 * from the model. The edits go through the model first, after which the tree is refilled and the
 * style selected again by caption, since a change can shift the numbers.
 */
#include "circuits/style_manager_form.h"

#include "helpers/project_caption.h"

#include "circuits/style_chooser.h"
#include "circuits/style_description.h"
#include "circuits/style_editor_form.h"
#include "circuits/style_favourites_form.h"
#include "circuits/style_organiser_form.h"
#include "circuits/style_service.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "services/help_requests.h"
#include "symbols/symbols.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The preview of a style's diagram: column c is circuit c, row r its symbol r.
class TPreviewDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the model and no copy of a style, so each paint draws the style that is
    // current at that moment.
    TPreviewDelegate(const TSymboles* library, const TStylesFormModel& model, QObject* parent)
        : QStyledItemDelegate(parent), m_library(library), m_model(model)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TDessin& d = m_model.LeStyle().ExSchema;
        // The table counts from 0, the circuits from 1: with m_NbCir at 2, column 2 becomes
        // circuit 3 and stays unpainted.
        const int c = index.column() + 1, r = index.row() + 1;
        if (c > d.m_NbCir)
            return;
        painter->fillRect(option.rect, option.palette.color(QPalette::Midlight));
        // Codes 0 and 255 draw no symbol, and neither does a null library; the cell then shows its
        // background alone.
        const std::uint8_t code = d.Symboles[c - 1][r - 1];
        if (!m_library || code == 0 || code == 255)
            return;
        // The clip set for this cell must not reach the next ones, hence the save and restore; a
        // symbol may run two pixels over the cell's edges.
        painter->save();
        painter->setClipRect(option.rect.adjusted(-2, -2, 2, 2));
        m_library->GetSymb(code).Draw(*painter, option.rect, true, option.palette.color(QPalette::Dark).darker());
        painter->restore();
    }

private:
    const TSymboles* m_library;
    const TStylesFormModel& m_model;
};

// The sibling `tag` places away under the same parent, or among the top-level items when there is
// no parent. It never crosses into another group: beyond either end, or for a null item, the
// result is null.
QTreeWidgetItem* Neighbour(QTreeWidgetItem* item, int tag)
{
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* view = item->treeWidget();
    const int i = parent ? parent->indexOfChild(item) : view->indexOfTopLevelItem(item);
    const int j = i + tag;
    const int n = parent ? parent->childCount() : view->topLevelItemCount();
    if (j < 0 || j >= n)
        return nullptr;
    return parent ? parent->child(j) : view->topLevelItem(j);
}

} // namespace

// When set, ShowStylesManager hands the form to this function instead of running it as a modal
// dialog.
std::function<void(TStylesForm& form)>& StylesFormHook()
{
    static std::function<void(TStylesForm&)> hook;
    return hook;
}

// When set, it is called by BtnOrganiserClick in place of OrganiseStyleFiles.
std::function<void(QWidget* owner, TProjectDocument* curDoc)>& StylesOrganiser()
{
    static std::function<void(QWidget*, TProjectDocument*)> organiser;
    return organiser;
}

// The widgets are all created before the signals are connected, and the list is filled last:
// filling it can already run SelectionChanged, which touches the preview, the description and the
// buttons.
TStylesForm::TStylesForm(QWidget* owner, TProjectDocument* curDoc, TStyleDef& styles, const TSymboles* symboles)
    : QDialog(owner), FCurDoc(curDoc), m_model(styles), FSymboles(symboles)
{
    setObjectName(QStringLiteral("StylesForm"));
    setWindowTitle(CaptionForProject(QStringLiteral("Styles de circuits"), curDoc ? curDoc->FileName() : QString()));
    setProperty(kHelpContextProperty, 4002);

    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    auto* head = new QHBoxLayout;
    auto* listLabel = new QLabel(QStringLiteral("Liste des s&tyles:"), left);
    head->addWidget(listLabel);
    head->addStretch();
    SB_FoldUp = new QToolButton(left);
    SB_FoldUp->setObjectName(QStringLiteral("SB_FoldUp"));
    SB_FoldUp->setArrowType(Qt::UpArrow);
    SB_FoldDown = new QToolButton(left);
    SB_FoldDown->setObjectName(QStringLiteral("SB_FoldDown"));
    SB_FoldDown->setArrowType(Qt::DownArrow);
    head->addWidget(SB_FoldUp);
    head->addWidget(SB_FoldDown);
    leftLayout->addLayout(head);
    FChoixStyle = new TChoixStyleFrm(left, curDoc, &styles);
    FChoixStyle->Edition = true;
    FChoixStyle->EditingMask = true;
    leftLayout->addWidget(FChoixStyle, 1);
    // The mnemonic of the label (Alt+T) moves the focus to the tree.
    listLabel->setBuddy(FChoixStyle->JvListView1);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    auto* previewBox = new QGroupBox(QStringLiteral("Aperçu schéma"), right);
    auto* previewLayout = new QVBoxLayout(previewBox);
    StylePreview = new QTableWidget(10, 9, previewBox);
    StylePreview->setObjectName(QStringLiteral("StylePreview"));
    StylePreview->horizontalHeader()->setVisible(false);
    StylePreview->verticalHeader()->setVisible(false);
    StylePreview->setShowGrid(false);
    StylePreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StylePreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StylePreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StylePreview->setSelectionMode(QAbstractItemView::NoSelection);
    // A view does not take ownership of its delegate, so the table is made its parent to have it
    // deleted.
    StylePreview->setItemDelegate(new TPreviewDelegate(symboles, m_model, StylePreview));
    for (int i = 0; i < 9; ++i)
        StylePreview->setColumnWidth(i, 28);
    for (int i = 0; i < 10; ++i)
        StylePreview->setRowHeight(i, 28);
    previewLayout->addWidget(StylePreview);
    rightLayout->addWidget(previewBox, 2);
    auto* descBox = new QGroupBox(QStringLiteral("Description"), right);
    auto* descLayout = new QVBoxLayout(descBox);
    DescMemo = new QTextEdit(descBox);
    DescMemo->setObjectName(QStringLiteral("DescMemo"));
    DescMemo->setReadOnly(true);
    descLayout->addWidget(DescMemo);
    rightLayout->addWidget(descBox, 1);
    layout->addWidget(splitter, 1);

    auto* buttons = new QVBoxLayout;
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("BtnFermer"));
    fermer->setDefault(true);
    BtnNouveau = new QPushButton(QStringLiteral("Nouveau"), this);
    BtnNouveau->setObjectName(QStringLiteral("BtnNouveau"));
    BtnModifier = new QPushButton(QStringLiteral("Modifier"), this);
    BtnModifier->setObjectName(QStringLiteral("BtnModifier"));
    BtnSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
    BtnOrganiser = new QPushButton(QStringLiteral("Organiser"), this);
    BtnOrganiser->setObjectName(QStringLiteral("BtnOrganiser"));
    Favoris = new QPushButton(QStringLiteral("Favoris"), this);
    Favoris->setObjectName(QStringLiteral("Favoris"));
    auto* aide = new QPushButton(QStringLiteral("Aide"), this);
    for (QPushButton* b : {fermer, BtnNouveau, BtnModifier, BtnSupprimer, BtnOrganiser, Favoris, aide})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNouveau, &QPushButton::clicked, this, &TStylesForm::BtnNouveauClick);
    connect(BtnModifier, &QPushButton::clicked, this, &TStylesForm::BtnModifierClick);
    connect(BtnSupprimer, &QPushButton::clicked, this, &TStylesForm::BtnSupprimerClick);
    connect(BtnOrganiser, &QPushButton::clicked, this, &TStylesForm::BtnOrganiserClick);
    connect(Favoris, &QPushButton::clicked, this, &TStylesForm::FavorisClick);
    connect(aide, &QPushButton::clicked, this, [] { ShowHelpContext(4002); });
    connect(SB_FoldUp, &QToolButton::clicked, this, [this] { ActStyleUpDownExecute(-1); });
    connect(SB_FoldDown, &QToolButton::clicked, this, [this] { ActStyleUpDownExecute(1); });
    connect(FChoixStyle->JvListView1, &QTreeWidget::currentItemChanged, this, [this] { SelectionChanged(); });
    // A double click does not depend on BtnModifier being enabled, so BtnModifierClick makes the
    // checks itself.
    connect(FChoixStyle->JvListView1, &QTreeWidget::itemDoubleClicked, this, [this] { BtnModifierClick(); });

    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("StylesForm\\"), true);
    // The default size comes before Restore, which would otherwise have its restored size
    // overwritten.
    resize(880, 520);
    m_placement->Restore();

    // Without the program's favourites table the favourites cannot be organised.
    try {
        platform::SqlConnection* c = ProgramFavouritesConnection();
        // A missing connection is thrown to reach the same handler as a failing open or query.
        if (!c)
            throw std::runtime_error("StylesFavoris");
        if (!c->isOpen())
            c->open();
        // The result is not used: the query only shows whether the table can be read.
        c->select(QStringLiteral("SELECT * FROM StylesFavoris ORDER BY [Position];"));
    } catch (const std::exception&) {
        Favoris->setEnabled(false);
    }
    FChoixStyle->SetGroupView(true);
    FChoixStyle->UpdateStyleListe(QString());
    // An empty list selects nothing and leaves the model's number as it was; ShowStyle still runs,
    // to set the buttons.
    if (FChoixStyle->VisibleCount() > 0) {
        FChoixStyle->SelectStyle(QString());
        m_model.SetCurStNo(std::max(1, m_model.NumberOf(SelectedFullName())));
    }
    ShowStyle();
}

// Defined here, where form_placement.h gives the complete type that destroying m_placement needs.
TStylesForm::~TStylesForm() = default;

// The name the model looks styles up by: the second column, or the first when the second is empty.
// It is empty without a current item and on a group heading, that is an item of negative group
// with children.
QString TStylesForm::SelectedFullName() const
{
    QTreeWidgetItem* item = FChoixStyle->JvListView1->currentItem();
    if (!item || (TChoixStyleFrm::GroupOf(item) < 0 && item->childCount() > 0))
        return {};
    return item->text(1).isEmpty() ? item->text(0) : item->text(1);
}

void TStylesForm::SelectStyle(const QString& caption)
{
    FChoixStyle->SelectStyle(caption);
    // Called directly as well, because the tree sends no signal when the item was already the
    // current one.
    SelectionChanged();
}

void TStylesForm::ShowStyle()
{
    // Base kind 0 marks a record without a style, for which there is nothing to describe.
    if (m_model.LeStyle().BaseStd != 0)
        DescMemo->setPlainText(DecritStyle(m_model.LeStyle()).join(QLatin1Char('\n')));
    else
        DescMemo->clear();
    // The table's own items do not change with the style, so the repaint has to be requested for
    // the delegate to read the model again.
    StylePreview->viewport()->update();
    UpdateButtons();
}

// Derives the state of the buttons from the model and the tree selection, so it must run after
// either changes; ShowStyle sees to that.
void TStylesForm::UpdateButtons()
{
    const bool user = TStylesFormModel::IsUserStyle(m_model.CurStNo());
    const bool forbidden = m_model.Styles().CreationStyleInterdite();
    BtnModifier->setEnabled(user && !forbidden);
    BtnSupprimer->setEnabled(user);
    BtnNouveau->setEnabled(m_model.CanCreate());
    BtnOrganiser->setEnabled(!forbidden);
    SB_FoldUp->setEnabled(ActStyleUpUpdate());
    SB_FoldDown->setEnabled(ActStyleDownUpdate());
}

// Reached from the tree's signal and from the methods that refill the list. A heading or an
// unknown name gives no positive number: the current style then stays and is shown again.
void TStylesForm::SelectionChanged()
{
    FChoixStyle->FStyleChoisi = true;
    const int number = m_model.NumberOf(SelectedFullName());
    if (number > 0 && number != m_model.CurStNo())
        m_model.SetCurStNo(number);
    ShowStyle();
}

// Only -2 selects the former caption again; with another value the selection is the one
// UpdateStyleListe leaves. The caption is read first, since refilling may replace the items.
void TStylesForm::RefreshList(int selectIndex)
{
    QTreeWidgetItem* item = FChoixStyle->JvListView1->currentItem();
    const QString caption = item ? item->text(0) : QString();
    FChoixStyle->UpdateStyleListe(caption);
    if (selectIndex == -2)
        FChoixStyle->SelectStyle(caption);
    SelectionChanged();
}

// PrepareNew makes a style from the selected one, the editor works on it, and then exactly one of
// CancelNew and CommitNew closes the operation. A new path out of this method has to keep that
// pairing.
void TStylesForm::BtnNouveauClick()
{
    const QString base = SelectedFullName();
    const int number = m_model.NumberOf(base);
    if (base.isEmpty() || number <= 0 || !m_model.CanCreate())
        return;
    std::unique_ptr<TStyle> style = m_model.PrepareNew(number, base);
    TStyleEditorOwner owner{m_model.LstStyles(), m_model.FileSty(), &m_model.Styles(), FCurDoc, FSymboles};
    bool defaultOpts = false;
    if (!RunStyleEditor(this, *style, true, owner, &defaultOpts)) {
        m_model.CancelNew();
        return;
    }
    // A failed write is reported, but the list is still refilled and the selection renewed.
    if (!m_model.CommitNew(*style, defaultOpts))
        ShowMessageEx(QStringLiteral("Erreur d'écriture du fichier de styles %1").arg(m_model.FileSty()), this);
    // The identifier is taken from the style after the editor has run, so that a name entered
    // there is the one selected.
    FChoixStyle->UpdateStyleListe(style->StyleIdent.text());
    FChoixStyle->SelectStyle(style->StyleIdent.text());
    SelectionChanged();
}

void TStylesForm::BtnModifierClick()
{
    if (!m_model.CanModify() || m_model.Styles().CreationStyleInterdite())
        return;
    // The editor gets a copy, so that cancelling, or confirming without a change, leaves the
    // model's style untouched.
    auto copy = std::make_unique<TStyle>(m_model.LeStyle());
    TStyleEditorOwner owner{m_model.LstStyles(), m_model.FileSty(), &m_model.Styles(), FCurDoc, FSymboles};
    bool modified = false;
    if (!RunStyleEditor(this, *copy, false, owner, nullptr, &modified) || !modified)
        return;
    if (!m_model.CommitModify(*copy))
        ShowMessageEx(QStringLiteral("Erreur d'écriture du fichier de styles %1").arg(m_model.FileSty()), this);
    // -1 skips the selection by the old caption: the identifier may have been edited, so the style
    // is selected by its new one just below.
    RefreshList(-1);
    FChoixStyle->SelectStyle(copy->StyleIdent.text());
    SelectionChanged();
}

void TStylesForm::BtnSupprimerClick()
{
    QTreeWidgetItem* item = FChoixStyle->JvListView1->currentItem();
    if (!item)
        return;
    if (MessageDlgEx(QStringLiteral("Supprimer le style '%1'").arg(item->text(0)), mtConfirmation, mbYes | mbNo, 0, this) !=
        mrYes)
        return;
    const int number = m_model.CurStNo();
    // Built-in styles, numbers 1 to 15, are never deleted.
    if (!TStylesFormModel::IsUserStyle(number))
        return;
    // The item that takes the deleted one's place, else the last one.
    QTreeWidgetItem* next = Neighbour(item, 1);
    if (!next)
        next = Neighbour(item, -1);
    // Kept as text, because the item may not survive the refill. An only child has no neighbour
    // and gives an empty caption, as in the constructor's first selection.
    const QString nextCaption = next ? next->text(0) : QString();
    if (!m_model.Delete(number))
        return;
    FChoixStyle->UpdateStyleListe(nextCaption);
    FChoixStyle->SelectStyle(nextCaption);
    // Set directly, as SelectionChanged skips a number equal to the current one: once style 17 is
    // deleted, the style that follows it can itself be number 17.
    m_model.SetCurStNo(std::max(1, m_model.NumberOf(SelectedFullName())));
    ShowStyle();
}

// The rank among the user styles, from 1, of the style a move would change places with; a result
// below 1 means there is none. Callers have to check the upper end, which the ungrouped branch
// leaves open.
int TStylesForm::NeighbourPosition(int tag) const
{
    // Without groups the neighbour is the next number: style 17 moved up gives 17 - 15 - 1 = 1,
    // the rank of style 16.
    if (!FChoixStyle->GroupView())
        return m_model.CurStNo() - kBuiltInStyleCount + tag;
    QTreeWidgetItem* item = FChoixStyle->JvListView1->currentItem();
    if (!item || TChoixStyleFrm::GroupOf(item) <= 0)
        return 0;
    // In group view the neighbour is the one seen on screen, whose number may be further off: from
    // style 17 to a next item numbered 20, the rank is 5.
    QTreeWidgetItem* other = Neighbour(item, tag);
    if (!other)
        return 0;
    const QString full = other->text(1).isEmpty() ? other->text(0) : other->text(1);
    return m_model.NumberOf(full) - kBuiltInStyleCount;
}

bool TStylesForm::ActStyleUpUpdate() const
{
    if (!TStylesFormModel::IsUserStyle(m_model.CurStNo()))
        return false;
    return NeighbourPosition(-1) >= 1;
}

bool TStylesForm::ActStyleDownUpdate() const
{
    if (!TStylesFormModel::IsUserStyle(m_model.CurStNo()))
        return false;
    // With three user styles, style 18 moving down without groups gives rank 4, above the count,
    // so the move is refused.
    const int p = NeighbourPosition(1);
    return p >= 1 && p <= const_cast<TStylesFormModel&>(m_model).UserStyleCount();
}

void TStylesForm::ActStyleUpDownExecute(int tag)
{
    // The sign of `tag` picks the check, the same one that enables the button.
    if (tag < 0 ? !ActStyleUpUpdate() : !ActStyleDownUpdate())
        return;
    QTreeWidgetItem* item = FChoixStyle->JvListView1->currentItem();
    const QString caption = item ? item->text(0) : QString();
    // Both arguments are ranks, not style numbers: moving style 17 up over 16 is Swap(2, 1).
    if (!m_model.Swap(m_model.CurStNo() - kBuiltInStyleCount, NeighbourPosition(tag)))
        return;
    FChoixStyle->UpdateStyleListe(caption);
    FChoixStyle->SelectStyle(caption);
    // The caption still names the moved style but its number has changed, so it is looked up anew.
    m_model.SetCurStNo(std::max(1, m_model.NumberOf(SelectedFullName())));
    ShowStyle();
}

void TStylesForm::BtnOrganiserClick()
{
    if (StylesOrganiser())
        StylesOrganiser()(this, FCurDoc);
    else
        OrganiseStyleFiles(this, FCurDoc);
    // The organiser may have changed the style files, so the order matters: drop the loaded lists,
    // set the file up again, rebuild the names, and only then refill the tree, whose selection is
    // looked up in the model.
    m_model.Styles().ResetStyleLists();
    m_model.Styles().InitFileStyle();
    m_model.RebuildNames();
    RefreshList();
}

void TStylesForm::FavorisClick()
{
    // Passed as null, as this dialog has no grouping flag to share.
    bool* grouping = nullptr;
    OrganiserStylesFavoris(this, m_model.Styles(), grouping);
    RefreshList();
}

// Accepting, rejecting and closing a visible dialog all end here, so the lists are reset and the
// placement saved whichever way it is left.
void TStylesForm::done(int r)
{
    m_model.Styles().ResetStyleLists();
    m_placement->Save();
    QDialog::done(r);
}

bool ShowStylesManager(QWidget* owner, TProjectDocument* curDoc, TStyleDef& styles, const TSymboles* symboles)
{
    TStylesForm form(owner, curDoc, styles, symboles);
    if (StylesFormHook()) {
        StylesFormHook()(form);
        // The hook replaces the modal loop, so done is called by hand to reset the lists and save
        // the placement as a normal closing would.
        form.done(QDialog::Accepted);
    } else {
        platform::ExecDialog(form);
    }
    // True whatever the dialog's outcome; it does not tell whether a style changed.
    return true;
}

} // namespace fer
