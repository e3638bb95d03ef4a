// The entry point of every test program. Before any test runs, the process
// gets folders of its own for the settings files, the running-instance
// socket, the XDG folders, the home folder and the temporary files, so that a test that forgets
// its own set-up can never read or change a real user's settings. The folders
// are set again before each test (a test that unsets one in its tear-down does
// not open the real ones to the next), and removed at the end. The process
// also takes the C conventions for numbers, dates and messages whatever the
// machine's locale: a test of another locale's texts sets that locale itself
// (platform/testing/comma_locale.h, platform::ThreadLocaleScope).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

// Under the sanitizers (FERLAN_SANITIZE=ON): a UBSan report stops the test
// with where it happened, and the allocations that fontconfig and Qt's shared
// collator keep for the life of the process are not reported as leaks. The
// environment's UBSAN_OPTIONS and LSAN_OPTIONS still override these. Qt's PDF
// reader keeps a few blocks of each document it loads in the background.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:QCollator::defaultCompare\n"
           "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n";
}

namespace {

struct PrivateFolders {
    std::string root;
    std::vector<std::pair<const char*, std::string>> variables;

    void apply() const
    {
        for (const auto& [name, path] : variables) {
            ::mkdir(path.c_str(), 0700);
            ::setenv(name, path.c_str(), 1);
        }
        // Tests never need a display.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
};

class ReapplyBeforeEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit ReapplyBeforeEachTest(const PrivateFolders& folders) : m_folders(folders) {}
    void OnTestStart(const ::testing::TestInfo&) override { m_folders.apply(); }

private:
    const PrivateFolders& m_folders;
};

bool MakePrivateFolders(PrivateFolders& f)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ferlan-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    f.root = pattern;
    const std::pair<const char*, const char*> layout[] = {
        {"FERLAN_REGISTRY_DIR", "registry"}, {"FERLAN_INSTANCE_DIR", "instance"},
        {"XDG_CONFIG_HOME", "config"},       {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},         {"XDG_STATE_HOME", "state"},
        {"XDG_RUNTIME_DIR", "runtime"},      {"TMPDIR", "tmp"},
        {"HOME", "home"}};
    for (const auto& [name, folder] : layout)
        f.variables.emplace_back(name, f.root + "/" + folder);
    return true;
}

// The C conventions, before the C library or Qt reads the locale: the
// decimal point, English names, no translation of the messages. A test
// program that a test starts again as a child keeps the locale that test
// gives it (the mark says the conventions were taken once already).
void PinConventions()
{
    constexpr const char* kTaken = "FERLAN_TEST_CONVENTIONS";
    if (std::getenv(kTaken))
        return;
    ::setenv(kTaken, "C.UTF-8", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
}

} // namespace

int main(int argc, char** argv)
{
    PinConventions();
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) runs none: no folders.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    PrivateFolders folders;
    if (!MakePrivateFolders(folders)) {
        std::fprintf(stderr, "cannot make the tests' private folders\n");
        return 2;
    }
    folders.apply();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReapplyBeforeEachTest(folders));
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folders.root, ignored);
    return result;
}
