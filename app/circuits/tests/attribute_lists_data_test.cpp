// The attribute lists the program ships: every field name the attribute rules
// can give (each receiver kind's family and the names the rules switch to)
// has, in French and in English, the same number of values, and the lists a
// form offers are there in both languages.
#include "circuits/attributs_manager.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace fer;

namespace {

// Every field name the manager asks for, over every kind and every rule fed
// with every value of its attributes.
std::set<QString> NamesTheRulesUse()
{
    std::set<QString> names;
    TAttributLabels labels;
    labels.List = [&names](const QString& field) {
        names.insert(field);
        return QStringList{QStringLiteral("a"), QStringLiteral("b")};
    };
    labels.Caption = [](const QString&) { return QString(); };
    const TAttributVisibleEvent none = [](TUnAttribut&, bool) {};
    for (int kind = 1; kind <= 11; ++kind) {
        TAttributsManager m(kind, labels);
        m.SetEvents();
        for (int v1 = 0; v1 <= 11; ++v1)
            for (int v2 = 0; v2 <= 4; ++v2) {
                m.TraitementCircuitsMoteursAttr1(v1, v2, none);
                m.TraitementCircuitsEclairage(v1, none);
                m.TraitementCircuitsDivers(v1, none);
                m.TraitementVariateur(v1, none);
                m.TraitementAuxCde(v2, none);
            }
        m.TraitementConvertisseur(none);
        m.TraitementMesure(none);
        m.TraitementGestChauffage(none);
    }
    return names;
}

std::map<QString, QStringList> Lists(platform::SqlConnection& db, const QString& language)
{
    std::map<QString, QStringList> lists;
    platform::SqlRecordset rs = db.select(
        QStringLiteral("SELECT FieldName, PickList FROM FieldList_Orvo WHERE TableName = 'WRK' AND Language = ?"),
        {language});
    for (; !rs.eof(); rs.next()) {
        QStringList values = rs.asString(QStringLiteral("PickList")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lists[rs.asString(QStringLiteral("FieldName"))] = values;
    }
    return lists;
}

TEST(AttributeListsData, EveryNameOfTheRulesHasItsListInFrenchAndEnglish)
{
    platform::SqlConnection db(QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config/Pravelo.fbt")),
                               platform::TConnectMode::cmRead);
    db.open();
    const std::map<QString, QStringList> fra = Lists(db, QStringLiteral("FRA"));
    const std::map<QString, QStringList> eng = Lists(db, QStringLiteral("ENG"));
    const std::set<QString> names = NamesTheRulesUse();
    int offered = 0;
    for (const QString& name : names) {
        const auto f = fra.find(name);
        const auto e = eng.find(name);
        ASSERT_EQ(f != fra.end(), e != eng.end()) << name.toStdString();
        if (f == fra.end())
            continue; // no list: the attribute stays hidden in every language
        EXPECT_EQ(f->second.size(), e->second.size()) << name.toStdString();
        EXPECT_GT(f->second.size(), 1) << name.toStdString() << ": a one-value list would only be hidden";
        ++offered;
    }
    // The names the rules switch to all ship a list.
    for (const char* name : {"MotorAttr1", "MotorAttr2a", "MotorAttr2b", "MotorAttr3a", "LightAttr2a", "LightAttr2b",
                             "MiscAttr2a", "MiscAttr2b", "InternAttr2a", "InternAttr2b", "InternAttr2c", "InternAttr2d",
                             "InternAuxCdeAttr3a", "InternAuxCdeAttr3b", "InternAuxCdeAttr3c"}) {
        EXPECT_TRUE(names.count(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(fra.count(QString::fromLatin1(name))) << name;
    }
    EXPECT_GE(offered, 28);
}

} // namespace
