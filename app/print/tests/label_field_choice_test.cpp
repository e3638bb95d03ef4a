// The field chooser on a copy of the program database and a small field
// list: the circuits' two roots, the compliance numbers above 1000, the
// capacity, categories partly chosen, labels met twice, the stored numbers
// without a label, and the panel's parentless picking.
#include "program_database_fixture.h"
#include "print/documents/field_categories.h"
#include "print/documents/label_field_choice.h"
#include "print/documents/field_chooser_frame.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Runs the field chooser, first alone and then inside its frame, against a made-up field list. The
// fixture replaces two global functions, the one giving a record's field names and the one giving
// a field's label, and puts them back afterwards. Choices end up in options.ChampsCir as 16-bit
// words, low byte first: word 0 is the count and the field numbers follow. A circuit field is
// numbered by its place in the list from 1, and a compliance field by its place plus 1000. The
// chooser works on the fixture's options through a pointer, so the tests can read the bytes
// directly.
struct Chooser : print_test::ProgramDatabaseTest {
    TOptEtiqUnif options{};
    decltype(RecordFieldNames) savedNames = RecordFieldNames;
    decltype(ChooserFieldLabel) savedLabels = ChooserFieldLabel;
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it is checked
        // here before going on. The saved functions were copied when the fixture was constructed,
        // so TearDown restores the right ones even after this early return.
        if (HasFatalFailure())
            return;
        // Twenty circuit fields F1..F20 (F7 and F8 both labelled "Double"), the
        // category fields among them, and three compliance fields.
        RecordFieldNames = [](const QString& s) -> std::optional<QStringList> {
            if (s == QLatin1String("CI")) {
                QStringList names{QStringLiteral("Cable"), QStringLiteral("CabContenu"), QStringLiteral("AmeCable"),
                                  QStringLiteral("Longueur"), QStringLiteral("Pose")};
                // Starting at 6, after the five named fields, keeps name and number equal: F7 is
                // field 7 and F20 is field 20.
                for (int i = 6; i <= 20; ++i)
                    names << QStringLiteral("F%1").arg(i);
                return names;
            }
            if (s == QLatin1String("CONF"))
                return QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
            return std::nullopt;
        };
        ChooserFieldLabel = [](const QString& s, const QString& f, const QString&) {
            // The field name alone decides here, whatever the record. Other labels join both
            // parts, as in CI:Cable, and these texts also set the order in the tree.
            if (f == QLatin1String("F7") || f == QLatin1String("F8"))
                return QStringLiteral("Double");
            if (f == QLatin1String("F20"))
                return QString(); // no label
            return s + QLatin1Char(':') + f;
        };
    }
    void TearDown() override
    {
        RecordFieldNames = savedNames;
        ChooserFieldLabel = savedLabels;
    }
    // The index counts words, not bytes: word 1 is read from bytes 2 and 3, and EA 03 gives 234 +
    // 3 * 256 = 1002.
    static int word(const uint8_t* a, int i) { return int(a[2 * i]) | (int(a[2 * i + 1]) << 8); }
    TFieldChooser circuits()
    {
        TFieldChooser c(&options, false);
        // The record is chosen first, because the two lists filled next are those of the current
        // record.
        c.SetCurrentTabAssoc(QStringLiteral("CI"));
        c.InitListCatOfRecord(*db, QStringLiteral("FRA"));
        c.InitListFieldsForRec(QStringLiteral("FRA"));
        return c;
    }
};

TEST_F(Chooser, ACircuitShowsItsFieldsThenTheComplianceOnesWhoseNumbersAreAboveAThousand)
{
    TFieldChooser c = circuits();
    const auto& cats = c.Categories();
    ASSERT_GE(cats.size(), 2);
    EXPECT_EQ(cats[0].name, QStringLiteral("Tous les champs"));
    int suite = -1;
    // The category is looked up by name, so the test depends on its coming after the first one and
    // not on an exact position.
    for (int i = 0; i < cats.size(); ++i)
        if (cats[i].name == QStringLiteral("Tous les champs (suite)"))
            suite = i;
    ASSERT_GT(suite, 0);
    ASSERT_EQ(cats[suite].fields.size(), 3);
    // C2 is the second compliance field: 1000 + 2.
    EXPECT_EQ(cats[suite].fields[1].number, 1002);
    QStringList labels;
    for (const auto& f : cats[0].fields)
        labels << f.label;
    EXPECT_EQ(labels.count(QStringLiteral("Double")), 1) << "a label met twice is listed once";
    // A null QString compares equal to an empty one, so this covers both.
    EXPECT_FALSE(labels.contains(QString())) << "a field without a label is not offered";
    EXPECT_EQ(c.Add({cats[suite].fields[1]}), 1);
    EXPECT_EQ(word(options.ChampsCir, 0), 1);
    EXPECT_EQ(word(options.ChampsCir, 1), 1002);
    EXPECT_TRUE(c.Modified);
}

TEST_F(Chooser, AddingStopsAtTheCapacityAndACategoryAddsOnlyItsMissingFields)
{
    TFieldChooser c = circuits();
    // The category "Câble" (Cable, CabContenu, AmeCable, Longueur, Pose) with Longueur chosen first.
    const TChooserCategory* cable = nullptr;
    // The pointer is used again after Add, so Categories must hand out the chooser's own list and
    // Add must not rebuild it.
    for (const auto& cat : c.Categories())
        if (cat.name == QStringLiteral("Câble"))
            cable = &cat;
    ASSERT_TRUE(cable);
    ASSERT_EQ(cable->fields.size(), 5);
    EXPECT_EQ(cable->fields[3].number, 4);
    c.Add({cable->fields[3]});
    // Longueur is already in, so four of the five are added, behind it and in category order.
    EXPECT_EQ(c.Add(cable->fields), 4);
    EXPECT_EQ(c.CurrentArray(), (QVector<int>{4, 1, 2, 3, 5}));
    QVector<TChooserField> all;
    for (int n = 1; n <= 20; ++n)
        all.append({QStringLiteral("CI"), n, QString::number(n)});
    // Of the twenty numbers five are present and fifteen are missing, but 16 places less 5 leave
    // room for 11.
    EXPECT_EQ(c.Add(all), 11);
    EXPECT_EQ(c.CurrentArray().size(), 16);
    EXPECT_FALSE(c.CanAdd());
    // 1003 is not in the array yet, so it is the capacity that refuses it.
    EXPECT_EQ(c.Add({{QStringLiteral("CI"), 1003, QStringLiteral("x")}}), 0);
    c.RemoveAll();
    EXPECT_EQ(word(options.ChampsCir, 0), 0);
}

TEST_F(Chooser, AStoredNumberWithoutLabelIsNotListedAndStaysInTheArray)
{
    // 3 (AmeCable), 20 (no label), 1001 (compliance C1).
    const uint16_t stored[] = {3, 3, 20, 1001};
    // The bytes are laid down as the chooser stores them, count first; 1001 is 0x03E9 and becomes
    // E9 03. This comes before circuits(), which builds the chooser on the array.
    for (int i = 0; i < 4; ++i) {
        options.ChampsCir[2 * i] = uint8_t(stored[i] & 0xFF);
        options.ChampsCir[2 * i + 1] = uint8_t(stored[i] >> 8);
    }
    TFieldChooser c = circuits();
    ASSERT_EQ(c.Chosen().size(), 2);
    EXPECT_EQ(c.Chosen()[0].label, QStringLiteral("CI:AmeCable"));
    EXPECT_EQ(c.Chosen()[1].signature, QStringLiteral("CONF"));
    EXPECT_EQ(c.Chosen()[1].label, QStringLiteral("CONF:C1"));
    EXPECT_EQ(c.CurrentArray(), (QVector<int>{3, 20, 1001}));
    // Remove takes a position in the list, not a field number: position 0 is AmeCable, number 3.
    // The unlisted 20 must survive the rewriting of the array.
    c.Remove({0});
    EXPECT_EQ(c.CurrentArray(), (QVector<int>{20, 1001}));
}

TEST_F(Chooser, WithoutAHostPanelTheComplianceIsOfferedAndEnterEndsThePick)
{
    TFrame1 frame(*db, QStringLiteral("FRA"), nullptr, false);
    frame.InitRecords();
    QStringList codes;
    for (const auto& k : frame.Chooser().Records())
        codes << k.code;
    EXPECT_TRUE(codes.contains(QStringLiteral("CONF")));
    EXPECT_TRUE(codes.contains(QStringLiteral("CI")));
    EXPECT_EQ(frame.Chooser().MaxItem(), 0) << "no field array";
    EXPECT_FALSE(frame.AddSelectedFields->isEnabled());
    int done = 0;
    QObject::connect(&frame, &TFrame1::PickDone, [&] { ++done; });
    // The record is set on the chooser directly, so the frame has to be told to refill its tree.
    frame.Chooser().SetCurrentTabAssoc(QStringLiteral("CI"));
    frame.InitListCatOfRecord();
    QTreeWidgetItem* field = frame.TL_Cat->topLevelItem(0)->child(0);
    ASSERT_TRUE(field);
    frame.TL_Cat->setCurrentItem(field);
    ASSERT_TRUE(frame.NodeSel());
    EXPECT_EQ(frame.NodeSel()->number, 3) << "the fields in label order: CI:AmeCable first";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the count can be checked at once.
    QApplication::sendEvent(frame.TL_Cat, &enter);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(frame.NodeSel()) << "Enter keeps the pick";
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(frame.TL_Cat, &escape);
    // Escape raises PickDone as well; a receiver tells a cancelled pick by the empty NodeSel.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(frame.NodeSel());
}

TEST_F(Chooser, InAHostPanelTheButtonsFillTheArrayOfTheChosenKind)
{
    QWidget host;
    // The host widget owns the frame and deletes it.
    auto* frame = new TFrame1(*db, QStringLiteral("FRA"), &options, true, &host);
    frame->InitRecords();
    for (const auto& k : frame->Chooser().Records())
        EXPECT_NE(k.code, QStringLiteral("CONF"));
    // Here the kind is chosen through the list, as a user would; the row carries its record code
    // under UserRole, and the change of row must reach the chooser.
    for (int i = 0; i < frame->TL_Record->count(); ++i)
        if (frame->TL_Record->item(i)->data(Qt::UserRole).toString() == QLatin1String("CI"))
            frame->TL_Record->setCurrentRow(i);
    ASSERT_EQ(frame->Chooser().CurrentTabAssoc(), QStringLiteral("CI"));
    EXPECT_EQ(frame->Chooser().MaxItem(), 16);
    frame->TL_Cat->topLevelItem(0)->child(1)->setSelected(true);
    // click() does nothing on a disabled button, so this is settled first.
    ASSERT_TRUE(frame->AddSelectedFields->isEnabled());
    frame->AddSelectedFields->click();
    EXPECT_EQ(frame->TL_Fields->count(), 1);
    // The item's rectangle means something once the list is laid out, hence the showing and the
    // event pass.
    host.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame->TL_Fields->visualItemRect(frame->TL_Fields->item(0)).isValid()) << "the list shows the field";
    EXPECT_EQ(word(options.ChampsCir, 0), 1);
    EXPECT_TRUE(frame->Modified());
}

} // namespace
