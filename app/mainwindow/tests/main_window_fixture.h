#pragma once
// A start-up fixture whose main window is created and shown for each test.
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "services/fatal_quit.h"
#include "startup_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <memory>

namespace fer::test_support {

// A project document shown in a bare widget of its own, as a sub-window holds
// a project window: the widget owns the document.
inline TMDIChild* NewHostedDocument()
{
    auto* host = new QWidget;
    auto* doc = new TMDIChild(host);
    doc->SetHostWidget(host);
    return doc;
}

// A working project document shown as the window's active sub-window.
inline TMDIChild* ActiveHostedDocument(TMainFerlan5& window)
{
    TMDIChild* doc = NewHostedDocument();
    doc->SetDocState(tsOperational);
    QMdiSubWindow* sub = window.mdiArea()->addSubWindow(doc->HostWidget());
    sub->show();
    window.mdiArea()->setActiveSubWindow(sub);
    return doc;
}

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
