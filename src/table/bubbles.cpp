/*
 * Chooses the phrase for each event of the game and shows it in the speaking seat's bubble. The
 * SayXxx methods only turn the event into a key, by fixed rule or by a random draw from a run of
 * keys, and all end in Say, which looks the key up and drives the machine. The doubling phrases
 * depend on the counts after the answer, so the caller must update the mode and the fleks before
 * asking for the words.
 */
#include "table/bubbles.h"

#include <algorithm>

#include "common/random.h"

namespace zolvar {

// The keys are fixed by the code below: random draws rely on unbroken runs such as 10 to 15 or 60
// to 67, and SayGame and FlekLevelKey calculate theirs. A missing key would leave the bubble
// unchanged. The array must be filled to its count, or the rest would be entries with key 0 and no
// text.
const std::array<TBubbleCaption, BubbleCaptionCount> BubbleCaptions = {{
    {1, "Barva?", 1, 75},
    {2, "Barva?", 1, 75},
    {3, "Jaká je barva?", 1, 50},
    {5, "Dobrá", 1, 80},
    {6, "Dobrá", 1, 80},
    {7, "U mě dobrá", 1, 60},
    {8, "Špatná", 2, 55},
    {10, "Trochu si to srovnám...", 1, 15},
    {11, "Trochu si to přeberu...", 1, 20},
    {12, "Okamžik...", 1, 65},
    {13, "Hned to bude...", 1, 45},
    {14, "Musím si to promyslet...", 1, 10},
    {15, "Copak tu máme...", 1, 45},
    {21, "Hra!", 2, 75},
    {22, "Sedma!", 2, 55},
    {23, "Kilo!", 3, 65},
    {24, "Sto a sedm!", 2, 35},
    {25, "Betl!", 2, 70},
    {26, "Durch!", 2, 65},
    {27, "Zaplatím!", 1, 65},
    {28, "Špatný", 2, 55},
    {30, "Dobrá", 1, 80},
    {31, "Flek!", 3, 60},
    {32, "Re!", 3, 75},
    {33, "Tutti!", 3, 55},
    {34, "Boty!", 3, 60},
    {35, "Kalhoty!", 3, 30},
    {36, "Výš!", 3, 65},
    {37, "Tohle si zahrajem!", 1, 40},
    {40, "Na hru!", 2, 55},
    {41, "Na sedmu!", 2, 40},
    {42, "Na sto!", 2, 60},
    {45, "Na hru výš!", 2, 35},
    {46, "Na sedmu výš!", 2, 13},
    {47, "Na sto výš!", 2, 35},
    {50, "Tam a zpět!", 1, 55},
    {51, "Od severu k jihu!", 1, 40},
    {52, "Od Šumavy k Tatrám!", 1, 20},
    {53, "Tam a zpátky!", 1, 50},
    {54, "Sem a tam!", 1, 60},
    {55, "Přes obě půlky!", 1, 45},
    {60, "Já to točit nebudu", 1, 30},
    {61, "Mlčím", 1, 85},
    {62, "Jsem zticha", 1, 60},
    {63, "Nemám co bych dodal", 1, 20},
    {64, "Budu mlčet", 1, 60},
    {65, "Budu zticha", 1, 55},
    {66, "U mě dobré", 1, 60},
    {67, "Dobré", 1, 85},
    {70, "Sedma proti!", 2, 20},
    {71, "Sto proti!", 2, 40},
    {72, "Sto a sedm proti!", 1, 35},
    {73, "Flek a sedma proti!", 1, 30},
    {74, "Flek a 100 proti!", 1, 35},
    {80, "A je to!", 2, 50},
    {81, "U Buclíků zhasli!", 1, 20},
    {82, "Zbytek je ložený!", 1, 30},
    {83, "Zbytek jde za mnou!", 1, 30},
    {84, "Nebudem si špinit karty!", 1, 10},
    {90, "Už mě nechytáte!", 1, 30},
    {91, "Zbytek je ložený!", 1, 30},
    {92, "Už tu žádný chyták není!", 1, 8},
    {93, "Nebudem si špinit karty!", 1, 10},
}};

namespace {

struct TSizeClass {
    int FontSize;  // points
    int ExtraY;
};

// By size class 1..3 (slot 0 unused).
constexpr TSizeClass SizeClasses[4] = {{0, 0}, {11, 21}, {18, 15}, {26, 9}};

struct TBubblePlace {
    int X, Y;   // top-left of the bubble picture
    int TextY;  // the text's offset within the bubble
};

// By Compass 1..3 (slot 0 unused).
constexpr TBubblePlace BubblePlaces[4] = {{0, 0, 0}, {550, 320, 3}, {30, 60, 32}, {550, 60, 32}};

bool ValidSeat(int compass) {
    return compass >= 1 && compass <= SeatCount;
}

}  // namespace

const TBubbleCaption* FindBubbleCaption(int key) {
    // Searched from the end, so the later entry would win if a key stood twice.
    const auto it = std::find_if(BubbleCaptions.rbegin(), BubbleCaptions.rend(),
                                 [key](const TBubbleCaption& c) { return c.Key == key; });
    return it == BubbleCaptions.rend() ? nullptr : &*it;
}

int FlekLevelKey(const TGameFlek& flek) {
    // The higher of the two counts decides: 2 on the game and 1 on the seven give 32, "Re!". The
    // cap keeps long rounds at 36, since 37 is a phrase of another kind.
    return std::min(30 + std::max(flek.GameFleks, flek.SevenFleks), 36);
}

TBubbles::TBubbles(TDXMachine& machine, TRandom& random) : machine_(machine), random_(random) {
    for (int seat = 1; seat <= SeatCount; ++seat) {
        labels_[static_cast<std::size_t>(seat)] = machine.AddLabel();
    }
}

int TBubbles::Say(int compass, int key) {
    const TBubbleCaption* caption = FindBubbleCaption(key);
    // Tested before the machine is touched. The key is returned even when nothing could be shown.
    if (caption == nullptr || !ValidSeat(compass)) return key;
    const TBubblePlace& place = BubblePlaces[compass];
    const TSizeClass& size = SizeClasses[std::clamp(caption->SizeClass, 1, 3)];
    // For seat 1 and key 31 the text stands at 550 + 60 = 610 and 320 + 3 + 9 = 332, in 26 points.
    machine_.SetLabel(place.X + caption->OffsetX, place.Y + place.TextY + size.ExtraY,
                      Label(compass), caption->Text, clBlack, size.FontSize, fsBold);
    machine_.ShowBubble(place.X, place.Y, compass);
    return key;
}

void TBubbles::Hide(int compass) {
    if (!ValidSeat(compass)) return;
    machine_.ClearLabel(Label(compass));
    machine_.HideBubble(compass);
}

void TBubbles::HideAll() {
    for (int seat = 1; seat <= SeatCount; ++seat) Hide(seat);
}

int TBubbles::SayAskSuit(int compass) {
    return Say(compass, random_.Between(1, 3));
}

int TBubbles::SayGood(int compass) {
    return Say(compass, random_.Between(5, 7));
}

int TBubbles::SayBad(int compass) {
    return Say(compass, 8);
}

int TBubbles::SayThinking(int compass) {
    return Say(compass, random_.Between(10, 15));
}

int TBubbles::SayGame(int compass, TModeCode modeCode, bool pay) {
    // Mode codes 1 to 6 land on keys 21 to 26; paying replaces the name of the game.
    return Say(compass, pay ? 27 : modeCode + 20);
}

int TBubbles::SayFlek(int compass, const TGameMode& mode, const TGameFlek& flek, bool flekGame,
                      bool flekSeven, bool sevenAgainst, bool hundredAgainst) {
    // New announcements against the declarer come before plain doublings. Beside a seven against
    // only a doubled game is mentioned, beside a hundred against only a doubled seven, and with
    // both neither is.
    if (sevenAgainst && hundredAgainst) return Say(compass, 72);
    if (sevenAgainst) return Say(compass, flekGame ? 73 : 70);
    if (hundredAgainst) return Say(compass, flekSeven ? 74 : 71);
    if (!flekGame && !flekSeven) return SaySilent(compass);
    if (flekGame && !flekSeven) {
        // The count includes this answer, so 1 means the game is doubled for the first time.
        // Hundred is tested before Seven, so a game with both gets the plain "Flek!" and not "Na
        // hru!".
        if (flek.GameFleks == 1) {
            if (mode.Hundred) return Say(compass, 31);
            if (mode.HundredAgainst) return Say(compass, 42);
            if (mode.Seven) return Say(compass, 40);
            if (mode.Pay) return Say(compass, 37);
            return Say(compass, 31);
        }
        // Once the seven has fleks of its own or was announced against, a bare level word would
        // not tell which part is raised, so the phrase names it.
        if (flek.SevenFleks > 0 || mode.SevenAgainst) {
            return Say(compass, mode.Hundred || mode.HundredAgainst ? 47 : 45);
        }
        return Say(compass, FlekLevelKey(flek));
    }
    if (flekSeven && !flekGame) {
        // A first flek on the seven always names it, whatever was said on the game. Later ones use
        // the level word only while the seven is the sole thing in play: 2 on the seven and 0 on
        // the game give "Re!".
        if (flek.SevenFleks == 1) return Say(compass, 41);
        if (flek.GameFleks > 0 || mode.HundredAgainst || mode.SevenAgainst) return Say(compass, 46);
        return Say(compass, FlekLevelKey(flek));
    }
    // Both were doubled at once. The playful phrases are for a first flek on the game with nothing
    // announced against; otherwise the higher count speaks, so 2 and 3 give 33, "Tutti!".
    if (flek.GameFleks == 1 && !mode.SevenAgainst && !mode.HundredAgainst) {
        return Say(compass, random_.Between(50, 55));
    }
    return Say(compass, FlekLevelKey(flek));
}

int TBubbles::SaySilent(int compass) {
    return Say(compass, random_.Between(60, 67));
}

int TBubbles::SayFlekBad(int compass, const TGameFlek& flek, bool doFlek, bool takeAsDurch) {
    // Taking the game as durch is tested first, so a flek passed along with it is not spoken.
    if (takeAsDurch) return Say(compass, 28);
    if (doFlek) return Say(compass, FlekLevelKey(flek));
    return SaySilent(compass);
}

int TBubbles::SayCaught(int compass) {
    return Say(compass, 80);
}

int TBubbles::SayClaim(int compass, const TGameMode& mode) {
    // Durch shares the phrases of the trump games; only betl has its own run.
    return Say(compass, mode.Betl ? random_.Between(90, 93) : random_.Between(81, 84));
}

}  // namespace zolvar
