/*
 * Keeps the rules of the style editor: which lists, masks, labels, hidden rows and disabled
 * controls follow from the style record, and which other values a change carries along. Show
 * rebuilds this state from the record, at opening and after a new base style. In between, Run
 * sends a user event to its rule, which alters the record and the state the form then reads.
 * Catalogues, standards and messages are reached through TStyleEditorSources, whose functions are
 * tested before use. The record carries the cable maker's name while it is edited and the code
 * after SaveStyle.
 */
#include "circuits/style_editor_model.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/style_dao.h"

#include "catalogues/cable_labels.h"
#include "catalogues/fer_cables.h"
#include "catalogues/manufacturer_names.h"
#include "catalogues/print_module.h"
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/receiver_coefficient.h"
#include "services/folders.h"
#include "symbols/base_dao.h"
#include "symbols/symbol_labels.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// Stands for an empty maker code. SaveStyle and ShownMakerCode compare the record with this text,
// so it has to be the same constant that fills the list.
const QString kDefaultMaker = QStringLiteral("Fabricant par défaut");

// One value for the whole process: the maker chosen last in one editor is still known when the
// next one opens.
QString& LastMaker()
{
    static QString code = QStringLiteral("DIZI");
    return code;
}

// Empty parts are dropped, so a CR LF pair gives no blank entry between two lines.
QStringList Lines(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[\r\n\t]")), Qt::SkipEmptyParts);
}

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The standards whose circuits have no three-phase content without neutral
// and no two-phase content (contents 3, 4, 6 and 8 are not offered).
bool WithoutPlainPhases(int code) { return In(code, {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121}); }
// The standards that offer no fifth kind of busbar-trunking distribution.
bool WithoutFifthDistribution(int code) { return In(code, {18, 25, 32, 35, 91, 92, 93, 95}); }

} // namespace

QString LastStyleCableMaker() { return LastMaker(); }
void SetLastStyleCableMaker(const QString& code) { LastMaker() = code; }

// Connects the rules to the program's catalogues, document and dialogs. The functions keep the
// document and style definition pointers, so both objects must outlive the model that receives
// them. Either pointer may be null, and the functions that use it directly then fall back on
// program defaults or an empty answer.
TStyleEditorSources ProgramStyleEditorSources(const TStyleEditorOwner& owner)
{
    TStyleEditorSources s;
    TProjectDocument* doc = owner.CurDoc;
    TStyleDef* def = owner.StyleDef;
    s.PickList = [](const QString& table, const QString& field) { return OrvoPickList(table, field); };
    // If the catalogue throws, the list is empty and the editor offers the default maker alone.
    s.CableMakers = [doc] {
        try {
            return Lines(TFerCables::GetConstructeurs(doc));
        } catch (const std::exception&) {
            return QStringList();
        }
    };
    // A maker without a translated name is shown by its code.
    s.MakerName = [doc](const QString& code) {
        const QString name = TranslateManufacturerNames(doc, code).trimmed();
        return name.isEmpty() ? code : name;
    };
    s.Families = [def](const QString& code) {
        return Lines(def ? def->MkLstCable(code) : TFerCables::GetDefaultListeFamille(nullptr, code));
    };
    s.FirstClass = [doc](const QString& code, const QString& family) {
        try {
            return TFerCables::FindFirstClasseOf(doc, code, family);
        } catch (const std::exception&) {
            return std::uint8_t(0);
        }
    };
    s.ClassExists = [doc](const QString& code, const QString& family, int cpr) {
        try {
            return TFerCables::ClasseExisteDansDB(doc, code, family, cpr);
        } catch (const std::exception&) {
            return false;
        }
    };
    s.Poses = [def](const QString& standard) { return def ? Lines(def->MkLstPose(standard)) : QStringList(); };
    // The document's choice comes first, then that of the style definition, then the built-in
    // code.
    s.DefaultMaker = [doc, def] {
        if (doc)
            return doc->FOptGen.OptDefValues.DefaultConstructeurCable.text();
        return def ? def->RecWPar.OptDefValues.DefaultConstructeurCable.text() : CodeFabricantCableDefaut();
    };
    // Without a document, the program's default standard is loaded from the configuration folder.
    // The record starts zeroed, so a field the load does not fill reads as 0.
    s.Standard = [doc] {
        TDefVarSi d{};
        if (doc)
            return doc->FRecCan.DefVar;
        const QString name = ProgramDefaultStandard();
        LoadStandardRecord(Folders().RepCFG(), name, d);
        return d;
    };
    s.StandardName = [doc] {
        return doc ? doc->FRecCan.DefVar.NORME.text() : ProgramDefaultStandard();
    };
    s.DirectCurrent = [doc] {
        // Frequency 0 counts as direct current only when the standard has a name. Otherwise a
        // blank record with frequency 0 would switch the pole list.
        return doc && !doc->FRecCan.DefVar.NORME.text().isEmpty() && doc->FRecCan.DefVar.NrmFrequence == 0;
    };
    s.StyleRecord = [def](int number, TStyle& style) { return def && def->GetStylePrim(number, style, true, false); };
    s.Information = [](const QString& text) { ShowMessageEx(text); };
    s.Confirm = [](const QString& text) { return MessageDlgEx(text, mtConfirmation, mbYes | mbNo | mbCancel, 0); };
    return s;
}

TStyleEditorModel::TStyleEditorModel(TStyle& style, bool newStyle, TStyleEditorOwner owner,
                                     TStyleEditorSources sources)
    : m_style(style), m_newStyle(newStyle), m_owner(std::move(owner)), m_src(std::move(sources))
{
}

TStyleEditorModel::~TStyleEditorModel() = default;

// Line breaks and tabs become spaces, since the style lists use them as separators and a name
// holding one would be split.
QString TStyleEditorModel::CleanName(const QString& text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("[\r\n\t]")), QStringLiteral(" ")).trimmed();
}

QString TStyleEditorModel::CleanIdent(const QString& text) { return CleanName(text).remove(QLatin1Char(' ')).toUpper(); }

void TStyleEditorModel::Hide(const QString& name, bool hidden)
{
    if (hidden)
        m_hidden.insert(name);
    else
        m_hidden.erase(name);
}

void TStyleEditorModel::Disable(const QString& name, bool disabled)
{
    if (disabled)
        m_disabled.insert(name);
    else
        m_disabled.erase(name);
}

void TStyleEditorModel::DisableInit(const QString& name, bool disabled)
{
    if (disabled)
        m_initDisabled.insert(name);
    else
        m_initDisabled.erase(name);
}

// Replaces the whole mask of a list; an empty set offers all its items again. The numbers are item
// values, and those outside 0 to 255 are skipped.
void TStyleEditorModel::SetMask(const QString& name, const std::set<int>& hidden)
{
    TStyleItemMask mask;
    for (int v : hidden)
        if (v >= 0 && v < 256)
            mask.set(size_t(v));
    m_masks[name] = mask;
}

QStringList TStyleEditorModel::Items(const QString& name) const
{
    const auto it = m_items.find(name);
    return it == m_items.end() ? QStringList() : it->second;
}

TStyleItemMask TStyleEditorModel::Mask(const QString& name) const
{
    const auto it = m_masks.find(name);
    return it == m_masks.end() ? TStyleItemMask() : it->second;
}

// A caption given by the attribute manager wins over the one in the row table. An unknown name
// gives an empty text.
QString TStyleEditorModel::Label(const QString& name) const
{
    const auto it = m_labels.find(name);
    if (it != m_labels.end())
        return it->second;
    const TStyleEditorRow* row = StyleEditorRow(name);
    return row ? QString::fromUtf8(row->label) : QString();
}

int TStyleEditorModel::BaseStyleIndex() const
{
    // Gives -1 when the base style is not in the list, which Show uses to pick a replacement.
    const int i = int(m_baseStyles.indexOf(m_style.StyleBase.text()));
    return i;
}

// ---- showing

void TStyleEditorModel::PrepareDiagramKinds()
{
    // Gives a receiver kind to the diagram circuits that have none, first from TypeColRecept, then
    // by position. With BaseStd 10, m_CirPrinc 2 and four circuits where both fields are 0,
    // circuits 1 to 4 get 11, 10, 12 and 11.
    TDessin& d = m_style.ExSchema;
    // The stored count is capped by the size of the array, so a larger number in the record cannot
    // lead past its end.
    for (int k = 1; k <= std::min<int>(d.m_NbCir, kStyleDiagramCircuits); ++k) {
        TDataExt& e = d.Data[k - 1];
        if (e.TypRecepteur != 0)
            continue;
        e.TypRecepteur = e.TypeColRecept;
        if (e.TypRecepteur != 0)
            continue;
        if (k == d.m_CirPrinc)
            e.TypRecepteur = m_style.BaseStd;
        else if (k == d.m_CirPrinc + 1 && m_style.BaseStd == 10)
            e.TypRecepteur = 12;
        else
            e.TypRecepteur = 11;
    }
}

void TStyleEditorModel::PrepareLists()
{
    const auto pick = [this](const QString& name, const QString& table, const QString& field) {
        m_items[name] = m_src.PickList ? m_src.PickList(table, field) : QStringList();
    };
    for (const TStyleEditorRow& r : StyleEditorRows()) {
        const QString list = QString::fromLatin1(r.list);
        // The list text of a row is "table:field", cut at its first colon: "CI:CabContenu" would
        // read field CabContenu of table CI. Lists starting with "attr" are left to the attribute
        // manager that Show creates.
        if (list.contains(QLatin1Char(':')) && !list.startsWith(QLatin1String("attr")))
            pick(QString::fromLatin1(r.value), list.section(QLatin1Char(':'), 0, 0), list.section(QLatin1Char(':'), 1));
        else if (list == QLatin1String("calc"))
            m_items[QString::fromLatin1(r.value)] = StyleCalculItems();
    }
    // The second device's kinds are those of the device symbols.
    if (Items(QStringLiteral("ValTypeApp2")).isEmpty())
        m_items[QStringLiteral("ValTypeApp2")] = SymbolKindLabels(1);
    if (Items(QStringLiteral("ValPolesApp2")).isEmpty()) {
        QStringList poles;
        for (int i = 1; i <= 14; ++i)
            poles << QString::number(i);
        m_items[QStringLiteral("ValPolesApp2")] = poles;
    }
    // The CPR classes begin with "_" (none).
    m_items[QStringLiteral("ValCodeCPR")] =
        QStringList{QStringLiteral("_")} + (m_src.PickList ? m_src.PickList(QStringLiteral("PRE"), QStringLiteral("DefaultCodeCPRCable")) : QStringList());

    // The standard: contents and contact voltage.
    m_standard = m_src.Standard ? m_src.Standard() : TDefVarSi{};
    const bool withUC = m_standard.CALCUL_UC == 1;
    // The UL row is offered only if CALCUL_UC of the standard is 1.
    Hide(QStringLiteral("ValUL"), !withUC);
    SetMask(QStringLiteral("ValContenu"), WithoutPlainPhases(m_standard.CODE_NORME) ? std::set<int>{3, 4, 6, 8}
                                                                                   : std::set<int>{});
    // The makers, then the families of the last maker chosen.
    m_makerCodes.clear();
    // m_makerNames and m_makerCodes run in parallel, with the default maker and its empty code at
    // index 0. MakerCode and MakerNameOf use an index found in one to read the other, so entries
    // must be added to both.
    m_makerNames = QStringList{kDefaultMaker};
    m_makerCodes << QString();
    for (const QString& code : m_src.CableMakers ? m_src.CableMakers() : QStringList()) {
        // An entry may carry more text after "="; from "ABC=text" the code kept is "ABC".
        const QString c = code.section(QLatin1Char('='), 0, 0).trimmed();
        if (c.isEmpty())
            continue;
        m_makerCodes << c;
        m_makerNames << (m_src.MakerName ? m_src.MakerName(c) : c);
    }
    m_items[QStringLiteral("ValFabCable")] = m_makerNames;
    // A first filling with the last maker's families. LoadStyle replaces it with those of the
    // maker in the style.
    m_items[QStringLiteral("ValTypeCable")] = m_src.Families ? m_src.Families(LastMaker()) : QStringList();
    // Poles and installation methods.
    const bool dc = m_src.DirectCurrent && m_src.DirectCurrent();
    const bool cenelec = bool(m_standard.BCENELEC);
    m_items[QStringLiteral("ValPole")] =
        m_src.PickList ? m_src.PickList(QStringLiteral("WRK"), dc ? QStringLiteral("CabMode") : QStringLiteral("CabModeCENELEC"))
                       : QStringList();
    // Items 5 and 6 are left out with direct current and also with a standard whose BCENELEC is
    // set.
    SetMask(QStringLiteral("ValPole"), dc || cenelec ? std::set<int>{5, 6} : std::set<int>{});
    QStringList& poses = m_items[QStringLiteral("ValPose")];
    poses = m_src.Poses ? m_src.Poses(m_src.StandardName ? m_src.StandardName() : QString()) : QStringList();
    // The style's own method stays offered: an edit of another value never drops it.
    const QString pose = m_style.Cable.Pose.text();
    if (!pose.isEmpty() && !poses.contains(pose))
        poses << pose;
    // The second device: only the control devices (19, and 22 to 35).
    std::set<int> app2;
    // With protection 13 the loop masks 1 to 21 entirely; with another type, 19 stays offered.
    // UpdateSecondDevice computes the same mask again, because the protection can change while
    // editing.
    for (int t = 1; t <= 21; ++t)
        if (t != 19 || m_style.Protection.TypProt == 13)
            app2.insert(t);
    SetMask(QStringLiteral("ValTypeApp2"), app2);
    // Of the 14 items of the fallback list, 7 to 10 and 14 remain.
    SetMask(QStringLiteral("ValPolesApp2"), {1, 2, 3, 4, 5, 6, 11, 12, 13});
    // Protection masks.
    const int kind = m_style.BaseStd;
    SetMask(QStringLiteral("ValTypeProt"), kind >= 1 && kind <= 9 ? std::set<int>{12, 13, 14} : std::set<int>{});
    SetMask(QStringLiteral("ValCI"), m_style.Circuit.Contenu == 7 ? std::set<int>{2, 3, 4, 5} : std::set<int>{});
    SetMask(QStringLiteral("ValDistribKan"),
            WithoutFifthDistribution(m_standard.CODE_NORME) ? std::set<int>{5} : std::set<int>{});
    // The overload sizing is always calculated.
    SetMask(QStringLiteral("ValCalcSI"), {2});
}

// Sets what depends on the style's kind. The parts that also depend on editable values are worked
// out again by VariateurClicked, TypeProtChanged and RecepteurVitalChanged, so a change to one of
// those conditions has to be made in both places.
void TStyleEditorModel::PrepareRows()
{
    const int kind = m_style.BaseStd;
    Hide(QStringLiteral("ValCalMin"), In(kind, {13, 14, 15}));
    Hide(QStringLiteral("ValKSurch"), In(kind, {13, 14, 15}));
    Hide(QStringLiteral("ValNombre"), In(kind, {6, 7, 9, 10}));
    Hide(QStringLiteral("ValCosPhi"), kind == 8);
    Hide(QStringLiteral("ValIDIN"), !In(kind, {1, 3, 5, 8, 9}));
    Hide(QStringLiteral("ValCosPhiDem"), !In(kind, {1, 3, 5}));
    Hide(QStringLiteral("ValVariateur"), !In(kind, {1, 3, 4, 5}));
    Hide(QStringLiteral("ValInterne"), kind == 10);
    Hide(QStringLiteral("ValRecepteurVital"), kind != 1);
    // A vital receiver fixes the protection, so neither its type nor its init mode can be edited.
    // This applies to kind 1 alone, the one kind that shows the row.
    const bool vital = kind == 1 && m_style.Recepteur.VitalRecepteur != 0;
    Disable(QStringLiteral("ValTypeProt"), vital);
    DisableInit(QStringLiteral("ValTypeProt"), vital);
    // The calculations a drive or no protection leaves out.
    const bool loops = kind == 10 || !m_style.Circuit.Variateur;
    SetCalcRow(QStringLiteral("ValCalcCI"), loops, m_style.Calculs.CalcCI);
    SetCalcRow(QStringLiteral("ValCalcCC"), loops, m_style.Calculs.CalcCC);
    SetCalcRow(QStringLiteral("ValVerifIcu"), m_style.Protection.TypProt != 15, m_style.Calculs.VerifIcu);
}

// Value 2 belongs to a disabled row. Enabling masks item 2 and turns a stored 2 into 1, while
// another value is kept. Disabling forces 2 and lifts the mask, so that the combo can show it.
// `value` is a field of the record and changes at once.
void TStyleEditorModel::SetCalcRow(const QString& name, bool enabled, std::uint8_t& value)
{
    Disable(name, !enabled);
    SetMask(name, enabled ? std::set<int>{2} : std::set<int>{});
    if (enabled && value == 2)
        value = 1;
    else if (!enabled)
        value = 2;
}

// The Distribution page goes with kinds 6, 7 and 9, the ones for which DistributionPage returns a
// name. The two lists must agree, or the tab would open on a page of another kind.
bool TStyleEditorModel::PageVisible(const QString& page) const
{
    const int kind = m_style.BaseStd;
    if (page == QLatin1String("Câble"))
        return kind != 10;
    if (page == QLatin1String("Distribution"))
        return In(kind, {6, 7, 9});
    if (page == QLatin1String("Auxiliaires"))
        return false;
    return true;
}

// For a kind outside 1 to 10 these two tabs remain visible but cannot be opened.
bool TStyleEditorModel::PageEnabled(const QString& page) const
{
    const int kind = m_style.BaseStd;
    if (page == QLatin1String("Circuit") || page == QLatin1String("Récepteur"))
        return kind >= 1 && kind <= 10;
    return true;
}

bool TStyleEditorModel::GroupVisible(const QString& group) const
{
    if (group == QLatin1String("Schématique"))
        return m_style.BaseStd != 10;
    if (group == QLatin1String("Tableau") || group == QLatin1String("Transfo") || group == QLatin1String("Canapref"))
        return DistributionPage() == group;
    return true;
}

// The names returned serve twice: as group names of the row table and as object names of the
// form's stacked pages.
QString TStyleEditorModel::DistributionPage() const
{
    switch (m_style.BaseStd) {
    case 6: return QStringLiteral("Tableau");
    case 9: return QStringLiteral("Transfo");
    case 7: return QStringLiteral("Canapref");
    default: return {};
    }
}

// Rebuilds the state from the record, starting from empty sets so that nothing remains of a
// previous kind. The steps build on each other: the lists come before LoadStyle, which looks up
// the maker in them, and the attribute manager exists before its visibility rules run. The form
// must still call ShowAll to display the result.
void TStyleEditorModel::Show()
{
    m_hidden.clear();
    m_disabled.clear();
    m_initDisabled.clear();
    PrepareDiagramKinds();
    // The base styles and the numbers of the base style and of the style itself.
    QString full;
    if (m_owner.StyleDef)
        m_owner.StyleDef->ListeStyles(full, true, 39);
    m_baseStyles = full.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    m_curStNoAbs = StName2NoAbs(m_style.StyleBase.text(), m_owner.LstStyles, true);
    // The style's own number, taken before the name can be edited. CloseRefusal needs it to tell
    // the style itself from another one with the same name.
    m_styleNum = StName2NoAbs(m_style.StyleName.text(), m_owner.LstStyles, true);
    PrepareLists();
    // The attribute rows follow the attribute manager of the style's kind.
    TAttributLabels labels;
    labels.List = [this](const QString& field) {
        return m_src.PickList ? m_src.PickList(QStringLiteral("WRK"), field) : QStringList();
    };
    labels.Caption = [this](const QString& field) {
        TPrintModule1* module = PrintModule1();
        (void)this;
        return module ? module->LabelOfFieldOrvo(QStringLiteral("WRK"), field, false, module->FCurrentLanguageShort)
                      : QString();
    };
    // The label functions and the callbacks below hold `this`. The manager belongs to the model,
    // so it does not outlive them.
    m_attributs = std::make_unique<TAttributsManager>(m_style.BaseStd, labels);
    // Attribute 2, for example, drives the row ValAttr2: its visibility through this callback, its
    // caption and items through the next.
    m_attributs->FOnAttributVisible = [this](TUnAttribut& a, bool visible) {
        Hide(QStringLiteral("ValAttr%1").arg(a.AttrID), !visible);
    };
    m_attributs->FOnAttributListe = [this](TUnAttribut& a, const QString& caption, const QString& list) {
        const QString name = QStringLiteral("ValAttr%1").arg(a.AttrID);
        m_labels[name] = caption.isEmpty() ? QStringLiteral("Attribut %1").arg(a.AttrID) : caption;
        m_items[name] = list.split(QLatin1Char('\n'));
    };
    m_attributs->SetEvents();
    PrepareRows();
    // Besides hiding the rows, this sets UccTrBT and PTrBT of the record to 0.
    if (m_style.ReceptTab.TypeTransfo == 2)
        ShowTransformerFields(false);
    // The attribute rules of the style's own values.
    const TAttributVisibleEvent visible = m_attributs->FOnAttributVisible;
    // Only visibility is settled here. Attr1Changed makes the same calls but also resets other
    // fields, which at opening would overwrite values stored in the style.
    switch (m_style.BaseStd) {
    case 1: m_attributs->TraitementCircuitsMoteursAttr1(m_style.Circuit.Attr1, m_style.Circuit.Attr2, visible); break;
    case 5: m_attributs->TraitementCircuitsDivers(m_style.Circuit.Attr1, visible); break;
    case 3: m_attributs->TraitementCircuitsEclairage(m_style.Circuit.Attr1, visible); break;
    case 10: m_attributs->TraitementVariateur(m_style.Circuit.Attr1, visible); break;
    default: break;
    }
    LoadStyle();
    DistribKanChanged();
    // A base style that is none of the styles becomes the built-in style of the kind.
    if (BaseStyleIndex() < 0 && m_style.BaseStd >= 1 && m_style.BaseStd <= m_baseStyles.size()) {
        // Relies on the list starting with the built-in styles in the order of their kinds: kind 3
        // takes the entry at index 2. The number of the base style is then looked up again,
        // because BaseStyleChanged compares with it.
        m_style.StyleBase.setText(m_baseStyles.at(m_style.BaseStd - 1).left(36));
        m_curStNoAbs = StName2NoAbs(m_style.StyleBase.text(), m_owner.LstStyles, true);
    }
    m_modified = false;
}

// A name that is not in the list is returned unchanged, so a record that already holds a code
// keeps it. The default maker gives an empty code.
QString TStyleEditorModel::MakerCode(const QString& name) const
{
    const int i = int(m_makerNames.indexOf(name));
    if (i < 0)
        return name;
    return m_makerCodes.value(i);
}

// The other way round: an empty code gives the default maker's name, and an unknown code stands
// for itself, so that a maker absent from the catalogue still shows.
QString TStyleEditorModel::MakerNameOf(const QString& code) const
{
    if (code.isEmpty())
        return kDefaultMaker;
    const int i = int(m_makerCodes.indexOf(code));
    return i < 0 ? code : m_makerNames.value(i);
}

// The code used to query families and classes. For the default maker it is resolved through the
// DefaultMaker source and then the built-in code, since an empty one would designate no maker.
QString TStyleEditorModel::ShownMakerCode() const
{
    const QString code = MakerCode(m_style.Cable.FabCab.text());
    if (!code.isEmpty() && m_style.Cable.FabCab.text() != kDefaultMaker)
        return code;
    const QString def = m_src.DefaultMaker ? m_src.DefaultMaker() : QString();
    return def.isEmpty() ? CodeFabricantCableDefaut() : def;
}

// Puts the record into the form it has while edited, with the maker's name in FabCab, then derives
// the states that hang on the cable and the protection.
void TStyleEditorModel::LoadStyle()
{
    m_style.Cable.FabCab.setText(MakerNameOf(m_style.Cable.FabCab.text()).left(30));
    // False because nobody chose a maker here: the stored CPR class and the last maker used are
    // left as they are.
    FabCableChanged(false);
    UpdateAFDRow();
    // The box can be used only while the class is forced. CodeCPRChanged and CodeCPRForceChanged
    // keep to the same rule.
    Disable(QStringLiteral("ValCodeCPRForce"), !m_style.Cable.CodeCPRForce);
    UpdateSecondDevice();
}

// Puts the record into its stored form: the maker's code, or an empty text for the default maker.
// When editing goes on afterwards, MakerNameForControls has to follow, as the form does after a
// refused close or a cancelled diagram.
void TStyleEditorModel::SaveStyle()
{
    const QString shown = m_style.Cable.FabCab.text();
    m_style.Cable.FabCab.setText(shown == kDefaultMaker ? QString() : MakerCode(shown).left(30));
    if (m_style.ExSchema.m_CirPrinc < 1)
        m_style.ExSchema.m_CirPrinc = 1;
    // The main circuit number is corrected just above, since the symbols are made for that
    // circuit.
    UpdateSymbolDefaults();
    // The main diagram circuit takes the style's values.
    TDataExt& e = m_style.ExSchema.Data[std::clamp<int>(m_style.ExSchema.m_CirPrinc, 1, kStyleDiagramCircuits) - 1];
    // The diagram holds its own copy of these values. A field added to the style that the diagram
    // also carries has to be copied here, or the two will differ.
    e.Designation.setText(m_style.Circuit.Des.text());
    e.NbRecept = m_style.Recepteur.NbRecep;
    e.Consommation.setText(m_style.Recepteur.Consom.text());
    e.LongueurCir = m_style.Cable.Long;
    e.TypeCable.setText(m_style.Cable.TypCab.text());
    e.CodeCPR = m_style.Cable.CodeCPR;
    e.CodeCPRForce = bool(m_style.Cable.CodeCPRForce);
    e.AmeCable = m_style.Cable.AmeCab;
    e.ModePose.setText(m_style.Cable.Pose.text());
    e.NbCondSup = m_style.Cable.NbCondSup;
    e.CablageBorne = bool(m_style.Cable.CablageBorne);
    e.NbBornesSup = m_style.Cable.NbBornesSup;
    e.Interne = bool(m_style.Circuit.Interne);
    e.Attr1 = m_style.Circuit.Attr1;
    e.Attr2 = m_style.Circuit.Attr2;
    e.Attr3 = m_style.Circuit.Attr3;
}

void TStyleEditorModel::MakerNameForControls()
{
    m_style.Cable.FabCab.setText(MakerNameOf(m_style.Cable.FabCab.text()).left(30));
}

// The answer depends on kind, protection and content, so this runs at loading and from
// TypeProtChanged, which edits of the content also trigger.
void TStyleEditorModel::UpdateAFDRow()
{
    Hide(QStringLiteral("ValAFDRequis"),
         !TStyleDef::IsAFDVisible(m_style.BaseStd, m_style.Protection.TypProt, m_style.Circuit.Contenu));
}

// Has the style definition create the default symbols of the main circuit from the style's present
// values. The owner's definition is used if there is one, else the global one; without either the
// symbols stay as they are.
void TStyleEditorModel::UpdateSymbolDefaults()
{
    TDessin& d = m_style.ExSchema;
    const int p = std::clamp<int>(d.m_CirPrinc, 1, kStyleDiagramCircuits);
    if (TStyleDef* def = m_owner.StyleDef ? m_owner.StyleDef : TStyleDef::Global())
        def->CreateSymbDef(d.Symboles[p - 1], m_style);
    // Kind 10 also needs symbols on the circuit after the main one. They come from a scratch style
    // set up by InitAssJdbStd. With p = 1, index p is circuit 2, and the test on p keeps that
    // index inside the array.
    if (m_style.BaseStd == 10 && p < kStyleDiagramCircuits) {
        auto scratch = std::make_unique<TStyle>();
        std::memset(scratch.get(), 0, sizeof(TStyle));
        if (TStyleDef* def = m_owner.StyleDef ? m_owner.StyleDef : TStyleDef::Global()) {
            def->InitAssJdbStd(*scratch, true);
            std::memcpy(d.Symboles[p], scratch->ExSchema.Symboles[0], 10);
        }
    }
}

// Settles which controls of the second device can be edited and which values it is forced to. The
// default symbols are brought up to date first, because the circuit record handed to
// IsAppareil2Requis contains them.
void TStyleEditorModel::UpdateSecondDevice()
{
    UpdateSymbolDefaults();
    TDessin& d = m_style.ExSchema;
    TStyleDef* def = m_owner.StyleDef ? m_owner.StyleDef : TStyleDef::Global();
    if (m_style.BaseStd == 10 && def) {
        bool has12 = false;
        for (int k = 1; k <= std::min<int>(d.m_NbCir, kStyleDiagramCircuits); ++k)
            has12 = has12 || d.Data[k - 1].TypRecepteur == 12;
        // Kind 10 is expected to have a circuit of kind 12. If none is found, circuit 2 takes the
        // symbols and the kind of the standard scratch style.
        if (!has12) {
            auto scratch = std::make_unique<TStyle>();
            std::memset(scratch.get(), 0, sizeof(TStyle));
            def->InitAssJdbStd(*scratch, true);
            std::memcpy(d.Symboles[1], scratch->ExSchema.Symboles[0], 10);
            d.Data[1].TypRecepteur = scratch->BaseStd;
        }
    }
    bool required = false;
    try {
        // If the check throws, the device counts as not required and stays open to the user's
        // choice.
        required = StyleDao(m_owner.CurDoc).IsAppareil2Requis(*MainCircuitRecord());
    } catch (const std::exception&) {
    }
    std::set<int> app2;
    for (int t = 1; t <= 21; ++t)
        if (t != 19 || m_style.Protection.TypProt == 13)
            app2.insert(t);
    SetMask(QStringLiteral("ValTypeApp2"), app2);
    // The init mode still has the state of the previous run here. If it was locked because the
    // device was required, the mode falls back to 2 before the lock is lifted. If the device is
    // still required, the next block sets the mode again.
    if (InitDisabled(QStringLiteral("ValTypeApp2")))
        m_style.Protection.InitTypeApp2 = 2;
    DisableInit(QStringLiteral("ValTypeApp2"), required);
    // A required device has type 19, with mode 2 under protection 13 and mode 1 otherwise. Type
    // and mode are both locked.
    if (required) {
        m_style.Protection.InitTypeApp2 = m_style.Protection.TypProt == 13 ? 2 : 1;
        m_style.Protection.TypeApp2 = 19;
    }
    Disable(QStringLiteral("ValTypeApp2"), required);
    // Name, rating and poles can be edited only if the device is not required and its mode is 1.
    const bool details = !required && m_style.Protection.InitTypeApp2 == 1;
    for (const char* name : {"ValNomApp2", "ValCalibreApp2", "ValPolesApp2"}) {
        Disable(QString::fromLatin1(name), !details);
        DisableInit(QString::fromLatin1(name), !details);
    }
}

// ---- rules

void TStyleEditorModel::Attr1Changed()
{
    TCirStyle& c = m_style.Circuit;
    const TAttributVisibleEvent visible = m_attributs->FOnAttributVisible;
    switch (m_style.BaseStd) {
    case 1:
        // Values 0 and 6 start again without sub-attributes. They are cleared before the call
        // below, which works out visibility from Attr1 and Attr2.
        if (c.Attr1 == 0 || c.Attr1 == 6)
            c.Attr2 = c.Attr3 = 0;
        m_attributs->TraitementCircuitsMoteursAttr1(c.Attr1, c.Attr2, visible);
        break;
    case 5: m_attributs->TraitementCircuitsDivers(c.Attr1, visible); break;
    case 3: m_attributs->TraitementCircuitsEclairage(c.Attr1, visible); break;
    case 10: m_attributs->TraitementVariateur(c.Attr1, visible); break;
    case 9: {
        // The fields are shown first and hidden again only for value 4. The order matters, because
        // hiding them also zeroes two values of the record.
        ShowTransformerFields(true);
        TDistribStyle& t = m_style.ReceptTab;
        // For kind 9, Attr1 sums up AvecASI and TypeTransfo. Value 0 resets both, while 1, 2 and 3
        // set one of them and leave the other. AsiTrClicked and TypeTrChanged go the opposite way,
        // from these fields to Attr1, so the codes must stay the same in the three methods.
        switch (c.Attr1) {
        case 0:
            t.AvecASI = false;
            t.TypeTransfo = 0;
            break;
        case 1:
        case 2: t.AvecASI = true; break;
        case 3: t.TypeTransfo = 1; break;
        case 4:
            t.TypeTransfo = 2;
            ShowTransformerFields(false);
            break;
        default: break;
        }
        const int p = std::clamp<int>(m_style.ExSchema.m_CirPrinc, 1, kStyleDiagramCircuits);
        m_style.ExSchema.Symboles[p - 1][0] = 0;
        if (m_src.Information)
            m_src.Information(QStringLiteral("Vérifiez et adaptez les propriétés du transformateur (Onglet \"Distribution\")"));
        break;
    }
    default: break;
    }
}

void TStyleEditorModel::Attr2Changed()
{
    if (m_style.BaseStd != 1)
        return;
    TCirStyle& c = m_style.Circuit;
    m_attributs->TraitementCircuitsMoteursAttr2(c.Attr1, c.Attr2, m_attributs->FOnAttributVisible);
    // Attr1 6 with Attr2 2 is the pair that stands for a drive. The box is ticked to match, and
    // VariateurClicked then disables the calculations that go with it. With the drive already set,
    // nothing more is done.
    if (c.Attr1 == 6 && c.Attr2 == 2 && !c.Variateur) {
        c.Variateur = true;
        VariateurClicked();
    }
}

// Keeps the drive box, the CI and CC calculations and, for kind 1, the attributes in agreement.
// For kind 10 the calculations stay enabled whatever the drive.
void TStyleEditorModel::VariateurClicked()
{
    TCirStyle& c = m_style.Circuit;
    const bool loops = m_style.BaseStd == 10 || !c.Variateur;
    SetCalcRow(QStringLiteral("ValCalcCI"), loops, m_style.Calculs.CalcCI);
    SetCalcRow(QStringLiteral("ValCalcCC"), loops, m_style.Calculs.CalcCC);
    // SetCalcRow only replaces a 2, so this also brings another stored mode back to 1.
    if (loops) {
        m_style.Calculs.CalcCI = 1;
        m_style.Calculs.CalcCC = 1;
    }
    if (m_style.BaseStd != 1)
        return;
    // For kind 1, ticking with Attr1 0 gives the pair 6 and 2, and unticking from that pair clears
    // the three attributes. Ticking with Attr1 3 leaves it at 3, so an attribute chosen for
    // another reason is not lost.
    if (c.Variateur && c.Attr1 == 0) {
        c.Attr1 = 6;
        c.Attr2 = 2;
    } else if (!c.Variateur && c.Attr1 == 6 && c.Attr2 == 2) {
        c.Attr1 = c.Attr2 = c.Attr3 = 0;
    }
    m_attributs->TraitementCircuitsMoteursAttr1(c.Attr1, c.Attr2, m_attributs->FOnAttributVisible);
}

// Hiding is not only visual: UccTrBT and PTrBT are set to 0, and showing the rows again does not
// bring the old values back. Items 1 and 4 of the neutral list are withdrawn at the same time.
void TStyleEditorModel::ShowTransformerFields(bool show)
{
    SetMask(QStringLiteral("ValTabNeutre"), show ? std::set<int>{} : std::set<int>{1, 4});
    for (const char* name : {"ValCouplageTr", "ValASITr", "ValUsTab", "ValUccTrBT", "ValPTrBt"})
        Hide(QString::fromLatin1(name), !show);
    if (!show) {
        m_style.ReceptTab.UccTrBT = 0;
        m_style.ReceptTab.PTrBT = 0;
    }
}

// With TypeTransfo 1 and Attr1 3, ticking gives Attr1 1 and unticking brings back 3; with another
// TypeTransfo, unticking gives 0. An Attr1 of 2 already includes the box and stays when it is
// ticked.
void TStyleEditorModel::AsiTrClicked(bool checked)
{
    TCirStyle& c = m_style.Circuit;
    m_style.ReceptTab.AvecASI = checked;
    if (checked && c.Attr1 != 1 && c.Attr1 != 2)
        c.Attr1 = 1;
    else if (!checked && (c.Attr1 == 1 || c.Attr1 == 2))
        c.Attr1 = m_style.ReceptTab.TypeTransfo == 1 ? 3 : 0;
}

void TStyleEditorModel::InitAsiTrChanged(TInitial value) { m_style.ReceptTab.InitAvecASI = value; }

void TStyleEditorModel::TypeTrChanged()
{
    TDistribStyle& t = m_style.ReceptTab;
    SetMask(QStringLiteral("ValTabNeutre"), {});
    if (t.TypeTransfo == 2) {
        m_style.Circuit.Attr1 = 4;
        ShowTransformerFields(false);
    } else {
        ShowTransformerFields(true);
        // The type goes before the ASI box: TypeTransfo 1 gives Attr1 3 even when AvecASI is set.
        // The box counts only for the remaining types, giving 1 or 0.
        m_style.Circuit.Attr1 = t.TypeTransfo == 1 ? 3 : (t.AvecASI ? 1 : 0);
    }
    const int p = std::clamp<int>(m_style.ExSchema.m_CirPrinc, 1, kStyleDiagramCircuits);
    m_style.ExSchema.Symboles[p - 1][0] = 0;
    // The conductor mask depends on the type as well as on the neutral, so it has to be worked out
    // again here.
    TabNeutreChanged();
}

void TStyleEditorModel::TabNeutreChanged()
{
    const TDistribStyle& t = m_style.ReceptTab;
    // Items 3, 7, 8 and 10 are withdrawn only for TypeTransfo 2 together with neutral 3. In other
    // cases the empty set offers them again.
    SetMask(QStringLiteral("ValConducteursTab"),
            t.TypeTransfo == 2 && t.TabNeutre == 3 ? std::set<int>{3, 7, 8, 10} : std::set<int>{});
}

void TStyleEditorModel::DefaultKSurC()
{
    // Replaces the coefficient in the record, including one typed by the user.
    m_style.Protection.KSurCal = CoefProtRecepteur(m_style, m_style.Protection.TypProt, m_style.Recepteur.IDIN);
}

// Also runs for edits of ValCI, ValContenu and ValTypeProtTab, which share its event, so those
// edits recompute the coefficient too.
void TStyleEditorModel::TypeProtChanged()
{
    DefaultKSurC();
    SetCalcRow(QStringLiteral("ValVerifIcu"), m_style.Protection.TypProt != 15, m_style.Calculs.VerifIcu);
    // Outside protection 15 the check returns to mode 1, whatever mode was stored before.
    if (m_style.Protection.TypProt != 15)
        m_style.Calculs.VerifIcu = 1;
    UpdateAFDRow();
    UpdateSecondDevice();
}

void TStyleEditorModel::RecepteurVitalChanged()
{
    const bool enabled = m_style.Recepteur.VitalRecepteur == 0;
    Disable(QStringLiteral("ValTypeProt"), !enabled);
    DisableInit(QStringLiteral("ValTypeProt"), !enabled);
    // A vital receiver imposes protection 10 with a coefficient of 2. Clearing the choice unlocks
    // the protection and recomputes the coefficient, but the type remains 10 until the user picks
    // another.
    if (!enabled) {
        m_style.Protection.TypProt = 10;
        m_style.Protection.InitTyp = 1;
        m_style.Protection.InitKSurC = 1;
        m_style.Protection.KSurCal = 2;
    } else {
        DefaultKSurC();
    }
}

void TStyleEditorModel::DistribKanChanged()
{
    // The fifth item shown (position 4 of the list as masked).
    const TStyleItemMask mask = Mask(QStringLiteral("ValDistribKan"));
    // Counts the unmasked items up to the chosen one, from -1, to get its position from 0. With
    // nothing masked, value 5 gives 4 and the row is hidden. With item 5 masked, value 6 gives 4
    // instead, so the test follows the place in the list and not the number. Value 0 does not hide
    // the row.
    int shown = -1;
    for (int item = 1; item <= m_style.ReceptTab.DistributionKan && item < 256; ++item)
        if (!mask.test(size_t(item)))
            ++shown;
    Hide(QStringLiteral("ValDisposKan"), m_style.ReceptTab.DistributionKan >= 1 && shown == 4);
}

// Mode 2 on the maker carries over to the cable type, whose families depend on the maker. The
// opposite change does not undo it.
void TStyleEditorModel::InitFabCableChanged()
{
    if (m_style.Cable.InitFabCab == 2)
        m_style.Cable.InitTypCab = 2;
}

// Takes the first class the catalogue has for the maker and family, the family name being stripped
// of its temperature. Since the class comes from the catalogue, forcing is switched off and its
// box locked. Without a FirstClass source the class becomes 0.
void TStyleEditorModel::SelectFirstClass()
{
    const QString family = FamilleCableSansTemperature(m_style.Cable.TypCab.text());
    m_style.Cable.CodeCPR = m_src.FirstClass ? m_src.FirstClass(ShownMakerCode(), family) : 0;
    m_style.Cable.CodeCPRForce = false;
    Disable(QStringLiteral("ValCodeCPRForce"), true);
}

void TStyleEditorModel::FabCableChanged(bool byUser)
{
    const QString code = ShownMakerCode();
    const QStringList families = m_src.Families ? m_src.Families(code) : QStringList();
    m_items[QStringLiteral("ValTypeCable")] = families;
    // The cable type is kept if the maker also has it, otherwise the first family replaces it. An
    // empty list, as after a failed lookup, leaves the type alone.
    if (!families.contains(m_style.Cable.TypCab.text()) && !families.isEmpty())
        m_style.Cable.TypCab.setText(families.first().left(30));
    // Only a choice by the user resets the class and is remembered as the last maker.
    if (byUser) {
        SelectFirstClass();
        SetLastStyleCableMaker(code);
    }
}

void TStyleEditorModel::TypeCableChanged() { SelectFirstClass(); }

void TStyleEditorModel::CodeCPRChanged()
{
    const QString family = FamilleCableSansTemperature(m_style.Cable.TypCab.text());
    const bool exists =
        m_src.ClassExists && m_src.ClassExists(LastMaker(), family, m_style.Cable.CodeCPR);
    // A class the catalogue does not have becomes forced, with the box enabled so that the user
    // can give it up. A class that exists needs no forcing, and the box is locked.
    m_style.Cable.CodeCPRForce = !exists;
    Disable(QStringLiteral("ValCodeCPRForce"), exists);
}

void TStyleEditorModel::CodeCPRForceChanged()
{
    Disable(QStringLiteral("ValCodeCPRForce"), !m_style.Cable.CodeCPRForce);
    // Giving up the forcing goes back to the first class of the catalogue, so a class missing from
    // it does not stay selected without the box.
    if (!m_style.Cable.CodeCPRForce)
        SelectFirstClass();
}

void TStyleEditorModel::InitTypeApp2Changed() { UpdateSecondDevice(); }

void TStyleEditorModel::TypeApp2Changed() { UpdateSecondDevice(); }

// Replaces the record with the chosen style after a confirmation. False means the record is
// untouched: the name is unknown, it is the present base style, the user did not answer Yes, or
// the style could not be read.
bool TStyleEditorModel::BaseStyleChanged(int index)
{
    const QString name = m_baseStyles.value(index);
    const int number = StName2NoAbs(name, m_owner.LstStyles, true);
    if (number <= 0 || number == m_curStNoAbs)
        return false;
    const int answer =
        m_src.Confirm ? m_src.Confirm(QStringLiteral("Le changement de style de base va réinitialiser tous les "
                                                     "paramètres du style\rChanger le style de base ?"))
                      : mrNo;
    if (answer != mrYes)
        return false;
    // Read into a buffer of its own, so that a failed read does not leave a half-filled style in
    // the editor.
    auto chosen = std::make_unique<TStyle>();
    std::memset(chosen.get(), 0, sizeof(TStyle));
    if (!m_src.StyleRecord || !m_src.StyleRecord(number, *chosen))
        return false;
    // Name and identifier belong to the edited style, so they are saved before the copy overwrites
    // them. The lengths 36 and 25 are those of the form's fields.
    const QString styleName = m_style.StyleName.text(), ident = m_style.StyleIdent.text();
    std::memcpy(static_cast<void*>(&m_style), chosen.get(), sizeof(TStyle));
    m_style.StyleName.setText(styleName.left(36));
    m_style.StyleIdent.setText(ident.left(25));
    m_style.StyleBase.setText(name.left(36));
    // The new style may be of another kind, so lists, masks and states are rebuilt from the start.
    Show();
    return true;
}

// Makes a circuit record for the calls that expect one. It holds the protection, its use, the kind
// and the main circuit's symbols, and the rest is 0; a call that reads other fields would find no
// style values there.
std::unique_ptr<TRecCir> TStyleEditorModel::MainCircuitRecord() const
{
    const TDessin& d = m_style.ExSchema;
    auto cir = std::make_unique<TRecCir>();
    std::memset(cir.get(), 0, sizeof(TRecCir));
    cir->DataSais.ProtBase = m_style.Protection.TypProt;
    cir->DataSais.ProtUC = m_style.Protection.ProtUC;
    cir->DataSais.TypRecepteur = m_style.BaseStd;
    const int p = std::clamp<int>(d.m_CirPrinc, 1, kStyleDiagramCircuits);
    std::memcpy(cir->DataUnif.Symboles, d.Symboles[p - 1], 10);
    return cir;
}

// Takes over the edited copy, then derives from its symbols the values the user may have changed
// by placing or removing them.
void TStyleEditorModel::DiagramAccepted(const TStyle& diagram)
{
    std::memcpy(static_cast<void*>(&m_style), &diagram, sizeof(TStyle));
    // The copy was made after SaveStyle and so holds a maker code, which the controls show as a
    // name.
    MakerNameForControls();
    m_modified = true;
    TDessin& d = m_style.ExSchema;
    const int p = std::clamp<int>(d.m_CirPrinc, 1, kStyleDiagramCircuits);
    TBaseDAO& dao = StyleDao(m_owner.CurDoc);
    // The line is read before UpdateSecondDevice, which has the default symbols created again on
    // the main circuit.
    const TSymbolLine line = TSymbolLine::From(d.Symboles[p - 1]);
    try {
        // The first device of the line: its protection and use.
        std::unique_ptr<TRecCir> cir = MainCircuitRecord();
        dao.Appareil1FromSchema(*cir);
        if (cir->DataSais.ProtBase != m_style.Protection.TypProt)
            m_style.Protection.InitTyp = 1;
        if (cir->DataSais.ProtUC != m_style.Protection.ProtUC) {
            m_style.Protection.InitProtUC = 1;
            m_style.Protection.ProtUC = cir->DataSais.ProtUC;
        }
        // A second device placed by hand.
        if (const uint8_t pos = dao.Appareil2ExisteManu(m_style.Protection.TypProt, line); pos > 0) {
            // Mode 1 keeps the device found, with the kind of its symbol as the type. Without one,
            // the device goes back to mode 2 and type 19.
            m_style.Protection.InitTypeApp2 = 1;
            m_style.Protection.TypeApp2 = uint8_t(dao.Bib().GetSymb(line[pos]).FGenre);
        } else {
            m_style.Protection.InitTypeApp2 = 2;
            m_style.Protection.TypeApp2 = 19;
        }
        // The content: the leftmost symbol of function 2.
        if (const uint8_t pos = dao.FindIdxObjet(2, line, 255); pos > 0)
            m_style.Circuit.Contenu = uint8_t(dao.Bib().GetSymb(line[pos]).FGenre);
        // The drive.
        if (In(m_style.BaseStd, {1, 3, 4, 5, 10})) {
            // The drive follows the symbols in both directions: removing its symbol clears the
            // box. For kind 10, Attr1 goes between 0 and 1 with it, and other values of Attr1 are
            // kept when there is no drive.
            const bool drive = dao.FindIdxObjet(4, 2, 6, -1, line) > 0;
            m_style.Circuit.Variateur = drive;
            if (m_style.BaseStd == 10) {
                if (drive)
                    m_style.Circuit.Attr1 = 1;
                else if (m_style.Circuit.Attr1 == 1)
                    m_style.Circuit.Attr1 = 0;
            }
        }
    } catch (const std::exception&) {
    }
    // Reached even if reading the symbols threw, so the states still match whatever part of the
    // record was updated.
    UpdateSecondDevice();
    // UpdateSecondDevice may force the second device after its own pass over the symbols, so they
    // are created once more from the final values.
    UpdateSymbolDefaults();
}

// ---- closing

QString TStyleEditorModel::CloseRefusal(const QString& typedName, const QString& typedIdent)
{
    // An empty result lets the form close. The cleaned names go into the record first, even if the
    // style is unchanged or then refused.
    const QString name = CleanName(typedName).left(36);
    const QString ident = CleanIdent(typedIdent).left(25);
    m_style.StyleName.setText(name);
    m_style.StyleIdent.setText(ident);
    // An unchanged style closes without the checks on empty or duplicate names.
    if (!m_modified)
        return {};
    if (name.isEmpty() || ident.isEmpty())
        return QStringLiteral("Donnez un nom au style");
    // A new style may not match an existing one at all. An edited style may match itself: for
    // style 7, finding 7 is accepted and finding 9 is a clash.
    const auto clash = [this](int found) { return found > 0 && (m_newStyle || found != m_styleNum); };
    if (clash(StName2NoAbs(name, m_owner.LstStyles, true)))
        return QStringLiteral("Le style '%1' existe déjà ! (C101)").arg(name);
    QString shortNames;
    if (m_owner.StyleDef)
        m_owner.StyleDef->ListeStyles(shortNames, false, 39);
    // The identifier is looked up among the short names, as the name was among the full ones, so
    // either can cause the refusal.
    if (clash(StName2NoAbs(ident, shortNames, true)))
        return QStringLiteral("Le style '%1' existe déjà ! (C101)").arg(ident);
    return {};
}

// Links control names to rules. The names must equal the value or init names of the row table,
// since AddRow looks them up when it creates the controls. Several controls can share a rule, and
// one missing from the table simply has none.
const std::vector<std::pair<QString, TStyleEditorEvent>>& StyleEditorEventControls()
{
    using E = TStyleEditorEvent;
    static const std::vector<std::pair<QString, TStyleEditorEvent>> controls{
        {QStringLiteral("ValAttr1"), E::Attr1},
        {QStringLiteral("ValAttr2"), E::Attr2},
        {QStringLiteral("ValVariateur"), E::Variateur},
        {QStringLiteral("ValASITr"), E::AsiTr},
        {QStringLiteral("ValTypeTr"), E::TypeTr},
        {QStringLiteral("ValTabNeutre"), E::TabNeutre},
        {QStringLiteral("ValTypeProt"), E::TypeProt},
        {QStringLiteral("ValTypeProtTab"), E::TypeProt},
        {QStringLiteral("ValCI"), E::TypeProt},
        {QStringLiteral("ValContenu"), E::TypeProt},
        {QStringLiteral("ValRecepteurVital"), E::RecepteurVital},
        {QStringLiteral("ValDistribKan"), E::DistribKan},
        {QStringLiteral("CBInitFabCable"), E::InitFabCable},
        {QStringLiteral("ValFabCable"), E::FabCable},
        {QStringLiteral("ValTypeCable"), E::TypeCable},
        {QStringLiteral("ValCodeCPR"), E::CodeCPR},
        {QStringLiteral("ValCodeCPRForce"), E::CodeCPRForce},
        {QStringLiteral("CBInitTypeApp2"), E::InitTypeApp2},
        {QStringLiteral("ValTypeApp2"), E::TypeApp2},
    };
    return controls;
}

std::optional<TStyleEditorEvent> StyleEditorEventOf(const QString& control)
{
    for (const auto& [name, event] : StyleEditorEventControls())
        if (name == control)
            return event;
    return std::nullopt;
}

// `checked` matters for AsiTr alone, because that box has no field of its own to copy. The other
// rules read the new value from the record, so the controls must have been transferred before the
// call.
void TStyleEditorModel::Run(TStyleEditorEvent event, bool checked)
{
    using E = TStyleEditorEvent;
    switch (event) {
    case E::Attr1: Attr1Changed(); break;
    case E::Attr2: Attr2Changed(); break;
    case E::Variateur: VariateurClicked(); break;
    case E::AsiTr: AsiTrClicked(checked); break;
    case E::TypeTr: TypeTrChanged(); break;
    case E::TabNeutre: TabNeutreChanged(); break;
    case E::TypeProt: TypeProtChanged(); break;
    case E::RecepteurVital: RecepteurVitalChanged(); break;
    case E::DistribKan: DistribKanChanged(); break;
    case E::InitFabCable: InitFabCableChanged(); break;
    // Events come from the user, hence true; LoadStyle calls the same rule with false.
    case E::FabCable: FabCableChanged(true); break;
    case E::TypeCable: TypeCableChanged(); break;
    case E::CodeCPR: CodeCPRChanged(); break;
    case E::CodeCPRForce: CodeCPRForceChanged(); break;
    case E::InitTypeApp2: InitTypeApp2Changed(); break;
    case E::TypeApp2: TypeApp2Changed(); break;
    }
}

} // namespace fer
