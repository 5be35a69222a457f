// The menu entry as desktops read it: one main category, so the program is
// listed in one menu, and the icon by the name the icons are installed as.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Value(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

// Each program's menu entry: the demo's and the font editor's.
TEST(DesktopEntry, OneMainCategoryAndTheInstalledIcon) {
    for (const char* program : {"demo", "fonted"}) {
        SCOPED_TRACE(program);
        std::ifstream in(std::string(DORVEN_SOURCE_DIR) + "/programs/" + program + "/share/dorven-" + program +
                         ".desktop");
        std::stringstream all;
        all << in.rdbuf();
        const std::string entry = all.str();
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(Value(entry, "Exec").rfind(std::string("dorven-") + program, 0), 0u);
        // The main categories of the freedesktop.org menus.
        const std::set<std::string> main = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                            "Game",       "Graphics", "Network", "Office",      "Science",
                                            "Settings",   "System",   "Utility"};
        std::istringstream categories(Value(entry, "Categories"));
        int mains = 0;
        for (std::string c; std::getline(categories, c, ';');) mains += main.count(c) ? 1 : 0;
        EXPECT_EQ(mains, 1) << Value(entry, "Categories");
        EXPECT_EQ(Value(entry, "Icon"), "dorven-demo");  // the one icon the package installs
    }
}

}  // namespace
