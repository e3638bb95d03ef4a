/*
 * Edits the manufacturing sheet of an enclosure in a vertical grid bound to one dataset row. The
 * constructor builds the grid rows and registers their editors by field name; SetDataSource then
 * binds the data and sets the numeric limits, and FormShow fills the combos, applies the locks and
 * opens the form to changes. From then on an edit arrives in FieldChanged, which either recomputes
 * the locks from the dataset or settles a group of exclusive check boxes. The decisions themselves
 * are taken by TInfosArmoireRules; the code here carries them to the grid.
 */
#include "controls/enclosure_info_form.h"

#include "controls/value_lists.h"
#include "document/enclosure_sheets.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "services/form_help.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

using platform::TcxEditKind;

namespace {

// One editor of a multi-editor row. An empty caption is used for the free text that stands beside
// a combo.
struct TEditorDef {
    const char* field;
    QString caption;
    TcxEditKind kind;
};

// The fields whose changes the dependency rules follow.
const QStringList& DependentFields()
{
    // These names are matched without regard to case. A field whose value drives a lock has to be
    // listed here, otherwise the locks are not recomputed when it is edited.
    static const QStringList fields{QStringLiteral("MarqueApp"),    QStringLiteral("Dimensions"),
                                    QStringLiteral("BorniersType"), QStringLiteral("ReperageType"),
                                    QStringLiteral("Porte"),        QStringLiteral("Serrure"),
                                    QStringLiteral("Position"),     QStringLiteral("RepDepart"),
                                    QStringLiteral("IndiceService")};
    return fields;
}

// Check boxes of which one choice excludes the others, in three groups: Terre, Câblage and the jdb
// group. The list only decides which edits are passed to Exclusive(); the grouping is not
// expressed here. It shares no name with DependentFields(), which FieldChanged tests first.
const QStringList& ExclusiveFields()
{
    static const QStringList fields{
        QStringLiteral("TerreBorne"),         QStringLiteral("TerreCollBarrette"),    QStringLiteral("TerreBorneIndif"),
        QStringLiteral("CableToron"),         QStringLiteral("CableGoulotte"),        QStringLiteral("CableIndif"),
        QStringLiteral("JdbRepartPhasePoly"), QStringLiteral("JdbRepartPhaseMultic"), QStringLiteral("JdbRepartPhaseRepart"),
        QStringLiteral("JdbRepartPhaseIndif")};
    return fields;
}

// Upper limit of a numeric field. A null format marks a protection index, which is shown through
// IndexText and stepped by 1; the others have a display format and step by 10.
struct TBound {
    const char* field;
    int max;
    const char* format;
};

// Read twice by SetDataSource, once for the dataset fields and once for the spin editors, so both
// keep the same maximum.
constexpr TBound kBounds[] = {{"DimensionH", 2500, "0 mm"},     {"DimensionL", 4800, "0 mm"},
                              {"DimensionP", 2000, "0 mm"},     {"SeparationTrspt", 1000, "0 mm"},
                              {"IndiceIP", 68, nullptr},         {"IndiceIK", 10, nullptr}};

} // namespace

// Builds the widgets without any data. The grid has to exist before BuildRows, which adds to it,
// and the layout takes its parts in the order they are added: header, grid, buttons.
TInfosArmoireForm::TInfosArmoireForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfosArmoireForm"));
    setWindowTitle(tr("Fiche de fabrication armoire"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Armoire:"), this));
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit1->setReadOnly(true);
    dxEdit2 = new QLineEdit(this);
    dxEdit2->setObjectName(QStringLiteral("dxEdit2"));
    dxEdit2->setReadOnly(true);
    top->addWidget(dxEdit1);
    top->addWidget(dxEdit2, 1);
    layout->addLayout(top);

    dxDBEnhInspector1 = new platform::TcxDBVerticalGrid(this);
    dxDBEnhInspector1->setObjectName(QStringLiteral("dxDBEnhInspector1"));
    layout->addWidget(dxDBEnhInspector1, 1);
    BuildRows();

    auto* bottom = new QHBoxLayout;
    CHKDefaultOpts = new QCheckBox(tr("Options par défaut"), this);
    CHKDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    BtnDefValues = new QPushButton(tr("Appliquer les valeurs par défaut"), this);
    BtnDefValues->setObjectName(QStringLiteral("BtnDefValues"));
    auto* help = new QPushButton(tr("Aide"), this);
    auto* cancel = new QPushButton(tr("Annuler"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    bottom->addWidget(CHKDefaultOpts);
    bottom->addWidget(BtnDefValues);
    bottom->addStretch(1);
    bottom->addWidget(help);
    bottom->addWidget(cancel);
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnDefValues, &QPushButton::clicked, this, [this] { BtnDefValuesClick(); });
    // The topic of the board form's "Spécifications" page, which holds the same data.
    BindHelp(*this, help, kHelpContext);
    // QDialog emits finished after accept as well as after reject, so FormClose runs whichever way
    // the dialog is ended.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
    resize(560, 640);
}

TInfosArmoireForm::~TInfosArmoireForm() = default;

// Creates the categories and rows in display order. The two helpers pass their editors through
// watch, which makes an editor reachable by EditorOf and reports its changes; a row added without
// it would be ignored by the locks and by FieldChanged.
void TInfosArmoireForm::BuildRows()
{
    platform::TcxDBVerticalGrid* g = dxDBEnhInspector1;
    const auto watch = [this](platform::TcxEditorRowProperties& p) {
        // The key is in lower case and EditorOf lowers its argument too, so lookups ignore case.
        // The map holds plain pointers to properties that belong to the grid's rows, and a second
        // editor on the same field would replace the first.
        FEditors.insert(p.DataBinding.FieldName.toLower(), &p);
        const QString field = p.DataBinding.FieldName;
        // The field name is captured by value because the handler runs long after this function
        // has returned.
        p.EditProperties().OnChange = [this, field](QObject*) { FieldChanged(field); };
    };
    // The object name is "dx" followed by the field, so Position gives dxPosition. Multi-editor
    // rows are given their name explicitly.
    const auto row = [&](const char* field, const QString& caption, TcxEditKind kind,
                         platform::TcxCustomRow* parent) -> platform::TcxDBEditorRow& {
        platform::TcxDBEditorRow& r = g->AddEditorRow(QLatin1String(field), caption, kind, parent);
        r.setObjectName(QStringLiteral("dx") + QLatin1String(field));
        watch(r.Properties());
        return r;
    };
    // A row of several editors: each with its caption (none beside a combo).
    const auto multi = [&](const QString& name, std::initializer_list<TEditorDef> eds,
                           platform::TcxCustomRow* parent) {
        platform::TcxDBMultiEditorRow& r = g->AddMultiEditorRow(parent);
        r.setObjectName(name);
        for (const TEditorDef& e : eds)
            watch(r.AddEditor(QLatin1String(e.field), e.caption, e.kind));
        return &r;
    };
    const auto combo = TcxEditKind::ImageCombo;
    const auto text = TcxEditKind::Text;
    const auto check = TcxEditKind::Check;
    const auto spin = TcxEditKind::Spin;

    multi(QStringLiteral("dxMarqueApp"), {{"MarqueApp", tr("Marque appareillage"), combo}, {"MarqueAppAutre", {}, text}},
          nullptr);
    auto& tolerie = g->AddCategory(tr("Tôlerie"));
    multi(QStringLiteral("dxTypeEnv"), {{"TypeEnv", tr("Type enveloppe"), combo}, {"TypeEnvAutre", {}, text}}, &tolerie);
    multi(QStringLiteral("dxMatiere"), {{"Matiere", tr("Matière"), combo}, {"MatiereAutre", {}, text}}, &tolerie);
    multi(QStringLiteral("dxCouleur"), {{"Couleur", tr("Couleur "), combo}, {"CouleurAutre", {}, text}}, &tolerie);
    row("Position", tr("Position "), combo, &tolerie);
    multi(QStringLiteral("dxDimensions"),
          {{"Dimensions", tr("Dimensions "), combo}, {"DimensionH", tr("H"), spin}, {"DimensionL", tr("L"), spin},
           {"DimensionP", tr("P"), spin}},
          &tolerie);
    row("SeparationTrspt", tr("Séparation transport"), spin, &tolerie);
    row("Forme", tr("Forme (IEC 60439-2, EN 60439-2)"), combo, &tolerie);
    auto& indices = g->AddCategory(tr("Indices de protection"), &tolerie);
    row("IndiceIP", tr("Indice IP"), spin, &indices);
    row("IndiceIK", tr("Indice IK"), spin, &indices);
    // Both editors sit in one row, so hiding the row of IndiceService in FormShow hides
    // IndiceAutre with it.
    multi(QStringLiteral("dxIndiceService"),
          {{"IndiceService", tr("Indice de service"), combo}, {"IndiceAutre", tr("Autre Indice"), text}}, &tolerie);
    row("Socle", tr("Socle "), check, &tolerie);
    row("GaineCable", tr("Gaine à câbles"), combo, &tolerie);
    row("Porte", tr("Porte "), check, &tolerie);
    row("Charniere", tr("Charnière"), combo, &tolerie);
    multi(QStringLiteral("dxSerrure"), {{"Serrure", tr("Serrure "), combo}, {"SerrureAutre", {}, text}}, &tolerie);

    auto& gravure = g->AddCategory(tr("Gravure"));
    row("Etiquette", tr("Etiquette "), combo, &gravure);
    multi(QStringLiteral("dxRepDepart"),
          {{"RepDepart", tr("Repère de départ"), check}, {"CouleurDepart", tr("Couleur étiquette"), text}}, &gravure);
    row("RepGoulottes", tr("Repère de goulottes"), check, &gravure);
    row("RepPlastrons", tr("Repère de plastron"), check, &gravure);
    row("RepCellules", tr("Repère de cellule"), check, &gravure);

    auto& divers = g->AddCategory(tr("Divers"));
    row("CoupureGeneral", tr("Coupure générale"), combo, &divers);
    row("Disjoncteurs", tr("Disjoncteurs "), combo, &divers);
    row("PortePlans", tr("Porte plans"), check, &divers);

    auto& racc = g->AddCategory(tr("Raccordements"));
    row("Alimentation", tr("Alimentation "), combo, &racc);
    row("DepartCables", tr("Départ de câbles"), combo, &racc);
    multi(QStringLiteral("dxBorniers"),
          {{"BorniersType", tr("Type de bornier"), combo}, {"BorniersPosition", tr("Position des borniers"), combo}},
          &racc);
    row("DispositionJdbHrz", tr("Disposition jdb horizontal"), combo, &racc);
    row("ImplantationMateriel", tr("Implantation matériels"), combo, &racc);
    row("ReperageType", tr("Repérages"), combo, &racc);
    row("ReperageFils", tr("Fils"), check, &racc);
    row("ReperageMateriel", tr("Matériel"), check, &racc);
    row("ReperageDeparts", tr("Départs"), check, &racc);
    auto& terre = g->AddCategory(tr("Terre"), &racc);
    row("TerreBorne", tr("Borne de terre"), check, &terre);
    row("TerreCollBarrette", tr("Collecteur/Barette"), check, &terre);
    row("TerreBorneIndif", tr("Indifférent"), check, &terre);
    auto& cablage = g->AddCategory(tr("Câblage"), &racc);
    row("CableToron", tr("Torons"), check, &cablage);
    row("CableGoulotte", tr("Goulotte"), check, &cablage);
    row("CableIndif", tr("Indifférent"), check, &cablage);
    auto& jdb = g->AddCategory(tr("Jeux de barre/Répartiteurs de phase"), &racc);
    row("JdbRepartPhasePoly", tr("Polybloc"), check, &jdb);
    row("JdbRepartPhaseMultic", tr("Multiclip"), check, &jdb);
    row("JdbRepartPhaseRepart", tr("Répartiteur"), check, &jdb);
    row("JdbRepartPhaseIndif", tr("Indifférent"), check, &jdb);

    auto& cctp = g->AddCategory(tr("CCTP"));
    row("CCTPRef", tr("Référence"), text, &cctp);
    row("CCTPDate", tr("Date"), TcxEditKind::Date, &cctp);
    row("RespectCCTP", tr("Respect du CCTP"), check, &cctp);
    row("JoindreFiche", tr("Joindre la fiche au tableau"), check, &cctp);

    auto& user = g->AddCategory(tr("Champs utilisateur"));
    row("Local", tr("Local "), text, &user);
    row("Observations", tr("Observations "), TcxEditKind::Memo, &user);
    // Four kinds of free field with five rows each, 20 in all. The prefixes are repeated in
    // FormShow, which replaces the captions, so the two lists must stay in step.
    const struct {
        const char* caption;
        const char* prefix;
        TcxEditKind kind;
    } free[] = {{"Textes de 50 caractères", "LibreSL", text},
                {"Textes de 15 caractères", "LibreSS", text},
                {"Dates", "LibreD", TcxEditKind::Date},
                {"Cases à cocher", "LibreB", check}};
    for (const auto& f : free) {
        auto& cat = g->AddCategory(tr(f.caption), &user);
        for (int i = 1; i <= 5; ++i) {
            // For the prefix LibreD and i = 3 this gives LibreD3, which serves as the field name
            // and as the provisional caption.
            const QByteArray field = QByteArray(f.prefix) + QByteArray::number(i);
            row(field.constData(), QString::fromLatin1(field), f.kind, &cat);
        }
    }
}

platform::TDataSet* TInfosArmoireForm::DataSet() const
{
    return dxDBEnhInspector1->DataSet();
}

// Binds the grid, then limits the numeric fields. The source should already have its dataset:
// without one the function returns after binding and no limit is set.
void TInfosArmoireForm::SetDataSource(platform::TDataSource* source)
{
    dxDBEnhInspector1->DataController().SetDataSource(source);
    platform::TDataSet* ds = DataSet();
    if (!ds)
        return;
    for (const TBound& b : kBounds) {
        // A field that is absent or is not an integer field is skipped; the remaining ones still
        // get their limits.
        auto* f = dynamic_cast<platform::TIntegerField*>(ds->FindField(QLatin1String(b.field)));
        if (!f)
            continue;
        // The limit on the field applies to the data, the one set on the spin editor below to what
        // is entered in the grid.
        f->MaxValue = b.max;
        if (b.format)
            f->SetDisplayFormat(QLatin1String(b.format));
        else
            f->OnGetText = [](platform::TField& sender, QString& text, bool) {
                // A null index is shown as empty text, which keeps it distinct from a stored 0.
                text = sender.IsNull() ? QString() : TInfosArmoireRules::IndexText(sender.Value().toInt());
            };
    }
    for (const TBound& b : kBounds)
        if (platform::TcxEditorRowProperties* p = EditorOf(QLatin1String(b.field)))
            if (auto* s = dynamic_cast<platform::TcxSpinEditProperties*>(&p->EditProperties())) {
                s->MaxValue = b.max;
                // DimensionH therefore moves in steps of 10 up to 2500, and IndiceIK in steps of 1
                // up to 10.
                s->Increment = b.format ? 10 : 1;
            }
}

// Gives null for a field without an editor in the grid; the callers here test for it.
platform::TcxEditorRowProperties* TInfosArmoireForm::EditorOf(const QString& field) const
{
    return FEditors.value(field.toLower(), nullptr);
}

// Tells whether the editor is read-only at present, which is also the case when the whole form
// forbids changes. An unknown field counts as not locked.
bool TInfosArmoireForm::Locked(const QString& field) const
{
    platform::TcxEditorRowProperties* p = EditorOf(field);
    return p && p->EditProperties().ReadOnly;
}

void TInfosArmoireForm::SetLocked(const QString& field, bool locked)
{
    if (platform::TcxEditorRowProperties* p = EditorOf(field)) {
        // Releasing a lock does not open the editor while FModifInterdite is set, so the rules can
        // run on a form that is only being consulted.
        p->EditProperties().ReadOnly = locked || FModifInterdite;
        p->Changed();
    }
}

// Number of choices of an image combo, or 0 for an unknown field or another kind of editor. It is
// meaningful only once the combos have been filled.
int TInfosArmoireForm::ItemCount(const QString& field) const
{
    platform::TcxEditorRowProperties* p = EditorOf(field);
    auto* c = p ? dynamic_cast<platform::TcxImageComboBoxProperties*>(&p->EditProperties()) : nullptr;
    return c ? c->Items.Count() : 0;
}

// Computes the locks from the dataset's current values, sets the editors accordingly, then has the
// rules clear what is locked. It starts from the data each time, so it can be called after any
// change without knowing which field was edited.
void TInfosArmoireForm::ApplyDependencies()
{
    platform::TDataSet* ds = DataSet();
    if (!ds)
        return;
    // The rules are rebuilt on each call because they depend on the item counts of two combos,
    // which change when FormShow fills them.
    const TInfosArmoireRules rules(ItemCount(QStringLiteral("IndiceService")), ItemCount(QStringLiteral("MarqueApp")));
    const TArmoireLocks l = rules.Locks(*ds);
    SetLocked(QStringLiteral("MarqueAppAutre"), l.MarqueAppAutre);
    for (const char* n : {"DimensionH", "DimensionL", "DimensionP"})
        SetLocked(QLatin1String(n), l.Dimensions);
    SetLocked(QStringLiteral("BorniersPosition"), l.BorniersPosition);
    for (const char* n : {"ReperageFils", "ReperageMateriel", "ReperageDeparts"})
        SetLocked(QLatin1String(n), l.Reperages);
    SetLocked(QStringLiteral("Charniere"), l.Charniere);
    // The lock has no separate flag for Serrure: it follows the one of Charniere, while
    // SerrureAutre has its own.
    SetLocked(QStringLiteral("Serrure"), l.Charniere);
    SetLocked(QStringLiteral("SerrureAutre"), l.SerrureAutre);
    SetLocked(QStringLiteral("Socle"), l.Socle);
    SetLocked(QStringLiteral("CouleurDepart"), l.CouleurDepart);
    SetLocked(QStringLiteral("IndiceAutre"), l.IndiceAutre);
    // Uses the same lock set as the editors above, so the fields cleared and the editors locked
    // come from one decision.
    rules.ClearLocked(*ds, l);
}

// Reached from the OnChange handler of the editors registered in BuildRows.
void TInfosArmoireForm::FieldChanged(const QString& field)
{
    // Until FormShow has finished, changes come from setting up the form and must neither mark it
    // as modified nor run the rules.
    if (!FInitialized)
        return;
    platform::TDataSet* ds = DataSet();
    if (!ds)
        return;
    FModified = true;
    if (DependentFields().contains(field, Qt::CaseInsensitive)) {
        ApplyDependencies();
        return;
    }
    // Exclusive() receives the new state of the box, with a null field counting as unchecked, so
    // it can tell a box being ticked from one being cleared.
    if (ExclusiveFields().contains(field, Qt::CaseInsensitive))
        if (platform::TField* f = ds->FindField(field))
            TInfosArmoireRules::Exclusive(*ds, field, !f->IsNull() && f->Value().toBool());
}

// Prepares the form for use once SetDataSource has bound the data. The combos come first because
// ApplyDependencies passes their item counts to the rules, and FInitialized comes last so that
// nothing done here counts as an edit by the user.
void TInfosArmoireForm::FormShow()
{
    // 1. The combos from their fields' value lists.
    FillFormImageCombos(dxDBEnhInspector1);
    // 2. The dependency rules once, as set-up.
    ApplyDependencies();
    // 3. Editing allowed unless forbidden.
    for (platform::TcxEditorRowProperties* p : std::as_const(FEditors))
        if (FModifInterdite) {
            p->EditProperties().ReadOnly = true;
            p->Options.Editing = false;
        } else {
            // ReadOnly is left alone here: the dependency rules have just set it, and resetting it
            // would undo their locks.
            p->Options.Editing = true;
        }
    // 4. The free rows take their fields' labels.
    if (LabelOfField)
        for (const char* prefix : {"LibreSL", "LibreSS", "LibreD", "LibreB"})
            for (int i = 1; i <= 5; ++i) {
                // The same names as in BuildRows, LibreSL1 to LibreB5. A field whose label is
                // empty keeps its provisional caption.
                const QString field = QLatin1String(prefix) + QString::number(i);
                if (platform::TcxEditorRowProperties* p = EditorOf(field)) {
                    const QString label = LabelOfField(field);
                    if (!label.isEmpty()) {
                        p->Caption = label;
                        p->Changed();
                    }
                }
            }
    // 5. No service index under the VDE family of standards.
    const bool vde =
        FCurDoc && FCurDoc->FRecCan.DefVar.Famille.text().trimmed().compare(QStringLiteral("VDE"), Qt::CaseInsensitive) == 0;
    // Hides the whole row, not just the one editor. The family is compared without surrounding
    // blanks or regard to case, so " vde " matches; without a document the row stays visible.
    if (platform::TcxEditorRowProperties* p = EditorOf(QStringLiteral("IndiceService")))
        p->Row()->SetVisible(!vde);
    // 6.
    FInitialized = true;
}

// Overwrites the row with the default values after confirmation. The conditions are checked before
// the question is put, so the user is not asked to confirm something that cannot be carried out.
void TInfosArmoireForm::BtnDefValuesClick()
{
    platform::TDataSet* ds = DataSet();
    if (!ds || FModifInterdite || !FCurDoc || !FCurDoc->DB_CFG)
        return;
    if (MessageDlgEx(tr("Remplacer les valeurs par les informations par défaut ?"), mtConfirmation,
                     btn(mbYes) | btn(mbNo), 0, this) != mrYes)
        return;
    // An edit or insertion already under way is continued; otherwise the row is put into the
    // editing state before the defaults are written to it.
    if (ds->State() != platform::TDataSetState::dsEdit && ds->State() != platform::TDataSetState::dsInsert)
        ds->Edit();
    GetDefaultInfArmoire(*FCurDoc->DB_CFG, *ds);
    ds->Post();
    FModified = true;
    // The defaults may change the fields that drive the locks, so these are recomputed from the
    // new values.
    ApplyDependencies();
}

} // namespace fer
