// The saved keys' table against every place outside the code that names the keys: the soak's
// expectations, the screensaver's dialog, the two man pages, and the fuzzer's dictionary and
// seeds. A key added, dropped or changed in one place only fails here.
#include "settings/saved_keys.h"

#include "base/print.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string source_file(const std::string& relative) {
    return read_file(std::string(PRISMFALL_SOURCE_DIR) + "/" + relative);
}

// A number as the file and the man pages write it (six significant digits).
std::string shown(double value) {
    char text[32];
    format_text(text, sizeof text, "%g", value);
    return text;
}

// The file's text at the defaults, from the design: the header, then the 18 keys in order.
constexpr const char* DEFAULT_FILE = "# Prismfall settings (auto-saved on exit)\n"
                                     "speed=35\ntumble=40\ntumble_var=50\nrender_dist=140\n"
                                     "density=50\nsize_min=1.4\nsize_max=4.6\nhue=200\n"
                                     "hue_cycle=0\nmulticolor=0\ncycle_shapes=0\nglow=45\n"
                                     "flicker=18\nmag_count=0\nglass_count=0\nmirror_count=0\n"
                                     "fullscreen=0\nother_monitors=1\n";

} // namespace

TEST(SavedKeys, TheTableWritesTheDesignsFileAndTheFuzzSeedsFollowIt) {
    std::string from_table = "# Prismfall settings (auto-saved on exit)\n";
    for (const SavedKey& row : SAVED_KEYS)
        from_table += std::string(row.key) + "=" + shown(saved_default(row)) + "\n";
    EXPECT_EQ(from_table, DEFAULT_FILE);
    EXPECT_EQ(source_file("tools/fuzz/corpus/default"), DEFAULT_FILE);

    const std::string dictionary = source_file("tools/fuzz/settings.dict");
    const std::string hostile = source_file("tools/fuzz/corpus/every_key_out_of_range");
    for (const SavedKey& row : SAVED_KEYS) {
        EXPECT_NE(dictionary.find("\n\"" + std::string(row.key) + "=\"\n"), std::string::npos)
            << row.key;
        EXPECT_NE(hostile.find("\n" + std::string(row.key) + "="), std::string::npos) << row.key;
    }
}

TEST(SavedKeys, TheSoakExpectsEveryKeyWithItsDefaultAndLimits) {
    const std::string soak = source_file("scripts/soak");
    const std::string start = "DEFAULT_VALUES=\"";
    const size_t from = soak.find(start);
    ASSERT_NE(from, std::string::npos);
    const size_t to = soak.find('"', from + start.size());
    ASSERT_NE(to, std::string::npos);
    std::string listed = soak.substr(from + start.size(), to - from - start.size());
    // The shell joins a line ended by a backslash to the next.
    for (size_t cut = listed.find("\\\n"); cut != std::string::npos; cut = listed.find("\\\n"))
        listed.erase(cut, 2);
    std::string expected;
    for (const SavedKey& row : SAVED_KEYS)
        expected +=
            (expected.empty() ? "" : " ") + std::string(row.key) + "=" + shown(saved_default(row));
    EXPECT_EQ(listed, expected);

    for (const SavedKey& row : SAVED_KEYS) {
        const std::string key = row.key;
        if (row.kind == SavedKind::Flag) {
            EXPECT_NE(soak.find("flag(\"" + key + "\")"), std::string::npos) << key;
            continue;
        }
        const std::string call = "within(\"" + key + "\", ";
        const size_t at = soak.find(call);
        ASSERT_NE(at, std::string::npos) << key;
        char* end = nullptr;
        const double low = std::strtod(soak.c_str() + at + call.size(), &end);
        ASSERT_EQ(std::string(end, 2), ", ") << key;
        const double high = std::strtod(end + 2, &end);
        ASSERT_EQ(*end, ')') << key;
        if (row.kind == SavedKind::Hue) {
            EXPECT_EQ(low, 0.0) << key; // written values lie on the circle
            EXPECT_EQ(high, (double)HUE_TURN) << key;
            continue;
        }
        // The script's figures are decimal; the limits are floats.
        EXPECT_FLOAT_EQ((float)low, (float)row.low) << key;
        // An open top is a number no saved value reaches.
        if (row.high == UNBOUNDED)
            EXPECT_GE(high, 1e30) << key;
        else
            EXPECT_FLOAT_EQ((float)high, (float)row.high) << key;
    }
    const std::string count = std::to_string(SAVED_KEY_COUNT);
    EXPECT_NE(soak.find("keys != " + count + ")"), std::string::npos);
    EXPECT_NE(soak.find("keys instead of " + count), std::string::npos);
}

namespace {

// The attributes of every <number .../> and <boolean .../> element of the dialog file, with
// the element's name under "tag".
std::vector<std::map<std::string, std::string>> dialog_controls(const std::string& xml) {
    std::vector<std::map<std::string, std::string>> controls;
    for (const std::string tag : {"number", "boolean"}) {
        const std::string open = "<" + tag + " ";
        for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
            const size_t close = xml.find("/>", at);
            if (close == std::string::npos) break;
            std::map<std::string, std::string> control = {{"tag", tag}};
            const std::string body = xml.substr(at + open.size(), close - at - open.size());
            // name="value" pairs, separated by white space; a value may hold spaces.
            for (size_t equals = body.find("=\""); equals != std::string::npos;
                 equals = body.find("=\"", equals + 1)) {
                size_t name = equals;
                while (name > 0 && !std::isspace((unsigned char)body[name - 1]))
                    name--;
                const size_t end = body.find('"', equals + 2);
                if (end == std::string::npos) break;
                control[body.substr(name, equals - name)] =
                    body.substr(equals + 2, end - equals - 2);
                equals = end;
            }
            controls.push_back(control);
        }
    }
    return controls;
}

} // namespace

// Every key with a dialog control has one control, writing its option, over the row's range and
// starting at its default; a key without one has none. Controls for options that are no saved
// key (the frame rate, the daemon's own) are the dialog's business and pass.
TEST(SavedKeys, TheDialogOffersEachKeysOptionOverItsRange) {
    const auto controls = dialog_controls(source_file("data/prismfall.xml"));
    ASSERT_FALSE(controls.empty());
    for (const SavedKey& row : SAVED_KEYS) {
        std::vector<std::map<std::string, std::string>> mine;
        for (const auto& control : controls) {
            if (control.count("id") && control.at("id") == row.key) mine.push_back(control);
        }
        if (row.control == DialogControl::None) {
            EXPECT_TRUE(mine.empty()) << row.key;
            continue;
        }
        ASSERT_EQ(mine.size(), 1u) << row.key;
        const auto& control = mine[0];
        const std::string option = std::string("-") + row.option;
        if (row.control == DialogControl::Switch) {
            EXPECT_EQ(control.at("tag"), "boolean") << row.key;
            EXPECT_EQ(control.at("arg-set"), option) << row.key;
            EXPECT_EQ(saved_default(row), 0.0) << row.key; // a check box starts cleared
            continue;
        }
        EXPECT_EQ(control.at("tag"), "number") << row.key;
        EXPECT_EQ(control.at("arg"), option + " %") << row.key;
        EXPECT_FLOAT_EQ(std::stof(control.at("low")), (float)row.dialog_low) << row.key;
        EXPECT_FLOAT_EQ(std::stof(control.at("high")), (float)row.dialog_high) << row.key;
        EXPECT_FLOAT_EQ(std::stof(control.at("default")), (float)saved_default(row)) << row.key;
    }
}

namespace {

// The man page's settings table: each ".B key" line of the SETTINGS FILE section and the line
// after it, in order.
std::vector<std::pair<std::string, std::string>> man_key_table(const std::string& page) {
    std::vector<std::pair<std::string, std::string>> table;
    const size_t start = page.find("\n.SH SETTINGS FILE\n");
    if (start == std::string::npos) return table;
    const size_t stop = page.find("\n.SH ", start + 1);
    std::istringstream lines(page.substr(start, stop - start));
    std::string line, previous;
    while (std::getline(lines, line)) {
        // The line after the key starts with its default: a number, perhaps "\-" first.
        const size_t digit = line.rfind("\\-", 0) == 0 ? 2 : 0;
        const bool default_first = line.size() > digit && std::isdigit((unsigned char)line[digit]);
        if (previous.rfind(".B ", 0) == 0 && default_first)
            table.emplace_back(previous.substr(3), line);
        previous = line;
    }
    return table;
}

// The start of the line after a key: its default, then its range in the page's words.
std::string man_default_and_range(const SavedKey& row) {
    const auto roff = [](double value) {
        const std::string text = shown(value);
        return text[0] == '-' ? "\\" + text : text;
    };
    std::string range;
    if (row.kind == SavedKind::Flag)
        range = "0 or 1";
    else if (row.kind == SavedKind::Hue)
        range = "0 to " + shown(HUE_TURN);
    else if (row.high == UNBOUNDED)
        range = roff(row.low) + " and up";
    else
        range = roff(row.low) + " to " + roff(row.high);
    return roff(saved_default(row)) + "; " + range;
}

} // namespace

TEST(SavedKeys, BothManPagesListEveryKeyWithItsDefaultAndRange) {
    for (const char* name : {"data/prismfall.6", "data/prismfall-saver.6"}) {
        const std::string page = source_file(name);
        EXPECT_NE(page.find("The " + std::to_string(SAVED_KEY_COUNT) + " keys"), std::string::npos)
            << name;
        const auto table = man_key_table(page);
        ASSERT_EQ(table.size(), (size_t)SAVED_KEY_COUNT) << name;
        for (int i = 0; i < SAVED_KEY_COUNT; ++i) {
            const SavedKey& row = SAVED_KEYS[i];
            EXPECT_EQ(table[i].first, row.key) << name;
            EXPECT_EQ(table[i].second.rfind(man_default_and_range(row), 0), 0u)
                << name << ": " << table[i].second;
        }
    }
}
