// The board form's page "Protection": one inspector per incoming device, its
// rows laid out by the device kind, the choice mode and the catalogue record,
// and the changes of a device kind or of an indirect-contact protection.
#include "boardforms/board_form.h"
#include "calcrules/allowed_poles.h"

#include "boardforms/board_protection_rows.h"
#include "boardforms/board_protection_settings.h"
#include "boardforms/distribution_edit_commands.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "catalogues/print_module.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/protection_settings.h"
#include "protection/curve_clipboard.h"
#include "protection/field_texts.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "protection/pole_arrangements.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace fer {

using platform::TcxEditKind;

namespace {

// The side's component name: "Protection" gives "ProtectionNRow".
QString RowName(const QString& base, bool backup)
{
    return base + (backup ? QStringLiteral("SRow") : QStringLiteral("NRow"));
}

// Gathers what the catalogue lookups need. DtaCons can be null, so callers in this page test it
// before they read a device record.
TProtFiles ProtFilesOf(TProjectDocument& doc)
{
    const TCurveFiles cf = CurveFilesOf(doc);
    TProtFiles pf;
    pf.DtaCons = cf.Dta;
    pf.RepBase = cf.Folder;
    const TSourceData* normal = doc.SourceNormale();
    // PossiblePoles applies the same NatSource test for its own battery flag, so the two have to
    // stay in step. The normal source decides for both supplies.
    pf.SourceCCBatterie = normal && normal->FData.NatSource == 8;
    return pf;
}

} // namespace

// Finds a row by its base name and side. It returns null when the inspector is not built yet or
// has no such row, which is why the methods that refresh the page test the result before using it.
platform::TcxCustomRow* TTabForm::ProtRow(const QString& name, bool backup) const
{
    platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    if (!grid)
        return nullptr;
    const QString wanted = RowName(name, backup);
    for (platform::TcxCustomRow* row : grid->AllRows())
        if (row->objectName() == wanted)
            return row;
    return nullptr;
}

// Both inspectors are assigned before either is filled, because BuildProtInspector looks its new
// rows up again through ProtRow, which reads these members and not the grid it was passed.
void TTabForm::BuildProtectionPage()
{
    ProtNInspector = AddGrid(TSProtection, QStringLiteral("ProtNInspector"));
    ProtSInspector = AddGrid(TSProtection, QStringLiteral("ProtSInspector"));
    BuildProtInspector(ProtNInspector, false);
    BuildProtInspector(ProtSInspector, true);
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
        grid->OnKeyPress = [this, backup](QObject*, QChar& key) { ProtInspectorKeyPress(backup, key); };
    }
    ppModesN = BuildModesMenu(false);
    PpModesS = BuildModesMenu(true);
}

void TTabForm::ProtInspectorKeyPress(bool backup, QChar& key)
{
    platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    // The catalogue file is picked, never typed; elsewhere a decimal point
    // or comma is the bound field's separator.
    const platform::TcxCustomRow* focused = grid->FocusedRow();
    // Setting the key to zero swallows the keystroke, so nothing is typed into the file name.
    if (focused && focused->objectName() == RowName(QStringLiteral("FicConstT"), backup))
        key = QChar(0);
    else
        SetSpinEditSeparator(grid, key);
}

// Creates the rows of one supply first and attaches most change handlers afterwards, finding the
// rows by name. Field and row names both carry the side letter, so one body serves both
// inspectors. Visibility is not settled here: GereChampsProt, MajLignesRetard and GereReglagesProt
// do that from the record.
void TTabForm::BuildProtInspector(platform::TcxDBVerticalGrid* grid, bool backup)
{
    const QString side = backup ? QStringLiteral("S") : QStringLiteral("N");
    auto& device = grid->AddCategory(backup ? tr("Appareil d'arrivée Secours") : tr("Appareil d'arrivée Normal"));
    device.setObjectName(RowName(QStringLiteral("Appareil1"), backup));
    auto row = [&](const char* name, const char* field, const QString& caption, TcxEditKind kind,
                   platform::TcxCustomRow* parent) -> platform::TcxDBEditorRow& {
        // A null field makes an unbound row whose text is set by code, and a null parent puts the
        // row under the device category. The row name and the field can differ: the row IsRetardCC
        // edits the field IsCCRetarde.
        platform::TcxDBEditorRow& r = grid->AddEditorRow(field ? QLatin1String(field) + side : QString(), caption, kind,
                                                          parent ? parent : &device);
        r.setObjectName(RowName(QLatin1String(name), backup));
        return r;
    };
    // The device text and its two buttons: the device itself, the choice mode.
    auto& protection = row("Protection", nullptr, tr("Protection"), TcxEditKind::Button, nullptr);
    auto& buttons = static_cast<platform::TcxButtonEditProperties&>(protection.Properties().EditProperties());
    buttons.ReadOnly = true;
    // The order matters: index 0 opens the device choice and index 1 the mode menu.
    // ProtectionRowButtonClick and the layout methods address the buttons by these positions, and
    // the latter expect exactly two.
    buttons.Buttons = {{QStringLiteral("…"), false}, {QStringLiteral("▾"), true}};
    buttons.OnButtonClick = [this, backup](QObject*, int button) { ProtectionRowButtonClick(backup, button); };
    // The catalogue file is picked, never typed.
    auto& file = row("FicConstT", nullptr, tr("Fichier constructeur"), TcxEditKind::Button, nullptr);
    auto& fileButton = static_cast<platform::TcxButtonEditProperties&>(file.Properties().EditProperties());
    fileButton.OnKeyPress = [](QObject*, QChar& key) { key = QChar(0); };
    fileButton.OnButtonClick = [this, backup](QObject*, int) { FicConstTRowButtonClick(backup); };
    row("FamProtForce", "ProtecForce", tr("Protection imposée"), TcxEditKind::Check, nullptr);
    auto& trip = row("Declencheur", "TypeDeclen", tr("Déclencheur"), TcxEditKind::Text, nullptr);
    trip.Properties().EditProperties().ReadOnly = true;
    BuildDescriptionRows(grid, backup, &device);
    row("CalProt", "CalProt", tr("Calibre"), TcxEditKind::Spin, nullptr);
    row("InSurchProt", "InSurchProt", tr("Ir"), TcxEditKind::Spin, nullptr);
    row("INCCProt", "INCCProt", tr("Isd"), TcxEditKind::Spin, nullptr);
    row("IInstantOnOff", "IInstantOnOff", tr("Instantané hors service"), TcxEditKind::Check, nullptr);
    row("IInstant", "IInstant", tr("Ii"), TcxEditKind::Spin, nullptr);
    row("TLongRetard", "TLongRetard", tr("Temporisation long retard"), TcxEditKind::Spin, nullptr);
    row("IsRetardCC", "IsCCRetarde", tr("Court-circuit retardé"), TcxEditKind::Check, nullptr);
    row("TempoT", "TempoT", tr("Temporisation court retard (ms)"), TcxEditKind::Spin, nullptr);
    row("I2TOnOff", "I2TOnOff", tr("I²t"), TcxEditKind::Spin, nullptr);
    row("IrDiffT", "IrDiffT", tr("Sensibilité différentielle"), TcxEditKind::Spin, nullptr);
    row("IsRetardDDR", "IsDDRRetarde", tr("Différentiel retardé"), TcxEditKind::Check, nullptr);
    row("TempoDiffT", "TempoDiffT", tr("Temporisation différentielle (ms)"), TcxEditKind::Spin, nullptr);
    row("InFusNe", "InFusNe", tr("Fusible de neutre"), TcxEditKind::Spin, nullptr);
    // Arc-fault detection of a modular device, and the detector's kind shown with it.
    auto& arc = row("ProtArcFault", "ProtArcFault", tr("Détection de défaut d'arc"), TcxEditKind::Check, nullptr);
    // Made a child of the arc-fault row and read-only: the user ticks the detection, and the kind
    // of detector is shown for information.
    auto& arcType = row("ProtArcFaultType", "ProtArcFaultType", tr("Type de dispositif"), TcxEditKind::ImageCombo, &arc);
    arcType.Properties().EditProperties().ReadOnly = true;
    arcType.Properties().Options.Editing = false;
    arc.Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
        FieldChanged(sender);
        ProtArcFaultRowChange(backup);
    };
    platform::TcxDBMultiEditorRow& derating = grid->AddMultiEditorRow(&device);
    derating.setObjectName(RowName(QStringLiteral("DeclFus"), backup));
    derating.AddEditor(QStringLiteral("KDeclFusForc") + side, tr("F"), TcxEditKind::Check);
    derating.AddEditor(QStringLiteral("KDeclFus") + side, tr("K décl. T°C fusible"), TcxEditKind::Spin);
    auto& size = row("TailleFus", "TailleFus", tr("Taille du fusible"), TcxEditKind::Spin, nullptr);
    // The size is written straight into the record from the validated value, without reading the
    // whole dataset back. While the form is still being filled, FInitialized is false and nothing
    // is recorded or marked.
    size.Properties().EditProperties().OnValidate = [this, backup](QObject*, QVariant& value, QString&, bool&) {
        if (!FState.FInitialized)
            return;
        const uint8_t v = uint8_t(value.toInt());
        (backup ? DataTab.TailleFusS : DataTab.TailleFusN) = v;
        // The board becomes erroneous unless this field is among those that need no new
        // calculation. The form counts as modified in both cases.
        if (!FState.NeedsNoRecalc(SideField("TailleFus", backup)))
            MarqueErrone();
        FState.SetModified(true);
    };
    auto& logic = row("IsSelLogic", "IsSelLogic", tr("Sélectivité logique"), TcxEditKind::Check, nullptr);
    row("T2Logic", "T2Logic", tr("Temporisation T2 (ms)"), TcxEditKind::Spin, &logic);
    row("T3Logic", "T3Logic", tr("Temporisation T3 (ms)"), TcxEditKind::Spin, &logic);
    // The two delay boxes share one handler, and cc tells them apart. Both rows exist by now, so
    // the pointer is used without a test; renaming a row above means renaming it here too.
    for (const char* name : {"IsRetardCC", "IsRetardDDR"}) {
        auto* box = static_cast<platform::TcxDBEditorRow*>(ProtRow(QLatin1String(name), backup));
        const bool cc = QLatin1String(name) == QLatin1String("IsRetardCC");
        box->Properties().EditProperties().OnChange = [this, backup, cc](QObject* sender) {
            if (!FState.FInitialized)
                return;
            RelireDonnees(DataTab);
            TProtSide s = GetProtSide(DataTab, backup);
            // Changing a delay invalidates a model the user picked, so the mode goes back to
            // automatic. A forced device is spared: mode 1 with ProtecForce set stays at 1, mode 1
            // without it becomes 0.
            if ((s.ModeChoixProtec == 1 && !s.ProtecForce) || s.ModeChoixProtec == 2) {
                s.ModeChoixProtec = 0;
                SetProtSide(DataTab, backup, s);
                FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(0));
                MajModeChoix(backup);
            }
            GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
            // GereReglagesProt may have corrected the flags in the record, so they are read again
            // before going to the dataset. Using s here would write back the values from before
            // that correction.
            const TProtSide after = GetProtSide(DataTab, backup);
            FerTabs->SetFieldValue(SideField("IsCCRetarde", backup), after.IsCCRetarde);
            FerTabs->SetFieldValue(SideField("IsDDRRetarde", backup), after.IsDDRRetarde);
            if (cc) {
                FieldChanged(sender);
                FState.SetModified(true);
                FState.DisplayState(FState.FModified, Host);
            }
        };
    }
    // This row's text is produced by GereChampsProt and not typed, so it has no change handler.
    protection.Properties().EditProperties().OnChange = nullptr;
    // A rating or setting typed on a catalogue device forces it.
    for (const char* name : {"CalProt", "InSurchProt", "INCCProt", "IInstant"}) {
        // These names must match rows created above, as the result is used without a null test.
        auto* r = static_cast<platform::TcxDBEditorRow*>(ProtRow(QLatin1String(name), backup));
        r->Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
            FieldChanged(sender);
            CalProtRowChange(backup);
        };
    }
    auto* forced = static_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("FamProtForce"), backup));
    forced->Properties().EditProperties().OnChange = [this, backup](QObject*) { FamProtForceRowChange(backup); };
    auto* onOff = static_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("IInstantOnOff"), backup));
    onOff->Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
        FieldChanged(sender);
        IInstantOnOffRowChange(backup);
    };
    auto* selLogic = static_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("IsSelLogic"), backup));
    selLogic->Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
        FieldChanged(sender);
        IsSelLogicRowChange(backup);
    };
    BuildDeviceRows(grid, backup);
    WatchChanges(grid);
    WatchSettingRows(grid, backup);
    // The inspector's menu: the head protection's curves to the clipboard.
    auto* menu = new QMenu(this);
    menu->setObjectName(backup ? QStringLiteral("PopupMenuCrbeS") : QStringLiteral("PopupMenuCrbeN"));
    // The edit command cut, on the row's editor.
    QAction* cut = menu->addAction(tr("Couper"));
    cut->setObjectName(backup ? QStringLiteral("MenuCutS") : QStringLiteral("MenuCutN"));
    (backup ? MenuCutS : MenuCutN) = cut;
    // Cut acts on the editor that has the focus, so one command serves both inspectors and no side
    // is passed.
    connect(cut, &QAction::triggered, this, [this] { FEditCommands->Execute(TEditCommand::Cut); });
    // The auxiliaries of the focused row: copied, or pasted into a required row.
    QAction* copyAux = menu->addAction(tr("Copier"));
    copyAux->setObjectName(backup ? QStringLiteral("Copier3") : QStringLiteral("Copier2"));
    (backup ? Copier3 : Copier2) = copyAux;
    connect(copyAux, &QAction::triggered, this, [this, backup] { CopierAuxiliaires(backup); });
    QAction* pasteAux = menu->addAction(tr("Coller"));
    pasteAux->setObjectName(backup ? QStringLiteral("MenuPastS") : QStringLiteral("MenuPastN"));
    (backup ? MenuPastS : MenuPastN) = pasteAux;
    // A locked board takes no paste.
    connect(pasteAux, &QAction::triggered, this, [this, backup] {
        if (!FState.Verrouille)
            CollerAuxiliaires(backup);
    });
    menu->addSeparator();
    QAction* copy = menu->addAction(backup ? tr("Copier la courbe protection S") : tr("Copier la courbe protection N"));
    copy->setObjectName(backup ? QStringLiteral("ActionCopyCrbeS") : QStringLiteral("ActionCopyCrbeN"));
    (backup ? ActionCopyCrbeS : ActionCopyCrbeN) = copy;
    connect(copy, &QAction::triggered, this, [this, backup] { ActionCopyCrbeExecute(backup); });
    // The states of the entries depend on the focused row, the clipboard and the device, so they
    // are worked out at each opening.
    connect(menu, &QMenu::aboutToShow, this, [this, backup] { PopupMenuCrbePopup(backup); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid reports the position in its viewport's coordinates, hence the mapping through the
    // viewport before the menu is placed on the screen.
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
}

// Sets what the inspector's menu offers. The dataset is read back first so that the answer follows
// the values currently in the editors.
void TTabForm::PopupMenuCrbePopup(bool backup)
{
    RelireDonnees(DataTab);
    const TProtSide s = GetProtSide(DataTab, backup);
    // Stays false for a kind that is not a breaker, without a catalogue base or without a file
    // name. CurveCopyPossible weighs it together with the kind and the board's error state.
    bool found = false;
    if (IsBreakerKind(s.ProtTab)) {
        TProtFiles pf = ProtFilesOf(CurDoc);
        TTypDIS dis{};
        TEnTeteDis header;
        found = pf.DtaCons && !s.FicConstT.trimmed().isEmpty() &&
                GetTypDisByRef(pf, s.FicConstT.trimmed(), s.ProtTab, false, dis, header, s.RefInterne) > 0;
    }
    (backup ? ActionCopyCrbeS : ActionCopyCrbeN)
        ->setEnabled(CurveCopyPossible(DataTab.HorsData.ErroneTab, s.ProtTab, found));
    // 13.1, 13.3: the auxiliaries of the focused row.
    int device = 0;
    // Copying needs a focused auxiliary row that holds a text. Pasting needs a required row and
    // auxiliaries on the clipboard, so a row can offer the copy while the paste is disabled.
    bool required = false;
    const bool auxRow = AuxiliairesFocalises(backup, device, required);
    auto* focused = dynamic_cast<platform::TcxDBEditorRow*>((backup ? ProtSInspector : ProtNInspector)->FocusedRow());
    (backup ? Copier3 : Copier2)->setVisible(auxRow && focused && !focused->Properties().UnboundText.isEmpty());
    (backup ? MenuPastS : MenuPastN)->setEnabled(auxRow && required && ClipboardHoldsAuxiliaires());
    (backup ? MenuCutS : MenuCutN)->setEnabled(FEditCommands->Update().Cut);
}

// Tests the board again when the action runs, independently of the menu state.
void TTabForm::ActionCopyCrbeExecute(bool backup)
{
    const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
    // An erroneous board is refused, as are the kinds outside 1 to 10 and 16 to 20. Kind 10
    // passes, while 0, 12 and 15 return here.
    if (DataTab.HorsData.ErroneTab != 0 || !((kind >= 1 && kind <= 10) || (kind >= 16 && kind <= 20)))
        return;
    // The curves are drawn from a copy, so the form's record cannot be altered on the way.
    const TRecTab copy = DataTab;
    CopyCourbesProtClipboard(CurDoc, backup ? 3 : 1, false, nullptr, &copy);
}

void TTabForm::InitChampsNonDB()
{
    // The protection rows follow the record while their page is shown.
    if (PageControl->currentWidget() != TSProtection || !ProtNInspector)
        return;
    // The two flags tell which supplies have a device to edit. dxProtTabChange keeps them up to
    // date, and a supply without a device is not laid out.
    if (FAvecProtNormal)
        GereChampsProt(DataTab, false);
    if (FAvecProtSecours)
        GereChampsProt(DataTab, true);
}

// Works out the format of the supply's catalogue file and caches it for GereChampsProt and
// GereReglagesProt. Those two read the cached value, so call this again after the file, the kind
// or the mode has changed in the record. Without a catalogue base the format is 0.
int32_t TTabForm::TypeFichier(bool backup)
{
    TProtFiles pf = ProtFilesOf(CurDoc);
    const TProtSide s = GetProtSide(DataTab, backup);
    int32_t& kept = backup ? FTypeFichierS : FTypeFichierN;
    kept = pf.DtaCons ? GetFormatFicConst(pf, s.FicConstT.trimmed(), s.ProtTab, s.ModeChoixProtec) : 0;
    return kept;
}

QString TTabForm::ProtectionRowText(bool backup) const
{
    auto* row = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("Protection"), backup));
    return row ? row->Properties().UnboundText : QString();
}

// Shows or hides the Protection tab for the record. An Unchanged answer leaves the tab as it
// stands.
void TTabForm::ValideProtection(const TRecTab& rec, bool initialisation)
{
    const TPageVisibility v = ProtectionPageVisible(rec, FSecSepare);
    if (v == TPageVisibility::Unchanged)
        return;
    const int page = PageControl->indexOf(TSProtection);
    const bool before = PageControl->isTabVisible(page);
    PageControl->setTabVisible(page, v == TPageVisibility::Shown);
    // Navigation is rebuilt only when the tab really appeared or disappeared, and not during
    // initialisation.
    if (!initialisation && before != (v == TPageVisibility::Shown))
        ReinitNavigation();
}

// Lays out one supply's rows and brings the record into line with them. The record and catalogue
// feed ProtRowsLayout, its answer is applied to the rows, ApplyProtRowRules then corrects the
// record, and the differences go to the dataset. It can therefore change data and mark the form
// modified, although it is called as a refresh.
void TTabForm::GereChampsProt(TRecTab& rec, bool backup)
{
    platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    if (!grid)
        return;
    const auto row = [&](const char* name) { return ProtRow(QLatin1String(name), backup); };
    const auto show = [&](const char* name, bool on) {
        if (platform::TcxCustomRow* r = row(name))
            r->SetVisible(on);
    };
    // Taken before anything is corrected, because the synchronisation further down finds the
    // changed fields by comparing with it.
    const TProtSide before = GetProtSide(rec, backup);
    TProtRowsInput in;
    in.Kind = before.ProtTab;
    in.Mode = before.ModeChoixProtec;
    in.Forced = before.ProtecForce;
    in.CalProt = before.CalProt;
    in.InSurchProt = before.InSurchProt;
    in.ProtUC = before.ProtUC;
    // The cached format is used, so TypeFichier must have run since the last change of file or
    // kind.
    in.TypeFichier = backup ? FTypeFichierS : FTypeFichierN;
    in.PolProt = before.PolProt;
    // The row's present visibility is an input, so the layout depends on what an earlier pass left
    // on the screen.
    in.IInstantOnOffShown = row("IInstantOnOff") && row("IInstantOnOff")->Visible();
    in.IInstantOnOff = before.IInstantOnOff;
    in.IInstant = before.IInstant;
    in.CurrentMode = GetModeTabActuel();
    in.Backup = backup;
    // 7. The catalogue record of the device.
    TProtFiles pf = ProtFilesOf(CurDoc);
    if (pf.DtaCons) {
        in.FuseSizes = IsFuseKind(in.Kind) && IsFicFusCalibresMultiples(*pf.DtaCons, in.Kind);
        if (IsBreakerKind(in.Kind) && !before.FicConstT.trimmed().isEmpty()) {
            TTypDIS dis;
            TEnTeteDis header;
            // A result above zero means the device was found in its file. Otherwise the
            // selectivity type and the maker flag keep their defaults.
            if (GetTypDisByRef(pf, before.FicConstT.trimmed(), in.Kind, false, dis, header, before.RefInterne) > 0) {
                in.TypeSelLogic = dis.TypeSelLogic;
                in.MakerSCH = QString::fromLatin1(header.CodeConstrTKR) == QLatin1String("SCH");
            }
        }
    }
    // The dataset is asked and not the record, since the box may have been ticked without a
    // read-back yet. The same field is copied into the record before the rules are applied.
    if (platform::TField* f = FerTabs->FindField(SideField("IsSelLogic", backup)))
        in.IsSelLogic = f->AsBoolean();
    const TProtRowsLayout l = ProtRowsLayout(in);

    // 1-6. Rows and buttons.
    if (auto* p = dynamic_cast<platform::TcxDBEditorRow*>(row("Protection"))) {
        auto& props = static_cast<platform::TcxButtonEditProperties&>(p->Properties().EditProperties());
        if (props.Buttons.size() == 2) {
            props.Buttons[0].Visible = l.ProtectionButton0;
            props.Buttons[1].Visible = l.ProtectionButton1;
        }
    }
    show("FamProtForce", l.FamProtForceVisible);
    if (row("FamProtForce"))
        ApplyRowStyles(row("FamProtForce"), l.FamProtForceEnabled, nullptr, nullptr);
    show("FicConstT", l.FicConstTVisible);
    show("InSurchProt", l.InSurchProtVisible);
    show("Declencheur", l.DeclencheurVisible);
    if (auto* trip = dynamic_cast<platform::TcxDBEditorRow*>(row("Declencheur"))) {
        trip->Properties().Caption = l.DeclencheurCaption;
        ApplyRowStyles(trip, l.DeclencheurEnabled, nullptr, nullptr);
    }
    show("INCCProt", l.INCCProtVisible);
    if (auto* incc = dynamic_cast<platform::TcxDBEditorRow*>(row("INCCProt"))) {
        incc->Properties().EditProperties().ReadOnly = l.INCCProtReadOnly;
        // The caption is set only for a visible row; a hidden one keeps its previous caption.
        if (l.INCCProtVisible)
            incc->Properties().Caption = l.INCCProtCaption;
    }
    show("IsRetardCC", l.IsRetardCCVisible);
    show("InFusNe", l.InFusNeVisible);
    // The arc-fault rows of a modular device.
    const bool modular = in.Kind >= 2 && in.Kind <= 4;
    show("ProtArcFault", modular);
    // The detector's kind is shown when the device is modular and the detection is ticked. Kind 3
    // with the box clear shows the tick row alone; kind 1 shows neither.
    AfficheTypeDefautArc(modular && before.ProtArcFault, backup);
    show("DeclFus", l.DeclFusVisible);
    show("TailleFus", l.TailleFusVisible);
    // An empty optional means the layout has no opinion, and the row stays as it is. Treating it
    // as false would hide a row that another method has shown.
    if (l.IInstantVisible)
        show("IInstant", *l.IInstantVisible);
    if (l.IInstantOnOffVisible)
        show("IInstantOnOff", *l.IInstantOnOffVisible);
    show("IrDiffT", l.IrDiffTVisible);
    show("TempoDiffT", l.TempoDiffTVisible);
    show("IsRetardDDR", l.IsRetardDDRVisible);
    // Read before the row is shown, otherwise the passage from hidden to visible could not be
    // seen.
    const bool logicWasHidden = row("IsSelLogic") && !row("IsSelLogic")->Visible();
    show("IsSelLogic", l.IsSelLogicVisible);
    if (l.IsSelLogicVisible && logicWasHidden) {
        // The two delay rows are shown again only at that passage. On later passes their
        // visibility is left alone and just their enabled state follows the layout.
        show("T2Logic", true);
        show("T3Logic", true);
    }
    if (row("T2Logic"))
        ApplyRowStyles(row("T2Logic"), l.T2LogicEnabled, nullptr, nullptr);
    if (row("T3Logic"))
        ApplyRowStyles(row("T3Logic"), l.T3LogicEnabled, nullptr, nullptr);

    // 9. Poles not chosen yet: the first arrangement possible.
    if ((before.PolProt == 0 || before.PolProt == 20) && before.ProtTab != 14 && before.ProtTab != 15) {
        const std::array<uint8_t, 8> poles = PossiblePoles(backup);
        // A zero in the first slot means that no arrangement is possible, and the setting is then
        // left alone. The second test avoids marking the form modified when the first arrangement
        // is the one already stored.
        if (poles[0] != 0 && poles[0] != before.PolProt) {
            (backup ? rec.NSData.PolProtS : rec.NSData.PolProtN) = poles[0];
            // PolProt is not among the fields synchronised below, so the dataset has to receive it
            // here along with the record.
            FerTabs->SetFieldValue(SideField("PolProt", backup), poles[0]);
            FState.FModified = true;
        }
    }
    // 8, 10, 12, 13. The record follows the layout.
    if (platform::TField* f = FerTabs->FindField(SideField("IsSelLogic", backup)))
        (backup ? rec.IsSelLogicS : rec.IsSelLogicN) = f->AsBoolean();
    // Returns true when a rule had to change the record, which then counts as a modification of
    // the board.
    if (ApplyProtRowRules(rec, backup, l, in))
        FState.FModified = true;
    const TProtSide after = GetProtSide(rec, backup);
    // Writes a field only when its value has changed, so a plain refresh does not touch the
    // dataset. A field newly changed by ApplyProtRowRules needs a line in this list, or the
    // editors would go on showing its old value.
    const auto sync = [&](const char* base, auto was, auto now) {
        if (was != now)
            FerTabs->SetFieldValue(SideField(base, backup), now);
    };
    sync("KDeclFus", before.KDeclFus, after.KDeclFus);
    sync("KDeclFusForc", before.KDeclFusForc, after.KDeclFusForc);
    // Compared with the value read from the dataset, not with the earlier record, because the
    // dataset is what may need correcting.
    sync("IsSelLogic", bool(in.IsSelLogic), after.IsSelLogic);
    sync("T2Logic", before.T2Logic, after.T2Logic);
    sync("T3Logic", before.T3Logic, after.T3Logic);
    sync("ModeChoixProtec", before.ModeChoixProtec, after.ModeChoixProtec);
    sync("ProtecForce", before.ProtecForce, after.ProtecForce);
    // The three families are written together as soon as one differs. The digit follows the side
    // letter in their field names, as in FamProtS1, hence the separate prefix.
    if (before.FamProt1 != after.FamProt1 || before.FamProt2 != after.FamProt2 || before.FamProt3 != after.FamProt3) {
        const QString prefix = backup ? QStringLiteral("FamProtS") : QStringLiteral("FamProtN");
        FerTabs->SetFieldValue(prefix + QLatin1Char('1'), after.FamProt1);
        FerTabs->SetFieldValue(prefix + QLatin1Char('2'), after.FamProt2);
        FerTabs->SetFieldValue(prefix + QLatin1Char('3'), after.FamProt3);
    }

    // 11. The Protection row's text.
    if (auto* p = dynamic_cast<platform::TcxDBEditorRow*>(row("Protection"))) {
        const TPrintModule1* module = PrintModule1();
        const QString language = module ? module->FCurrentLanguageShort : QStringLiteral("FRA");
        const int32_t fileType = backup ? FTypeFichierS : FTypeFichierN;
        const QString poles = GetTexteValeurChamp(after.PolProt, after.ProtTab, fileType > 0, language);
        const QString old = p->Properties().UnboundText;
        // Built after the rules have been applied and the record updated, so the text describes
        // the corrected device and poles.
        const QString text = InitFamilleProtection(rec, backup, poles);
        p->Properties().UnboundText = text;
        // Filling an empty row for the first time is not a modification. Later, a text that
        // differs by more than letter case is one, and a form already modified stays so.
        if (!old.isEmpty())
            FState.FModified = FState.FModified || old.compare(text, Qt::CaseInsensitive) != 0;
    }
    // The catalogue file by its title.
    ShowFicConstText(backup);
    grid->viewport()->update();
}

// Updates the delay rows and the short-time delay itself for the device's file format. It also
// refreshes the cached format through TypeFichier, so GereReglagesProt and GereChampsProt should
// be called after it, as the change handlers below do.
void TTabForm::MajLignesRetard(bool backup)
{
    TProtSide s = GetProtSide(DataTab, backup);
    const int kind = s.ProtTab;
    const auto row = [&](const char* name) { return ProtRow(QLatin1String(name), backup); };
    // The short-time delay row exists for kinds 1 to 5 and 17: kind 4 shows it, kind 6 hides it.
    if (platform::TcxCustomRow* tempo = row("TempoT"))
        tempo->SetVisible((kind >= 1 && kind <= 5) || kind == 17);
    const int32_t fileKind = TypeFichier(backup);
    // The short-time delay the file format allows.
    TSelectivityFlags flags;
    // The flags go in with the present values and come back corrected, including whether the delay
    // box may be shown.
    flags.Tempo = s.TempoT;
    flags.IsCCRetarde = s.IsCCRetarde;
    flags.RequiredBoxShown = row("IsRetardCC") && row("IsRetardCC")->Visible();
    InitFlagsSelectivite(fileKind == 1, 0, kind, flags.RequiredBoxShown, flags);
    if (platform::TcxCustomRow* box = row("IsRetardCC"))
        box->SetVisible(flags.RequiredBoxShown);
    if (platform::TcxCustomRow* tempoDiff = row("TempoDiffT"))
        tempoDiff->SetVisible(kind != 14 && kind != 15);
    // Record and dataset are written only when the delay or its box was corrected. A format that
    // accepts the present values causes no edit.
    if (s.IsCCRetarde != flags.IsCCRetarde || s.TempoT != flags.Tempo) {
        s.IsCCRetarde = flags.IsCCRetarde;
        s.TempoT = flags.Tempo;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(SideField("IsCCRetarde", backup), s.IsCCRetarde);
        FerTabs->SetFieldValue(SideField("TempoT", backup), s.TempoT);
    }
}

// Collects the board, its feeder, the project options and the source, and lets
// ChoixPolesProtection list the arrangements allowed. The result has eight slots, the preferred
// one first. A zero in the first slot means none, which the callers have to test.
std::array<uint8_t, 8> TTabForm::PossiblePoles(bool backup)
{
    const TProtSide s = GetProtSide(DataTab, backup);
    const TRecCir& feeder = backup ? DonCirS : DonCirN;
    TPolesInput in;
    in.SchemaN = DataTab.TabData.TabNeutre;
    // Rests on the backup circuit's mark being filled in, whichever side is asked for.
    in.HasBackup = !DataTab.TabData.CircAmontS.isEmpty();
    in.CodeNorme = CurDoc.FRecCan.DefVar.CODE_NORME;
    in.Is1P1DAuto = CurDoc.FRecCan.DefVar.Is1P1DAuto;
    in.AutomatProt = CurDoc.FOptCalc.OptCalcProt.AutomatProt;
    in.FiltreAutorise = FiltrePolesAutorises(CurDoc);
    in.Mode = s.ModeChoixProtec;
    in.Verify = DataTab.IsVerifIcu;
    in.PenCode = s.ProtUC;
    in.ReducedNeutral = true;
    in.AutoReset = true;
    in.PenSpecial = true;
    in.LoadedNeutral = feeder.DataSais.IsNeCharge;
    // A feeder without a harmonic type counts as type 1.
    in.Harmonic = feeder.DataSais.TypeHarmoniq ? feeder.DataSais.TypeHarmoniq : 1;
    in.Contents = uint8_t(DataTab.HorsData.ContenuTab);
    // Protection on either the board's device or the feeder is enough: a board with ProtUC 1 on a
    // feeder with ProtUC 3 gives true.
    in.ResidualCurrent = (s.ProtUC >= 2 && s.ProtUC <= 5) || (feeder.DataSais.ProtUC >= 2 && feeder.DataSais.ProtUC <= 5);
    in.Kind = s.ProtTab;
    in.Receiver = 6;
    const TSourceData* normal = CurDoc.SourceNormale();
    in.SourceBatterie = normal && normal->FData.NatSource == 8;
    return ChoixPolesProtection(in);
}

// Settings can be edited when the side passes its supply test and has a rating or a long-time
// setting. With InSurchProt 0 and CalProt 63 the answer is true; with both at 0, as when no device
// is chosen, it is false.
bool TTabForm::ReglagesEditables(bool backup) const
{
    const TProtSide s = GetProtSide(DataTab, backup);
    return (backup ? AvecAlimS() : AvecAlimN()) && (s.InSurchProt > 0 || s.CalProt > 0);
}

// Gathers the device, its catalogue record and its curve for the free function of the same name,
// then applies the answer to the rows and the record. It does not compute the file format, so the
// caller passes a current one.
void TTabForm::GereReglagesProt(bool editable, int32_t fileKind, bool backup)
{
    platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    if (!grid)
        return;
    TProtSide s = GetProtSide(DataTab, backup);
    TReglagesInput in;
    in.Editable = editable;
    in.FileKind = fileKind;
    in.Kind = s.ProtTab;
    in.Mode = s.ModeChoixProtec;
    in.Forced = s.ProtecForce;
    in.ProtUC = s.ProtUC;
    in.TempoDiffT = s.TempoDiffT;
    in.IsCCRetarde = s.IsCCRetarde;
    in.IsDDRRetarde = s.IsDDRRetarde;
    in.IInstantOnOff = s.IInstantOnOff;
    in.I2TOnOff = s.I2TOnOff;
    const auto visible = [&](const char* name) {
        platform::TcxCustomRow* r = ProtRow(QLatin1String(name), backup);
        return r && r->Visible();
    };
    // The visibility is read from the rows as they stand, so MajLignesRetard has to settle the
    // short-circuit delay box before this method runs.
    in.I2TRowVisible = visible("I2TOnOff");
    in.IsRetardCCRowVisible = visible("IsRetardCC");
    // The catalogue record and the tripping curve of a breaker.
    TTypDIS dis{};
    const TCurveFiles cf = CurveFilesOf(CurDoc);
    // An out-of-catalogue device has no catalogue record to read. In.Dis then stays unset, and the
    // free function decides from the kind and the settings alone.
    if (IsBreakerKind(s.ProtTab) && cf.Dta && s.ModeChoixProtec != 3 && !s.FicConstT.trimmed().isEmpty()) {
        TProtFiles pf = ProtFilesOf(CurDoc);
        TEnTeteDis header;
        if (GetTypDisByRef(pf, s.FicConstT.trimmed(), s.ProtTab, false, dis, header, s.RefInterne) > 0) {
            // Points to the local record, which has to live until the layout call below.
            in.Dis = &dis;
            // The catalogue numbers its four residual-current entries from 1, while the check
            // takes an ordinary array starting at 0.
            bool flags[4] = {bool(dis.DDR.at(1)), bool(dis.DDR.at(2)), bool(dis.DDR.at(3)), bool(dis.DDR.at(4))};
            // Both conditions are needed: the sensitivity must be acceptable for the protection,
            // and the delay must lie between the catalogue's bounds. A delay equal to either bound
            // passes.
            in.ResidualSettingsPossible =
                VerifReglagePossible(s.ProtUC, s.IrDiffT, flags, dis.IrDiff_Min, dis.IrDiff_Max) &&
                s.TempoDiffT >= dis.TempoDiff_Min && s.TempoDiffT <= dis.TempoDiff_Max;
            // The tripping curve is read for kinds 1, 6, 10 and 17 only. For the other kinds, or
            // when no curve is found, CurveFound keeps its default.
            const bool adjustable = s.ProtTab == 1 || s.ProtTab == 6 || s.ProtTab == 10 || s.ProtTab == 17;
            if (adjustable && cf.Courbes) {
                TCurveRequest request;
                request.Kind = s.ProtTab;
                request.File = s.FicConstT.trimmed();
                request.Delay = s.TempoT;
                request.Number = dis.CrbesDecl;
                TDataCourbe first{}, second{};
                if (LitProtFichier(*cf.Courbes, cf.Folder, request, first, second) > 0) {
                    in.CurveFound = true;
                    in.CurveFnc = first.fnc;
                    in.CurveI6 = first.PtData.at(6).x;
                    in.CurveI7 = first.PtData.at(7).x;
                }
            }
        }
    }
    // The qualifier is needed because this method hides the free function of the same name.
    const TReglagesLayout l = fer::GereReglagesProt(in);
    for (auto it = l.Rows.cbegin(); it != l.Rows.cend(); ++it) {
        // This key stands for the first button of the Protection row and not for a row, so it is
        // handled apart before the search by name.
        if (it.key() == QLatin1String("ProtectionButton0")) {
            if (auto* p = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("Protection"), backup))) {
                auto& props = static_cast<platform::TcxButtonEditProperties&>(p->Properties().EditProperties());
                if (props.Buttons.size() == 2 && it->Visible)
                    props.Buttons[0].Visible = *it->Visible;
            }
            continue;
        }
        platform::TcxCustomRow* r = ProtRow(it.key(), backup);
        if (!r)
            continue;
        // Each property is optional. One that is not set leaves the row as the other layout
        // methods made it.
        if (it->Visible)
            r->SetVisible(*it->Visible);
        if (it->Enabled)
            ApplyRowStyles(r, *it->Enabled, nullptr, nullptr);
        if (it->ReadOnly)
            if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(r))
                editor->Properties().EditProperties().ReadOnly = *it->ReadOnly;
    }
    // The four flags go back to the record.
    s.IsCCRetarde = l.IsCCRetarde;
    s.IsDDRRetarde = l.IsDDRRetarde;
    s.IInstantOnOff = l.IInstantOnOff;
    s.I2TOnOff = l.I2TOnOff;
    // The dataset is not written here. Callers that need the corrected flags in the editors copy
    // them over or call TransfertData afterwards.
    SetProtSide(DataTab, backup, s);
}

// Forces the device when the user has really changed a rating or a setting. The checks before the
// read-back discard events raised while the form loads, on a row that cannot be edited, or on an
// out-of-catalogue device.
void TTabForm::CalProtRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    auto* rating = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("CalProt"), backup));
    const bool editable =
        rating && rating->Properties().Options.Editing && !rating->Properties().EditProperties().ReadOnly;
    // Must be taken before RelireDonnees: afterwards the record already holds the typed values,
    // and no difference would be found.
    const TProtSide before = GetProtSide(DataTab, backup);
    if (!editable || before.ModeChoixProtec == 3)
        return;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    // An edit that ends on the same four values does not force the device.
    if (s.CalProt == before.CalProt && s.InSurchProt == before.InSurchProt && s.INCCProt == before.INCCProt &&
        s.IInstant == before.IInstant)
        return;
    s.ProtecForce = true;
    SetProtSide(DataTab, backup, s);
    FerTabs->SetFieldValue(SideField("ProtecForce", backup), true);
}

// Follows the box that forces the device. The mode goes with it: ticking gives the user's choice,
// unticking returns to automatic and marks the board for a new calculation when the field requires
// one.
void TTabForm::FamProtForceRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    // Read from the record before the read-back, so that it holds the state from before the click.
    const bool wasForced = GetProtSide(DataTab, backup).ProtecForce;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    // Nothing to force without a rating (a cut-off device aside).
    if (s.ProtTab != 14 && !(s.InSurchProt > 0) && !(s.CalProt > 0) && s.ProtecForce) {
        s.ProtecForce = false;
        FerTabs->SetFieldValue(SideField("ProtecForce", backup), false);
    }
    FState.SetModified(true);
    // Compares the final state, not the click. When a tick is refused for lack of a rating, the
    // flag is false again as before, so the mode is left alone and only the record is written.
    if (s.ProtecForce != wasForced) {
        s.ModeChoixProtec = s.ProtecForce ? 1 : 0;
        FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), s.ModeChoixProtec);
        SetProtSide(DataTab, backup, s);
        if (!s.ProtecForce && !FState.NeedsNoRecalc(SideField("ProtecForce", backup)))
            MarqueErrone();
    } else {
        SetProtSide(DataTab, backup, s);
    }
    MajModeChoix(backup);
    // Comes before GereChampsProt because it refreshes the cached file format which that method
    // reads.
    MajLignesRetard(backup);
    GereChampsProt(DataTab, backup);
}

void TTabForm::IInstantOnOffRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.IInstantOnOff) {
        // Switched off: no instantaneous threshold.
        s.IInstant = 0;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(SideField("IInstant", backup), 0.0f);
    }
    // Runs in both directions, as switching the instantaneous trip back on also changes which
    // settings can be edited.
    GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
}

void TTabForm::AfficheTypeDefautArc(bool show, bool backup)
{
    if (platform::TcxCustomRow* type = ProtRow(QStringLiteral("ProtArcFaultType"), backup))
        type->SetVisible(show);
}

void TTabForm::ProtArcFaultRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    TProtSide s = GetProtSide(DataTab, backup);
    // Takes this one field from the dataset instead of reading the whole record back.
    s.ProtArcFault = FerTabs->FieldByName(SideField("ProtArcFault", backup)).AsBoolean();
    AfficheTypeDefautArc(s.ProtArcFault, backup);
    if (!s.ProtArcFault) {
        // Without the detection no kind of detector may remain, so it is cleared in the record and
        // in the dataset.
        s.ProtArcFaultType = 0;
        FerTabs->SetFieldValue(SideField("ProtArcFaultType", backup), uint8_t(0));
    }
    SetProtSide(DataTab, backup, s);
    FState.SetModified(true);
    FState.DisplayState(FState.FModified, Host);
}

void TTabForm::IsSelLogicRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (!s.IsSelLogic) {
        // The two delays have no meaning without logic selectivity. They are zeroed in both
        // places, so a later tick starts again from 0.
        s.T2Logic = 0;
        s.T3Logic = 0;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(SideField("T2Logic", backup), int16_t(0));
        FerTabs->SetFieldValue(SideField("T3Logic", backup), int16_t(0));
    }
    for (const char* name : {"T2Logic", "T3Logic"})
        if (platform::TcxCustomRow* r = ProtRow(QLatin1String(name), backup))
            ApplyRowStyles(r, s.IsSelLogic, nullptr, nullptr);
    FState.SetModified(true);
}

// Remembers the kind and the protection on entry. The change handlers set both values again
// themselves before the symbols are replaced.
void TTabForm::dxProtTabEnter(bool backup)
{
    const TProtSide s = GetProtSide(DataTab, backup);
    FOldProtBase = s.ProtTab;
    FOldProtUC = s.ProtUC;
}

// Handles a new device kind: page visibility, reset of the chosen device, the rows of the arrival
// column, the UPS page and the arc-fault fields. The order matters, since each stage reads the
// record left by the one before.
void TTabForm::dxProtTabChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    // A change is one when the kind differs from the copy's.
    const uint8_t previous = GetProtSide(DataTab, backup).ProtTab;
    FOldProtBase = previous;
    // The previous kind has been taken just above from the record. After this read-back the record
    // holds the new kind, and comparing the two detects the change.
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.ProtTab == previous)
        return;
    if (platform::TcxDBEditorRow* editor = InspTableau->RowByFieldName(SideField("ProtTab", backup)))
        FieldChanged(editor);
    // 1. The Protection page.
    ValideProtection(DataTab, false);
    // 2. The chosen device reset.
    if (ProtTabChangeResets(s.ModeChoixProtec, FOldProtBase, s.ProtTab)) {
        // SetProtFicConst corrects the file, the forced flag and the choice through these local
        // variables, so all of them are copied back into the side afterwards.
        QString file = s.FicConstT;
        bool forced = s.ProtecForce;
        // Filled by position: the short-time setting INCCProt comes before the long-time setting
        // InSurchProt.
        TProtChoice choice{s.ModeChoixProtec, s.RefInterne, s.CalProt, s.INCCProt, s.InSurchProt};
        SetProtFicConst(CurDoc, s.ProtTab, file, nullptr, forced, choice, false);
        s.FicConstT = file.left(25);
        s.ProtecForce = forced;
        s.ModeChoixProtec = choice.ModeChoixProt;
        s.RefInterne = choice.RefInterne;
        s.CalProt = choice.Calibre;
        s.INCCProt = choice.INCC;
        s.InSurchProt = choice.InSurch;
        // ResetProtection works on the whole record, so the side must be stored first. From there
        // on s is out of date, which is why it is fetched again after this block.
        SetProtSide(DataTab, backup, s);
        ResetProtection(DataTab, backup, FSecSepare, GetModeTabActuel());
        MajLignesRetard(backup);
        GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
        FState.DisplayState(DataTab.HorsData.ErroneTab != 0, Host);
        GereChampsProt(DataTab, backup);
        TransfertData(nullptr);
        // The arrival column's symbols for the new device.
        FOldProtUC = GetProtSide(DataTab, backup).ProtUC;
        RemplaceSymboleProtTab(backup);
        MajLignesDispositifs(backup);
        FOldProtBase = GetProtSide(DataTab, backup).ProtTab;
    }
    // 3. The device is edited unless there is none.
    s = GetProtSide(DataTab, backup);
    // Mode 1 is the normal supply alone, 2 both, 3 the backup alone, and kind 15 means no device.
    // In mode 2 with kind 15 on the backup, the backup flag becomes false and InitChampsNonDB no
    // longer lays out that side.
    const uint8_t mode = GetModeTabActuel();
    if (backup)
        FAvecProtSecours = (mode == 2 || mode == 3) && s.ProtTab != 15;
    else
        FAvecProtNormal = (mode == 1 || mode == 2) && s.ProtTab != 15;
    if (platform::TcxDBEditorRow* mark = InspTableau->RowByFieldName(SideField("RepereProt", backup))) {
        mark->SetVisible(s.ProtTab != 15);
        // A hidden mark must not survive in the data, so it is emptied in the record and in the
        // dataset.
        if (!mark->Visible()) {
            (backup ? DataTab.RepereAppS.RepereProt : DataTab.RepereAppN.RepereProt).clear();
            FerTabs->SetFieldValue(SideField("RepereProt", backup), QString());
        }
    }
    if (!backup) {
        // 4. The UPS page.
        const int page = PageControl->indexOf(TSASI);
        // Read before InitPresenceASI, which may show or hide the page; navigation is rebuilt only
        // if it did.
        const bool shown = PageControl->isTabVisible(page);
        InitPresenceASI();
        if (shown != PageControl->isTabVisible(page))
            ReinitNavigation();
    }
    // 6. Arc-fault detection only on modular breakers.
    ClearArcFaultUnlessModular(DataTab, backup);
    // Written whether or not the record was cleared, so the editors agree with it in both cases.
    FerTabs->SetFieldValue(SideField("ProtArcFault", backup), bool(GetProtSide(DataTab, backup).ProtArcFault));
    FerTabs->SetFieldValue(SideField("ProtArcFaultType", backup), GetProtSide(DataTab, backup).ProtArcFaultType);
    DispositionN();
    DispositionS();
}

// Handles a new indirect-contact protection. The residual-current settings are adapted, an
// unforced choice returns to automatic, then the rows and symbols are refreshed from the corrected
// record.
void TTabForm::dxProtUCChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    const uint8_t previous = GetProtSide(DataTab, backup).ProtUC;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.ProtUC == previous)
        return;
    if (platform::TcxDBEditorRow* editor = InspTableau->RowByFieldName(SideField("ProtUC", backup)))
        FieldChanged(editor);
    // 1. Only a breaker keeps its forced device.
    if (!IsBreakerKind(s.ProtTab)) {
        s.ProtecForce = false;
        s.RefInterne.clear();
    }
    // 2. One device for both supplies.
    if (!backup && GetModeTabActuel() == 2 && !FSecSepare)
        DataTab.TabData.ProtUCS = s.ProtUC;
    // 3. The residual-current settings follow the new protection.
    bool separate = s.IsDDRRetarde;
    // Local copies are needed because ResetReglagesDDR changes its arguments and works on a
    // double, while the record keeps the delay as a 16-bit integer.
    double delay = s.TempoDiffT;
    ResetReglagesDDR(separate, delay, s.IrDiffT, s.ProtUC);
    s.IsDDRRetarde = separate;
    s.TempoDiffT = int16_t(delay);
    // 4. A user's choice goes back to the automatic one.
    if ((s.ModeChoixProtec == 1 && !s.ProtecForce) || s.ModeChoixProtec == 2)
        s.ModeChoixProtec = 0;
    SetProtSide(DataTab, backup, s);
    // Has to precede MajModeChoix, which reads the dataset back and would otherwise undo the
    // values just stored in the record.
    TransfertData(nullptr);
    MajModeChoix(backup);
    // 5. The delay and setting rows of the new protection.
    MajLignesRetard(backup);
    GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
    FState.DisplayState(FState.FModified, Host);
    GereChampsProt(DataTab, backup);
    // A second transfer is needed because the calls since the first one can correct the record,
    // and GereReglagesProt does not write the dataset itself.
    TransfertData(nullptr);
    // The arrival column's symbols for the new protection.
    FOldProtUC = previous;
    // The kind has not changed, so the old and the current one are the same here. Only the
    // protection differs while the symbols are replaced.
    FOldProtBase = s.ProtTab;
    RemplaceSymboleProtTab(backup);
    MajLignesDispositifs(backup);
    // From now on the new protection is the reference for the next change. Setting it earlier
    // would hide the previous one from RemplaceSymboleProtTab.
    FOldProtUC = s.ProtUC;
}

} // namespace fer
