// The table composition dialog walked as a user would, offscreen: a field of
// a category added as the last column and confirmed; a removal cancelled.
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "print/documents/compose_tab_form.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct ComposeForm : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
    void SetUp() override
    {
        platform::test_support::app();
        const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(file);
        db->open();
    }
    QStringList columns(int id)
    {
        QStringList names;
        auto rs = db->select(QStringLiteral("SELECT GlobalFieldName FROM ChampsTableur WHERE IDDoc = ? ORDER BY rowid"),
                             {id});
        for (; !rs.eof(); rs.next())
            names << rs.asString(QStringLiteral("GlobalFieldName"));
        return names;
    }
    static QTreeWidgetItem* find(QTreeWidget* tree, const QString& category, const QString& field)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = tree->topLevelItem(i);
            if (root->text(0) != category)
                continue;
            for (int j = 0; j < root->childCount(); ++j)
                if (root->child(j)->data(0, Qt::UserRole).toString() == field)
                    return root->child(j);
        }
        return nullptr;
    }
};

TEST_F(ComposeForm, AFieldOfACategoryAddedWithTheButtonBecomesTheLastColumnOnOk)
{
    TTableComposition comp(*db, 4, 4, QStringLiteral("CI"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    EXPECT_EQ(form.Tabs()->tabText(0), QStringLiteral("Présentation"));
    EXPECT_EQ(form.Tabs()->currentWidget(), form.FieldList()->parentWidget()) << "the fields tab comes first";
    QPushButton* add = form.Button(QStringLiteral(">"));
    ASSERT_TRUE(add);
    EXPECT_FALSE(add->isEnabled()) << "nothing selected";
    QTreeWidgetItem* item = find(form.CategoryTree(), QStringLiteral("Câble"), QStringLiteral("AmeCable"));
    ASSERT_TRUE(item);
    item->setSelected(true);
    ASSERT_TRUE(add->isEnabled());
    add->click();
    EXPECT_EQ(form.FieldList()->item(form.FieldList()->count() - 1)->data(Qt::UserRole).toString(),
              QStringLiteral("AmeCable"));
    form.CircuitOptionBox(1)->setChecked(true);
    form.Button(QStringLiteral("OK"))->click();
    EXPECT_TRUE(form.Changed());
    EXPECT_EQ(columns(4).last(), QStringLiteral("AmeCable"));
    auto rs = db->select(QStringLiteral("SELECT TypeNomenclature FROM ParamTableur WHERE IDDoc = 4"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeNomenclature")), 2) << "\"Traiter les circuits non calculés\"";
}

TEST_F(ComposeForm, ColumnsRemovedThenCancelledStayStored)
{
    const QStringList before = columns(5);
    TTableComposition comp(*db, 5, 5, QStringLiteral("TAB"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, true);
    form.show();
    EXPECT_EQ(form.Tabs()->count(), 3) << "a locked table document has no kind tab";
    form.Button(QStringLiteral("<<"))->click();
    EXPECT_EQ(form.FieldList()->count(), 0);
    EXPECT_TRUE(form.Modified());
    form.Button(QStringLiteral("Annuler"))->click();
    EXPECT_FALSE(form.Changed());
    EXPECT_EQ(columns(5), before);
}

TEST_F(ComposeForm, ReceiversShowTheTotalBoxAndBothCablesTogetherGiveSeven)
{
    TTableComposition comp(*db, 20, 13, QStringLiteral("NC,NP,NK,NR,,NC,NA,NC"), QStringLiteral("FRA"));
    ASSERT_TRUE(comp.Open());
    TComposeTabForm form(comp, false);
    form.show();
    EXPECT_FALSE(form.TotalBox()->isVisible());
    form.BillBox(5)->setChecked(true);
    EXPECT_TRUE(form.TotalBox()->isVisible());
    EXPECT_FALSE(form.BillBox(0)->isChecked());
    form.BillBox(0)->setChecked(true);
    form.BillBox(1)->setChecked(true);
    EXPECT_FALSE(form.TotalBox()->isVisible());
    form.Button(QStringLiteral("OK"))->click();
    auto rs = db->select(QStringLiteral("SELECT TypeNomenclature FROM ParamTableur WHERE IDDoc = 20"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeNomenclature")), 7);
}

} // namespace
