/*
 * Edits one UPS record in a property grid. FDataAsi holds the record as a structure and FerASI the
 * copy the grid rows edit; handlers that apply a rule to the whole record read it with GetRec,
 * change it and write it back with SetRec. The constructor builds the rows, FirstInit loads a
 * record and sets which rows are shown or locked, and GetDataAsi posts pending edits and returns
 * the result. Changes set FModified and pass through NotifyChange, which decides whether the board
 * needs recalculating.
 */
#include "boardforms/ups_page.h"

#include "boardforms/distribution_form_base.h"
#include "boardforms/ups_catalogue_choice.h"
#include "boardforms/ups_catalogue_list.h"
#include "boardforms/ups_page_rules.h"
#include "catalogues/print_module.h"
#include "controls/record_dataset_definitions.h"
#include "controls/editor_helpers.h"
#include "controls/numeric_input.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "services/recent_lists.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace fer {

using platform::TcxEditKind;

TASIForm::TASIForm(TProjectDocument& doc, QWidget* parent) : QWidget(parent), CurDoc(doc)
{
    setObjectName(QStringLiteral("ASIForm"));
    FerASI = CreateRecordDataset(QStringLiteral("FerASI"));
    // The dataset is opened and given its data source before the grid is attached and the rows are
    // bound to its fields.
    FerASI->Open();
    DataSource1 = std::make_unique<platform::TDataSource>(FerASI.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    InspectorASI = new platform::TcxDBVerticalGrid(this);
    InspectorASI->setObjectName(QStringLiteral("InspectorASI"));
    InspectorASI->DataController().SetDataSource(DataSource1.get());
    layout->addWidget(InspectorASI);
    BuildRows();
}

TASIForm::~TASIForm() = default;

void TASIForm::BuildRows()
{
    // Each row starts with a handler that records the change under its field name. A row that
    // later gets its own OnChange loses this one, so the new handler has to record the change
    // itself.
    auto row = [this](platform::TcxCustomRow* parent, const char* field, const QString& caption, TcxEditKind kind) {
        platform::TcxDBEditorRow& r = InspectorASI->AddEditorRow(QLatin1String(field), caption, kind, parent);
        r.setObjectName(QStringLiteral("dx") + QLatin1String(field));
        // A QString copy, because the handler outlives the caller's character pointer; the
        // overload rows pass names from byte arrays that live for one loop pass only.
        const QString name = QLatin1String(field);
        r.Properties().EditProperties().OnChange = [this, name](QObject*) { EditValueChanged(name); };
        return &r;
    };
    // A number typed goes through the numeric check of its field.
    auto numeric = [&row](platform::TcxCustomRow* parent, const char* field, const QString& caption) {
        platform::TcxDBEditorRow* r = row(parent, field, caption, TcxEditKind::Spin);
        r->Properties().EditProperties().OnValidate = ValidateNumericInput;
        return r;
    };
    auto& ident = InspectorASI->AddCategory(tr("Identification"));
    platform::TcxDBEditorRow* mark = row(&ident, "ASI_Repere", tr("Repère"), TcxEditKind::Text);
    mark->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString&, bool& error) {
        // The last mark copied into FDataAsi; it is what a refused entry falls back to.
        const QString stored = FDataAsi.AsiData.ASI_Repere.text();
        std::function<bool(const QString&)> used = UpsMarkUsed;
        // With no lookup supplied, no mark counts as already used.
        if (!used)
            used = [](const QString&) { return false; };
        // The check sees the mark trimmed and in capitals: " asi1 " is tested as "ASI1".
        const QString refused = ValideRepereASI(value.toString().trimmed().toUpper(), stored, used);
        if (!refused.isEmpty()) {
            ShowMessageEx(refused);
            // A refused mark is replaced by the stored one and then reported as valid, so the user
            // sees the message and can leave the editor.
            value = stored;
            error = false;
        }
    };
    platform::TcxDBEditorRow* hors = row(&ident, "HorsCataLogue", tr("Hors catalogue"), TcxEditKind::Check);
    hors->Properties().EditProperties().OnChange = [this](QObject*) { HorsCatalogueChange(); };
    platform::TcxDBEditorRow* catalogue = row(&ident, "ASI_Catalogue", tr("Catalogue"), TcxEditKind::Combo);
    // The cast is unchecked and relies on the row being created as a Combo just above; changing
    // that kind would break it.
    auto& catalogueList = static_cast<platform::TcxComboBoxProperties&>(catalogue->Properties().EditProperties());
    catalogueList.Buttons = {{QStringLiteral("\u2026"), true}};
    catalogueList.OnButtonClick = [this](QObject*, int) { ShowCatalogueList(); };
    catalogueList.OnValidate = [this](QObject*, QVariant& value, QString&, bool& error) {
        CatalogueValidate(value, error);
    };
    // Replaces the general handler. The choice is read back from the dataset, and CatalogueCloseUp
    // does the rest, as it does for the separate catalogue list.
    catalogueList.OnChange = [this](QObject*) {
        QString chosen;
        FerASI->GetFieldValue(QStringLiteral("ASI_Catalogue"), chosen);
        CatalogueCloseUp(chosen);
    };
    platform::TcxDBEditorRow* reference = row(&ident, "ASI_Reference", tr("Référence"), TcxEditKind::Button);
    // Button 0 is the ellipsis that SetCatalogueButtons creates and shows, so its position in the
    // list must not change.
    if (auto* button = dynamic_cast<platform::TcxButtonEditProperties*>(&reference->Properties().EditProperties()))
        button->OnButtonClick = [this](QObject*, int index) {
            if (index == 0)
                ChoixReference();
        };
    auto& network = InspectorASI->AddCategory(tr("Réseau"));
    numeric(&network, "ASI_Un", tr("Tension nominale"));
    row(&network, "ASI_Puissance", tr("Puissance"), TcxEditKind::Spin);
    row(&network, "ContenuEntree", tr("Contenu (entrée)"), TcxEditKind::ImageCombo);
    row(&network, "ContenuSortie", tr("Contenu (sortie)"), TcxEditKind::ImageCombo);
    row(&network, "RegNeSortie", tr("Schéma liaison terre (sortie)"), TcxEditKind::ImageCombo);
    auto& number = InspectorASI->AddCategory(tr("Nombre"));
    for (const auto& [field, caption] : {std::pair{"ASI_Nbre", "Nbre"}, std::pair{"ASI_NbreMin", "Nbre Min"},
                                         std::pair{"ASI_NbreMax", "Nbre Max"}}) {
        // The three counts depend on each other, so their general handler is replaced by
        // CountChanged, which applies the count rules and then records the change.
        platform::TcxDBEditorRow* r = numeric(&number, field, tr(caption));
        const QString name = QLatin1String(field);
        r->Properties().EditProperties().OnChange = [this, name](QObject*) { CountChanged(name); };
    }
    auto& caract = InspectorASI->AddCategory(tr("Caractéristiques"));
    for (const char* f : {"Ukr", "Icw", "Tcw"})
        numeric(&caract, f, QLatin1String(f));
    row(&caract, "WithIsoGalva", tr("Isolation galvanique"), TcxEditKind::Check);
    row(&caract, "PosTransfo", tr("Position du transformateur"), TcxEditKind::ImageCombo);
    row(&caract, "UnBypassParASI", tr("Un bypass par ASI"), TcxEditKind::Check);
    row(&caract, "ASI_OffLine", tr("OffLine"), TcxEditKind::Check);
    // Each row names the field its editor shows.
    auto& seuils = InspectorASI->AddCategory(tr("Seuil I admissible Max/Min"));
    for (const char* f : {"nI1Min", "nI1Max", "nI2Min", "nI2Max", "nI3Min", "nI3Max"})
        numeric(&seuils, f, QLatin1String(f));
    auto& temps = InspectorASI->AddCategory(tr("Temps admissible Max/Min"));
    for (const char* f : {"t1Min", "t1Max", "t2Min", "t2Max", "t3Min", "t3Max"})
        numeric(&temps, f, QLatin1String(f));
    CatSurcharges = &InspectorASI->AddCategory(tr("Surcharges I/t"));
    CatSurcharges->setObjectName(QStringLiteral("CatSurcharges"));
    for (const char point : {'A', 'B', 'C', 'D', 'E'}) {
        // Builds the field names of one point, "ISurchA" and "tSurchA" for A, so the dataset must
        // have such a pair for each letter of the loop.
        const QByteArray current = QByteArray("ISurch") + point, time = QByteArray("tSurch") + point;
        numeric(CatSurcharges, current.constData(), QStringLiteral("I %1").arg(QLatin1Char(point)));
        numeric(CatSurcharges, time.constData(), QStringLiteral("t %1").arg(QLatin1Char(point)));
    }
    CatVital = &InspectorASI->AddCategory(tr("Alimentation de sécurité/Source de remplacement"));
    CatVital->setObjectName(QStringLiteral("CatVital"));
    platform::TcxDBEditorRow* type = row(CatVital, "VitalAlimSecours", tr("Type d'alimentation"), TcxEditKind::ImageCombo);
    // Replaces the general handler, because a new supply type also affects the duration and
    // whether its row is shown.
    type->Properties().EditProperties().OnChange = [this](QObject*) { VitalAlimSecoursChange(); };
    numeric(CatVital, "VitalDureeFonct", tr("Durée assignée de fonctionnement"));
    // A point or comma typed in a decimal spin editor is the locale's separator.
    InspectorASI->OnKeyPress = [this](QObject*, QChar& key) { SetSpinEditSeparator(InspectorASI, key); };
    LoadPickLists(*FerASI, {"PosTransfo", "VitalAlimSecours"});
    InitFormDBEditors(this);

    // Stays hidden when built, and FirstInit fills it. The activated signal comes only from a
    // user's choice, so clearing and filling the list does not start the handler below.
    dxCatalogueASI = new QComboBox(InspectorASI);
    dxCatalogueASI->setObjectName(QStringLiteral("dxCatalogueASI"));
    dxCatalogueASI->hide();
    connect(dxCatalogueASI, &QComboBox::activated, this, [this](int index) {
        const QString chosen = dxCatalogueASI->itemText(index);
        // The signal also comes when the same entry is picked again. The field is then left alone,
        // but CatalogueCloseUp still runs.
        if (chosen != FDataAsi.AsiData.ASI_Catalogue.text())
            FerASI->SetFieldValue(QStringLiteral("ASI_Catalogue"), chosen);
        CatalogueCloseUp(chosen);
    });
}

// The order matters: the record and FIsTrBTBT must be in place before the steps that lock, hide or
// label rows, since those read them.
void TASIForm::FirstInit(const TRecASI& data, bool tableauARecalculer, bool isTrBTBT)
{
    // 1. The catalogue names of the UPS database; none when they cannot be read.
    FCatalogueNames.clear();
    try {
        // A supplied UpsCatalogueNames takes precedence over the print module; with neither, the
        // list stays empty. Splitting on runs of line ends turns "A", two line breaks, "B" into
        // just A and B.
        if (UpsCatalogueNames)
            FCatalogueNames = UpsCatalogueNames();
        else if (TPrintModule1* module = PrintModule1())
            FCatalogueNames = module->ListeCataloguesASI().split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                 Qt::SkipEmptyParts);
    } catch (const std::exception&) {
        // An unreadable database leaves an empty list, and the record can still be opened.
        FCatalogueNames.clear();
    }
    dxCatalogueASI->clear();
    dxCatalogueASI->addItems(FCatalogueNames);
    // 2. The record, the host's state, the kind of distribution.
    SetDataAsi(data);
    // If the host already awaits a recalculation, later edits have nothing to announce and
    // NotifyChange returns at once.
    FARecalculerTableau = tableauARecalculer;
    FIsTrBTBT = isTrBTBT;
    // 3-4. The fixed read-only rows, then those of the catalogue mode.
    InitLectureSeule();
    // The states depend on the record just loaded. Apart from WithIsoGalva, which both steps set
    // alike, this step touches none of the rows fixed by InitLectureSeule.
    SetCatalogueModeStates(!FDataAsi.AsiData.HorsCataLogue);
    // 5. The recent catalogues.
    SetRecentCatalogues(UpsRecentCatalogues(RecentList(QStringLiteral("MRUUPS")), FDataAsi.AsiData.ASI_Catalogue.text()));
    // 6. The rows kept hidden.
    for (const char* field : {"ContenuEntree", "ContenuSortie", "RegNeSortie", "Ukr", "PosTransfo", "UnBypassParASI",
                              "ASI_Un"})
        if (platform::TcxDBEditorRow* r = InspectorASI->RowByFieldName(QLatin1String(field)))
            r->SetVisible(false);
    // Galvanic isolation stays visible even though the transformer rows around it are hidden;
    // whether it can be edited is settled by InitLectureSeule.
    if (platform::TcxDBEditorRow* iso = InspectorASI->RowByFieldName(QStringLiteral("WithIsoGalva")))
        iso->SetVisible(true);
    // 7. Out of catalogue, no overloads to show; the ellipses for a catalogue UPS.
    if (FDataAsi.AsiData.HorsCataLogue)
        CatSurcharges->SetExpanded(false);
    SetCatalogueButtons(!FDataAsi.AsiData.HorsCataLogue);
    // 8.
    DisplayVital();
}

void TASIForm::DisplayVital()
{
    // The standard chosen in the calculation workspace decides whether the safety supply category
    // appears at all.
    const bool shown = VitalCategoryShown(CurDoc.FRecCan.DefVar.CODE_NORME);
    CatVital->SetVisible(shown);
    // The duration also needs a supply type other than 0. This reads FDataAsi and so suits a
    // record just loaded; during editing, VitalAlimSecoursChange reads the dataset instead.
    if (platform::TcxDBEditorRow* duration = InspectorASI->RowByFieldName(QStringLiteral("VitalDureeFonct")))
        duration->SetVisible(shown && FDataAsi.AsiData.VitalAlimSecours != TTypeAlimSecuriteVital(0));
}

void TASIForm::VitalAlimSecoursChange()
{
    uint8_t type = 0, duration = 0;
    // The new type is in the dataset but not yet in FDataAsi, so both values are read from the
    // fields.
    FerASI->GetFieldValue(QStringLiteral("VitalAlimSecours"), type);
    FerASI->GetFieldValue(QStringLiteral("VitalDureeFonct"), duration);
    const bool shown = VitalCategoryShown(CurDoc.FRecCan.DefVar.CODE_NORME);
    if (platform::TcxDBEditorRow* row = InspectorASI->RowByFieldName(QStringLiteral("VitalDureeFonct")))
        row->SetVisible(shown && type != 0);
    // Written even when the row is hidden, so the duration kept in the record follows the type and
    // the standard as well as the display.
    FerASI->SetFieldValue(QStringLiteral("VitalDureeFonct"), VitalDurationFor(shown, type, duration));
    EditValueChanged(QStringLiteral("VitalAlimSecours"));
}

void TASIForm::SetReadOnly(const char* field, bool readOnly)
{
    // A field without a row is passed over, so callers can list fields without checking for them.
    if (platform::TcxDBEditorRow* r = InspectorASI->RowByFieldName(QLatin1String(field)))
        r->Properties().EditProperties().ReadOnly = readOnly;
}

// Sets the rows whose state does not depend on the catalogue mode. Voltage, contents and earthing
// are display only, while the mark, the counts and the bypass and off-line options can be edited.
void TASIForm::InitLectureSeule()
{
    for (const char* field : {"ASI_Un", "ContenuEntree", "ContenuSortie", "RegNeSortie"})
        SetReadOnly(field, true);
    for (const char* field : {"ASI_Repere", "ASI_Nbre", "ASI_NbreMin", "ASI_NbreMax", "UnBypassParASI", "ASI_OffLine"})
        SetReadOnly(field, false);
    // FIsTrBTBT alone locks this row, in catalogue mode or out of it.
    SetReadOnly("WithIsoGalva", FIsTrBTBT);
}

// The catalogue row and the characteristics have opposite states: with true the catalogue can be
// chosen and the characteristics are locked, with false the reverse. Both FirstInit and a change
// of mode call this, so it must set the rows in both directions.
void TASIForm::SetCatalogueModeStates(bool catalogue)
{
    // A catalogue UPS takes its characteristics from its reference; one out
    // of catalogue has them typed and no catalogue.
    SetReadOnly("ASI_Catalogue", !catalogue);
    for (const char* field :
         {"ASI_Reference", "ASI_Puissance", "nI1Min",  "nI1Max",  "nI2Min",  "nI2Max",  "nI3Min",  "nI3Max",
          "t1Min",         "t1Max",         "t2Min",   "t2Max",   "t3Min",   "t3Max",   "ISurchA", "tSurchA",
          "ISurchB",       "tSurchB",       "ISurchC", "tSurchC", "ISurchD", "tSurchD", "ISurchE", "tSurchE",
          "PosTransfo",    "Ukr",           "Icw",     "Tcw"})
        SetReadOnly(field, catalogue);
    SetReadOnly("WithIsoGalva", FIsTrBTBT);
}

void TASIForm::SetCatalogueButtons(bool catalogue)
{
    if (platform::TcxDBEditorRow* reference = InspectorASI->RowByFieldName(QStringLiteral("ASI_Reference")))
        if (auto* button = dynamic_cast<platform::TcxButtonEditProperties*>(&reference->Properties().EditProperties())) {
            // The reference row may have no button yet. One is added before index 0 is used, and
            // only once, so repeated calls just change its visibility.
            if (button->Buttons.isEmpty())
                button->Buttons.append({QStringLiteral("\u2026"), true});
            button->Buttons[0].Visible = catalogue;
        }
    if (platform::TcxDBEditorRow* row = InspectorASI->RowByFieldName(QStringLiteral("ASI_Catalogue")))
        if (auto* list = dynamic_cast<platform::TcxComboBoxProperties*>(&row->Properties().EditProperties()))
            for (auto& button : list->Buttons)
                button.Visible = catalogue;
}

void TASIForm::HorsCatalogueChange()
{
    // Fetches the edits already typed; without this, writing the record back below would restore
    // old values over them.
    FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
    bool hors = false;
    FerASI->GetFieldValue(QStringLiteral("HorsCataLogue"), hors);
    // The new mode is applied to the whole structure, with the project's default UPS catalogue
    // passed in, and then returned to the dataset in one write.
    SetHorsCatalogue(FDataAsi, hors, CurDoc.FOptCalc.NameCons.CatalogueASI.text());
    FerASI->SetRec(-1, &FDataAsi, sizeof FDataAsi);
    // The grid needs the dataset in edit state, so that state is restored if the write has ended
    // it.
    if (FerASI->State() != platform::TDataSetState::dsEdit)
        FerASI->Edit();
    // 1. The ellipses; 4. the states again, the overloads collapsed out of catalogue.
    SetCatalogueButtons(!hors);
    SetCatalogueModeStates(!hors);
    if (hors)
        CatSurcharges->SetExpanded(false);
    // This handler has replaced the general one, so it marks the change and notifies on its own.
    FModified = true;
    NotifyChange(QStringLiteral("HorsCataLogue"), false);
}

void TASIForm::MarkARecalculer()
{
    // Once the flag is set, further calls do nothing, so the host's display is updated on the
    // first change that needs a recalculation and not at every keystroke.
    if (FARecalculerTableau)
        return;
    FARecalculerTableau = true;
    // DisplayState is optional; without it the flag is still raised.
    if (DisplayState)
        DisplayState(true);
}

void TASIForm::SetDataAsi(const TRecASI& value)
{
    FDataAsi = value;
    FerASI->SetRec(-1, &FDataAsi, sizeof FDataAsi);
    if (FerASI->State() != platform::TDataSetState::dsEdit)
        FerASI->Edit();
    // Cleared last, so that nothing raised while the record was being loaded counts as a user's
    // change.
    FModified = false;
}

TRecASI TASIForm::GetDataAsi()
{
    // Posts the pending edit so that the record read below contains it.
    if (FerASI->Active() && FerASI->State() == platform::TDataSetState::dsEdit && FerASI->Modified())
        FerASI->Post();
    // Without a recorded change, FDataAsi is returned as it stands and the stored list of recent
    // catalogues is not rewritten.
    if (FModified || FerASI->Modified()) {
        FModified = true;
        FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
        SetRecentList(QStringLiteral("MRUUPS"), RecentCatalogues());
    }
    // Posting ends the edit state, so it is opened again and the page can still be used after its
    // data has been read.
    if (FerASI->Active() && FerASI->State() != platform::TDataSetState::dsEdit)
        FerASI->Edit();
    return FDataAsi;
}

bool TASIForm::GetModified()
{
    // Keeps the answer: once a change has been seen, it remains known even after the dataset's own
    // flag is cleared.
    FModified = FModified || FerASI->Modified();
    return FModified;
}

void TASIForm::EditValueChanged(const QString& field)
{
    FModified = true;
    NotifyChange(field, false);
}

// The field name and the origin of the change decide whether a recalculation is needed. When one
// is already due, the rule is not consulted.
void TASIForm::NotifyChange(const QString& field, bool afterReferenceChoice)
{
    if (FARecalculerTableau)
        return;
    if (UpsChangeRecalculates(field, afterReferenceChoice))
        MarkARecalculer();
}

void TASIForm::CountChanged(const QString& field)
{
    // Refreshes the structure first, so the count rules work on the other fields as they now
    // stand. The typed count is then read separately and handed to the rule of its field.
    FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
    TDataAsi& a = FDataAsi.AsiData;
    uint8_t typed = 0;
    FerASI->GetFieldValue(field, typed);
    if (field == QLatin1String("ASI_Nbre"))
        NbreChange(a, typed);
    else if (field == QLatin1String("ASI_NbreMin"))
        NbreMinChange(a, typed);
    else
        NbreMaxChange(a, typed);
    // All three counts are written back, because a rule receives the whole record and may move a
    // count other than the one typed.
    FerASI->SetFieldValue(QStringLiteral("ASI_Nbre"), a.ASI_Nbre);
    FerASI->SetFieldValue(QStringLiteral("ASI_NbreMin"), a.ASI_NbreMin);
    FerASI->SetFieldValue(QStringLiteral("ASI_NbreMax"), a.ASI_NbreMax);
    EditValueChanged(field);
}

// Lets the user pick a reference and copies its data into the record. A given `run` takes the
// place of the modal dialog and returns true to accept the current row.
void TASIForm::ChoixReference(const std::function<bool(TListeASI&)>& run)
{
    if (FModifInterdite)
        return;
    FerASI->GetRec(-1, &FDataAsi, sizeof FDataAsi);
    TDataAsi& a = FDataAsi.AsiData;
    // Out of catalogue there is no reference to pick, as the characteristics are typed by hand.
    if (a.HorsCataLogue)
        return;
    platform::SqlConnection* db = nullptr;
    // A supplied UpsDatabase takes precedence over the print module's database, even when it
    // returns null; without a connection nothing opens.
    if (UpsDatabase)
        db = UpsDatabase();
    else if (TPrintModule1* module = PrintModule1())
        db = &module->ASIDatabase;
    if (!db)
        return;
    // Covers the query, the dialog and the copy, so a database error ends in a message instead of
    // leaving the handler.
    try {
        TListeASI list(this);
        list.FirstInit(*db, a.ASI_Catalogue.text(), a.ASI_Un, a.RegNeSortie, int(a.ContenuEntree));
        list.SetFocusedReference(a.ASI_Reference.text());
        const bool ok = run ? run(list) : platform::ExecDialog(list) == QDialog::Accepted;
        // Null after a cancel and also when an empty list is accepted; in both cases the record is
        // left unchanged.
        const platform::SqlRecordset* chosen = ok ? list.CurrentRow() : nullptr;
        if (!chosen)
            return;
        // The row is read while the list that supplies it still exists. `a` refers into FDataAsi,
        // so the copy changes that record, which is then written to the dataset as a whole.
        CopyUpsReference(*chosen, a, FIsTrBTBT);
        FerASI->SetRec(-1, &FDataAsi, sizeof FDataAsi);
        if (FerASI->State() != platform::TDataSetState::dsEdit)
            FerASI->Edit();
        FModified = true;
        // One notification under the power field stands for all the values copied. The second
        // argument marks it as a reference choice, which the recalculation rule takes into
        // account.
        NotifyChange(QStringLiteral("ASI_Puissance"), true);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
}

} // namespace fer
