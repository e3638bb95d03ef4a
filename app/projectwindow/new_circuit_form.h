#pragma once
// The dialog "Nouveau circuit": the style of the circuits to create (the
// style chooser in its panel), the circuit's reference, the reference of the
// distribution it feeds and how many circuits.
#include "projectwindow/new_circuit_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace fer {

class TChoixStyleFrm;
class TFormPlacement;
class TMDIChild;

class TNewCirForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewCirForm(TMDIChild& doc, QWidget* owner = nullptr);
    ~TNewCirForm() override;

    void FirstInit(TNewCir* data);
    TNewCirModel& Model() { return FModel; }
    bool StyleChoisi() const { return FModel.FStyleChoisi; }
    int NumBloc() const { return FModel.FNumBloc; }

    QLineEdit* dxRepCir = nullptr;
    QLineEdit* dxRepAval = nullptr;
    QSpinBox* dxNbCir = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* Button2 = nullptr;
    QWidget* Panel4 = nullptr;
    TChoixStyleFrm* FChoixStyle = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void FormShow();
    void StyleClick();
    void Show();
    void Read();

    TMDIChild& FCurDoc;
    TNewCirModel FModel;
    bool FShowing = false;
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Runs the dialog in place of its modal run (tests): true stands for OK.
void SetNewCirFormHook(std::function<bool(TNewCirForm& form)> hook);
// The dialog for the new-circuit command: true on OK, `rec` then holds the
// choice, `styleChoisi` and `numBloc` what was clicked in the chooser.
bool ShowNewCirForm(TMDIChild& doc, TNewCir& rec, bool& styleChoisi, int& numBloc, QWidget* owner = nullptr);

} // namespace fer
