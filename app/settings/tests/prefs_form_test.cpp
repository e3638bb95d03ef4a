// The preferences dialog walked as a user would: the automatic marks' rows
// enabled by their boxes, the terminal positions offered, the advanced
// prefixes cancelled, the passwords confirmed at OK, a large logo reduced,
// the folders-only mode.
#include "settings/prefs_form.h"
#include "symbols/symbols.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <tuple>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QHelpEvent>
#include <QToolTip>

#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test fills context, rec, main and sources first and calls open() last, because the form is
// constructed from them. Results are then read back through the form's model, not from rec.
// Message boxes go to a hook that records them in shown and replies with answer, so no test waits
// for a user.
class PrefsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs a QApplication before the first widget is constructed, so this comes ahead of
        // any form.
        platform::test_support::app();
        platform::DialogTestHook::reset();
        // The handler reads answer when a message appears, not now, so a test may still change it
        // after SetUp. It captures this, which is why TearDown has to reset the hook before the
        // fixture goes away.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        context.hasProject = true;
        context.projectFileName = QStringLiteral("/tmp/Exemple.afr");
        // "C" and "M" are the starting values later tests compare with: "M" has to survive a
        // cancelled dialog, and "C" has to stay when a new configuration folder holds no
        // preferences.
        rec.PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.setText(QStringLiteral("C"));
        rec.PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.setText(QStringLiteral("M"));
        // The logo test saves its images here, since logos are accepted from this folder only. The
        // path ends with a slash, the form in which the model also keeps a folder after browsing.
        main.Folders[int(TPrefsFolder::Labels)] = dir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // Both are globals that outlive a test, and the lambdas put in them capture the test's
        // locals by reference. Left set, they would let a later test call into variables that no
        // longer exist.
        ExecPrefsDialog = nullptr;
        ConfirmPrefsPassword = nullptr;
        platform::DialogTestHook::reset();
    }
    // Builds the form on the fixture's current data with the given page asked for. MarkInitialized
    // comes after FirstInit, so that the controls are already filled when a test begins to look at
    // Modified().
    std::unique_ptr<TPrefsForm> open(int page)
    {
        auto form = std::make_unique<TPrefsForm>(context, rec, main, sources);
        form->FirstInit(page);
        form->EditModel().MarkInitialized();
        return form;
    }
    // Finds a control by its object name anywhere below the form, whichever page is open. It uses
    // EXPECT because ASSERT only compiles in functions returning void, so a null can come back;
    // tests that go on to use the pointer check it themselves.
    template <class W>
    static W* child(QWidget& form, const char* name)
    {
        W* w = form.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Selecting everything first makes the typed keys replace the old text. Key events are sent
    // instead of calling setText so that the edit reports the change as a user's, through
    // textEdited.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir dir;
    TPrefsContext context;
    TPreferencesGlobal rec;
    TPrefsMainValues main;
    TPrefsSources sources;
    // Button code returned for every message box, read at the moment the box appears.
    int answer = 0;
    // Messages in the order they were raised. It keeps growing within a test, so loops clear it at
    // the start of each case.
    QList<platform::DialogSnapshot> shown;
};

} // namespace

TEST_F(PrefsForm, SameAsTheCircuitGreysThePrefixAndItsDistributionBox)
{
    auto form = open(kPrefsPagePrefixes);
    // The title shows the project's file name without its folder: "/tmp/Exemple.afr" gives
    // "[Exemple.afr]".
    EXPECT_EQ(form->windowTitle(), "Préférences [Exemple.afr]");
    auto* list = child<QListWidget>(*form, "ItemsPanel");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Repères automatiques");
    // Every page but "Choix appareillage".
    EXPECT_EQ(list->count(), 14);
    EXPECT_TRUE(list->findItems(QStringLiteral("Choix appareillage"), Qt::MatchExactly).isEmpty());

    auto* same = child<QCheckBox>(*form, "CableIdentiqueCir");
    auto* prefix = child<QLineEdit>(*form, "PrefixCable");
    auto* dist = child<QCheckBox>(*form, "CableUseDistName");
    ASSERT_TRUE(same && prefix && dist);
    EXPECT_TRUE(prefix->isEnabled());
    // Clicked twice in this test: the first click has to grey both controls, the second to give
    // them back, so a link that works in one direction only is caught.
    same->click();
    EXPECT_FALSE(prefix->isEnabled());
    EXPECT_FALSE(dist->isEnabled());
    // The record follows the box at once, without waiting for OK.
    EXPECT_TRUE(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixEquip.CableIdentiqueCir);
    EXPECT_TRUE(form->Model().Modified());
    same->click();
    EXPECT_TRUE(prefix->isEnabled());
    EXPECT_TRUE(dist->isEnabled());

    // Object prefixes are upper case.
    type(child<QLineEdit>(*form, "PrefixCirs"), QStringLiteral("k"));
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.text(), "K");
}

TEST_F(PrefsForm, TheTerminalBlocksPositionLimitsTheTerminalsPositions)
{
    // Start from a pair that is allowed together, so that the change of the first box alone makes
    // the terminals' position 2 unavailable.
    rec.PreferencesAfr.OptGrids.PositionBornier = 1;
    rec.PreferencesAfr.OptGrids.PositionBorne = 2;
    auto form = open(4);
    auto* bornier = child<QComboBox>(*form, "PositionBornier");
    auto* borne = child<QComboBox>(*form, "PositionBorne");
    ASSERT_TRUE(bornier && borne);
    EXPECT_EQ(borne->count(), 4); // 3 hidden
    bornier->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // tests emit it by hand after each change of index to run the form's handler.
    emit bornier->activated(0);
    // Position 2 is no longer offered once the block is at 0, so the stored value moves to 4
    // instead of pointing at an entry that is gone.
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptGrids.PositionBorne, 4);
    // The positions are read from the item data because hidden ones shift the indexes: with 0, 3
    // and 4 offered, index 2 carries position 4.
    QList<int> offered;
    for (int i = 0; i < borne->count(); ++i)
        offered << borne->itemData(i).toInt();
    EXPECT_EQ(offered, (QList<int>{0, 3, 4}));
    EXPECT_EQ(borne->currentData().toInt(), 4);
}

TEST_F(PrefsForm, TheAdvancedPrefixesCancelledKeepTheOldMotorPrefix)
{
    auto form = open(kPrefsPagePrefixes);
    bool greyed = false;
    // Stands in for running the modal dialog: it receives the dialog already filled, acts on it,
    // and its result is OK for true and cancel for false.
    ExecPrefsDialog = [&greyed](QDialog& d) {
        EXPECT_EQ(d.objectName(), "PrefixExForm");
        auto* motor = d.findChild<QLineEdit*>(QStringLiteral("PrefixMoteur"));
        auto* use = d.findChild<QCheckBox*>(QStringLiteral("ChkUsePrefixEx"));
        EXPECT_TRUE(motor && use);
        // A plain return is used because ASSERT cannot be compiled in a lambda that returns a
        // bool. Without it the lines below would dereference null.
        if (!motor || !use)
            return false;
        // Unchecked: the fields are greyed and keep their values.
        greyed = !motor->isEnabled() && motor->text() == "M";
        // The box has to be ticked before typing, since a disabled widget ignores key events. With
        // the field still greyed, the cancel would be tested with nothing edited.
        use->click();
        motor->selectAll();
        QTest::keyClicks(motor, QStringLiteral("MOT"));
        return false;
    };
    child<QPushButton>(*form, "BtnPrefixEx")->click();
    EXPECT_TRUE(greyed);
    // The box was ticked and "MOT" typed, yet the record still has "M" and is unmodified: the
    // dialog's edits reach the model only when it returns true.
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.text(), "M");
    EXPECT_FALSE(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixEx.UseAdvancedPrefix);
    EXPECT_FALSE(form->Model().Modified());

    // OK keeps them.
    ExecPrefsDialog = [](QDialog& d) {
        // The same edits as in the cancelled run; only the returned value differs, so the
        // different outcome can come from nothing else.
        d.findChild<QCheckBox*>(QStringLiteral("ChkUsePrefixEx"))->click();
        auto* motor = d.findChild<QLineEdit*>(QStringLiteral("PrefixMoteur"));
        motor->selectAll();
        QTest::keyClicks(motor, QStringLiteral("MOT"));
        return true;
    };
    child<QPushButton>(*form, "BtnPrefixEx")->click();
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.text(), "MOT");
    EXPECT_TRUE(form->Model().Modified());
}

TEST_F(PrefsForm, TheMarkingMethodAndTerminalOptionsCancelledChangeNothing)
{
    auto form = open(kPrefsPagePrefixes);
    auto* caption = child<QLabel>(*form, "LblMethode");
    const QString before = caption->text();
    // One handler serves both dialogs opened below and tells them apart by object name. The else
    // branch checks the name too, so an unexpected third dialog would be reported.
    ExecPrefsDialog = [](QDialog& d) {
        if (d.objectName() == "MethodeReperageFrm") {
            d.findChild<QAbstractButton*>(QStringLiteral("DBMethodeMommage5"))->click();
        } else {
            EXPECT_EQ(d.objectName(), "BornesExForm");
            d.findChild<QCheckBox*>(QStringLiteral("ChkUsePrefixEx"))->click();
            d.findChild<QCheckBox*>(QStringLiteral("dxDBCheckEdit1"))->click();
        }
        return false;
    };
    child<QPushButton>(*form, "Button1")->click();
    child<QPushButton>(*form, "BtnBornierEx")->click();
    // A reference into the model's record, not a copy. That is why the last part of the test can
    // read the new method through m without fetching it again.
    const TOptPrefixMateriel& m = form->Model().Rec().PreferencesAfr.OptPrefix.PrefixMateriel;
    EXPECT_EQ(m.MethodeNommage, TMethodeNommage::mnRangCir);
    EXPECT_FALSE(m.OptimiserBornier);
    EXPECT_FALSE(m.ForcerBornesCalculees);
    EXPECT_EQ(caption->text(), before);
    EXPECT_FALSE(form->Model().Modified());

    // Accepts this time, so the choice made in the dialog must be stored and the model marked as
    // modified.
    ExecPrefsDialog = [](QDialog& d) {
        if (d.objectName() == "MethodeReperageFrm")
            d.findChild<QAbstractButton*>(QStringLiteral("DBMethodeMommage5"))->click();
        return true;
    };
    child<QPushButton>(*form, "Button1")->click();
    EXPECT_EQ(m.MethodeNommage, TMethodeNommage::mnNumCir);
    EXPECT_TRUE(form->Model().Modified());
}

TEST_F(PrefsForm, AnEditedPasswordIsConfirmedBeforeOkCloses)
{
    // typed goes into the field, again is the second entry given to the confirmation, and
    // confirmed tells whether that was accepted. The rest is the outcome: whether OK closes the
    // form, the password left in the record, and whether a message appears.
    struct Case {
        const char* typed;
        bool confirmed;
        const char* again;
        bool closes;
        const char* kept;
        bool message;
    };
    // In the second case "secret" is followed by "Secret": TryOk returns false, a message is shown
    // and "secret" stays in the record. In the third the confirmation is cancelled, so the form
    // stays open too, but without a message and with the password emptied.
    const Case cases[] = {
        {"secret", true, "secret", true, "secret", false},
        {"secret", true, "Secret", false, "secret", true}, // case counts
        {"secret", false, "", false, "", false},          // cancelled: cleared
    };
    for (const Case& c : cases) {
        shown.clear();
        auto form = open(1);
        type(child<QLineEdit>(*form, "ReadPW"), QString::fromUtf8(c.typed));
        // The second entry is handed back through the reference parameter. Capturing c by
        // reference is fine here because the form is used only within the same turn of the loop.
        ConfirmPrefsPassword = [&c](QWidget*, QString& typed) {
            typed = QString::fromUtf8(c.again);
            return c.confirmed;
        };
        EXPECT_EQ(form->TryOk(), c.closes) << c.again;
        EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptEnregAfr.ReadPW.text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(!shown.isEmpty(), c.message);
        if (c.message) {
            // Both parts are joined so that the check does not depend on how the text is divided
            // between instruction and content.
            EXPECT_EQ(shown.first().instruction + shown.first().content,
                      "Non concordance du mot de passe de confirmation.");
        }
    }
    // A password already stored and not edited lets OK close without a question.
    rec.PreferencesAfr.OptEnregAfr.WritePW.setText(QStringLiteral("stored"));
    auto form = open(1);
    bool asked = false;
    ConfirmPrefsPassword = [&asked](QWidget*, QString&) {
        asked = true;
        // The reply is a refusal, so a question asked by mistake would show up twice: in asked and
        // in TryOk returning false.
        return false;
    };
    EXPECT_TRUE(form->TryOk());
    EXPECT_FALSE(asked);
}

TEST_F(PrefsForm, ALargePngLogoIsOfferedAsAReducedBitmapCopy)
{
    // An invalid copySize, as QSize() gives, means that no copy is expected and its size is not
    // checked.
    struct Case {
        const char* file;
        bool asked;
        const char* stored;
        QSize copySize;
    };
    // The same 1200 × 600 picture is saved in both formats, and only the PNG leads to a question.
    // Its copy measures 800 × 400, both sides multiplied by 2/3, so the proportions are kept.
    const Case cases[] = {
        {"Grand.png", true, "Grand Copie.bmp", QSize(800, 400)},
        {"Grand.bmp", false, "Grand.bmp", QSize()},
    };
    for (const Case& c : cases) {
        shown.clear();
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        QImage image(1200, 600, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // QImage picks the format from the file's extension, so the case's file name alone decides
        // between PNG and BMP.
        ASSERT_TRUE(image.save(file));
        answer = 6; // Yes
        auto form = open(kPrefsPagePrint);
        form->SetLogoFile(2, file);
        EXPECT_EQ(!shown.isEmpty(), c.asked) << c.file;
        // The record gets the bare file name without its folder, and after a reduction the name of
        // the copy, not that of the file chosen.
        EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptPrintAfr.LogoAffaire2.text(), QString::fromUtf8(c.stored));
        EXPECT_EQ(child<QLineEdit>(*form, "DefaultLogo2")->text(), QString::fromUtf8(c.stored));
        if (c.copySize.isValid()) {
            // The copy is read back from disk, beside the original, which proves that it was
            // written and not merely named.
            EXPECT_EQ(QImage(dir.filePath(QString::fromUtf8(c.stored))).size(), c.copySize);
        }
    }
    // A logo from another folder is refused, nothing stored.
    shown.clear();
    QTemporaryDir other;
    const QString elsewhere = other.filePath(QStringLiteral("Logo.bmp"));
    // A small bitmap that would raise no question about its size or format, so the folder is the
    // only ground for the refusal.
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(elsewhere));
    auto form = open(kPrefsPagePrint);
    form->SetLogoFile(1, elsewhere);
    // ASSERT and not EXPECT, because calling first() on an empty list below is not allowed.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE((shown.first().instruction + shown.first().content).contains("Utiliser les logos placés dans le dossier :"));
    EXPECT_TRUE(form->Model().Rec().PreferencesAfr.OptPrintAfr.LogoAffaire.text().isEmpty());
}

TEST_F(PrefsForm, TheStampsKindSetsItsControls)
{
    // A scale of 0 is stored on purpose, so that the end of the test can see it replaced.
    rec.PreferencesAfr.OptTampon.Scale = 0;
    rec.PreferencesAfr.OptTampon.Rotation = 330;
    auto form = open(kPrefsPagePrint);
    auto* kind = child<QComboBox>(*form, "TamponTexte");
    auto* colour = child<QPushButton>(*form, "CouleurTexte");
    // Looked up as a plain QWidget and read through its "value" property, so the test does not
    // depend on the control's class.
    auto* rotation = form->findChild<QWidget*>(QStringLiteral("Rotation"));
    ASSERT_TRUE(kind && colour && rotation);
    EXPECT_FALSE(rotation->isEnabled());
    // The control turns the opposite way to the record: a stored 330 shows as 360 - 330 = 30. The
    // end of the test goes the other way, where -30 set on the control is stored as 30.
    EXPECT_EQ(rotation->property("value").toInt(), 30);
    struct Case {
        int kind;
        bool colourOn, rotationOn;
    };
    // Kind 0 comes last so that the test sees controls which were enabled being greyed again. It
    // also shows that the scale of 100, given when a kind was chosen, remains after going back to
    // 0.
    for (const Case& c : {Case{1, true, true}, Case{2, false, true}, Case{0, false, false}}) {
        kind->setCurrentIndex(c.kind);
        emit kind->activated(c.kind);
        EXPECT_EQ(colour->isEnabled(), c.colourOn) << c.kind;
        EXPECT_EQ(rotation->isEnabled(), c.rotationOn) << c.kind;
    }
    // A kind chosen with a scale of 0 gives it 100.
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptTampon.Scale, 100);
    rotation->setProperty("value", -30);
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptTampon.Rotation, 30);
}

TEST_F(PrefsForm, TheReceiverSymbolStepsOverTheLibrarysReceiversAndIsStoredByItsName)
{
    // sources keeps only a pointer to this local, so it must outlive the form. Being declared
    // before the form, it is destroyed after it.
    TSymboles library;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_unique<TSymbole>();
        s->FName = QString::number(20 + i);
        // Only the symbols at indexes 2 and 4, named "22" and "24", get the three values that make
        // the form take them for receivers. The gap at 3 is what the spin box has to step over.
        if (i == 2 || i == 4) {
            s->FsFnc = 3;
            s->FGenre = 10;
            s->FCompl = 1;
        }
        library.Add(std::move(s));
    }
    sources.symbols = &library;
    rec.PreferencesAfr.AlternateSymbAfr = 22; // the symbol named "22"
    rec.PreferencesAfr.ReplaceSymbEditionAfr = true;
    auto form = open(kPrefsPagePrint);
    auto* spin = child<QSpinBox>(*form, "dxSpEdtRecep");
    ASSERT_TRUE(spin);
    // The box holds the index in the library while the record holds the name as a number: 22 is
    // found at index 2.
    EXPECT_EQ(spin->value(), 2);
    spin->setValue(3); // up: 3 is no receiver, 4 is
    EXPECT_EQ(spin->value(), 4);
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.AlternateSymbAfr, 24);
    // The same 3 as before now leads the other way, because the direction comes from the value the
    // box had: from 2 it went up to 4, from 4 it goes down to 2.
    spin->setValue(3); // down: back to 2
    EXPECT_EQ(spin->value(), 2);
    spin->setValue(1); // down below the first receiver
    // Neither index 1 nor 0 is a receiver, so the search runs out and the box takes -1 instead of
    // staying on 2.
    EXPECT_EQ(spin->value(), -1);
    EXPECT_TRUE(child<QLabel>(*form, "ImageRecep")->isEnabled());
}

TEST_F(PrefsForm, ThePagePreviewShowsOnlyWithAStamp)
{
    rec.PreferencesAfr.OptTampon.TamponTexte = 0;
    auto form = open(kPrefsPagePrint);
    // repaint() at the end paints only a visible widget, so the form has to be shown for the
    // preview's drawing code to run at all.
    form->show();
    auto* kind = child<QComboBox>(*form, "TamponTexte");
    QWidget* preview = form->findChild<QWidget*>(QStringLiteral("Tampon"));
    ASSERT_TRUE(kind && preview);
    // isVisibleTo tells whether the preview would be seen with the form shown, so the answer does
    // not depend on the state of the window itself.
    EXPECT_FALSE(preview->isVisibleTo(form.get()));
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    EXPECT_TRUE(preview->isVisibleTo(form.get()));
    preview->repaint(); // draws without a text
}

TEST_F(PrefsForm, FoldersOnlyShowsTheFoldersPageAlone)
{
    context.foldersOnly = true;
    context.hasProject = false;
    // Page 2 is asked for on purpose: in this mode the request is set aside and the folders page
    // opens.
    auto form = open(2);
    auto* list = child<QListWidget>(*form, "ItemsPanel");
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(form->ActivePage(), kPrefsPageFolders);
    EXPECT_EQ(form->windowTitle(), "Préférences: Répertoires");
    EXPECT_FALSE(child<QCheckBox>(*form, "CHKDefaultOpts")->isVisibleTo(form.get()));
    EXPECT_TRUE(child<QLineEdit>(*form, "DEdtRepCFG")->isEnabled());
}

TEST_F(PrefsForm, ANewConfigurationFolderShowsItsPreferencesOrGetsTheSettingsFile)
{
    context.hasProject = false;
    // current holds the settings file in use, target is the configuration folder about to be
    // chosen and starts empty.
    QTemporaryDir current, target;
    const QString settings = current.filePath(QStringLiteral("Pravelo_.wpa"));
    {
        // The inner block closes the file at its end, so its content is on disk before the form
        // copies it.
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("settings");
    }
    // Accepts every folder, so the outcome depends only on whether the target has preferences.
    sources.folderValid = [](TPrefsFolder, const QString&) { return true; };
    sources.currentSettingsFile = settings;
    // The order matters because both rounds share the target folder. With preferences found, no
    // settings file may be copied, which is checked first; the second round then leaves a file
    // there that would make that check fail.
    for (const bool stored : {true, false}) {
        // Stands for reading the preferences of the chosen folder: true with r filled when there
        // are some, false with r untouched when there are none. Hence "Q" in the first round and
        // the fixture's "C" in the second.
        sources.configPreferences = [stored](const QString&, TPreferencesGlobal& r) {
            if (stored)
                r.PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.setText(QStringLiteral("Q"));
            return stored;
        };
        auto form = open(kPrefsPageFolders);
        // The path is given without a final slash; the model and the edit field must both show it
        // with one.
        form->BrowseFolderTo(TPrefsFolder::Cfg, target.path());
        EXPECT_EQ(form->Model().Main().Folders[int(TPrefsFolder::Cfg)], target.path() + QLatin1Char('/'));
        EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.text(), stored ? "Q" : "C");
        EXPECT_EQ(QFile::exists(target.filePath(QStringLiteral("Pravelo_.wpa"))), !stored);
        EXPECT_EQ(child<QLineEdit>(*form, "DEdtRepCFG")->text(), target.path() + QLatin1Char('/'));
    }
}

TEST_F(PrefsForm, TheInstallationMethodsFollowTheDefaultStandard)
{
    context.hasProject = false;
    main.DefaultNorme = QStringLiteral("NF");
    sources.standardNames = QStringList{"NF", "IEC"};
    sources.standardDescriptions = QStringList{"NF C 15-100", "IEC 60364"};
    // Returns the codes and, in the same order, their descriptions. IEC has no descriptions, which
    // checks that a method is then listed by its code alone, where NF gives "31  Sous conduit".
    sources.installationMethods = [](const QString& norme) -> std::pair<QStringList, QStringList> {
        if (norme == "NF")
            return {{"13", "31"}, {"Câbles sur chemin de câbles", "Sous conduit"}};
        return {{"C", "E"}, {}};
    };
    // Method 31 exists under NF but not under IEC, so the change of standard below leaves it
    // without a match.
    rec.PreferencesAfr.OptDefValues.DefaultMdp.setText(QStringLiteral("31"));
    auto form = open(kPrefsPageDefValues);
    auto* method = child<QComboBox>(*form, "dxDBMdP");
    auto* norme = child<QComboBox>(*form, "dxImageNorme");
    ASSERT_TRUE(method && norme);
    EXPECT_TRUE(norme->isEnabled());
    EXPECT_EQ(method->count(), 2);
    EXPECT_EQ(method->currentText(), "31  Sous conduit");
    // Another standard: its own methods; the stored one stays offered.
    norme->setCurrentIndex(1);
    emit norme->activated(1);
    EXPECT_EQ(form->Model().Main().DefaultNorme, "IEC");
    QStringList items;
    for (int i = 0; i < method->count(); ++i)
        items << method->itemText(i);
    // The stored method is added after the new standard's own ones, so the stored value is not
    // lost merely by changing the standard.
    EXPECT_EQ(items, (QStringList{"C", "E", "31"}));
    method->setCurrentIndex(1);
    emit method->activated(1);
    EXPECT_EQ(form->Model().Rec().PreferencesAfr.OptDefValues.DefaultMdp.text(), "E");
    EXPECT_TRUE(form->Model().Modified());
}

TEST_F(PrefsForm, TheCprClassFollowsTheFamilyUntilAClassOutsideTheCatalogueForcesIt)
{
    // The catalogue: maker DIZI's XLPE family has Cca (4) then Dca (5), PVC has Eca (6).
    sources.cableMakers = QStringList{"DIZI"};
    // The families are listed with their temperature, but the two callbacks below compare with the
    // bare "XLPE" and "PVC". The form therefore has to drop the part in brackets before asking, or
    // no class would be found.
    sources.cableFamilies = [](const QString&) { return QStringList{"XLPE (90°C)", "PVC (70°C)"}; };
    sources.cpr.firstClass = [](const QString&, const QString& family) -> uint8_t {
        return family == "XLPE" ? 4 : family == "PVC" ? 6 : 0;
    };
    // Classes 4 and 5 for XLPE and 6 for PVC; class 2, chosen later, belongs to neither and so has
    // to be forced.
    sources.cpr.holds = [](const QString&, const QString& family, int code) {
        return (family == "XLPE" && (code == 4 || code == 5)) || (family == "PVC" && code == 6);
    };
    // Refers to the fixture's record and must be filled before open(). Once the form exists, the
    // values are read through v, which refers to the model's record.
    TOptDefValues& stored = rec.PreferencesAfr.OptDefValues;
    stored.DefaultConstructeurCable.setText(QStringLiteral("DIZI"));
    stored.DefaultCable.setText(QStringLiteral("XLPE (90°C)"));
    stored.DefaultCodeCPRCable = 4;
    auto form = open(kPrefsPageDefValues);
    auto* family = child<QComboBox>(*form, "dxDBFicCable");
    auto* cpr = child<QComboBox>(*form, "dxClasse");
    auto* forced = child<QCheckBox>(*form, "dxClasseForce");
    ASSERT_TRUE(family && cpr && forced);
    const TOptDefValues& v = form->Model().Rec().PreferencesAfr.OptDefValues;
    // The index in this box is also the class code: index 2 stores 2 and index 5 stores 5.
    EXPECT_EQ(cpr->count(), 8);
    EXPECT_EQ(cpr->currentText(), "Cca");
    EXPECT_FALSE(forced->isChecked());
    // Class 4 is in the catalogue for XLPE, so nothing is forced, and the box stays locked until a
    // class from outside is chosen.
    EXPECT_FALSE(forced->isEnabled());
    // Another family: its first class.
    family->setCurrentIndex(1);
    emit family->activated(1);
    EXPECT_EQ(v.DefaultCodeCPRCable, 6);
    EXPECT_EQ(cpr->currentText(), "Eca");
    // A class the catalogue lacks for the family forces it; the family no longer changes it.
    cpr->setCurrentIndex(2);
    emit cpr->activated(2);
    EXPECT_EQ(v.DefaultCodeCPRCable, 2);
    EXPECT_TRUE(v.CodeCPRCableForce);
    EXPECT_TRUE(forced->isChecked());
    EXPECT_TRUE(forced->isEnabled());
    family->setCurrentIndex(0);
    emit family->activated(0);
    // Back on XLPE, whose first class is 4, the forced 2 has to stay.
    EXPECT_EQ(v.DefaultCodeCPRCable, 2);
    // Unforced: the family's first class again, the box locked.
    forced->click();
    EXPECT_FALSE(v.CodeCPRCableForce);
    // The family is XLPE at this point, so releasing the box replaces 2 with its first class, 4.
    EXPECT_EQ(v.DefaultCodeCPRCable, 4);
    EXPECT_FALSE(forced->isEnabled());
    // A class the catalogue holds is not forced.
    cpr->setCurrentIndex(5);
    emit cpr->activated(5);
    // 5 is not the family's first class but the catalogue holds it, so it is stored as chosen and
    // the forced mark stays off.
    EXPECT_EQ(v.DefaultCodeCPRCable, 5);
    EXPECT_FALSE(v.CodeCPRCableForce);
    EXPECT_TRUE(form->Model().Modified());
}

TEST_F(PrefsForm, TheHintsOfThePagesShowOnlyWithContextHelpAndFollowItsBoxAtOnce)
{
    rec.PreferencesU.OptAfficheU.AideContexte = false;
    auto form = open(kPrefsPageDefValues);
    form->show();
    QWidget* hinted = child<QWidget>(*form, "dxClasseForce");
    ASSERT_NE(hinted, nullptr);
    // Without this, a page that is not on view could pass the first check below by showing no hint
    // for the wrong reason.
    ASSERT_TRUE(hinted->isVisible());
    // Sends the tooltip event directly instead of waiting for the mouse to rest on the control.
    // Any tooltip is hidden before and after, so that text left by an earlier call is not counted.
    const auto hintShown = [&] {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), hinted->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(hinted, &help);
        const bool shown = !QToolTip::text().isEmpty();
        QToolTip::hideText();
        return shown;
    };
    EXPECT_FALSE(hintShown());
    auto* box = child<QCheckBox>(*form, "AideContexte");
    ASSERT_NE(box, nullptr);
    // The form stays open and OK is not pressed: the next call must already see the hint.
    box->click();
    ASSERT_TRUE(form->EditModel().Rec().PreferencesU.OptAfficheU.AideContexte);
    EXPECT_TRUE(hintShown());
}

TEST_F(PrefsForm, FieldsChosenForTheLabelsMarkTheGeneralDiagramChanged)
{
    TOptEtiqUnif* edited = nullptr;
    bool changed = false;
    // Stands for the frame that chooses the labels' fields. It notes which record it was given,
    // hands back through modified a function telling whether the choice changed, and returns a
    // widget that its Qt parent owns.
    sources.labelFields = [&](TOptEtiqUnif& labels, QWidget* parent, std::function<bool()>& modified) {
        edited = &labels;
        // Reads changed at the time of the call, so the form gets the state at OK and not the one
        // from when the page was built.
        modified = [&changed] { return changed; };
        return new QWidget(parent);
    };
    {
        auto form = open(0);
        ASSERT_NE(edited, nullptr);
        // Compares addresses: the frame must work on the model's own edit record, since changes
        // made to a copy would be lost.
        EXPECT_EQ(edited, &form->EditModel().EditRec().PreferencesAfr.OptEtiqUnif) << "the frame edits the record";
        ASSERT_NE(form->findChild<QWidget*>("FChxChamps"), nullptr);
        ASSERT_TRUE(form->TryOk());
        EXPECT_FALSE(form->EditModel().ParamsUnifGenModified()) << "nothing chosen";
    }
    // Set before the second form is opened; everything else is as in the first run, so the mark
    // can come only from the frame's answer.
    changed = true;
    auto form = open(0);
    ASSERT_TRUE(form->TryOk());
    EXPECT_TRUE(form->EditModel().ParamsUnifGenModified());
}

namespace {

TEST_F(PrefsForm, TheVisualStylesAreListedInTheirHiddenPanel)
{
    for (bool project : {true, false}) {
        SCOPED_TRACE(project);
        context.hasProject = project;
        auto form = open(2);
        auto* panel = child<QWidget>(*form, "PnlVisualStyle");
        auto* list = child<QListWidget>(*form, "LstVisualStyles");
        ASSERT_TRUE(panel && list);
        // isHidden is true only for a widget hidden explicitly. As the form is not shown in this
        // test, isVisible would be false for any of its controls and prove nothing.
        EXPECT_TRUE(panel->isHidden());
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        EXPECT_EQ(listed, QStyleFactory::keys());
        EXPECT_FALSE(listed.isEmpty());
        // The style in use is the one selected.
        ASSERT_NE(list->currentItem(), nullptr);
        // Compared in lower case because the style's own name may differ in case from the key in
        // the factory's list.
        EXPECT_EQ(list->currentItem()->text().toLower(), QApplication::style()->name().toLower());
    }
}

} // namespace

namespace {

// Shown on a 1280 × 800 screen, the page list holds every page name whole.
TEST_F(PrefsForm, EveryPageNameIsReadableInThePageList)
{
    {
        auto form = open(0);
        auto* list = child<QListWidget>(*form, "ItemsPanel");
        ASSERT_NE(list, nullptr);
        form->resize(1280, 800);
        form->show();
        // Lets the pending layout events run, so that the viewport has its final width before the
        // names are measured.
        QCoreApplication::processEvents();
        // Guards the loop below, which would pass without checking anything on an empty list.
        ASSERT_GT(list->count(), 10);
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            // The text's width plus 8 pixels of room must fit in the viewport, which leaves out
            // the list's frame and any scroll bar.
            EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + 8, list->viewport()->width()) << text.toStdString();
        }
        form->hide();
    }
}

TEST_F(PrefsForm, ThePageListsItemsAre24PixelsHighAt96DpiAndScaledOnDenserScreens)
{
    // The height grows in proportion to the density: 24 × 120 / 96 = 30 and 24 × 144 / 96 = 36.
    for (const auto& [dpi, height] : {std::pair{96, 24}, std::pair{120, 30}, std::pair{144, 36}}) {
        SCOPED_TRACE(dpi);
        // The density is taken from the context, so no real dense screen is needed, but it has to
        // be set before the form is built.
        context.dpi = dpi;
        auto form = open(0);
        auto* list = child<QListWidget>(*form, "ItemsPanel");
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->item(i)->sizeHint().height(), height) << list->item(i)->text().toStdString();
    }
}

} // namespace

namespace {

// "Style des fenêtres" offers the styles given, the stored one chosen; a
// stored name the list lacks is offered too.
TEST_F(PrefsForm, TheWindowStyleIsChosenAmongTheStylesOffered)
{
    main.SystemStyleNames = {QStringLiteral("Windows"), QStringLiteral("Windows10 Dark"), QStringLiteral("Carbon")};
    // "windows10 dark" is matched without regard to case: 3 items, index 1. "Aero" is not in the
    // list, so it is added at the end: 4 items, index 3.
    for (const auto& [stored, items, index] :
         {std::tuple{QStringLiteral("windows10 dark"), 3, 1}, std::tuple{QStringLiteral("Aero"), 4, 3}}) {
        SCOPED_TRACE(stored.toStdString());
        main.SystemStyle = stored;
        auto form = open(2);
        auto* box = child<QComboBox>(*form, "cxSysStyleNames");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->count(), items);
        EXPECT_EQ(box->currentIndex(), index);
        // Adding the missing name and selecting it is part of opening the form and must not count
        // as a change.
        EXPECT_FALSE(form->EditModel().Modified());
        // Index 2 is "Carbon" in both rounds, because the unknown name is added after the given
        // ones and does not shift them.
        box->setCurrentIndex(2);
        emit box->activated(2);
        EXPECT_EQ(form->EditModel().Main().SystemStyle, QStringLiteral("Carbon"));
        EXPECT_TRUE(form->EditModel().Modified());
    }
}

} // namespace
