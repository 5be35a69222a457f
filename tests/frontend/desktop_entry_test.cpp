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

TEST(DesktopEntry, OneMainCategoryAndTheInstalledIcon) {
    std::ifstream in(DORVEN_SOURCE_DIR "/programs/demo/share/dorven-demo.desktop");
    std::stringstream all;
    all << in.rdbuf();
    const std::string entry = all.str();
    // The main categories of the freedesktop.org menus.
    const std::set<std::string> main = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                        "Game",       "Graphics", "Network", "Office",      "Science",
                                        "Settings",   "System",   "Utility"};
    std::istringstream categories(Value(entry, "Categories"));
    int mains = 0;
    for (std::string c; std::getline(categories, c, ';');) mains += main.count(c) ? 1 : 0;
    EXPECT_EQ(mains, 1) << Value(entry, "Categories");
    EXPECT_EQ(Value(entry, "Icon"), "dorven-demo");
}

}  // namespace
