// The main demo's data blocks. Reading runs on from one block into the next,
// so their order matters.
#include "programs/demo/demo_data.hpp"

#include "formats/data_buffer_layout.hpp"

namespace dorven::demo {

using platform::DataItem;

namespace {

// The figure's placements round its wheel: x0, y0, angle in radians.
std::vector<DataItem> FigureData() {
    // The placements become one flat list, three items for each, with neither a count nor an end
    // mark. A reader has to take x, y and angle together and know by itself how many placements
    // there are: two placements would give six items, and a fourth read would already be the
    // second figure's x.
    std::vector<DataItem> items;
    for (const auto& p : formats::data_buffer::kFigurePlacements) {
        // The casts make x and y int32_t items whatever type the placement table keeps them in;
        // the angle goes in with its own type.
        items.emplace_back(int32_t(p.x));
        items.emplace_back(int32_t(p.y));
        items.emplace_back(p.angle);
    }
    return items;
}

}  // namespace

// The blocks keep the program's own layout, one data line a line (the
// formatter would put one item a line).
// clang-format off
platform::DataBlocks MainDemoData(const std::string& addressLine1, const std::string& addressLine2) {
    // Every add puts its block after the one before. A reader starts at a block by its label, as
    // the closing page does with RestoreData, or just goes on from where the last read stopped.
    // Adding, dropping or moving an item therefore shifts what a reader without its own
    // RestoreData gets next. Labels are plain strings, so renaming a block here means changing its
    // RestoreData call as well, and the compiler will not point that out.
    platform::DataBlocks b;

    // An information page: the title, then six pairs of colour and line
    // (colour 2 stands for ColorGreen).
    b.add("CharacterPage1Data", {
        "DORVEN CHARACTER ROUTINES - SCREEN 1",
        7, "The assembly language subroutines included in the DORVEN package solve many of",
        7, "QuickBASIC's graphics-mode character deficiencies. Some features include:     ",
        2, "     Displaying Text on Any Combination of Foreground and Background Colors",
        2, "            Displaying Text In Different Modes (XOR, AND, OR, SET)",
        2, "    Text placement at Any x, y Screen Coordinate (NOT Row, Column Limited!)",
        2, "        Displaying Text From Different Character Sets Simultaneously",
    });

    // ShowInfoPage takes thirteen items, the title and six pairs (its k runs from 2 to 7), so the
    // seventh pair stays behind. Reading that ran on from there would meet that 7 first and not
    // the title of ColorDemoData. \xF8 is the degree sign in code page 437. A hex escape takes in
    // every hex digit that follows it, so the character after it must not be 0-9 or A-F: here it
    // is a blank, a comma or a bracket.
    b.add("CharacterPage2Data", {
        "DORVEN CHARACTER ROUTINES - SCREEN 2",
        7, "Using the DORVEN package, a variety of special text effects can be achieved:",
        7, "custom spacing, superscripts and subscripts, shadowed text, bold text, and",
        7, "MUCH, MUCH more!  In addition, an assembly language subroutine allows strings",
        7, "to be displayed rotated to any multiple of 90\xF8 (0\xF8, 90\xF8, 270\xF8, 360\xF8) without",
        7, "modifying the fonts.  All this added performance is achieved with no loss of",
        7, "speed, since ALL the special text routines are FASTER than QuickBasic.",
        7, "",   // a further pair no screen reads
    });

    // Thirteen items for the information page come first, then nineteen texts without colours, in
    // groups of 5, 4, 5 and 5. The groups have no marks between them; only the number of reads
    // keeps them apart. A reader that takes five texts at a time, as ReadMessages does, relies on
    // the empty fifth line of the first group: without it the INTENSITY prompt would be taken as
    // the fifth line, and every later group would start one text late.
    b.add("ColorDemoData", {
        "DORVEN COLOR CHANGING DEMO",
        7, "The DORVEN package offers two color changing routines coded in Asembly.  These",
        7, "routined use the EGA/VGA register capabilities to change a color or bit-plane",
        7, "of colors in a rectangular region to any other color.  DCHANGE1 changes pixels",
        7, "that are ON in the given bit-plane to the new color, while DCHANGE2 changes a",
        7, "single color to a new color.  The routines are NOT palette commands, since the",
        7, "color is changed only in the specified rectangular region of the screen.",
        // the first routine, line 5 empty
        " This demonstration shows the power of the first DORVEN's color changing ",
        " routine.  DCHANGE1 changes all colors in a given rectangle that are ON in",
        " a specified bit-plane (BLUE, GREEN, RED, or INTENSITY) to any specified",
        " color. Applications are numerous as the following demonstration shows:",
        "",
        // the four plane prompts, one a line, piling up
        " Press the SPACE BAR to clear bit plane 3 (the INTENSITY bit plane)...",
        " Press the SPACE BAR to clear bit plane 2 (the RED bit plane)...",
        " Press the SPACE BAR to clear bit plane 1 (the GREEN bit plane)...",
        " Press the SPACE BAR to clear bit plane 0 (the BLUE bit plane)...",
        // the second routine
        " The second DORVEN color changing routine allows any ONE color in a given",
        " rectangle to be changed to any second color.  Now colors can be changed",
        " without knowledge of screen contents as demonstrated using the collection",
        " of random stars.  This is a much faster way to change colors than trying",
        " to redraw the features.",
        // how it works
        " The method to this hocus-pocus is simple.  The user need only define",
        " a rectangular area in which to search.  Then, by specifying the color",
        " to change and the new color, the DORVEN routines sweep that area and",
        " change all bits to the chosen color in Assembly Language.  For more",
        " information, see the routines DCHANGE1 and DCHANGE2 in DORVEN.DOC.",
    });

    // After the thirteen page items come four groups of exactly five texts, the number
    // ReadMessages takes in one call, so a line can be reworded but not added or dropped alone.
    // The groups must also stay in the order the screens read them. In the table the savings are
    // measured against the QuickBasic row: 0.110 seconds against 0.253 leaves 43.5% of the time,
    // shown as 56.5% saved. Nothing computes these figures, so a changed time needs its percentage
    // changed by hand.
    b.add("ImageDemoData", {
        "DORVEN IMAGE HANDLING DEMO",
        7, "DORVEN offers a myriad of image handling routines.  These include routines to",
        7, "GET and PUT in much the same manner as QuickBASIC (only FASTER!) and range up",
        7, "to a routine that allows an image to be processed and stored as in a special",
        7, "horizontal-line format that can be saved to disk.  This gives incredibly fast",
        7, "image placement times!  Furthermore, there are special DGET and DPUT routines",
        7, "that allow an image to be separated into its respective bit plane images. ",
        // the two forms of image storage
        "Image storage in the DORVEN library is composed of two types.  DGET/DPUT",
        "are similiar to QuickBasic's GET/PUT, except with the option of only",
        "storing specific bit planes.  The routine DIMAGE stores images as a series",
        "of horizontal lines, a method that can offer a substantial improvement in",
        "efficiency over GET/PUT for many images.",
        // the sample overlay (read before the line-image demo)
        "To create a DIMAGE overlay, simply call the CreateImage Subroutine and",
        "send the rectangular screen coordinates that define the window to be",
        "processed and stored.  For example, to create an overlay of the area",
        "(100,110) - (320,250) simply code: Call CreateImage(150, 150, 300, 250)",
        "Press the space bar to create a sample image overlay...",
        // the plane captures (read after it)
        "The DORVEN library also contains DGET/DPUT routines which can GET/PUT only",
        "specific bit planes.  For example, it is wasteful to store all four bit",
        "planes (BLUE, GREEN, RED and INTENSITY) for the test image displayed here,",
        "since the image uses only the green and blue bit planes.  Therefore it is",
        "much more efficient to just store these two bit planes.",
        // the comparison table: fixed text, header first
        "   Image Placement Method      Memory     Savings   Display Time   Savings",
        "         QuickBasic GET/PUT  43248 bytes   -----      0.253 sec.    -----",
        "         DORVEN's DGET/DPUT  43248 bytes   -----      0.181 sec.    28.4%",
        " DORVEN's Plane DGET2/DPUT2  21628 bytes   50.0%      0.093 sec.    63.2%",
        "            DORVEN's DIMAGE   7430 bytes   82.5%      0.110 sec.    56.5%",
    });

    // Fifteen items, of which ShowInfoPage reads thirteen. The colour and the text of a pair are
    // read by different calls, ReadInteger and then ReadText, so a pair must keep both parts in
    // this order.
    b.add("StrokePageData", {
        "DORVEN STROKE CHARACTERS",
        7, "The DORVEN package contains a complete set of routines for handling stroke",
        7, "fonts.  The stroke fonts are stored as line segments, so they can be scaled",
        7, "with WINDOW commands, trimmed with VIEW commands, easily flipped or rotated,",
        7, "and displayed at any arbitrary angle.  Along with routines to display stroke",
        7, "characters and data for the font shown, code is included to allow creation",
        7, "and storage of your own custom stroke fonts.",
        7, "",   // a further pair no screen reads
    });

    // Here the empty line is the sixth pair, which ShowInfoPage does read: the text is one line
    // short, and the pair fills the count. Dropping it would make the page take the title of
    // FontPage2Data where it expects a colour number.
    b.add("FontPage1Data", {
        "DORVEN FONT HANDLING - SCREEN 1",
        7, "With the DORVEN package, you are no longer forced to use the rather dull DOS",
        7, "character sets.  Combination Assembly and QuickBasic routines are included to",
        7, "allow loading fonts from the disk for use in your programs.  Since characters",
        7, "from different sets can be displayed on the same screen, unlimited effects are",
        7, "possible.  A few possibilities are shown below.",
        7, "",
    });

    // Also five lines of text and an empty sixth pair, thirteen items in all. ShowInfoPage
    // translates only colour 2 into a role; the 7 used here goes to DTEXT as it stands in every
    // screen mode.
    b.add("FontPage2Data", {
        "DORVEN FONT HANDLING - SCREEN 2",
        7, "Several character sets are included with the DORVEN package.  For special",
        7, "applications, a font editor is included to allow users to CREATE, MODIFY, and",
        7, "SAVE custom fonts.  A complete QuickBasic source code for the font editor is",
        7, "included to allow modification and to demonstrate many font concepts.  A demo",
        7, "copy of the font editor appears below:",
        7, "",
    });

    // The blank first and last lines place the text on the page. ShowInfoPage draws pair k at y =
    // 12 * k + 4, so the blank takes y 28 (k = 2), the first words stand at 40 and the last at 76,
    // and the closing blank takes 88.
    b.add("IntroPageData", {
        "DORVEN Graphics Library for Microsoft QuickBasic:",
        7, " ",
        7, "DORVEN is a library of EGA/VGA graphics routines developed by Marlok Software",
        7, "for use with Microsoft QuickBasic to supplement QB's somewhat limited graphics",
        7, "capabilities.  The following demonstration program written using QB 4.5 and",
        7, "the DORVEN library demonstrates some of the DORVEN library features:",
        7, " ",
    });

    // Big letters from pieces of the demo font: code, x, y.
    b.add("CustomCharacterData", {
        208, 386, 188,
        209, 394, 188,
        210, 386, 202,
        211, 394, 202,
        224, 408, 188,
        225, 408, 202,
        226, 420, 188,
        228, 420, 202,
        227, 428, 188,
        229, 428, 202,
    });
    // These items are made from the shared placement table and not typed in here, so a figure is
    // moved, added or removed in that table, and the block's length follows.
    b.add("FigureData", FigureData());
    // Stroke strings: text, x, y, colour (2 stands for ColorGreen), direction,
    // xscale, yscale. Rows 15 and 16 are relative to the viewport at (60, 240).
    b.add("StrokeStringData", {
        "STROKE FONT", 20, 114, 15, 0, 1.0, 1.0,
        "EASILY SCALED UP", 20, 136, 2, 0, 2.0, 2.0,
        "- AND DOWN", 310, 136, 3, 0, 0.5, 0.5,
        "Library Includes All ASC Chars 0 - 255", 20, 152, 9, 0, 1.0, 1.0,
        "Forward String, Forward Characters", 20, 176, 4, 0, 1.0, 1.0,
        "Forward String, Backward Characters", 27, 190, 5, 0, -1.0, 1.0,
        "Backward String, Forward Characters", 327, 204, 6, 2, 1.0, 1.0,
        "Backward String, Backward Characters", 343, 218, 7, 2, -1.0, 1.0,
        "Rotated", 470, 118, 10, 3, 1.0, 1.0,
        "Rotated", 520, 202, 12, 1, 1.0, 1.0,
        "Rotated", 570, 194, 12, 1, 1.0, -1.0,
        "Strings", 484, 118, 11, 3, 1.0, 1.0,
        "Strings", 534, 202, 13, 1, 1.0, 1.0,
        "Strings", 584, 194, 13, 1, 1.0, -1.0,
        "Easily Trimmed with VIEW's", 4, 10, 14, 0, 1.0, 1.0,
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", -21, 25, 15, 0, 1.0, 1.0,
        "SCALE", 20, 301, 2, 0, 4.0, 1.0,
        "SEPARATELY IN X and Y DIRECTIONS", 210, 302, 2, 0, 1.0, 2.99,
        "Font Storage Requires Under 8K bytes.", 20, 320, 15, 0, 1.0, 1.0,
    });
    // The leading 22 is the number of texts after it, and ShowClosingPage reads exactly that many.
    // Whoever adds or removes a line must change it too: too small a count drops the last lines,
    // too large a one reads past the end of this last block. Each address line is one item
    // whatever it holds, so the count stays right for any setting. Nothing is put before the
    // address here, so the strings passed in must already carry the indent that lines them up
    // under the maker's name.
    b.add("ClosingPageData",
          {22,
           " ",
           "  The DORVEN package consists of the following:",
           "      1) Library of 35 Assembly Language Object Files",
           "      2) Library of 10 QuickBasic Routines with Source Code",
           "      3) DORVEN FONT EDITOR with Complete QuickBasic Source Code",
           "      4) DORVEN DEMO With Complete QuickBasic Source Code",
           "      5) Sample QuickBasic Code For Producing Stroke Fonts",
           "      6) Image Converter to Capture Screen Images in DIMAGE Format with",
           "         Complete QuickBasic Source Code",
           "      7) Complete Data for Stroke Font Used in DORVEN DEMO",
           "      8) Three Sample BitMap Fonts and the DORVEN Demo Font",
           "      9) Complete Documentation",
           " ",
           "   Further details and an order form are available in the document files",
           "   included with this demo.  If the files are not available, the DORVEN",
           "   package can be ordered for $20 plus $2 postage and handling ($4 P&H on",
           "   foreign orders please) from:",
           " ",
           "                        MARLOK SOFTWARE",
           addressLine1,
           addressLine2,
           " "});
    return b;
}

// The menu bar, then each item's text and its column in the bar.
platform::DataBlocks FontEditorData() {
    // A separate set of blocks: reading that runs on from the main demo's last block does not come
    // here.
    platform::DataBlocks b;
    // Each item is ten characters wide with three blanks after it, so the columns count from 0 in
    // steps of 13: the fourth item, Save, stands at 3 * 13 = 39. Each text repeats what the bar
    // has at that column, so a changed label or gap must be changed in the bar, in the item and in
    // the columns after it.
    b.add("MenuBarData", {
        "[  Edit  ]   [  Load  ]   [ System ]   [  Save  ]   [  Quit  ] ",
        "[  Edit  ]", 0,
        "[  Load  ]", 13,
        "[ System ]", 26,
        "[  Save  ]", 39,
        "[  Quit  ]", 52,
    });
    return b;
}
// clang-format on

}  // namespace dorven::demo
