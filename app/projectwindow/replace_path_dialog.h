#pragma once
// "Remplacer les chemins": a folder chosen to replace the folder of the
// selected files; the caller reads the folder box on OK.
#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace fer {

// The folder a browser opens on for the folder box's text: trailing
// backslashes removed, and one put back after a bare drive ("C:" → "C:\").
QString BrowseStartFolder(const QString& text);

// Longest folder the box takes.
inline constexpr int kMaxFolderPath = 260;

class TReplacePathFrm : public QDialog {
    Q_OBJECT
public:
    explicit TReplacePathFrm(QWidget* parent = nullptr);

    // The box's button: asks for a folder and shows the one chosen.
    void DEdtRepBDButtonClick();
    QString Folder() const;
    void SetFolder(const QString& folder);

    QLineEdit* DEdtRepBD = nullptr;
    QToolButton* DEdtRepBDButton = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// Answers the folder browser in its place (a test): the title and the start
// folder in, the folder chosen out (empty: cancelled).
extern std::function<QString(const QString& title, const QString& start)> BrowseFolderHook;

// The folder browser titled `title`, opened on `start`: the folder chosen, or
// empty when cancelled or refused (an error box tells why).
QString BrowseForFolder(QWidget* parent, const QString& title, const QString& start);

} // namespace fer
