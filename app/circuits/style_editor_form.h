#pragma once
// The style editor "Nouveau style" / "Modifier le style": the names of a
// style and its values page by page, each value with its init mode, bound
// to the style record the caller hands in (the record-bound controls copy
// their field in and out). The rules are the model's; the button "Schéma"
// opens the style's diagram on a copy of the record.
#include "circuits/style_editor_model.h"
#include "controls/record_control_types.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTextEdit;

namespace fer {

class TComboBoxOrvo;
class TEditRange;
class TMemoOrvo;
class TFormPlacement;
template <class Button>
class TBoolControlOrvo;

class TStylesFormEx : public QDialog, public IRecordForm {
    Q_OBJECT
public:
    TStylesFormEx(QWidget* owner, TStyle& style, bool newStyle, const TStyleEditorOwner& manager,
                  TStyleEditorSources sources);
    ~TStylesFormEx() override;

    TStyleEditorModel& Model() { return *m_model; }
    // "Style par défaut": the new style also goes into the program's library.
    bool DefaultOpts() const;
    bool FormModified() const { return m_model->Modified(); }

    // The record into the controls (2) or the controls into the record (1).
    bool Transfert(int direction);
    void WMModified(int wParam) override;

    // The controls by name (tests).
    QWidget* Control(const QString& name) const;
    TEditRange* StName = nullptr;
    TEditRange* StID = nullptr;
    TComboBoxOrvo* StBase = nullptr;
    TMemoOrvo* StInfo = nullptr;
    QTabWidget* PGDetail = nullptr;
    QCheckBox* CHKDefaultOpts = nullptr;
    QCheckBox* ValASITr = nullptr;
    QTextEdit* DescMemo = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSchema = nullptr;

    // A control's value changed as the user does it: the controls go into the
    // record, the control's rule (its event, none for a control without one)
    // runs and the record is shown again.
    void UserChanged(std::optional<TStyleEditorEvent> event);
    void done(int r) override;

private:
    struct TBinding {
        const TStyleEditorRow* row;
        QLabel* label;
        TComboBoxOrvo* init;
        QWidget* value;
        IRecordControl* bound;
    };
    void Build();
    QWidget* BuildPage(const QString& page);
    void AddRow(class QGridLayout& grid, int line, const TStyleEditorRow& row, QWidget* parent);
    void ShowAll();
    void RefreshStates();
    void RefreshLists();
    void Schema();
    void UpdateDescription();

    std::unique_ptr<TStyleEditorModel> m_model;
    std::vector<TBinding> m_bindings;
    std::map<QString, QGroupBox*> m_groups;
    QStackedWidget* m_distribution = nullptr;
    std::unique_ptr<TFormPlacement> m_placement;
    bool m_inTransfer = false;
};

// Runs the editor on `style` (the caller's buffer) for the style manager
// `manager`; true on OK. `defaultOpts` and `modified` take the editor's
// "Style par défaut" and whether anything changed.
bool RunStyleEditor(QWidget* owner, TStyle& style, bool newStyle, const TStyleEditorOwner& manager,
                    bool* defaultOpts = nullptr, bool* modified = nullptr);
// Answers the editor without showing it (tests): true for OK (the close check still runs).
std::function<bool(TStylesFormEx& form)>& StyleEditorFormHook();

} // namespace fer
