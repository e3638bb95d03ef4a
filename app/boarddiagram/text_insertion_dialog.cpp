#include "boarddiagram/text_insertion_dialog.h"

#include "helpers/message_dialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

QButtonGroup* ButtonRow(QWidget* owner, QVBoxLayout* into, const QString& title, const QStringList& captions,
                        const QStringList& hints)
{
    auto* box = new QGroupBox(title, owner);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QToolButton(box);
        b->setText(captions.at(i));
        b->setToolTip(hints.at(i));
        b->setCheckable(true);
        group->addButton(b, i + 1);
        row->addWidget(b);
    }
    row->addStretch();
    into->addWidget(box);
    return group;
}

} // namespace

TInsertTextFrm::TInsertTextFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insertion de texte"));
    auto* layout = new QVBoxLayout(this);
    Direction = ButtonRow(this, layout, QStringLiteral("Direction"), {QStringLiteral("─"), QStringLiteral("│")},
                          {QStringLiteral("Texte horizontal"), QStringLiteral("Texte vertical")});
    Debut = ButtonRow(this, layout, QStringLiteral("Début"),
                      {QStringLiteral("◧"), QStringLiteral("◫"), QStringLiteral("◨")},
                      {QStringLiteral("Texte à gauche du symbole"), QStringLiteral("Texte centré sur le symbole"),
                       QStringLiteral("Texte à droite du symbole")});
    Justification = ButtonRow(this, layout, QStringLiteral("Justification"),
                              {QStringLiteral("⇤"), QStringLiteral("↔"), QStringLiteral("⇥")},
                              {QStringLiteral("Texte aligné à gauche"), QStringLiteral("Texte centré"),
                               QStringLiteral("Texte aligné à droite")});
    auto* caption = new QLabel(QStringLiteral("&Texte:"), this);
    Texte = new QTextEdit(this);
    Texte->setAcceptRichText(false);
    caption->setBuddy(Texte);
    Label2 = new QLabel(this);
    layout->addWidget(caption);
    layout->addWidget(Texte);
    layout->addWidget(Label2);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(Texte, &QTextEdit::textChanged, this, [this] { updateCounter(); });
    resize(365, 409);
}

void TInsertTextFrm::FirstInit(int maxChars, const QString& text, uint8_t mask, const TFieldLabel& labels)
{
    // 1. The limit and the layout.
    FNbMaxChar = std::clamp(maxChars, 0, 255);
    const TRowTextLayout l = UnpackTextLayout(mask);
    Direction->button(l.Horiz == 2 ? 2 : 1)->setChecked(true);
    Debut->button(l.Marge)->setChecked(true);
    Justification->button(l.JustH1)->setChecked(true);
    // 2-4. The text, its codes as brackets in bold red.
    const TShownText shown = ShownText(text, labels);
    Texte->setPlainText(shown.text);
    QTextCharFormat code;
    code.setFontWeight(QFont::Bold);
    code.setForeground(Qt::red);
    for (const auto& [start, length] : shown.codes) {
        QTextCursor c(Texte->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        c.mergeCharFormat(code);
    }
    QTextCursor start(Texte->document());
    Texte->setTextCursor(start);
    updateCounter();
}

void TInsertTextFrm::updateCounter()
{
    Label2->setText(QStringLiteral("(%1/%2 caractères)").arg(Texte->toPlainText().size()).arg(FNbMaxChar));
}

bool TInsertTextFrm::GetStoredText(QString& stored, QString& error) const
{
    return StoredText(Texte->toPlainText(), FNbMaxChar, stored, error);
}

void TInsertTextFrm::accept()
{
    QString stored, error;
    if (!GetStoredText(stored, error)) {
        MessageDlgEx(error, mtInformation, mbOK, 0, this);
        return;
    }
    FText = stored.left(160);
    TRowTextLayout l;
    l.Horiz = Direction->checkedId() == 2 ? 2 : 1;
    l.Marge = std::max(1, Debut->checkedId());
    l.JustH1 = std::max(1, Justification->checkedId());
    FMask = PackTextLayout(l);
    QDialog::accept();
}

} // namespace fer
