// The answers a batch comparison run gives the dialogs nobody watches.
#include "mainwindow/batch_answers.h"

#include "helpers/message_dialogs.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(BatchAnswers, SavesOnlyWhenTheRunSaves)
{
    const QString question = QStringLiteral("L'affaire a été modifiée");
    const QString text = QStringLiteral("Voulez-vous enregistrer les modifications apportées à :\r\"Exemple\" ?");
    TBatchAnswerRules rules;
    EXPECT_EQ(BatchAnswer(rules, question, text, true), mrNo);
    rules.save = true;
    EXPECT_EQ(BatchAnswer(rules, question, text, true), mrYes);
    // Any other question is refused, a message acknowledged.
    EXPECT_EQ(BatchAnswer(rules, QStringLiteral("Effacer le fichier ? (S13)"), QString(), true), mrNo);
    EXPECT_EQ(BatchAnswer(rules, QStringLiteral("Calcul achevé."), QString(), false), mrOk);
}

} // namespace
