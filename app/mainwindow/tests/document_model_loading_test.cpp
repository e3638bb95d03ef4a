// The document models' loading at the first showing: the printing errors of
// both loads are shown in one box, once, also when a load fails, and the list
// that gathered them is gone afterwards.
#include "mainwindow/document_model_loading.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace fer;

namespace {

// One scripted run of the loader: what each load reports, whether the circuits' load throws, and
// what must be observed afterwards.
struct LoadCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* label;
    QStringList circuitErrors;
    QStringList sourceErrors;
    bool circuitsFail;
    QStringList shown; // the boxes, in order
    bool fails;
    // False when the circuits' load throws, because the sources come second and are then not
    // reached.
    bool sourcesLoaded;
};

class DocumentModelLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DocumentModelLoading, ShowsTheGatheredErrorsOnceAndFreesTheList)
{
    const LoadCase& c = GetParam();
    QStringList shown;
    QStringList order;
    bool sourcesLoaded = false;
    // Owned by the caller and empty at the start; the loader fills it for the duration of the
    // loads and must empty it again.
    std::unique_ptr<QStringList> log;
    TDocumentModelLoading steps;
    steps.runPendingEvents = [&] { order << QStringLiteral("events"); };
    steps.loadCircuits = [&](QStringList& errors) {
        // The loads write into the very list that log owns while they run, not into a copy.
        EXPECT_EQ(&errors, log.get());
        order << QStringLiteral("circuits");
        // Appended before the throw, so that a failing load leaves errors behind for the box to
        // show.
        errors << c.circuitErrors;
        if (c.circuitsFail)
            throw std::runtime_error("circuit models unreadable");
    };
    steps.loadSources = [&](QStringList& errors) {
        order << QStringLiteral("sources");
        sourcesLoaded = true;
        errors << c.sourceErrors;
    };
    steps.showErrors = [&](const QString& text) {
        // Shown while the list still holds them, but only once.
        shown << text;
    };
    if (c.fails)
        EXPECT_THROW(LoadDocumentModels(steps, log), std::runtime_error);
    else
        EXPECT_NO_THROW(LoadDocumentModels(steps, log));
    // Comparing whole lists checks the number of boxes as well as their text: errors from both
    // loads must arrive as one entry joined by newlines.
    EXPECT_EQ(shown, c.shown);
    // Checked after a throw as well as after a normal return.
    EXPECT_EQ(log, nullptr);
    EXPECT_EQ(sourcesLoaded, c.sourcesLoaded);
    if (!c.fails) {
        // Pending events run before, between and after the two loads. The order is compared only
        // for complete runs, as a failure cuts the sequence short.
        EXPECT_EQ(order, (QStringList{QStringLiteral("events"), QStringLiteral("circuits"), QStringLiteral("events"),
                                      QStringLiteral("sources"), QStringLiteral("events")}));
    }
}

// In the failing case the source error is a marker: its text would turn up in the box if the
// sources were loaded after the circuits had failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentModelLoading,
    ::testing::Values(
        LoadCase{"NoErrorsNoBox", {}, {}, false, {}, false, true},
        LoadCase{"BothLoadsInOneBox",
                 {QStringLiteral("Tableau des circuits : imprimante absente")},
                 {QStringLiteral("Bilan des sources : format A3 inconnu"), QStringLiteral("Schéma : bac 2")},
                 false,
                 {QStringLiteral("Tableau des circuits : imprimante absente\nBilan des sources : format A3 "
                                 "inconnu\nSchéma : bac 2")},
                 false,
                 true},
        LoadCase{"SourcesOnly", {}, {QStringLiteral("Bilan des sources : bac 2")}, false,
                 {QStringLiteral("Bilan des sources : bac 2")}, false, true},
        LoadCase{"AFailedLoadStillShowsWhatWasGathered",
                 {QStringLiteral("Tableau des circuits : imprimante absente")},
                 {QStringLiteral("never read")},
                 true,
                 {QStringLiteral("Tableau des circuits : imprimante absente")},
                 true,
                 false},
        LoadCase{"AFailedLoadWithoutErrorsShowsNothing", {}, {}, true, {}, true, false}),
    [](const ::testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.label); });

TEST(DocumentModelLoadingBox, AFailingBoxDoesNotHideTheLoadsFailure)
{
    std::unique_ptr<QStringList> log;
    TDocumentModelLoading steps;
    steps.loadCircuits = [](QStringList& errors) {
        errors << QStringLiteral("Tableau des circuits : imprimante absente");
        throw std::runtime_error("circuit models unreadable");
    };
    // The box throws a type unrelated to std::runtime_error, so the expectation below can tell
    // which of the two failures reached the caller. The load's own must win, and the list must
    // still be released.
    steps.showErrors = [](const QString&) { throw std::logic_error("no box"); };
    EXPECT_THROW(LoadDocumentModels(steps, log), std::runtime_error);
    EXPECT_EQ(log, nullptr);
}

} // namespace
