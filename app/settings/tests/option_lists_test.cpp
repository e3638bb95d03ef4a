// The coded fields of the preferences and calculation options dialogs offer
// the entries of the shipped program database, whose French rows match the
// dialogs' own texts; a list the database lacks, or holds short, leaves the
// dialog's texts.
#include "catalogues/field_labels.h"
#include "controls/button_groups.h"
#include "catalogues/standard_sections.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "settings/calc_options_dialog.h"
#include "settings/prefs_form.h"
#include "settings/value_list_fallback.h"

#include <QComboBox>
#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

// FERLAN_STAGE_DIR has to be a macro that expands to a string literal: the compiler joins it with
// the rest of the path, so the build settles where the database is looked for.
const QString kFbt = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt");

// The pick lists of one table of the shipped maker's list, in one language.
std::function<QStringList(const QString&)> ShippedLists(const QString& table, const QString& language)
{
    // The connection is shared because std::function requires a copyable callable. It stays open
    // while some copy of the returned function lives, for instance inside a form's sources.
    auto db = std::make_shared<platform::SqlConnection>(kFbt, platform::TConnectMode::cmRead);
    db->open();
    // Table and language are captured by value: the callers pass temporaries, which are gone by
    // the time a dialog asks for a field.
    return [db, table, language](const QString& field) {
        // The three values fill the placeholders by position, so their order must follow the WHERE
        // clause: table, field, language.
        platform::SqlRecordset rs =
            db->select(QStringLiteral("SELECT PickList FROM FieldList_Orvo WHERE TableName = ? AND FieldName = ? "
                                      "AND Language = ?"),
                       {table, field, language});
        // A field without a row gives an empty list, the same answer as a source that knows
        // nothing. Otherwise the one column holds the whole list as text, which PickListLines cuts
        // into entries.
        return rs.isEmpty() ? QStringList() : PickListLines(rs.value(0).toString());
    };
}

// The entries a list or a radio group offers.
QStringList Items(const QWidget* editor)
{
    // A null editor falls through both casts and gives an empty list, so a widget that findChild
    // does not find shows up as "no entries" rather than as a crash.
    if (const auto* group = dynamic_cast<const TButtonGroupEx*>(editor))
        return group->Items();
    QStringList items;
    const auto* box = qobject_cast<const QComboBox*>(editor);
    // The test of box inside the condition covers an editor that is neither a button group nor a
    // combo box.
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

std::unique_ptr<TPrefsForm> Prefs(const TPrefsSources& sources)
{
    // These are static so that they outlive the returned form, whatever it keeps of them. The
    // forms built here share them, so a change made through one could be seen by the next.
    static TPrefsContext context;
    static TPreferencesGlobal rec;
    static TPrefsMainValues main;
    auto form = std::make_unique<TPrefsForm>(context, rec, main, sources);
    form->FirstInit(kPrefsPagePrint);
    return form;
}

// An empty function is a valid argument: it leaves the context without a source, which gives the
// dialog's own texts.
std::unique_ptr<TOptCalcForm> Options(const std::function<QStringList(const QString&)>& lists)
{
    TOptCalcContext context;
    context.hasProject = true;
    context.codeNorme = 13;
    context.valueList = lists;
    TOptCalcul o;
    // The record is cleared before SetRecOptions reads it; a local TOptCalcul would otherwise hold
    // indeterminate values.
    std::memset(&o, 0, sizeof o);
    auto form = std::make_unique<TOptCalcForm>(context);
    form->SetRecOptions(o, TStandardSections(), TOptCalcAuto{});
    return form;
}

// The names are looked up with findChild, so they must match the object names of the editors
// letter for letter.
const char* const kPrefsFields[] = {"DisplayAuxiliaries", "PositionBornier", "TamponTexte"};
const char* const kOptionFields[] = {"ReglageTh",  "TypePEMin",  "TypeResTerre", "TypeCalculBP",
                                     "UniteBilan", "DispoLarg1", "EnergyUnit",   "DistanceUnit"};

// Qt needs its application object before the first widget is created. The fixture is constructed
// before each test body, so tests that build forms derive from it.
struct OptionLists : ::testing::Test {
    OptionLists() { platform::test_support::app(); }
};

TEST_F(OptionLists, TheFrenchRowsAreTheDialogsOwnTextsAndTheEnglishOnesAreShown)
{
    // Sources left unset give the built-in texts, the reference for the French and English forms
    // below.
    TPrefsSources none;
    const std::unique_ptr<TPrefsForm> builtIn = Prefs(none);
    TPrefsSources french;
    // The form has two sources, one for the PRE table and one for PAR, and both must be in the
    // same language for a form to be wholly French or English.
    french.valueList = ShippedLists(QStringLiteral("PRE"), QStringLiteral("FRA"));
    french.calcValueList = ShippedLists(QStringLiteral("PAR"), QStringLiteral("FRA"));
    const std::unique_ptr<TPrefsForm> shippedFrench = Prefs(french);
    TPrefsSources english;
    english.valueList = ShippedLists(QStringLiteral("PRE"), QStringLiteral("ENG"));
    english.calcValueList = ShippedLists(QStringLiteral("PAR"), QStringLiteral("ENG"));
    const std::unique_ptr<TPrefsForm> shippedEnglish = Prefs(english);
    QStringList prefsFields(std::begin(kPrefsFields), std::end(kPrefsFields));
    prefsFields << QStringLiteral("Vue3D");
    for (const QString& name : prefsFields) {
        const QStringList own = Items(builtIn->findChild<QWidget*>(name));
        // This has to stop the test: a widget missing from both forms would give two empty lists,
        // and the comparison below would pass on them.
        ASSERT_FALSE(own.isEmpty()) << name.toStdString();
        EXPECT_EQ(Items(shippedFrench->findChild<QWidget*>(name)), own) << name.toStdString();
        const QStringList shown = Items(shippedEnglish->findChild<QWidget*>(name));
        // Translated rows must keep the number of entries, because a row with fewer would be
        // passed over in favour of the dialog's own texts.
        EXPECT_EQ(shown.size(), own.size()) << name.toStdString();
        EXPECT_NE(shown, own) << name.toStdString() << " is shown in English";
    }
    // Exact texts are checked for one list, as the loop above would accept other English entries
    // of the same number.
    EXPECT_EQ(Items(shippedEnglish->findChild<QComboBox*>(QStringLiteral("TamponTexte"))),
              (QStringList{"None", "Text", "Picture file"}));

    const std::unique_ptr<TOptCalcForm> ownOptions = Options({});
    const std::unique_ptr<TOptCalcForm> frenchOptions = Options(ShippedLists(QStringLiteral("PAR"), QStringLiteral("FRA")));
    const std::unique_ptr<TOptCalcForm> englishOptions = Options(ShippedLists(QStringLiteral("PAR"), QStringLiteral("ENG")));
    // For the options the English rows are compared by their number of entries; TypeResTerre is
    // then checked word for word below.
    for (const char* name : kOptionFields) {
        const QString n = QString::fromLatin1(name);
        const QStringList own = Items(ownOptions->findChild<QWidget*>(n));
        ASSERT_FALSE(own.isEmpty()) << name;
        EXPECT_EQ(Items(frenchOptions->findChild<QWidget*>(n)), own) << name;
        EXPECT_EQ(Items(englishOptions->findChild<QWidget*>(n)).size(), own.size()) << name;
    }
    EXPECT_EQ(Items(englishOptions->findChild<QComboBox*>(QStringLiteral("TypeResTerre"))),
              (QStringList{"No earth network", "Measured", "Bare copper"}));
}

TEST(ValueListOr, TheProgramsListOnlyWhenItHoldsEveryEntry)
{
    const QStringList own = {"Aucun", "Texte", "Fichier image"};
    struct Case {
        const char* name;
        std::function<QStringList(const QString&)> source;
        QStringList expected;
    };
    // The own list has three entries, and what counts is the number of entries with text. Two are
    // too few, so all three own texts come back instead of a mixture. Five lines with two blank at
    // the end give three, one string with line breaks is split into three, and three blank lines
    // give none.
    const Case cases[] = {
        {"unset", {}, own},
        {"none", [](const QString&) { return QStringList(); }, own},
        {"short", [](const QString&) { return QStringList{"None", "Text"}; }, own},
        {"whole", [](const QString&) { return QStringList{"None", "Text", "Picture file"}; },
         QStringList{"None", "Text", "Picture file"}},
        {"blank lines after", [](const QString&) { return QStringList{"None", "Text", "Picture file", "", " "}; },
         QStringList{"None", "Text", "Picture file"}},
        {"one text of lines", [](const QString&) { return QStringList{"None\r\nText\r\nPicture file"}; },
         QStringList{"None", "Text", "Picture file"}},
        {"blank lines only", [](const QString&) { return QStringList{"", "", ""}; }, own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueListOr(c.source, QStringLiteral("TamponTexte"), own), c.expected) << c.name;
}

TEST_F(OptionLists, TheLogosAreCaptionedByTheirShippedLabels)
{
    platform::SqlConnection db(kFbt, platform::TConnectMode::cmRead);
    db.open();
    for (const char* field : {"DefaultLogo", "DefaultLogo2", "DefaultLogo3", "DefaultLogo4"})
        for (const char* language : {"FRA", "ENG"}) {
            // The captions come from the table FieldList_Users and its Label column, not from the
            // FieldList_Orvo table that holds the pick lists.
            platform::SqlRecordset rs = db.select(
                QStringLiteral("SELECT Label FROM FieldList_Users WHERE TableName = 'PRE' AND FieldName = ? AND "
                               "Language = ?"),
                {QString::fromLatin1(field), QString::fromLatin1(language)});
            // Stopping here keeps value(0) from being read on a recordset without a row.
            ASSERT_FALSE(rs.isEmpty()) << field << " " << language;
            // Trimming makes a label of spaces count as missing.
            EXPECT_FALSE(rs.value(0).toString().trimmed().isEmpty()) << field << " " << language;
        }
}

} // namespace
