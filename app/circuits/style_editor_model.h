#pragma once
// The rules of the style editor, without widgets: the style record being
// edited (the caller's buffer), which rows, pages and list items the editor
// shows, the rules that run when a value changes (attributes, drive,
// protection, cable maker and CPR class, transformer, base style), the
// second device the main circuit's symbols require, the symbol line of the
// main circuit, and the check that closes the editor. The form (its controls
// bound to the record) writes the controls into the record, calls the rule
// of the control that changed, and shows the record and the states again.
#include "circuits/attributs_manager.h"
#include "circuits/style_editor_rows.h"
#include "records/def_var_si.h"
#include "records/style_record.h"

#include <QString>
#include <QStringList>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;
class TStyleDef;
class TSymboles;

using TStyleItemMask = std::bitset<256>;

// The changes of the editor's controls that run a rule of the model.
enum class TStyleEditorEvent {
    Attr1,          // "ValAttr1"
    Attr2,          // "ValAttr2"
    Variateur,      // "ValVariateur"
    AsiTr,          // "ValASITr", the transformer's UPS box
    TypeTr,         // "ValTypeTr"
    TabNeutre,      // "ValTabNeutre"
    TypeProt,       // "ValTypeProt", "ValTypeProtTab", "ValCI", "ValContenu"
    RecepteurVital, // "ValRecepteurVital"
    DistribKan,     // "ValDistribKan"
    InitFabCable,   // "CBInitFabCable"
    FabCable,       // "ValFabCable"
    TypeCable,      // "ValTypeCable"
    CodeCPR,        // "ValCodeCPR"
    CodeCPRForce,   // "ValCodeCPRForce"
    InitTypeApp2,   // "CBInitTypeApp2"
    TypeApp2,       // "ValTypeApp2"
};

// The controls whose change runs a rule, with their event.
const std::vector<std::pair<QString, TStyleEditorEvent>>& StyleEditorEventControls();
// The event of a control's change; none for a control without a rule.
std::optional<TStyleEditorEvent> StyleEditorEventOf(const QString& control);

// What the editor reads of the style manager that opened it.
struct TStyleEditorOwner {
    QString LstStyles; // tab-separated full names of the listed styles
    QString FileSty;   // the style file the manager works on
    TStyleDef* StyleDef = nullptr;
    TProjectDocument* CurDoc = nullptr;
    const TSymboles* Symboles = nullptr; // the project's symbol library, else the program's
};

// What the editor reads of the program; the program's by default, tests give their own.
struct TStyleEditorSources {
    // The pick list of a field of the field labels ("CI", "CabContenu").
    std::function<QStringList(const QString& table, const QString& field)> PickList;
    // The cable makers' codes, and a code's name as the user reads it.
    std::function<QStringList()> CableMakers;
    std::function<QString(const QString& code)> MakerName;
    // The cable families of a maker (with their temperature suffix).
    std::function<QStringList(const QString& code)> Families;
    // The first CPR class a maker offers for a family, and whether it offers one.
    std::function<std::uint8_t(const QString& code, const QString& family)> FirstClass;
    std::function<bool(const QString& code, const QString& family, int cpr)> ClassExists;
    // The installation methods of a standard.
    std::function<QStringList(const QString& standard)> Poses;
    // The default cable maker: the project's, else the settings file's.
    std::function<QString()> DefaultMaker;
    // The standard of the style, the name of the standard of the installation
    // methods, and whether the supply is a direct-current one.
    std::function<TDefVarSi()> Standard;
    std::function<QString()> StandardName;
    std::function<bool()> DirectCurrent;
    // A style record by its number (the base style), with its diagram.
    std::function<bool(int number, TStyle& style)> StyleRecord;
    // Messages: an information, and the base-style question (mrYes, mrNo, mrCancel).
    std::function<void(const QString& text)> Information;
    std::function<int(const QString& text)> Confirm;
};
TStyleEditorSources ProgramStyleEditorSources(const TStyleEditorOwner& owner);

// The cable maker chosen last in any style editor ("DIZI" at start).
QString LastStyleCableMaker();
void SetLastStyleCableMaker(const QString& code);

class TStyleEditorModel {
public:
    TStyleEditorModel(TStyle& style, bool newStyle, TStyleEditorOwner owner, TStyleEditorSources sources);
    ~TStyleEditorModel();

    TStyle& Style() { return m_style; }
    const TStyle& Style() const { return m_style; }
    bool NewStyle() const { return m_newStyle; }
    QString Caption() const { return m_newStyle ? QStringLiteral("Nouveau style") : QStringLiteral("Modifier le style"); }
    const TStyleEditorOwner& Owner() const { return m_owner; }

    // The showing steps: the diagram circuits' receiver kinds, the names, the
    // base style, the lists and masks, the pages and rows, the attribute
    // rules, then the record prepared for the controls (LoadStyle).
    void Show();
    // The controls were written into the record: the maker name back to its
    // code, the main circuit's values and symbols completed (SaveStyle).
    void SaveStyle();
    // The record shows the maker's name again (after SaveStyle, while the editor stays open).
    void MakerNameForControls();

    // ---- what the form shows
    bool Modified() const { return m_modified; }
    void SetModified() { m_modified = true; }
    bool PageVisible(const QString& page) const;
    bool PageEnabled(const QString& page) const;
    bool GroupVisible(const QString& group) const;
    // The notebook page of the distribution: "Tableau", "Transfo" or "Canapref" (empty for none).
    QString DistributionPage() const;
    bool RowHidden(const QString& name) const { return m_hidden.count(name) != 0; }
    bool ValueDisabled(const QString& name) const { return m_disabled.count(name) != 0; }
    bool InitDisabled(const QString& name) const { return m_initDisabled.count(name) != 0; }
    QStringList Items(const QString& name) const;
    TStyleItemMask Mask(const QString& name) const;
    QString Label(const QString& name) const;
    // The maker names of the maker list (the first one "Fabricant par défaut").
    const QStringList& MakerNames() const { return m_makerNames; }
    // "Style par défaut": shown (and checked at first) for a new style of a project.
    bool DefaultOptsVisible() const { return m_newStyle && m_owner.CurDoc; }
    // The base-style list (full names) and the one shown.
    const QStringList& BaseStyles() const { return m_baseStyles; }
    int BaseStyleIndex() const;
    // The transformer's UPS box mirrors the transformer page's.
    bool AsiTr() const { return bool(m_style.ReceptTab.AvecASI); }
    TAttributsManager& Attributs() { return *m_attributs; }

    // ---- rules, run once the controls are in the record
    // The rule of an event; `checked` is the state of the transformer's UPS box.
    void Run(TStyleEditorEvent event, bool checked = false);
    void Attr1Changed();
    void Attr2Changed();
    void VariateurClicked();
    void AsiTrClicked(bool checked);
    void InitAsiTrChanged(TInitial value);
    void TypeTrChanged();
    void TabNeutreChanged();
    void TypeProtChanged();
    void RecepteurVitalChanged();
    void DistribKanChanged();
    void InitFabCableChanged();
    // The maker name chosen (by the user: it becomes the last maker).
    void FabCableChanged(bool byUser);
    void TypeCableChanged();
    void CodeCPRChanged();
    void CodeCPRForceChanged();
    void InitTypeApp2Changed();
    void TypeApp2Changed();
    // A base style chosen in the list: false when nothing changed (not
    // confirmed, or the same style), the record then as it was.
    bool BaseStyleChanged(int index);
    // The diagram editor ended with OK on `diagram` (a copy of the record).
    void DiagramAccepted(const TStyle& diagram);

    // ---- closing
    // Empty when the editor may close with OK; the message that keeps it open otherwise.
    QString CloseRefusal(const QString& typedName, const QString& typedIdent);

    // Text cleaning of the two names.
    static QString CleanName(const QString& text);
    static QString CleanIdent(const QString& text);

private:
    void PrepareDiagramKinds();
    void PrepareLists();
    void PrepareRows();
    void LoadStyle();
    void UpdateSymbolDefaults();
    void UpdateSecondDevice();
    void UpdateAFDRow();
    void UpdateControlVoltageRows();
    void ShowTransformerFields(bool show);
    void SetCalcRow(const QString& name, bool enabled, std::uint8_t& value);
    void DefaultKSurC();
    // A circuit record of the main circuit: the style's protection, kind and diagram line.
    std::unique_ptr<TRecCir> MainCircuitRecord() const;
    QString MakerCode(const QString& name) const;
    QString MakerNameOf(const QString& code) const;
    QString ShownMakerCode() const;
    void SelectFirstClass();
    void Hide(const QString& name, bool hidden);
    void Disable(const QString& name, bool disabled);
    void DisableInit(const QString& name, bool disabled);
    void SetMask(const QString& name, const std::set<int>& hidden);

    TStyle& m_style;
    bool m_newStyle;
    TStyleEditorOwner m_owner;
    TStyleEditorSources m_src;
    TDefVarSi m_standard{};
    bool m_modified = false;
    int m_curStNoAbs = 0;
    int m_styleNum = 0;
    QStringList m_baseStyles;
    QStringList m_makerNames, m_makerCodes;
    std::map<QString, QStringList> m_items;
    std::map<QString, TStyleItemMask> m_masks;
    std::map<QString, QString> m_labels;
    std::set<QString> m_hidden, m_disabled, m_initDisabled;
    std::unique_ptr<TAttributsManager> m_attributs;
};

} // namespace fer
