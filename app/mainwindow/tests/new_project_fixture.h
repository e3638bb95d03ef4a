#pragma once
// A project made from nothing as a designer makes it: the shipped catalogues
// and configuration installed, every question answered "Oui", then Fichier ›
// Nouveau with a 400 kVA supply of three phases, neutral and PE.
#include "sample_projects_fixture.h"

#include "helpers/message_dialogs.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QStringList>

namespace fer::test_support {

class NewProjectFixture : public SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        installShippedData();
        platform::AnswerDialogsWith(asked, mrYes);
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // Fichier › Nouveau in a new main window: the supply's dialog takes the
    // power and contents, "Calculer" pressed first when `calculate`, then OK.
    TMDIChild* NewProject(bool calculate = false)
    {
        TMainFerlan5& w = shown();
        ExecGenForm = [calculate](TGenForm& form) {
            form.Model().SetPuissance(400);
            form.Model().SetContenu(int(TContenu::tc3PNT));
            if (calculate)
                form.BtnCalculClick();
            return true;
        };
        w.RunCommand(QStringLiteral("ActFileNew1"), nullptr);
        ExecGenForm = nullptr;
        QCoreApplication::processEvents();
        return w.ActiveChild();
    }
    QStringList asked; // the questions answered
};

} // namespace fer::test_support
