/*
 * Reads a text file into a list of tips and shows them in a dialog that goes round the list. The
 * two functions share nothing but that list. An empty list returns before any widget is built, and
 * an installed test hook answers in place of the dialog. The check box's state is only returned:
 * storing it is left to the caller.
 */
#include "mainwindow/tips_dialog.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/open_file.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace fer {

std::function<bool(const QStringList&, bool)> TipsDialogTestHook;

QStringList ReadTips(const QString& fileName)
{
    QStringList tips;
    QFile file(fileName);
    // An empty name and a file that does not open both give an empty list, which ShowTipsDialog
    // takes as nothing to show.
    if (fileName.isEmpty() || !platform::OpenFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return tips;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            tips << line;
    }
    return tips;
}

bool ShowTipsDialog(QWidget* owner, const QStringList& tips, bool showAtStart)
{
    if (tips.isEmpty())
        return showAtStart;
    if (TipsDialogTestHook)
        return TipsDialogTestHook(tips, showAtStart);
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Trucs et astuces"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* header = new QLabel(QStringLiteral("Le saviez vous..."), &dialog);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    header->setFont(bold);
    layout->addWidget(header);
    auto* tip = new QLabel(tips.first(), &dialog);
    tip->setWordWrap(true);
    tip->setMinimumSize(360, 120);
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(tip, 1);
    auto* row = new QHBoxLayout;
    auto* check = new QCheckBox(QStringLiteral("Afficher au démarrage"), &dialog);
    check->setChecked(showAtStart);
    row->addWidget(check);
    row->addStretch(1);
    auto* next = new QPushButton(QStringLiteral("&Suivant"), &dialog);
    auto* close = new QPushButton(QStringLiteral("&Fermer"), &dialog);
    row->addWidget(next);
    row->addWidget(close);
    layout->addLayout(row);
    int index = 0;
    // The captures by reference hold because the connection ends with `dialog`, itself a local of
    // this call.
    QObject::connect(next, &QPushButton::clicked, &dialog, [&] {
        // Wraps round: three tips go 0, 1, 2, 0, and a single tip stays in place.
        index = (index + 1) % static_cast<int>(tips.size());
        tip->setText(tips.at(index));
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    close->setDefault(true);
    platform::ExecDialog(dialog);
    // The box is read whichever way the dialog was closed, and before `dialog`, its owner, is
    // destroyed.
    return check->isChecked();
}

} // namespace fer
