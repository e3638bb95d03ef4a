// The LV/LV transformer form's field rules: its type against the upstream
// network, its characteristics and coupling, the contents and earthing
// system of its secondary, its voltages, its power and its mark.
#include "boardforms/transformer_form.h"

#include "boardforms/board_mark_rule.h"
#include "boardforms/transformer_feeder_load.h"
#include "boardforms/transformer_field_rules.h"
#include "boards/board_list.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/tensions_vide.h"
#include "catalogues/puis_std.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QLocale>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// Turns field codes into a mask with one bit per code, the form SetLstMasque takes: {1, 4} gives 2
// + 16 = 18. Codes outside 0 to 62 are dropped, so a shift never reaches the top bit of a 64-bit
// value.
TLstMask Mask(const QSet<int>& codes)
{
    TLstMask m = 0;
    for (int c : codes)
        if (c >= 0 && c < 63)
            m |= TLstMask(1) << c;
    return m;
}

// Same mask from a set of excluded values: code n sets bit n, so codes 0 and 3 give 1 + 8 = 9.
TLstMask Mask(const TValeursExclues& set)
{
    TLstMask m = 0;
    for (int c = 0; c < 63; ++c)
        if (set.test(size_t(c)))
            m |= TLstMask(1) << c;
    return m;
}

} // namespace

// Null when the grid is not built yet or has no row for the field. Callers test the result, so a
// rule on an absent row does nothing.
platform::TcxDBEditorRow* TTrForm::Editor(const char* field) const
{
    return InspTransfo ? InspTransfo->RowByFieldName(QLatin1String(field)) : nullptr;
}

void TTrForm::ShowEditor(const char* field, bool visible)
{
    if (platform::TcxDBEditorRow* row = Editor(field))
        row->SetVisible(visible);
}

// Bits set in the mask hide the matching codes of the field's list, and a mask of 0 hides none.
// The editors bound to the field are set up again right after, so that they follow the new mask.
void TTrForm::MasqueChamp(const QString& field, std::int64_t mask)
{
    FerTabs->SetLstMasque(field, mask);
    InitFormDBEditors(this, field);
}

// Reads the upstream board anew on each call, so the caller gets a copy to keep for the length of
// its work. A mark the list does not know, or a record that cannot be read, ends on the document's
// upstream record like an empty mark.
TRecTab TTrForm::TableauAmont() const
{
    // The board the feeding circuit leaves, else the document's upstream record.
    const QString mark = RecCir.DataSais.TabAmont.text();
    TRecTab up{};
    if (!mark.isEmpty()) {
        const int index = CurDoc.Tableaux().NoItem(mark);
        if (index > 0 && CurDoc.LitTab(index, up))
            return up;
    }
    return CurDoc.FRecFer.Amont.Tab;
}

// Brings the form in line with the transformer type, both at opening and after a change of type.
// The type is first corrected against the upstream earthing system, then type 2 hides and clears
// its characteristics and returns. For the other types the rows are restored only if they were
// hidden, so calling it again with the same type keeps the values already entered.
void TTrForm::MajTypeTransfo()
{
    const TRecTab up = TableauAmont();
    // 1. Type 2 needs a TT or TN upstream board.
    const uint8_t type = TypeTransfoPermis(FDataTr.TypeTransfo, up.TabData.TabNeutre);
    // Example: type 2 under an upstream earthing system of code 1 becomes type 1, in the record
    // and in the dataset, before the tests below read it.
    if (type != FDataTr.TypeTransfo) {
        FDataTr.TypeTransfo = type;
        FerTabs->SetFieldValue(QStringLiteral("TypeTransfo"), type);
    }
    static const char* const characteristics[] = {"CaractSource", "PTrBT", "Couplage", "UccTrBT",
                                                  "Pkrt",         "Rt",    "Xt"};
    if (FDataTr.TypeTransfo == 2) {
        // 2. Fed at the upstream voltage: no characteristics of its own.
        for (const char* field : characteristics)
            ShowEditor(field, false);
        ShowEditor("ASI_Oui", false);
        for (const char* field : {"UsTab", "UVideTransfo"})
            if (platform::TcxDBEditorRow* row = Editor(field)) {
                // Both voltages are derived from the upstream board below, so they are shown but
                // cannot be typed.
                row->SetVisible(true);
                row->Properties().EditProperties().ReadOnly = true;
            }
        FDataTr.BilanData.UccTrBT = 0;
        FDataTr.Pkrt = 0;
        FDataTr.Rt = 0;
        FDataTr.Xt = 0;
        FDataTr.Couplage = 0;
        // With 400 V upstream, phase kinds 1 to 3 keep 400; other kinds get 400 / √3 = 230.9, cut
        // to 230. The two no-load voltages are computed from this result, so it must be set first.
        FDataTr.TabData.UsTab = UsTabType2(up.TabData.UsTab, FDataTr.HorsData.TabPhase);
        SetVoltageFormat(FDataTr.HorsData.TabPhase, FDataTr.TabData.UsTab);
        // The two no-load voltages do not share a coefficient: U0Tab uses the project's
        // COEF_U_VIDE, UVideTransfo the fixed 1.05.
        FDataTr.TabData.U0Tab = CalculTensionVide(FDataTr.TabData.UsTab, CurDoc.FRecCan.DefVar.COEF_U_VIDE);
        FDataTr.UVideTransfo = CalculTensionVide(FDataTr.TabData.UsTab, 1.05f);
        // Hides earthing codes 1 and 4 and leaves 2 and 3, the same two that TypeTransfoPermis
        // accepts upstream for type 2.
        MasqueChamp(QStringLiteral("TabNeutre"), Mask(QSet<int>{1, 4}));
        TransfertData(nullptr);
        return;
    }
    // 3. Back from type 2: the characteristics again.
    if (platform::TcxDBEditorRow* caract = Editor("CaractSource"); caract && !caract->Visible()) {
        // The hidden CaractSource row is the sign that the form was in type 2. Every
        // characteristic row is shown here first, and MajCaracteristiques below hides again those
        // the mode does not use; in the reverse order they would all stay visible.
        for (const char* field : characteristics)
            ShowEditor(field, true);
        ShowEditor("ASI_Oui", true);
        if (platform::TcxDBEditorRow* row = Editor("UsTab"))
            row->Properties().EditProperties().ReadOnly = false;
        // Also gives the UVideTransfo row back its read-only state by standard, which the type 2
        // branch had forced to true.
        InitTensionVide();
        MajCaracteristiques();
        // The transformer's load is its feeding circuit's again.
        MajConsoTrBT(CurDoc, RecCir, &FDataTr);
        FDataTr.BilanData.UccTrBT = FDataTr.TypeTransfo != 0 ? 2 : 5;
        // Lifts the mask that type 2 had put on the earthing systems.
        MasqueChamp(QStringLiteral("TabNeutre"), 0);
        TransfertData(nullptr);
    }
}

// Settles the characterisation mode, the coupling and the rows that go with them, then transfers
// the record. It runs after each change of type, contents or mode, since all three decide what is
// visible.
void TTrForm::MajCaracteristiques()
{
    // Type 2 must stop here: the code below would turn its cleared coupling from 0 into 1 and
    // could show loss or resistance rows that MajTypeTransfo has hidden.
    if (FDataTr.TypeTransfo == 2)
        return;
    // 1. A mode not set: by Ukr.
    if (FDataTr.CaractSource == 0) {
        // Mode 2 is the default, and the values of the other modes are zeroed so that none is left
        // behind in a hidden row.
        FDataTr.CaractSource = 2;
        FDataTr.Rt = FDataTr.Xt = FDataTr.Pkrt = 0;
    }
    // 2-4. The couplings the primary allows, the coupling kept.
    MasqueChamp(QStringLiteral("Couplage"), Mask(CouplagesMasques(FContenuPrim)));
    // The row follows the secondary's contents, while the mask above and the kept value follow the
    // primary's. Visibility is worked out first because a hidden coupling is reset to 1.
    const bool couplage = CouplageVisible(FDataTr.HorsData.ContenuTab, FDataTr.TypeTransfo);
    ShowEditor("Couplage", couplage);
    FDataTr.Couplage = CouplageRetenu(FDataTr.Couplage, FContenuPrim, couplage);
    // 5. The characteristics by mode.
    const TCaracRows rows =
        CaracRowsVisibles(FDataTr.CaractSource, FDataTr.TypeTransfo, IsNormeGroupeA(CurDoc.FRecCan.DefVar.CODE_NORME));
    ShowEditor("UccTrBT", rows.Ukr);
    ShowEditor("Pkrt", rows.Pkrt);
    ShowEditor("Rt", rows.RtXt);
    ShowEditor("Xt", rows.RtXt);
    // 6.
    TransfertData(nullptr);
}

// Changes the record and the field's mask but not the field's value in the dataset; that is left
// to the callers.
void TTrForm::ContenusPermis()
{
    // The contents the earthing system and the primary allow; a contents
    // they exclude takes the one proposed.
    TContenu proposed = FContenuPrim;
    // `proposed` starts as the primary's contents, and its value after SchemasPossibles is what
    // replaces an excluded choice.
    TValeursExclues excluded;
    SchemasPossibles(CurDoc, proposed, FDataTr.TabData.TabNeutre, excluded, FDataTr.TypeTransfo);
    MasqueChamp(QStringLiteral("ContenuTab"), Mask(excluded));
    if (excluded.test(size_t(FDataTr.HorsData.ContenuTab)))
        FDataTr.HorsData.ContenuTab = proposed;
}

// Rebuilds all that follows from the secondary's contents. The order matters: the permitted
// contents are settled first, the conductors are decoded from the result, and the characteristics
// come last because the coupling row depends on the contents.
void TTrForm::MajContenu()
{
    // 1. An isolating transformer: the primary's network again.
    if (FDataTr.TypeTransfo == 1) {
        // Type 1 takes its contents from the feeding cable and its earthing system from the
        // upstream board, so whatever the record held for either is overwritten on each call.
        FContenuPrim = RecCir.DataSais.CabContenu;
        FDataTr.HorsData.ContenuTab = FContenuPrim;
        FDataTr.TabData.TabNeutre = TableauAmont().TabData.TabNeutre;
    }
    // 2-3.
    ContenusPermis();
    // 4. The conductors of the contents.
    const TSchemaLiaison s = DecodeSchemaLiaison(0, FDataTr.HorsData.ContenuTab, QString());
    FDataTr.HorsData.TabPhase = s.phase;
    FDataTr.HorsData.TabAvecN = s.neutre;
    FDataTr.HorsData.TabAvecT = s.pe;
    FDataTr.HorsData.TabAvecPEN = s.pen;
    // The record above is updated in every case; the dataset fields follow only while the dataset
    // is active.
    if (FerTabs->Active()) {
        FerTabs->SetFieldValue(QStringLiteral("ContenuTab"), uint8_t(FDataTr.HorsData.ContenuTab));
        FerTabs->SetFieldValue(QStringLiteral("TabPhase"), uint8_t(s.phase));
        FerTabs->SetFieldValue(QStringLiteral("TabAvecN"), s.neutre);
        FerTabs->SetFieldValue(QStringLiteral("TabAvecT"), s.pe);
        FerTabs->SetFieldValue(QStringLiteral("TabAvecPEN"), s.pen);
        FerTabs->SetFieldValue(QStringLiteral("TabNeutre"), FDataTr.TabData.TabNeutre);
    }
    // 5. The secondary voltage's hint: between phases, or phase and neutral
    // (the row keeps its caption "Tension secondaire:").
    const bool single = FDataTr.HorsData.ContenuTab == TContenu::tcPNT || FDataTr.HorsData.ContenuTab == TContenu::tcPN;
    if (platform::TcxDBEditorRow* us = Editor("UsTab"))
        us->Properties().Hint = tr("%1 %2-%3:").arg(tr("Tension"), tr("Ph"), single ? tr("Ne") : tr("Ph"));
    // 6.
    MajCaracteristiques();
}

// The list depends on the feeding cable's contents, so RecCir must be loaded before the call. An
// empty answer leaves the field's current list in place.
void TTrForm::InitListePuissances()
{
    if (!CurDoc.PuisStd)
        return;
    const QString list = CurDoc.PuisStd->GetListeTransfos(9, RecCir.DataSais.CabContenu, FDataTr.HorsData.ModeTab);
    if (!list.isEmpty())
        FerTabs->ChangeList(QStringLiteral("PTrBT"), list);
}

// Takes the form's values into FDataTr and tells whether that changed anything. The copy is made
// first because the re-read overwrites the record in place. A handler should call it once per
// event: after a true result the record already holds the new values, and a second call would
// compare equal.
bool TTrForm::ValideChangementTr()
{
    if (!FState.FInitialized)
        return false;
    const TRecTab before = FDataTr;
    if (!RelireDonnees(FDataTr))
        return false;
    return std::memcmp(static_cast<const void*>(&before), static_cast<const void*>(&FDataTr), sizeof(TRecTab)) != 0;
}

// Applies the type's rules first, since MajTypeTransfo may correct the type that the tests below
// read. UccTrBT is set after it, so the 2 or 5 given here is what stays.
void TTrForm::dxTypeTransfoChange()
{
    if (!ValideChangementTr())
        return;
    MajTypeTransfo();
    if (FDataTr.TypeTransfo == 1 || FDataTr.TypeTransfo == 2) {
        FDataTr.BilanData.UccTrBT = 2;
        // Types 1 and 2 cannot have a UPS (see ASIPossible), so a ticked one is removed from the
        // record and the field, and the form counts as modified.
        if (FDataTr.HorsData.ASI_Oui) {
            FDataTr.HorsData.ASI_Oui = false;
            FerTabs->SetFieldValue(QStringLiteral("ASI_Oui"), false);
            FState.SetModified(true);
        }
    } else {
        FDataTr.BilanData.UccTrBT = 5;
    }
    FerTabs->SetFieldValue(QStringLiteral("UccTrBT"), FDataTr.BilanData.UccTrBT);
    // The navigation is rebuilt only when the UPS page really appears or disappears.
    const bool before = PageControl->isTabVisible(PageControl->indexOf(TSASI));
    const bool shown = ASIPossible() && FDataTr.HorsData.ASI_Oui;
    PageControl->setTabVisible(PageControl->indexOf(TSASI), shown);
    if (before != shown)
        ReinitNavigation();
    // Contents and earthing system can be edited for types 0 and 2, and only when the form was
    // opened with a feeding circuit. Type 1 copies both from upstream, so an edit would be
    // overwritten.
    const bool network = FDataTr.TypeTransfo == 0 || FDataTr.TypeTransfo == 2;
    for (const char* field : {"ContenuTab", "TabNeutre"})
        if (platform::TcxDBEditorRow* row = Editor(field))
            row->Properties().EditProperties().ReadOnly = !FFromCir || !network;
    MajRaccLEP();
}

void TTrForm::MajRaccLEP()
{
    // The connection to the main equipotential bonding: a separating
    // transformer under the standards that ask for it, outside TT.
    static const int lep[] = {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121, 202, 222};
    // All conditions must hold: under code 15 with a normal source of schema 3, type 1 shows the
    // row and type 0 hides it. Without a normal source the row stays hidden.
    const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
    const TSourceData* normal = CurDoc.SourceNormale();
    ShowEditor("IsRaccToLEP", std::find(std::begin(lep), std::end(lep), code) != std::end(lep) && normal &&
                                  normal->FData.Schema != 2 && FDataTr.TypeTransfo == 1);
}

void TTrForm::dxContenuChange()
{
    if (!ValideChangementTr())
        return;
    CurDoc.SetaEquilibrer(true);
    MajContenu();
    const TRecTab up = TableauAmont();
    // Read after MajContenu, which sets the phase from the new contents; read earlier, it would
    // describe the previous ones.
    const int phase = int(FDataTr.HorsData.TabPhase);
    if (FDataTr.TypeTransfo != 2 || (phase >= 1 && phase <= 3))
        FDataTr.TabData.UsTab = up.TabData.UsTab;
    SetVoltageFormat(FDataTr.HorsData.TabPhase, FDataTr.TabData.UsTab);
    TransfertData(nullptr);
}

void TTrForm::dxTabNeutreChange()
{
    if (!ValideChangementTr())
        return;
    CurDoc.SetaEquilibrer(true);
    // The new earthing system may exclude the current contents. The replacement is put in the
    // dataset before MajContenu derives the conductors from it.
    ContenusPermis();
    FerTabs->SetFieldValue(QStringLiteral("ContenuTab"), uint8_t(FDataTr.HorsData.ContenuTab));
    MajContenu();
}

void TTrForm::dxCouplageChange()
{
    if (!ValideChangementTr())
        return;
    // Coupling 2 is Yyn and earthing system 3 is TN. The message is a warning only, and the choice
    // stays.
    if (FDataTr.Couplage == 2 && FDataTr.TabData.TabNeutre == 3)
        MessageDlgEx(tr("Le choix du couplage Yyn induit des courants de défauts très faibles sur le réseau au "
                        "secondaire du transfo. Vérifiez votre choix."),
                     mtWarning, mbOK, 0, this);
}

void TTrForm::dxCaractSourceChange()
{
    if (ValideChangementTr())
        MajCaracteristiques();
}

void TTrForm::dxUsTabChange()
{
    CurDoc.SetaEquilibrer(true);
    if (!ValideChangementTr())
        return;
    // The threshold is strict: 59 V warns and 60 V does not. The voltage is kept either way and
    // the no-load voltages below follow it.
    if (FDataTr.TabData.UsTab < 60)
        MessageDlgEx(tr("Vérifiez les incidences de la tension %1 V sur les Icu et Icm des organes de coupure et de "
                        "protection.")
                         .arg(FDataTr.TabData.UsTab),
                     mtWarning, mbOK, 0, this);
    SetVoltageFormat(FDataTr.HorsData.TabPhase, FDataTr.TabData.UsTab);
    // SetTensionsVide works on these two locals; the results then go back to the record and to the
    // fields, which would otherwise still show the values of the old voltage.
    int16_t u0 = FDataTr.TabData.U0Tab, uVide = FDataTr.UVideTransfo;
    SetTensionsVide(CurDoc, FDataTr.TabData.UsTab, u0, uVide);
    FDataTr.TabData.U0Tab = u0;
    FDataTr.UVideTransfo = uVide;
    FerTabs->SetFieldValue(QStringLiteral("UVideTransfo"), FDataTr.UVideTransfo);
    FerTabs->SetFieldValue(QStringLiteral("U0Tab"), FDataTr.TabData.U0Tab);
}

// Both bounds are accepted: with 400 V in service, 400 to 460 V passes. A text that does not
// convert to a number raises no error here.
void TTrForm::dxUVideTransfoValidate(QVariant& value, QString& errorText, bool& error)
{
    // Between the service voltage and 15 % above it.
    bool ok = false;
    const double v = value.toString().toDouble(&ok);
    if (!ok)
        return;
    const int16_t us = FDataTr.TabData.UsTab;
    if (v < us || v > UVideTransfoMax(us)) {
        error = true;
        errorText = tr("La tension à vide doit être comprise entre %1 et %2 V").arg(us).arg(UVideTransfoMax(us));
    }
}

// The unit typed after the number is dropped before the check, so "250 kVA" is stored as "250". On
// an error the value is left as typed and the form is not marked modified.
void TTrForm::dxPTrBTValidate(QVariant& value, QString& errorText, bool& error)
{
    const QString number = ExtraitNombre(value.toString(), QLocale().decimalPoint().at(0));
    bool ok = false;
    QLocale().toDouble(number, &ok);
    if (!ok) {
        error = true;
        errorText = tr("'%1' n'est pas une valeur en virgule flottante correcte").arg(number);
        return;
    }
    value = number;
    FState.SetModified(true);
}

void TTrForm::dxRepTabValidate(QVariant& value, QString& errorText, bool& error)
{
    error = false;
    const TRepTabValidation result =
        ValideRepTab(value.toString(), RepTabDeb, FDataTr.TabData.RepTab.text(),
                     [this](const QString& mark) { return DistributionMarkUsed(CurDoc, mark); });
    // The field shows `display` while the record takes `repTab`, as the two may differ.
    value = result.display;
    FDataTr.TabData.RepTab.setText(result.repTab);
    // An empty `modified` leaves the form's state alone; a filled one can set it or clear it.
    if (result.modified)
        FState.SetModified(*result.modified);
    // The rule's message appears in its own dialog, so the editor receives neither an error nor a
    // text and accepts the value.
    errorText.clear();
    if (!result.errorText.isEmpty())
        ShowMessageEx(result.errorText);
    MajTitre();
}

void TTrForm::MajTitre()
{
    setWindowTitle(tr("Transformateur alimenté par : %1").arg(FDataTr.TabData.CircAmontN.text()));
}

// Connects the rows to their rules. It must run once the transformer grid exists, because a row
// that is not found is skipped without notice.
void TTrForm::WatchFieldRules()
{
    const auto onChange = [this](const char* field, void (TTrForm::*handler)()) {
        if (platform::TcxDBEditorRow* row = Editor(field))
            row->Properties().EditProperties().OnChange = [this, handler](QObject* sender) {
                // FirstInit fills the fields while FInitialized is false; without this test each
                // value loaded would run its rule on a half-filled form.
                if (!FState.FInitialized)
                    return;
                FieldChanged(sender);
                (this->*handler)();
            };
    };
    onChange("TypeTransfo", &TTrForm::dxTypeTransfoChange);
    onChange("ContenuTab", &TTrForm::dxContenuChange);
    onChange("TabNeutre", &TTrForm::dxTabNeutreChange);
    onChange("Couplage", &TTrForm::dxCouplageChange);
    onChange("CaractSource", &TTrForm::dxCaractSourceChange);
    onChange("UsTab", &TTrForm::dxUsTabChange);
    if (platform::TcxDBEditorRow* row = Editor("kFoistT"))
        row->Properties().EditProperties().OnChange = [this](QObject* sender) { dxkFoistTExit(sender); };
    // Entering the contents: the rules of the primary and the earthing system.
    if (platform::TcxDBEditorRow* row = Editor("ContenuTab"))
        row->Properties().EditProperties().OnInitPopup = [this](QObject*) {
            // The list is refreshed as it opens, so it offers what the earthing system and the
            // primary allow at that moment.
            if (FState.FInitialized) {
                MajContenu();
                TransfertData(nullptr);
            }
        };
    if (platform::TcxDBEditorRow* row = Editor("UVideTransfo"))
        row->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& v, QString& t, bool& e) {
            dxUVideTransfoValidate(v, t, e);
        };
    if (platform::TcxDBEditorRow* row = Editor("PTrBT"))
        row->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& v, QString& t, bool& e) {
            dxPTrBTValidate(v, t, e);
        };
    if (platform::TcxDBEditorRow* row = Editor("RepTab"))
        row->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& v, QString& t, bool& e) {
            dxRepTabValidate(v, t, e);
        };
}

} // namespace fer
