// Deals one hand and plays it with random legal cards, printing the hands
// and the tricks: a look at the rules core until the game has a window.
//
// Usage: zolvar-deal [seed], zolvar-deal --help

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cards/gather.h"
#include "cards/legalmoves.h"
#include "cards/trickrule.h"
#include "common/random.h"

using namespace zolvar;

namespace {

constexpr const char* HelpText =
    "Použití: zolvar-deal [semínko]\n"
    "Rozdá jednu hru, odehraje ji náhodnými povolenými kartami a vypíše karty\n"
    "hráčů a štychy.\n"
    "\n"
    "  semínko     semínko náhody, celé nezáporné číslo (výchozí: podle hodin)\n"
    "  -h, --help  vypíše tuto nápovědu\n";

// Cuts the text of the hand into lines so that each can be indented. A line is printed only when
// its line feed arrives, so the text has to end with one; carriage returns are dropped.
void PrintHand(const THand& hand) {
    std::string text = HandToStr(hand);
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            std::printf("    %s\n", line.c_str());
            line.clear();
        } else {
            line += c;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Asked for anywhere on the line, as the other programs answer it.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::fputs(HelpText, stdout);
            return 0;
        }
    }
    // This follows the search for help, so a line with too many arguments still gets the help text
    // if it asks for it.
    if (argc > 2) {
        std::fprintf(stderr, "Použití: zolvar-deal [semínko]\n");
        return 2;
    }
    TRandom random;
    if (argc == 2) {
        char* end = nullptr;
        const unsigned long long seed = std::strtoull(argv[1], &end, 10);
        // The first test catches an argument with no number at its start, the second one with
        // something after the number: 12x is refused, not read as 12.
        if (end == argv[1] || *end != '\0') {
            std::fprintf(stderr, "Semínko musí být celé nezáporné číslo: '%s'\n", argv[1]);
            return 2;
        }
        // The shuffle, the hatter and every card played follow from this number, so the same seed
        // repeats the whole hand.
        random.Seed(seed);
    } else {
        random.SeedFromClock();
    }

    TPack pack(random);
    pack.Shuffle();
    pack.Cut();
    // Seats are numbered from 1, so slot 0 is there only to let a seat number serve as the index.
    THand hands[4] = {THand(0), THand(1), THand(2), THand(3)};
    TCardMemory memory[4];
    const int hatter = random.Between(1, 3);
    int seat = hatter;
    // Six packets go twice round the three seats: the hatter gets 7 + 5 = 12 cards and the others
    // 5 + 5 = 10 each, which makes 32.
    for (int packet : {7, 5, 5, 5, 5, 5}) {
        for (int k = 0; k < packet; ++k) {
            const TCardNo c = pack.TakeTop();
            hands[seat].Add(c);
            memory[seat].Remember(c, seat, stInHand);
        }
        seat = NextCompass(seat);
    }

    // The hatter's first card decides the trump, so it has to be read before the sort below moves
    // it.
    const int trump = CardSuit(hands[hatter].Get(1));
    TTalon talon;
    hands[hatter].Sort(false, false);
    for (int k = 0; k < 2; ++k) {
        // Lay the two weakest cards that are neither tens nor aces.
        for (int i = 1; i <= hands[hatter].Count; ++i) {
            const TCardNo c = hands[hatter].Get(i);
            // Trumps are kept as well. After one card is laid the scan breaks off and starts again
            // from the first card, because removing a card changes the positions it walks over.
            if (IsTenOrAce(c) || CardSuit(c) == trump) continue;
            hands[hatter].Remove(c);
            talon.Add(c);
            memory[hatter].Remember(c, hatter, stInTalon);
            break;
        }
    }
    // A hand of almost nothing but trumps, tens and aces can leave the talon short. Then the last
    // card of the sorted hand goes, whatever it is, so that both talon cards exist when they are
    // printed.
    while (talon.Count < 2) {
        const TCardNo c = hands[hatter].Get(hands[hatter].Count);
        hands[hatter].Remove(c);
        talon.Add(c);
        memory[hatter].Remember(c, hatter, stInTalon);
    }

    std::printf("Trumf: %s, volí hráč %d, talon: %s %s\n", SuitNames[trump], hatter,
                CardToStr(talon.Get(1)).c_str(), CardToStr(talon.Get(2)).c_str());
    for (int s = 1; s <= 3; ++s) {
        hands[s].Sort(false, false);
        std::printf("Hráč %d:\n", s);
        PrintHand(hands[s]);
    }

    // The mode is left as constructed, and the legal moves and the judging of every trick both use
    // it.
    TGameMode mode;
    TTricks tricks;
    int leader = hatter;
    for (int n = 1; n <= TTricks::MaxTricks; ++n) {
        std::printf("%2d.", n);
        seat = leader;
        for (int k = 0; k < 3; ++k) {
            TLegalMoves moves(seat);
            // The legal cards depend on the seat's memory and the cards already on the table, so
            // they are worked out before the chosen card is recorded in either.
            moves.Compute(memory[seat], mode, tricks, hatter, trump);
            const TCardNo c = moves.Get(random.Between(1, moves.Count));
            hands[seat].Remove(c);
            tricks.Add(c, seat);
            for (int s = 1; s <= 3; ++s) memory[s].Remember(c, seat, stInTrick);
            std::printf("  %d:%s", seat, CardToStr(c).c_str());
            seat = NextCompass(seat);
        }
        // The trick is judged once all three cards lie in it, and its winner leads the next one.
        leader = TrickWinner(tricks.Current(), mode, trump);
        tricks.SetWinner(0, leader);
        std::printf("  -> hráč %d\n", leader);
    }
    for (int s = 1; s <= 3; ++s) std::printf("Body hráče %d: %d\n", s, tricks.CardPoints(s));

    GatherPack(pack, tricks, {nullptr, &hands[1], &hands[2], &hands[3]}, talon, hatter);
    return 0;
}
