// The user's data and configuration folders, from HOME and the XDG variables, and how they are made.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "disk/UserFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

// A scratch folder with a home, a folder outside it and a link to the home; the environment and the working
// folder are put back afterwards.
class UserFoldersTest : public ::testing::Test {
protected:
    UserFoldersTest() {
        std::string pattern = (fs::temp_directory_path() / "tessel-folders-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        root_ = fs::canonical(pattern);
        fs::create_directory(root_ / "home");
        fs::create_directory(root_ / "elsewhere");
        fs::create_directory_symlink(root_ / "home", root_ / "home-link");
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
        workingFolder_ = fs::current_path();
        fs::current_path(root_);
    }
    ~UserFoldersTest() override {
        for (const char* name : kVariables) {
            if (saved_.count(name)) {
                ::setenv(name, saved_[name].c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        std::error_code error;
        fs::current_path(workingFolder_, error);
        fs::remove_all(root_, error);
    }

    // An environment value: "-" unsets it; "@" stands for the scratch folder.
    void Set(const char* name, const std::string& value) const {
        if (value == "-") {
            ::unsetenv(name);
            return;
        }
        std::string text = value;
        if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, root_.string());
        ::setenv(name, text.c_str(), 1);
    }
    std::string Shown(const std::optional<fs::path>& folder) const {
        if (!folder) return "none";
        return "@" + folder->lexically_relative(root_).string();
    }

    fs::path root_;

private:
    std::map<std::string, std::string> saved_;
    fs::path workingFolder_;
};

struct FolderCase {
    const char* what;
    const char* home;
    const char* xdgData;
    const char* xdgConfig;
    const char* data;    // "none", or "@" and the folder under the scratch folder
    const char* config;
};

// Rule: the data and configuration folders are $XDG_DATA_HOME/tessel and $XDG_CONFIG_HOME/tessel when those are
// absolute, else ~/.local/share/tessel and ~/.config/tessel; a relative, empty or root XDG variable is ignored, and
// without a usable home there is no folder at all.
TEST_F(UserFoldersTest, FollowTheXdgRules) {
    const FolderCase cases[] = {
        {"home alone", "@/home", "-", "-", "@home/.local/share/tessel", "@home/.config/tessel"},
        {"absolute XDG folders", "@/home", "@/elsewhere/data", "@/elsewhere/config", "@elsewhere/data/tessel",
         "@elsewhere/config/tessel"},
        {"relative XDG folders are ignored", "@/home", "elsewhere", "elsewhere/config", "@home/.local/share/tessel",
         "@home/.config/tessel"},
        {"empty XDG folders are ignored", "@/home", "", "", "@home/.local/share/tessel", "@home/.config/tessel"},
        {"the root as an XDG folder is ignored", "@/home", "/", "/", "@home/.local/share/tessel",
         "@home/.config/tessel"},
        {"a home through a link is resolved", "@/home-link", "-", "-", "@home/.local/share/tessel",
         "@home/.config/tessel"},
        {"no home, even with XDG folders", "-", "@/elsewhere/data", "@/elsewhere/config", "none", "none"},
        {"an empty home", "", "-", "-", "none", "none"},
        {"a relative home", "home", "-", "-", "none", "none"},
        {"the root as home", "/", "-", "-", "none", "none"},
        {"a home that does not exist", "@/gone", "-", "-", "none", "none"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set("HOME", c.home);
        Set("XDG_DATA_HOME", c.xdgData);
        Set("XDG_CONFIG_HOME", c.xdgConfig);
        EXPECT_EQ(Shown(User_Data_Folder()), c.data);
        EXPECT_EQ(Shown(User_Config_Folder()), c.config);
        EXPECT_FALSE(fs::exists(root_ / "home" / ".config")) << "looking makes nothing";
    }
}

// Rule: a folder is made with the folders above it that are missing, each readable by the user alone, whatever
// the umask; a file in the way makes it fail without touching the file.
TEST_F(UserFoldersTest, MadeForTheUserAlone) {
    const mode_t umask = ::umask(0);
    EXPECT_TRUE(Make_User_Folder(root_ / "home/.config/tessel"));
    ::umask(umask);
    for (const char* folder : {"home/.config", "home/.config/tessel"}) {
        struct stat st {};
        ASSERT_EQ(::stat((root_ / folder).c_str(), &st), 0) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
    }
    EXPECT_TRUE(Make_User_Folder(root_ / "home/.config/tessel")) << "a folder that exists is fine";

    { std::ofstream(root_ / "elsewhere/file") << "x"; }
    EXPECT_FALSE(Make_User_Folder(root_ / "elsewhere/file/tessel"));
    EXPECT_TRUE(fs::is_regular_file(root_ / "elsewhere/file"));
}

}  // namespace
