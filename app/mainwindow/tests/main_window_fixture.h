#pragma once
// A start-up fixture whose main window is created and shown for each test.
#include "mainwindow/main_window.h"
#include "services/fatal_quit.h"
#include "startup_fixture.h"

#include <memory>

namespace fer::test_support {

// A start-up fixture in French over a fresh start-up configuration.
class FrenchStartupFixture : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        FatalQuitInProgress = false;
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
    }
    void TearDown() override
    {
        FatalQuitInProgress = false;
        StartupFixture::TearDown();
    }
};

class ShownMainWindowFixture : public FrenchStartupFixture {
protected:
    void SetUp() override
    {
        FrenchStartupFixture::SetUp();
        window = std::make_unique<TMainFerlan5>();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        FrenchStartupFixture::TearDown();
    }
    std::unique_ptr<TMainFerlan5> window;
};

} // namespace fer::test_support
