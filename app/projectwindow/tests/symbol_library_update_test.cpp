// The project's symbol library updated from the standard library: which
// symbols may be taken over, and the report the user reads.
#include "projectwindow/symbol_library_update.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(SymbolLibraryUpdate, ASymbolTakesTheStandardOneOnlyWhenItsClassificationAllows)
{
    struct Case {
        TSymbolClass project, standard;
        bool allowed, func, genre, complement;
    } cases[] = {
        {{1, 3, 1}, {1, 3, 1}, true, false, false, false},
        // A protection of another kind is kept and listed.
        {{1, 3, 1}, {1, 4, 1}, false, false, true, false},
        {{1, 3, 1}, {1, 3, 2}, false, false, false, true},
        // A project kind 0 takes the standard one whatever its kind.
        {{0, 0, 1}, {0, 2, 2}, true, false, true, true},
        // Divers: any kind and complement, the function equal.
        {{4, 2, 1}, {4, 5, 3}, true, false, true, true},
        // Functions 3 to 6: kind equal, complement free.
        {{3, 1, 1}, {3, 1, 2}, true, false, false, true},
        {{6, 1, 1}, {6, 2, 1}, false, false, true, false},
        {{2, 1, 0}, {3, 1, 0}, false, true, false, false},
    };
    for (const Case& c : cases) {
        const TSymbolUpdateCheck r = CheckSymbolUpdate(c.project, c.standard);
        EXPECT_EQ(r.allowed, c.allowed) << c.project.func << "/" << c.project.genre;
        EXPECT_EQ(r.funcDiffers, c.func);
        EXPECT_EQ(r.genreDiffers, c.genre);
        EXPECT_EQ(r.complementDiffers, c.complement);
    }
}

TEST(SymbolLibraryUpdate, TheReportListsWhatWasLeftAndWhatIsNew)
{
    EXPECT_EQ(LibraryUpdateReport({}, {}), QStringLiteral("Tous les symboles ont été mis à jour"));
    EXPECT_EQ(NewSymbolLine(QStringLiteral("7"), 1), QStringLiteral("007   Protection"));
    EXPECT_EQ(NewSymbolLine(QStringLiteral("120"), 7), QStringLiteral("120   Commande"));
    EXPECT_EQ(LibraryUpdateReport({}, {NewSymbolLine("12", 3), NewSymbolLine("7", 1)}),
              QStringLiteral("Mise à jour de la bibliothèque de symboles\n2 nouveau(x) symbole(s):\n"
                             "007   Protection\n012   Récepteur"));
    const QString nb(QChar(0x00A0));
    TSymbolNotUpdated kind{QStringLiteral("16"), false, CheckSymbolUpdate({1, 16, 1}, {1, 17, 1})};
    TSymbolNotUpdated absent{QStringLiteral("9"), true, {}};
    const QString report = LibraryUpdateReport({kind, absent}, {NewSymbolLine("200", 6)});
    const QString genre = nb.repeated(15 - 8) + QStringLiteral("Genre #,");
    EXPECT_EQ(report, QStringLiteral("Mise à jour de la bibliothèque de symboles\n2 symbole(s) non mis à jour:\n") +
                          QStringLiteral("9   :  Inexistant dans la bibliothèque standard\n") + QStringLiteral("16  :") +
                          nb.repeated(24) + genre.chopped(1) + QStringLiteral("\n\n1 nouveau(x) symbole(s):\n200   Source"));
}

} // namespace
