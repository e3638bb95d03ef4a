#pragma once
// The window "Migration vers VXL": the target file of the network's JSON
// model (recent files from the exchange journal, a save dialog) and the
// button that writes it.
#include "exchange/json_export_form_model.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QToolButton;

namespace fer {

class TMigrationVersVXLForm : public QDialog {
    Q_OBJECT
public:
    TMigrationVersVXLForm(TJsonExportFormModel& model, QWidget* owner = nullptr);
    QComboBox* Edit() const { return FEdit; }
    QPushButton* BtnExporter = nullptr;
    QPushButton* BtnCancel = nullptr;
    QToolButton* BtnBrowse = nullptr;
    // The save dialog (tests replace it): the chosen file, empty when cancelled.
    std::function<QString(const QString& fileName)> AskFile;

    void Exporter();
    void Browse();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AcceptText();
    TJsonExportFormModel& FModel;
    QComboBox* FEdit = nullptr;
    bool FSetting = false;
};

// The project window's command: the window on `doc`, shown modally; `prepare`
// (tests) runs instead of the modal loop.
void ShowMigrationVersVXL(TProjectDocument& doc, QWidget* owner,
                          const std::function<void(TMigrationVersVXLForm&)>& prepare = {});

} // namespace fer
