// The manual that the build puts beside the program: its sections, its links,
// and the facts it shares with the program (prices, menu, keys, words).

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/gameflek.h"
#include "desktop/mainmenu.h"
#include "desktop/tablekeyboard.h"
#include "settings/gamesetting.h"
#include "settings/inifile.h"
#include "settings/numbers.h"
#include "settings/settingsfile.h"

namespace zolvar {
namespace {

// Reads the manual once for each test into sections, ids and links, then compares these with what
// the program's own code yields. ReadManual walks the XML in one pass and gathers headings, text
// and table rows under the section that is open at the time. The tests build the other side from
// the live settings, menu, key table and word lists, mostly as sets or maps, so an entry missing
// on either side fails. A read error is kept as text in the result, and each test checks it before
// using the rest.
struct TRow {
    std::string Key;  // data-key: the settings key the row shows
    // Header cells are gathered like the others, so tests have to skip the heading row of a table
    // themselves.
    std::vector<std::string> Cells;
};

struct TSection {
    std::string Heading;
    // Holds the words of the whole section, its heading and its tables included.
    std::string Text;
    std::vector<TRow> Rows;
};

struct TManual {
    std::map<std::string, TSection> Sections;  // by id
    // The ids of all elements, not just of sections, so a link may lead to a place inside one.
    std::set<std::string> Ids;
    std::vector<std::string> Links;  // targets of "#..." links, without the '#'
    // Empty when the manual was read to its end.
    std::string Error;
};

// Blanks (no-break spaces too) collapsed to one, none at either end.
std::string Squeezed(const QString& text) {
    return text.simplified().replace(QChar(0x00a0), QLatin1Char(' ')).simplified().toStdString();
}

// The manual is written as well-formed XML, so a stream reader checks it too.
TManual ReadManual() {
    TManual manual;
    QFile file(QStringLiteral(ZOLVAR_MANUAL));
    if (!file.open(QIODevice::ReadOnly)) {
        manual.Error = "cannot read " ZOLVAR_MANUAL;
        return manual;
    }
    QXmlStreamReader xml(&file);
    // Null outside a section, which is how headings, rows and text elsewhere are passed over. It
    // points into a std::map, whose entries stay where they are when others are added.
    TSection* section = nullptr;
    QString heading, cell, text;
    bool inHeading = false, inCell = false;
    // The reader counts an error as the end too, so broken XML leaves the loop and is reported
    // below it.
    while (!xml.atEnd()) {
        xml.readNext();
        const QString name = xml.name().toString();
        if (xml.isStartElement()) {
            const QString id = xml.attributes().value("id").toString();
            if (!id.isEmpty()) manual.Ids.insert(id.toStdString());
            const QString href = xml.attributes().value("href").toString();
            if (href.startsWith('#')) manual.Links.push_back(href.mid(1).toStdString());
            if (name == "section") {
                // A section without an id is filed under an empty key, where the test of the links
                // finds it.
                section = &manual.Sections[id.toStdString()];
                text.clear();
            } else if (section && name == "h2") {
                inHeading = true;
                heading.clear();
            } else if (section && name == "tr") {
                // The row starts without cells, and they are added as their end tags come. A row
                // with no data-key gets an empty Key, which tests use to tell the kinds of rows
                // apart.
                section->Rows.push_back(
                    {xml.attributes().value("data-key").toString().toStdString(), {}});
            } else if (section && (name == "td" || name == "th")) {
                inCell = true;
                cell.clear();
            }
        } else if (xml.isCharacters()) {
            // The blank keeps the words of neighbouring elements apart, such as two cells of one
            // row. Headings and cells are joined without it, so a cell written as 1 in bold
            // followed by a plain 0 reads "10", though the section's text has "1 0".
            if (section) text += xml.text().toString() + ' ';
            if (inHeading) heading += xml.text();
            if (inCell) cell += xml.text();
        } else if (xml.isEndElement()) {
            if (name == "section" && section) {
                // Squeezed only now, since the text comes in pieces and the added blanks may
                // double those already there.
                section->Text = Squeezed(text);
                section = nullptr;
            } else if (name == "h2" && section) {
                section->Heading = Squeezed(heading);
                inHeading = false;
            } else if ((name == "td" || name == "th") && section) {
                // Goes to the row opened last, so a cell relies on a tr before it in the same
                // section.
                section->Rows.back().Cells.push_back(Squeezed(cell));
                inCell = false;
            }
        }
    }
    if (xml.hasError()) {
        manual.Error =
            "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
    }
    return manual;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ManualTest : public testing::Test {
  protected:
    ManualTest() : manual(ReadManual()) {}

    // An unknown id is noted as a failure and answered with an empty section, so the caller can go
    // on without a check of its own. That section is static because a reference to it is returned.
    const TSection& Section(const std::string& id) {
        static const TSection none;
        const auto it = manual.Sections.find(id);
        EXPECT_NE(it, manual.Sections.end()) << "no section " << id;
        return it == manual.Sections.end() ? none : it->second;
    }

    TManual manual;
};

TEST_F(ManualTest, EveryTopicHasASectionOfItsOwn) {
    // A manual that broke off halfway would fail the checks below in misleading ways, so its error
    // is shown first and ends the test.
    ASSERT_EQ(manual.Error, "");
    // How to play, then how to use the program.
    const char* const topics[] = {
        "balicek", "rozdavani", "trumf-a-talon", "hry",         "hlaseni",    "flekovani",
        "stychy",  "hlasky",    "sedma",         "ucet",        "ceny",       "menu",
        "klavesy", "nastaveni", "statistika",    "ulozene-hry", "hrat-za-me",
    };
    for (const char* id : topics) {
        SCOPED_TRACE(id);
        const TSection& section = Section(id);
        EXPECT_FALSE(section.Heading.empty());
        // The size is in UTF-8 bytes, so an accented letter counts as more than one.
        EXPECT_GT(section.Text.size(), 150u) << section.Text;
    }
}

TEST_F(ManualTest, EveryLinkFindsItsPlaceAndEverySectionIsInTheContents) {
    ASSERT_EQ(manual.Error, "");
    // As a set, a place linked several times is checked once.
    const std::set<std::string> linked(manual.Links.begin(), manual.Links.end());
    for (const std::string& target : linked) EXPECT_TRUE(manual.Ids.count(target)) << target;
    // This is the other direction: a section has to be the target of at least one link.
    for (const auto& [id, section] : manual.Sections) {
        EXPECT_FALSE(id.empty()) << "a section without an id: " << section.Heading;
        EXPECT_TRUE(linked.count(id)) << id << " is not in the contents";
    }
}

TEST_F(ManualTest, ThePriceTableShowsTheDefaultPrices) {
    ASSERT_EQ(manual.Error, "");
    // The defaults as the settings file holds them, by key.
    TIniFile ini;
    // Settings made from a fresh TGameSetting are the defaults. The decimal mark given here must
    // be the one used to read the prices back below.
    WriteSettings(ini, TGameSetting{}, '.');
    std::map<std::string, double> prices;
    bool inMoney = false;
    for (const std::string& line : ini.Lines()) {
        // A line starting with a bracket opens a new section, so keys count only from [Money] up
        // to the next such line.
        if (!line.empty() && line.front() == '[') inMoney = line == "[Money]";
        const auto equals = line.find('=');
        if (inMoney && equals != std::string::npos) {
            prices[line.substr(0, equals)] = StrToFloatTolerant(line.substr(equals + 1), '.');
        }
    }
    // Without this stop, reading a missing key with [] would add it with the value 0, and each
    // amount would then be compared with nothing.
    ASSERT_TRUE(prices.count("PriceBasis"));
    const double basis = prices["PriceBasis"];

    std::set<std::string> shown;
    for (const TRow& row : Section("ceny").Rows) {
        if (row.Key.empty()) continue;
        SCOPED_TRACE(row.Key);
        shown.insert(row.Key);
        ASSERT_TRUE(prices.count(row.Key));
        // Stops before cells that may not exist are read.
        ASSERT_EQ(row.Cells.size(), 3u);
        // The basis is the money of one unit.
        const int units = row.Key == "PriceBasis" ? 1 : static_cast<int>(prices[row.Key]);
        EXPECT_EQ(row.Cells[1], std::to_string(units));
        EXPECT_EQ(row.Cells[2], FixedText(units * basis, 2, ','));
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : prices) keys.insert(key);
    // Equal sets mean that a new price in the settings needs a row here, and that a row needs its
    // setting.
    EXPECT_EQ(shown, keys);
}

TEST_F(ManualTest, TheRulesUseTheGamesOwnWords) {
    ASSERT_EQ(manual.Error, "");
    const std::string& pack = Section("balicek").Text;
    // Suits are counted from 1, so entry 0 of the names is left out.
    for (int suit = 1; suit <= 4; ++suit) EXPECT_TRUE(Contains(pack, SuitNames[suit])) << suit;
    const std::string& flek = Section("flekovani").Text;
    for (int fleks = 0; fleks <= 5; ++fleks) {
        EXPECT_TRUE(Contains(flek, FlekWord(fleks))) << FlekWord(fleks);
    }
}

TEST_F(ManualTest, TheMenuAndTheKeysAreThoseOfTheProgram) {
    ASSERT_EQ(manual.Error, "");
    QMenuBar bar;
    // The real menu is built on a bar that is never shown, which is enough to read its titles,
    // items and shortcuts.
    const TMainMenu menu(bar);
    std::set<std::pair<std::string, std::string>> items;
    std::map<std::string, std::string> keys;  // shortcut -> "menu → item"
    for (const QAction* title : bar.actions()) {
        for (const QAction* item : title->menu()->actions()) {
            if (item->isSeparator()) continue;
            items.insert({title->text().toStdString(), item->text().toStdString()});
            if (!item->shortcut().isEmpty()) {
                // toString gives the portable form of a shortcut by default, so the manual has to
                // write it that way whatever the platform shows.
                keys[item->shortcut().toString().toStdString()] =
                    title->text().toStdString() + " → " + item->text().toStdString();
            }
        }
    }

    std::set<std::pair<std::string, std::string>> described;
    for (const TRow& row : Section("menu").Rows) {
        // The heading row also has three cells, so it is known by the word in its first one.
        if (row.Cells.size() == 3 && row.Cells[0] != "Nabídka") {
            described.insert({row.Cells[0], row.Cells[1]});
        }
    }
    EXPECT_EQ(described, items);

    // The table's keys have rows of their own, marked with the keys' names.
    std::map<std::string, std::string> listed;
    for (const TRow& row : Section("klavesy").Rows) {
        // Rows with a data-key describe the table's keys and are left to the next test. The word
        // in the first cell marks the heading row again.
        if (row.Key.empty() && row.Cells.size() == 2 && row.Cells[0] != "Klávesa") {
            listed[row.Cells[0]] = row.Cells[1];
        }
    }
    EXPECT_EQ(listed, keys);
}

// A row of the table's keys names them in data-key, blank separated; the keys
// of one row do one thing.
TEST_F(ManualTest, TheTableKeysAreThoseOfTheProgram) {
    ASSERT_EQ(manual.Error, "");
    std::map<std::string, TTableKey> bound;
    for (const TTableKeyBinding& binding : TableKeys) {
        // The name of a key in portable form is what data-key in the manual has to use.
        bound[QKeySequence(binding.Key).toString(QKeySequence::PortableText).toStdString()] =
            binding.Command;
    }
    std::map<std::string, TTableKey> listed;
    for (const TRow& row : Section("klavesy").Rows) {
        if (row.Key.empty()) continue;
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(row.Cells.size(), 2u);
        std::set<TTableKey> commands;
        std::istringstream names(row.Key);
        // Splits on blanks, so a row for two keys yields two names, each looked up by itself.
        for (std::string name; names >> name;) {
            EXPECT_FALSE(listed.count(name)) << name << " listed twice";
            const auto it = bound.find(name);
            // An ASSERT, because the entry found is used on the next line.
            ASSERT_NE(it, bound.end()) << name << " is no key of the table";
            listed[name] = it->second;
            commands.insert(it->second);
        }
        // A set keeps equal commands once, so two keys in a row pass only when both are bound to
        // the same command.
        EXPECT_EQ(commands.size(), 1u);
    }
    // Catches a key of the program that no row names.
    EXPECT_EQ(listed, bound);
}

}  // namespace
}  // namespace zolvar
