/*
 * Runs the dialog in which a table document's contents, columns, sheet layout and borders are
 * chosen. ConfigureTableDocument opens the database, builds a TTableComposition on it and executes
 * the form over that composition. The composition holds the state: handlers pass each choice to
 * it, and the widgets that depend on the choice are then refilled from it. While m_filling is set,
 * the handlers of the kind, cost and route choices ignore signals, so filling those widgets is not
 * taken for user input. Borders are kept apart in m_borders until accept hands them to Save;
 * cancelling closes the form without that call.
 */
#include "print/documents/compose_tab_form.h"

#include "controls/button_groups.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "print/documents/logfont_blob.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/metafile/gdi_types.h"
#include "print/documents/document_database.h"
#include "print/documents/field_list_interaction.h"
#include "print/documents/read_only_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

// The border preview: a table of four cells whose lines a click reaches.
class TBorderPreview : public QWidget {
public:
    // The editor is held by reference and must outlive the painting and clicks of this widget; the
    // form passes its own m_borders.
    TBorderPreview(TTableBorderEditor& editor, QWidget* parent) : QWidget(parent), m_editor(editor)
    {
        setMinimumSize(220, 140);
    }
    // Called after a click that the editor reports as taken; it may be left empty.
    std::function<void()> Changed;

protected:
    // Draws from the editor's current state each time, so a change of style or selection needs
    // only an update() to show.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The 15 pixel margin leaves room around the outer frame. At the minimum size of 220 by
        // 140 the table is 190 by 110, with its inner lines crossing at x = 110 and y = 70.
        const QRect t(15, 15, width() - 30, height() - 30);
        const int mx = t.left() + t.width() / 2, my = t.top() + t.height() / 2;
        // Turns a line's style, colour and element bit into a pen. The style code is an index into
        // the table below, in the same order as the style box of buildBordersTab; codes above 7
        // are capped to the last entry so that they cannot read past it.
        auto pen = [&](uint8_t style, uint32_t colour, uint8_t element) {
            static const Qt::PenStyle styles[] = {Qt::NoPen,     Qt::DotLine,        Qt::DotLine,   Qt::DashLine,
                                                  Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine, Qt::SolidLine};
            // Colours keep red in the low byte: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
            // Codes 6 and 7 are both solid, and only the width of 3 sets 7 apart.
            QPen result(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)),
                        style == 7 ? 3 : 1, styles[std::min<int>(style, 7)]);
            // Selection is a set of element bits, so several lines can be blue at once; blue
            // replaces the stored colour on the screen only.
            if (m_editor.Selection & element)
                result.setColor(Qt::blue);
            return result;
        };
        p.setPen(pen(m_editor.TypBord, m_editor.ClBord, TTableBorderEditor::elBorder));
        p.drawRect(t);
        p.setPen(pen(m_editor.TypVLine, m_editor.ClVLine, TTableBorderEditor::elVertical));
        p.drawLine(mx, t.top(), mx, t.bottom());
        p.setPen(pen(m_editor.TypHLine, m_editor.ClHLine, TTableBorderEditor::elHorizontal));
        p.drawLine(t.left(), my, t.right(), my);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The editor does the hit test from the point and the widget's size, with Shift passed as
        // a flag. The geometry drawn in paintEvent and the one the editor assumes have to agree,
        // so change them together.
        if (m_editor.Click(e->position().toPoint(), size(), e->modifiers() & Qt::ShiftModifier)) {
            update();
            if (Changed)
                Changed();
        }
    }

private:
    TTableBorderEditor& m_editor;
};

namespace {

// The face name in a stored font blob, or an empty text when the blob does not hold a font.
QString fontText(const QVariant& blob)
{
    const auto font = LogFontFromBlob(blob.toByteArray());
    return font ? font->FaceName : QString();
}

} // namespace

// Works in a fixed order: build all the tabs, add those that fit the model, hide the parts of the
// kind tab that do not apply, then fill the widgets from the composition. The composition is held
// by reference and must outlive the form.
TComposeTabForm::TComposeTabForm(TTableComposition& composition, bool locked, QWidget* parent)
    : QDialog(parent), m_comp(composition), m_borders(composition.BorderParams())
{
    setObjectName(QStringLiteral("ComposeTabForm"));
    setWindowTitle(QStringLiteral("Composition du tableau"));
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ComposeTabForm\\"), true);
    // Set before any tab is built, because the setChecked calls further down emit toggled and
    // would otherwise write the loaded values back as if the user had chosen them.
    m_filling = true;
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    // All six are built whatever the model is, since code such as updateSeparator and the hiding
    // of m_options below reaches their widgets even when the tab is never added.
    m_kindTab = buildKindTab();
    m_costTab = buildCostTab();
    m_routeTab = buildRouteTab();
    m_fieldsTab = buildFieldsTab();
    m_sheetTab = buildSheetTab();
    m_bordersTab = buildBordersTab();
    const int modele = m_comp.Modele();
    // At most one tab of the model's own comes before the three common ones. A locked document, or
    // a model other than 4, 13, 14 and 17, starts directly with the common tabs.
    if (!locked) {
        if (modele == 13 || modele == 4)
            m_tabs->addTab(m_kindTab, modele == 4 ? QStringLiteral("Présentation") : QStringLiteral("Nomenclature"));
        else if (modele == 14)
            m_tabs->addTab(m_costTab, QStringLiteral("Déboursé"));
        else if (modele == 17)
            m_tabs->addTab(m_routeTab, QStringLiteral("Cheminements"));
    }
    m_tabs->addTab(m_fieldsTab, QStringLiteral("Champs"));
    m_tabs->addTab(m_sheetTab, QStringLiteral("Feuille"));
    m_tabs->addTab(m_bordersTab, QStringLiteral("Bordures"));
    m_buttons = new QDialogButtonBox(this);
    m_buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    // A database that cannot be written is browsed only.
    Button(QStringLiteral("OK"))->setEnabled(!m_comp.ReadOnly());

    // The showing: by kind.
    if (modele == 13) {
        // Models 13 and 4 share the kind tab, and each hides the other's half. The parent of the
        // first option box holds all three boxes, so hiding it hides them together.
        m_options[0]->parentWidget()->setVisible(false);
        syncBillBoxes();
        m_total->setChecked(m_comp.Total());
    } else if (modele == 4) {
        m_billGroup->setVisible(false);
        m_cumul->setVisible(false);
        for (int bit = 0; bit < 3; ++bit)
            m_options[size_t(bit)]->setChecked(m_comp.CircuitOption(bit));
        // The circuit table opens on its columns even though its own tab stands before them.
        if (locked || m_tabs->indexOf(m_fieldsTab) >= 0)
            m_tabs->setCurrentWidget(m_fieldsTab);
    } else {
        m_options[0]->parentWidget()->setVisible(false);
    }
    m_title->setText(m_comp.TitleText());
    // The tree and the list can be filled only now that buildFieldsTab has created them; the
    // update calls after them read the same composition state.
    fillCategoryTree();
    fillFieldList();
    updateSeparator();
    updateTabs();
    updateActions();
    // From here on the guarded handlers treat a signal as the user's choice.
    m_filling = false;
    resize(720, 520);
    // Comes after resize, so that 720 by 520 is only the starting size and does not overwrite what
    // the restore applies.
    m_placement->Restore();
}

TComposeTabForm::~TComposeTabForm() = default;

// Searches the buttons of the whole form by exact caption and gives the first match, or null when
// there is none. The constructor uses the result for "OK" without a check, so that caption must
// stay the same in both places.
QPushButton* TComposeTabForm::Button(const QString& caption) const
{
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// The column name also becomes the group's object name. The stored index is clamped to the list:
// with three items, -1 shows as 0 and 9 shows as 2. The clamped index is only shown, not written
// back. `items` must not be empty, or the clamp's upper bound would fall below its lower one.
TRadioGroupEx* TComposeTabForm::radioGroup(const QString& title, const QStringList& items, const QString& column,
                                           std::function<void(int)> chosen)
{
    // Created without a parent; the layout the caller puts it into supplies one.
    auto* group = new TRadioGroupEx;
    group->setObjectName(column);
    group->SetCaption(title);
    group->SetItems(items);
    // The stored index, an empty or unknown choice taken as the first.
    group->SetItemIndex(std::clamp(m_comp.IntValue(column), 0, int(items.size()) - 1));
    // Assigned after the index is set, and guarded by m_filling for the later times when code sets
    // the index again, as updateSeparator does.
    group->OnClick = [this, chosen = std::move(chosen)](TButtonGroupEx* g) {
        if (!m_filling)
            chosen(g->ItemIndex());
    };
    return group;
}

// Holds the bill's boxes on the left, with the grouping, separator and circuit options on the
// right. Both models that use the tab get all of it, and the constructor hides what does not
// apply.
QWidget* TComposeTabForm::buildKindTab()
{
    auto* tab = new QWidget;
    auto* l = new QHBoxLayout(tab);
    m_billGroup = new QGroupBox(QStringLiteral("Nomenclature"), tab);
    auto* bl = new QVBoxLayout(m_billGroup);
    const QStringList boxes{QStringLiteral("Câbles"),
                            QStringLiteral("Câbles circuits associés"),
                            QStringLiteral("Protections"),
                            QStringLiteral("Appareils circuits associés"),
                            QStringLiteral("Canalisations préfabriquées"),
                            QStringLiteral("Récepteurs"),
                            QStringLiteral("Cheminements")};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(boxes[i], m_billGroup);
        m_billBoxes[size_t(i)] = box;
        bl->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_filling)
                return;
            // The composition decides what a toggle leads to, so all seven boxes are read back
            // from it, and the tree is refilled because the categories on offer depend on the
            // boxes.
            m_comp.ToggleBillBox(i, on);
            syncBillBoxes();
            fillCategoryTree();
        });
    }
    // The user cannot toggle the last box; it only shows the state that syncBillBoxes reads from
    // the composition.
    m_billBoxes[6]->setEnabled(false);
    m_total = new QCheckBox(QStringLiteral("Afficher le total"), m_billGroup);
    bl->addWidget(m_total);
    connect(m_total, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_comp.SetTotal(on);
    });
    l->addWidget(m_billGroup);

    auto* right = new QVBoxLayout;
    m_cumul = radioGroup(QStringLiteral("Cumul"), {QStringLiteral("Pour l'affaire"), QStringLiteral("Par tableau")},
                         QStringLiteral("TypeCumul"), [this](int id) {
                             // The cumulation is stored first, since updateSeparator then asks the
                             // composition whether a separator can still be chosen.
                             m_comp.SetCumul(id);
                             updateSeparator();
                         });
    right->addWidget(m_cumul);
    m_separator = radioGroup(QStringLiteral("Séparateur"),
                             {QStringLiteral("Aucun"), QStringLiteral("Saut de ligne"), QStringLiteral("Saut de page")},
                             QStringLiteral("SeparateurTable"),
                             [this](int id) { m_comp.SetValue(QStringLiteral("SeparateurTable"), id); });
    right->addWidget(m_separator);
    auto* options = new QWidget(tab);
    auto* ol = new QVBoxLayout(options);
    const QStringList captions{QStringLiteral("Traiter les circuits associés"),
                               QStringLiteral("Traiter les circuits non calculés"),
                               QStringLiteral("Traiter les sources comme des circuits")};
    for (int bit = 0; bit < 3; ++bit) {
        auto* box = new QCheckBox(captions[bit], options);
        m_options[size_t(bit)] = box;
        ol->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, bit](bool on) {
            if (m_filling)
                return;
            // All three boxes are read back after the change, so they show what the composition
            // kept. m_filling is raised meanwhile, or each setChecked that alters a box would
            // enter this handler again.
            m_comp.SetCircuitOption(bit, on);
            m_filling = true;
            for (int b = 0; b < 3; ++b)
                m_options[size_t(b)]->setChecked(m_comp.CircuitOption(b));
            m_filling = false;
        });
    }
    right->addWidget(options);
    right->addStretch();
    // Adding the nested layout to one that belongs to the tab also gives the groups inside it the
    // tab as their parent.
    l->addLayout(right);
    return tab;
}

QWidget* TComposeTabForm::buildCostTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    m_cost = radioGroup(QStringLiteral("Déboursé"),
                        {QStringLiteral("Câbles"), QStringLiteral("Câbles et accessoires"),
                         QStringLiteral("Protections"), QStringLiteral("Canalisations préfabriquées"),
                         QStringLiteral("Récepteurs"), QStringLiteral("Cheminements")},
                        QStringLiteral("TypePrix"), [this](int id) {
                            m_comp.SetCostKind(id);
                            fillCategoryTree();
                        });
    // "Câbles et accessoires" and "Cheminements" are not offered.
    m_cost->SetShowMaskedItems(false);
    // Mask bits count from 0 like the items: bits 1 and 5 give 2 + 32 = 34, which stands for the
    // second and sixth captions.
    m_cost->SetLstMask(Int64ToLstMask((1 << 1) | (1 << 5)));
    l->addWidget(m_cost);
    l->addStretch();
    return tab;
}

QWidget* TComposeTabForm::buildRouteTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    m_route = radioGroup(QStringLiteral("Cheminements"),
                         {QStringLiteral("Cheminements"), QStringLiteral("Coupes"), QStringLiteral("Itinéraires"),
                          QStringLiteral("Graphe")},
                         QStringLiteral("TypeCheminement"), [this](int id) {
                             // The route kind decides both which fields exist and whether the
                             // common tabs are shown at all, so the tree and the tabs are both
                             // refreshed after it is stored.
                             m_comp.SetRouteKind(id);
                             fillCategoryTree();
                             updateTabs();
                         });
    l->addWidget(m_route);
    l->addStretch();
    return tab;
}

// The tree offers categories with their fields, and the list shows the chosen columns in order.
// Buttons, double click and drop all end in addFields, while removals go to the composition first
// and then refill the list.
QWidget* TComposeTabForm::buildFieldsTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    m_caption = new QLabel(tab);
    l->addWidget(m_caption);
    auto* row = new QHBoxLayout;
    TL_Cat = new QTreeWidget(tab);
    TL_Cat->setHeaderHidden(true);
    TL_Cat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    row->addWidget(TL_Cat, 1);
    auto* buttons = new QVBoxLayout;
    m_add = new QPushButton(QStringLiteral(">"), tab);
    m_addAll = new QPushButton(QStringLiteral(">>"), tab);
    m_remove = new QPushButton(QStringLiteral("<"), tab);
    m_removeAll = new QPushButton(QStringLiteral("<<"), tab);
    for (QPushButton* b : {m_add, m_addAll, m_remove, m_removeAll})
        buttons->addWidget(b);
    buttons->addStretch();
    row->addLayout(buttons);
    TL_Fields = new QListWidget(tab);
    TL_Fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TL_Fields->setDragDropMode(QAbstractItemView::InternalMove);
    row->addWidget(TL_Fields, 1);
    l->addLayout(row);
    connect(m_add, &QPushButton::clicked, this, &TComposeTabForm::AddSelectedFields);
    connect(m_addAll, &QPushButton::clicked, this, &TComposeTabForm::AddSelectedCategories);
    connect(m_remove, &QPushButton::clicked, this, &TComposeTabForm::RemoveSelected);
    connect(m_removeAll, &QPushButton::clicked, this, &TComposeTabForm::RemoveAll);
    connect(TL_Cat, &QTreeWidget::itemSelectionChanged, this, &TComposeTabForm::updateActions);
    connect(TL_Fields, &QListWidget::itemSelectionChanged, this, &TComposeTabForm::updateActions);
    connect(TL_Cat, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Only a field has a parent item. A double click on a category adds nothing and leaves the
        // tree's own expanding and collapsing.
        if (item && item->parent())
            AddSelectedFields();
    });
    InstallFieldListInteraction(*TL_Cat, *TL_Fields, [this](int row) { DropSelectionAt(row); });
    // A column dragged within the list moves in the composition too.
    connect(TL_Fields->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int row) {
                // `row` is the target counted before the move. Moving down, each step takes the
                // item now at `start` and puts it at row - 1: rows 1 to 2 dropped at 5 give 1 to 4
                // twice, which keeps their order. Moving up, rows 3 to 4 dropped at 1 give 3 to 1,
                // then 4 to 2.
                for (int i = start; i <= end; ++i) {
                    const int from = row > start ? start : i;
                    const int to = row > start ? row - 1 : row + (i - start);
                    m_comp.Move(from, to);
                }
                updateActions();
            });
    return tab;
}

QWidget* TComposeTabForm::buildSheetTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    m_title = new QLabel(tab);
    l->addWidget(m_title);
    // A box bound to one column, stored as 1 or 0. The state is set before the signal is
    // connected, so loading it writes nothing and the handler needs no m_filling test.
    auto check = [this, tab, l](const QString& caption, const QString& column) {
        auto* box = new QCheckBox(caption, tab);
        box->setChecked(m_comp.IntValue(column) != 0);
        connect(box, &QCheckBox::toggled, this, [this, column](bool on) { m_comp.SetValue(column, on ? 1 : 0); });
        l->addWidget(box);
    };
    check(QStringLiteral("Titre de tableau"), QStringLiteral("TitreTable"));
    check(QStringLiteral("Entête de colonnes"), QStringLiteral("ShowColHeaders"));
    check(QStringLiteral("Entête de lignes"), QStringLiteral("ShowRowHeaders"));
    check(QStringLiteral("Horizontalement"), QStringLiteral("HCentre"));
    check(QStringLiteral("Verticalement"), QStringLiteral("VCentre"));
    check(QStringLiteral("Ajuster sur une page"), QStringLiteral("bStretchToFit"));
    m_pageOrder =
        radioGroup(QStringLiteral("Ordre des pages"),
                   {QStringLiteral("Vers le bas, puis à droite"), QStringLiteral("A droite, puis vers le bas")},
                   QStringLiteral("PagesByCols"), [this](int id) { m_comp.SetValue(QStringLiteral("PagesByCols"), id); });
    l->addWidget(m_pageOrder);
    // One pass for the header font and one for the cell font. The edit must be stored in its
    // member before showFont runs at the end of the pass, because showFont finds it there.
    for (bool header : {true, false}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(header ? QStringLiteral("Entêtes:") : QStringLiteral("Champs:"), tab));
        auto* edit = new QLineEdit(tab);
        edit->setReadOnly(true);
        (header ? m_fontHeader : m_fontCells) = edit;
        row->addWidget(edit, 1);
        auto* pick = new QPushButton(QStringLiteral("..."), tab);
        connect(pick, &QPushButton::clicked, this, [this, header] { chooseFont(header); });
        row->addWidget(pick);
        l->addLayout(row);
        showFont(header);
    }
    l->addStretch();
    return tab;
}

QWidget* TComposeTabForm::buildBordersTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* styles = new QComboBox(tab);
    styles->addItems({QStringLiteral("Aucun"), QStringLiteral("Un pixel sur deux"), QStringLiteral("Pointillé"),
                      QStringLiteral("Tirets"), QStringLiteral("Tiret-point"), QStringLiteral("Tiret-point-point"),
                      QStringLiteral("Continu"), QStringLiteral("Continu épais")});
    // The position in the list is the style code itself, from 0 for none to 7 for thick, so the
    // captions must keep this order.
    styles->setCurrentIndex(m_borders.CurLineSel);
    l->addWidget(styles);
    m_preview = new TBorderPreview(m_borders, tab);
    l->addWidget(m_preview, 1);
    // The activated signal comes only from the user, not from setCurrentIndex, so no guard is
    // needed. The preview is repainted by hand because it does not watch the editor.
    connect(styles, qOverload<int>(&QComboBox::activated), this, [this](int code) {
        m_borders.ChooseStyle(uint8_t(code));
        m_preview->update();
    });
    return tab;
}

// Shows the face name written in the font itself. When the blob holds no font the text is emptied
// and the edit keeps the font it had.
void TComposeTabForm::showFont(bool header)
{
    QLineEdit* edit = header ? m_fontHeader : m_fontCells;
    const QVariant blob = m_comp.Value(header ? QStringLiteral("FontHeader") : QStringLiteral("FontCells"));
    const auto font = LogFontFromBlob(blob.toByteArray());
    edit->setText(fontText(blob));
    if (font)
        edit->setFont(font->toQFont());
}

// Starts from the stored font, or from the dialog's own when none is stored. Cancelling leaves the
// composition untouched.
void TComposeTabForm::chooseFont(bool header)
{
    const QVariant blob = m_comp.Value(header ? QStringLiteral("FontHeader") : QStringLiteral("FontCells"));
    const auto stored = LogFontFromBlob(blob.toByteArray());
    bool ok = false;
    const QFont chosen = platform::GetFont(&ok, stored ? stored->toQFont() : font(), this);
    if (!ok)
        return;
    // A font sized in points is converted at 96 dots per inch: 12 points become 16 pixels. A font
    // sized in pixels reports a point size of -1, and its pixel size is then used as it is.
    const double pixels = chosen.pointSizeF() > 0 ? chosen.pointSizeF() * 96.0 / 72.0 : chosen.pixelSize();
    // The font choice here yields no colour, so the stored one is read and passed back to keep it
    // unchanged.
    const quint32 colour =
        quint32(m_comp.Value(header ? QStringLiteral("FontHeaderColor") : QStringLiteral("FontCellsColor")).toLongLong());
    m_comp.SetFont(header, platform::TLogFont::fromQFont(chosen, pixels), colour);
    showFont(header);
}

// Rebuilds the tree from the composition, which drops the selection. Categories are top-level
// items and fields their children; the other methods tell the two apart by whether an item has a
// parent.
void TComposeTabForm::fillCategoryTree()
{
    TL_Cat->clear();
    for (const TFieldCategory& cat : m_comp.Categories()) {
        auto* root = new QTreeWidgetItem(TL_Cat, {cat.name});
        QFont bold = root->font(0);
        bold.setBold(true);
        root->setFont(0, bold);
        root->setForeground(0, palette().color(QPalette::Link));
        for (const TCategoryField& f : cat.fields) {
            auto* item = new QTreeWidgetItem(root, {f.label});
            // The label is what the user sees, while the field's name travels in the user data;
            // the methods that add fields need both.
            item->setData(0, Qt::UserRole, f.name);
        }
    }
    m_caption->setText(m_comp.Caption());
    updateActions();
}

// Rebuilds the list in the composition's order, so that a row number here is also the column's
// position there. RemoveSelected and the drag handler rely on this.
void TComposeTabForm::fillFieldList()
{
    TL_Fields->clear();
    for (const TChosenField& f : m_comp.Chosen()) {
        auto* item = new QListWidgetItem(f.label, TL_Fields);
        item->setData(Qt::UserRole, f.name);
    }
    updateActions();
}

void TComposeTabForm::syncBillBoxes()
{
    // The former value is put back rather than false, because the constructor calls this while it
    // is still filling and must stay guarded afterwards.
    const bool was = m_filling;
    m_filling = true;
    for (int i = 0; i < 7; ++i)
        m_billBoxes[size_t(i)]->setChecked(m_comp.BillBoxes()[size_t(i)]);
    m_total->setVisible(m_comp.TotalVisible());
    m_total->setChecked(m_comp.Total());
    m_filling = was;
}

// Shows whether a separator can be chosen and which one is stored. Like syncBillBoxes, it restores
// the guard to its former value, as it runs both while the form is being filled and after a user's
// choice.
void TComposeTabForm::updateSeparator()
{
    const bool was = m_filling;
    m_filling = true;
    m_separator->setEnabled(m_comp.SeparatorEnabled());
    m_separator->SetItemIndex(m_comp.IntValue(QStringLiteral("SeparateurTable")));
    m_filling = was;
}

// Hides or shows the three common tabs together without removing them, so their widgets and
// contents stay. The model's own tab, when there is one, is left alone, so the user can still make
// another choice there.
void TComposeTabForm::updateTabs()
{
    const bool visible = m_comp.FieldTabsVisible();
    for (QWidget* tab : {m_fieldsTab, m_sheetTab, m_bordersTab}) {
        const int index = m_tabs->indexOf(tab);
        if (index >= 0)
            m_tabs->setTabVisible(index, visible);
    }
}

void TComposeTabForm::updateActions()
{
    const QList<QTreeWidgetItem*> selected = TL_Cat->selectedItems();
    // The first selected item decides for a mixed selection: a category enables only ">>", and
    // only when it has fields, while a field enables only ">".
    const bool categoryFirst = !selected.isEmpty() && !selected.first()->parent();
    m_add->setEnabled(!selected.isEmpty() && !categoryFirst);
    m_addAll->setEnabled(categoryFirst && selected.first()->childCount() > 0);
    m_remove->setEnabled(!TL_Fields->selectedItems().isEmpty());
    m_removeAll->setEnabled(TL_Fields->count() > 0);
}

// Common end of the ways to add: the composition changes first and the list is rebuilt from it. A
// negative `before` appends, and the list then scrolls down to the new columns. With no fields
// nothing happens, and the tree keeps its selection.
void TComposeTabForm::addFields(const QVector<TCategoryField>& fields, int before)
{
    if (fields.isEmpty())
        return;
    m_comp.Add(fields, before);
    fillFieldList();
    if (before < 0)
        TL_Fields->scrollToBottom();
    // Clearing the selection also brings updateActions in through the selection signal, which
    // disables the add buttons.
    TL_Cat->clearSelection();
}

void TComposeTabForm::DropSelectionAt(int row)
{
    const QList<QTreeWidgetItem*> selected = TL_Cat->selectedItems();
    if (selected.isEmpty())
        return;
    // The first item settles what is dropped. With a category first, fields selected on their own
    // are skipped; with a field first, the categories are skipped.
    const bool categories = !selected.first()->parent();
    QVector<TCategoryField> fields;
    for (QTreeWidgetItem* item : selected) {
        if (categories && !item->parent()) {
            for (int i = 0; i < item->childCount(); ++i)
                fields.append({item->child(i)->data(0, Qt::UserRole).toString(), item->child(i)->text(0)});
        } else if (!categories && item->parent()) {
            fields.append({item->data(0, Qt::UserRole).toString(), item->text(0)});
        }
    }
    // A row outside the list means append: with five columns, 0 to 4 insert before that column,
    // while 5 or -1 add after the last.
    addFields(fields, row >= 0 && row < TL_Fields->count() ? row : -1);
}

// Takes the selected fields in the order of the selection and skips categories selected along with
// them.
void TComposeTabForm::AddSelectedFields()
{
    QVector<TCategoryField> fields;
    for (QTreeWidgetItem* item : TL_Cat->selectedItems())
        if (item->parent())
            fields.append({item->data(0, Qt::UserRole).toString(), item->text(0)});
    addFields(fields);
}

// Takes the fields of each selected category in tree order and skips fields selected on their own.
void TComposeTabForm::AddSelectedCategories()
{
    QVector<TCategoryField> fields;
    for (QTreeWidgetItem* item : TL_Cat->selectedItems())
        if (!item->parent())
            for (int i = 0; i < item->childCount(); ++i)
                fields.append({item->child(i)->data(0, Qt::UserRole).toString(), item->child(i)->text(0)});
    addFields(fields);
}

void TComposeTabForm::RemoveSelected()
{
    // The row numbers are gathered before anything is removed, so they all refer to the same
    // unchanged list. They follow the order of the selection, which need not be ascending.
    QVector<int> rows;
    for (QListWidgetItem* item : TL_Fields->selectedItems())
        rows << TL_Fields->row(item);
    m_comp.Remove(rows);
    fillFieldList();
}

void TComposeTabForm::RemoveAll()
{
    m_comp.Clear();
    fillFieldList();
}

// OK, Annuler and the window's close button all end here, so the placement is saved however the
// form is left.
void TComposeTabForm::done(int result)
{
    if (m_placement)
        m_placement->Save();
    QDialog::done(result);
}

void TComposeTabForm::accept()
{
    // The composition shows its own errors; the dialog closes with OK whatever happened.
    const bool changed = m_comp.Modified();
    // The borders join the composition only at this point. Modified is read both before and after
    // the save, so a change counts whether the save clears the flag or raises it.
    m_comp.Save(&m_borders);
    m_changed = changed || m_comp.Modified();
    QDialog::accept();
}

// False when the database cannot be opened, the document's kind cannot be read, the composition
// does not open, or the form is left without OK or without a change.
bool ConfigureTableDocument(QWidget* parent, const QString& database, int idDocument, const QString& language,
                            bool readOnly)
{
    // Declared first so that it is destroyed last: the composition works on this connection, and
    // the form on the composition.
    const std::unique_ptr<platform::SqlConnection> db = OpenDocumentDatabase(database, parent, readOnly);
    if (!db)
        return false;
    int modelType = 0;
    QString code;
    bool locked = false;
    try {
        // A plain false ends the call without a message here, while an exception has its text
        // shown first.
        if (!ReadDocumentKind(*db, idDocument, modelType, code, &locked))
            return false;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), parent);
        return false;
    }
    // The kind is passed one higher than it was read: a model type of 12 goes in as 13.
    TTableComposition composition(*db, idDocument, modelType + 1, code, language);
    // Set before Open, so that an error met while opening can already be shown.
    composition.ShowError = [parent](const QString& m) { ShowMessageEx(m, parent); };
    if (!composition.Open())
        return false;
    TComposeTabForm form(composition, locked, parent);
    // Applied once the form is complete, since it has to find the widgets that the constructor
    // creates.
    if (readOnly)
        MakeFormReadOnly(form);
    // The form must run before Changed is asked, because accept is what sets that flag.
    return platform::ExecDialog(form) == QDialog::Accepted && form.Changed();
}

} // namespace fer
