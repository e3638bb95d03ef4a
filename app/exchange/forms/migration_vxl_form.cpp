/*
 * Lets the user pick the target JSON file and has the model write it. The combo box and the model
 * share the path: typed text goes through AcceptText to the model's Accept, which may return a
 * different text to show, while a path from the save dialog goes through Browse to Chosen. Export
 * takes no path, so the model has to be told of each change first. FSetting is up while the code
 * itself changes the text, so that such a change is not handled as typing.
 */
#include "exchange/forms/migration_vxl_form.h"

#include "document/project_document.h"
#include "exchange/exchange_history.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/folders.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace fer {

TMigrationVersVXLForm::TMigrationVersVXLForm(TJsonExportFormModel& model, QWidget* owner)
    : QDialog(owner), FModel(model)
{
    setWindowTitle(QStringLiteral("Migration vers VXL"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("Fichier:"), group));
    FEdit = new QComboBox(group);
    FEdit->setEditable(true);
    FEdit->setInsertPolicy(QComboBox::NoInsert);
    FEdit->setMinimumWidth(420);
    FEdit->setObjectName(QStringLiteral("dxMRUEdit1"));
    row->addWidget(FEdit, 1);
    BtnBrowse = new QToolButton(group);
    BtnBrowse->setText(QStringLiteral("..."));
    row->addWidget(BtnBrowse);
    BtnExporter = new QPushButton(QStringLiteral("Exporter"), group);
    BtnExporter->setObjectName(QStringLiteral("btnExporter"));
    row->addWidget(BtnExporter);
    layout->addWidget(group);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BtnCancel = new QPushButton(QStringLiteral("Fermer"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    bar->addWidget(BtnCancel);
    layout->addLayout(bar);

    AskFile = [this](const QString& fileName) {
        QString chosen = platform::GetSaveFileName(this, QString(), fileName, QStringLiteral("Fichiers JSON (*.json)"));
        // A name without a suffix gets one: "net" becomes "net.json", while "net.txt" is kept as
        // typed. The test for empty keeps a cancelled dialog from returning ".json".
        if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
            chosen += QStringLiteral(".json");
        return chosen;
    };
    connect(BtnExporter, &QPushButton::clicked, this, &TMigrationVersVXLForm::Exporter);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnBrowse, &QToolButton::clicked, this, &TMigrationVersVXLForm::Browse);
    connect(FEdit, &QComboBox::editTextChanged, this, [this] { AcceptText(); });
    connect(FEdit, &QComboBox::activated, this, [this] { AcceptText(); });

    // The recent files, then the default name.
    FSetting = true;
    // The first item added to an empty combo box becomes current and changes the edit text, which
    // would reach Accept if FSetting were down. The search is case-sensitive, so two spellings of
    // one path both stay.
    for (const QString& f : FModel.RecentFiles())
        if (FEdit->findText(f) < 0)
            FEdit->addItem(f);
    FEdit->setEditText(FModel.DefaultName());
    FSetting = false;
    // OldFileName is what Browse falls back on. AcceptText is then called by hand because the text
    // was set silently above.
    FModel.OldFileName = FModel.DefaultName();
    AcceptText();
}

void TMigrationVersVXLForm::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void TMigrationVersVXLForm::AcceptText()
{
    if (FSetting)
        return;
    const QString text = FEdit->currentText();
    const QString shown = FModel.Accept(text);
    // Writing back only a differing text leaves the cursor alone while the user types.
    if (shown != text) {
        FSetting = true;
        FEdit->setEditText(shown);
        FSetting = false;
    }
}

void TMigrationVersVXLForm::Browse()
{
    // A text whose folder does not exist gives the dialog no place to start, so the last kept name
    // is put back first. It stays in the field even if the dialog is then cancelled.
    if (!QFileInfo(FEdit->currentText()).absoluteDir().exists()) {
        FSetting = true;
        FEdit->setEditText(FModel.OldFileName);
        FSetting = false;
    }
    const QString chosen = AskFile ? AskFile(FEdit->currentText()) : QString();
    if (chosen.isEmpty())
        return;
    FSetting = true;
    FEdit->setEditText(chosen);
    FSetting = false;
    FModel.Chosen(chosen);
}

void TMigrationVersVXLForm::Exporter()
{
    try {
        FModel.Export();
    } catch (const std::exception& e) {
        // Returning here keeps a failed export from also announcing completion.
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        return;
    }
    ShowMessageEx(QStringLiteral("Opération achevée"));
}

void ShowMigrationVersVXL(TProjectDocument& doc, QWidget* owner,
                          const std::function<void(TMigrationVersVXLForm&)>& prepare)
{
    // The form keeps a reference to the model, so the model is declared first and destroyed last.
    TJsonExportFormModel model(doc, TGestionExchangeHistory::Of(&doc), Folders().RepAFR());
    TMigrationVersVXLForm form(model, owner);
    if (prepare)
        prepare(form);
    else
        platform::ExecDialog(form);
}

} // namespace fer
