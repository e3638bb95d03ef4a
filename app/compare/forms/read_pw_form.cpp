/*
 * Builds the modal prompt for a project's write password and turns the user's answer into a
 * number. Its three buttons all go through closeWith, which lets ReadPWCanClose decide and records
 * the answer before ending the dialog. The close box and Escape take the separate path of reject.
 * AskWritePassword sets the expected password before showing the dialog, then reads Result, not
 * the QDialog code.
 */
#include "compare/forms/read_pw_form.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

bool ReadPWCanClose(int modalResult, const QString& typed, const QString& expected)
{
    // The text counts for mrOk alone: with "abc" expected, "ABC" and OK give false, while mrIgnore
    // gives true whatever was typed.
    return modalResult != mrOk || typed == expected;
}

TReadPWForm::TReadPWForm(const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReadPWForm"));
    setWindowTitle(QStringLiteral("Mot de passe"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* label1 = new QLabel(QStringLiteral("'%1' a été protégé en écriture.").arg(fileName), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Tapez le mot de passe pour être autorisé à modifier le document ou "
                                             "ouvrez le en lecture seule"),
                              this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    auto* label3 = new QLabel(QStringLiteral("Mot de passe:"), this);
    PassW = new QLineEdit(this);
    PassW->setObjectName(QStringLiteral("PassW"));
    PassW->setEchoMode(QLineEdit::Password);
    label3->setBuddy(PassW);
    BOk = new QPushButton(QStringLiteral("&OK"), this);
    BOk->setObjectName(QStringLiteral("BOk"));
    // Enter in the password field acts as a click on OK.
    BOk->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("&Lecture seule"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BCancel = new QPushButton(QStringLiteral("A&nnuler"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));

    auto* field = new QHBoxLayout;
    field->addWidget(label3);
    field->addWidget(PassW, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOk);
    buttons->addWidget(Button1);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addLayout(field);
    layout->addLayout(buttons);

    connect(BOk, &QPushButton::clicked, this, [this] { closeWith(mrOk); });
    connect(Button1, &QPushButton::clicked, this, [this] { closeWith(mrIgnore); });
    connect(BCancel, &QPushButton::clicked, this, [this] { closeWith(mrCancel); });
}

void TReadPWForm::closeWith(int result)
{
    // On a refusal m_result is left as it was and the typed text stays in the field, ready to be
    // corrected.
    if (!ReadPWCanClose(result, PassW->text(), PW)) {
        MessageDlgEx(QStringLiteral("Mot de passe incorrect"), mtWarning, mbOK, 0, this);
        PassW->setFocus();
        return;
    }
    m_result = result;
    // Read-only also ends as Accepted, so only m_result tells it from a proven password.
    done(result == mrCancel ? QDialog::Rejected : QDialog::Accepted);
}

// The close box and Escape give Cancel.
void TReadPWForm::reject()
{
    // This path bypasses closeWith, so the answer has to be recorded here.
    m_result = mrCancel;
    QDialog::reject();
}

int AskWritePassword(const QString& fileName, const QString& password, QWidget* parent)
{
    TReadPWForm form(QFileInfo(fileName).fileName(), parent);
    form.PW = password;
    platform::ExecDialog(form);
    // The default covers mrCancel and the initial 0 of a dialog that recorded no answer.
    switch (form.Result()) {
    case mrOk: return 1;
    case mrIgnore: return 2;
    default: return 0;
    }
}

} // namespace fer
