// The captions of the tool windows' hosts.
#include "projectwindow/dock_host_caption.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(DockHostCaption, AFloatingHostNamesItsClientsThenTheProjectOnce)
{
    // The project suffix is taken off each client's caption, the names are joined in their order,
    // and the file name without its folder is added once.
    EXPECT_EQ(HostCaption({"Rapport de calcul [Exemple.afr]", "Résultats [Exemple.afr]"}, true, false,
                          "/home/u/Exemple.afr"),
              "Rapport de calcul, Résultats [Exemple.afr]");
    // With the fourth argument true, even a floating host leaves the project out.
    EXPECT_EQ(HostCaption({"Rapport de calcul", "Résultats"}, true, true, "/home/u/Exemple.afr"),
              "Rapport de calcul, Résultats");
    // Docked in a panel: no project name.
    EXPECT_EQ(HostCaption({"Rapport de calcul [Exemple.afr]"}, false, false, "Exemple.afr"), "Rapport de calcul");
    EXPECT_EQ(CaptionWithProject("Résultats", "/a/b/Projet.afr", false), "Résultats [Projet.afr]");
    // A caption that already names a project is kept: Autre.afr neither replaces it nor follows
    // it.
    EXPECT_EQ(CaptionWithProject("Résultats [Projet.afr]", "/a/b/Autre.afr", false), "Résultats [Projet.afr]");
    EXPECT_EQ(CaptionWithoutProject("Inspecteur de circuit"), "Inspecteur de circuit");
}
