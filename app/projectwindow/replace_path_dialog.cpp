// The path replacement dialog and its folder browser.
#include "projectwindow/replace_path_dialog.h"

#include "helpers/file_helpers.h"
#include "helpers/message_dialogs.h"
#include "platform/paths/stored_path.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fer {

// Lets the user type a folder or browse for one, and hands the text to the caller; no path is
// replaced here. The browse button sends the box's text through BrowseStartFolder to
// BrowseForFolder, and a non-empty answer comes back into the box. BrowseFolderHook, when set,
// answers in place of the Qt browser. The box and the browser share the limit kMaxFolderPath.
std::function<QString(const QString& title, const QString& start)> BrowseFolderHook;

namespace {
// Shown as the box's tooltip, and read back from there as the browser's title.
const QString kHint = QStringLiteral("Répertoire de la base de données");
}

// Drops trailing backslashes but keeps a drive root whole: "D:\Base\" gives "D:\Base", while "D:\"
// is cut to "D:" and gets its backslash back, since "D:" alone means the drive's current folder.
QString BrowseStartFolder(const QString& text)
{
    QString folder = text;
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    if (folder.endsWith(QLatin1Char(':')))
        folder += QLatin1Char('\\');
    return folder;
}

// Returns the chosen folder, or an empty string when the user cancels or the path is too long. The
// length check also covers the hook's answer.
QString BrowseForFolder(QWidget* parent, const QString& title, const QString& start)
{
    QString chosen;
    if (BrowseFolderHook) {
        chosen = BrowseFolderHook(title, start);
    } else {
        // A stored Windows folder is looked up locally whatever its letter case.
        const QString local = platform::normaliseSeparators(start);
        const QString found = platform::findPathIgnoringCase(local);
        // When no existing folder matches, the browser is still given the converted path.
        QFileDialog browser(parent, title, found.isEmpty() ? local : found);
        browser.setFileMode(QFileDialog::Directory);
        browser.setOption(QFileDialog::ShowDirsOnly, true);
        browser.setOption(QFileDialog::DontUseNativeDialog, true);
        // The folder under the cursor, shortened, where the browser shows its title.
        QObject::connect(&browser, &QFileDialog::currentChanged, &browser, [&browser, title](const QString& path) {
            browser.setWindowTitle(title + QStringLiteral(" - ") + MinimizePath(path, 50));
        });
        if (platform::ExecDialog(browser) == QDialog::Accepted && !browser.selectedFiles().isEmpty())
            chosen = browser.selectedFiles().constFirst();
    }
    // A longer path would be cut by the folder box: it is refused, not shortened.
    if (chosen.size() > kMaxFolderPath) {
        MessageDlgEx(QStringLiteral("Le chemin du dossier choisi dépasse %1 caractères.").arg(kMaxFolderPath), mtError,
                     mbOK | mbHelp, 0, parent);
        // For the caller this equals a cancel: the box keeps its text.
        return {};
    }
    return chosen;
}

TReplacePathFrm::TReplacePathFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReplacePathFrm"));
    setWindowTitle(QStringLiteral("Remplacer les chemins"));
    setWindowFlag(Qt::Tool, true);
    setFixedHeight(175);
    setMinimumWidth(200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Remplacer les chemins des fichiers sélectionnés"), this));
    auto* row = new QHBoxLayout;
    DEdtRepBD = new QLineEdit(this);
    DEdtRepBD->setObjectName(QStringLiteral("DEdtRepBD"));
    // QLineEdit cuts longer text, including text set by code, which is why BrowseForFolder refuses
    // such a path beforehand.
    DEdtRepBD->setMaxLength(kMaxFolderPath);
    DEdtRepBD->setToolTip(kHint);
    row->addWidget(DEdtRepBD);
    DEdtRepBDButton = new QToolButton(this);
    DEdtRepBDButton->setText(QStringLiteral("..."));
    row->addWidget(DEdtRepBDButton);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(this);
    BtnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(buttons);
    connect(DEdtRepBDButton, &QToolButton::clicked, this, &TReplacePathFrm::DEdtRepBDButtonClick);
    // The box's signals follow the button roles, so OK and Annuler need no handlers of their own.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TReplacePathFrm::DEdtRepBDButtonClick()
{
    const QString chosen = BrowseForFolder(this, DEdtRepBD->toolTip(), BrowseStartFolder(DEdtRepBD->text()));
    // An empty answer must not erase what the user typed.
    if (!chosen.isEmpty())
        DEdtRepBD->setText(chosen);
}

QString TReplacePathFrm::Folder() const { return DEdtRepBD->text(); }

// A folder longer than kMaxFolderPath is cut by the box, so Folder() may return less than was set.
void TReplacePathFrm::SetFolder(const QString& folder) { DEdtRepBD->setText(folder); }

} // namespace fer
