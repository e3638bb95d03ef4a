#pragma once
// "Styles de circuits": the styles of a project (or of the program's
// library) in the style chooser, with the diagram and the description of the
// style selected, and the commands that create, modify, delete, move,
// organise and mark as favourite the user styles.
#include "circuits/style_manager_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace fer {

class TChoixStyleFrm;
class TFormPlacement;
class TProjectDocument;
class TSymboles;

class TStylesForm : public QDialog {
    Q_OBJECT
public:
    TStylesForm(QWidget* owner, TProjectDocument* curDoc, TStyleDef& styles, const TSymboles* symboles);
    ~TStylesForm() override;
    static TStylesForm* CreateDlg(QWidget* owner, TProjectDocument* curDoc, TStyleDef& styles,
                                  const TSymboles* symboles)
    {
        return new TStylesForm(owner, curDoc, styles, symboles);
    }

    TStylesFormModel& Model() { return m_model; }
    TChoixStyleFrm* Chooser() const { return FChoixStyle; }
    QTableWidget* StylePreview = nullptr;
    QTextEdit* DescMemo = nullptr;
    QPushButton* BtnNouveau = nullptr;
    QPushButton* BtnModifier = nullptr;
    QPushButton* BtnSupprimer = nullptr;
    QPushButton* BtnOrganiser = nullptr;
    QPushButton* Favoris = nullptr;
    QToolButton* SB_FoldUp = nullptr;
    QToolButton* SB_FoldDown = nullptr;

    // The full name of the selected style (empty when none is selected).
    QString SelectedFullName() const;
    void SelectStyle(const QString& caption);
    void BtnNouveauClick();
    void BtnModifierClick();
    void BtnSupprimerClick();
    void BtnOrganiserClick();
    void FavorisClick();
    void ActStyleUpDownExecute(int tag);
    bool ActStyleUpUpdate() const;
    bool ActStyleDownUpdate() const;
    void done(int r) override;

private:
    void ShowStyle();
    void SelectionChanged();
    void RefreshList(int selectIndex = -2);
    void UpdateButtons();
    // The file positions of the selected user style and of its neighbour
    // (-1 up, +1 down), 0 when there is none.
    int NeighbourPosition(int tag) const;

    TProjectDocument* FCurDoc;
    TStylesFormModel m_model;
    const TSymboles* FSymboles;
    TChoixStyleFrm* FChoixStyle = nullptr;
    std::unique_ptr<TFormPlacement> m_placement;
};

// The main window's "Styles..." for a project window or none: the manager
// shown modally; true when it was shown.
bool ShowStylesManager(QWidget* owner, TProjectDocument* curDoc, TStyleDef& styles, const TSymboles* symboles);
// Answers the manager without showing it (tests): the form is driven, then closed.
std::function<void(TStylesForm& form)>& StylesFormHook();
// The organiser of style files opened by "Organiser" in place of the
// program's own (tests).
std::function<void(QWidget* owner, TProjectDocument* curDoc)>& StylesOrganiser();

} // namespace fer
