#include "mainwindow/batch_answers.h"

#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/log_dial.h"

namespace fer {

namespace {

bool IsSaveQuestion(const QString& instruction, const QString& content)
{
    const QString text = instruction + QLatin1Char(' ') + content;
    return text.contains(QLatin1String("enregistrer"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("sauvegarder"), Qt::CaseInsensitive);
}

} // namespace

int BatchAnswer(const TBatchAnswerRules& rules, const QString& instruction, const QString& content, bool yesNo)
{
    if (!yesNo)
        return mrOk;
    return rules.save && IsSaveQuestion(instruction, content) ? mrYes : mrNo;
}

void InstallBatchAnswers(const TBatchAnswerRules& rules)
{
    platform::DialogTestHook::reset();
    platform::DialogTestHook::setHandler([rules](const platform::DialogSnapshot& shown) {
        const bool yesNo = shown.commonButtons.contains(QLatin1String("&Yes")) ||
                           shown.commonButtons.contains(QLatin1String("&No"));
        const int answer = BatchAnswer(rules, shown.instruction, shown.content, yesNo);
        if (TProjectDocument* doc = rules.logTarget ? rules.logTarget() : nullptr) {
            if (TLogDial* log = doc->LogDial()) {
                QString text = shown.instruction;
                if (!shown.content.isEmpty())
                    text += QLatin1Char(' ') + shown.content;
                log->AddLogLine(TLogDial::WarningLine(QString(), text), mtCustom);
            }
        }
        return platform::DialogAnswer{answer, std::nullopt, QString()};
    });
}

void RemoveBatchAnswers() { platform::DialogTestHook::reset(); }

} // namespace fer
