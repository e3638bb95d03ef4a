/*
 * Turns a file-name pattern into the folder a browser should start in, turns a chosen folder back
 * into a pattern, and offers both in a modal dialog. The text of DxNomFichier is the one value
 * being edited: the token buttons write into it, and ChooseFolder reads it, passes it through
 * PatternStartFolder, the folder chooser and PatternInFolder, then writes it back. Both folder
 * functions measure from the same reference file, so a relative pattern means the same place going
 * in and coming out. EditFileNamePattern hands the text to its caller only after an accepted
 * change.
 */
#include "print/documents/file_name_pattern_form.h"

#include "platform/dialogs/modal_dialogs.h"
#include "print/documents/attached_files.h"
#include "services/folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

QString referenceFile(const QString& projectFile)
{
    // Without a project the bare "[Proj]" is made absolute against the current directory, so a
    // relative pattern still has a folder to start from.
    return QFileInfo(projectFile.isEmpty() ? QStringLiteral("[Proj]") : projectFile).absoluteFilePath();
}

// Works on its own copy. The joins and prefix comparisons below assume '/' as the only separator.
QString slashed(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

} // namespace

// With the project "C:/Jobs/A.prj", "Plans\[Proj].dxf" becomes "C:/Jobs/Plans/[Proj].dxf", which
// gives the folder "C:/Jobs/Plans".
QString PatternStartFolder(const QString& pattern, const QString& projectFile)
{
    const QString reference = referenceFile(projectFile);
    const QString referenceFolder = QFileInfo(reference).absolutePath();
    QString name = slashed(pattern);
    // Tested first: a name beginning with a macro does not count as absolute and would otherwise
    // get the reference folder put in front of it.
    if (name.startsWith(QLatin1Char('$')))
        name = slashed(Folders().AbsolutePath(name));
    else if (name.isEmpty() || !QDir::isAbsolutePath(name))
        name = referenceFolder + QLatin1Char('/') + name;
    // Expanded before the file part is cut off, because a token may stand in a folder name too.
    const QString expanded = ExpandFileNamePattern(name, QString(), reference, QString(), QString());
    const QString folder = QFileInfo(expanded).absolutePath();
    // cleanPath resolves the ".." steps a relative pattern can bring: "C:/Jobs/../Plans" becomes
    // "C:/Plans".
    return folder.isEmpty() || pattern.isEmpty() ? referenceFolder : QDir::cleanPath(folder);
}

// The pattern's former folder is dropped. With the project in "C:/Jobs", choosing "C:/Lib" for
// "Old/[Proj].dxf" gives "../Lib/[Proj].dxf" before the project's name is collapsed.
QString PatternInFolder(const QString& pattern, const QString& folder, const QString& projectFile)
{
    const QString reference = referenceFile(projectFile);
    const QString referenceFolder = QFileInfo(reference).absolutePath();
    QString name = QDir::cleanPath(folder) + QLatin1Char('/') + QFileInfo(slashed(pattern)).fileName();
    // A root such as "/" is left out: it begins every rooted name, and the replacement would turn
    // each slash of the name into a dot.
    if (referenceFolder.size() > 2) {
        if (name.startsWith(referenceFolder, Qt::CaseInsensitive))
            name.replace(referenceFolder, QStringLiteral("."), Qt::CaseInsensitive);
        else
            name = QDir(referenceFolder).relativeFilePath(name);
    }
    // Without a project the reference was only the placeholder, so there is no project name to
    // collapse.
    return projectFile.isEmpty() ? name : CollapseFileNamePattern(name, QString(), projectFile, QString(), QString());
}

TComposeNomFicFrm::TComposeNomFicFrm(const QString& projectFile, QWidget* parent)
    : QDialog(parent), m_project(projectFile)
{
    setObjectName(QStringLiteral("ComposeNomFicFrm"));
    setWindowTitle(QStringLiteral("Nom de fichier"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    DxNomFichier = new QLineEdit(this);
    ExtensionBox = new QComboBox(this);
    ExtensionBox->addItems({QStringLiteral(".dwg"), QStringLiteral(".dxf"), QStringLiteral(".wmf"),
                            QStringLiteral(".emf"), QStringLiteral(".bmp"), QStringLiteral(".jpg")});
    // A child hidden explicitly stays hidden when the dialog is shown; an opener that needs it
    // must show it itself.
    ExtensionBox->setVisible(false);
    grid->addWidget(DxNomFichier, 0, 0, 1, 4);
    grid->addWidget(ExtensionBox, 0, 4);
    BtnProj = new QPushButton(QStringLiteral("Affaire"), this);
    BtnDist = new QPushButton(QStringLiteral("Distribution active"), this);
    BtnMdl = new QPushButton(QStringLiteral("Modèle de document"), this);
    BtnClear = new QPushButton(QStringLiteral("Effacer le nom"), this);
    BtnFolder = new QPushButton(QStringLiteral("Dossier des fichiers"), this);
    BtnMdl->setVisible(false);
    int column = 0;
    // The order here is the order from left to right; the hidden BtnMdl still takes up column 2.
    for (QPushButton* b : {BtnProj, BtnDist, BtnMdl, BtnClear, BtnFolder}) {
        // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of
        // these instead of OK.
        b->setAutoDefault(false);
        grid->addWidget(b, 1, column++);
    }
    AllDistributions = new QCheckBox(QStringLiteral("Affecter à toutes les distributions de l'affaire"), this);
    DefaultOptions = new QCheckBox(QStringLiteral("Options par défaut"), this);
    AllDistributions->setVisible(false);
    DefaultOptions->setVisible(false);
    layout->addWidget(AllDistributions);
    layout->addWidget(DefaultOptions);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BtnProj, &QPushButton::clicked, this, [this] { InsertToken(QStringLiteral("[Proj]")); });
    connect(BtnDist, &QPushButton::clicked, this, [this] { InsertToken(QStringLiteral("[Dist]")); });
    connect(BtnMdl, &QPushButton::clicked, this, [this] { InsertToken(QStringLiteral("[Mdl]")); });
    connect(BtnClear, &QPushButton::clicked, DxNomFichier, &QLineEdit::clear);
    connect(BtnFolder, &QPushButton::clicked, this, &TComposeNomFicFrm::ChooseFolder);
}

void TComposeNomFicFrm::InsertToken(const QString& token)
{
    // QLineEdit::insert replaces the selection and keeps the edit undoable.
    DxNomFichier->insert(token);
    // The click moved the focus to the button; giving it back lets typing go on after the token.
    DxNomFichier->setFocus();
}

void TComposeNomFicFrm::ChooseFolder()
{
    const QString start = PatternStartFolder(DxNomFichier->text(), m_project);
    // A folder that does not exist yet is made for the browser and removed afterwards.
    const bool made = !QFileInfo::exists(start) && QDir().mkpath(start);
    const QString chosen = FolderChooser ? FolderChooser(start)
                                         : platform::GetExistingDirectory(this, QStringLiteral("Dossier des fichiers"),
                                                                          start);
    // Done before the test for a cancelled choice, so both ways out clean up. rmdir removes only
    // an empty folder, so one that was filled meanwhile stays.
    if (made)
        QDir().rmdir(start);
    if (chosen.isEmpty())
        return;
    DxNomFichier->setText(PatternInFolder(DxNomFichier->text(), chosen, m_project));
}

// An unchanged text counts as a cancel, so true means the caller has a new pattern to store.
bool EditFileNamePattern(QWidget* parent, const QString& projectFile, QString& pattern)
{
    TComposeNomFicFrm form(projectFile, parent);
    form.DxNomFichier->setText(pattern);
    if (platform::ExecDialog(form) != QDialog::Accepted || form.DxNomFichier->text() == pattern)
        return false;
    pattern = form.DxNomFichier->text();
    return true;
}

} // namespace fer
