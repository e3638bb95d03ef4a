// The file choosers' lists: the program's own files named by their kind, a
// file of a kind the system cannot name by its suffix, and the columns of
// sizes, kinds and dates as wide as their texts.
#include "platform/dialogs/file_dialog_setup.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct FileKinds : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        test_support::app();
        SetFileKindNames({{QStringLiteral("afr"), QStringLiteral("Fichier Pravelo")}});
    }
    void TearDown() override { SetFileKindNames({}); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
};

TEST_F(FileKinds, TheProgramsFilesByTheirKindOthersByTheSystemsNameOrTheirSuffix)
{
    const QByteArray binary(4096, '\x01');
    EXPECT_EQ(FileKindName(QFileInfo(write(QStringLiteral("Exemple.afr"), binary))), QStringLiteral("Fichier Pravelo"));
    EXPECT_EQ(FileKindName(QFileInfo(write(QStringLiteral("COPIE.AFR"), binary))), QStringLiteral("Fichier Pravelo"));
    EXPECT_EQ(FileKindName(QFileInfo(write(QStringLiteral("table.zzq"), binary))), QStringLiteral("Fichier ZZQ"));
    const QString text = FileKindName(QFileInfo(write(QStringLiteral("notes.txt"), "bonjour\n")));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_NE(text, QStringLiteral("Fichier TXT")) << "the system names its own kinds";
}

// A chooser as the program runs it: the project's kind in its list, and the
// size of a large project whole in its column.
TEST_F(FileKinds, AChooserListsTheKindAndTheWholeSize)
{
    write(QStringLiteral("Exemple.afr"), QByteArray(514600, '\x01'));
    QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("Fichiers Pravelo (*.afr)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    QString kind, size;
    bool fits = false;
    QTimer::singleShot(0, [&] {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        // The folder is read by a thread of its own: its row comes once listed.
        const auto row = [&]() -> QModelIndex {
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < model->rowCount(root); ++r)
                if (model->index(r, 0, root).data().toString() == QLatin1String("Exemple.afr"))
                    return model->index(r, 0, root);
            return {};
        };
        const auto cell = [&](int column) {
            const QModelIndex name = row();
            return name.isValid() ? model->index(name.row(), column, list->rootIndex()).data().toString() : QString();
        };
        test_support::EventsUntil([&] { return !cell(1).isEmpty(); });
        size = cell(1);
        kind = cell(2);
        // Once the folder is listed its columns take their texts' width.
        fits = test_support::EventsUntil(
            [&] { return list->header()->sectionSize(1) >= list->fontMetrics().horizontalAdvance(size); });
        dialog.reject();
    });
    ExecDialog(dialog);
    EXPECT_EQ(kind, QStringLiteral("Fichier Pravelo"));
    EXPECT_FALSE(size.isEmpty());
    EXPECT_TRUE(fits) << size.toStdString();
}

} // namespace
