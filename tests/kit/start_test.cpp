// The SDL kit's start-up and shut-down: a start that fails cleanly, the log
// file, message boxes without a display, and the random numbers.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kit/kit.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// Sets an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // Records whether the variable existed, because putting back a variable that was unset takes
    // unsetenv, not setenv with an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (hadValue_) old_ = old;
        setenv(name, value, 1);
    }
    // The value is restored on scope exit, so a failed ASSERT inside the scope still puts the
    // variable back.
    ~ScopedEnv() {
        if (hadValue_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool hadValue_;
    std::string old_;
};

using StartTest = InFreshFolder;

// With a bogus video driver, Start must return -1, name the driver both on stderr and in the log,
// and leave every later call harmless.
TEST_F(StartTest, WithoutAWorkingVideoDriverStartFailsCleanlyAndLogsWhy) {
    {
        ScopedEnv video("SDL_VIDEODRIVER", "no_such_video_driver");
        testing::internal::CaptureStderr();
        EXPECT_EQ(kit::Start(), -1);
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("no_such_video_driver"), std::string::npos) << errors;
        EXPECT_NE(ReadLog(folder_).find("no_such_video_driver"), std::string::npos)
            << ReadLog(folder_);
        // Nothing is left open to use.
        EXPECT_EQ(kit::ProcessMessage(), -1);
        // After a failed start nothing is open, so loads answer -1 while Present and Shutdown
        // still answer 0.
        EXPECT_EQ(kit::LoadImage("any.png", 0), -1);
        EXPECT_EQ(kit::Present(), 0);
        EXPECT_EQ(kit::Shutdown(), 0);
    }
    // The ScopedEnv has gone out of scope here, so the real driver is back; this start succeeding
    // shows the failed start left nothing half-open.
    EXPECT_EQ(kit::Start(), 0) << "a later start finds nothing left over";
    EXPECT_EQ(kit::Shutdown(), 0);
}

// The log is created fresh in the folder that was current at Start, replacing any earlier Log.txt,
// and stays there after the current folder changes.
TEST_F(StartTest, LogIsWrittenAnewInTheStartUpFolder) {
    std::ofstream("Log.txt") << "an earlier run\n";
    ASSERT_EQ(kit::Start(), 0);
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    // This load fails from inside the new folder, which leaves a "not loaded" line to look for in
    // the log.
    EXPECT_EQ(kit::LoadImage("image\\Title.png", 0), -1);
    kit::Shutdown();

    std::string log = ReadLog(folder_);
    EXPECT_EQ(log.find("an earlier run"), std::string::npos) << log;
    // Each phrase marks one stage: start, the renderer in use, the failed load with its path
    // turned to forward slashes, and shut-down.
    for (const char* line : {"starting", "renderer: ", "image/Title.png\" not loaded", "shut down"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << " in:\n" << log;
    }
    // The current folder is still "elsewhere", so this checks that no second log was opened there.
    EXPECT_FALSE(std::filesystem::exists("Log.txt")) << "the log followed the current folder";
}

TEST_F(StartTest, AFolderWhereNoLogCanBeWrittenDoesNotStopTheGame) {
    std::filesystem::create_directory("Log.txt");  // not even root can open this as a file
    // Start must still return 0, and every call below must work even though there is no log to
    // write to.
    ASSERT_EQ(kit::Start(), 0);
    WritePng("dot.png", 1, 1, {kRed}, false);
    int dot = kit::LoadImage("dot.png", 0);
    EXPECT_GT(dot, 0);
    EXPECT_EQ(kit::LoadImage("absent.png", 0), -1);
    kit::Clear();
    EXPECT_EQ(kit::DrawImage(0, 0, dot, 1), 0);
    EXPECT_EQ(kit::Present(), 0);
    EXPECT_EQ(kit::ShowMessageBox("text", "caption"), 0);
    EXPECT_EQ(kit::Shutdown(), 0);
}

TEST_F(KitTest, MessageBoxWithoutADisplayGoesToStandardErrorAndTheLog) {
    testing::internal::CaptureStderr();
    // The Japanese text checks that UTF-8 reaches both stderr and the log unchanged, in the form
    // "caption: text".
    EXPECT_EQ(kit::ShowMessageBox("ファイル読み込みエラー0", "メッセージ"), 0);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("メッセージ: ファイル読み込みエラー0"), std::string::npos) << errors;
    EXPECT_NE(ReadLog(folder_).find("メッセージ: ファイル読み込みエラー0"), std::string::npos);
}

// n = 0 must always give 0, and for n = 6 all seven values 0 to 6 must turn up in 2000 draws,
// which shows that the upper bound is inclusive.
TEST_F(KitTest, RandomCoversZeroToNInclusive) {
    for (int n : {0, 1, 6, 16}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = kit::Random(n);
            ASSERT_GE(value, 0) << n;
            ASSERT_LE(value, n) << n;
            seen.insert(value);
        }
        // Together with the range checks above, a set of n + 1 values means every value from 0 to
        // n appeared.
        EXPECT_EQ(seen.size(), static_cast<size_t>(n + 1)) << n;
    }
}

}  // namespace
}  // namespace kittest
