/*
 * Edits a style in a dialog of three linked parts: a symbol library, a diagram with one column per
 * circuit, and a grid of values. The model holds the state; RefreshDiagram and RefreshValues fill
 * the widgets from it, and user changes go to the model before the widgets are filled again.
 * Signal blockers and m_filling keep these refills from being taken for user input. The model and
 * its grid count rows and columns from 1, the table widgets from 0, so indexes shift by one at
 * each crossing. The model's Accept runs only when the dialog ends as accepted.
 */
#include "circuits/style_schema_form.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/settings/settings_store.h"
#include "services/help_requests.h"
#include "symbols/symbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Item data role under which RefreshDiagram leaves the symbol code for the delegate to draw.
constexpr int kRoleSymbol = Qt::UserRole + 1;

// Draws each diagram cell with the library's symbol of its code.
class TSymbolCellDelegate : public QStyledItemDelegate {
public:
    // The library is borrowed and may be null: cells then show only their background.
    TSymbolCellDelegate(const TSymboles* library, QObject* parent) : QStyledItemDelegate(parent), m_library(library) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->fillRect(option.rect, option.palette.color(QPalette::Midlight));
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.color(QPalette::Highlight).lighter(170));
        const int code = index.data(kRoleSymbol).toInt();
        // Codes 0 and 255 draw nothing beyond the background.
        if (m_library && code != 0 && code != 255) {
            // The painter is shared by the cells of the view, so restore has to undo the clip,
            // which reaches two pixels past the cell on each side.
            painter->save();
            painter->setClipRect(option.rect.adjusted(-2, -2, 2, 2));
            m_library->GetSymb(uint8_t(code)).Draw(*painter, option.rect, false, Qt::black);
            painter->restore();
        }
    }

private:
    const TSymboles* m_library;
};

// The editor of a values cell by the cell's kind: a list, a number, a text.
class TValueDelegate : public QStyledItemDelegate {
public:
    TValueDelegate(TStyleSchemaModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Shifts the view's 0-based indexes to the grid's 1-based ones: view cell (0, 0) is column
        // 1, row 1.
        const int row = index.row() + 1, col = index.column() + 1;
        TStyleGrid& g = m_model.Values();
        const TStyleRowDef& def = g.RowDef(col, row);
        switch (def.kind) {
        case TStyleCellKind::List:
        case TStyleCellKind::EditList: {
            auto* combo = new QComboBox(parent);
            // An EditList also takes text outside its list; a List does not.
            combo->setEditable(def.kind == TStyleCellKind::EditList);
            combo->addItems(g.Cell(col, row).items);
            combo->setCurrentText(g.Text(col, row));
            return combo;
        }
        case TStyleCellKind::Integer: {
            auto* spin = new QSpinBox(parent);
            spin->setRange(def.minValue, def.maxValue);
            return spin;
        }
        // No editor opens: a check cell changes through its box, a static one not at all.
        case TStyleCellKind::Check:
        case TStyleCellKind::Static: return nullptr;
        default: {
            auto* edit = new QLineEdit(parent);
            edit->setMaxLength(def.maxLen);
            return edit;
        }
        }
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        // The widget's class, not the cell's kind, decides here; the three casts match the three
        // editors createEditor can make. Text that is no number reads as 0, which the spin box
        // then moves into its range: with 5 to 9 it shows 5.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentText(text);
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(text.toInt());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(text);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Writing the item raises itemChanged, through which ValueEdited passes the text to the
        // model.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            model->setData(index, QString::number(spin->value()), Qt::EditRole);
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
    }

private:
    TStyleSchemaModel& m_model;
};

QColor ShadeColour(TCellShade shade, const QPalette& p)
{
    switch (shade) {
    case TCellShade::Face: return p.color(QPalette::Button);
    case TCellShade::LightGrey: return QColor(0xF0, 0xF0, 0xF0);
    // TCellShade::Window ends here too and gets the normal background of an entry field.
    default: return p.color(QPalette::Base);
    }
}

// A plain list of the library's symbols, drawn by the library.
TStyleLibraryPanel PlainLibraryPanel(QWidget* parent, const TSymboles* library, std::function<void()> picked)
{
    // This panel serves when no factory is installed or the factory gives no widget.
    TStyleLibraryPanel panel;
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("Bibliotheque"));
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setDragEnabled(false);
    if (library)
        for (int i = 0; i < library->Count(); ++i) {
            const TSymbole& s = library->Get(i);
            // ActiveSymbol answers 0 for no selection, so a symbol with that id could not be told
            // apart from it.
            if (s.Id() == 0)
                continue;
            QPixmap pix(32, 32);
            pix.fill(Qt::white);
            QPainter painter(&pix);
            s.Draw(painter, QRect(0, 0, 32, 32), true, Qt::black);
            // Painting has to end before the pixmap is copied into the icon.
            painter.end();
            auto* item = new QListWidgetItem(QIcon(pix), QString(), list);
            item->setData(Qt::UserRole, int(s.Id()));
            item->setToolTip(s.FName);
        }
    // `picked` is captured by value, as the connection outlives this call.
    QObject::connect(list, &QListWidget::itemClicked, list, [picked](QListWidgetItem*) {
        if (picked)
            picked();
    });
    panel.widget = list;
    panel.ActiveSymbol = [list] {
        // The list is captured as a plain pointer and belongs to its parent, so this may be called
        // only while that widget lives.
        QListWidgetItem* item = list->currentItem();
        return item ? std::uint8_t(item->data(Qt::UserRole).toInt()) : std::uint8_t(0);
    };
    panel.SetClickMode = [](bool) {};
    return panel;
}

} // namespace

TStyleLibraryPanelFactory& StyleLibraryPanelFactory()
{
    static TStyleLibraryPanelFactory factory;
    return factory;
}

std::function<bool(TStySchema& form)>& StyleSchemaFormHook()
{
    static std::function<bool(TStySchema&)> hook;
    return hook;
}

TStySchema::TStySchema(QWidget* owner, TStyle& style, const TSymboles* library, TStyleSchemaSources sources,
                       const QStringList (&mainAttributeLists)[3])
    : QDialog(owner), m_model(std::make_unique<TStyleSchemaModel>(style, std::move(sources))), m_library(library)
{
    setObjectName(QStringLiteral("StyleSchemaForm"));
    setWindowTitle(QStringLiteral("Schéma du style"));
    setProperty(kHelpContextProperty, 4004);
    auto* layout = new QVBoxLayout(this);
    auto* vertical = new QSplitter(Qt::Vertical, this);
    auto* horizontal = new QSplitter(Qt::Horizontal, vertical);
    auto* biblio = new QGroupBox(QStringLiteral("Bibliothèque"), horizontal);
    biblio->setObjectName(QStringLiteral("GBBiblio"));
    auto* biblioLayout = new QVBoxLayout(biblio);
    // A click in the library places a symbol only in the model's click mode; the test runs at each
    // click, so a later change of mode counts.
    const auto picked = [this] {
        if (m_model->ClickMode)
            PlaceLibrarySymbol();
    };
    m_panel = StyleLibraryPanelFactory() ? StyleLibraryPanelFactory()(biblio, library, picked)
                                         : PlainLibraryPanel(biblio, library, picked);
    // A factory may answer without a widget; the plain list then takes over, so there is a widget
    // to add to the layout.
    if (!m_panel.widget)
        m_panel = PlainLibraryPanel(biblio, library, picked);
    biblioLayout->addWidget(m_panel.widget);

    auto* schema = new QGroupBox(QStringLiteral("Schéma"), horizontal);
    auto* schemaLayout = new QVBoxLayout(schema);
    // Ten rows for each circuit; RefreshDiagram and ApplyCellSize rely on the same number.
    SprSchemSty = new QTableWidget(10, 1, schema);
    SprSchemSty->setObjectName(QStringLiteral("SprSchemSty"));
    SprSchemSty->verticalHeader()->setVisible(false);
    SprSchemSty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SprSchemSty->setSelectionMode(QAbstractItemView::SingleSelection);
    SprSchemSty->setItemDelegate(new TSymbolCellDelegate(library, SprSchemSty));
    schemaLayout->addWidget(SprSchemSty, 1);
    auto* spins = new QHBoxLayout;
    Hauteur = new QSpinBox(schema);
    Hauteur->setObjectName(QStringLiteral("Hauteur"));
    Hauteur->setRange(10, 100);
    Circuits = new QSpinBox(schema);
    Circuits->setObjectName(QStringLiteral("Circuits"));
    Circuits->setRange(1, 9);
    Grille = new QCheckBox(QStringLiteral("&Grille"), schema);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setChecked(true);
    auto* heightLabel = new QLabel(QStringLiteral("&Hauteur"), schema);
    heightLabel->setBuddy(Hauteur);
    auto* countLabel = new QLabel(QStringLiteral("&Circuits"), schema);
    countLabel->setBuddy(Circuits);
    spins->addWidget(heightLabel);
    spins->addWidget(Hauteur);
    spins->addWidget(countLabel);
    spins->addWidget(Circuits);
    spins->addWidget(Grille);
    spins->addStretch();
    schemaLayout->addLayout(spins);

    auto* values = new QGroupBox(QStringLiteral("Valeurs"), vertical);
    auto* valuesLayout = new QVBoxLayout(values);
    SprValSty = new QTableWidget(kStyleGridRows, 1, values);
    SprValSty->setObjectName(QStringLiteral("SprValSty"));
    SprValSty->setItemDelegate(new TValueDelegate(*m_model, SprValSty));
    valuesLayout->addWidget(SprValSty);
    layout->addWidget(vertical, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    auto* help = new QPushButton(QStringLiteral("Aide"), this);
    for (QPushButton* b : {ok, cancel, help})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(4004); });

    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("StyleSchemaForm\\"), true);
    int size = 20;
    // The first lambda writes into a local variable, so Restore has to run before the constructor
    // ends. The second reads the model, for the Save in done.
    m_placement->Store().AddInteger(QStringLiteral("GrilleValue"), 20, [&size](int& v) { size = v; },
                                    [this] { return m_model->CellSize(); });
    m_placement->Restore();

    m_model->Show(mainAttributeLists);
    m_model->SetCellSize(size);
    Circuits->setValue(m_model->CircuitCount());
    Hauteur->setValue(m_model->CellSize());
    ApplyCellSize(m_model->CellSize());
    RefreshDiagram();
    RefreshValues();

    // Connected after the first filling, so the values set above do not come back as edits.
    connect(Circuits, &QSpinBox::valueChanged, this, [this](int n) {
        m_model->SetCircuitCount(n, true);
        RefreshDiagram();
        RefreshValues();
    });
    connect(Hauteur, &QSpinBox::valueChanged, this, [this](int s) {
        if (m_model->SetCellSize(s))
            ApplyCellSize(s);
    });
    connect(Grille, &QCheckBox::toggled, SprSchemSty, &QTableWidget::setShowGrid);
    // The signal gives row then column; SetActiveCell takes column then row, both from 1.
    connect(SprSchemSty, &QTableWidget::currentCellChanged, this,
            [this](int r, int c) { m_model->SetActiveCell(c + 1, r + 1); });
    connect(SprValSty, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { ValueEdited(item->row(), item->column()); });
    resize(820, 640);
}

// Defaulted here, where the types held by unique_ptr are complete, as their deletion requires.
TStySchema::~TStySchema() = default;

void TStySchema::ApplyCellSize(int size)
{
    for (int c = 0; c < SprSchemSty->columnCount(); ++c)
        SprSchemSty->setColumnWidth(c, size);
    for (int r = 0; r < 10; ++r)
        SprSchemSty->setRowHeight(r, size);
    if (Hauteur->value() != size) {
        // Without the blocker, setValue would raise valueChanged and send the size back to the
        // model through the Hauteur handler.
        const QSignalBlocker quiet(Hauteur);
        Hauteur->setValue(size);
    }
}

void TStySchema::RefreshDiagram()
{
    const int n = m_model->CircuitCount();
    SprSchemSty->setColumnCount(n);
    for (int c = 1; c <= n; ++c) {
        // The main circuit's header carries a star, as in "2 *".
        SprSchemSty->setHorizontalHeaderItem(
            c - 1, new QTableWidgetItem(c == m_model->MainCircuit() ? QStringLiteral("%1 *").arg(c) : QString::number(c)));
        for (int r = 1; r <= 10; ++r) {
            auto* item = new QTableWidgetItem;
            item->setData(kRoleSymbol, int(m_model->Symbol(c, r)));
            SprSchemSty->setItem(r - 1, c - 1, item);
        }
    }
    // Columns just added have the default width until this runs.
    ApplyCellSize(m_model->CellSize());
    SprSchemSty->setCurrentCell(m_model->ActiveRow() - 1, m_model->ActiveCol() - 1);
    if (Circuits->value() != n) {
        // The count already comes from the model; unblocked, it would be sent back as a user's
        // change.
        const QSignalBlocker quiet(Circuits);
        Circuits->setValue(n);
    }
}

void TStySchema::RefreshValues()
{
    // Filling the table can raise itemChanged, which ValueEdited ignores while this is set;
    // clearing it at the end makes edits count again.
    m_filling = true;
    TStyleGrid& g = m_model->Values();
    SprValSty->setColumnCount(g.ColCount());
    SprValSty->setVerticalHeaderLabels(m_model->Labels());
    for (int c = 1; c <= g.ColCount(); ++c) {
        SprValSty->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(QString::number(c)));
        for (int row = 1; row <= kStyleGridRows; ++row) {
            const TStyleGridCell& cell = g.Cell(c, row);
            const TStyleRowDef& def = g.RowDef(c, row);
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (def.kind == TStyleCellKind::Check) {
                flags |= Qt::ItemIsUserCheckable;
                item->setCheckState(g.Text(c, row) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
            } else {
                item->setText(g.Text(c, row));
                if (!cell.locked && def.kind != TStyleCellKind::Static)
                    flags |= Qt::ItemIsEditable;
            }
            // A locked check cell keeps showing its box but no longer reacts to clicks.
            if (cell.locked)
                flags &= ~Qt::ItemIsUserCheckable;
            item->setFlags(flags);
            // Locking changes the colour only where the cell has no shade of its own: Window turns
            // into Face, LightGrey stays.
            item->setBackground(ShadeColour(cell.locked && cell.shade == TCellShade::Window ? TCellShade::Face : cell.shade,
                                            palette()));
            // The tooltip is the part after the last slash: "a/b/c" gives "c", and a text without
            // a slash is shown whole.
            if (row == sgFichier)
                item->setToolTip(g.Text(c, row).section(QLatin1Char('/'), -1));
            SprValSty->setItem(row - 1, c - 1, item);
        }
    }
    m_filling = false;
}

void TStySchema::ValueEdited(int line, int column)
{
    if (m_filling)
        return;
    const int row = line + 1, c = column + 1;
    QTableWidgetItem* item = SprValSty->item(line, column);
    TStyleGrid& g = m_model->Values();
    if (g.RowDef(c, row).kind == TStyleCellKind::Check) {
        const bool checked = item->checkState() == Qt::Checked;
        // Only ticking reaches the model. Unticking changes nothing there, so the refill below
        // puts the box back to what the model holds.
        if (row == sgPrincipal) {
            if (checked)
                m_model->MainClicked(c);
            RefreshDiagram();
        } else {
            // Set straight into the cell; among these rows only sgForcageCPR has a further step in
            // the model.
            g.Cell(c, row).text = checked ? QStringLiteral("1") : QStringLiteral("0");
            if (row == sgForcageCPR)
                m_model->ForcingClicked(c);
        }
    } else {
        g.SetText(c, row, item->text());
        m_model->ValueChanged(c, row);
    }
    // The model may have changed other cells in answer, so the whole grid is refilled.
    RefreshValues();
}

void TStySchema::PlaceLibrarySymbol()
{
    // A panel without ActiveSymbol counts as nothing selected.
    const std::uint8_t id = m_panel.ActiveSymbol ? m_panel.ActiveSymbol() : 0;
    if (id == 0)
        return;
    if (m_model->PlaceSymbol(id))
        RefreshDiagram();
}

void TStySchema::done(int r)
{
    // OK, Annuler and Escape all end here, through accept and reject. The placement and cell size
    // are saved either way.
    if (r == QDialog::Accepted)
        m_model->Accept();
    m_placement->Save();
    QDialog::done(r);
}

bool EditStyleDiagram(QWidget* owner, TStyle& copy, const TSymboles* library, TStyleDef* def,
                      const QStringList (&mainAttributeLists)[3])
{
    TStySchema form(owner, copy, library, ProgramStyleSchemaSources(def), mainAttributeLists);
    // An installed hook replaces the modal run. When it answers true, done is called for it, so
    // the model accepts as after OK; when it answers false, done is not called here, so this path
    // runs neither Accept nor Save.
    if (StyleSchemaFormHook())
        return StyleSchemaFormHook()(form) && (form.done(QDialog::Accepted), true);
    return platform::ExecDialog(form) == QDialog::Accepted;
}

} // namespace fer
