/*
 * Connects the categories editor to its data and to the main window's command. The command picks a
 * database and a language, and EditFieldCategories builds a model over them, gives the form that
 * model and runs it modally or hands it to the hook.
 */
#include "mainwindow/field_categories_command.h"

#include "catalogues/print_module.h"
#include "helpers/record_field_lists.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs/modal_dialogs.h"
#include "print/documents/field_categories.h"
#include "settings/category_editor_form.h"

namespace fer {

// Callers assign through the returned reference; an empty function restores the modal dialog.
std::function<void(TF_Categories&)>& FieldCategoriesHook()
{
    static std::function<void(TF_Categories&)> hook;
    return hook;
}

void EditFieldCategories(QWidget* owner, const QString& database, const QString& language)
{
    TCategoryEditorModel::Sources sources;
    sources.fieldNames = [](const QString& kind) { return RecordFieldNames(kind); };
    sources.fieldLabel = [](const QString& kind, const QString& field, const QString& lang) {
        return RecordFieldLabel(kind, field, lang);
    };
    sources.hiddenFields = [](const QString& kind) { return GetHiddenFieldsList(kind); };
    // Declared before the form, so that the model outlives the form built on it.
    TCategoryEditorModel model(database, language, std::move(sources));
    TF_Categories form(model, owner);
    if (FieldCategoriesHook()) {
        // The form is a local object, so the hook must not keep a reference to it after returning.
        FieldCategoriesHook()(form);
        form.done(QDialog::Accepted);
    } else {
        platform::ExecDialog(form);
    }
}

void TMainFerlan5::setUpFieldCategoriesCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActOutilGrpChps"), [this](TMDIChild*) {
        TPrintModule1* module = PrintModule1();
        QString database = module ? module->TranslateDataBase.databaseName() : QString();
        // The fallback serves both a missing module and one without a database name. The file name
        // is appended directly, so GetRepCFG() has to end with a separator.
        if (database.isEmpty())
            database = GetRepCFG() + QStringLiteral("Pravelo.fbt");
        const QString language = module && !module->FCurrentLanguageShort.isEmpty() ? module->FCurrentLanguageShort
                                                                                    : QStringLiteral("FRA");
        EditFieldCategories(this, database, language);
    });
}

} // namespace fer
