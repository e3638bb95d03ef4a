#pragma once
// "Nom de fichier": a file-name pattern composed from the tokens "[Proj]"
// (the project's name), "[Dist]" (the distribution) and "[Mdl]" (the model's
// title), and its folder chosen relative to the project.
#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace fer {

// The folder a pattern's folder browser starts in: the pattern's folder once
// its tokens and path macros are expanded; a pattern without a rooted or
// macro folder is taken relative to the reference file (the project, or
// "[Proj]" without one). The reference file's folder for an empty pattern.
QString PatternStartFolder(const QString& pattern, const QString& projectFile);
// The pattern after a folder was chosen: the folder and the pattern's file
// part; a name below the reference folder gets it written "." (every
// occurrence, letter case ignored), any other name is made relative to it;
// the project's name last becomes "[Proj]".
QString PatternInFolder(const QString& pattern, const QString& folder, const QString& projectFile);

class TComposeNomFicFrm : public QDialog {
    Q_OBJECT
public:
    // `projectFile` the open project (empty: none).
    explicit TComposeNomFicFrm(const QString& projectFile, QWidget* parent = nullptr);

    QLineEdit* DxNomFichier;
    QPushButton *BtnProj, *BtnDist, *BtnMdl, *BtnClear, *BtnFolder;
    // Used by other openers; hidden here with the two boxes.
    QComboBox* ExtensionBox;
    QCheckBox *AllDistributions, *DefaultOptions;

    // Inserts a token at the caret, replacing the selection (undoable).
    void InsertToken(const QString& token);
    // "Dossier des fichiers".
    void ChooseFolder();
    // The folder chooser (tests replace it); none: the folder dialog.
    std::function<QString(const QString& start)> FolderChooser;

private:
    QString m_project;
};

// Shows the dialog on `pattern`; true, with the pattern changed, on OK.
bool EditFileNamePattern(QWidget* parent, const QString& projectFile, QString& pattern);

} // namespace fer
