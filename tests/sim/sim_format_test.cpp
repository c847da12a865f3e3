// zolvar-sim as a function: every line of its hand log read back against the
// format and the rules of the game, the same run twice, a deal from a file,
// and the arguments it refuses.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card.h"
#include "common/paths.h"
#include "sim/simmain.h"
#include "support/cardtext.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

using TJson = nlohmann::ordered_json;

// What one run of SimMain leaves behind: its exit code and the text of both streams. Sim fills it;
// tests of the log pass Out through Lines to get one JSON object per hand, while tests of refusals
// and the summary read Code and Err directly.
struct TRun {
    int Code = 0;
    std::string Out;
    std::string Err;
};

// Runs the simulator inside the test process with string streams in place of the console, so
// nothing is spawned and both outputs can be compared byte for byte. The arguments start at the
// first option, with no program name before it.
TRun Sim(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    run.Code = SimMain(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// Each line must be a complete JSON value by itself: parse throws on a broken or blank line, which
// fails the running test. The newline after the last hand adds no extra element, since getline
// then finds nothing more to read.
std::vector<TJson> Lines(const std::string& text) {
    std::vector<TJson> hands;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) hands.push_back(TJson::parse(line));
    return hands;
}

// Returns the names in the order they were written, which works only because TJson is the ordered
// variety. Comparing the result with a fixed list therefore catches a missing, an added and a
// moved field alike.
std::vector<std::string> Keys(const TJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// The type is tested first, so a string or null gives false instead of making get throw. A number
// written as 3.0 is refused too, because it parses as a float.
bool IsInt(const TJson& v, int lo, int hi) {
    return v.is_number_integer() && v.get<int>() >= lo && v.get<int>() <= hi;
}

// Seats count from 1. Fields where 0 stands for nobody are checked with IsInt from 0 to 3 instead.
bool IsSeat(const TJson& v) {
    return IsInt(v, 1, 3);
}

bool IsCard(const TJson& v) {
    return IsInt(v, 1, CardCount);
}

// The seat that plays after this one: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
int Next(int seat) {
    return seat % 3 + 1;
}

// The rank's strength: with trumps the ten ranks between king and ace.
int Strength(TCardNo card, bool trumpGame) {
    // Indexed by rank 1 to 8, so entry 0 is only padding. The ten has rank 4 and rises to 7, the
    // three ranks above it slide down to 4, 5 and 6, and the ace keeps 8. Card 12 has rank 11 % 8
    // + 1 = 4, so its strength is 7 with trumps and 4 without.
    constexpr std::array<int, 9> trumpPower = {0, 1, 2, 3, 7, 4, 5, 6, 8};
    const int rank = (card - 1) % 8 + 1;
    return trumpGame ? trumpPower[static_cast<std::size_t>(rank)] : rank;
}

// Who takes the trick: the highest card of the suit led, or with trumps the
// highest trump.
int TrickRuleWinner(const std::vector<std::pair<int, TCardNo>>& cards, bool trumpGame,
                    int trumpSuit) {
    // The first card sets the suit led, so the order of play matters and the list must not be
    // empty.
    auto best = cards.front();
    for (const auto& played : cards) {
        const int suit = CardSuit(played.second);
        const int bestSuit = CardSuit(best.second);
        // The best card is always of the suit led or a trump, so a discard from a third suit can
        // never replace it, however high it is.
        const bool higher = suit == bestSuit &&
                            Strength(played.second, trumpGame) > Strength(best.second, trumpGame);
        // Covers only the first trump on a plain suit. Once a trump is best, a later trump has to
        // win by strength through the test above: on a led ace, a trump seven takes the lead and a
        // trump eight then takes it from the seven.
        const bool trumps = trumpGame && suit == trumpSuit && bestSuit != trumpSuit;
        if (higher || trumps) best = played;
    }
    return best.first;
}

void CheckAnswers(const TJson& answers) {
    // The fields each kind of question must carry, in the order of the log. A new question or
    // field in the log has to be added here, or the checks below fail.
    static const std::map<std::string, std::vector<std::string>> keysOf = {
        {"suit", {"seat", "q", "good"}},
        {"game", {"seat", "q", "mode", "pay"}},
        {"flek", {"seat", "q", "flek_game", "flek_seven", "seven_against", "hundred_against"}},
        {"flek_bad", {"seat", "q", "flek", "take_durch"}},
    };
    ASSERT_TRUE(answers.is_array());
    for (const TJson& a : answers) {
        ASSERT_TRUE(a.is_object() && a.contains("q") && a["q"].is_string()) << a;
        const auto kind = keysOf.find(a["q"].get<std::string>());
        // Must be fatal: the lines below read through the iterator, which is not allowed at the
        // end of the map.
        ASSERT_NE(kind, keysOf.end()) << a;
        EXPECT_EQ(Keys(a), kind->second) << a;
        EXPECT_TRUE(IsSeat(a["seat"])) << a;
        // Starts at 2 because the seat and the question are already checked. Of the remaining
        // fields only the mode is a number; the others are yes or no.
        for (std::size_t k = 2; k < kind->second.size(); ++k) {
            const TJson& v = a[kind->second[k]];
            if (kind->second[k] == "mode") {
                EXPECT_TRUE(IsInt(v, 1, 6)) << a;
            } else {
                EXPECT_TRUE(v.is_boolean()) << a;
            }
        }
    }
}

// One line against the format, and the hand it tells against the rules:
// whose cards were played, who took each trick, how it ended, who paid.
void CheckHand(const TJson& h, int number, const std::array<double, 4>& creditsBefore) {
    // The key list is checked before anything is read, since the rest of the function looks fields
    // up by name in a const object, where a missing key is not created.
    ASSERT_EQ(Keys(h), (std::vector<std::string>{"hand", "hatter", "deal", "trump_card", "answers",
                                                 "discards", "declarer", "mode", "flek", "tricks",
                                                 "marriages", "end", "bill", "credits"}));
    EXPECT_EQ(h["hand"], number);
    ASSERT_TRUE(IsSeat(h["hatter"]));
    const int hatter = h["hatter"];

    // The deal: 32 different cards, twelve to the hatter, ten to the others.
    ASSERT_TRUE(h["deal"].is_array() && h["deal"].size() == 3);
    // The cards each seat has at the current point of the hand, indexed by seat with entry 0
    // unused. The discards and tricks below move cards in and out, so the sections must stay in
    // the order of play. A multiset keeps a card dealt twice visible as two copies.
    std::array<std::multiset<TCardNo>, 4> holds;
    std::set<TCardNo> dealt;
    for (int seat = 1; seat <= 3; ++seat) {
        const TJson& cards = h["deal"][seat - 1];
        ASSERT_TRUE(cards.is_array());
        EXPECT_EQ(cards.size(), seat == hatter ? 12u : 10u);
        for (const TJson& c : cards) {
            ASSERT_TRUE(IsCard(c));
            holds[seat].insert(c.get<TCardNo>());
            dealt.insert(c.get<TCardNo>());
        }
    }
    // Together with the sizes 12 + 10 + 10 = 32, having 32 different numbers between 1 and 32
    // proves that the whole pack was dealt and no card twice.
    EXPECT_EQ(dealt.size(), 32u);
    ASSERT_TRUE(IsCard(h["trump_card"]));
    // Looked up before any discard is replayed, while the hatter still has all twelve cards.
    EXPECT_EQ(holds[hatter].count(h["trump_card"].get<TCardNo>()), 1u);

    CheckAnswers(h["answers"]);
    // Each suit called bad and each take-over makes one more player pick up the talon and lay a
    // new one. With one of each, the log must hold 1 + 1 + 1 = 3 discards.
    int takenOver = 0;
    int badSuit = 0;
    for (const TJson& a : h["answers"]) {
        if (a["q"] == "suit" && !a["good"].get<bool>()) ++badSuit;
        if (a["q"] == "flek_bad" && a["take_durch"].get<bool>()) ++takenOver;
    }
    EXPECT_LE(badSuit, 1);

    // The talons: the hatter's first, then each seat that took the talon
    // before lays its own; every card from the layer's hand.
    const TJson& discards = h["discards"];
    ASSERT_TRUE(discards.is_array());
    ASSERT_EQ(discards.size(), static_cast<std::size_t>(1 + badSuit + takenOver));
    std::vector<TCardNo> talon;
    for (const TJson& d : discards) {
        ASSERT_EQ(Keys(d), (std::vector<std::string>{"seat", "cards"}));
        ASSERT_TRUE(IsSeat(d["seat"]) && d["cards"].is_array() && d["cards"].size() == 2);
        const int seat = d["seat"];
        // The talon is empty only before the first discard. Every later layer first takes up the
        // two cards lying there, so it may lay one of them down again.
        if (talon.empty()) {
            EXPECT_EQ(seat, hatter);
        } else {
            holds[seat].insert(talon.begin(), talon.end());
        }
        talon.clear();
        for (const TJson& c : d["cards"]) {
            ASSERT_TRUE(IsCard(c));
            const auto at = holds[seat].find(c.get<TCardNo>());
            // Fatal because erasing at the end iterator is undefined.
            ASSERT_NE(at, holds[seat].end()) << "laid a card it does not hold: " << d;
            // Erasing by iterator takes away a single copy; erasing by value would remove all
            // equal ones from the multiset.
            holds[seat].erase(at);
            talon.push_back(c);
        }
    }
    ASSERT_TRUE(IsSeat(h["declarer"]));
    const int declarer = h["declarer"];
    // Whoever laid the last talon plays the hand, whether that is the hatter or a seat that took
    // over.
    EXPECT_EQ(declarer, discards.back()["seat"].get<int>());

    const TJson& mode = h["mode"];
    ASSERT_EQ(Keys(mode), (std::vector<std::string>{"code", "pay", "seven_against",
                                                    "hundred_against", "seven_against_seat"}));
    ASSERT_TRUE(IsInt(mode["code"], 1, 6));
    EXPECT_TRUE(mode["pay"].is_boolean() && mode["seven_against"].is_boolean() &&
                mode["hundred_against"].is_boolean());
    EXPECT_TRUE(IsInt(mode["seven_against_seat"], 0, 3));
    // Seat 0 means nobody announced it, so the number and the flag have to agree.
    EXPECT_EQ(mode["seven_against_seat"] != 0, mode["seven_against"].get<bool>());
    const int code = mode["code"];
    // Codes 1 to 4 are games with trumps; 5 and 6 have none. This decides the order of the ranks,
    // whether a trump can win a trick and whether hearts double the bill.
    const bool trumpGame = code <= 4;
    // A suit called bad or a take-over can only lead to a game without trumps.
    if (badSuit + takenOver > 0) {
        EXPECT_GE(code, 5);
    }
    const TJson& flek = h["flek"];
    ASSERT_EQ(Keys(flek),
              (std::vector<std::string>{"round", "game", "seven", "game_first", "seven_first"}));
    EXPECT_TRUE(IsInt(flek["round"], 1, 100) && IsInt(flek["game"], 0, 100) &&
                IsInt(flek["seven"], 0, 100) && IsInt(flek["game_first"], 0, 3) &&
                IsInt(flek["seven_first"], 0, 3))
        << flek;

    // The tricks: each led by the last one's winner (the first by the
    // declarer), the seats in turn, cards their own, the winner by the rule.
    const int trumpSuit = CardSuit(h["trump_card"].get<TCardNo>());
    const TJson& tricks = h["tricks"];
    ASSERT_TRUE(tricks.is_array() && tricks.size() <= 10);
    // Carries the expected leader from trick to trick.
    int leader = declarer;
    std::vector<int> winners;
    for (const TJson& t : tricks) {
        ASSERT_EQ(Keys(t), (std::vector<std::string>{"leader", "cards", "winner"}));
        EXPECT_EQ(t["leader"], leader);
        ASSERT_TRUE(t["cards"].is_array() && t["cards"].size() == 3);
        std::vector<std::pair<int, TCardNo>> cards;
        int seat = leader;
        for (const TJson& played : t["cards"]) {
            ASSERT_TRUE(played.is_array() && played.size() == 2 && IsCard(played[1]));
            EXPECT_EQ(played[0], seat);
            const TCardNo card = played[1];
            const auto at = holds[seat].find(card);
            ASSERT_NE(at, holds[seat].end()) << "played a card it does not hold: " << t;
            // Playing a card removes it, so the same card played again later, or one laid in the
            // talon, fails the lookup above.
            holds[seat].erase(at);
            cards.emplace_back(seat, card);
            seat = Next(seat);
        }
        ASSERT_TRUE(IsSeat(t["winner"]));
        EXPECT_EQ(t["winner"], TrickRuleWinner(cards, trumpGame, trumpSuit)) << t;
        // Goes on from the logged winner, not the computed one, so one wrong winner is reported
        // once and does not make every later trick fail as well.
        leader = t["winner"];
        winners.push_back(leader);
    }

    // The end, as the tricks tell it.
    const std::string end = h["end"];
    const std::size_t count = winners.size();
    // Tells whether a trick loses the game for the declarer: in code 5 one the declarer takes, in
    // code 6 one a defender takes. For codes 1 to 4 it is always false, so firstLost is then the
    // end of the list.
    auto lost = [&](int winner) {
        return (code == 5 && winner == declarer) || (code == 6 && winner != declarer);
    };
    const auto firstLost = std::find_if(winners.begin(), winners.end(), lost);
    // Ten tricks of three cards use up 30 cards and the other two lie in the talon, so every hand
    // must end empty.
    if (end == "normal") {
        EXPECT_EQ(count, 10u);
        EXPECT_EQ(firstLost, winners.end());
        for (int s = 1; s <= 3; ++s) EXPECT_TRUE(holds[s].empty());
    } else if (end == "caught") {
        EXPECT_GE(code, 5);
        // The hand stops at the very trick that loses it. If the fourth trick is the first lost
        // one, its index is 3 and the count must be 4. With no lost trick the left side is count +
        // 1, so the check fails.
        EXPECT_EQ(firstLost - winners.begin() + 1, static_cast<long>(count));
    } else if (end == "skipped") {
        EXPECT_EQ(count, 0u);
        EXPECT_TRUE(code == 1 || code == 2);
    } else if (end == "laid_down") {
        // Only a computer declarer lays down, after at most seven tricks.
        EXPECT_NE(declarer, 1);
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, 7u);
        EXPECT_EQ(firstLost, winners.end());
    } else {
        ADD_FAILURE() << "end " << end;
    }

    const TJson& marriages = h["marriages"];
    ASSERT_TRUE(marriages.is_array() && marriages.size() == 3);
    for (const TJson& m : marriages) EXPECT_TRUE(IsInt(m, 0, 100) && m.get<int>() % 20 == 0);

    // The money: the declarer takes the total from each defender, doubled in
    // hearts for a game with trumps; the credits move by the changes.
    const TJson& bill = h["bill"];
    ASSERT_EQ(Keys(bill),
              (std::vector<std::string>{"game_value", "seven_value", "total", "changes", "lines"}));
    ASSERT_TRUE(bill["game_value"].is_number() && bill["seven_value"].is_number() &&
                bill["total"].is_number());
    const double total = bill["total"];
    // The trump card is logged in every mode, so its suit alone is not enough: without trumps a
    // red card there doubles nothing. In hearts with trumps, a game value of 2 and a seven value
    // of 1 make a total of 6.
    const double red = trumpGame && trumpSuit == 1 ? 2 : 1;
    EXPECT_DOUBLE_EQ(total,
                     (bill["game_value"].get<double>() + bill["seven_value"].get<double>()) * red);
    ASSERT_TRUE(bill["changes"].is_array() && bill["changes"].size() == 3);
    ASSERT_TRUE(bill["lines"].is_array() && !bill["lines"].empty());
    for (const TJson& line : bill["lines"]) ASSERT_TRUE(line.is_string());
    // One element of the list must equal the rule exactly; a longer line containing it does not
    // count.
    EXPECT_NE(std::find(bill["lines"].begin(), bill["lines"].end(),
                        "-------------------------------------"),
              bill["lines"].end());
    ASSERT_TRUE(h["credits"].is_array() && h["credits"].size() == 3);
    double sum = 0;
    for (int seat = 1; seat <= 3; ++seat) {
        const double change = bill["changes"][seat - 1];
        // With a total of 3 the declarer gets 6 and each defender loses 3. A lost game has a
        // negative total, which turns the same formula round.
        EXPECT_EQ(change, seat == declarer ? 2 * total : -total);
        EXPECT_EQ(h["credits"][seat - 1].get<double>(), creditsBefore[seat] + change);
        sum += change;
    }
    EXPECT_NEAR(sum, 0, 1e-9);
}

TEST(SimulatorTest, EveryLineFollowsTheHandLogAndTheRules) {
    const TRun run = Sim({"--hands", "1000", "--seed", "1", "--deterministic"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<TJson> hands = Lines(run.Out);
    ASSERT_EQ(hands.size(), 1000u);
    // Indexed by seat, with entry 0 unused. Every player starts the run with 1000.
    std::array<double, 4> credits = {0, 1000, 1000, 1000};
    std::map<std::string, int> ends;
    std::set<int> humanWays;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE("hand " + std::to_string(i + 1));
        CheckHand(hands[i], static_cast<int>(i + 1), credits);
        // A fatal assertion leaves only CheckHand, so the loop has to ask. Going on would read
        // credits from a hand already found broken.
        if (HasFatalFailure()) return;
        // The next hand is checked against these, which ties all the bills of the run into one
        // unbroken account.
        for (int seat = 1; seat <= 3; ++seat) credits[seat] = hands[i]["credits"][seat - 1];
        ++ends[hands[i]["end"]];
        if (hands[i]["declarer"] == 1) humanWays.insert(hands[i]["mode"]["code"].get<int>());
    }
    // Every end came, and the autoplayer declared games with trumps and bad ones.
    EXPECT_EQ(ends.size(), 4u);
    // Seat 1 is the one the autoplayer plays for.
    EXPECT_TRUE(humanWays.count(1) && humanWays.count(5));
    const std::string summary = "Odehráno her: 1000\n";
    // Searching backwards from position 0 can match only at the start, so the summary must open
    // with this line.
    EXPECT_EQ(run.Err.rfind(summary, 0), 0u) << run.Err;
    EXPECT_NE(run.Err.find("Her za sekundu: "), std::string::npos);
    // The summary's counts must equal those tallied from the log. Reading a missing end here would
    // add it with 0, which is why the number of different ends is checked earlier.
    EXPECT_NE(run.Err.find("Konce: normal " + std::to_string(ends["normal"]) + ", caught " +
                           std::to_string(ends["caught"]) + ", skipped " +
                           std::to_string(ends["skipped"]) + ", laid_down " +
                           std::to_string(ends["laid_down"]) + "\n"),
              std::string::npos)
        << run.Err;
}

TEST(SimulatorTest, SameArgumentsGiveTheSameHands) {
    // Leaves out --deterministic on purpose: the random choice of cards must also follow from the
    // seed alone.
    const std::vector<std::string> args = {"--hands", "150", "--seed", "77"};
    const TRun first = Sim(args);
    const TRun second = Sim(args);
    ASSERT_EQ(first.Code, 0);
    EXPECT_EQ(first.Out, second.Out);
    EXPECT_NE(first.Out, Sim({"--hands", "150", "--seed", "78"}).Out);
    // The seed decides the mixing even with the card choice fixed.
    EXPECT_NE(Sim({"--hands", "5", "--seed", "77", "--deterministic"}).Out,
              Sim({"--hands", "5", "--seed", "78", "--deterministic"}).Out);
}

TEST(SimulatorTest, PlaysTheDealOfARecordEveryHand) {
    test::TTempDir dir;
    // One string per seat. The first has twelve cards, which is what makes seat 1 the hatter in
    // the checks below.
    const std::string deal[3] = {"1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38",
                                 "17 2Q 28 29 3K 3X 4A 48 49 4X", "18 2J 27 3J 3Q 39 4J 4Q 4K 47"};
    std::string text;
    std::vector<std::vector<TCardNo>> seats;
    for (const std::string& seat : deal) {
        seats.push_back(test::Cards(seat));
        std::string line;
        for (const TCardNo card : seats.back())
            line += (line.empty() ? "" : " ") + std::to_string(card);
        // The record is three lines of card numbers separated by spaces, with CRLF between the
        // lines and none after the last.
        text += (text.empty() ? "" : "\r\n") + line;
    }
    const std::string file = dir.File("deal.sav");
    // Binary mode keeps the CRLF as written on every platform. The stream is a temporary, so the
    // file is flushed and closed before the simulator opens it.
    std::ofstream(file, std::ios::binary) << text;

    const TRun run = Sim({"--deal", file, "--hands", "3", "--deterministic"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::vector<TJson> hands = Lines(run.Out);
    ASSERT_EQ(hands.size(), 3u);
    for (const TJson& hand : hands) {
        EXPECT_EQ(hand["hatter"], 1);
        for (int seat = 0; seat < 3; ++seat) {
            // Compares vectors, so the log must also keep the cards in the order of the file.
            EXPECT_EQ(hand["deal"][seat].get<std::vector<TCardNo>>(), seats[seat]);
        }
        // Nothing is left to chance but the bubbles and where cards land.
        EXPECT_EQ(hand["tricks"], hands[0]["tricks"]);
        EXPECT_EQ(hand["answers"], hands[0]["answers"]);
    }
}

TEST(SimulatorTest, WritesTheLogToAFileWhole) {
    test::TTempDir dir;
    const std::string file = dir.File("hands.jsonl");
    const TRun run = Sim({"--hands", "4", "--out", file});
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(run.Out.empty());
    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    // Neither run names a seed, so this also relies on the default seed being the same every time.
    EXPECT_EQ(written, Sim({"--hands", "4"}).Out);
    // The temporary name beside the target must be gone once the run has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

// No settings, statistics, money log or other log of the user's: the
// simulator's game has no folders, and nothing lands in the current one.
TEST(SimulatorTest, WritesNothingIntoTheProgramsFolders) {
    test::TTempDir dir;
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const TRun run = Sim({"--hands", "50"});
    // The current folder belongs to the whole process. It is put back before the first assertion,
    // because a failing one returns at once and would leave the later tests inside a folder about
    // to be deleted.
    std::filesystem::current_path(current);
    ASSERT_EQ(run.Code, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(SimulatorTest, HelpNamesEveryOption) {
    const TRun run = Sim({"--help"});
    EXPECT_EQ(run.Code, 0);
    for (const char* option : {"--hands", "--seed", "--deal", "--deterministic", "--out", "--jobs",
                               "--chain", "--match", "--summary", "--help"}) {
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
}

TEST(SimulatorTest, RefusesBadArgumentsWithExitCodeTwo) {
    test::TTempDir dir;
    // An ordinary file, used below as if it were a folder, so that no path under it can be
    // created.
    const std::string regular = dir.File("file");
    std::ofstream(regular) << "x";
    const std::string badDeal = dir.File("bad.sav");
    // Three cards are not a full deal, so the file opens but its content is refused.
    std::ofstream(badDeal) << "1 2 3";
    // Each case pairs arguments with a piece of the expected message. Where the upper limit is not
    // what is tested, the piece stops before it, so changing that limit does not break the case.
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"--hands"}, "Volbě --hands chybí hodnota."},
        {{"--hands", "0"}, "Počet her (--hands) musí být celé číslo od 1 do"},
        {{"--hands", "-5"}, "Počet her (--hands) musí být celé číslo od 1 do"},
        {{"--hands", "12x"}, "Počet her (--hands) musí být celé číslo od 1 do"},
        {{"--hands", "99999999999"}, "Počet her (--hands) musí být celé číslo od 1 do"},
        {{"--jobs", "0"}, "Počet vláken (--jobs) musí být celé číslo od 1 do 256: '0'."},
        {{"--jobs", "257"}, "Počet vláken (--jobs) musí být celé číslo od 1 do 256: '257'."},
        {{"--chain", "0"}, "Délka řetězce (--chain) musí být celé číslo od 1 do"},
        {{"--chain", "x"}, "Délka řetězce (--chain) musí být celé číslo od 1 do"},
        {{"--seed", "abc"}, "Semínko (--seed) musí být celé nezáporné číslo: 'abc'."},
        {{"--seed", "1", "--seed", "2"}, "Volba --seed je zadána dvakrát."},
        {{"--deterministic=1"}, "Volba --deterministic nemá hodnotu."},
        {{"--fast"}, "Neznámá volba '--fast'."},
        {{"10"}, "Nečekaný argument '10'."},
        {{"--out", ""}, "Volbě --out chybí jméno souboru."},
        {{"--out", regular + "/log"}, "Nelze zapsat soubor"},
        {{"--out", dir.Path().string()}, "Nelze zapsat soubor"},
        {{"--deal", dir.File("missing.sav")}, "missing.sav"},
        {{"--deal", badDeal}, "bad.sav"},
        {{"--match", "expert"}, "Soupeř zápasu (--match) musí být strong nebo random: 'expert'."},
        {{"--summary", "x.json"}, "Volba --summary patří k zápasu (--match)."},
        {{"--match", "random", "--out", "x.jsonl"}, "nelze jej spojit s --deal ani --out."},
        {{"--match", "random", "--summary", regular + "/s.json"}, "Nelze zapsat soubor"},
        {{"--match", "random", "--summary", dir.Path().string()}, "Nelze zapsat soubor"},
    };
    for (const auto& c : cases) {
        const TRun run = Sim(c.Args);
        EXPECT_EQ(run.Code, 2) << c.Message;
        // Searches anywhere in the text, so the message may have words before or after it.
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        // A refused run must not have written any hand or help text to the normal output.
        EXPECT_TRUE(run.Out.empty());
    }
}

}  // namespace
}  // namespace zolvar
