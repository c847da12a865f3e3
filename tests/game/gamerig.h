#pragma once

// A whole table around one controller, without a window: the headless step
// timer and main window, questions answered from a script, a bill window and
// sounds that only record, and frames ticked until no card moves.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/legalmoves.h"
#include "common/random.h"
#include "game/autoplayer.h"
#include "game/game.h"
#include "game/headless.h"
#include "support/cardtext.h"
#include "support/tempdir.h"
#include "support/testrandom.h"

namespace zolvar::test {

// Answers from queues; a question with an empty queue gets the dialog's
// preset and is counted. Every question is written down as it was put.
class TScriptedQuestions : public TQuestions {
  public:
    std::deque<bool> Suit;
    std::deque<std::pair<TModeCode, bool>> Good;  // mode code, "Zaplatím"
    std::deque<TModeCode> Bad;
    std::deque<TFlekAnswer> Flek;
    std::deque<TFlekBadAnswer> FlekBad;
    int Unscripted = 0;
    std::vector<std::string> Asked;

    bool AskSuit() override {
        Asked.push_back("AskSuit");
        return Take(Suit, true);
    }
    TModeCode AskGood(bool& pay) override {
        Asked.push_back("AskGood");
        const auto answer = Take(Good, std::pair<TModeCode, bool>{gmGame, false});
        pay = answer.second;
        return answer.first;
    }
    TModeCode AskBad() override {
        Asked.push_back("AskBad");
        return Take(Bad, gmBetl);
    }
    TFlekAnswer AskFlek(const TGameMode& mode, const TGameFlek& flek, bool canFlekSeven,
                        bool canFlekGame) override {
        Asked.push_back("AskFlek mode " + std::to_string(mode.GetMode()) + " round " +
                        std::to_string(flek.Round) + " seven " + std::to_string(canFlekSeven) +
                        " game " + std::to_string(canFlekGame));
        return Take(Flek, TFlekAnswer{});
    }
    TFlekBadAnswer AskFlekBad(const TGameMode& mode, const TGameFlek& flek, bool canFlek) override {
        Asked.push_back("AskFlekBad mode " + std::to_string(mode.GetMode()) + " round " +
                        std::to_string(flek.Round) + " flek " + std::to_string(canFlek));
        return Take(FlekBad, TFlekBadAnswer{});
    }

  private:
    template <typename T>
    T Take(std::deque<T>& queue, T preset) {
        if (queue.empty()) {
            ++Unscripted;
            return preset;
        }
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

class TFakeBill : public TBillPresenter {
  public:
    bool ShowBill(const TBillResult& bill) override {
        Bills.push_back(bill);
        if (Answers.empty()) return false;
        const bool next = Answers.front();
        Answers.pop_front();
        return next;
    }
    std::deque<bool> Answers;  // true: go on with the next hand; none left: stop
    std::vector<TBillResult> Bills;
};

class TSoundLog : public TSoundOutput {
  public:
    bool Load(const std::string&, const std::filesystem::path&) override { return true; }
    void Play(const std::string& name) override { Played.push_back(name); }
    std::vector<std::string> Played;
};

// Every event of the hand as one short line.
class TEventLog : public TGameObserver {
  public:
    void Dealt(int hatter, const std::array<std::vector<TCardNo>, 4>& hands) override {
        Hands = hands;
        Add("deal " + std::to_string(hatter) + " " + std::to_string(hands[1].size()) + "/" +
            std::to_string(hands[2].size()) + "/" + std::to_string(hands[3].size()));
    }
    void TrumpChosen(int seat, TCardNo card) override {
        Add("trump " + std::to_string(seat) + " " + CardToStr(card));
    }
    void SuitAnswered(int seat, bool good) override {
        Add("suit " + std::to_string(seat) + (good ? " good" : " bad"));
    }
    void GameAnnounced(int seat, TModeCode mode, bool pay) override {
        Add("game " + std::to_string(seat) + " " + std::to_string(mode) + (pay ? " pay" : ""));
    }
    void FlekAnswered(int seat, const TFlekAnswer& a) override {
        Add("flek " + std::to_string(seat) + (a.FlekGame ? " game" : "") +
            (a.FlekSeven ? " seven" : "") + (a.SevenAgainst ? " 7against" : "") +
            (a.HundredAgainst ? " 100against" : ""));
    }
    void FlekBadAnswered(int seat, const TFlekBadAnswer& a) override {
        Add("flekbad " + std::to_string(seat) + (a.Flek ? " flek" : "") +
            (a.TakeDurch ? " durch" : ""));
    }
    void TalonLaid(int seat, const TTalon& talon) override {
        Add("talon " + std::to_string(seat) + " " + CardToStr(talon.Get(1)) + " " +
            CardToStr(talon.Get(2)));
    }
    void BiddingEnded(int declarer, const TGameMode& mode, const TGameFlek& flek) override {
        Add("bidding " + std::to_string(declarer) + " mode " + std::to_string(mode.GetMode()) +
            " fleks " + std::to_string(flek.GameFleks) + "/" + std::to_string(flek.SevenFleks));
    }
    void TrickTaken(int number, const TTrick& trick) override {
        Add("trick " + std::to_string(number) + " " + std::to_string(trick.Winner));
        Tricks.push_back(trick);
    }
    void HandEnded(TEndKind end) override { Add(std::string("end ") + EndKindName(end)); }
    void Billed(const TBillInput&, const TBillResult& bill,
                const std::array<double, 4>& credits) override {
        Add("bill");
        Credits = credits;
        Bill = bill;
    }

    std::vector<std::string> Events;
    std::array<std::vector<TCardNo>, 4> Hands;  // as dealt
    std::vector<TTrick> Tricks;
    std::array<double, 4> Credits{};
    TBillResult Bill;

  private:
    void Add(std::string line) { Events.push_back(std::move(line)); }
};

// The three seats' cards as texts, seat 1 first; the hatter holds twelve.
struct TDeal {
    const char* Seat1;
    const char* Seat2;
    const char* Seat3;
};

// Seat 3 plays a plain game in green; the human, first to answer, holds its
// seven.
constexpr TDeal GreenGame = {"3A 4K 28 2A 19 4A 39 4J 2Q 37", "3J 27 1Q 47 1X 18 1J 2J 1K 29",
                             "3Q 4X 3K 38 3X 4Q 2X 48 49 17 1A 2K"};

class TGameRig {
  public:
    explicit TGameRig(std::uint64_t seed = 7) : Game(MakeGame(seed)) {
        Table.DXMachine.SetActive(true);
        for (const char* name : WaveCategoryNames) {
            std::ofstream(Sounds.File(std::string(name) + "1.wav")) << "";
        }
        Waves.LoadDir(Sounds.Path());
        Game.SetWaves(&Waves);
        Game.SetObserver(&Events);
        Game.OnLog = [this](const std::string& line) { LogLines.push_back(line); };
        Auto.Attach(Game);
    }

    // No folders: the money log is never activated.
    TGameContext Context{TProgramPaths{}, '.'};
    TGameSetting& Setting = Context.Setting;
    TGameStats& Stats = Context.Stats;
    TMoneyLog& MoneyLog = Context.MoneyLog;
    THandHistory History{Setting.Names};
    TTable Table{Setting, Context.Random, Context.Separator};
    TInstantTimer Timer;
    TScriptedQuestions Questions;
    TFakeBill Bill;
    TInstantHost Host;
    TSoundLog SoundOutput;
    TWaves Waves{&SoundOutput, Context.Random};
    TTempDir Sounds;
    TTempDir Files;
    TEventLog Events;
    std::vector<std::string> LogLines;
    // The human's questions go through it, on to the script while it is off.
    TAutoPlayer Auto{Table, &Questions,
                     [this] {
                         if (!Host.ButtonReady()) return false;
                         Game.HumanButtonClick();
                         return true;
                     },
                     Context.Random};
    TGame Game;

    // Plays the human's cards by the hint whenever he is to lay one.
    bool HumanPlaysHint = false;

    // Frames first, then the timer, until the game waits for the human, rests
    // or reaches the state stopAt.
    void Run(int stopAt = -1) {
        for (int step = 0; step < 200000; ++step) {
            if (Game.State() == stopAt) return;
            if (!StepHeadless(Game, Table, Timer)) {
                if (!HumanPlaysHint || !HumanToLay()) return;
                Table.HumanHandBox.CardClick(Game.FindBestMove());
            }
            Trace();
        }
        ADD_FAILURE() << "the game does not come to rest";
    }

    // Runs, and lets the autoplayer act whenever the game waits for the
    // human, until the hand is billed or nobody can act.
    void RunAuto() {
        for (int action = 0; action < 1000; ++action) {
            Run();
            if (!Auto.Step()) return;
            Trace();
        }
        ADD_FAILURE() << "the autoplayer goes round in circles";
    }

    // The states the hand went through, each once in a row, a run of tricks
    // (19 20 19 20 ...) as one "19 20".
    std::string Path() const {
        std::vector<int> path;
        bool skipping = false;
        for (const int state : States) {
            const std::size_t n = path.size();
            if (state == gsPlay && n >= 2 && path[n - 2] == gsPlay && path[n - 1] == gsTrick) {
                skipping = true;
                continue;
            }
            if (skipping && state == gsTrick) continue;
            skipping = false;
            path.push_back(state);
        }
        std::string text;
        for (const int state : path) text += (text.empty() ? "" : " ") + std::to_string(state);
        return text;
    }
    std::vector<int> States;

    bool HumanToLay() const {
        return Game.State() == gsPlay && Game.Turn() == HumanCompass && Game.HumanClickEnabled();
    }

    // A click on the card, as the drawing machine passes it to the human's
    // hand box, then everything it set going.
    void Click(TCardNo card) {
        Table.HumanHandBox.CardClick(card);
        Trace();
        Run();
    }
    void Click(const std::string& cards) {
        for (const TCardNo card : Cards(cards)) Click(card);
    }

    // The table button, as the main window passes a press on.
    void Press() {
        ASSERT_TRUE(Host.ButtonVisible && Host.ButtonEnabled) << "the button is not there";
        Game.HumanButtonClick();
        Trace();
        Run();
    }

    // Seats 1, 2, 3 by card texts; the seat with twelve is the hatter.
    std::string WriteRecord(const std::string& name, const std::string& seat1,
                            const std::string& seat2, const std::string& seat3) const {
        std::string text;
        for (const std::string* line : {&seat1, &seat2, &seat3}) {
            if (!text.empty()) text += "\r\n";
            std::string codes;
            for (const TCardNo card : Cards(*line)) {
                codes += (codes.empty() ? "" : " ") + std::to_string(card);
            }
            text += codes;
        }
        const std::string file = Files.File(name);
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    void Deal(const std::string& seat1, const std::string& seat2, const std::string& seat3,
              int stopAt = -1) {
        Game.LoadRecord(WriteRecord("deal.sav", seat1, seat2, seat3));
        Trace();
        Run(stopAt);
    }

    // The human's legal cards now.
    std::vector<TCardNo> Legal() const {
        TLegalMoves moves(HumanCompass);
        moves.Compute(Game.Player(1).Memory, Game.Mode(), Game.Tricks(), Game.DeclarerSeat(),
                      CardSuit(Game.TrumpCard()));
        return {moves.Moves.begin() + 1, moves.Moves.begin() + 1 + moves.Count};
    }

    std::string Note(int seat) const { return Table.TrickBoxes[seat]->Note(); }
    std::string Bubble(int seat) const {
        return Table.DXMachine.Label(Table.Bubbles.Label(seat)).Text;
    }
    bool Logged(const std::string& line) const {
        return std::find(LogLines.begin(), LogLines.end(), line) != LogLines.end();
    }
    bool Happened(const std::string& event) const {
        return std::find(Events.Events.begin(), Events.Events.end(), event) != Events.Events.end();
    }
    const TBillResult& LastBill() const { return Bill.Bills.back(); }

  private:
    void Trace() {
        if (States.empty() || States.back() != Game.State()) States.push_back(Game.State());
    }

    TGame MakeGame(std::uint64_t seed) {
        Context.Random.Seed(seed);
        Context.Random.SetDeterministicChoice(true);
        return TGame(Table, Auto, Timer, Bill, Host, History, Context, TSeeding::Keep);
    }
};

}  // namespace zolvar::test
