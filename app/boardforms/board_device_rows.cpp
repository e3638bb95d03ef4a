// The board form's rows of the further devices of each supply's arrival
// column: the command device (second device) and the thermal relay, their
// marks by what the symbol line holds, and the auxiliary contacts required
// of and available on the three devices.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "catalogues/print_module.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/required_auxiliaries_mime.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/grid_style.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/modal_dialogs.h"
#include "protection/aux_choice_form.h"
#include "services/aux_controller.h"
#include "services/row_styles.h"
#include "symbols/base_dao.h"
#include "symbols/head_protection.h"

#include "helpers/required_auxiliaries_mime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>


namespace fer {

namespace {

using platform::TcxEditKind;

// The three devices of a column: head protection, command device, relay.
const char* const kAuxRequis[3] = {"AuxiliaireProtRequis", "AuxiliaireCdeRequis", "AuxiliaireRlsRequis"};
// Both tables and AuxField use the same device index: 0 protection, 1 command, 2 relay. A change
// of order in one has to be made in all three.
const char* const kAuxDispo[3] = {"AuxiliaireProtDispo", "AuxiliaireCdeDispo", "AuxiliaireRlsDispo"};

// Returns a reference into the given structure, so the same function serves to read and to write.
// An index other than 0 or 1 means the relay.
WideText<51>& AuxField(TDataAuxiliaire& a, bool required, int device)
{
    if (required)
        return device == 0 ? a.AuxiliaireProtRequis : device == 1 ? a.AuxiliaireCdeRequis : a.AuxiliaireRlsRequis;
    return device == 0 ? a.AuxiliaireProtDispo : device == 1 ? a.AuxiliaireCdeDispo : a.AuxiliaireRlsDispo;
}

// Turns stored codes into text for display. Blank codes or a missing controller give an empty
// text, and French is used when there is no print module to tell the language.
QString Traduit(const QString& codes)
{
    TControleurAuxiliaires* ctrl = ControleurAuxiliaires();
    if (!ctrl || codes.trimmed().isEmpty())
        return QString();
    const TPrintModule1* module = PrintModule1();
    return ctrl->TraduitAuxiliaires(codes, module ? module->FCurrentLanguageShort : QStringLiteral("FRA"));
}

} // namespace

// Adds three categories to one side's inspector. The side letter ends the field name and stands
// before "Row" in the object name: "CdeClasse" on the normal side is bound to "CdeClasseN" and
// named "CdeClasseNRow". The other methods pass the base name alone to ProtRow.
void TTabForm::BuildDeviceRows(platform::TcxDBVerticalGrid* grid, bool backup)
{
    const QString side = backup ? QStringLiteral("S") : QStringLiteral("N");
    const auto name = [&](const char* base) { return QLatin1String(base) + side + QStringLiteral("Row"); };
    // A null field makes an unbound row. The auxiliary rows are made that way because they show
    // translated text, not the codes held in the dataset; MajLignesAuxiliaires fills them.
    const auto add = [&](const char* rowName, const char* field, const QString& caption, TcxEditKind kind,
                         platform::TcxCustomRow* parent) -> platform::TcxDBEditorRow& {
        platform::TcxDBEditorRow& r =
            grid->AddEditorRow(field ? QLatin1String(field) + side : QString(), caption, kind, parent);
        r.setObjectName(name(rowName));
        return r;
    };
    // The command device.
    auto& cde = grid->AddCategory(tr("Appareil de commande"));
    cde.setObjectName(name("Appareil2"));
    add("RepereContact", "RepereContact", tr("Repère du contacteur"), TcxEditKind::Text, &cde);
    add("CdeTechnologie", "CdeTechnologie", tr("Technologie"), TcxEditKind::ImageCombo, &cde);
    add("CdeClasse", "CdeClasse", tr("Classe"), TcxEditKind::ImageCombo, &cde);
    auto& integre = add("CdeIntegre", "CdeIntegre", tr("Commande intégrée"), TcxEditKind::Check, &cde);
    // The handler outlives this call, so it holds the side by value. CdeIntegreRowChange then
    // takes the new state from the dataset and updates the contactor's mark.
    integre.Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
        FieldChanged(sender);
        CdeIntegreRowChange(backup);
    };
    // The thermal relay.
    auto& rls = grid->AddCategory(tr("Relais thermique"));
    rls.setObjectName(name("Appareil3"));
    add("RepereRelaisTh", "RepereRelaisTh", tr("Repère du relais"), TcxEditKind::Text, &rls);
    // The auxiliaries: required ones chosen in their dialog, available ones shown.
    auto& aux = grid->AddCategory(tr("Auxiliaires"));
    aux.setObjectName(name("Auxiliaires"));
    const QString devices[3] = {tr("protection"), tr("commande"), tr("relais")};
    // The handlers below capture d and backup by value, since they run after the loop has ended. A
    // capture by reference would leave them with dead variables.
    for (int d = 0; d < 3; ++d) {
        auto& required = add(kAuxRequis[d], nullptr, tr("Requis %1").arg(devices[d]), TcxEditKind::Button, &aux);
        auto& props = static_cast<platform::TcxButtonEditProperties&>(required.Properties().EditProperties());
        // Every typed character is replaced by a null one, so the text can't drift from the codes
        // it stands for. The codes change through the dialog or a paste.
        props.OnKeyPress = [](QObject*, QChar& key) { key = QChar(0); };
        props.OnButtonClick = [this, backup, d](QObject*, int) { AuxiliairesRequisButtonClick(backup, d); };
        auto& available = add(kAuxDispo[d], nullptr, tr("Disponibles %1").arg(devices[d]), TcxEditKind::Button, &aux);
        available.Properties().EditProperties().ReadOnly = true;
        static_cast<platform::TcxButtonEditProperties&>(available.Properties().EditProperties()).OnButtonClick =
            [this, backup](QObject*, int) { AuxiliaireDispoButtonClick(backup); };
    }
}

// Gives the cell of the head protection in the symbol line of the side that the object belongs to,
// or 0 when there is none. Both a row and an editor inside an inspector are accepted: a row knows
// its grid, while an editor is traced up through its parents.
int TTabForm::IndexSymboleProt(const QObject* rowOrEditor) const
{
    const TBaseDAO* dao = CurDoc.Dao();
    if (!dao || !rowOrEditor)
        return 0;
    // The inspector the row belongs to, or the one whose editor it is.
    const QObject* grid = nullptr;
    if (const auto* row = dynamic_cast<const platform::TcxCustomRow*>(rowOrEditor))
        grid = row->VerticalGrid();
    else
        for (const QObject* o = rowOrEditor; o && !grid; o = o->parent())
            if (o == ProtNInspector || o == ProtSInspector)
                grid = o;
    for (const bool backup : {false, true}) {
        if (grid != (backup ? ProtSInspector : ProtNInspector))
            continue;
        // Kind 15 counts as having no head protection symbol, here as in InitImagesSymboles and
        // SymbolePresent.
        if (GetProtSide(DataTab, backup).ProtTab == 15)
            return 0;
        return HeadProtectionCell(*dao, backup ? FSymbolesTabS : FSymbolesTabN);
    }
    return 0;
}

// Draws six pictures, three for each side, and gives both inspectors the full list. The normal
// side uses images 0 to 2 and the backup side 3 to 5, so the backup relay's category gets 3 + 2 =
// 5. A device without a symbol still adds a white picture; skipping it would shift the images
// after it.
void TTabForm::InitImagesSymboles()
{
    constexpr int kSize = 20;
    const TBaseDAO* dao = CurDoc.Dao();
    QList<QPixmap> images;
    for (const bool backup : {false, true}) {
        const TSymbolLine& line = backup ? FSymbolesTabS : FSymbolesTabN;
        const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
        // The cells of the head protection, the command device and the relay.
        uint8_t cells[3] = {0, 0, 0};
        // Without a symbol library the three cells stay 0 and the pictures are blank.
        if (dao) {
            cells[0] = kind == 15 ? 0 : HeadProtectionCell(*dao, line);
            cells[1] = dao->Appareil2ExisteManu(kind, line);
            // The relay's cell is looked up only when the side's relay count is above zero.
            cells[2] = CountProt3InRange(backup ? FProt3S : FProt3N) > 0 ? dao->FindIdxObjet(5, line, 255) : 0;
        }
        for (const uint8_t cell : cells) {
            QPixmap picture(kSize, kSize);
            picture.fill(Qt::white);
            // Cell 0 means no symbol, and a number above 10 is treated the same way, so the line
            // isn't read outside cells 1 to 10.
            const uint8_t code = cell >= 1 && cell <= 10 ? line[cell] : 0;
            if (dao && code != 0) {
                QPainter painter(&picture);
                dao->Bib().GetSymb(code).Draw(painter, picture.rect(), false, Qt::black);
            }
            images << picture;
        }
    }
    // A second loop is needed because each grid takes the pictures of both sides, which are
    // complete only now.
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
        if (!grid)
            continue;
        grid->Images = images;
        grid->setIconSize(QSize(kSize, kSize));
        const char* const categories[3] = {"Appareil1", "Appareil2", "Appareil3"};
        // The row's kind is tested before the cast, because a static_cast to a category row is
        // valid for category rows alone.
        for (int i = 0; i < 3; ++i)
            if (platform::TcxCustomRow* row = ProtRow(QLatin1String(categories[i]), backup);
                row && row->Kind() == platform::TcxRowKind::Category)
                static_cast<platform::TcxCategoryRow*>(row)->Properties.ImageIndex = (backup ? 3 : 0) + i;
        grid->viewport()->update();
    }
}

// Tells whether the side's symbol line holds device what: 1 head protection, 2 command device, 3
// thermal relay. Other numbers give false, and so does a document without a symbol library, so
// false doesn't prove that the device is absent.
bool TTabForm::SymbolePresent(int what, bool backup) const
{
    const TBaseDAO* dao = CurDoc.Dao();
    if (!dao)
        return false;
    const TSymbolLine& line = backup ? FSymbolesTabS : FSymbolesTabN;
    const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
    switch (what) {
    case 1: return kind != 15 && HeadProtectionCell(*dao, line) > 0;
    case 2: return dao->Appareil2ExisteManu(kind, line) != 0;
    case 3: return CountProt3InRange(backup ? FProt3S : FProt3N) > 0 && dao->FindIdxObjet(5, line, 0) > 0;
    default: return false;
    }
}

// Styles the command device's category, then its rows. It returns true when the rows were styled,
// and false when the category is missing or hidden or the symbol line has no command device.
bool TTabForm::MajLignesAppareil2(bool backup)
{
    if (FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
    // Kinds 6, 8 and 9 keep the category enabled without a command device symbol.
    // MajLignesDispositifs uses the same three kinds, so the two tests have to match.
    const bool relayKind = kind == 6 || kind == 8 || kind == 9;
    const bool exists = SymbolePresent(2, backup);
    platform::TcxCustomRow* category = ProtRow(QStringLiteral("Appareil2"), backup);
    if (category)
        ApplyRowStyles(category, exists || relayKind, nullptr, nullptr);
    // Visibility is read here, so MajLignesDispositifs sets it before calling this method. In the
    // reverse order a category that has just come back would keep its old row styles.
    if (!category || !category->Visible() || !exists)
        return false;
    const TAppareil2Data& app2 = backup ? DataTab.Appareil2S : DataTab.Appareil2N;
    const TDataCompApp& comp = backup ? DataTab.DataComplementS : DataTab.DataComplementN;
    const auto style = [&](const char* row, bool on) {
        if (platform::TcxCustomRow* r = ProtRow(QLatin1String(row), backup))
            ApplyRowStyles(r, on, nullptr, nullptr);
    };
    // A command built into the device has no contactor of its own to mark, so the row is off when
    // CdeIntegre is set.
    style("RepereContact", bool(app2.Appareil2Present) && !comp.CdeIntegre);
    // Technology and class exclude each other: the relay kinds enable the class row, the others
    // the technology row if a command device is present.
    style("CdeTechnologie", bool(app2.Appareil2Present) && !relayKind);
    style("CdeClasse", relayKind);
    style("CdeIntegre", bool(app2.Appareil2Present));
    return true;
}

// Returns whether the relay is present. When it isn't, its mark is cleared in both the record and
// the dataset, so that the name of a removed relay isn't kept. An empty mark is left alone, which
// saves a needless dataset write.
bool TTabForm::MajLignesAppareil3(bool backup)
{
    const bool present = SymbolePresent(3, backup);
    TRepereApp& marks = backup ? DataTab.RepereAppS : DataTab.RepereAppN;
    if (!present && !marks.RepereRelaisTh.isEmpty()) {
        marks.RepereRelaisTh.clear();
        FerTabs->SetFieldValue(SideField("RepereRelaisTh", backup), QString());
    }
    if (platform::TcxCustomRow* category = ProtRow(QStringLiteral("Appareil3"), backup))
        ApplyRowStyles(category, present, nullptr, nullptr);
    return present;
}

// Brings one side's further devices in line with its symbol line. The auxiliaries come first
// because they don't depend on the symbol library and must be shown even if the method returns
// early.
void TTabForm::MajLignesDispositifs(bool backup)
{
    // Without a second device in the line the command device has no mark,
    // and no rating unless the device kind carries its relay.
    MajLignesAuxiliaires(backup);
    if (!CurDoc.Dao()) {
        // No symbol library: nothing tells the further devices.
        for (const char* category : {"Appareil2", "Appareil3"})
            if (platform::TcxCustomRow* row = ProtRow(QLatin1String(category), backup))
                row->SetVisible(false);
        // Returning here also protects the data: without a library SymbolePresent is false for
        // each device, and going on would clear marks and ratings that may still be right.
        return;
    }
    const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
    const bool relayKind = kind == 6 || kind == 8 || kind == 9;
    if (!SymbolePresent(2, backup)) {
        TRepereApp& marks = backup ? DataTab.RepereAppS : DataTab.RepereAppN;
        TAppareil2Data& app2 = backup ? DataTab.Appareil2S : DataTab.Appareil2N;
        if (!marks.RepereContact.isEmpty()) {
            marks.RepereContact.clear();
            FerTabs->SetFieldValue(SideField("RepereContact", backup), QString());
        }
        // For kinds 6, 8 and 9 the rating outlives the missing symbol. For the others a rating of
        // 25, say, becomes 0 in the record and in the dataset.
        if (!relayKind && app2.CalibreAppareil2 != 0) {
            app2.CalibreAppareil2 = 0;
            FerTabs->SetFieldValue(SideField("CalibreAppareil2", backup), 0.0f);
        }
    }
    // The symbol is looked up again after the clearing above, and the result must be set before
    // MajLignesAppareil2 reads it.
    if (platform::TcxCustomRow* category = ProtRow(QStringLiteral("Appareil2"), backup))
        category->SetVisible(SymbolePresent(2, backup) || relayKind);
    MajLignesAppareil2(backup);
    if (platform::TcxCustomRow* category = ProtRow(QStringLiteral("Appareil3"), backup))
        category->SetVisible(SymbolePresent(3, backup));
    MajLignesAppareil3(backup);
}

// Ignored until the form is initialised, so that a change event during filling can't clear a
// contactor's mark.
void TTabForm::CdeIntegreRowChange(bool backup)
{
    if (!FState.FInitialized)
        return;
    TDataCompApp& comp = backup ? DataTab.DataComplementS : DataTab.DataComplementN;
    // The record is updated first, since the tests below read the flag from there and not from the
    // dataset.
    comp.CdeIntegre = FerTabs->FieldByName(SideField("CdeIntegre", backup)).AsBoolean();
    TRepereApp& marks = backup ? DataTab.RepereAppS : DataTab.RepereAppN;
    // Turning the option on erases the contactor's mark; turning it off again enables the row but
    // doesn't bring the mark back.
    if (comp.CdeIntegre && !marks.RepereContact.isEmpty()) {
        marks.RepereContact.clear();
        FerTabs->SetFieldValue(SideField("RepereContact", backup), QString());
    }
    const TAppareil2Data& app2 = backup ? DataTab.Appareil2S : DataTab.Appareil2N;
    if (platform::TcxCustomRow* row = ProtRow(QStringLiteral("RepereContact"), backup))
        ApplyRowStyles(row, bool(app2.Appareil2Present) && !comp.CdeIntegre, nullptr, nullptr);
}

// Rebuilds the texts of the six auxiliary rows from the codes in the record. The rows hold only a
// translation, so this is needed after the codes change by another way than the dialog or a paste.
void TTabForm::MajLignesAuxiliaires(bool backup)
{
    TDataAuxiliaire& aux = backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN;
    for (int d = 0; d < 3; ++d)
        for (const bool required : {true, false}) {
            auto* row = dynamic_cast<platform::TcxDBEditorRow*>(
                ProtRow(QLatin1String(required ? kAuxRequis[d] : kAuxDispo[d]), backup));
            if (!row)
                continue;
            // A missing controller gives an empty text here, while the codes in the record stay as
            // they are.
            const QString text = Traduit(AuxField(aux, required, d).text());
            row->Properties().UnboundText = text;
            // An available auxiliary the device lacks ends with "-": red, struck out.
            if (!required)
                row->SetContentStyle(text.endsWith(u'-') ? &cxStyleRedStrikeOut() : nullptr);
        }
}

// The click just notes which side it came from; no auxiliary is changed.
void TTabForm::AuxiliaireDispoButtonClick(bool backup) { FProtectionModeSecours = backup; }

// Here codes is both input and result. It and display are written only when the dialog is accepted
// with a different choice, so on false the caller can go on using its old values.
bool TTabForm::ChoixAuxiliairesTab(QString& codes, QString& display, const QString& deviceMark)
{
    TControleurAuxiliaires* ctrl = ControleurAuxiliaires();
    if (!ctrl)
        return false;
    TChoixAuxiliairesFrm dialog(*ctrl, codes, this);
    dialog.SetCaption(deviceMark, DataTab.TabData.RepTab.text());
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return false;
    const QString chosen = dialog.CodeChaineAuxiliaires();
    // Codes that differ only in case count as the same choice, so confirming the dialog without a
    // change doesn't mark the form.
    if (chosen.compare(codes, Qt::CaseInsensitive) == 0)
        return false;
    codes = chosen;
    display = dialog.ChaineAuxiliaires();
    return true;
}

// Lets the user choose the required auxiliaries of one device and stores them in the record, the
// dataset and the row. Nothing opens while the form is initialising or locked, or when the
// document forbids changes.
void TTabForm::AuxiliairesRequisButtonClick(bool backup, int device)
{
    if (!FState.FInitialized || FState.Verrouille || CurDoc.GetModifInterdite())
        return;
    const TRepereApp& marks = backup ? DataTab.RepereAppS : DataTab.RepereAppN;
    // The mark serves only to name the device in the dialog's caption; the placeholder for an
    // unnamed one is never stored.
    QString mark = (device == 0 ? marks.RepereProt : device == 1 ? marks.RepereContact : marks.RepereRelaisTh).text();
    if (mark.trimmed().isEmpty())
        mark = tr("<sans nom>");
    TDataAuxiliaire& aux = backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN;
    QString codes = AuxField(aux, true, device).text();
    QString display;
    // The row's editor closes: the row shows the text chosen.
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        grid->HideEdit();
    if (!ChoixAuxiliairesTab(codes, display, mark))
        return;
    // The record and the dataset get the same cut: a string of 60 characters is stored as its
    // first 50 in both. The row gets the dialog's own text, so no translation is needed here.
    AuxField(aux, true, device).setText(codes.left(50));
    FerTabs->SetFieldValue(SideField(kAuxRequis[device], backup), codes.left(50));
    if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QLatin1String(kAuxRequis[device]), backup)))
        row->Properties().UnboundText = display;
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        grid->viewport()->update();
    FState.SetModified(true);
    FState.DisplayState(FState.FModified, Host);
}

// Tells whether the focused row of one side is an auxiliary row, and which one. The two output
// arguments are set only when the result is true, so callers must test it before using them.
bool TTabForm::AuxiliairesFocalises(bool backup, int& device, bool& required) const
{
    // An inspector may still have a focused row while another page is shown. Without this test,
    // copy and paste would act on a row that the user can't see.
    if (PageControl->currentWidget() != TSProtection)
        return false;
    const platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector;
    const platform::TcxCustomRow* focused = grid ? grid->FocusedRow() : nullptr;
    if (!focused)
        return false;
    // Compares the focused row with the three devices' required and available rows, six in all.
    for (int d = 0; d < 3; ++d)
        for (const bool req : {true, false})
            if (ProtRow(QLatin1String(req ? kAuxRequis[d] : kAuxDispo[d]), backup) == focused) {
                device = d;
                required = req;
                return true;
            }
    return false;
}

// Tests that the format is there, not that its content can be read; CollerAuxiliaires finds that
// out when it reads the block.
bool TTabForm::ClipboardHoldsAuxiliaires()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(RequiredAuxiliariesMimeFormat());
}

// Copies the focused auxiliary row as plain text, and for a required row adds the codes in their
// own format. Text copied from an available row therefore can't be pasted into a required one, as
// CollerAuxiliaires asks for the codes.
void TTabForm::CopierAuxiliaires(bool backup)
{
    int device = 0;
    bool required = false;
    if (!AuxiliairesFocalises(backup, device, required))
        return;
    auto* row = dynamic_cast<platform::TcxDBEditorRow*>(
        ProtRow(QLatin1String(required ? kAuxRequis[device] : kAuxDispo[device]), backup));
    // An empty row returns before the clipboard is touched, so its earlier content stays.
    if (!row || row->Properties().UnboundText.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setText(row->Properties().UnboundText);
    if (required) {
        TDataAuxiliaire& aux = backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN;
        const QString codes = AuxField(aux, true, device).text().left(50);
        if (!codes.isEmpty())
            data->setData(RequiredAuxiliariesMimeFormat(), RequiredAuxiliariesBlock(codes));
    }
    // The clipboard takes ownership of the data object, so it isn't deleted here. There is no
    // return between its creation and this call, which would leak it.
    QGuiApplication::clipboard()->setMimeData(data);
}

// Pastes codes into the focused required row and returns whether it did. An available row, a
// locked form or an unreadable block leaves the record and the dataset unchanged.
bool TTabForm::CollerAuxiliaires(bool backup)
{
    int device = 0;
    bool required = false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QString codes;
    bool pasted = false;
    // The order of these tests matters: data is checked for null before it is used, and the block
    // is read last, once the row is known to accept it.
    if (AuxiliairesFocalises(backup, device, required) && required && data &&
        data->hasFormat(RequiredAuxiliariesMimeFormat()) && !FState.Verrouille &&
        ReadRequiredAuxiliariesBlock(data->data(RequiredAuxiliariesMimeFormat()), codes)) {
        codes = codes.left(50);
        TDataAuxiliaire& aux = backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN;
        AuxField(aux, true, device).setText(codes);
        FerTabs->SetFieldValue(SideField(kAuxRequis[device], backup), codes);
        // CopierAuxiliaires puts the display text next to the codes, so it is shown as it came.
        // The next MajLignesAuxiliaires builds it again from the codes.
        if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QLatin1String(kAuxRequis[device]), backup)))
            row->Properties().UnboundText = data->text();
        if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
            grid->viewport()->update();
        pasted = true;
    }
    // Every paste marks the form.
    FState.FModified = true;
    FState.DisplayState(FState.FModified, Host);
    return pasted;
}

} // namespace fer
